// Text tables: decipher, parse and look up; the language table; line breaking.
#include "game/app/text_tables.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include "engine/base/process_state.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "game/app/asset_keys.h"

namespace game {
namespace {

// Serves texts from tab-separated tables with one row per id and one column per language. Bytes
// pass from readTable, or from memory, to parseTable, which deciphers them in place, checks the
// byte-order mark and indexes the rows by id; cell then searches that index and walks the tabs to
// the language's column. gMain is empty until a load call fills it, while gFeature holds just the
// latest feature file and is read on demand. The current language is not cached but read from the
// settings for each lookup.
constexpr const char* kLatinFont = "fonts/text_latin.ttf";
constexpr const char* kCjkFont = "fonts/text_cjk.ttf";
constexpr const char* kThaiFont = "fonts/text_thai.ttf";
constexpr const char* kArabicFont = "fonts/text_arabic.ttf";
constexpr const char* kCyrillicFont = "fonts/text_cyrillic.ttf";

// Column order of the tables; the no-space set is fixed: 4, 5, 7, 8, 9, 11, 15, 16, 18, 28.
constexpr std::array<LanguageInfo, kLanguageCount> kLanguages{{
    {"en", "English", kLatinFont, false},     {"fr", "Français", kLatinFont, false},
    {"de", "Deutsch", kLatinFont, false},     {"es", "Español", kLatinFont, false},
    {"zh-Hans", "简体中文", kCjkFont, true},  {"zh-Hant", "繁體中文", kCjkFont, true},
    {"ru", "Русский", kCyrillicFont, false},  {"ja", "日本語", kCjkFont, true},
    {"ko", "한국어", kCjkFont, true},         {"th", "ไทย", kThaiFont, true},
    {"it", "Italiano", kLatinFont, false},    {"lo", "ລາວ", kThaiFont, true},
    {"pt", "Português", kLatinFont, false},   {"tr", "Türkçe", kLatinFont, false},
    {"nl", "Nederlands", kLatinFont, false},  {"my", "မြန်မာ", kThaiFont, true},
    {"km", "ខ្មែរ", kThaiFont, true},          {"pl", "Polski", kLatinFont, false},
    {"bo", "བོད་ཡིག", kThaiFont, true},        {"sv", "Svenska", kLatinFont, false},
    {"da", "Dansk", kLatinFont, false},       {"no", "Norsk", kLatinFont, false},
    {"fi", "Suomi", kLatinFont, false},       {"id", "Bahasa Indonesia", kLatinFont, false},
    {"ms", "Bahasa Melayu", kLatinFont, false}, {"vi", "Tiếng Việt", kLatinFont, false},
    {"ar", "العربية", kArabicFont, false},    {"uk", "Українська", kCyrillicFont, false},
    {"yue", "粵語", kCjkFont, true},          {"el", "Ελληνικά", kLatinFont, false},
}};

// One deciphered buffer and an index of its rows by id. A row's cells are found when it is read:
// a launch reads a few hundred texts of tables that hold thousands of rows in thirty languages.
struct Table {
    // Rows hold offsets into bytes instead of views, so a Table can be copied or moved without its
    // rows pointing into another one's buffer.
    struct Row {
        int id = 0;
        std::uint32_t at = 0, size = 0;  // the cells after the id's tab, without the line's end
    };
    std::vector<std::uint8_t> bytes;  // the file, deciphered where it was read
    std::vector<Row> rows;            // by id
    std::string_view text() const { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
    // Set only when parseTable reaches its end, so it tells a valid table without rows from a
    // failed read.
    bool loaded = false;
};

Table gMain;
Table gFeature;
std::string gFeatureName;

// The whole field must be a non-negative int: "12" gives 12, while "", "12x", "-3" and a number
// too big for int give nothing.
std::optional<int> parseId(std::string_view s) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || v < 0) return std::nullopt;
    return v;
}

Table parseTable(std::vector<std::uint8_t> bytes, const std::string& path);

// True when text is well-formed UTF-8 (no stray continuation, overlong form, surrogate or value
// past U+10FFFF).
bool validUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The lead byte gives the length. 0x80 to 0xC1 give 0, being continuation bytes or leads
        // of overlong two-byte forms; leads above 0xF4 are refused on the next line.
        const std::size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
        if (n == 0 || c > 0xF4 || i + n > text.size()) return false;
        // The mask keeps the lead's payload bits. For E2 82 AC, n is 3 and the mask 0x0F: 0x2,
        // then 0x82, then 0x20AC, the euro sign.
        std::uint32_t cp = c & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = cp << 6 | (cc & 0x3F);
        }
        // Two-byte forms need no minimum check, since a lead of 0xC2 or more already starts at
        // 0x80.
        if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += n;
    }
    return true;
}

