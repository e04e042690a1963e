// The run's screen slots and their empty-slot answers.
#include "game/sidegames/runner/run_screen_hooks.h"

namespace game {

// Holds the one table of screen slots and wraps it in calls that also work while a slot is empty.
// The table is built on first use, so a static initializer in another file can fill it whatever
// the initialization order. Each wrapper tests its slot on every call, so a slot filled later
// takes effect at once.
RunScreenHooks& runScreenHooks() {
    static RunScreenHooks hooks;
    return hooks;
}

namespace runhooks {
namespace {
// Kept here while no screen counts them, so a run without the HUD still adds up.
int gRunBananas = 0;
}  // namespace

// Reading and writing test separate slots, so fill both or neither; otherwise a written count
// would not be the one read back.
int runBananas() { return runScreenHooks().runBananas ? runScreenHooks().runBananas() : gRunBananas; }
void setRunBananas(int n) {
    if (runScreenHooks().setRunBananas) runScreenHooks().setRunBananas(n);
    else gRunBananas = n;
}
int tapCount() { return runScreenHooks().tapCount ? runScreenHooks().tapCount() : 3; }
bool swipeDone() { return runScreenHooks().swipeDone ? runScreenHooks().swipeDone() : true; }
int holdCount() { return runScreenHooks().holdCount ? runScreenHooks().holdCount() : 3; }
bool holdHintDue() { return runScreenHooks().holdHintDue ? runScreenHooks().holdHintDue() : false; }
// -1 matches no hint kind, as those start at 0.
int lastHintKind() { return runScreenHooks().lastHintKind ? runScreenHooks().lastHintKind() : -1; }
void addTaps(int n) {
    if (runScreenHooks().addTaps) runScreenHooks().addTaps(n);
}
void addHolds(int n) {
    if (runScreenHooks().addHolds) runScreenHooks().addHolds(n);
}
void finishSwipe() {
    if (runScreenHooks().finishSwipe) runScreenHooks().finishSwipe();
}
void showTutorial(engine::Node* parent, int kind) {
    if (runScreenHooks().showTutorial) runScreenHooks().showTutorial(parent, kind);
}
void refreshTutorial(engine::Node* parent) {
    if (runScreenHooks().refreshTutorial) runScreenHooks().refreshTutorial(parent);
}
}  // namespace runhooks

}  // namespace game
