// Panda maze screens in the real home scene: the board's taps, the fall and its offer, the stash and the
// deliveries, the build screen and its chain, the icon, the level counter and the win panel.
#include <string>

#include "engine/core/director.h"
#include "engine/fx/skeleton_node.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/app/home_scene.h"
#include "game/app/packed_record.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/level/level_end_popups.h"
#include "game/level/level_scene.h"
#include "game/progress/hud/ticket_pool.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/progress_test_util.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/app/text_tables.h"
#include "game/progress/store/coin_store_state.h"
#include "game/sidegames/maze/panda_maze_build.h"
#include "game/sidegames/maze/panda_maze_icon.h"
#include "game/sidegames/maze/panda_maze_level.h"
#include "game/sidegames/maze/panda_maze_panel.h"
#include "game/sidegames/maze/panda_maze_popups.h"
#include "game/sidegames/maze/panda_maze_shop.h"
#include "game/sidegames/maze/panda_maze_ui.h"
#include "support/ui_helpers.h"

namespace game {
namespace {

// The cast gives null for a missing node as well as for one that is not a text, so a wrong lookup
// fails the comparison with "?" and does not crash the test.
std::string textOf(const engine::Node* n) {
    if (auto* t = dynamic_cast<const engine::ui::Text*>(n)) return t->getString();
    return "?";
}

class PandaMazeScreens : public progress_test::StateTest {
protected:
    // Level, event window and maze state are stored before the home scene is created, so the scene
    // starts with them in place. Guide step 10 lies beyond the board steps 4 to 6 that the guide
    // test walks through.
    void SetUp() override {
        StateTest::SetUp();
        store().setInt("card_level", 40);
        setActivityEndTime(kActivityPandaMaze, static_cast<int>(now() + 100000));
        pandaMazeResetRound();
        pandaMazeSetGuideStep(10);
        HomeScene::setEntryKind(0);
        auto home = createHomeScene();
        engine::Director::instance().replaceSceneNow(home);
        // home_ does not own the scene. Once the local reference is gone, the pointer relies on
        // the director keeping the scene running.
        home_ = home.get();
        advance(1);
        // The home queue may have opened the maze by itself; each test opens its own.
        if (auto* p = findPandaMazePanel(home_)) p->removeFromParent();
    }
    void TearDown() override {
        // The director ends first, so the scene is shut down before the base class takes away the
        // state under it.
        engine::Director::instance().end();
        StateTest::TearDown();
    }
    // A maze under way: the panda at (1, 1), the goal at (3, 8), the given cells revealed.
    void startedAt(std::initializer_list<PandaMazeCell> revealed) {
        // The started flag is what makes the panel open on the board. Without it the panel opens
        // on the page with the play button.
        pandaMazeSetStarted(1);
        pandaMazeSetPandaCell(1, 1);
        pandaMazeSetGoalCell(3, 8);
        for (auto c : revealed) pandaMazeSetCellState(c.row, c.col, kCellRevealed);
    }
    // The returned pointer is not an owner: the home scene keeps the panel alive, so the pointer
    // must not be used after removeFromParent. The 0.6 s let the opening pass before a test taps.
    PandaMazeEventPanel* openPanel() {
        auto panel = createPandaMazeEventPanel();
        EXPECT_TRUE(panel);
        home_->addChild(panel.get(), 0, poolString(kMazePanelName));
        advance(0.6);
        return panel.get();
    }
    engine::Node* named(const char* name) { return home_->getChildByName(name); }
    HomeScene* home_ = nullptr;
};

TEST_F(PandaMazeScreens, TapsMoveOnlyToRevealedOpenCellsOneJumpOneLife) {
    startedAt({{5, 5}});
    auto* panel = openPanel();
    ASSERT_TRUE(panel->onBoard());
    const int lives = pandaMazeLives();
    for (PandaMazeCell c : {PandaMazeCell{0, 0}, PandaMazeCell{4, 4}, PandaMazeCell{1, 1}}) {
        SCOPED_TRACE(c.col);  // a wall, a hidden cell, the panda's own
        ASSERT_TRUE(testsupport::tapNode(panel->cellNode(c.row, c.col)));
        advance(0.5);
        EXPECT_EQ(pandaMazeLives(), lives);
        EXPECT_EQ(panel->pandaCell().row, 1);
    }
    // A revealed cell may be reached from anywhere, not just from next to it. The jump from (1, 1)
    // to (5, 5) still costs a single life.
    ASSERT_TRUE(testsupport::tapNode(panel->cellNode(5, 5)));
    advance(0.5);
    EXPECT_EQ(panel->pandaCell().row, 5);
    EXPECT_EQ(panel->pandaCell().col, 5);
    EXPECT_EQ(pandaMazeLives(), lives - 1) << "one jump, however far";
    // The stored row must agree with the panel's, as a reopened board is rebuilt from the stored
    // values.
    EXPECT_EQ(pandaMazeValue(kMazePandaRow), 5);
}

TEST_F(PandaMazeScreens, TheFirstStepIsFollowedByTheExitAndTheNextStepGuides) {
    startedAt({{5, 5}});
    pandaMazeSetGuideStep(4);
    auto* panel = openPanel();
    TutorialGuideLayer* guide = TutorialGuideLayer::shared();
    ASSERT_NE(guide, nullptr);
    guide->setVisible(false);  // the board reopened mid-ladder shows step 4 at once; start from a step
    pandaMazeSetGuideStep(4);
    ASSERT_TRUE(testsupport::tapNode(panel->cellNode(5, 5)));
    advance(0.5);
    // Landed: step 4 on the exit.
    ASSERT_TRUE(guide->isVisible());
    // Comparing the first eight bytes is enough to tell which message is shown, and keeps the
    // check independent of how the rest of the text is laid out.
    EXPECT_EQ(guide->bubbleText()->getString().substr(0, 8), localizedFromCatalog(kMazeCatalog, 4).substr(0, 8));
    // Both positions are converted to world space, since nodes under different parents cannot be
    // compared by their own coordinates.
    const auto at = [](const engine::Node* n) { return n->convertToWorldSpace(n->getAnchorPointInPoints()); };
    EXPECT_LT(at(guide->catcher()).distance(at(panel->cellNode(3, 8))), 2);
    // The stored step is already 5 while the bubble still shows step 4, so the counter names the
    // next step and not the visible one.
    EXPECT_EQ(pandaMazeGuideStep(), 5);
    const int lives = pandaMazeLives();
    // Its tap falls through to the hidden exit (no move), and step 5 shows the hand on an open cell.
    ASSERT_TRUE(testsupport::tapNode(guide->catcher()));
    advance(0.2);
    EXPECT_EQ(pandaMazeLives(), lives);
    ASSERT_TRUE(guide->isVisible());
    EXPECT_EQ(guide->bubbleText()->getString().substr(0, 8), localizedFromCatalog(kMazeCatalog, 5).substr(0, 8));
    ASSERT_TRUE(panel->guideHand()->isVisible());
    EXPECT_EQ(pandaMazeGuideStep(), 6);
    // Its tap ends the board's guide and hides the hand; the board plays on.
    ASSERT_TRUE(testsupport::tapNode(guide->catcher()));
    advance(0.5);
    EXPECT_FALSE(guide->isVisible());
    EXPECT_FALSE(panel->guideHand()->isVisible());
    EXPECT_FALSE(panel->isBusy());
}

TEST_F(PandaMazeScreens, AStepStoresItsCellsYieldAndRevealBeforeThePandaLands) {
    // Layout 1: a coin chest at (1, 4), a pumpkin above it at (0, 4).
    auto values = PackedRecord::parse(store().getString("panda_maze_config"));
    ASSERT_GT(values.size(), static_cast<std::size_t>(kMazeLayout));
    // The test needs layout 1 for its known chest and pumpkin. The edited record is stored first
    // and loaded afterwards, as the load is what brings the new layout into use.
    values[kMazeLayout] = 1;
    store().setString("panda_maze_config", PackedRecord::format(values));
    loadPandaMazeConfig();
    startedAt({});
    // The chest must be shown before it can be stepped on. The step then turns it from kCellShown
    // to kCellTaken, while the cell beside it at (1, 5) becomes kCellRevealed.
    pandaMazeSetCellState(1, 4, kCellShown);
    auto* panel = openPanel();
    ASSERT_TRUE(panel->onBoard());
    ASSERT_EQ(panel->cellKind(1, 4), kMazeCoinChest);
    const int lives = pandaMazeLives();
    ASSERT_TRUE(testsupport::tapNode(panel->cellNode(1, 4)));
    // A stop while the panda is in the air finds the whole step stored.
    advance(0.1);
    EXPECT_EQ(pandaMazeLives(), lives - 1);
    EXPECT_EQ(pandaMazeCellState(1, 4), kCellTaken);
    EXPECT_GE(pandaMazeBagKind(0), 0) << "the chest's yield is in the bag";
    EXPECT_GT(pandaMazeBagCount(0), 0);
    EXPECT_EQ(pandaMazePandaCell().col, 4);
    EXPECT_EQ(pandaMazeCellState(0, 4), kCellShown) << "the revealed pumpkin is shown";
    EXPECT_EQ(pandaMazeCellState(1, 5), kCellRevealed);
    // The bag is read in mid-air and again after the landing. An equal count proves that the
    // landing animation does not add the yield a second time.
    const int bag = pandaMazeBagCount(0);
    advance(3.0);
    EXPECT_EQ(pandaMazeBagCount(0), bag) << "the landing only shows it";
    EXPECT_FALSE(panel->cover(0, 4)->isVisible());
}

TEST_F(PandaMazeScreens, TheFirstStepChargesOnceAlsoAfterReopeningAndTheBoardIsRestored) {
    pandaMazeAddTickets(30);
    // The maze is not started here, so the panel opens on its first page and the play button has
    // to lead to the board.
    auto* panel = openPanel();
    ASSERT_FALSE(panel->onBoard());
    ASSERT_TRUE(testsupport::tapNode(panel->playButton()));
    advance(0.5);
    ASSERT_TRUE(panel->onBoard());
    const PandaMazeCell start = panel->pandaCell();
    // The test does not choose the layout, so it looks for an open neighbour of the start itself.
    // The start is part of its own neighbourhood and has to be left out; -1 stays if nothing fits.
    PandaMazeCell next{-1, -1};
    for (const auto& c : pandaMazeNeighbourhood(start.row, start.col))
        if (!isPandaMazeWall(panel->cellKind(c.row, c.col)) && (c.row != start.row || c.col != start.col)) next = c;
    ASSERT_GE(next.row, 0);
    ASSERT_TRUE(testsupport::tapNode(panel->cellNode(next.row, next.col)));
    // The wait covers the jump and the reveal, so the next tap does not meet a busy board.
    advance(2.5);
    EXPECT_EQ(pandaMazeTickets(), 30);
    ASSERT_TRUE(testsupport::tapNode(panel->cellNode(start.row, start.col)));
    advance(2.5);
    EXPECT_EQ(pandaMazeTickets(), 30) << "later steps take none";
    // The goal is read now because the panel goes away with the next line, and the reopened one
    // has to show the same cell.
    const PandaMazeCell goal = panel->goalCell();
    panel->removeFromParent();

    panel = openPanel();
    EXPECT_TRUE(panel->onBoard());
    EXPECT_EQ(panel->pandaCell().row, start.row);
    EXPECT_EQ(panel->pandaCell().col, start.col);
    EXPECT_EQ(panel->goalCell().row, goal.row);
    EXPECT_EQ(panel->goalCell().col, goal.col);
    EXPECT_FALSE(panel->cover(next.row, next.col)->isVisible()) << "revealed cells stay revealed";
    ASSERT_TRUE(testsupport::tapNode(panel->cellNode(next.row, next.col)));
    advance(2.5);
    EXPECT_EQ(pandaMazeTickets(), 30) << "a resumed maze is not charged again";
}

TEST_F(PandaMazeScreens, TheLastStepFallsAndTheOfferContinuesOrSendsToTheShop) {
    startedAt({{1, 3}});  // a path cell two to the right
    // One life is left, so the next step is the last. Four tickets are one fewer than the continue
    // costs.
    pandaMazeAddLives(1 - pandaMazeLives());
    pandaMazeAddTickets(4 - pandaMazeTickets());
    auto* panel = openPanel();
    ASSERT_TRUE(testsupport::tapNode(panel->cellNode(1, 3)));
    // No time has passed since the tap. The stored pose is already the fall while the animation
    // still walks, so closing the game during the jump would not undo it.
    EXPECT_EQ(pandaMazePandaPose(), kFallRight) << "the fall is stored with the step";
    EXPECT_EQ(panel->panda()->getCurrentAnimation(), "right_walk") << "and shown after the jump";
    advance(0.5);
    EXPECT_EQ(pandaMazeLives(), 0);
    EXPECT_EQ(pandaMazePandaPose(), kFallRight);
    EXPECT_EQ(panel->panda()->getCurrentAnimation(), "right_die");
    // The offer waits for the fall to be seen: it is missing 0.5 s after the tap and present after
    // 1.5 s.
    EXPECT_EQ(named("Layer_PandaMazeOffer"), nullptr);
    advance(1.0);
    auto* offer = dynamic_cast<PandaMazeOfferPopup*>(named("Layer_PandaMazeOffer"));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->continuePrice(), 5);