// Deciphers and parses one table file; an unreadable or wrongly keyed file gives an empty table.
Table readTable(const std::string& path) {
    auto bytes = engine::Files::instance().readBytes(path);
    if (!bytes) {
        ENGINE_LOG_ERROR("text table missing: %s", path.c_str());
        return {};
    }
    return parseTable(std::move(*bytes), path);
}

Table parseTable(std::vector<std::uint8_t> bytes, const std::string& path) {
    Table t;
    // Row offsets are 32 bits wide, so a larger file could not be indexed.
    if (bytes.size() > std::numeric_limits<std::uint32_t>::max()) {
        ENGINE_LOG_ERROR("text table %s is too large (%zu bytes)", path.c_str(), bytes.size());
        return t;
    }
    const std::uint8_t key = catalogCipherKey();
    for (auto& b : bytes) b ^= key;
    t.bytes = std::move(bytes);
    const std::string_view text = t.text();
    // The mark doubles as the key check: with a wrong key the first three bytes do not come out as
    // EF BB BF.
    if (text.size() < 3 || text.compare(0, 3, "\xEF\xBB\xBF") != 0) {
        ENGINE_LOG_ERROR("text table %s does not decipher (no byte-order mark)", path.c_str());
        t.bytes.clear();
        return t;
    }
    std::string_view rest(text);
    rest.remove_prefix(3);
    int shortRows = 0, badRows = 0, badText = 0;
    bool ordered = true;
    while (!rest.empty()) {
        std::size_t nl = rest.find('\n');
        // A last line without a newline is taken whole, as substr accepts npos as its length.
        std::string_view line = rest.substr(0, nl);
        rest = nl == std::string_view::npos ? std::string_view{} : rest.substr(nl + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        const std::size_t tab = line.find('\t');
        auto id = parseId(line.substr(0, tab));
        if (!id) {
            ++badRows;
            continue;
        }
        // A line without a tab gets an empty view at its own end, not a default one, so the offset
        // taken from data() below still lies inside text.
        const std::string_view cells = line.substr(tab == std::string_view::npos ? line.size() : tab + 1);
        unsigned tabs = 0;  // a 32-bit count the compiler does sixteen bytes at a time
        for (const char c : cells) tabs += c == '\t';
        // Thirty columns need 29 tabs after the id's own, so a row with 28 counts as short. It is
        // still kept.
        if (tab == std::string_view::npos || tabs + 1 < static_cast<unsigned>(kLanguageCount)) ++shortRows;
        if (!validUtf8(cells)) ++badText;
        // The test is >= so that a repeated id, not just a falling one, leads to the clean-up
        // below.
        if (!t.rows.empty() && t.rows.back().id >= *id) ordered = false;
        t.rows.push_back({*id, static_cast<std::uint32_t>(cells.data() - text.data()),
                          static_cast<std::uint32_t>(cells.size())});
    }
    if (!ordered) {
        // The first row of an id is the one read, as the file lists them.
        std::stable_sort(t.rows.begin(), t.rows.end(), [](const Table::Row& a, const Table::Row& b) { return a.id < b.id; });
        // The sort is stable, so unique keeps the row that came first in the file: ids 7, 5, 7
        // become 5, 7, 7, and the second 7 is dropped and counted as bad.
        const auto last = std::unique(t.rows.begin(), t.rows.end(),
                                      [](const Table::Row& a, const Table::Row& b) { return a.id == b.id; });
        badRows += static_cast<int>(t.rows.end() - last);
        t.rows.erase(last, t.rows.end());
    }
    if (shortRows) ENGINE_LOG_WARN("text table %s: %d short rows (missing cells read as \"\")", path.c_str(), shortRows);
    if (badRows) ENGINE_LOG_WARN("text table %s: %d rows without a valid, unique id skipped", path.c_str(), badRows);
    if (badText) ENGINE_LOG_WARN("text table %s: %d rows hold bad UTF-8 (shown byte by byte)", path.c_str(), badText);
    t.loaded = true;
    return t;
}

// The text of one cell, its '#' line breaks made real; a missing cell of a short row reads "".
std::optional<std::string> cell(const Table& t, int id, int language) {
    // The binary search relies on parseTable leaving ids sorted and unique. An empty table finds
    // nothing.
    auto it = std::lower_bound(t.rows.begin(), t.rows.end(), id, [](const Table::Row& r, int v) { return r.id < v; });
    if (it == t.rows.end() || it->id != id) return std::nullopt;
    std::string_view cells = t.text().substr(it->at, it->size);
    // One tab is skipped per column: in "Yes, Oui, Ja" with tabs between, language 2 skips two and
    // reads "Ja". Callers pass an index already in range.
    for (int column = 0; column < language; ++column) {
        const std::size_t tab = cells.find('\t');
        if (tab == std::string_view::npos) return std::string();
        cells.remove_prefix(tab + 1);
    }
    std::string out(cells.substr(0, cells.find('\t')));
    // A table text can therefore not show a '#' itself. The byte never occurs inside a multi-byte
    // UTF-8 character, so replacing bytes is enough.
    std::replace(out.begin(), out.end(), '#', '\n');
    return out;
}

const bool kResetRegistered = (engine::addResetHook("text tables", [] {
    // After a reset the main table must be loaded again by a call; the feature table comes back at
    // its next lookup.
    gMain = {};
    gFeature = {};
    gFeatureName.clear();
}), true);

// UTF-8 code points of text, as byte offsets of their starts.
std::vector<std::size_t> codePointStarts(std::string_view s) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < s.size(); ++i)
        // Stray continuation bytes at the front stay with the first piece.
        if (i == 0 || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) starts.push_back(i);
    return starts;
}

}  // namespace

