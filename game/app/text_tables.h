// Localized text tables ("catalog/fat.csv" and the per-feature "fat_*.csv"), languages and line breaking.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

constexpr int kLanguageCount = 30;

struct LanguageInfo {
    const char* code;   // the language's code in the language table
    const char* name;   // its own name, as the languages popup lists it
    const char* font;   // font file of its texts
    bool noSpaces;      // written without spaces between words: broken by characters
};
// The entry of a language index; an index outside 0..29 gives entry 0.
const LanguageInfo& languageInfo(int index);
bool isNoSpaceLanguage(int index);

// Loads the main table (and forgets a cached feature table). False and a log line when the file is
// missing or does not decipher to a table; the tables are then empty and every text reads "".
bool loadTextTables();
bool textTablesLoaded();
// The same over the bytes of an enciphered main table (fuzzing, tests).
bool loadTextTablesFromBytes(const std::uint8_t* data, std::size_t size);

// "fat_index" (default 0), kept to 0..29: a stored value outside reads as 0.
int storedLanguageIndex();
// Stores a language index; one outside 0..29 is not taken (returns false).
bool setStoredLanguageIndex(int index);
// The code of the current language from the language table, 0 when none is chosen.
int languageIndex();

// Text `id` of the main table in the current language; "" when the id or its cell is missing.
std::string localizedString(int id);
std::string localizedString(int id, int language);
// Text `id` (any id the table holds) of "catalog/" + file in the current language; the last table read stays loaded.
std::string localizedFromCatalog(std::string_view file, int id);

// Breaks text into `lines` lines: by characters for the no-space languages (near-equal counts,
// the first lines one longer), else at spaces (a word keeps the spaces behind it).
std::string breakIntoLines(std::string_view text, int lines, int language);
// n put into the text's first "%d" when it has one, else the text broken into n lines.
std::string applyLinesOrArgument(std::string_view text, int n, int language);

}  // namespace game
