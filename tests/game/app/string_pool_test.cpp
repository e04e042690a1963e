// String pool: the deciphered data matches content/pool.tsv; bad indices give "".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>
#include <sstream>

#include "game/app/string_pool.h"
#include "support/game_test.h"

namespace {

// Compares the pool the game deciphers with the plain tables in the source tree, entry by entry,
// then probes the edges of the index range. Bad indices are told from empty entries by the log,
// since both return an empty string.
class StringPool : public testsupport::GameTest {};

TEST_F(StringPool, DeciphersToItsTable) {
    const std::string content = std::string(GAME_TEST_SOURCE_DIR) + "/content";
    std::vector<std::string> files{content + "/pool.tsv"};
    // The pool's source is split: pool.tsv plus each .tsv in the pool folder, in whatever order
    // the directory gives them.
    for (const auto& e : std::filesystem::directory_iterator(content + "/pool"))
        if (e.path().extension() == ".tsv") files.push_back(e.path().string());
    int checked = 0;
    for (const auto& file : files) {
        std::ifstream in(file);
        ASSERT_TRUE(in) << file;
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty() || line[0] == '#') continue;
            // Only the first tab splits the line, so a text may itself contain tabs.
            auto tab = line.find('\t');
            int index = std::stoi(line.substr(0, tab));
            EXPECT_EQ(game::poolString(index), line.substr(tab + 1)) << file << " entry " << index;
            ++checked;
        }
    }
    // Without this, tables holding no entries would pass with nothing compared.
    EXPECT_GT(checked, 0);
    // Deciphering twice must not turn the data back.
    game::decipherStringPool();
    EXPECT_EQ(game::poolString(61), "home/home_layer.csb");
}

TEST_F(StringPool, UnusedEntryIsEmptyAndOutOfRangeLogs) {
    // 7299 is the last valid index, as 7300 is already reported below; an empty entry there must
    // not log.
    EXPECT_EQ(game::poolString(7299), "");
    EXPECT_FALSE(logged("out of range"));
    for (int bad : {-1, 7300, 1 << 30}) {
        // Clearing per index makes each bad value produce its own log line.
        clearLog();
        EXPECT_EQ(game::poolString(bad), "") << bad;
        EXPECT_TRUE(logged("string pool index out of range")) << bad;
    }
}

TEST_F(StringPool, EntryFollowedByNumber) { EXPECT_EQ(game::poolStringWith(10, 3), "Text3"); }

}  // namespace
