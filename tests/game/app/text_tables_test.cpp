// Text tables: lookup by language, damaged files, feature tables and line breaking.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "game/app/asset_keys.h"
#include "game/app/text_tables.h"
#include "support/game_test.h"

namespace {

// Looks texts up through the real loader, using the shipped tables or small ones written by the
// tests. writeTable enciphers a table and puts it in front of the build's assets, row builds a
// full-width line for it, and the tests then read by id and language. The stored language is
// shared state that decides which column a lookup without an explicit language uses.
class TextTables : public testsupport::GameTest {
protected:
    // Writes catalog/<name> into a root searched before the build's assets.
    void writeTable(const std::string& name, const std::string& plain, bool bom = true, int key = -1) {
        // The stream below does not create directories, so the folder has to exist first.
        std::filesystem::create_directories(tempDir() + "/catalog");
        // The byte-order mark is added before the cipher, so it is enciphered with the text and
        // can tell the loader whether deciphering worked.
        std::string bytes = (bom ? std::string("\xEF\xBB\xBF") : std::string()) + plain;
        // A negative key means the game's own; other values are cut to one byte.
        const std::uint8_t k = key < 0 ? game::catalogCipherKey() : static_cast<std::uint8_t>(key);
        // XOR with one byte undoes itself, so this loop matches what deciphering has to do.
        for (char& c : bytes) c = static_cast<char>(static_cast<std::uint8_t>(c) ^ k);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is looked up.
        std::ofstream(tempDir() + "/catalog/" + name, std::ios::binary) << bytes;
        auto& files = engine::Files::instance();
        // Roots are set up afresh on each call so the temporary directory stays first. The build's
        // assets come second and supply the tables a test has not replaced.
        files.reset();
        files.addRoot(tempDir());
        files.addRoot(GAME_BUILD_ASSETS_DIR);
    }
    static std::string row(int id, const std::string& en, const std::string& zh) {
        std::string r = std::to_string(id) + "\t" + en;
        // Language l sits in column l + 1, after the id. Column 5 gets the Chinese text and the
        // others repeat the English.
        for (int l = 1; l < game::kLanguageCount; ++l) r += "\t" + (l == 4 ? zh : en);
        return r + "\n";
    }
};

TEST_F(TextTables, ShippedTableByLanguage) {
    EXPECT_EQ(game::localizedString(901), "OK");
    EXPECT_EQ(game::localizedString(938), "Network unavailable\nPlease check your connection");
    game::setStoredLanguageIndex(4);
    EXPECT_EQ(game::localizedString(901), "确定");
    game::setStoredLanguageIndex(2);
    EXPECT_EQ(game::localizedString(901), "OK") << "a language without its own text shows English";
    // An explicit language wins over the stored one, which is still 2 here.
    EXPECT_EQ(game::localizedString(901, 4), "确定");
    EXPECT_EQ(game::localizedString(999999), "");
    EXPECT_TRUE(logged("text 999999 missing"));
}

TEST_F(TextTables, StoredLanguageIndexKeptInRange) {
    for (int bad : {-1, 30, 31}) {
        EXPECT_FALSE(game::setStoredLanguageIndex(bad));
        EXPECT_EQ(game::storedLanguageIndex(), 0);
    }
    // Writes past the setter's range check, so the reader has to reject the value itself. 31 falls
    // back to language 0, as does text that is not a number.
    engine::Settings::instance().setInt("fat_index", 31);
    EXPECT_EQ(game::storedLanguageIndex(), 0);
    EXPECT_EQ(game::localizedString(901), "OK");
    engine::Settings::instance().setString("fat_index", "garbage");
    EXPECT_EQ(game::languageIndex(), 0);
}

TEST_F(TextTables, DamagedFilesGiveEmptyTextsAndALogLine) {
    struct Case { const char* why; std::string plain; bool bom; int key; };
    // Flipping bits of the real key guarantees a different one. The empty case also drops the
    // mark, leaving a file of zero bytes.
    const Case kCases[] = {
        {"wrong key", row(1, "OK", "好"), true, game::catalogCipherKey() ^ 0x21},
        {"no byte-order mark", row(1, "OK", "好"), false, -1},
        {"empty file", "", false, -1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        writeTable("fat.csv", c.plain, c.bom, c.key);
        clearLog();
        EXPECT_FALSE(game::loadTextTables());
        EXPECT_TRUE(logged("catalog/fat.csv"));
        // After a failed load id 1 is empty, showing neither a half-read row nor the shipped text.
        EXPECT_EQ(game::localizedString(1), "");
    }
}

TEST_F(TextTables, ShortAndBadRows) {
    // One table mixes a row with just one text, a bare id, blank lines, a non-numeric id, a
    // negative id and a repeated id. The good row 4 comes last to show that reading goes on past
    // the bad ones, and the load still counts as successful.
    writeTable("fat.csv", "1\tHello\n2\n\n\nxyz\tbad\n-4\tbad\n" + row(3, "Three", "三") + "3\tdup\n" + row(4, "Four", "四"));
    ASSERT_TRUE(game::loadTextTables());
    EXPECT_TRUE(logged("short rows"));
    EXPECT_TRUE(logged("without a valid, unique id"));
    EXPECT_EQ(game::localizedString(1), "Hello");
    EXPECT_EQ(game::localizedString(1, 4), "") << "cell past a short row's end";
    EXPECT_EQ(game::localizedString(2), "");
    EXPECT_EQ(game::localizedString(3), "Three") << "a repeated id keeps the first row";
    EXPECT_EQ(game::localizedString(4, 4), "四");
}

TEST_F(TextTables, FeatureTables) {
    writeTable("fat_test_a.csv", row(5, "A five", "甲五") + row(199, "A 199", "甲末") + row(200, "A 200", "甲二百") +
                                    row(4100, "A 4100", "甲"));
    // Id 5 exists in both tables with different texts, so a lookup that mixed up its tables would
    // show.
    writeTable("fat_test_b.csv", row(5, "B five", "乙五"));
    EXPECT_EQ(game::localizedFromCatalog("fat_test_a.csv", 5), "A five");
    EXPECT_EQ(game::localizedFromCatalog("fat_test_a.csv", 199), "A 199");
    EXPECT_EQ(game::localizedFromCatalog("fat_test_a.csv", 200), "A 200") << "ids have no upper limit";
    EXPECT_EQ(game::localizedFromCatalog("fat_test_a.csv", 4100), "A 4100");
    EXPECT_EQ(game::localizedFromCatalog("fat_test_a.csv", -1), "");
    EXPECT_EQ(game::localizedFromCatalog("fat_test_b.csv", 5), "B five");
    game::setStoredLanguageIndex(4);
    EXPECT_EQ(game::localizedFromCatalog("fat_test_a.csv", 5), "甲五");
    EXPECT_EQ(game::localizedFromCatalog("fat_missing.csv", 5), "");
    EXPECT_TRUE(logged("catalog/fat_missing.csv"));
    EXPECT_EQ(game::localizedString(901), "确定") << "the main table stays loaded";
}

TEST(LineBreaking, ByCharactersOrWords) {
    struct Case { const char* text; int lines; int language; const char* want; };
    // Languages without spaces split by character, with surplus characters going to the first
    // lines: seven in three lines gives 3, 2, 2. Others split by word and keep the spaces before
    // the break. Two characters in five lines give two lines, not empty ones, and zero lines
    // leaves the text alone. A stray byte counts as one character, so two of them plus one real
    // character split 2 and 1.
    constexpr Case kCases[] = {
        {"一二三四五六七", 2, 4, "一二三四\n五六七"},
        {"一二三四五六七", 3, 7, "一二三\n四五\n六七"},
        {"一二三", 1, 4, "一二三"},
        {"一二", 5, 4, "一\n二"},
        {"abcdef", 2, 28, "abc\ndef"},
        {"one two three four five", 2, 0, "one two three \nfour five"},
        {"one two three", 3, 1, "one \ntwo \nthree"},
        {"one  two", 2, 0, "one  \ntwo"},
        {"single", 3, 0, "single"},
        {"", 2, 4, ""},
        {"a b", 0, 0, "a b"},
        {"\xa5", 2, 4, "\xa5"},                 // a lone continuation byte
        {"\xa5\xa5\xe4\xb8\x80", 2, 4, "\xa5\xa5\n\xe4\xb8\x80"},
    };
    for (const auto& c : kCases) EXPECT_EQ(game::breakIntoLines(c.text, c.lines, c.language), c.want) << c.text;
    int noSpace = 0;
    for (int l = 0; l < game::kLanguageCount; ++l) noSpace += game::isNoSpaceLanguage(l);
    // The count of ten together with the ten indices below fixes the exact set; an extra language
    // would fail here.
    EXPECT_EQ(noSpace, 10);
    for (int l : {4, 5, 7, 8, 9, 11, 15, 16, 18, 28}) EXPECT_TRUE(game::isNoSpaceLanguage(l)) << l;
    // A text with %d takes the number as its argument; one without takes it as the line count.
    EXPECT_EQ(game::applyLinesOrArgument("Level %d", 12, 0), "Level 12");
    EXPECT_EQ(game::applyLinesOrArgument("ab cd", 2, 0), "ab \ncd");
}

}  // namespace
