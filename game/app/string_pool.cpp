// String pool: in-place decipher of the generated data and lookup by index.
#include "game/app/string_pool.h"

#include <atomic>
#include <cstddef>
#include <cstring>
#include <mutex>

#include "engine/platform/log.h"
#include "game/app/asset_keys.h"

namespace game {
namespace detail {
extern const std::size_t kStringPoolEntries;
extern const std::size_t kStringPoolEntryBytes;
extern unsigned char gStringPoolData[];
}  // namespace detail

namespace {
std::once_flag gDecipherOnce;
std::atomic<bool> gDeciphered{false};
}  // namespace

void decipherStringPool() {
    std::call_once(gDecipherOnce, [] {
        std::string_view key = poolCipherKey();
        const std::size_t total = detail::kStringPoolEntries * detail::kStringPoolEntryBytes;
        for (std::size_t i = 0; i < total; ++i)
            detail::gStringPoolData[i] ^= static_cast<unsigned char>(key[i % key.size()]);
        gDeciphered.store(true, std::memory_order_release);
    });
}

bool isStringPoolDeciphered() { return gDeciphered.load(std::memory_order_acquire); }

std::string poolString(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= detail::kStringPoolEntries) {
        ENGINE_LOG_ERROR("string pool index out of range: %d", index);
        return {};
    }
    if (!isStringPoolDeciphered()) decipherStringPool();
    const char* entry =
        reinterpret_cast<const char*>(detail::gStringPoolData) + index * detail::kStringPoolEntryBytes;
    // The last byte stays outside the text so an entry that lost its terminator still ends.
    return std::string(entry, strnlen(entry, detail::kStringPoolEntryBytes - 1));
}

std::string poolStringWith(int index, int k) { return poolString(index) + std::to_string(k); }

}  // namespace game