    ASSERT_TRUE(testsupport::tapNode(offer->continueButton()));
    advance(0.5);
    EXPECT_NE(named(kMazeGoodsName), nullptr) << "4 tickets: the shop";
    EXPECT_EQ(pandaMazeTickets(), 4);
    // The shop is removed so that taps reach the offer again. The offer itself stayed open through
    // the refused continue.
    named(kMazeGoodsName)->removeFromParent();

    pandaMazeAddTickets(1);
    ASSERT_TRUE(testsupport::tapNode(offer->continueButton()));
    // Again no time has passed: tickets, lives and pose change with the tap, and the later second
    // is just for the offer to close and the counter to show X5.
    EXPECT_EQ(pandaMazeTickets(), 0) << "stored by the tap";
    EXPECT_EQ(pandaMazeLives(), 5);
    EXPECT_EQ(pandaMazePandaPose(), kIdleRight);
    advance(1);
    EXPECT_EQ(named("Layer_PandaMazeOffer"), nullptr);
    EXPECT_EQ(textOf(panel->livesText()), "X5");
}

TEST_F(PandaMazeScreens, GivingUpOnTheThirdMazeKeepsTheRoundsGoods) {
    pandaMazeNextNumber();
    pandaMazeNextNumber();
    startedAt({});
    // With no lives left the panel brings up the offer on opening, so the test needs no step to
    // get there.
    pandaMazeAddLives(-10);
    pandaMazeAddPumpkins(3);
    pandaMazeAddPumpkinStash(7);
    pandaMazeAddCandies(40);
    pandaMazeAddBuildIndex(2);
    // These coins are in the bag and not yet paid out, so giving up loses them. The pumpkins,
    // stash, candies and builds set above belong to the player and must survive.
    pandaMazeAddToBag(kItemCoins, 500);
    const int tickets = pandaMazeTickets();
    openPanel();
    advance(1);
    auto* offer = dynamic_cast<PandaMazeOfferPopup*>(named("Layer_PandaMazeOffer"));
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(testsupport::tapNode(offer->giveUpButton()));
    advance(1);
    EXPECT_EQ(pandaMazeNumber(), 0);
    EXPECT_EQ(pandaMazeFilledBagSlots(), 0);
    // Giving up starts a new round with a full set of 10 lives and takes no tickets for it.
    EXPECT_EQ(pandaMazeLives(), 10);
    EXPECT_EQ(pandaMazeTickets(), tickets);
    EXPECT_EQ(pandaMazePumpkins(), 3);
    EXPECT_EQ(pandaMazePumpkinStash(), 7);
    EXPECT_EQ(pandaMazeCandies(), 40);
    EXPECT_EQ(pandaMazeBuildIndex(), 2);
}

TEST_F(PandaMazeScreens, StashButtonFollowsTheStashAndDeliveriesPayAtDelivery) {
    struct Case { int stash; const char* price; bool enabled; int request; };
    for (const Case c : {Case{5, "$9.99", false, 0}, Case{6, "$4.99", true, 120}, Case{12, "$2.99", true, 121}}) {
        SCOPED_TRACE(c.stash);
        pandaMazeAddPumpkinStash(-1);
        pandaMazeAddPumpkinStash(c.stash);
        auto stash = Popup::create<PandaMazeStashPopup>();
        ASSERT_TRUE(stash);
        home_->addChild(stash.get(), 0, poolString(kMazeStashName));
        advance(0.5);
        EXPECT_EQ(textOf(stash->priceText()), c.price);
        EXPECT_EQ(stash->buyButton()->isEnabled(), c.enabled);
        // Older messages are cleared so that what is recorded afterwards comes from this tap
        // alone.
        java().clearRecords();
        // A disabled button must turn the touch away, which the second helper checks. No purchase
        // message may follow in that case.
        if (c.enabled) EXPECT_TRUE(testsupport::tapNode(stash->buyButton()));
        else EXPECT_TRUE(testsupport::tapRefusedNode(stash->buyButton()));
        if (c.request) EXPECT_EQ(java().messages(), std::vector<int>{c.request});
        else EXPECT_TRUE(java().messages().empty());
        if (c.stash == 12) {
            store().setInt("gold_count", 0);
            const int items = getItemCount(1), tickets = pandaMazeTickets();
            // Marking the item as bought and then checking purchases plays the part of a finished
            // payment. The goods are credited in that check, before any popup is claimed.
            markItemBought(71, true);
            checkPurchases(home_);
            // Delivery empties the full stash and pays its contents in one go: 20000 coins, two
            // pieces of item 1 and 80 tickets.
            EXPECT_EQ(pandaMazePumpkinStash(), 0);
            EXPECT_EQ(getCoins(), 20000);
            EXPECT_EQ(getItemCount(1), items + 2);
            EXPECT_EQ(pandaMazeTickets(), tickets + 80);
            EXPECT_EQ(textOf(stash->priceText()), "$9.99") << "the open stash is redrawn";
            auto* done = dynamic_cast<PandaMazePumpkinCompletePopup*>(named(kMazeStashDoneName));
            ASSERT_NE(done, nullptr);
            ASSERT_TRUE(testsupport::tapNode(done->claimButton()));
            // The wait is long enough for the claim's flight to land, so a second payment on
            // arrival would show in the balance.
            advance(3);
            EXPECT_EQ(getCoins(), 20000) << "the claim only flies";
        }
        stash->removeFromParent();
    }
    const int tickets = pandaMazeTickets();
    // The ticket pack follows the same path: the 130 tickets arrive with the purchase check, and
    // claiming them adds nothing more.
    markItemBought(68, true);
    checkPurchases(home_);
    EXPECT_EQ(pandaMazeTickets(), tickets + 130);
    auto* goods = dynamic_cast<PandaMazeGoodsPurchasedPopup*>(named(kMazeGoodsDoneName));
    ASSERT_NE(goods, nullptr);
    EXPECT_EQ(goods->packLayout()->getName(), "Node_Step3");
    EXPECT_TRUE(goods->packLayout()->isVisible());
    ASSERT_TRUE(testsupport::tapNode(goods->claimButton()));
    advance(3);
    EXPECT_EQ(pandaMazeTickets(), tickets + 130) << "once";
}

class PandaMazeBuildScreen : public PandaMazeScreens {
protected:
    // No time is advanced here, unlike in openPanel, so a test can tap during the opening lock.
    // The scene owns the panel and the caller gets a plain pointer.
    PandaMazeBuildPanel* openBuild() {
        auto build = createPandaMazeBuildPanel();
        EXPECT_TRUE(build);
        home_->addChild(build.get(), 0, poolString(kMazeBuildName));
        return build.get();
    }
};

TEST_F(PandaMazeBuildScreen, OpeningIgnoresTapsThenARefusalLocksTwoSeconds) {
    auto* build = openBuild();
    // The first tap comes at 0.2 s, inside the opening lock. At 0.3 s touches are still off, and
    // at 0.6 s they are on again.
    advance(0.2);
    ASSERT_TRUE(testsupport::tapNode(build->buildButton()));
    advance(0.1);
    EXPECT_TRUE(build->touchEnabled() == false) << "taps in the first 0.4167 s are ignored";
    advance(0.3);
    ASSERT_TRUE(build->touchEnabled());
    ASSERT_TRUE(testsupport::tapNode(build->buildButton()));
    EXPECT_FALSE(build->touchEnabled()) << "no candies: the refusal";
    // The lock of about two seconds is checked from both sides: still closed after 1.9 s and open
    // after 2.1 s.
    advance(1.9);
    EXPECT_FALSE(build->touchEnabled());
    advance(0.2);
    EXPECT_TRUE(build->touchEnabled());
    EXPECT_EQ(pandaMazeBuildIndex(), 0);
}

TEST_F(PandaMazeBuildScreen, TheFourthBuildCompletesStageOneWithTwoDistinctRewards) {
    // Three builds are done, so the next is the fourth and completes the first stage. Its price is
    // the 100 candies added here.
    pandaMazeAddBuildIndex(3);
    pandaMazeAddCandies(100);
    auto* build = openBuild();
    advance(0.5);
    EXPECT_EQ(textOf(build->costText()), "100");
    ASSERT_TRUE(testsupport::tapNode(build->buildButton()));
    EXPECT_EQ(pandaMazeCandies(), 0);
    EXPECT_EQ(pandaMazeBuildIndex(), 4);
    // The drawn gifts stay in a static member, so they can be read right after the tap, long
    // before the reward popup shows them.
    ASSERT_EQ(PandaMazeBuildPanel::stageGifts.size(), 2u);
    EXPECT_NE(PandaMazeBuildPanel::stageGifts[0].kind, PandaMazeBuildPanel::stageGifts[1].kind);
    advance(1.05);
    // The stored index is 4 and belongs to the next stage by now, but the bar first fills to 4/4.
    // It turns to 0/4 later, when the reward popup is up.
    EXPECT_EQ(textOf(build->progressText()), "4/4");
    advance(0.1);
    EXPECT_NE(named(kMazeChestBoxName), nullptr);
    advance(3.5);
    auto* reward = dynamic_cast<PandaMazeBuildCompletePopup*>(named(kMazeBuildDoneName));
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->layout()->getName(), "Node_1");
    EXPECT_EQ(textOf(build->progressText()), "0/4") << "the next stage's bar";
    // Where the button sits for the fifth build.
    const auto b4 = build->build(4)->getPosition();
    // build(4) is the fifth picture, counted from zero. The button group has moved to it, 220 to
    // the right and 95 below its position.
    EXPECT_FLOAT_EQ(build->buildGroup()->getPositionX(), b4.x + 220);
    EXPECT_FLOAT_EQ(build->buildGroup()->getPositionY(), b4.y - 95);
}

