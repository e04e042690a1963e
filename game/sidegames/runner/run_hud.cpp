// The HUD over a run (progress bar, banana count, settings) and the two-layer scrolling background.
#include "game/sidegames/runner/run_hud.h"

#include <cmath>
#include <string>

#include "engine/base/process_state.h"
#include "engine/core/director.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/node_helpers.h"
#include "game/app/screen_metrics.h"
#include "game/app/string_pool.h"
#include "game/sidegames/runner/run_core_calls.h"
#include "game/sidegames/runner/run_end_screens.h"

namespace game {

// Builds two nodes from scene files, the run's HUD and its scrolling background, and each
// schedules its own update. They poll the track's progress, movement and slowdown on each update
// instead of being told of changes. The banana count is static, so it outlives any single HUD and
// has to be zeroed explicitly, which the reset hook does. Both create functions return null when
// their scene does not load.
int RunHud::runBananas = 0;

namespace {

constexpr int kHudScene = 6094, kBarGroup = 228, kBar = 229, kMarker = 6097, kMarkerTimeline = 6098;
constexpr int kCountGroup = 6101, kCount = 6103, kSettingsButton = 6104, kPressButton = 5585;
constexpr int kBackgroundScene = 6068, kNearGroup = 5306, kFarGroup = 6071, kFarTile = 227;

// The initializer registers the hook as a side effect, and the comma expression yields true.
// RunHud::create mentions the constant so that it counts as used.
const bool kResetHook = (engine::addResetHook("run bananas", [] { RunHud::runBananas = 0; }), true);

// A null button is ignored. An empty onRelease is allowed and leaves a button that only shows the
// press effect.
void pressFeedback(engine::ui::Button* b, std::function<void()> onRelease) {
    if (!b) return;
    b->setTouchEnabled(true);
    b->setPressedActionEnabled(true);
    b->setPressedScale(0.95f);
    b->setPressedColor({180, 180, 180});
    b->addTouchEventListener([onRelease](engine::Ref*, engine::ui::Widget::TouchEventType t) {
        if (t == engine::ui::Widget::TouchEventType::Ended && onRelease) onRelease();
    });
}

}  // namespace

engine::RefPtr<RunHud> RunHud::create() {
    (void)kResetHook;
    engine::RefPtr<RunHud> h(new RunHud());
    return h->init() ? h : nullptr;
}

bool RunHud::init() {
    auto loaded = engine::loadSceneWithTimeline(poolString(kHudScene));
    if (!loaded) return false;
    root_ = loaded.root;
    const float shift = static_cast<float>(layoutShiftX());
    // Moves everything under the root at once; the count group and the settings button are
    // corrected separately below.
    root_->setPositionX(root_->getPositionX() + shift);
    addChild(root_.get());
    loaded.timeline->gotoFrameAndPause(0);
    engine::Node* r = root_.get();
    if (engine::Node* group = poolDescendant(r, kBarGroup)) {
        marker_ = poolDescendant(group, kMarker);
        bar_ = poolDescendant(group, kBar);
    }
    if (marker_)
        if (auto tl = engine::loadTimeline(poolString(kMarkerTimeline))) {
            marker_->runAction(tl);
            tl->gotoFrameAndPlay(0, 30, true);
        }
    if (engine::Node* group = poolDescendant(r, kCountGroup)) {
        // Cancels the root's shift, so the count stays at its authored place while the bar moves.
        group->setPositionX(group->getPositionX() - shift);
        count_ = poolDescendant(group, kCount);
    }
    settings_ = dynamic_cast<engine::ui::Button*>(poolDescendant(r, kSettingsButton));
    if (settings_) {
        // Adds the shift a second time: with a shift of 40, the settings button ends 80 from its
        // authored place if its parents are unscaled.
        settings_->setPositionX(settings_->getPositionX() + shift);
        settings_->setTag(1);
        pressFeedback(settings_, [this] { openSettings(); });
    }
    if (auto* press = dynamic_cast<engine::ui::Button*>(poolDescendant(r, kPressButton))) {
        press->setTag(0);
        pressFeedback(press, nullptr);
    }
    // Fills the bar, marker and count at once, so they do not show the layout's placeholder values
    // until the first scheduled update.
    update(0);
    schedule([this](float dt) { update(dt); }, "run_hud");
    return true;
}

void RunHud::update(float) {
    const float progress = runTrackProgress();
    setBarPercent(bar_, progress * 100);
    // Maps progress onto the bar's length: 0 gives 12.7, 0.5 gives 110.7 and 1 gives 208.7.
    if (marker_) marker_->setPositionX(progress * 196 + 12.7f);
    setLabelText(count_, "x" + std::to_string(runBananas));
}

void RunHud::openSettings() {
    // The parent is taken as the run to pause, so the HUD must be attached to it; a detached HUD
    // opens nothing.
    engine::Node* run = getParent();
    if (!run) return;
    if (auto popup = Popup::create<RunSettingsPopup>()) pushRunPauseScene(run, popup.get());
}

// ---- background ----

engine::RefPtr<RunScrollingBackground> RunScrollingBackground::create() {
    engine::RefPtr<RunScrollingBackground> b(new RunScrollingBackground());
    return b->init() ? b : nullptr;
}

bool RunScrollingBackground::init() {
    root_ = engine::loadSceneFile(poolString(kBackgroundScene));
    if (!root_) return false;
    addChild(root_.get());
    engine::Node* nearGroup = poolDescendant(root_.get(), kNearGroup);
    engine::Node* farGroup = poolDescendant(root_.get(), kFarGroup);
    // Each layer has two tiles, numbered 1 and 2. A missing group leaves null entries, which the
    // scroll step skips.
    for (int i = 0; i < 2; ++i) {
        near_[static_cast<std::size_t>(i)] = nearGroup ? nearGroup->getChildByName(poolStringWith(kNearGroup, i + 1)) : nullptr;
        far_[static_cast<std::size_t>(i)] = farGroup ? farGroup->getChildByName(poolStringWith(kFarTile, i + 1)) : nullptr;
    }
    schedule([this](float dt) { update(dt); }, "run_background");
    return true;
}

void RunScrollingBackground::update(float dt) {
    if (!runTrackMoving()) return;
    const bool slowed = runTrackSlowed();
    const auto scroll = [dt](engine::Node* tile, float speed) {
        if (!tile) return;
        float x = tile->getPositionX() - dt * speed;
        // Adding the wrap distance, not setting a fixed position, keeps the overshoot: -2612
        // becomes 2608. The distance is twice 2610, so the tile reappears on the other side.
        if (x < kWrapAt) x += kWrapBy;
        // Positions stay whole and round towards the left: a step of 0.83 from 0 lands on -1.
        tile->setPositionX(std::floor(x));
    };
    // Slowing divides both speeds by three, which keeps the near layer 7.8 times as fast as the
    // far one and so preserves the depth effect.
    for (engine::Node* t : far_) scroll(t, slowed ? 16.666666f : 50);
    for (engine::Node* t : near_) scroll(t, slowed ? 130 : 390);
}

}  // namespace game
