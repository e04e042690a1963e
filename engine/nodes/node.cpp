// Scene-graph node.
#include "engine/nodes/node.h"

#include <algorithm>
#include <cstdio>

#include "engine/actions/action.h"
#include "engine/actions/action_manager.h"
#include "engine/core/director.h"
#include "engine/core/notifications.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/nodes/scene.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/log.h"

namespace engine {

namespace {
// Keeps the scene tree and the state that follows from it: draw order, transforms, shown colour
// and opacity, and running state. A parent holds its children by RefPtr, while a child points back
// with a plain pointer that is cleared on removal. Adding to a running parent sends the enter
// calls down the subtree; removal sends the exit calls and, if asked, cleanup. Transforms and
// sorting are marked dirty and worked out when next needed, while colour and opacity are pushed
// down at once. Actions, schedules and observers live in shared managers, and the node's flags
// record whether it has used them.
std::uint64_t gArrival = 0;
// Raised when children, z-order, running state or the user's pause change, so a value kept from
// treeGeneration() shows whether the tree has changed since.
std::uint64_t gTreeGeneration = 0;
// The getters return references, so their empty answer needs an object that outlives the call.
const std::string kEmpty;
const std::string kUpdateKey = "__update";
const std::map<std::string, std::string, std::less<>> kNoValues;

ActionManager& actions() { return Director::instance().getActionManager(); }
Scheduler& scheduler() { return Director::instance().getScheduler(); }
}  // namespace

// Rarely used data, allocated on the first write so that other nodes pay only for a pointer.
struct Node::Extra {
    std::string customData;
    std::map<std::string, std::string, std::less<>> values;
};

RefPtr<Node> Node::create() { return makeRef<Node>(); }

Node::Node() : arrival_(++gArrival) {}

std::uint64_t Node::treeGeneration() { return gTreeGeneration; }

Node::~Node() {
    // The world must drop the body before the node goes. The body itself may live on through
    // another reference, so its back pointer is cleared as well.
    if (physicsBody_) {
        if (physicsBody_->world_) physicsBody_->world_->removeBody(physicsBody_.get());
        physicsBody_->node_ = nullptr;
    }
    // Children go first so that their callbacks are gone before this node's state is.
    for (auto& c : children_) {
        // A child that something else still holds outlives this node and must not keep a dangling
        // parent.
        c->parent_ = nullptr;
    }
    children_.clear();
    ++gTreeGeneration;
    // The managers know this node by its address, so what it registered has to go before that
    // address becomes invalid.
    if (usedActions_) actions().removeAllActionsFromTarget(this);
    if (usedSchedules_) scheduler().unscheduleAllForTarget(this);
    if (hasObservers_) Notifications::instance().removeAll(this);
    if (hasTouchListeners_) TouchDispatcher::nodeDestroyed(this);
}

Node::Extra& Node::extra() {
    if (!extra_) extra_ = std::make_unique<Extra>();
    return *extra_;
}

// ---- tree ----

void Node::addChild(Node* child) { addChild(child, child ? child->localZ_ : 0); }

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) return;
    // Set before the insertion so that the child's onEnter already sees its tag.
    child->tag_ = tag;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) return;
    child->name_ = name;
    addChild(child, localZOrder);
}

// The other addChild overloads end here. A null child, a child that already has a parent and a
// child that would close a cycle are logged and left out; moving a node therefore means removing
// it first.
void Node::addChild(Node* child, int localZOrder) {
    if (!child) {
        logLine(LogLevel::Warn, "addChild: null child under '" + name_ + "'");
        return;
    }
    if (child->parent_) {
        logLine(LogLevel::Warn, "addChild: '" + child->name_ + "' already has a parent");
        return;
    }
    // A cycle would make each walk up the parents, such as getScene(), run forever.
    if (child == this || child->isAncestorOf(this)) {
        logLine(LogLevel::Warn, "addChild: '" + child->name_ + "' would become its own ancestor");
        return;
    }
    insertChild(child, localZOrder);
    // The child is linked before it enters, so its onEnter can reach the parent and the scene.
    // Under a parent that isn't running it waits for that parent's own onEnter.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
    // The child's shown value was worked out without this parent: a child at 255 under a parent
    // shown at 128 must now show 128.
    if (cascadeOpacity_) child->updateDisplayedOpacity(displayedOpacity_);
    if (cascadeColor_) child->updateDisplayedColor(displayedColor_);
}