TEST_F(PandaMazeBuildScreen, TheThirtiethBuildRunsTheChainAndStartsThePictureAgain) {
    pandaMazeAddBuildIndex(29);
    pandaMazeAddCandies(1890);
    store().setInt("gold_count", 0);
    auto* build = openBuild();
    advance(0.5);
    ASSERT_TRUE(testsupport::tapNode(build->buildButton()));
    int giftCoins = 0;
    // The amount of coins among the random gifts is not known beforehand, so it is taken from the
    // drawn gifts and added to the 120000.
    for (const auto& g : PandaMazeBuildPanel::stageGifts) giftCoins += g.kind == kItemCoins ? g.count : 0;
    EXPECT_EQ(getCoins(), 120000 + giftCoins) << "stored with the build";
    // The stored index wraps from 29 to 0 with the tap, although the popups of the finished
    // picture are still to come.
    EXPECT_EQ(pandaMazeBuildIndex(), 0);
    advance(5);
    auto* reward = dynamic_cast<PandaMazeBuildCompletePopup*>(named(kMazeBuildDoneName));
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->layout()->getName(), "Node_3");
    // From here each tap opens the next popup: the claim leads to the found-all popup, then the
    // congratulations, then the info popup, whose button closes the build screen. Each wait lets
    // the next one appear, since the lookup by name fails until it is there.
    ASSERT_TRUE(testsupport::tapNode(reward->claimButton()));
    advance(2);
    ASSERT_NE(named(kMazeFoundAllName), nullptr);
    ASSERT_TRUE(testsupport::tapNode(std::string(kMazeFoundAllName) + "/Root/Button_Action", home_));
    advance(1);
    ASSERT_NE(named(kMazeBuildCongratsName), nullptr);
    ASSERT_TRUE(testsupport::tapNode(std::string(kMazeBuildCongratsName) + "/Root/Button_Action", home_));
    advance(2);
    ASSERT_NE(named(kMazeBuildInfoName), nullptr);
    // The counter is read while the build screen is still open. Once the info popup is confirmed,
    // the screen leaves the scene and this pointer must not be used.
    EXPECT_EQ(textOf(build->buildsText()), "0/30");
    ASSERT_TRUE(testsupport::tapNode(std::string(kMazeBuildInfoName) + "/Root/Button_Action", home_));
    advance(2);
    EXPECT_EQ(named(poolString(kMazeBuildName).c_str()), nullptr) << "the build screen closed";
    EXPECT_EQ(getCoins(), 120000 + giftCoins) << "the flights only show";

    // Reopening proves that the restart is stored and not just drawn: the price is back at 20, the
    // first gift is on show and the first picture is hidden.
    build = openBuild();
    advance(0.5);
    EXPECT_EQ(textOf(build->buildsText()), "0/30");
    EXPECT_EQ(textOf(build->costText()), "20");
    EXPECT_EQ(textOf(build->progressText()), "0/4");
    EXPECT_TRUE(build->giftIcon(0)->isVisible());
    EXPECT_FALSE(build->build(0)->isVisible());
}

