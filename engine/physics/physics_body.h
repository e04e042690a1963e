// A rigid body on a node: its shapes, material, masks and motion, over the physics library.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

struct cpBody;
struct cpShape;

namespace engine {

class Node;
class PhysicsWorld;

struct PhysicsMaterial {
    float density = 0.1f;
    float restitution = 0.5f;
    float friction = 0.5f;
};

constexpr std::uint32_t kPhysicsAllBits = 0xffffffffu;

// Positions are world (scene) units at the node's anchor; offsets are in the node's own frame.
// A dynamic body moves its node; any other body follows its node (moved by actions or code),
// taking the velocity of each step's change so that what it hits bounces off.
class PhysicsBody : public Ref {
public:
    static RefPtr<PhysicsBody> createCircle(float radius, PhysicsMaterial m = {}, Vec2 offset = {});
    static RefPtr<PhysicsBody> createBox(Size size, PhysicsMaterial m = {}, Vec2 offset = {});
    static RefPtr<PhysicsBody> createEdgeBox(Size size, PhysicsMaterial m = {}, float border = 1, Vec2 offset = {});
    // A closed outline (last point joined to the first).
    static RefPtr<PhysicsBody> createEdgePolygon(const std::vector<Vec2>& points, PhysicsMaterial m = {},
                                                 float border = 1, Vec2 offset = {});
    // An open line through the points.
    static RefPtr<PhysicsBody> createEdgeChain(const std::vector<Vec2>& points, PhysicsMaterial m = {},
                                               float border = 1, Vec2 offset = {});
    ~PhysicsBody() override;

    Node* getNode() const { return node_; }
    PhysicsWorld* getWorld() const { return world_; }

    // Edge-only bodies cannot be dynamic (they have no mass); asking is logged and refused.
    void setDynamic(bool dynamic);
    bool isDynamic() const { return dynamic_; }
    void setGravityEnable(bool on);
    bool isGravityEnabled() const { return gravity_; }
    void setRotationEnable(bool on);
    bool isRotationEnabled() const { return rotation_; }

    void setMass(float mass);
    float getMass() const { return mass_; }
    void setRestitution(float r);
    void setFriction(float f);

    void setVelocity(Vec2 v);
    Vec2 getVelocity() const;
    void setAngularVelocity(float radiansPerSecond);
    float getAngularVelocity() const;
    // World position of the node's anchor.
    Vec2 getPosition() const;

    // A non-dynamic body following its node: by velocity (the default) it strikes and carries what it
    // meets; without, it is only placed where its node is, so what rests on a scrolling floor keeps
    // its own place.
    void setFollowByVelocity(bool on) { followByVelocity_ = on; }
    bool followsByVelocity() const { return followByVelocity_; }

    // A mark of the body's own, apart from its node's tag (what a touch may drag).
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

    void setCategoryBitmask(std::uint32_t bits) { category_ = bits; }
    std::uint32_t getCategoryBitmask() const { return category_; }
    void setContactTestBitmask(std::uint32_t bits) { contactTest_ = bits; }
    std::uint32_t getContactTestBitmask() const { return contactTest_; }
    void setCollisionBitmask(std::uint32_t bits) { collision_ = bits; }
    std::uint32_t getCollisionBitmask() const { return collision_; }

    // The library's own objects (the world and tests).
    cpBody* raw() const { return body_; }
    const std::vector<cpShape*>& shapes() const { return shapes_; }

private:
    friend class Node;
    friend class PhysicsWorld;
    PhysicsBody();
    void addShape(cpShape* s, float area, float moment1);  // moment1: moment for a mass of 1
    void updateMassAndMoment();
    void applyType();
    // Body placed where its node is now (teleport); velocities kept.
    void syncFromNode();
    // Node placed where the body is now.
    void syncToNode();
    void nodeTransform(Vec2& pos, float& angle) const;

    cpBody* body_ = nullptr;
    std::vector<cpShape*> shapes_;
    Node* node_ = nullptr;            // the node holding this body (it clears this when it goes)
    PhysicsWorld* world_ = nullptr;   // while in a world
    bool dynamic_ = true;
    bool hasMass_ = false;            // some shape has an area
    bool gravity_ = true;
    bool rotation_ = true;
    bool followByVelocity_ = true;
    int tag_ = 0;
    float mass_ = 0;
    float area_ = 0;
    float moment1_ = 0;
    std::uint32_t category_ = kPhysicsAllBits;
    std::uint32_t contactTest_ = 0;
    std::uint32_t collision_ = kPhysicsAllBits;
};

}  // namespace engine