void Node::insertChild(Node* child, int z) {
    ++gTreeGeneration;
    child->parent_ = this;
    child->localZ_ = z;
    // A fresh number puts a child that is added again after its siblings of equal z.
    child->arrival_ = ++gArrival;
    child->transformDirty_ = true;
    // Sorting is needed only when the new child belongs before the last one: after z 0 and 5, a 3
    // sets the flag, while another 5 is already in place.
    if (!children_.empty() && (children_.back()->localZ_ > z)) reorderDirty_ = true;
    children_.emplace_back(child);
}

void Node::detachChild(std::size_t index, bool cleanup) {
    RefPtr<Node> child = children_[index];  // alive until this returns
    // The exit calls run while the child is still linked, so its handlers can use the parent and
    // scene.
    if (running_ && child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the child keeps its actions and schedules, and can go on with them when it
    // is added again.
    if (cleanup) child->cleanup();
    // Exit handlers may have changed the children; find the child again.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
    child->parent_ = nullptr;
    ++gTreeGeneration;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) {
            detachChild(i, cleanup);
            return;
        }
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* c = getChildByTag(tag)) removeChild(c, cleanup);
}

void Node::removeChildByName(std::string_view name, bool cleanup) {
    if (Node* c = getChildByName(name)) removeChild(c, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // The list is emptied first, so handlers that add or remove children don't disturb the loop; a
    // child they add stays. The references in old keep the removed ones alive meanwhile.
    std::vector<RefPtr<Node>> old;
    old.swap(children_);
    ++gTreeGeneration;
    for (auto& c : old) {
        if (running_ && c->running_) {
            c->onExitTransitionDidStart();
            c->onExit();
        }
        if (cleanup) c->cleanup();
        c->parent_ = nullptr;
    }
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    for (auto& c : children_)
        if (c->tag_ == tag) return c.get();
    return nullptr;
}

Node* Node::getChildByName(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// Follows direct children by name, one segment at a time: "a/b" finds b under a. Empty segments
// are skipped, so "/a//b" gives the same node. A name that isn't found ends the walk with null.
Node* Node::getChildByPath(std::string_view path) const {
    const Node* cur = this;
    while (cur) {
        std::size_t slash = path.find('/');
        std::string_view seg = path.substr(0, slash);
        if (!seg.empty()) cur = cur->getChildByName(seg);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    // The walk is still at this node only when the path had no names, as in "" or "/"; that counts
    // as not found.
    return const_cast<Node*>(cur == this && path.empty() ? nullptr : cur);
}

// Depth first: a child's whole subtree is searched before its next sibling, so a deep match can
// win over a later direct child.
Node* Node::findDescendantByName(std::string_view name) const {
    for (auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (Node* d = c->findDescendantByName(name)) return d;
    }
    return nullptr;
}

Node* Node::findChild(std::string_view path) const {
    Node* n = getChildByPath(path);
    if (!n) logLine(LogLevel::Warn, "missing child '" + std::string(path) + "' in '" + name_ + "'");
    return n;
}

// The search starts at the parent, so a node is not its own ancestor.
bool Node::isAncestorOf(const Node* other) const {
    for (const Node* p = other ? other->parent_ : nullptr; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

Scene* Node::getScene() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    // Null when the topmost node isn't a Scene, as in a tree not yet added to one.
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

// ---- z-order ----

void Node::setLocalZOrder(int z) {
    if (z == localZ_) return;
    localZ_ = z;
    // The node goes after siblings that already have the new z: moved from 0 to 1, it is drawn
    // after those already at 1. Setting the same z again returned above and keeps its place.
    arrival_ = ++gArrival;
    ++gTreeGeneration;
    if (parent_) parent_->reorderDirty_ = true;
}

void Node::sortAllChildren() {
    if (!reorderDirty_) return;
    // Equal z falls back on arrival, so the later one is drawn on top.
    std::stable_sort(children_.begin(), children_.end(), [](const RefPtr<Node>& a, const RefPtr<Node>& b) {
        if (a->localZ_ != b->localZ_) return a->localZ_ < b->localZ_;
        return a->arrival_ < b->arrival_;
    });
    reorderDirty_ = false;
}

// Fills out from back to front: children with negative z, the node itself, then the rest. With
// children at -1, 0 and 2 the order is -1, node, 0, 2, each child with its own subtree. A hidden
// node leaves out its whole subtree when visibleOnly is set.
void Node::collectDrawOrder(std::vector<Node*>& out, bool visibleOnly) {
    if (visibleOnly && !visible_) return;
    sortAllChildren();
    std::size_t i = 0;
    // Relies on the sort just above: the first child with z 0 or more ends this part, and i
    // carries on from there.
    for (; i < children_.size() && children_[i]->localZ_ < 0; ++i) children_[i]->collectDrawOrder(out, visibleOnly);
    out.push_back(this);
    for (; i < children_.size(); ++i) children_[i]->collectDrawOrder(out, visibleOnly);
}

// ---- geometry ----

void Node::setPosition(Vec2 p) {
    position_ = p;
    transformDirty_ = true;
    // Code that moves a node with a dynamic body must move the body too. While
    // PhysicsWorld::syncing() is true the position is not sent back to the body.
    if (physicsBody_ && physicsBody_->dynamic_ && physicsBody_->world_ && !PhysicsWorld::syncing())
        physicsBody_->syncFromNode();
}

void Node::setAnchorPoint(Vec2 a) {
    anchor_ = a;
    transformDirty_ = true;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    transformDirty_ = true;
}

void Node::setContentSize(const Size& s) {
    size_ = s;
    transformDirty_ = true;
}

void Node::setScale(float s) { setScale(s, s); }
void Node::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
    transformDirty_ = true;
}
void Node::setScaleX(float sx) { setScale(sx, scaleY_); }
void Node::setScaleY(float sy) { setScale(scaleX_, sy); }

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformDirty_ = true;
    if (physicsBody_ && physicsBody_->dynamic_ && physicsBody_->world_ && !PhysicsWorld::syncing())
        physicsBody_->syncFromNode();
}

namespace {
// Null when the node's root is not a Scene or that scene has no physics world.
PhysicsWorld* worldOf(const Node* n) {
    Scene* s = n->getScene();
    return s ? s->getPhysicsWorld() : nullptr;
}
}  // namespace

// A body belongs to one node at a time; one that is already on another node is refused and the
// current body stays. Null just removes the current body.
void Node::setPhysicsBody(PhysicsBody* body) {
    if (body == physicsBody_.get()) return;
    if (body && body->node_) {
        ENGINE_LOG_ERROR("physics: a body already on node '%s' cannot join '%s'", body->node_->getName().c_str(),
                   name_.c_str());
        return;
    }
    if (physicsBody_) {
        // Needs the old body, so it comes before the assignment that drops this node's reference
        // to it.
        if (physicsBody_->world_) physicsBody_->world_->removeBody(physicsBody_.get());
        physicsBody_->node_ = nullptr;
    }
    physicsBody_ = body;
    if (!body) return;
    body->node_ = this;
    // Otherwise onEnter adds the body once the node is in a running scene.
    if (running_) {
        if (PhysicsWorld* w = worldOf(this)) w->addBody(body);
    }
}

// Rebuilt only after a setter has marked it dirty; a change to position, anchor, size, scale or
// rotation that skipped the flag would leave the old matrix in use.
const AffineTransform& Node::getNodeToParentTransform() const {
    if (transformDirty_) {
        // Rotation is clockwise on a y-up plane: scale, then rotate about the anchor, then translate.
        float rad = degToRad(rotation_);
        // Without rotation the values stay exactly 1 and 0, and no trigonometry is done.
        float c = 1, s = 0;
        if (rotation_ != 0) {
            c = std::cos(rad);
            s = std::sin(rad);
        }
        AffineTransform t;
        // Rotation 90 with scale 1 gives a=0, b=-1, c=1, d=0, so local (1,0) points to (0,-1): a
        // clockwise turn.
        t.a = c * scaleX_;
        t.b = -s * scaleX_;
        t.c = s * scaleY_;
        t.d = c * scaleY_;
        Vec2 ap = getAnchorPointInPoints();
        Vec2 pos = position_;
        // The position then names the corner at local (0,0) for an unscaled, unrotated node. With
        // ap (50,25) and position (10,10), scale 1 gives tx = 60 - 50 = 10; scale 2 gives 60 - 100
        // = -40, as it still grows about the anchor.
        if (ignoreAnchor_) pos += ap;
        // Chosen so that the anchor itself lands exactly on pos, whatever the scale and rotation.
        t.tx = pos.x - (t.a * ap.x + t.c * ap.y);
        t.ty = pos.y - (t.b * ap.x + t.d * ap.y);
        transform_ = t;
        transformDirty_ = false;
    }
    return transform_;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each parent goes on the outer side: a local point passes through this node's transform first
    // and the root's last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform().concat(t);
    return t;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const { return getWorldToNodeTransform().apply(world); }
Vec2 Node::convertToWorldSpace(Vec2 local) const { return getNodeToWorldTransform().apply(local); }
// The AR forms measure from the anchor instead of the node's local origin.
Vec2 Node::convertToNodeSpaceAR(Vec2 world) const { return convertToNodeSpace(world) - getAnchorPointInPoints(); }
Vec2 Node::convertToWorldSpaceAR(Vec2 local) const { return convertToWorldSpace(local + getAnchorPointInPoints()); }

Rect Node::getBoundingBox() const {
    // The upright box around the node in its parent's space; a rotated node gets a larger box than
    // its own shape. Children are not counted.
    return getNodeToParentTransform().applyRect({0, 0, size_.width, size_.height});
}

Rect Node::getWorldBoundingBox() const {
    return getNodeToWorldTransform().applyRect({0, 0, size_.width, size_.height});
}

bool Node::hitTest(Vec2 world) const {
    AffineTransform t = getNodeToWorldTransform();
    float det = t.a * t.d - t.b * t.c;
    if (det == 0) return false;  // collapsed by a zero scale: nothing to hit
    // The point is taken into the node's own space, so a rotated or scaled node is tested by its
    // true shape, not by its bounding box.
    Vec2 p = t.inverse().apply(world);
    return Rect(0, 0, size_.width, size_.height).containsPoint(p);
}

// ---- visibility, opacity, colour ----

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

void Node::setOpacity(std::uint8_t o) {
    realOpacity_ = o;
    // A parent that doesn't cascade, or no parent, counts as fully opaque.
    std::uint8_t parentOpacity = 255;
    if (parent_ && parent_->cascadeOpacity_) parentOpacity = parent_->displayedOpacity_;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    // Worked out in int, so the product doesn't overflow a byte, and rounded down: 128 under 128
    // is 16384 / 255 = 64.
    const auto shown = static_cast<std::uint8_t>(realOpacity_ * parentOpacity / 255);
    // The children already follow the shown value; a tree built bottom-up would walk each subtree again.
    if (shown == displayedOpacity_) return;
    displayedOpacity_ = shown;
    if (cascadeOpacity_)
        for (auto& c : children_) c->updateDisplayedOpacity(displayedOpacity_);
}

void Node::setCascadeOpacityEnabled(bool on) {
    cascadeOpacity_ = on;
    // Turning it off passes 255, so the children go back to their own opacity.
    for (auto& c : children_) c->updateDisplayedOpacity(on ? displayedOpacity_ : 255);
}

void Node::setColor(const Color3B& c) {
    realColor_ = c;
    Color3B parentColor = Color3B::white();
    if (parent_ && parent_->cascadeColor_) parentColor = parent_->displayedColor_;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& p) {
    // Per channel, as for opacity: 200 under a parent's 128 gives 25600 / 255 = 100, and a white
    // parent changes nothing.
    const Color3B shown{static_cast<std::uint8_t>(realColor_.r * p.r / 255),
                        static_cast<std::uint8_t>(realColor_.g * p.g / 255),
                        static_cast<std::uint8_t>(realColor_.b * p.b / 255)};
    if (shown == displayedColor_) return;  // as for opacity
    displayedColor_ = shown;
    if (cascadeColor_)
        for (auto& c : children_) c->updateDisplayedColor(displayedColor_);
}

void Node::setCascadeColorEnabled(bool on) {
    cascadeColor_ = on;
    for (auto& c : children_) c->updateDisplayedColor(on ? displayedColor_ : Color3B::white());
}

// ---- life cycle ----

void Node::onEnter() {
    ++gTreeGeneration;
    // Set before the children enter, so a child added by one of their handlers enters at once
    // through addChild; the running_ check below keeps it from entering twice.
    running_ = true;
    // Comes after running_ is set, so actions and schedules kept from before can go on.
    syncPaused();
    if (physicsBody_ && !physicsBody_->world_) {
        if (PhysicsWorld* w = worldOf(this)) w->addBody(physicsBody_.get());
    }
    // By index and with a hold: a child's onEnter may add or remove siblings.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        RefPtr<Node> c = children_[i];
        if (!c->running_) c->onEnter();
    }
}

void Node::onEnterTransitionDidFinish() {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        RefPtr<Node> c = children_[i];
        c->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart() {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        RefPtr<Node> c = children_[i];
        c->onExitTransitionDidStart();
    }
}

void Node::onExit() {
    // Children leave before this node, which is still running while their handlers are called.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        RefPtr<Node> c = children_[i];
        if (c->running_) c->onExit();
    }
    // The body leaves its world but stays on the node, so the next onEnter can add it again.
    if (physicsBody_ && physicsBody_->world_) physicsBody_->world_->removeBody(physicsBody_.get());
    running_ = false;
    ++gTreeGeneration;
    syncPaused();
}

// Ends actions, schedules and observers for the whole subtree, running or not. Touch listeners are
// not dropped here but in the destructor.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    stopObservingAll();
    for (std::size_t i = 0; i < children_.size(); ++i) {
        RefPtr<Node> c = children_[i];
        c->cleanup();
    }
}

void Node::syncPaused() {
    // Most nodes never run an action or a schedule; they spare the managers' lookups on enter and exit.
    const bool paused = effectivePaused();
    if (usedActions_) paused ? actions().pauseTarget(this) : actions().resumeTarget(this);
    if (usedSchedules_) paused ? scheduler().pauseTarget(this) : scheduler().resumeTarget(this);
}

void Node::pause() {
    // Only a real change counts, so repeated pauses don't raise the generation.
    if (!userPaused_) ++gTreeGeneration;
    userPaused_ = true;
    syncPaused();
}

void Node::resume() {
    if (userPaused_) ++gTreeGeneration;
    userPaused_ = false;
    syncPaused();
}

// Sets the pause on each node by itself: a child added later is not paused by it, and resume() on
// one node leaves its children paused.
void Node::pauseTree() {
    pause();
    for (auto& c : children_) c->pauseTree();
}

void Node::resumeTree() {
    resume();
    for (auto& c : children_) c->resumeTree();
}

// ---- actions ----

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // Stays set from now on; syncPaused, stopAllActions and the destructor skip the action manager
    // without it.
    usedActions_ = true;
    // Handed over with the node's present pause state, which syncPaused updates later.
    actions().addAction(action, this, effectivePaused());
    return action;
}

