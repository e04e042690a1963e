// String pool: lookup by index, deciphering each entry at its first read.
#include "game/app/string_pool.h"

#include <atomic>
#include <cstddef>
#include <cstring>

#include "engine/platform/log.h"
#include "game/app/asset_keys.h"

namespace game {
namespace detail {
extern const std::size_t kStringPoolEntries;
extern const std::size_t kStringPoolEntryBytes;
extern const unsigned char gStringPoolData[];
}  // namespace detail

namespace {
std::atomic<bool> gReady{false};
// Each entry is deciphered at its first read and kept: popups read the same names many times a
// frame. Slots start empty (constant-initialized), so start-up does no work for them.
std::atomic<const std::string*> gPlain[kStringPoolSize];

std::string decipherEntry(std::size_t index) {
    static const std::string_view key = poolCipherKey();
    const std::size_t offset = index * detail::kStringPoolEntryBytes;
    const unsigned char* entry = detail::gStringPoolData + offset;
    // The last byte stays outside the text so an entry that lost its terminator still ends.
    char text[kStringPoolEntryBytes];
    std::size_t n = 0;
    std::size_t k = offset % key.size();
    for (; n + 1 < detail::kStringPoolEntryBytes && n < sizeof text; ++n) {
        const char c = static_cast<char>(entry[n] ^ static_cast<unsigned char>(key[k]));
        if (c == '\0') break;
        text[n] = c;
        if (++k == key.size()) k = 0;
    }
    return std::string(text, n);
}
}  // namespace

// The pool stays enciphered in read-only data until an entry is first read, which costs less than
// the whole pool at start-up.
void decipherStringPool() { gReady.store(true, std::memory_order_release); }

bool isStringPoolDeciphered() { return gReady.load(std::memory_order_acquire); }

const std::string& poolString(int index) {
    static const std::string kEmpty;
    if (index < 0 || static_cast<std::size_t>(index) >= detail::kStringPoolEntries ||
        index >= kStringPoolSize) {
        ENGINE_LOG_ERROR("string pool index out of range: %d", index);
        return kEmpty;
    }
    std::atomic<const std::string*>& slot = gPlain[index];
    if (const std::string* plain = slot.load(std::memory_order_acquire)) return *plain;
    // Two threads may both decipher; the first to store wins and the other's copy is dropped.
    auto* fresh = new std::string(decipherEntry(static_cast<std::size_t>(index)));
    const std::string* expected = nullptr;
    if (slot.compare_exchange_strong(expected, fresh, std::memory_order_acq_rel)) return *fresh;
    delete fresh;
    return *expected;
}

std::string poolStringWith(int index, int k) { return poolString(index) + std::to_string(k); }

}  // namespace game