const LanguageInfo& languageInfo(int index) {
    // Falls back to English, so callers get a valid entry for any index.
    if (index < 0 || index >= kLanguageCount) index = 0;
    return kLanguages[static_cast<std::size_t>(index)];
}

bool isNoSpaceLanguage(int index) {
    return index >= 0 && index < kLanguageCount && kLanguages[static_cast<std::size_t>(index)].noSpaces;
}

bool loadTextTables() {
    // A failed load replaces the old table as well, so earlier texts are gone. The feature table
    // is dropped too and read again when next needed.
    gMain = readTable("catalog/fat.csv");
    gFeature = {};
    gFeatureName.clear();
    return gMain.loaded;
}

bool textTablesLoaded() { return gMain.loaded; }

bool loadTextTablesFromBytes(const std::uint8_t* data, std::size_t size) {
    // The bytes are copied because parsing deciphers in place; the caller's buffer stays as it
    // was. Null data gives an empty, unloaded table.
    gMain = data ? parseTable(std::vector<std::uint8_t>(data, data + size), "catalog/fat.csv") : Table{};
    gFeature = {};
    gFeatureName.clear();
    return gMain.loaded;
}

int storedLanguageIndex() {
    int v = engine::Settings::instance().getInt("fat_index", 0);
    // A stored value outside the table counts as 0, so languageIndex is always a usable column.
    return v >= 0 && v < kLanguageCount ? v : 0;
}

