// Intrusive reference counting for engine objects (nodes, actions, textures).
#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

class Ref;

namespace detail {
// Called from ~Ref for objects marked as watched (observer owners), so registries can drop them.
using RefDeathHook = void (*)(Ref*);
void setRefDeathHook(RefDeathHook hook);
void runRefDeathHook(Ref* dying);
}  // namespace detail

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() {
        if (watched_) detail::runRefDeathHook(this);
    }

    void retain() { ++refs_; }
    void release() {
        if (--refs_ == 0) delete this;
    }
    int referenceCount() const { return refs_; }

    // Engine objects come and go by the hundred when a popup opens or closes: they are kept on free
    // lists by size instead of going through the general allocator each time.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;

    // Set by registries that key on this object (notification owners); the registry hears of its death.
    void markWatched() { watched_ = true; }
    bool isWatched() const { return watched_; }

private:
    int refs_ = 0;
    bool watched_ = false;
};

// Owning pointer over Ref; a raw pointer from make-style factories is adopted by the first RefPtr.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* p) : p_(p) { if (p_) p_->retain(); }
    RefPtr(const RefPtr& o) : p_(o.p_) { if (p_) p_->retain(); }
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& o) : p_(o.get()) { if (p_) p_->retain(); }
    ~RefPtr() { if (p_) p_->release(); }

    RefPtr& operator=(RefPtr o) noexcept { std::swap(p_, o.p_); return *this; }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& o) noexcept { std::swap(p_, o.p_); }

    friend bool operator==(const RefPtr& a, const RefPtr& b) { return a.p_ == b.p_; }
    friend bool operator==(const RefPtr& a, const T* b) { return a.p_ == b; }

private:
    T* p_ = nullptr;
};

template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
    return RefPtr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace engine
