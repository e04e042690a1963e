// The notification centre.
#include "engine/core/notifications.h"

#include <algorithm>

#include "engine/base/process_state.h"

namespace engine {

namespace {
// Keeps a list of observers per name and calls them in the order they were added. Removal only
// marks an observer dead; purge deletes it, at once or, when a post is running, after the
// outermost post returns, which posting_ tracks. ownerCounts_ holds the number of live observers
// per owner, so the death of an owner with none left costs one lookup.
const bool kResetRegistered = [] {
    addResetHook("notifications", [] { Notifications::instance().reset(); });
    return true;
}();
}  // namespace

Notifications& Notifications::instance() {
    static Notifications* n = new Notifications;
    return *n;
}

// The hook is in place before observe can mark its first owner as watched.
Notifications::Notifications() { detail::setRefDeathHook(&Notifications::onOwnerDeath); }

// Runs from ~Ref, when the derived parts of the owner are already gone, so the pointer serves only
// as a key to compare.
void Notifications::onOwnerDeath(Ref* owner) { instance().removeAll(owner); }

int Notifications::observe(Ref* owner, const std::string& name, Fn fn) {
    // Ids start at 1, so 0 tells the caller that nothing was registered.
    if (!fn) return 0;
    if (owner) {
        owner->markWatched();
        ++ownerCounts_[owner];
    }
    auto o = std::make_unique<Observer>();
    o->id = nextId_++;
    o->owner = owner;
    o->fn = std::move(fn);
    int id = o->id;
    byName_[name].push_back(std::move(o));
    return id;
}

void Notifications::remove(Ref* owner, std::string_view name) {
    auto it = byName_.find(name);
    if (it == byName_.end()) return;
    for (auto& o : it->second) {
        // A null owner matches the observers registered without one; they have no entry in
        // ownerCounts_. An owner observing the same name twice loses both.
        if (!o->dead && o->owner == owner) {
            o->dead = true;
            needsPurge_ = true;
            if (owner) {
                auto c = ownerCounts_.find(owner);
                if (c != ownerCounts_.end() && --c->second <= 0) ownerCounts_.erase(c);
            }
        }
    }
    if (!posting_) purge();
}

void Notifications::removeAll(Ref* owner) {
    if (!owner || ownerCounts_.find(owner) == ownerCounts_.end()) return;
    ownerCounts_.erase(owner);
    for (auto& [name, list] : byName_) {
        for (auto& o : list) {
            if (!o->dead && o->owner == owner) {
                o->dead = true;
                needsPurge_ = true;
            }
        }
    }
    if (!posting_) purge();
}

void Notifications::removeById(int id) {
    for (auto& [name, list] : byName_) {
        for (auto& o : list) {
            if (o->id != id || o->dead) continue;
            o->dead = true;
            needsPurge_ = true;
            if (o->owner) {
                auto c = ownerCounts_.find(o->owner);
                if (c != ownerCounts_.end() && --c->second <= 0) ownerCounts_.erase(c);
            }
            if (!posting_) purge();
            return;
        }
    }
}

void Notifications::post(std::string_view name, Ref* object) {
    if (postHook_) postHook_(name, object);
    auto it = byName_.find(name);
    if (it == byName_.end()) return;
    auto& list = it->second;  // map nodes stay put while other names are added
    ++posting_;
    // The count is taken before the first callback, so observers appended by callbacks fall
    // outside it. With three observers at the start, a fourth added by the first is not called
    // until a later post.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n && i < list.size(); ++i) {
        Observer* o = list[i].get();
        if (o->dead) continue;
        o->fn(object);
    }
    --posting_;
    // A nested post only brings the depth from 2 to 1 and leaves the dead observers in place,
    // because the outer loop is still walking a list.
    if (!posting_ && needsPurge_) purge();
}

std::size_t Notifications::observerCount(std::string_view name) const {
    auto it = byName_.find(name);
    if (it == byName_.end()) return 0;
    return static_cast<std::size_t>(
        std::count_if(it->second.begin(), it->second.end(), [](const std::unique_ptr<Observer>& o) { return !o->dead; }));
}

std::size_t Notifications::observerCount() const {
    std::size_t n = 0;
    for (auto& [name, list] : byName_) n += observerCount(name);
    return n;
}

void Notifications::purge() {
    // Cleared first, so a removal made while the graveyard is emptied can ask for a purge again.
    needsPurge_ = false;
    // Destroyed after the lists are consistent: a callback's captures may own an observer's owner.
    std::vector<std::unique_ptr<Observer>> graveyard;
    for (auto it = byName_.begin(); it != byName_.end();) {
        auto& list = it->second;
        for (auto& o : list)
            if (o->dead) graveyard.push_back(std::move(o));
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
        if (list.empty())
            it = byName_.erase(it);
        else
            ++it;
    }
    graveyard.clear();
}

void Notifications::reset() {
    for (auto& [name, list] : byName_)
        for (auto& o : list) o->dead = true;
    // nextId_ is not rewound, so an id handed out before the reset does not match a later
    // observer.
    ownerCounts_.clear();
    needsPurge_ = true;
    if (!posting_) purge();
}

}  // namespace engine
