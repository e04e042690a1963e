// The director.
#include "engine/core/director.h"

#include <cmath>

#include "engine/actions/action.h"
#include "engine/base/process_state.h"
#include "engine/nodes/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/audio.h"
#include "engine/platform/local_clock.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"

namespace engine {

namespace {
// Keeps a stack of scenes, the top one being the running scene, and drives the game's time from
// one tick. replaceScene only parks the new scene in next_; tick adds up the fade time and then
// calls finishTransition, while the other scene calls switch at once. Unless paused, a tick runs
// the actions, the top scene's physics world, the scheduler and then the fade. Code that takes a
// scene off the stack holds a RefPtr to it until its exit hooks have returned.
const bool kResetRegistered = [] {
    addResetHook("director", [] { Director::instance().reset(); });
    return true;
}();
}  // namespace

Director& Director::instance() {
    // Never destroyed: nodes alive at exit still reach the scheduler from their destructors.
    static Director* d = new Director;
    return *d;
}

Director::Director() : view_(View::create("game")) { view_->setDesignResolutionSize(1280, 720, ResolutionPolicy::ShowAll); }

void Director::setView(View* view) {
    // A null view is ignored, so view_ always points to a view and the size getters can use it
    // unchecked.
    if (view) view_ = view;
}

Size Director::getWinSize() const { return view_->getDesignResolutionSize(); }
Size Director::getVisibleSize() const { return view_->getVisibleSize(); }
Vec2 Director::getVisibleOrigin() const { return view_->getVisibleOrigin(); }

void Director::setAnimationInterval(double seconds) {
    // The negated comparison refuses NaN along with zero and negative values; infinity needs the
    // second test.
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        logf(LogLevel::Warn, "director: frame interval %g refused", seconds);
        return;
    }
    interval_ = seconds;
}

// ---- scenes ----

void Director::enterScene(Scene* scene) {
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::exitScene(Scene* scene, bool cleanup) {
    RefPtr<Scene> hold(scene);
    // Only a running scene gets the exit hooks, but cleanup does not depend on that, so a scene
    // lower in the stack can still be cleaned up when its turn comes.
    if (scene->isRunning()) {
        scene->onExitTransitionDidStart();
        scene->onExit();
    }
    if (cleanup) scene->cleanup();
}

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        logLine(LogLevel::Warn, "director: runWithScene with no scene");
        return;
    }
    // runWithScene and replaceSceneNow hand over to each other on opposite conditions, stack
    // filled or stack empty, so the call cannot bounce back.
    if (!stack_.empty()) {
        replaceSceneNow(scene);
        return;
    }
    stack_.emplace_back(scene);
    enterScene(scene);
}

void Director::replaceSceneNow(Scene* scene) {
    if (!scene) {
        logLine(LogLevel::Warn, "director: replaceScene with no scene");
        return;
    }
    // Must come before next_ is reset: the caller may pass the pending scene, and next_ could hold
    // its only reference.
    RefPtr<Scene> hold(scene);
    next_.reset();
    fadeElapsed_ = 0;
    if (stack_.empty()) {
        runWithScene(scene);
        return;
    }
    if (stack_.back() == scene) return;
    RefPtr<Scene> old = stack_.back();
    exitScene(old.get(), true);
    stack_.back() = hold;
    enterScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        logLine(LogLevel::Warn, "director: replaceScene with no scene");
        return;
    }
    if (stack_.empty()) {
        runWithScene(scene);
        return;
    }
    if (stack_.back() == scene) return;
    if (next_) {
        logLine(LogLevel::Info, "director: a replace during a fade takes the place of the pending scene");
        // fadeElapsed_ is left alone, so the newcomer inherits the fade: a replace 0.4 s into the
        // 0.6 s leaves 0.2 s to go.
        next_ = scene;
        return;
    }
    next_ = scene;
    fadeElapsed_ = 0;
    stack_.back()->onExitTransitionDidStart();
}

