// Rigid bodies over the physics library: shapes, mass, masks and the link to their node.
#include "engine/physics/physics_body.h"

#include <chipmunk/chipmunk.h>

#include <cmath>

#include "engine/nodes/node.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/log.h"

namespace engine {

namespace {
// Wraps one Chipmunk body with its shapes and carries position and angle between it and a node.
// The factories build shapes, apply the material and record area and moment through addShape;
// updateMassAndMoment then derives what the library needs. Bodies made of edges have no area and
// are kept kinematic. syncFromNode pushes the node's world position and angle into the body, and
// syncToNode writes the body's back in the parent's space. A type change requested while the space
// is locked is handed to the world to apply later.
cpVect cv(Vec2 v) { return cpv(v.x, v.y); }
Vec2 ev(cpVect v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }

// The standard velocity update with gravity replaced by zero; damping and applied forces still
// act.
void noGravity(cpBody* body, cpVect, cpFloat damping, cpFloat dt) {
    cpBodyUpdateVelocity(body, cpvzero, damping, dt);
}

void applyMaterial(cpShape* s, const PhysicsMaterial& m) {
    cpShapeSetElasticity(s, m.restitution);
    cpShapeSetFriction(s, m.friction);
}

// Floor for mass and moment, whose inverses the solver uses, so a density of 0 must not reach it
// as a zero mass.
constexpr float kMinMass = 1e-3f;
}  // namespace

PhysicsBody::PhysicsBody() {
    body_ = cpBodyNew(1, 1);
    cpBodySetUserData(body_, this);
}

PhysicsBody::~PhysicsBody() {
    // Freeing a shape or body does not take it out of a space, so both must have left the world
    // before this runs.
    for (cpShape* s : shapes_) cpShapeFree(s);
    cpBodyFree(body_);
}

// moment1 is the moment per unit of mass. Weighting it by area lets updateMassAndMoment divide the
// sum by area_ to get the average. Edges pass 0 and leave hasMass_ unset.
void PhysicsBody::addShape(cpShape* s, float area, float moment1) {
    cpShapeSetUserData(s, this);
    shapes_.push_back(s);
    area_ += area;
    moment1_ += area * moment1;
    if (area > 0) hasMass_ = true;
}

RefPtr<PhysicsBody> PhysicsBody::createCircle(float radius, PhysicsMaterial m, Vec2 offset) {
    RefPtr<PhysicsBody> b(new PhysicsBody());
    cpShape* s = cpCircleShapeNew(b->body_, radius, cv(offset));
    applyMaterial(s, m);
    // Passing a mass of 1 gives the moment per unit of mass: radius 2 with no offset gives 2, half
    // the radius squared.
    b->addShape(s, static_cast<float>(cpAreaForCircle(0, radius)),
                static_cast<float>(cpMomentForCircle(1, 0, radius, cv(offset))));
    b->mass_ = m.density * b->area_;
    b->updateMassAndMoment();
    return b;
}

RefPtr<PhysicsBody> PhysicsBody::createBox(Size size, PhysicsMaterial m, Vec2 offset) {
    RefPtr<PhysicsBody> b(new PhysicsBody());
    float hw = size.width / 2, hh = size.height / 2;
    // Counter-clockwise, as the library needs for its normals, area and point tests.
    cpVect v[4] = {cpv(offset.x - hw, offset.y - hh), cpv(offset.x + hw, offset.y - hh),
                   cpv(offset.x + hw, offset.y + hh), cpv(offset.x - hw, offset.y + hh)};
    // The raw form builds no convex hull, so the vertices are used exactly in the order given.
    cpShape* s = cpPolyShapeNewRaw(b->body_, 4, v, 0);
    applyMaterial(s, m);
    b->addShape(s, static_cast<float>(cpAreaForPoly(4, v, 0)),
                static_cast<float>(cpMomentForPoly(1, 4, v, cpvzero, 0)));
    b->mass_ = m.density * b->area_;
    b->updateMassAndMoment();
    return b;
}

RefPtr<PhysicsBody> PhysicsBody::createEdgeBox(Size size, PhysicsMaterial m, float border, Vec2 offset) {
    float hw = size.width / 2, hh = size.height / 2;
    return createEdgePolygon({{-hw, -hh}, {-hw, hh}, {hw, hh}, {hw, -hh}}, m, border, offset);
}

RefPtr<PhysicsBody> PhysicsBody::createEdgePolygon(const std::vector<Vec2>& points, PhysicsMaterial m, float border,
                                                   Vec2 offset) {
    RefPtr<PhysicsBody> b(new PhysicsBody());
    // The library takes a radius around the segment, so a border of 4 reaches 2 to each side.
    const float r = border / 2;
    const std::size_t n = points.size();
    // The modulo closes the loop: three points give edges 0-1, 1-2 and 2-0. With two points the
    // closing edge would repeat the first and is left out; fewer give a body without shapes.
    for (std::size_t i = 0; n >= 2 && i < n; ++i) {
        if (n == 2 && i == 1) break;
        cpShape* s = cpSegmentShapeNew(b->body_, cv(points[i] + offset), cv(points[(i + 1) % n] + offset), r);
        applyMaterial(s, m);
        b->addShape(s, 0, 0);
    }
    b->setDynamic(false);
    return b;
}

RefPtr<PhysicsBody> PhysicsBody::createEdgeChain(const std::vector<Vec2>& points, PhysicsMaterial m, float border,
                                                 Vec2 offset) {
    RefPtr<PhysicsBody> b(new PhysicsBody());
    const float r = border / 2;
    // Adding to i, not subtracting from size(), keeps an empty list from wrapping the unsigned
    // count.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        cpShape* s = cpSegmentShapeNew(b->body_, cv(points[i] + offset), cv(points[i + 1] + offset), r);
        applyMaterial(s, m);
        b->addShape(s, 0, 0);
    }
    b->setDynamic(false);
    return b;
}

