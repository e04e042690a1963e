// String pool: lookup by index, deciphering the one entry read.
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
}  // namespace

// The pool stays enciphered in read-only data: a read deciphers its one entry, which costs less
// than the whole pool at start-up and dirties no pages.
void decipherStringPool() { gReady.store(true, std::memory_order_release); }

bool isStringPoolDeciphered() { return gReady.load(std::memory_order_acquire); }

std::string poolString(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= detail::kStringPoolEntries) {
        ENGINE_LOG_ERROR("string pool index out of range: %d", index);
        return {};
    }
    static const std::string_view key = poolCipherKey();
    const std::size_t offset = static_cast<std::size_t>(index) * detail::kStringPoolEntryBytes;
    const unsigned char* entry = detail::gStringPoolData + offset;
    // The last byte stays outside the text so an entry that lost its terminator still ends.
    char text[kStringPoolEntryBytes];
    std::size_t n = 0;
    for (; n + 1 < detail::kStringPoolEntryBytes && n < sizeof text; ++n) {
        const char c = static_cast<char>(entry[n] ^ static_cast<unsigned char>(key[(offset + n) % key.size()]));
        if (c == '\0') break;
        text[n] = c;
    }
    return std::string(text, n);
}

std::string poolStringWith(int index, int k) { return poolString(index) + std::to_string(k); }

}  // namespace game
