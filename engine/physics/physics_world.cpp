// The physics world over the library's space: fixed steps, bodies following nodes, contact masks.
#include "engine/physics/physics_world.h"

#include <chipmunk/chipmunk.h>

#include <algorithm>
#include <cmath>

#include "engine/nodes/node.h"
#include "engine/platform/log.h"

namespace engine {

namespace {
// Steps the physics library at a fixed rate and keeps bodies and nodes in agreement. runSteps()
// first aims non-dynamic bodies at their nodes, then runs the library, and last writes dynamic
// bodies back to their nodes. Contact callbacks run inside a library step, while the space is
// locked, so adding or removing bodies, removing joints and changing types are queued then and
// done by flushPending() after that step. bodies_ and each body's world_ change at once, so they
// can be ahead of what the space holds.
bool gSyncing = false;

// The flag is a plain bool, not a count, so guards must not nest: the inner one would clear it
// early.
struct SyncGuard {
    SyncGuard() { gSyncing = true; }
    ~SyncGuard() { gSyncing = false; }
};

// Takes the short way round by whole turns: a node going from 350 to 10 degrees gives -340, which
// becomes +20 (the code works in radians).
float wrapAngle(float a) {
    while (a > kPi) a -= 2 * kPi;
    while (a < -kPi) a += 2 * kPi;
    return a;
}
}  // namespace

bool PhysicsWorld::syncing() { return gSyncing; }

RefPtr<PhysicsWorld> PhysicsWorld::create() { return RefPtr<PhysicsWorld>(new PhysicsWorld()); }

PhysicsWorld::PhysicsWorld() {
    space_ = cpSpaceNew();
    cpSpaceSetIterations(space_, 10);
    // The default handler serves the pairs that have no handler of their own, so every contact
    // reaches these two callbacks.
    cpCollisionHandler* h = cpSpaceAddDefaultCollisionHandler(space_);
    h->beginFunc = &PhysicsWorld::onBegin;
    h->separateFunc = &PhysicsWorld::onSeparate;
    h->userData = this;
}

PhysicsWorld::~PhysicsWorld() {
    // Order matters: listeners go first so none is called from here, joints go before the bodies
    // they refer to, and the space is freed last, once it is empty.
    listeners_.clear();
    for (auto& j : joints_) freeJoint(j);
    joints_.clear();
    detaching_ = true;
    for (auto& b : bodies_) {
        detach(b.get());
        // Others may still hold the body after the world is gone, so its back pointer must not
        // dangle.
        b->world_ = nullptr;
    }
    bodies_.clear();
    // These have left bodies_ but are still in the space, waiting for a flush that will not come.
    for (auto& b : pendingRemove_) detach(b.get());
    cpSpaceFree(space_);
}

void PhysicsWorld::setGravity(Vec2 g) {
    gravity_ = g;
    cpSpaceSetGravity(space_, cpv(g.x, g.y));
}

void PhysicsWorld::attach(PhysicsBody* b) {
    cpSpaceAddBody(space_, b->body_);
    for (cpShape* s : b->shapes_) cpSpaceAddShape(space_, s);
}

// The null constraint left behind marks the entry as dead; callers then erase the dead entries
// from joints_.
void PhysicsWorld::freeJoint(Joint& j) {
    if (!j.constraint) return;
    if (cpConstraintGetSpace(j.constraint)) cpSpaceRemoveConstraint(space_, j.constraint);
    cpConstraintFree(j.constraint);
    j.constraint = nullptr;
}

// Erasing an entry also drops the joint's references to both bodies, so the caller must hold its
// own reference to b.
void PhysicsWorld::dropJointsOf(PhysicsBody* b) {
    for (auto& j : joints_) {
        if (j.a.get() == b || j.b.get() == b) freeJoint(j);
    }
    joints_.erase(std::remove_if(joints_.begin(), joints_.end(), [](const Joint& j) { return !j.constraint; }),
                  joints_.end());
}

void PhysicsWorld::detach(PhysicsBody* b) {
    // A body whose adding is still queued is not in the space, so there is nothing to undo.
    if (!cpBodyGetSpace(b->body_)) return;
    dropJointsOf(b);
    // Removing a shape that touches another fires onSeparate; the flag silences it. The old value
    // is put back because the destructor sets the flag for its whole run.
    const bool was = detaching_;
    detaching_ = true;
    for (cpShape* s : b->shapes_) {
        if (cpShapeGetSpace(s)) cpSpaceRemoveShape(space_, s);
    }
    cpSpaceRemoveBody(space_, b->body_);
    detaching_ = was;
}

void PhysicsWorld::addBody(PhysicsBody* b) {
    if (!b || b->world_ == this) return;
    b->world_ = this;
    bodies_.emplace_back(b);
    // Placed before it enters the space, so it never collides at an old position.
    b->syncFromNode();
    if (cpSpaceIsLocked(space_)) {
        pendingAdd_.emplace_back(b);
        return;
    }
    attach(b);
}

void PhysicsWorld::removeBody(PhysicsBody* b) {
    if (!b || b->world_ != this) return;
    // Erasing from bodies_ may drop the last other reference, and b is still used below.
    RefPtr<PhysicsBody> hold(b);
    b->world_ = nullptr;
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), hold), bodies_.end());
    // Added and removed within the same step: it never reached the space, so cancelling the queued
    // add is enough.
    auto added = std::find(pendingAdd_.begin(), pendingAdd_.end(), hold);
    if (added != pendingAdd_.end()) {
        pendingAdd_.erase(added);
        return;
    }
    if (cpSpaceIsLocked(space_)) {
        pendingRemove_.push_back(hold);
        return;
    }
    detach(b);
}

