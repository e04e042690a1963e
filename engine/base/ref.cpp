// The death hook behind Ref::markWatched, and the free lists engine objects are allocated from.
#include "engine/base/ref.h"

#include <new>

namespace engine::detail {
namespace {
RefDeathHook gHook = nullptr;
}
void setRefDeathHook(RefDeathHook hook) { gHook = hook; }
void runRefDeathHook(Ref* dying) {
    if (gHook) gHook(dying);
}
}  // namespace engine::detail

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kPooled = false;  // the sanitizers see every object's own allocation and free
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 1024;  // bigger objects are rare: the general allocator takes them
constexpr std::size_t kSlab = 64 * 1024;

struct FreeChunk {
    FreeChunk* next;
};

// Per thread (an object freed on another thread joins that thread's list); the memory is kept for
// reuse, never handed back.
struct Pools {
    FreeChunk* free[kLargest / kGrain] = {};
    char* slab = nullptr;
    std::size_t left = 0;
};
thread_local Pools tPools;

std::size_t sizeClass(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

}  // namespace

void* Ref::operator new(std::size_t size) {
    if (!kPooled || size > kLargest) return ::operator new(size);
    Pools& p = tPools;
    const std::size_t c = sizeClass(size);
    if (FreeChunk* chunk = p.free[c]) {
        p.free[c] = chunk->next;
        return chunk;
    }
    const std::size_t bytes = (c + 1) * kGrain;
    if (p.left < bytes) {
        p.slab = static_cast<char*>(::operator new(kSlab));
        p.left = kSlab;
    }
    void* out = p.slab;
    p.slab += bytes;
    p.left -= bytes;
    return out;
}

void Ref::operator delete(void* ptr, std::size_t size) noexcept {
    if (!ptr) return;
    if (!kPooled || size > kLargest) {
        ::operator delete(ptr);
        return;
    }
    Pools& p = tPools;
    const std::size_t c = sizeClass(size);
    auto* chunk = static_cast<FreeChunk*>(ptr);
    chunk->next = p.free[c];
    p.free[c] = chunk;
}

}  // namespace engine
