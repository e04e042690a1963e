// A scene's physics world: gravity, fixed steps, the bodies of its nodes and contact listeners.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/physics/physics_body.h"

struct cpSpace;
struct cpArbiter;
struct cpConstraint;

namespace engine {

class Node;
class Scene;

struct PhysicsContact {
    PhysicsBody* bodyA = nullptr;
    PhysicsBody* bodyB = nullptr;
    Node* nodeA = nullptr;
    Node* nodeB = nullptr;
    Vec2 normal;  // from A towards B
};

// Begin: called when the category of one body meets the contact-test mask of the other; returning
// false leaves the pair passing through each other until they separate.
struct PhysicsContactListener {
    std::function<bool(const PhysicsContact&)> begin;
    std::function<void(const PhysicsContact&)> separate;
};

class PhysicsWorld : public Ref {
public:
    static constexpr float kStepSeconds = 1.0f / 60.0f;
    static constexpr int kMaxStepsPerFrame = 8;

    static RefPtr<PhysicsWorld> create();
    ~PhysicsWorld() override;

    void setGravity(Vec2 g);
    Vec2 getGravity() const { return gravity_; }

    // The director calls it each frame for the running scene: whole fixed steps of the time so
    // far; bodies that follow nodes move to where their nodes are now.
    void update(float dt);
    // One fixed step now (tests).
    void step();

    int addContactListener(PhysicsContactListener l);
    void removeContactListener(int id);

    // Bodies with a shape under the world point, the latest added first.
    std::vector<PhysicsBody*> queryPoint(Vec2 world) const;

    // Pins two bodies of this world together at a world point; the joint pulls with at most
    // maxForce. It goes when either body leaves the world. 0 when a body is not in this world.
    int addPinJoint(PhysicsBody* a, PhysicsBody* b, Vec2 worldAnchor, float maxForce);
    void removeJoint(int id);
    bool hasJoint(int id) const;

    const std::vector<RefPtr<PhysicsBody>>& getBodies() const { return bodies_; }
    // True while bodies write their nodes (a node moved then is not a teleport).
    static bool syncing();
    cpSpace* raw() const { return space_; }

private:
    friend class Node;
    friend class PhysicsBody;
    friend class Scene;
    PhysicsWorld();
    void addBody(PhysicsBody* body);
    void removeBody(PhysicsBody* body);
    void runSteps(int n);
    void deferTypeChange(PhysicsBody* body);
    void attach(PhysicsBody* body);
    void detach(PhysicsBody* body);
    void flushPending();
    static unsigned char onBegin(cpArbiter* arb, cpSpace* space, void* data);
    static void onSeparate(cpArbiter* arb, cpSpace* space, void* data);
    bool tested(const PhysicsContact& c) const;
    PhysicsContact contactOf(cpArbiter* arb) const;

    cpSpace* space_ = nullptr;
    Vec2 gravity_;
    float pending_ = 0;
    std::vector<RefPtr<PhysicsBody>> bodies_;
    struct Listener {
        int id;
        PhysicsContactListener fns;
    };
    std::vector<Listener> listeners_;
    int nextListener_ = 1;
    struct Joint {
        int id;
        cpConstraint* constraint;
        RefPtr<PhysicsBody> a, b;
    };
    void dropJointsOf(PhysicsBody* body);
    void freeJoint(Joint& j);
    std::vector<Joint> joints_;
    int nextJoint_ = 1;
    std::vector<int> pendingJointRemove_;
    std::vector<RefPtr<PhysicsBody>> pendingAdd_, pendingRemove_, pendingType_;
    bool detaching_ = false;  // separate callbacks of bodies taken out are not reported
};

}  // namespace engine