// The queue's reference keeps the body alive until flushPending() applies the type.
void PhysicsWorld::deferTypeChange(PhysicsBody* b) { pendingType_.emplace_back(b); }

void PhysicsWorld::flushPending() {
    // Each queue is moved out before it is worked through, so anything queued meanwhile lands in a
    // fresh list. Removes come before adds: a body taken out and put back within one step is
    // detached, then attached again.
    auto removes = std::move(pendingRemove_);
    pendingRemove_.clear();
    for (auto& b : removes) detach(b.get());
    auto adds = std::move(pendingAdd_);
    pendingAdd_.clear();
    for (auto& b : adds) {
        if (b->world_ == this) attach(b.get());
    }
    auto joints = std::move(pendingJointRemove_);
    pendingJointRemove_.clear();
    for (int id : joints) removeJoint(id);
    auto types = std::move(pendingType_);
    pendingType_.clear();
    for (auto& b : types) b->applyType();
}

int PhysicsWorld::addContactListener(PhysicsContactListener l) {
    listeners_.push_back({nextListener_, std::move(l)});
    return nextListener_++;
}

void PhysicsWorld::removeContactListener(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](const Listener& l) { return l.id == id; }),
                     listeners_.end());
}

namespace {
struct PointHits {
    std::vector<PhysicsBody*> bodies;
};
void collectPoint(cpShape* shape, cpVect, cpFloat, cpVect, void* data) {
    auto* hits = static_cast<PointHits*>(data);
    auto* body = static_cast<PhysicsBody*>(cpShapeGetUserData(shape));
    // A body with several shapes under the point is listed once.
    if (body && std::find(hits->bodies.begin(), hits->bodies.end(), body) == hits->bodies.end())
        hits->bodies.push_back(body);
}
}  // namespace

std::vector<PhysicsBody*> PhysicsWorld::queryPoint(Vec2 p) const {
    PointHits hits;
    // The distance of 0 asks for shapes that contain the point; the filter lets everything
    // through, and the bodies' own masks are not consulted.
    cpSpacePointQuery(space_, cpv(p.x, p.y), 0, CP_SHAPE_FILTER_ALL, &collectPoint, &hits);
    // The library gives no order; the body added last (drawn on top) comes first.
    std::vector<PhysicsBody*> out;
    // Walking bodies_ also leaves out bodies whose removal is still queued, though the space
    // reports them.
    for (auto it = bodies_.rbegin(); it != bodies_.rend(); ++it) {
        if (std::find(hits.bodies.begin(), hits.bodies.end(), it->get()) != hits.bodies.end()) out.push_back(it->get());
    }
    return out;
}