void Director::finishTransition() {
    RefPtr<Scene> incoming = std::move(next_);
    next_.reset();
    fadeElapsed_ = 0;
    if (stack_.empty()) {
        stack_.push_back(incoming);
    } else {
        RefPtr<Scene> old = stack_.back();
        // The incoming scene takes the top slot first, so getRunningScene already returns it while
        // the old one exits. replaceSceneNow does it the other way round.
        stack_.back() = incoming;
        // Its exit-transition hook ran when the fade began.
        if (old->isRunning()) old->onExit();
        old->cleanup();
    }
    enterScene(incoming.get());
}

void Director::pushScene(Scene* scene) {
    if (!scene) {
        logLine(LogLevel::Warn, "director: pushScene with no scene");
        return;
    }
    if (stack_.empty()) {
        runWithScene(scene);
        return;
    }
    RefPtr<Scene> hold(scene);
    exitScene(stack_.back().get(), false);
    stack_.push_back(hold);
    enterScene(scene);
}

void Director::popScene() {
    if (stack_.empty()) return;
    if (next_) {
        logLine(LogLevel::Info, "director: popScene drops the pending fade");
        next_.reset();
        fadeElapsed_ = 0;
    }
    RefPtr<Scene> top = stack_.back();
    stack_.pop_back();
    exitScene(top.get(), true);
    if (!stack_.empty()) enterScene(stack_.back().get());
}

void Director::popToRootScene() {
    if (stack_.size() <= 1) return;
    next_.reset();
    fadeElapsed_ = 0;
    // Scenes in between are taken off without being entered: from A, B, C, first C and then B go,
    // and only A gets enterScene.
    while (stack_.size() > 1) {
        RefPtr<Scene> top = stack_.back();
        stack_.pop_back();
        exitScene(top.get(), true);
    }
    enterScene(stack_.back().get());
}

Scene* Director::getRunningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }

float Director::getTransitionProgress() const {
    if (!next_) return 0;
    float p = fadeElapsed_ / kFadeSeconds;
    return p > 1 ? 1 : p;
}

void Director::end() {
    next_.reset();
    fadeElapsed_ = 0;
    // Tested afresh each round, so a scene pushed by an exit hook is ended as well.
    while (!stack_.empty()) {
        RefPtr<Scene> top = stack_.back();
        stack_.pop_back();
        exitScene(top.get(), true);
    }
}

// ---- time ----

void Director::pause() { paused_ = true; }
void Director::resume() { paused_ = false; }

void Director::tick(float dt) {
    // NaN, negative and infinite steps become 0, which keeps them out of the running sums; the
    // frame is still counted.
    if (!(dt >= 0) || !std::isfinite(dt)) dt = 0;
    lastDt_ = dt;
    ++frames_;
    totalTime_ += dt;
    // Functions queued with runOnMainThread wait during a pause too, since the scheduler's update
    // is what runs them.
    if (!paused_) {
        actions_.update(dt);
        // Only the scene on top steps its world; one waiting under a pushed scene stands still.
        if (Scene* top = getRunningScene()) {
            if (PhysicsWorld* world = top->getPhysicsWorld()) {
                // A callback during the step may switch scenes, so the scene and its world are
                // kept alive until update returns.
                RefPtr<Scene> hold(top);
                RefPtr<PhysicsWorld> holdWorld(world);
                world->update(dt);
            }
        }
        scheduler_.update(dt);
        if (next_) {
            // With dt 0.25 the sum goes 0.25, 0.5, 0.75, and the scenes switch on the third tick.
            // A fade begun by an action or timer earlier in this tick already counts this dt.
            fadeElapsed_ += dt;
            if (fadeElapsed_ >= kFadeSeconds - kActionTimeEpsilon) finishTransition();
        }
    }
    if (LocalClock::isFixed()) LocalClock::advance(dt);
    Audio::instance().update(dt);
    Settings::instance().commitInBackground();
}

void Director::reset() {
    end();
    // Comes after end, so timers and actions started by exit hooks are dropped too.
    scheduler_.unscheduleAll();
    actions_.removeAllActions();
    view_ = View::create("game");
    view_->setDesignResolutionSize(1280, 720, ResolutionPolicy::ShowAll);
    interval_ = 1.0 / 60.0;
    paused_ = false;
    lastDt_ = 0;
    frames_ = 0;
    totalTime_ = 0;
}

}  // namespace engine
