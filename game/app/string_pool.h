// The string pool: 7,300 enciphered entries of 64 bytes in the program's read-only data.
#pragma once
#include <string>

namespace game {

constexpr int kStringPoolSize = 7300;
constexpr int kStringPoolEntryBytes = 64;

// Marks the pool ready at start-up; each entry is deciphered at its first read and kept, so nothing
// is needed before a read.
void decipherStringPool();
bool isStringPoolDeciphered();
// Entry `index` as text; "" and a log line when index is outside 0..7299. The reference stays valid
// for the life of the process.
const std::string& poolString(int index);
// Entry `index` followed by the decimal k ("entry N followed by k").
std::string poolStringWith(int index, int k);

}  // namespace game