void Node::stopAction(Action* action) {
    // An action that belongs to another node is left running.
    if (action && action->getOriginalTarget() == this) actions().removeAction(action);
}

void Node::stopAllActions() {
    if (usedActions_) actions().removeAllActionsFromTarget(this);
}
void Node::stopActionByTag(int tag) { actions().removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { actions().removeAllActionsByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return actions().getActionByTag(tag, this); }
std::size_t Node::getNumberOfRunningActions() const { return actions().getNumberOfRunningActionsInTarget(this); }

// ---- schedules ----

void Node::schedule(ScheduleFn fn, const std::string& key) { schedule(std::move(fn), 0.0f, kRepeatForever, 0.0f, key); }

void Node::schedule(ScheduleFn fn, float interval, const std::string& key) {
    schedule(std::move(fn), interval, kRepeatForever, 0.0f, key);
}

void Node::schedule(ScheduleFn fn, float interval, unsigned repeat, float delay, const std::string& key) {
    usedSchedules_ = true;
    scheduler().schedule(std::move(fn), this, interval, repeat, delay, effectivePaused(), key);
}

// Interval 0 and repeat 0: one call after the delay, with no repeats.
void Node::scheduleOnce(ScheduleFn fn, float delay, const std::string& key) { schedule(std::move(fn), 0.0f, 0, delay, key); }

void Node::unschedule(const std::string& key) { scheduler().unschedule(key, this); }
void Node::unscheduleAllCallbacks() {
    if (usedSchedules_) scheduler().unscheduleAllForTarget(this);
}
bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(key, this); }

