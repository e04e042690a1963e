// Run mini-game screens in the real home scene: the queue's two ways in, the advance with its chest,
// the restart after stage 8, the shop and the pack delivery, and the level-win panel.
#include <string>

#include "engine/core/director.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/progress/chests/reward_chest_popup.h"
#include "game/progress/items/coins.h"
#include "game/progress/progress_test_util.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/store/coin_store_state.h"
#include "game/sidegames/runner/run_game_state.h"
#include "game/sidegames/runner/run_minigame_level.h"
#include "game/sidegames/runner/run_minigame_panel.h"
#include "game/sidegames/runner/run_minigame_popups.h"
#include "game/sidegames/runner/run_minigame_ui.h"
#include "support/ui_helpers.h"

namespace game {
namespace {

// Runs the mini-game's panel, shop, restart and purchase popups in a real home scene and compares
// what they show with what is stored. A test prepares the stored state, builds a home with home()
// or openPanel(), taps buttons by their node path and lets time pass for the animations. Rewards
// are stored before the popup that shows them, so balances are checked again once the popup is up
// or closed. The store outlives a home scene, which lets a test open a second one and look for
// double payment.
template <class T>
T* childOfType(engine::Node* n) {
    for (const auto& c : n->getChildren())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

// Ends in a slash so that a button's name can be added directly.
constexpr const char* kPanel = "LayerRunMiniGame/RunMiniGamePanel/Panel_Main/";

class RunMiniGameScreens : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        store().setInt("card_level", 40);
        // Other home popups kept away: the magic pair off, the welcome pack and the daily gift seen.
        setActivityEndTime(kActivityMagicPair, now() - 10);
        store().setInt("WelcomePack", 1);
        store().setInt("merge_guide", 3);
        store().setDouble("piggy_endtime", static_cast<double>(now() + 400000));
        store().setInt("piggy_buy", 1);
        store().setInt("piggy_show", 4);
        store().setDouble("sales_endtime", static_cast<double>(now() + 1000));
        store().setInt("sales_canshow", 1);
        // Far enough ahead to stay open through a test, yet inside the window, since a later end
        // would count as no event.
        setActivityEndTime(kActivityRunMiniGame, now() + 100000);
    }
    void TearDown() override {
        // The scenes go first, while the state they were built on is still there.
        engine::Director::instance().end();
        StateTest::TearDown();
    }
    // The entry kind is set before the scene is made, because it decides what the queue may open.
    // The second that follows gives the queue time to do so. home_ is a plain pointer that the
    // director's scene keeps valid, so the next call replaces it.
    HomeScene* home(int entryKind) {
        HomeScene::setEntryKind(entryKind);
        auto h = createHomeScene();
        engine::Director::instance().replaceSceneNow(h);
        home_ = h.get();
        advance(1);
        return home_;
    }
    RunMiniGamePanel* panel() { return findRunMiniGamePanel(home_); }
    RunMiniGamePanel* openPanel() {
        // Kind 0 does not bring the panel by itself, so the one found afterwards is the one opened
        // here by hand.
        home(0);
        auto* p = openRunMiniGamePanel(home_);
        EXPECT_TRUE(p);
        advance(0.5);
        return p;
    }
    HomeScene* home_ = nullptr;
};

TEST_F(RunMiniGameScreens, QueueOpensThePanelFromElsewhereAndAfterARunFirst) {
    home(0);
    EXPECT_FALSE(panel()) << "not at start-up";
    EXPECT_EQ(store().getInt64("monkey_run_showtime", 0), 0);
    home(3);
    ASSERT_TRUE(panel());
    // The clock may move on between the showing and this check, hence one second of tolerance.
    EXPECT_NEAR(static_cast<double>(store().getInt64("monkey_run_showtime", 0)), static_cast<double>(now()), 1.0);
    // Shown just now: the queue keeps it back, but a run that ended brings it first.
    home(3);
    EXPECT_FALSE(panel());
    // A run that has ended goes past the waiting time that held the panel back just above. The
    // mark must be cleared on opening, or the panel would come first on every later visit.
    setRunMiniGameRestartPending(true);
    home(3);
    ASSERT_TRUE(panel());
    EXPECT_FALSE(runMiniGameRestartPending()) << "cleared when the panel opens";
}

TEST_F(RunMiniGameScreens, PlayWithTooFewTicketsOpensTheShop) {
    // Stage 1 costs 30, so this is one ticket short.
    store().setInt("monkey_run_ticket", 29);
    openPanel();
    ASSERT_TRUE(testsupport::tapNode(std::string(kPanel) + "Button_Play"));
    advance(1);
    EXPECT_TRUE(home_->getChildByName(kRunShopName));
    EXPECT_EQ(runMiniGameTickets(), 29);
    // A pack tap stores this event as the target before its request.
    setPurchaseTargetSelector(0);
    ASSERT_TRUE(testsupport::tapNode(std::string(kRunShopName) + "/RunMiniGameShop/Panel_Main/Text_Message/Node2/Button_PackClaim"));
    EXPECT_EQ(purchaseTargetSelector(), 1);
    // A kill in the frame of the tap must not send the pack to the magic pair.
    EXPECT_EQ(store().pendingWrites(), 0u) << "the selector reached the file before the request left";
    ASSERT_FALSE(java().messages().empty());
    EXPECT_EQ(java().messages().back(), 77);
}

TEST_F(RunMiniGameScreens, AWonEvenStageAdvancesWithItsChestPaidOnce) {
    // An even stage, so a chest of 3000 coins belongs to it. Opening the panel starts the advance
    // by itself.
    store().setInt("monkey_level", 2);
    setRunMiniGameStageFinished(true);
    const int coins = getCoins();
    auto* p = openPanel();
    // Play has to wait, or a tap could start a run while the stage is still changing.
    EXPECT_FALSE(p->playButton()->isEnabled()) << "held while the advance plays";
    advance(0.5);
    EXPECT_EQ(runMiniGameLevel(), 3) << "stored when the advance starts";
    EXPECT_EQ(getCoins(), coins + 3000);
    advance(1);
    EXPECT_TRUE(childOfType<RewardChestPopup2>(home_));
    advance(RunMiniGamePanel::kChestPopupWait + 1.5);
    EXPECT_TRUE(p->playButton()->isEnabled());
    EXPECT_EQ(getCoins(), coins + 3000) << "the chest popup only shows";
    // Slots count from 0, so slot 2 is stage 3.
    EXPECT_FLOAT_EQ(p->track().marker()->getPositionX(), p->track().slotX(2));
    // Gone before its chest: nothing more, nothing less after a new panel.
    p->removeFromParent();
    // p is gone with the old panel and is not used again. The finished mark was used up by the
    // first advance, so 8 s with a new panel change nothing.
    openPanel();
    advance(8);
    EXPECT_EQ(runMiniGameLevel(), 3);
    EXPECT_EQ(getCoins(), coins + 3000);
}

TEST_F(RunMiniGameScreens, StageEightHoldsUntilTheRestartPopup) {
    store().setInt("monkey_level", 8);
    setRunMiniGameStageFinished(true);
    openPanel();
    // Long enough for the advance to start, too short for the chest's wait, so the restart popup
    // must not be there yet.
    advance(2);
    EXPECT_EQ(runMiniGameLevel(), 8);
    EXPECT_FALSE(home_->getChildByName(kRunRestartName));
    advance(RunMiniGamePanel::kChestPopupWait + 1);
    ASSERT_TRUE(home_->getChildByName(kRunRestartName));
    // The stage goes back to 1 and the restart is counted by this button, not by the popup
    // appearing.
    ASSERT_TRUE(testsupport::tapNode(std::string(kRunRestartName) + "/RunMiniGameRestart/Panel_Main/Button_Action"));
    advance(1);
    EXPECT_EQ(runMiniGameLevel(), 1);
    EXPECT_EQ(runMiniGameRestartTimes(), 1);
    EXPECT_FLOAT_EQ(panel()->track().marker()->getPositionX(), panel()->track().slotX(0));
}

TEST_F(RunMiniGameScreens, DeliveredPackIsStoredAndShown) {
    home(0);
    // Target and bought mark together are what a delivered pack leaves behind. checkPurchases()
    // finds them and pays before it shows the popup.
    setPurchaseTargetSelector(1);
    markItemBought(28, true);
    const int coins = getCoins();
    checkPurchases(home_);
    // 30 is the balance of a store without a ticket entry.
    EXPECT_EQ(runMiniGameTickets(), 30 + 240);
    EXPECT_EQ(getCoins(), coins + 40000);
    auto* popup = dynamic_cast<RunMiniGamePurchasePopup*>(home_->getChildByName(kRunPurchaseName));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->shownKind(2), kRunTicketItem);
    ASSERT_TRUE(testsupport::tapNode(std::string(kRunPurchaseName) + "/RunMiniGamePurchase/Panel_Main/Button_Action"));
    advance(1);
    EXPECT_FALSE(home_->getChildByName(kRunPurchaseName));
    // Closing the popup must not pay a second time.
    EXPECT_EQ(getCoins(), coins + 40000);
}

TEST_F(RunMiniGameScreens, WinPanelBanksTheLevelTicketsOnce) {
    home(0);
    // The level's tickets wait in a static pool until a win panel is created, which moves them to
    // the balance: 30 + 12 = 42.
    RunMiniGameTicketPool::collectedRunTickets = 12;
    auto first = RunMiniGameWinTicketPanel::create();
    ASSERT_TRUE(first);
    EXPECT_EQ(runMiniGameTickets(), 42);
    EXPECT_FLOAT_EQ(first->oldPercent(), 0.0f) << "30 tickets pay stage 1; nothing towards stage 2";
    // 42 tickets pay stage 1 with 30 and leave 12 of the 32 for stage 2, which is 37.5 percent.
    EXPECT_FLOAT_EQ(first->newPercent(), 12.0f / 32 * 100);
    // Nothing is left in the pool for a second panel, so the balance stays.
    auto second = RunMiniGameWinTicketPanel::create();
    EXPECT_EQ(runMiniGameTickets(), 42);
}

}  // namespace
}  // namespace game
