// Scene.
#include "engine/nodes/scene.h"

#include <functional>

#include "engine/core/director.h"
#include "engine/nodes/camera.h"
#include "engine/physics/physics_world.h"

namespace engine {

// Builds a root node sized to the director's window size, creating its default camera on first
// request and its physics world at most once.
RefPtr<Scene> Scene::create() { return makeRef<Scene>(); }

RefPtr<Scene> Scene::createWithPhysics() {
    auto s = makeRef<Scene>();
    s->initPhysicsWorld();
    return s;
}

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().getWinSize());
}

Scene::~Scene() = default;

Camera* Scene::getDefaultCamera() {
    // The child list is the only record of the camera, so removing that child makes the next call
    // build another.
    if (auto* c = dynamic_cast<Camera*>(getChildByName("DefaultCamera"))) return c;
    auto c = Camera::create();
    c->setVisible(false);
    addChild(c.get(), -1000, "DefaultCamera");
    return c.get();
}

void Scene::initPhysicsWorld() {
    if (world_) return;
    world_ = PhysicsWorld::create();
    std::function<void(Node*)> add = [&](Node* n) {
        PhysicsBody* b = n->getPhysicsBody();
        // A body already in a world is left there; a node that is not running is passed over, but
        // its children are still visited.
        if (b && !b->getWorld() && n->isRunning()) world_->addBody(b);
        for (auto& c : n->getChildren()) add(c.get());
    };
    add(this);
}

}  // namespace engine