TEST_F(PandaMazeScreens, TheIconHidesTheSecondTheWindowEnds) {
    auto icon = initPandaMazeEventIcon();
    ASSERT_TRUE(icon);
    home_->addChild(icon.get());
    // 65 tickets make two plays of 30 with 5 left over, so the badge reads 2.
    pandaMazeAddTickets(65 - pandaMazeTickets());
    advance(1);
    EXPECT_TRUE(icon->sceneRoot()->isVisible());
    EXPECT_TRUE(icon->badge()->isVisible());
    EXPECT_EQ(textOf(icon->badgeText()), "2");
    // The end is put one second ahead and the clock is moved by that second, so the current time
    // equals the end. The frames that follow give the icon the chance to notice it.
    setActivityEndTime(kActivityPandaMaze, static_cast<int>(now() + 1));
    advanceClock(1);
    advance(1.0);
    EXPECT_FALSE(icon->sceneRoot()->isVisible());
}

class PandaMazeLevel : public PandaMazeScreens {
protected:
    // The level replaces the home scene, so tests go on with the returned level and leave home_
    // alone.
    LevelScene* enterLevel() {
        auto scene = LevelScene::create();
        EXPECT_TRUE(scene);
        engine::Director::instance().replaceSceneNow(scene);
        return scene.get();
    }
    // The ticket panel is a child of the win streak panel and is found there by name. The result
    // is null if the child is missing or of another type, so callers check it first.
    PandaMazeWinTicketPanel* winPanel(LevelScene* level) {
        auto win = Popup::create<WinStreakPanel>(level, 100);
        EXPECT_TRUE(win);
        level->addChild(win.get(), 10);
        win_ = win;
        return dynamic_cast<PandaMazeWinTicketPanel*>(win->getChildByName(kMazeWinPanelName));
    }
    // Keeps the win streak panel alive for the whole test, along with the ticket panel that is
    // handed out as a plain pointer.
    engine::RefPtr<WinStreakPanel> win_;
};

