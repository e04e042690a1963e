// The scheduler.
#include "engine/core/scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/action.h"

namespace engine {

// Runs timers grouped into one Entry per owner, found through index_ and visited in the order of
// entries_. During an update, removal only marks a Timer or Entry dead and sets needsPurge_, so a
// callback can remove itself or others without freeing what the loop is using; purge takes them
// out once the outermost update has finished its timers. Emptied entries go to freeList_ for
// reuse. Functions queued with runOnMainThread run after the timers, and only their queue is
// guarded by the mutex.
Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    for (Entry* e : entries_) delete e;
    for (Entry* e : freeList_) delete e;
}

Scheduler::Entry* Scheduler::find(const Ref* owner) const {
    auto it = index_.find(owner);
    return it == index_.end() ? nullptr : it->second;
}

void Scheduler::schedule(Callback fn, Ref* owner, float interval, unsigned repeat, float delay, bool paused,
                         const std::string& key) {
    if (!fn) return;
    // The negated test turns NaN as well as negative values into 0.
    if (!(interval >= 0)) interval = 0;
    if (!(delay >= 0)) delay = 0;
    Entry* e = find(owner);
    if (!e) {
        if (!freeList_.empty()) {
            e = freeList_.back();
            freeList_.pop_back();
        } else {
            e = new Entry;
        }
        e->owner = owner;
        // The paused argument counts only when the owner gets a new entry; an owner that already
        // has one keeps its present state.
        e->paused = paused;
        e->dead = false;
        e->hasHoles = false;
        index_[owner] = e;
        entries_.push_back(e);
    }
    // A timer may reschedule its own key while it runs: retire the old one rather than overwrite it.
    for (auto& t : e->timers) {
        if (t && !t->dead && t->key == key) {
            t->dead = true;
            e->hasHoles = true;
            needsPurge_ = true;
        }
    }
    auto t = std::make_unique<Timer>();
    t->key = key;
    t->fn = std::move(fn);
    t->interval = interval;
    t->delay = delay;
    t->repeat = repeat;
    t->delayPending = delay > 0;
    // A timer made between updates 7 and 8 carries 7 and may run in 8; one made by a callback
    // during 8 carries 8 and waits for 9.
    t->frame = frame_;
    e->timers.push_back(std::move(t));
}

void Scheduler::unschedule(std::string_view key, Ref* owner) {
    Entry* e = find(owner);
    if (!e) return;
    for (std::size_t i = 0; i < e->timers.size(); ++i) {
        Timer* t = e->timers[i].get();
        if (!t || t->dead || t->key != key) continue;
        t->dead = true;
        if (updating_) {
            e->hasHoles = true;
            needsPurge_ = true;
        } else {
            // Moved out first, so the callback and its captures are destroyed only after the list
            // has closed up, in case a destructor calls back into the scheduler.
            auto gone = std::move(e->timers[i]);
            e->timers.erase(e->timers.begin() + static_cast<std::ptrdiff_t>(i));
            // The empty entry stays in index_ until the next purge, and scheduling for this owner
            // before then uses it again.
            if (e->timers.empty()) needsPurge_ = true;
        }
        return;
    }
}

void Scheduler::markDead(Entry* e) {
    e->dead = true;
    needsPurge_ = true;
    for (auto& t : e->timers)
        if (t) t->dead = true;
    // Outside an update the callbacks (and what they captured) go at once.
    if (!updating_) {
        auto timers = std::move(e->timers);
        e->timers.clear();
    }
}

void Scheduler::unscheduleAllForTarget(Ref* owner) {
    Entry* e = find(owner);
    if (!e) return;
    // Unlinked before it is marked dead, so a later schedule for the same owner makes a new entry
    // instead of adding to the dying one.
    index_.erase(owner);
    markDead(e);
}

void Scheduler::unscheduleAll() {
    index_.clear();
    for (Entry* e : entries_)
        if (!e->dead) markDead(e);
    if (!updating_) purge();
}

bool Scheduler::isScheduled(std::string_view key, const Ref* owner) const {
    Entry* e = find(owner);
    if (!e) return false;
    for (auto& t : e->timers)
        if (t && !t->dead && t->key == key) return true;
    return false;
}

