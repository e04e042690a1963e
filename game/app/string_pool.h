// The string pool: 7,300 enciphered entries of 64 bytes in the program's data, deciphered once.
#pragma once
#include <string>

namespace game {

constexpr int kStringPoolSize = 7300;
constexpr int kStringPoolEntryBytes = 64;

// Deciphers the pool in place; later calls do nothing. poolString() calls it when needed.
void decipherStringPool();
bool isStringPoolDeciphered();
// Entry `index` as text; "" and a log line when index is outside 0..7299.
std::string poolString(int index);
// Entry `index` followed by the decimal k ("entry N followed by k").
std::string poolStringWith(int index, int k);

}  // namespace game
