// The screens inside a real run: every slot filled by the game, the HUD's count and settings, the
// background's wrap, the revive for coins and the one revive offer at a time.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/core/director.h"
#include "engine/platform/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/progress/items/coins.h"
#include "game/sidegames/runner/run_end_screens.h"
#include "game/sidegames/runner/run_game_layer.h"
#include "game/sidegames/runner/run_hud.h"
#include "game/sidegames/runner/run_progress_bar.h"
#include "game/sidegames/runner/run_revive_state.h"
#include "game/sidegames/runner/run_scene.h"
#include "game/sidegames/runner/run_screen_hooks.h"
#include "support/game_test.h"
#include "support/ui_helpers.h"

namespace game {
namespace {

// Checks the screens as a real run uses them, with the game's own hooks filling the HUD,
// background, popups and pause scene. open() stores stage 1, makes the run the running scene and
// lets it start. Pausing puts another scene on top while scene_ still holds the run below, so the
// tests compare running() with scene_. The banana count and the pending revive are static, which
// is how they pass from one run to the next.
class RunScreensInRun : public testsupport::GameTest {
protected:
    RunScene* open() {
        auto& s = engine::Settings::instance();
        s.setInt("monkey_level", 1);
        s.setInt("run_tap_count", 3);
        scene_ = createRunScene();
        // Null goes back to the caller, whose ASSERT_TRUE then stops the test before scene_ is
        // used.
        if (!scene_) return nullptr;
        engine::Director::instance().replaceSceneNow(scene_);
        advance(0.2);
        return scene_.get();
    }
    template <class T>
    T* childOf(engine::Node* n) {
        for (const auto& c : n->getChildren())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    engine::Scene* running() { return engine::Director::instance().getRunningScene(); }
    engine::RefPtr<RunScene> scene_;
};

TEST_F(RunScreensInRun, TheGameFillsEverySlot) {
    // No run is opened here: the slots must be filled before the first scene is built, since the
    // run reaches its screens through them.
    const RunScreenHooks& h = runScreenHooks();
    EXPECT_TRUE(h.hud && h.background && h.revivePopup && h.winPopup && h.pauseScene);
    EXPECT_TRUE(h.runBananas && h.setRunBananas && h.showTutorial && h.refreshTutorial);
    EXPECT_TRUE(h.tapCount && h.addTaps && h.swipeDone && h.finishSwipe && h.holdCount && h.addHolds &&
                h.holdHintDue && h.lastHintKind);
}

TEST_F(RunScreensInRun, HudCountsTheRunsBananasAndItsSettingsPauseTheRun) {
    // Stands for the count a former run left behind. Opening a run that is not a revive has to
    // reset it.
    RunHud::runBananas = 9;
    ASSERT_TRUE(open());
    auto* hud = childOf<RunHud>(scene_.get());
    ASSERT_TRUE(hud);
    EXPECT_EQ(RunHud::runBananas, 0) << "a fresh run starts at 0";
    advance(0.1);
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(hud->countText())->getString(), "x0");
    ASSERT_TRUE(testsupport::tapNode(static_cast<const engine::Node*>(hud->settingsButton())));
    advance(0.5);
    ASSERT_TRUE(dynamic_cast<RunPauseScene*>(running()));
    EXPECT_TRUE(running()->getChildByName("Layer"));
    // The path is looked up from the pause scene, which is now the running one.
    ASSERT_TRUE(testsupport::tapNode("Layer/RunSettingsPopup/Panel_Main/Button_Close", running()));
    advance(1);
    // The same scene object as before, so the run was resumed and not built anew.
    EXPECT_EQ(running(), scene_.get()) << "closing the settings resumes the run";
}

TEST_F(RunScreensInRun, BackgroundTilesWrapWithoutAGap) {
    ASSERT_TRUE(open());
    // A background of its own, stepped by hand, so the scene's updates play no part.
    auto bg = RunScrollingBackground::create();
    ASSERT_TRUE(bg);
    // The tiles scroll while the track moves, so the track is set moving first.
    RunProgressBar::resumeTrack();
    for (int i = 0; i < 400; ++i) {
        // 400 steps of 0.1 s make 40 s of scrolling, in which the tiles have to wrap.
        bg->update(0.1f);
        for (auto pair : {std::pair{bg->nearTile(0), bg->nearTile(1)}, std::pair{bg->farTile(0), bg->farTile(1)}}) {
            // Tiles change places when one wraps, so the distance counts without its sign. It may
            // be off by one unit, with 0.01 for rounding.
            const float gap = std::abs(pair.first->getPositionX() - pair.second->getPositionX());
            ASSERT_NEAR(gap, 2610, 1.01f) << "step " << i;
            ASSERT_GE(pair.first->getPositionX(), RunScrollingBackground::kWrapAt);
        }
    }
}

TEST_F(RunScreensInRun, ReviveForCoinsRestartsTheRunOnceAndOneOfferAtATime) {
    ASSERT_TRUE(open());
    engine::Settings::instance().setInt("gold_count", 5000);
    scene_->showRunRevivePopup();
    // The second call must find the first offer and add nothing. The loop below adds 1 for each
    // child with the offer's name.
    scene_->showRunRevivePopup();
    int offers = 0;
    for (const auto& c : scene_->getChildren()) offers += c->getName() == kRunReviveName;
    EXPECT_EQ(offers, 1);
    advance(1);
    // Set after open(), which had put the count back to 0.
    RunHud::runBananas = 4;
    ASSERT_TRUE(testsupport::tapNode("LayerRunRevive/RunRevivePopup/Panel_Main/Button_ReviveCoins", scene_.get()));
    // 5000 - 2000 gives the price of 3000, already taken when the tap returns.
    EXPECT_EQ(getCoins(), 2000) << "paid once";
    EXPECT_TRUE(RunReviveState::revivePending());
    advance(1);
    auto* revived = dynamic_cast<RunScene*>(running());
    ASSERT_TRUE(revived);
    // The revive builds a new scene. Since the revive is pending, it keeps the 4 bananas where a
    // fresh run would show x0.
    EXPECT_NE(revived, scene_.get());
    auto* hud = childOf<RunHud>(revived);
    ASSERT_TRUE(hud);
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(hud->countText())->getString(), "x4") << "carried through the revive";
}

}  // namespace
}  // namespace game
