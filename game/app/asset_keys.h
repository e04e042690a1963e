// Cipher keys of the runtime asset forms, generated from content/keys.json by the asset tool.
#pragma once
#include <cstdint>
#include <string_view>

namespace game {

std::uint8_t catalogCipherKey();     // one byte over every catalog/*.csv text table
std::string_view levelCipherKey();   // 32 characters over every level file, taken in turn
std::string_view poolCipherKey();    // 32 characters over the string-pool data, taken in turn

}  // namespace game