std::size_t Scheduler::timerCount() const {
    std::size_t n = 0;
    for (auto& [o, e] : index_)
        for (auto& t : e->timers)
            if (t && !t->dead) ++n;
    return n;
}

void Scheduler::pauseTarget(Ref* owner) {
    if (Entry* e = find(owner)) e->paused = true;
}

void Scheduler::resumeTarget(Ref* owner) {
    if (Entry* e = find(owner)) e->paused = false;
}

bool Scheduler::isTargetPaused(const Ref* owner) const {
    Entry* e = find(owner);
    return e && e->paused;
}

void Scheduler::runOnMainThread(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard<std::mutex> lock(mainThreadMutex_);
    mainThreadQueue_.push_back(std::move(fn));
}

void Scheduler::update(float dt) {
    ++frame_;
    ++updating_;
    // Entries added by callbacks lie beyond n and wait for the next update. Nothing shortens
    // entries_ meanwhile, because purge waits for updating_ to reach 0.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Entry* e = entries_[i];
        if (e->dead || e->paused) continue;
        for (std::size_t j = 0; j < e->timers.size(); ++j) {
            Timer* t = e->timers[j].get();
            if (!t || t->dead || t->frame == frame_) continue;
            t->elapsed += dt;
            float since = static_cast<float>(t->elapsed);
            if (t->delayPending) {
                if (t->elapsed < t->delay - kActionTimeEpsilon) continue;
                t->delayPending = false;
                // The overshoot counts towards the next interval: a delay of 0.5 with steps of 0.2
                // fires at 0.6 and carries 0.1 over.
                t->elapsed -= t->delay;
            } else {
                if (t->elapsed < t->interval - kActionTimeEpsilon) continue;
                // Keep the remainder so a 1 s timer stays on whole seconds; never fire twice in a frame.
                t->elapsed = t->interval > 0 ? t->elapsed - t->interval : 0;
                // A long frame can leave more than one interval. With interval 1 and elapsed 2.5,
                // the subtraction leaves 1.5 and fmod 0.5, so the timer fires once and the extra
                // round is dropped.
                if (t->interval > 0 && t->elapsed >= t->interval) t->elapsed = std::fmod(t->elapsed, t->interval);
            }
            ++t->fired;
            // With repeat 2, fired reaches 3 on the third call, which is the last. The timer is
            // retired before that call, so isScheduled no longer reports it and the callback can
            // schedule the same key anew.
            if (t->repeat != kForever && t->fired > t->repeat) {
                t->dead = true;
                e->hasHoles = true;
                needsPurge_ = true;
            }
            t->fn(since);
            // The callback may have removed or paused its own owner, whose remaining timers must
            // then not run in this update.
            if (e->dead || e->paused) break;
        }
    }
    --updating_;
    if (!updating_ && needsPurge_) purge();

    {
        std::lock_guard<std::mutex> lock(mainThreadMutex_);
        // Swapped under the lock but run outside it, so a queued function can call runOnMainThread
        // without deadlocking; what it adds runs in the next update.
        mainThreadRunning_.swap(mainThreadQueue_);
    }
    for (auto& fn : mainThreadRunning_) fn();
    mainThreadRunning_.clear();
}

void Scheduler::purge() {
    needsPurge_ = false;
    // Callbacks are destroyed after the lists are consistent: their captures may own nodes whose
    // destructors come back here.
    std::vector<std::unique_ptr<Timer>> graveyard;
    std::size_t out = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry* e = entries_[i];
        if (e->hasHoles || e->dead) {
            for (auto& t : e->timers)
                if (t && (t->dead || e->dead)) graveyard.push_back(std::move(t));
            e->timers.erase(std::remove(e->timers.begin(), e->timers.end(), nullptr), e->timers.end());
            e->hasHoles = false;
        }
        if (e->dead || e->timers.empty()) {
            auto it = index_.find(e->owner);
            // The owner may have been given a newer entry since this one died, so the link is
            // dropped only if it still leads here.
            if (it != index_.end() && it->second == e) index_.erase(it);
            e->owner = nullptr;
            freeList_.push_back(e);
            continue;
        }
        entries_[out++] = e;
    }
    entries_.resize(out);
    graveyard.clear();
}

}  // namespace engine