int PhysicsWorld::addPinJoint(PhysicsBody* a, PhysicsBody* b, Vec2 anchor, float maxForce) {
    // Ids start at 1, so 0 can stand for no joint.
    if (!a || !b || a == b || a->world_ != this || b->world_ != this) return 0;
    cpConstraint* c = cpPivotJointNew(a->body_, b->body_, cpv(anchor.x, anchor.y));
    cpConstraintSetMaxForce(c, std::fmax(0.0f, maxForce));
    if (cpSpaceIsLocked(space_)) {
        cpConstraintFree(c);
        ENGINE_LOG_WARN("physics: a joint cannot be made inside a step");
        return 0;
    }
    cpSpaceAddConstraint(space_, c);
    joints_.push_back({nextJoint_, c, RefPtr<PhysicsBody>(a), RefPtr<PhysicsBody>(b)});
    return nextJoint_++;
}

// Inside a step only the id is queued, so hasJoint() stays true until the flush. An unknown id
// does nothing.
void PhysicsWorld::removeJoint(int id) {
    if (cpSpaceIsLocked(space_)) {
        pendingJointRemove_.push_back(id);
        return;
    }
    for (auto& j : joints_) {
        if (j.id == id) freeJoint(j);
    }
    joints_.erase(std::remove_if(joints_.begin(), joints_.end(), [](const Joint& j) { return !j.constraint; }),
                  joints_.end());
}

bool PhysicsWorld::hasJoint(int id) const {
    return std::any_of(joints_.begin(), joints_.end(), [id](const Joint& j) { return j.id == id; });
}

void PhysicsWorld::update(float dt) {
    // Written this way round so that NaN is refused too.
    if (!(dt > 0)) return;
    pending_ += dt;
    // The small addition keeps rounding from losing a step: 0.05 s is 3 steps even if the division
    // gives 2.99999.
    int n = static_cast<int>(std::floor(pending_ / kStepSeconds + 1e-4f));
    if (n <= 0) return;
    // All n steps are taken off before the cap, so a long stall is dropped, not caught up later:
    // 0.5 s is 30 steps, 8 run and 22 are lost.
    pending_ = std::fmax(0.0f, pending_ - static_cast<float>(n) * kStepSeconds);
    n = std::min(n, kMaxStepsPerFrame);
    runSteps(n);
}

void PhysicsWorld::step() { runSteps(1); }

void PhysicsWorld::runSteps(int n) {
    const float span = static_cast<float>(n) * kStepSeconds;
    // Bodies that follow their node reach it over these steps, so what they hit takes their speed.
    struct Target {
        // A listener may remove the body during a step; the reference keeps it valid for the check
        // after the loop.
        RefPtr<PhysicsBody> body;
        Vec2 pos;
        float angle;
    };
    std::vector<Target> targets;
    for (auto& b : bodies_) {
        if (!b->node_) continue;
        Vec2 p;
        float a = 0;
        b->nodeTransform(p, a);
        const Vec2 from = b->getPosition();
        if (b->dynamic_) {
            // A dynamic body rides along when its node's parent moved (a scrolling track).
            if (std::fabs(p.x - from.x) > 1e-3f || std::fabs(p.y - from.y) > 1e-3f) b->syncFromNode();
            continue;
        }
        if (!b->followByVelocity_) {
            cpBodySetVelocity(b->body_, cpvzero);
            cpBodySetAngularVelocity(b->body_, 0);
            b->syncFromNode();
            continue;
        }
        const float fromA = static_cast<float>(cpBodyGetAngle(b->body_));
        const float da = wrapAngle(a - fromA);
        // Spread over the whole span: a node that moved 10 units in 3 steps (0.05 s) gives its
        // body 200 units per second.
        cpBodySetVelocity(b->body_, cpv((p.x - from.x) / span, (p.y - from.y) / span));
        cpBodySetAngularVelocity(b->body_, da / span);
        targets.push_back({b, p, fromA + da});
    }
    for (int i = 0; i < n; ++i) {
        cpSpaceStep(space_, kStepSeconds);
        flushPending();
    }
    for (auto& t : targets) {
        if (t.body->world_ != this) continue;
        // Sets the exact target, so rounding in the steps does not build up from frame to frame.
        cpBodySetPosition(t.body->body_, cpv(t.pos.x, t.pos.y));
        cpBodySetAngle(t.body->body_, t.angle);
    }
    SyncGuard guard;
    // A copy, because moving a node may run code that changes bodies_; the world_ check below
    // skips bodies that left meanwhile.
    auto bodies = bodies_;
    for (auto& b : bodies) {
        if (b->dynamic_ && b->node_ && b->world_ == this) b->syncToNode();
    }
}

