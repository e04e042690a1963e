// Per-frame and interval callbacks keyed by (owner, key); safe while callbacks add or remove others.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned kForever = 0xffffffffu;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // interval 0 fires every frame. The callback fires repeat + 1 times (kForever: until removed), the
    // first once delay has passed (then every interval). It receives the time since it last fired.
    // Scheduling a key the owner already has replaces its callback and timing.
    void schedule(Callback fn, Ref* owner, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void schedule(Callback fn, Ref* owner, float interval, bool paused, const std::string& key) {
        schedule(std::move(fn), owner, interval, kForever, 0.0f, paused, key);
    }
    void unschedule(std::string_view key, Ref* owner);
    void unscheduleAllForTarget(Ref* owner);
    void unscheduleAll();
    bool isScheduled(std::string_view key, const Ref* owner) const;
    std::size_t timerCount() const;

    void pauseTarget(Ref* owner);
    void resumeTarget(Ref* owner);
    bool isTargetPaused(const Ref* owner) const;

    // Thread-safe: fn runs on the main thread at the end of the next update.
    void runOnMainThread(std::function<void()> fn);

    void update(float dt);

private:
    struct Timer {
        std::string key;
        Callback fn;
        float interval = 0;
        float delay = 0;
        double elapsed = 0;  // double: float sums of frame times drift over long delays
        unsigned repeat = kForever;
        unsigned fired = 0;
        bool delayPending = false;
        std::uint64_t frame = 0;  // update in which it was made; it first runs in a later one
        bool dead = false;
    };
    struct Entry {
        Ref* owner = nullptr;
        std::vector<std::unique_ptr<Timer>> timers;
        bool paused = false;
        bool dead = false;
        bool hasHoles = false;
    };
    Entry* find(const Ref* owner) const;
    void markDead(Entry* e);
    void purge();

    std::unordered_map<const Ref*, Entry*> index_;
    std::vector<Entry*> entries_;
    std::vector<Entry*> freeList_;
    std::uint64_t frame_ = 0;
    int updating_ = 0;
    bool needsPurge_ = false;

    std::mutex mainThreadMutex_;
    std::vector<std::function<void()>> mainThreadQueue_;
    std::vector<std::function<void()>> mainThreadRunning_;
};

}  // namespace engine
