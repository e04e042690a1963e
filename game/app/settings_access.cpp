// Settings wrappers over engine::Settings and splitString.
#include "game/app/settings_access.h"

#include "engine/platform/settings.h"

namespace game {

namespace {
// Passes typed reads and writes by key to the one settings store, adds a range check for integers
// and cuts packed text into pieces.
engine::Settings& store() { return engine::Settings::instance(); }
}  // namespace

void storeInt(std::string_view key, int value) { store().setInt(key, value); }
int getStoredInt(std::string_view key, int def) { return store().getInt(key, def); }
void storeInt64(std::string_view key, std::int64_t value) { store().setInt64(key, value); }
std::int64_t getStoredInt64(std::string_view key, std::int64_t def) { return store().getInt64(key, def); }
void storeBool(std::string_view key, bool value) { store().setBool(key, value); }
bool getStoredBool(std::string_view key, bool def) { return store().getBool(key, def); }
void storeString(std::string_view key, std::string_view value) { store().setString(key, value); }
std::string getStoredString(std::string_view key, std::string_view def) { return store().getString(key, def); }

// With range 1..5 and def 2, a stored 9 reads as 2, not as the nearer bound 5. The stored entry
// stays as it is, and def itself is not checked against the range.
int getStoredIntInRange(std::string_view key, int lo, int hi, int def) {
    int v = store().getInt(key, def);
    return v < lo || v > hi ? def : v;
}

std::vector<std::string> splitString(std::string_view text, std::string_view separators, bool skipEmpty) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        // Without separators the whole text is one piece.
        std::size_t p = separators.empty() ? std::string_view::npos : text.find_first_of(separators, start);
        std::string_view piece = text.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start);
        if (!skipEmpty || !piece.empty()) out.emplace_back(piece);
        // Tested after the piece is added, so the text behind the last separator counts too:
        // "a,,b," split at "," gives a, empty, b, empty, or just a and b with skipEmpty. There
        // start ends up equal to the text's length, which substr accepts.
        if (p == std::string_view::npos) break;
        start = p + 1;
    }
    return out;
}

}  // namespace game
