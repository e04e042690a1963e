// Settings-store wrappers by key, and the text splitter of the packed records.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

void storeInt(std::string_view key, int value);
int getStoredInt(std::string_view key, int def = 0);
void storeInt64(std::string_view key, std::int64_t value);
std::int64_t getStoredInt64(std::string_view key, std::int64_t def = 0);
void storeBool(std::string_view key, bool value);
bool getStoredBool(std::string_view key, bool def = false);
void storeString(std::string_view key, std::string_view value);
std::string getStoredString(std::string_view key, std::string_view def = {});
// A stored integer kept to lo..hi; one outside reads as def.
int getStoredIntInRange(std::string_view key, int lo, int hi, int def);

// Pieces between any of the separator characters, in order; empty pieces stay unless skipEmpty.
// An empty text yields one empty piece (none with skipEmpty).
std::vector<std::string> splitString(std::string_view text, std::string_view separators, bool skipEmpty);

}  // namespace game