TEST_F(PandaMazeLevel, TheWinPanelBanksOnceAndWrapsAWholePlay) {
    // 29 stored tickets and 1 collected in the level make exactly 30, the number at which the bar
    // wraps.
    pandaMazeAddTickets(29 - pandaMazeTickets());
    LevelScene* level = enterLevel();
    PandaMazeTicketPool::count = 1;
    auto* panel = winPanel(level);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(pandaMazeTickets(), 30);
    // Creating the panel moves the level's tickets to the stored total and empties the pool, so
    // nothing is left there to be banked again.
    EXPECT_EQ(PandaMazeTicketPool::count, 0);
    // The bar starts at 29 / 30, about 96.67 %. The new value is 0 and not 100, because 30 tickets
    // make a whole play and leave no remainder.
    EXPECT_NEAR(panel->oldPercent(), 29.0f / 30.0f * 100, 1e-3);
    EXPECT_FLOAT_EQ(panel->newPercent(), 0);
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(panel->bar());
    ASSERT_NE(bar, nullptr);
    // Half a second and one more frame catch the bar just after it starts to move. It has to rise
    // first, as a direct run to the new value would go down from 96.67 to 0.
    advance(0.5 + 1.0 / 60);
    EXPECT_GT(bar->getPercent(), panel->oldPercent()) << "on to 100 first";
    advance(2);
    EXPECT_FLOAT_EQ(bar->getPercent(), 0);
    EXPECT_EQ(textOf(panel->playsText()), "1");
    EXPECT_EQ(textOf(panel->progressText()), "0/30");
    EXPECT_TRUE(panel->readyMark()->isVisible());
}

TEST_F(PandaMazeLevel, OutsideTheEventTheCounterHidesButCounts) {
    // The window closed ten seconds ago, before the level is entered.
    setActivityEndTime(kActivityPandaMaze, static_cast<int>(now() - 10));
    enterLevel();
    // The counter's node exists even outside the event and is merely hidden, so tickets still have
    // a place to fly to.
    ASSERT_NE(PandaMazeTicketPool::pool().holder(), nullptr);
    EXPECT_FALSE(PandaMazeTicketPool::pool().holder()->isVisible());
    flyPandaMazeTicketToPool({300, 300}, 3);
    // The three tickets count from the moment the flight starts, not from when it lands.
    EXPECT_EQ(PandaMazeTicketPool::count, 3);
    advance(2);
    EXPECT_EQ(PandaMazeTicketPool::count, 3) << "a fly-in's refresh keeps the count";
}

}  // namespace
}  // namespace game
