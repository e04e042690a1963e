// Where the screens over a run join the run: its HUD, background, popups, pause scene, banana count and hints.
#include "game/sidegames/runner/run_end_screens.h"
#include "game/sidegames/runner/run_hud.h"
#include "game/sidegames/runner/run_screen_hooks.h"
#include "game/sidegames/runner/run_tutorial.h"

namespace game {
namespace {

// Connects the run to the concrete screens by filling every slot of the hook table, so the run's
// own code needs to know only the table. It runs once, during static initialization. The lambdas
// do their work when called: each call to a screen slot asks for a new screen, and the banana
// count is read from RunHud at that moment.
void fillRunScreenHooks() {
    RunScreenHooks& h = runScreenHooks();
    h.hud = []() -> engine::RefPtr<engine::Node> { return RunHud::create(); };
    h.background = []() -> engine::RefPtr<engine::Node> { return RunScrollingBackground::create(); };
    h.revivePopup = []() -> engine::RefPtr<engine::Node> { return Popup::create<RunRevivePopup>(); };
    h.winPopup = []() -> engine::RefPtr<engine::Node> { return Popup::create<RunWinPopup>(); };
    h.pauseScene = [](engine::RenderTexture* snapshot, engine::Node* popup) -> engine::RefPtr<engine::Scene> {
        return RunPauseScene::create(snapshot, popup);
    };
    h.runBananas = [] { return RunHud::runBananas; };
    h.setRunBananas = [](int n) { RunHud::runBananas = n; };
    h.showTutorial = [](engine::Node* parent, int kind) { showRunTutorial(parent, kind); };
    h.refreshTutorial = [](engine::Node* parent) { refreshRunTutorial(parent); };
    h.tapCount = [] { return RunTutorial::tapCount(); };
    h.addTaps = [](int n) { RunTutorial::addTap(n); };
    h.swipeDone = [] { return RunTutorial::swipeDone(); };
    h.finishSwipe = [] { RunTutorial::finishSwipe(); };
    h.holdCount = [] { return RunTutorial::holdCount(); };
    h.addHolds = [](int n) { RunTutorial::addHold(n); };
    h.holdHintDue = [] { return RunTutorial::holdHintDue(); };
    h.lastHintKind = [] { return RunTutorial::lastKind(); };
}

// Everything here is local to the file, so no other code can refer to it. The object file must be
// linked in explicitly, since a linker may drop it from a static library and the slots would then
// stay empty.
const bool kRunUiLinks = (fillRunScreenHooks(), true);

}  // namespace
}  // namespace game
