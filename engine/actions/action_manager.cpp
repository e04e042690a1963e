// The action manager.
#include "engine/actions/action_manager.h"

#include <algorithm>

#include "engine/actions/action.h"
#include "engine/nodes/node.h"
#include "engine/platform/log.h"

namespace engine {

// Steps the actions of all unpaused targets once per update, grouped in one Element per target,
// and keeps its lists usable while callbacks add or remove actions. index_ leads from a target to
// its current element, elements_ gives the stepping order, and freeList_ holds retired elements
// for reuse. During an update a removal only empties a slot or marks an element dead; purge closes
// the gaps once no update is running.
ActionManager::ActionManager() = default;

// An element is in either elements_ or freeList_, never in both, so each is deleted once.
ActionManager::~ActionManager() {
    for (Element* e : elements_) delete e;
    for (Element* e : freeList_) delete e;
}

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    // stop() clears the target, so an action that has ended passes this check and can be run
    // again.
    if (action->getTarget()) {
        logLine(LogLevel::Warn, "runAction: the action already runs on a node; ignored");
        return;
    }
    Element* e = find(target);
    if (!e) {
        if (!freeList_.empty()) {
            e = freeList_.back();
            freeList_.pop_back();
        } else {
            e = new Element;
        }
        e->target = target;
        // The paused argument counts only for a new element; a target that already has one keeps
        // its current state.
        e->paused = paused;
        e->dead = false;
        e->hasHoles = false;
        index_[target] = e;
        elements_.push_back(e);
    }
    RefPtr<Action> hold(action);
    // The frame stamp delays the first step: an action added by a callback in frame 7 is skipped
    // there and first stepped in frame 8. The slot is filled before startWithTarget runs, and hold
    // keeps the action alive if that call removes it again.
    e->actions.push_back({hold, frame_});
    action->startWithTarget(target);
}

void ActionManager::removeAt(Element* e, std::size_t i) {
    // Moving the reference out empties the slot and keeps the action alive until stop() has
    // returned.
    RefPtr<Action> a = std::move(e->actions[i].action);
    if (updating_) {
        // Erasing here would shift the slots that update is still walking by index, so the hole
        // stays until purge.
        e->hasHoles = true;
        needsPurge_ = true;
    } else {
        e->actions.erase(e->actions.begin() + static_cast<std::ptrdiff_t>(i));
        if (e->actions.empty()) needsPurge_ = true;
    }
    a->stop();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Element* e = find(action->getOriginalTarget());
    if (!e) return;
    for (std::size_t i = 0; i < e->actions.size(); ++i) {
        if (e->actions[i].action.get() == action) {
            removeAt(e, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* e = find(target);
    if (!e) return;
    // The index entry goes first, so an action added to this node from a stop() call gets a fresh
    // element instead of the dead one.
    index_.erase(target);
    e->dead = true;
    needsPurge_ = true;
    std::vector<Slot> old;
    // The loop walks a private copy of the list, which callbacks cannot change.
    old.swap(e->actions);
    for (auto& s : old)
        if (s.action) s.action->stop();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (std::size_t i = 0; i < e->actions.size(); ++i) {
        if (e->actions[i].action && e->actions[i].action->getTag() == tag) {
            removeAt(e, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e) return;
    // Walking backwards means an erase does not move the slots still to be visited; the bounds
    // check covers a stop() that shortens the list further.
    for (std::size_t i = e->actions.size(); i-- > 0;) {
        if (i < e->actions.size() && e->actions[i].action && e->actions[i].action->getTag() == tag) removeAt(e, i);
    }
}

void ActionManager::removeAllActions() {
    // Targets are copied first because each removal erases from index_.
    std::vector<Node*> targets;
    targets.reserve(index_.size());
    for (auto& [t, e] : index_) targets.push_back(e->target);
    for (Node* t : targets) removeAllActionsFromTarget(t);
    if (!updating_) purge();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Element* e = find(target);
    if (!e) return nullptr;
    for (auto& s : e->actions)
        if (s.action && s.action->getTag() == tag) return s.action.get();
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Element* e = find(target);
    if (!e) return 0;
    std::size_t n = 0;
    for (auto& s : e->actions)
        if (s.action) ++n;
    return n;
}

std::size_t ActionManager::getNumberOfRunningActions() const {
    std::size_t n = 0;
    for (auto& [t, e] : index_) n += getNumberOfRunningActionsInTarget(t);
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* e = find(target)) e->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Element* e = find(target);
    return e && e->paused;
}

void ActionManager::update(float dt) {
    ++frame_;
    ++updating_;
    // The count is fixed here, so elements added by callbacks wait for the next update.
    const std::size_t n = elements_.size();
    constexpr std::size_t kAhead = 8;  // past a few thousand targets the step is bound by memory, not work
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) {
            const Element* next = elements_[i + kAhead];
            __builtin_prefetch(next->target);
            if (!next->actions.empty()) __builtin_prefetch(next->actions.front().action.get());
        }
        // Fetches in two stages: at i = 0 element 16 is requested, and at i = 8 it is read to
        // request its target and first action.
        if (i + 2 * kAhead < n) __builtin_prefetch(elements_[i + 2 * kAhead]);
        Element* e = elements_[i];
        if (e->dead || e->paused) continue;
        // The target may lose its last owner inside a callback (remove-self); keep it until the step ends.
        RefPtr<Node> holdTarget(e->target->referenceCount() > 0 ? e->target : nullptr);
        for (std::size_t j = 0; j < e->actions.size(); ++j) {
            Slot& slot = e->actions[j];
            if (!slot.action || slot.frame == frame_) continue;
            // slot must not be used after step(), since an action added there may reallocate the
            // vector; this reference also keeps the action alive if it removes itself.
            RefPtr<Action> a = slot.action;
            a->step(dt);
            if (e->dead) break;
            // Callbacks may have added or removed actions: find this one again.
            if (j < e->actions.size() && e->actions[j].action == a && a->isDone()) removeAt(e, j);
            // A callback that pauses the target also holds back its remaining actions in this
            // frame.
            if (e->paused) break;
        }
        if (e->actions.empty()) needsPurge_ = true;
    }
    --updating_;
    // updating_ is a counter, so a nested update leaves the purge to the outermost one.
    if (!updating_ && needsPurge_) purge();
}

void ActionManager::purge() {
    needsPurge_ = false;
    std::size_t out = 0;
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        Element* e = elements_[i];
        if (e->hasHoles) {
            e->actions.erase(std::remove_if(e->actions.begin(), e->actions.end(), [](const Slot& s) { return !s.action; }),
                             e->actions.end());
            e->hasHoles = false;
        }
        if (e->dead || e->actions.empty()) {
            auto it = index_.find(e->target);
            // After a removal and a new start on the same node the index already names the newer
            // element, and that entry must stay.
            if (it != index_.end() && it->second == e) index_.erase(it);
            e->actions.clear();
            e->target = nullptr;
            freeList_.push_back(e);
            continue;
        }
        // Survivors move down in place, which keeps the stepping order.
        elements_[out++] = e;
    }
    elements_.resize(out);
}

}  // namespace engine
