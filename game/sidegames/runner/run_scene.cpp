// The run scene: world, game layer, HUD, the revive popup and dragging marked bodies.
#include "game/sidegames/runner/run_scene.h"

#include "engine/input/touch_dispatcher.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/log.h"
#include "game/sidegames/runner/run_game_layer.h"
#include "game/sidegames/runner/run_progress_bar.h"
#include "game/sidegames/runner/run_revive_state.h"
#include "game/sidegames/runner/run_screen_hooks.h"

namespace game {

namespace {
// Builds the run scene and lets fingers drag marked physics bodies. createRunScene() runs the base
// init and then initRun(), which needs the physics world in place before it creates the game
// layer. A drag pins the touched body to a small static anchor under the finger; moving the touch
// moves the anchor, and ending it removes joint and anchor. Drags are stored by touch id, so
// several fingers can each hold a body.
const char* const kReviveName = "LayerRunRevive";
}

engine::RefPtr<RunScene> createRunScene() {
    engine::RefPtr<RunScene> scene(new RunScene());
    if (!scene->init() || !scene->initRun()) {
        ENGINE_LOG_ERROR("run: the run scene does not build");
        return nullptr;
    }
    return scene;
}

bool RunScene::initRun() {
    initPhysicsWorld();
    // With a revive pending the world starts without gravity, so nothing falls as the scene opens.
    getPhysicsWorld()->setGravity({0, RunReviveState::revivePending() ? 0.0f : RunGameLayer::kGravity});
    auto layer = RunGameLayer::create(this);
    if (!layer) return false;
    addChild(layer.get());
    layer_ = layer.get();
    if (runScreenHooks().hud)
        if (auto hud = runScreenHooks().hud()) addChild(hud.get(), 1);

    drag_ = engine::TouchListener::create();
    drag_->onTouchBegan = [this](engine::Touch* t) { return dragBegan(t); };
    drag_->onTouchMoved = [this](engine::Touch* t) { dragMoved(t); };
    drag_->onTouchEnded = [this](engine::Touch* t) { dragEnded(t); };
    // A cancelled touch must clean up like an ended one, or its joint and anchor would stay in the
    // world.
    drag_->onTouchCancelled = [this](engine::Touch* t) { dragEnded(t); };
    engine::TouchDispatcher::instance().addListener(drag_, this);
    return true;
}

void RunScene::showRunRevivePopup() {
    // One revive offer at a time, however many deaths the same step reports.
    if (getChildByName(kReviveName) || !runScreenHooks().revivePopup) return;
    if (auto popup = runScreenHooks().revivePopup()) addChild(popup.get(), 0, kReviveName);
}

bool RunScene::dragBegan(engine::Touch* touch) {
    engine::PhysicsWorld* world = getPhysicsWorld();
    if (!world) return false;
    const engine::Vec2 at = touch->getLocation();
    for (engine::PhysicsBody* body : world->queryPoint(at)) {
        // Only the bit counts, not the whole tag: 0x81 can be dragged, 0x01 cannot.
        if (!(body->getTag() & kDragBit)) continue;
        auto handle = engine::Node::create();
        handle->setPosition(at);
        auto anchor = engine::PhysicsBody::createCircle(1);
        anchor->setDynamic(false);
        // Empty masks keep the anchor from pushing other bodies; being static, it is not pulled
        // along by the joint.
        anchor->setCategoryBitmask(0);
        anchor->setCollisionBitmask(0);
        handle->setPhysicsBody(anchor);
        addChild(handle.get());
        const float mass = body->getMass();
        // The force grows with the mass, so a body of mass 2 gets 5000 * 2 = 10000 and heavy
        // bodies follow the finger as readily as light ones.
        const int joint = world->addPinJoint(anchor.get(), body, at, kDragForcePerMass * mass);
        drags_[touch->getId()] = {handle, joint};
        return true;
    }
    return false;
}

void RunScene::dragMoved(engine::Touch* touch) {
    auto it = drags_.find(touch->getId());
    if (it != drags_.end()) it->second.handle->setPosition(touch->getLocation());
}

void RunScene::dragEnded(engine::Touch* touch) {
    auto it = drags_.find(touch->getId());
    if (it == drags_.end()) return;
    // The joint goes first because it is attached to the body that the handle carries.
    if (auto* world = getPhysicsWorld()) world->removeJoint(it->second.joint);
    it->second.handle->removeFromParent();
    drags_.erase(it);
}

}  // namespace game
