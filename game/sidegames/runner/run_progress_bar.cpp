// The run's track: scrolling, the finish test and the stored run level.
#include "game/sidegames/runner/run_progress_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/base/process_state.h"
#include "engine/core/director.h"
#include "engine/fx/skeleton_node.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "engine/scenefiles/scene_loader.h"
#include "game/app/string_pool.h"
#include "game/sidegames/runner/run_game_state.h"
#include "game/sidegames/runner/run_kinds.h"

namespace game {
namespace {

// Scrolls the level layout leftward and decides when the run has reached its flag. The scroll
// values sit in one process-wide record instead of in the bar, so the static getters and setters
// need no pointer to a bar. A successful init() resets them and makes the new bar the current one,
// and update() moves nothing but the current bar. The track begins stopped, so resumeTrack() has
// to come before any scrolling.
struct TrackState {
    float speed = RunProgressBar::kSpeed;
    bool slowed = false;
    bool moving = false;
    bool reachedGoal = false;
    float progress = 0;
    float screenWidth = 1280;
    const RunProgressBar* current = nullptr;
};

TrackState& state() {
    static TrackState s;
    return s;
}

const bool kReset = (engine::addResetHook("run track", [] { state() = TrackState{}; }), true);

constexpr int kMaxRestartsCounted = 5;
constexpr int kLastStoredRunLevel = 12;

}  // namespace

float RunProgressBar::speed() { return state().speed; }
bool RunProgressBar::slowed() { return state().slowed; }
bool RunProgressBar::moving() { return state().moving; }
bool RunProgressBar::reachedGoal() { return state().reachedGoal; }
float RunProgressBar::progress() { return state().progress; }
float RunProgressBar::screenWidth() { return state().screenWidth; }

int RunProgressBar::runLevelNumber() {
    // Restarts stop counting at the cap: level 3 after 7 restarts gives 3 + min(7, 5) = 8.
    return runMiniGameLevel() + std::min(runMiniGameRestartTimes(), kMaxRestartsCounted);
}

int RunProgressBar::advanceRunLevel() {
    auto& s = engine::Settings::instance();
    const int stored = s.getInt("monkey_run_level", 1);
    // The test reads the old value, so 11 is followed by 12, 12 by 13, and 13 by 1.
    s.setInt("monkey_run_level", stored > kLastStoredRunLevel ? 1 : stored + 1);
    return runLevelNumber();
}

RunProgressBar::~RunProgressBar() {
    // A new bar may already have registered itself when an older one dies, so the pointer is
    // cleared only if it is still this bar's.
    if (state().current == this) state().current = nullptr;
}

bool RunProgressBar::isCurrent() const { return state().current == this; }

void RunProgressBar::resumeTrack() { state().moving = true; }
void RunProgressBar::stopTrack() { state().moving = false; }
void RunProgressBar::slowTrack() {
    state().speed = kSlowSpeed;
    state().slowed = true;
}
void RunProgressBar::restoreTrackSpeed() {
    state().speed = kSpeed;
    state().slowed = false;
}

engine::RefPtr<RunProgressBar> RunProgressBar::create(int runLevel) {
    engine::RefPtr<RunProgressBar> bar(new RunProgressBar());
    return bar->init(runLevel) ? bar : nullptr;
}

bool RunProgressBar::init(int runLevel) {
    if (runLevel < kLowestLevel || runLevel > kHighestLevel) {
        ENGINE_LOG_ERROR("run: level %d has no layout (1..20)", runLevel);
        return false;
    }
    // Set before the layout loads: a failed init leaves the speed at kSpeed, while the other
    // shared values stay as the previous bar left them.
    state().speed = kSpeed;
    auto track = engine::loadSceneFile(poolString(runpool::kLevelLayoutBase + runLevel));
    if (!track) {
        ENGINE_LOG_ERROR("run: the layout of level %d does not load", runLevel);
        return false;
    }
    track->setPosition({0, 0});
    addChild(track.get(), 0);
    track_ = track.get();
    marker_ = track_->getChildByName(poolString(runpool::kFinishMarker));
    if (!marker_) {
        ENGINE_LOG_ERROR("run: level %d has no finish marker", runLevel);
        return false;
    }
    marker_->setVisible(false);
    if (auto flag = engine::SkeletonNode::create("wit_skirt/wit_fire/flag.skel", "wit_skirt/wit_fire/flag.atlas")) {
        flag->setAnimation(0, "animation", true);
        flag->setTimeScale(0.5f);
        flag->setPosition(marker_->getPosition() + engine::Vec2(43, 0));
        track_->addChild(flag.get());
    }
    state().reachedGoal = false;
    state().moving = false;
    state().slowed = false;
    state().progress = 0;
    state().screenWidth = engine::Director::instance().getVisibleSize().width;
    // Taken over only after every check has passed, so a bar that fails to build leaves the
    // previous one current.
    state().current = this;
    scheduleUpdate();
    return true;
}

void RunProgressBar::update(float dt) {
    if (!isCurrent() || !state().moving || !track_ || !marker_) return;
    const float x = track_->getPositionX() + dt * state().speed;
    // The speed is negative, so x falls. With a 1280 wide screen and the marker at 5000, the goal
    // is reached once x drops below 1080 - 5000 = -3920. The return skips the last move, so track
    // and progress keep the previous frame's values.
    if (x + marker_->getPositionX() < state().screenWidth - static_cast<float>(kFinishMargin)) {
        state().reachedGoal = true;
        state().moving = false;
        return;
    }
    const float markerX = marker_->getPositionX();
    // With the marker at 5000, x = -2500 gives 0.5. The 1.0 avoids dividing by a marker position
    // of zero or less.
    state().progress = markerX > 0 ? std::fabs(x) / markerX : 1.0f;
    track_->setPositionX(x);
}

}  // namespace game
