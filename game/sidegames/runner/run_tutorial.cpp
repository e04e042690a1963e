// The run's tap, swipe and hold hints: their stored counters and the hint layer.
#include "game/sidegames/runner/run_tutorial.h"

#include "engine/base/process_state.h"
#include "engine/platform/settings.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "game/app/game_clock.h"
#include "game/app/node_helpers.h"
#include "game/app/screen_metrics.h"
#include "game/app/string_pool.h"

namespace game {

namespace {

// Counts the player's taps, swipe and holds in Settings and shows a hint layer for one of them at
// a time. showRunTutorial() puts the hint on a parent under a fixed name, and refreshRunTutorial()
// finds it there by that name after a counter has changed. refreshHint() then updates the marks
// and closes the hint once its goal is met. The counters are stored, while the kind shown last
// lives only in the process.
constexpr int kLayouts[3] = {6046, 6051, 6053};
constexpr int kMarksGroup = 3, kMark = 6049, kMarkPicture = 227, kName = 6186;
int lastShown = -1;
const bool kResetHook = (engine::addResetHook("run hint kind", [] { lastShown = -1; }), true);

engine::Settings& store() { return engine::Settings::instance(); }

}  // namespace

int RunTutorial::tapCount() { return store().getInt("run_tap_count", 0); }
int RunTutorial::holdCount() { return store().getInt("run_hold_count", 0); }
bool RunTutorial::tapsDone() { return tapCount() > 2; }
bool RunTutorial::swipeDone() { return store().getInt("run_guide_swip", 0) != 0; }
bool RunTutorial::holdDone() { return holdCount() > 2; }
void RunTutorial::addTap(int n) { store().setInt("run_tap_count", tapCount() + n); }
void RunTutorial::addHold(int n) { store().setInt("run_hold_count", holdCount() + n); }

void RunTutorial::finishSwipe() {
    store().setInt("run_guide_swip", 1);
    store().setInt64("swip_finish_time", gameClockSeconds());
}

bool RunTutorial::holdHintDue() {
    // With the swipe finished at second 100, second 101 is still too early (1 > 1 fails) and
    // second 102 passes.
    return tapsDone() && swipeDone() && holdCount() <= 2 &&
           gameClockSeconds() - store().getInt64("swip_finish_time", 0) > 1;
}

int RunTutorial::lastKind() {
    (void)kResetHook;
    return lastShown;
}
void RunTutorial::setLastKind(int kind) { lastShown = kind; }

std::string runTutorialName() { return poolString(kName); }

engine::RefPtr<RunTutorial> RunTutorial::create(int kind) {
    engine::RefPtr<RunTutorial> t(new RunTutorial());
    return t->init(kind) ? t : nullptr;
}

bool RunTutorial::init(int kind) {
    // The kind indexes kLayouts below, so anything outside 0..2 has to stop here.
    if (kind < kTap || kind > kHold) return false;
    kind_ = kind;
    auto loaded = engine::loadSceneWithTimeline(poolString(kLayouts[kind]));
    if (!loaded) return false;
    root_ = loaded.root;
    root_->setPositionX(root_->getPositionX() + static_cast<float>(layoutShiftX()));
    addChild(root_.get());
    timeline_ = loaded.timeline.get();
    timeline_->gotoFrameAndPlay(0, 20, false);
    // The swipe hint has no marks to tick, so its marks_ stay null and mark() returns null for it.
    if (kind != kSwipe)
        if (engine::Node* group = poolDescendant(root_.get(), kMarksGroup))
            for (int k = 1; k <= 3; ++k) marks_[k - 1] = group->getChildByName(poolStringWith(kMark, k));
    // Brings a new hint in line with counts made earlier; one whose goal is already met starts
    // closing right away.
    refreshHint();
    return true;
}

engine::Node* RunTutorial::mark(int k) const { return k >= 1 && k <= 3 ? marks_[k - 1] : nullptr; }

void RunTutorial::refreshHint() {
    // A second refresh while closing would restart the closing animation and schedule another
    // removal.
    if (closing_) return;
    if (kind_ == kSwipe) {
        if (swipeDone()) closeHint();
        return;
    }
    const int count = kind_ == kTap ? tapCount() : holdCount();
    // A count of 2 shows the pictures of marks 1 and 2 (2 > 0, 2 > 1) and hides the third (2 > 2
    // fails).
    for (int k = 1; k <= 3; ++k)
        if (engine::Node* m = mark(k))
            if (engine::Node* picture = m->getChildByName(poolString(kMarkPicture))) picture->setVisible(count > k - 1);
    if (count > 2) closeHint();
}

void RunTutorial::closeHint() {
    closing_ = true;
    if (timeline_) timeline_->gotoFrameAndPlay(80, 100, false);
    // The captured reference keeps the layer alive until the delayed call has run. The 0.3333 s
    // wait matches the 20 closing frames at 60 per second.
    engine::RefPtr<RunTutorial> self(this);
    runAfterDelay(this, [self] { self->removeFromParent(); }, 0.3333f);
}

RunTutorial* showRunTutorial(engine::Node* parent, int kind) {
    if (!parent) return nullptr;
    // Created before the old hint is removed, so an invalid kind or a failed load leaves the shown
    // hint in place.
    auto hint = RunTutorial::create(kind);
    if (!hint) return nullptr;
    if (engine::Node* old = parent->getChildByName(runTutorialName())) old->removeFromParent();
    parent->addChild(hint.get(), 1, runTutorialName());
    RunTutorial::setLastKind(kind);
    return hint.get();
}

void refreshRunTutorial(engine::Node* parent) {
    if (!parent) return;
    if (auto* hint = dynamic_cast<RunTutorial*>(parent->getChildByName(runTutorialName()))) hint->refreshHint();
}

}  // namespace game
