// Scene: the root of a node tree the director runs; sized to the design resolution.
#pragma once
#include "engine/nodes/node.h"

namespace engine {

class Camera;
class PhysicsWorld;

class Scene : public Node {
public:
    static RefPtr<Scene> create();
    // A scene whose nodes' bodies live in a physics world, stepped while the scene runs on top.
    static RefPtr<Scene> createWithPhysics();
    Scene();
    ~Scene() override;
    const char* typeName() const override { return "Scene"; }

    // Adds a world when the scene has none (bodies of nodes already running join at once).
    void initPhysicsWorld();
    PhysicsWorld* getPhysicsWorld() const { return world_.get(); }
    // The scene's default camera (a child named "DefaultCamera", made on first use).
    Camera* getDefaultCamera();

private:
    RefPtr<PhysicsWorld> world_;
};

}  // namespace engine