void PhysicsBody::updateMassAndMoment() {
    // The library takes a mass only for dynamic bodies; for others mass_ is just stored until
    // applyType makes them dynamic.
    if (!dynamic_) return;
    float m = std::fmax(mass_, kMinMass);
    cpBodySetMass(body_, m);
    if (!rotation_ || area_ <= 0) {
        // An infinite moment keeps torque from turning the body.
        cpBodySetMoment(body_, INFINITY);
    } else {
        // A radius-2 circle of density 0.5 has area 12.57, mass 6.28 and moment1_ 25.13, giving a
        // moment of 12.57.
        cpBodySetMoment(body_, std::fmax(m * moment1_ / area_, kMinMass));
    }
}

void PhysicsBody::setDynamic(bool dynamic) {
    if (dynamic && !hasMass_) {
        ENGINE_LOG_WARN("physics: a body of edges only stays static (node '%s')",
                        node_ ? node_->getName().c_str() : "");
        dynamic = false;
    }
    // The library's type is compared too, because it lags behind dynamic_ while a change is
    // deferred.
    if (dynamic == dynamic_ && cpBodyGetType(body_) == (dynamic ? CP_BODY_TYPE_DYNAMIC : CP_BODY_TYPE_KINEMATIC))
        return;
    dynamic_ = dynamic;
    // The type cannot change during a step. applyType reads dynamic_ when it runs, so the latest
    // request wins.
    if (world_ && cpSpaceIsLocked(world_->raw())) {
        world_->deferTypeChange(this);
        return;
    }
    applyType();
}

void PhysicsBody::applyType() {
    cpBodySetType(body_, dynamic_ ? CP_BODY_TYPE_DYNAMIC : CP_BODY_TYPE_KINEMATIC);
    if (dynamic_) {
        // Changing the type resets the library's mass and moment, so they are set again after it.
        updateMassAndMoment();
        cpBodySetVelocityUpdateFunc(body_, gravity_ ? cpBodyUpdateVelocity : noGravity);
    }
}

void PhysicsBody::setGravityEnable(bool on) {
    gravity_ = on;
    cpBodySetVelocityUpdateFunc(body_, on ? cpBodyUpdateVelocity : noGravity);
}

void PhysicsBody::setRotationEnable(bool on) {
    rotation_ = on;
    updateMassAndMoment();
}

void PhysicsBody::setMass(float mass) {
    mass_ = mass;
    updateMassAndMoment();
}

void PhysicsBody::setRestitution(float r) {
    for (cpShape* s : shapes_) cpShapeSetElasticity(s, r);
}

void PhysicsBody::setFriction(float f) {
    for (cpShape* s : shapes_) cpShapeSetFriction(s, f);
}

void PhysicsBody::setVelocity(Vec2 v) { cpBodySetVelocity(body_, cv(v)); }
Vec2 PhysicsBody::getVelocity() const { return ev(cpBodyGetVelocity(body_)); }
void PhysicsBody::setAngularVelocity(float w) { cpBodySetAngularVelocity(body_, w); }
float PhysicsBody::getAngularVelocity() const { return static_cast<float>(cpBodyGetAngularVelocity(body_)); }
Vec2 PhysicsBody::getPosition() const { return ev(cpBodyGetPosition(body_)); }

// Needs node_ to be set. The angle comes from the world transform, so the ancestors' rotation is
// included.
void PhysicsBody::nodeTransform(Vec2& pos, float& angle) const {
    pos = node_->convertToWorldSpaceAR({0, 0});
    const AffineTransform t = node_->getNodeToWorldTransform();
    angle = std::atan2(t.b, t.a);
}

void PhysicsBody::syncFromNode() {
    if (!node_) return;
    Vec2 p;
    float a = 0;
    nodeTransform(p, a);
    cpBodySetPosition(body_, cv(p));
    cpBodySetAngle(body_, a);
    // Moving a body by hand leaves its shapes' entries in the space's index out of date; they can
    // be refreshed only while the space is unlocked.
    if (world_ && !cpSpaceIsLocked(world_->raw())) cpSpaceReindexShapesForBody(world_->raw(), body_);
}

void PhysicsBody::syncToNode() {
    Node* parent = node_ ? node_->getParent() : nullptr;
    if (!parent) return;
    const Vec2 world = getPosition();
    Vec2 local = parent->convertToNodeSpace(world);
    // The body sits at the anchor, but this node's position means its lower-left corner: a 100 x
    // 50 node anchored at its centre subtracts (50, 25).
    if (node_->isIgnoreAnchorPointForPosition()) local -= node_->getAnchorPointInPoints();
    node_->setPosition(local);
    if (rotation_) {
        const AffineTransform t = parent->getNodeToWorldTransform();
        const float parentDeg = radToDeg(std::atan2(t.b, t.a));
        // Body angles are counter-clockwise in world space, node rotation is clockwise within the
        // parent: a body at 90 degrees under a parent turned 30 the same way gives -60.
        node_->setRotation(-(radToDeg(static_cast<float>(cpBodyGetAngle(body_))) - parentDeg));
    }
}

}  // namespace engine