PhysicsContact PhysicsWorld::contactOf(cpArbiter* arb) const {
    cpShape* sa = nullptr;
    cpShape* sb = nullptr;
    cpArbiterGetShapes(arb, &sa, &sb);
    PhysicsContact c;
    c.bodyA = static_cast<PhysicsBody*>(cpShapeGetUserData(sa));
    c.bodyB = static_cast<PhysicsBody*>(cpShapeGetUserData(sb));
    c.nodeA = c.bodyA ? c.bodyA->node_ : nullptr;
    c.nodeB = c.bodyB ? c.bodyB->node_ : nullptr;
    const cpVect nrm = cpArbiterGetNormal(arb);
    c.normal = {static_cast<float>(nrm.x), static_cast<float>(nrm.y)};
    return c;
}

bool PhysicsWorld::tested(const PhysicsContact& c) const {
    // One side is enough: categories 1 and 2 meet if the first tests for 2, even when the second
    // tests for nothing.
    return (c.bodyA->category_ & c.bodyB->contactTest_) || (c.bodyB->category_ & c.bodyA->contactTest_);
}

unsigned char PhysicsWorld::onBegin(cpArbiter* arb, cpSpace*, void* data) {
    auto* w = static_cast<PhysicsWorld*>(data);
    PhysicsContact c = w->contactOf(arb);
    // A body removed earlier in this step is still in the space but has no world_; it must neither
    // collide nor be reported.
    if (!c.bodyA || !c.bodyB || c.bodyA->world_ != w || c.bodyB->world_ != w) return cpFalse;
    bool go = true;
    if (w->tested(c) && c.nodeA && c.nodeB) {
        // Listeners may remove nodes; hold both for the call.
        RefPtr<Node> holdA(c.nodeA), holdB(c.nodeB);
        auto listeners = w->listeners_;
        for (auto& l : listeners) {
            // A refusal does not stop the loop: later listeners still hear of the contact. The
            // list is a copy, so one removed during the loop is still called this time.
            if (l.fns.begin && !l.fns.begin(c)) go = false;
        }
    }
    // Unlike the contact test, both sides must agree: if B's collision mask lacks A's category,
    // they pass through each other. Listeners have been called by then either way.
    const bool collide = (c.bodyA->category_ & c.bodyB->collision_) && (c.bodyB->category_ & c.bodyA->collision_);
    return (go && collide) ? cpTrue : cpFalse;
}

void PhysicsWorld::onSeparate(cpArbiter* arb, cpSpace*, void* data) {
    auto* w = static_cast<PhysicsWorld*>(data);
    if (w->detaching_) return;
    PhysicsContact c = w->contactOf(arb);
    // The masks are read as they are now, so a change made since the contact began decides whether
    // its end is reported.
    if (!c.bodyA || !c.bodyB || !c.nodeA || !c.nodeB || !w->tested(c)) return;
    RefPtr<Node> holdA(c.nodeA), holdB(c.nodeB);
    auto listeners = w->listeners_;
    for (auto& l : listeners) {
        if (l.fns.separate) l.fns.separate(c);
    }
}

}  // namespace engine
