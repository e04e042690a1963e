// The director: scene stack, view and design resolution, frame interval and the frame tick.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/actions/action_manager.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/core/scheduler.h"
#include "engine/core/view.h"

namespace engine {

class Scene;

class Director {
public:
    // Length of replaceScene's fade.
    static constexpr float kFadeSeconds = 0.6f;

    static Director& instance();

    // ---- view and sizes ----
    View* getView() const { return view_.get(); }
    void setView(View* view);
    // The design resolution (the size layouts use).
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    double getAnimationInterval() const { return interval_; }
    void setAnimationInterval(double seconds);

    // ---- scenes ----
    // Starts the first scene (the same as replaceSceneNow once one runs).
    void runWithScene(Scene* scene);
    // Fades over kFadeSeconds; the old scene keeps running meanwhile. The new scene enters (and
    // becomes the running scene) in the frame whose time reaches the end of the fade, after that
    // frame's actions and schedules. A second replace during a fade takes the place of the first.
    void replaceScene(Scene* scene);
    void replaceSceneNow(Scene* scene);
    // The running scene waits (paused, not cleaned up) under the pushed one.
    void pushScene(Scene* scene);
    // Ends the running scene and resumes the one below; with a single scene left, ends it (no scene).
    void popScene();
    void popToRootScene();
    template <class T>
    void runWithScene(const RefPtr<T>& s) { runWithScene(static_cast<Scene*>(s.get())); }
    template <class T>
    void replaceScene(const RefPtr<T>& s) { replaceScene(static_cast<Scene*>(s.get())); }
    template <class T>
    void replaceSceneNow(const RefPtr<T>& s) { replaceSceneNow(static_cast<Scene*>(s.get())); }
    template <class T>
    void pushScene(const RefPtr<T>& s) { pushScene(static_cast<Scene*>(s.get())); }

    Scene* getRunningScene() const;
    // The scene a fade will bring in, or null.
    Scene* getNextScene() const { return next_.get(); }
    bool isInTransition() const { return next_ != nullptr; }
    // 0..1 of the fade running now (0 when none).
    float getTransitionProgress() const;
    std::size_t getSceneCount() const { return stack_.size(); }
    // Ends every scene (exit and cleanup), drops a pending fade.
    void end();

    // ---- time ----
    // Frozen animation: actions, schedules and fades wait; clock, audio and settings still move.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    void stopAnimation() { pause(); }
    void startAnimation() { resume(); }

    // One frame: actions, schedules, the fade, the fixed local clock, audio, then the settings commit.
    void tick(float dt);
    float getDeltaTime() const { return lastDt_; }
    std::uint64_t getTotalFrames() const { return frames_; }
    double getTotalTime() const { return totalTime_; }

    Scheduler& getScheduler() { return scheduler_; }
    ActionManager& getActionManager() { return actions_; }

    // Back to a fresh director (tests): scenes ended, timers and actions dropped, default view.
    void reset();

private:
    Director();
    void enterScene(Scene* scene);
    void exitScene(Scene* scene, bool cleanup);
    void finishTransition();

    // First, so they outlive the scenes below them.
    Scheduler scheduler_;
    ActionManager actions_;
    RefPtr<View> view_;
    std::vector<RefPtr<Scene>> stack_;
    RefPtr<Scene> next_;
    float fadeElapsed_ = 0;
    double interval_ = 1.0 / 60.0;
    bool paused_ = false;
    float lastDt_ = 0;
    std::uint64_t frames_ = 0;
    double totalTime_ = 0;
};

}  // namespace engine