bool setStoredLanguageIndex(int index) {
    if (index < 0 || index >= kLanguageCount) {
        // A refused index leaves the stored language as it was.
        ENGINE_LOG_WARN("language index %d not taken (0..%d)", index, kLanguageCount - 1);
        return false;
    }
    engine::Settings::instance().setInt("fat_index", index);
    return true;
}

int languageIndex() { return storedLanguageIndex(); }

std::string localizedString(int id) { return localizedString(id, languageIndex()); }

std::string localizedString(int id, int language) {
    if (language < 0 || language >= kLanguageCount) language = 0;
    auto c = cell(gMain, id, language);
    if (!c) {
        ENGINE_LOG_WARN("text %d missing from catalog/fat.csv", id);
        return {};
    }
    return std::move(*c);
}

std::string localizedFromCatalog(std::string_view file, int id) {
    // A negative id gives "" without a log line or a file read.
    if (id < 0) return {};
    // One feature file is held at a time, so lookups that alternate between two files read from
    // disk each time. After a failed read loaded stays false, and the next lookup tries again.
    if (!gFeature.loaded || gFeatureName != file) {
        gFeatureName = std::string(file);
        gFeature = readTable("catalog/" + gFeatureName);
    }
    auto c = cell(gFeature, id, languageIndex());
    if (!c) {
        // An unloaded table was already reported while it was read, so only a missing id is logged
        // here.
        if (gFeature.loaded) ENGINE_LOG_WARN("text %d missing from catalog/%s", id, gFeatureName.c_str());
        return {};
    }
    return std::move(*c);
}

std::string breakIntoLines(std::string_view text, int lines, int language) {
    if (lines <= 1 || text.empty()) return std::string(text);
    std::vector<std::string_view> pieces;
    // Without spaces to break at, each code point is a piece of its own, so no character is split
    // between lines.
    if (isNoSpaceLanguage(language)) {
        auto starts = codePointStarts(text);
        for (std::size_t i = 0; i < starts.size(); ++i)
            pieces.push_back(text.substr(starts[i], (i + 1 < starts.size() ? starts[i + 1] : text.size()) - starts[i]));
    } else {
        std::size_t i = 0;
        while (i < text.size()) {
            std::size_t j = text.find(' ', i);
            if (j == std::string_view::npos) j = text.size();
            while (j < text.size() && text[j] == ' ') ++j;  // the word keeps the spaces behind it
            pieces.push_back(text.substr(i, j - i));
            i = j;
        }
    }
    if (pieces.empty()) return std::string(text);
    // No more lines than pieces, so no line is empty and the division below has a divisor of at
    // least 1.
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(lines), pieces.size());
    // The first lines take the remainder: 7 pieces in 3 lines give base 2 and extra 1, so 3, 2 and
    // 2 pieces. Pieces are counted, not their widths.
    const std::size_t base = pieces.size() / n, extra = pieces.size() % n;
    std::string out;
    out.reserve(text.size() + n);
    std::size_t k = 0;
    for (std::size_t line = 0; line < n; ++line) {
        if (line) out += '\n';
        std::size_t count = base + (line < extra ? 1 : 0);
        for (std::size_t c = 0; c < count; ++c) out += pieces[k++];
    }
    return out;
}

std::string applyLinesOrArgument(std::string_view text, int n, int language) {
    std::size_t p = text.find("%d");
    // A text without a placeholder takes n as its number of lines; one with it is not broken at
    // all.
    if (p == std::string_view::npos) return breakIntoLines(text, n, language);
    std::string out(text.substr(0, p));
    out += std::to_string(n);
    // Skips the two characters of "%d": "Win %d coins" with n 2 gives "Win 2 coins". Only the
    // first placeholder is filled.
    out += text.substr(p + 2);
    return out;
}

}  // namespace game