void Node::scheduleUpdate() {
    // Captures a plain this, so the schedule must not outlive the node; the destructor removes it.
    schedule([this](float dt) { update(dt); }, kUpdateKey);
}

void Node::unscheduleUpdate() { unschedule(kUpdateKey); }

// ---- notifications ----

void Node::observe(const std::string& name, ObserverFn fn) {
    hasObservers_ = true;
    Notifications::instance().observe(this, name, std::move(fn));
}

void Node::stopObserving(const std::string& name) {
    if (hasObservers_) Notifications::instance().remove(this, name);
}

void Node::stopObservingAll() {
    if (hasObservers_) Notifications::instance().removeAll(this);
    // Nothing is registered any more, so later calls and the destructor can skip the lookup.
    hasObservers_ = false;
}

// ---- custom data ----

const std::string& Node::getCustomData() const { return extra_ ? extra_->customData : kEmpty; }
void Node::setCustomData(std::string data) { extra().customData = std::move(data); }

// A missing key and an empty value look the same here; hasCustomValue() tells them apart. The
// reference points into the map, so copy the text if the value may be set again.
const std::string& Node::getCustomValue(std::string_view key) const {
    if (!extra_) return kEmpty;
    auto it = extra_->values.find(key);
    return it == extra_->values.end() ? kEmpty : it->second;
}

bool Node::hasCustomValue(std::string_view key) const { return extra_ && extra_->values.find(key) != extra_->values.end(); }

// Creates the Extra on first use and overwrites an earlier value for the key.
void Node::setCustomValue(const std::string& key, std::string value) { extra().values[key] = std::move(value); }

const std::map<std::string, std::string, std::less<>>& Node::getCustomValues() const {
    return extra_ ? extra_->values : kNoValues;
}

// ---- dumps ----

std::string Node::describeTree(int depth) const {
    // Holds only numbers and fixed words; the name can have any length and is appended to the
    // string instead.
    char buf[160];
    std::snprintf(buf, sizeof buf, " tag=%d pos=(%.1f,%.1f)%s\n", tag_, position_.x, position_.y, visible_ ? "" : " hidden");
    // Two spaces per level, so a grandchild of the starting node at depth 0 is indented by four.
    std::string out(static_cast<std::size_t>(depth) * 2, ' ');
    out += typeName();
    if (!name_.empty()) out += " '" + name_ + "'";
    out += buf;
    for (auto& c : children_) out += c->describeTree(depth + 1);
    return out;
}

}  // namespace engine
