// The magic pair screens inside a real home scene: the board's deal, turns, matches, moves, boosters
// and its end; the event panel's play and cleared levels; the shop; the icon, counter and win panel.
#include <gtest/gtest.h>

#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "engine/nodes/sprite.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/platform/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/app/game_clock.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/events/magic_pair/magic_pair_board.h"
#include "game/events/magic_pair/magic_pair_icon.h"
#include "game/events/magic_pair/magic_pair_panel.h"
#include "game/events/magic_pair/magic_pair_popups.h"
#include "game/events/magic_pair/magic_pair_state.h"
#include "game/events/magic_pair/magic_pair_ui.h"
#include "game/sidegames/runner/run_game_state.h"
#include "game/progress/chests/reward_chest_popup.h"
#include "game/progress/items/coins.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/store/coin_store_state.h"
#include "support/game_test.h"
#include "support/ui_helpers.h"

namespace game {
namespace {

// Plays the magic pair event inside a home scene: the board with its tiles, moves and boosters,
// the event panel, the shop, and the icon, counter and win panel. A test stores a record, opens a
// board or panel, taps nodes and steps the clock. Progress is stored when the deciding tap or step
// happens and the animations follow, so the state is often checked before the screen. The panel
// leads to the board, and a won or abandoned board brings the panel back. The waits matter: a
// board with a check pending takes no input.
class MagicPairScreensTest : public testsupport::GameTest {
protected:
    // The end time and the settings come before the home scene, which is built with the event
    // running. The gate that returns true keeps this fixture from blocking queued popups.
    void SetUp() override {
        GameTest::SetUp();
        store().setInt("card_level", 40);
        store().setInt("merge_guide", 3);
        registerPopupQueueGate("magic pair screens test", [] { return true; });
        setActivityEndTime(kMagicPairKind, gameClockSeconds() + 100000);
        HomeScene::setEntryKind(0);
        engine::Director::instance().replaceSceneNow(createHomeScene());
        advance(0.1);
    }
    engine::Settings& store() { return engine::Settings::instance(); }
    HomeScene* home() const { return HomeScene::current(); }
    // boosters, level, cleared, tickets; the turn guide already seen.
    void setRecord(int boosters, int level, int cleared, int tickets, int complete = 0) {
        // Writes boosters, level, cleared, tickets, two fixed fields and the round-complete flag:
        // setRecord(2, 1, 0, 29) gives "2*1*0*29*0*1*0". The key must keep this exact spelling, as
        // it is the one the load below reads.
        store().setString("maigic_pair_config", std::to_string(boosters) + "*" + std::to_string(level) + "*" +
                                                    std::to_string(cleared) + "*" + std::to_string(tickets) + "*0*1*" +
                                                    std::to_string(complete));
        loadMagicPairConfig();
    }
    // The home scene holds the board after this returns, so the plain pointer is good only until
    // the board is removed. It can be null and callers check it; the wait lets the deal finish.
    MagicPairBoard* openBoard() {
        auto board = Popup::create<MagicPairBoard>();
        EXPECT_TRUE(board);
        if (!board) return nullptr;
        home()->addChild(board.get(), 0, poolString(kMagicPairBoardName));
        advance(1.2);
        return board.get();
    }
    // True means the tap reached the tile's button. A locked board ignores it all the same, so
    // check faceUp for the effect.
    bool tapTile(MagicPairBoard* board, const MagicPairTile* tile) { return testsupport::tapNode(tile->slot()->getChildByName("Button_Tile")); }
    // Two tiles of one kind, or of two kinds.
    std::pair<MagicPairTile*, MagicPairTile*> pick(MagicPairBoard* board, bool same) {
        const auto& t = board->tiles();
        // Takes the first fitting pair in deal order, or two nulls if there is none. The pointers
        // go stale once a match removes the tiles, so pick again for each try.
        for (std::size_t i = 0; i < t.size(); ++i)
            for (std::size_t j = i + 1; j < t.size(); ++j)
                if ((t[i]->kind == t[j]->kind) == same) return {t[i].get(), t[j].get()};
        return {nullptr, nullptr};
    }
    // Plays one whole turn, which costs a move whether it matches or not. The wait is longer for a
    // match, whose tiles have to leave the board before the next pick. A failed ASSERT here ends
    // only this helper.
    void tryPair(MagicPairBoard* board, bool same) {
        auto [a, b] = pick(board, same);
        ASSERT_TRUE(a && b);
        ASSERT_TRUE(tapTile(board, a));
        ASSERT_TRUE(tapTile(board, b));
        advance(same ? 1.3 : 0.8);
    }
    // Adds the difference, which is negative when the balance has to go down.
    void setCoins(int n) { addCoins(n - getCoins()); }
};

TEST_F(MagicPairScreensTest, TheDealPutsEachKindOnTwoTilesAndLevelOneOpensWithAPair) {
    setRecord(2, 1, 0, 0);
    auto* board = openBoard();
    ASSERT_TRUE(board);
    ASSERT_EQ(board->tiles().size(), 6u);
    // On level 1 the first two tiles always match, so a new player starts with a pair.
    EXPECT_EQ(board->tiles()[0]->kind, 0);
    EXPECT_EQ(board->tiles()[1]->kind, 0);
    std::map<int, int> kinds;
    for (const auto& t : board->tiles()) ++kinds[t->kind];
    for (const auto& [kind, n] : kinds) EXPECT_EQ(n, 2) << kind;
    EXPECT_EQ(board->moves(), 5);
    // Picture numbers start at 1 and kinds at 0: kind 0 shows item1.png.
    EXPECT_EQ(board->tiles()[2]->picture()->getSpriteFrameName(), "prize/task/item" + std::to_string(board->tiles()[2]->kind + 1) + ".png");
}

TEST_F(MagicPairScreensTest, AnOddLayoutLeavesItsLastSlotEmpty) {
    // Announced before the board is built, since that is when the message is logged.
    expectLog("the last one stays empty");
    setRecord(2, 10, 0, 0);
    auto* board = openBoard();
    ASSERT_TRUE(board);
    // Fourteen tiles are seven pairs; the slot left over cannot have a partner and is hidden.
    EXPECT_EQ(board->tiles().size(), 14u);
    EXPECT_FALSE(board->levelLayout()->getChildByName("Slot_14")->isVisible());
    EXPECT_EQ(board->moves(), 5) << "a level outside 1..8 has 5 moves";
}

TEST_F(MagicPairScreensTest, TheLastPairOnTheLastMoveClearsTheLevelAndThePanelComesBack) {
    setRecord(2, 1, 0, 0);
    auto* board = openBoard();
    ASSERT_TRUE(board);
    // Five moves are planned to the last: two misses leave 3, two matches leave 1, and the third
    // match ends on 0 with the board empty.
    tryPair(board, false);
    tryPair(board, false);
    EXPECT_EQ(board->moves(), 3);
    tryPair(board, true);
    tryPair(board, true);
    auto [a, b] = pick(board, true);
    ASSERT_TRUE(tapTile(board, a));
    ASSERT_TRUE(tapTile(board, b));
    // Checked before any time passes, so an app stopped during the animation keeps the win.
    EXPECT_TRUE(isMagicPairLevelCleared()) << "stored with the tap that finds the last pair";
    advance(0.4);
    EXPECT_EQ(board->moves(), 0);
    // Zero moves alone must not bring up the offer; the cleared board comes first.
    EXPECT_FALSE(board->giveUpButton()->isVisible()) << "no out-of-moves buttons on a cleared board";
    advance(1.0);
    EXPECT_NE(home()->getChildByName(kMagicPairWinName), nullptr);
    advance(3.5);
    EXPECT_EQ(findMagicPairBoard(home()), nullptr);
    EXPECT_NE(findMagicPairPanel(home()), nullptr);
}

TEST_F(MagicPairScreensTest, AMismatchOnTheLastMoveLocksTheBoardAndOffersMoreMoves) {
    setRecord(2, 1, 0, 0);
    // Exactly the price of more moves, so the balance ends at 0.
    setCoins(5000);
    auto* board = openBoard();
    ASSERT_TRUE(board);
    for (int i = 0; i < 5; ++i) tryPair(board, false);
    EXPECT_EQ(board->moves(), 0);
    EXPECT_TRUE(board->isLocked());
    EXPECT_TRUE(board->giveUpButton()->isVisible());
    advance(0.5);
    // The offer slides into view at height 124 and, once bought, back below the screen to -132.
    EXPECT_EQ(board->moreMovesButton()->getPosition(), (engine::Vec2{641, 124}));
    // A matching pair is used so that, if the lock failed, a tile would really turn.
    auto [a, b] = pick(board, true);
    ASSERT_TRUE(tapTile(board, a));
    EXPECT_FALSE(a->faceUp) << "a locked board takes no tile";
    ASSERT_TRUE(testsupport::tapNode(board->moreMovesButton()));
    EXPECT_EQ(getCoins(), 0);
    EXPECT_EQ(board->moves(), 3);
    EXPECT_FALSE(board->isLocked());
    advance(0.5);
    EXPECT_EQ(board->moreMovesButton()->getPosition(), (engine::Vec2{641, -132}));
}

TEST_F(MagicPairScreensTest, ABoosterPairCostsNoMoveAndTheShopOpensWhenCoinsAreShort) {
    setRecord(1, 2, 0, 0);
    auto* board = openBoard();
    ASSERT_TRUE(board);
    const std::size_t tiles = board->tiles().size();
    // One tile is already face up when the booster is used, and the pair must still be completed
    // without a charge.
    ASSERT_TRUE(tapTile(board, board->tiles()[0].get()));
    ASSERT_TRUE(testsupport::tapNode(board->boosterButton()));
    EXPECT_EQ(magicPairBoosters(), 0);
    advance(1.0);
    advance(1.0);
    EXPECT_EQ(board->tiles().size(), tiles - 2);
    // Level 2 starts with 7 moves and still has them.
    EXPECT_EQ(board->moves(), 7) << "the booster's pair is free";
    // With no booster left the button asks for coins, and 2999 do not cover it: the shop opens,
    // and coins and tiles stay as they are.
    setCoins(2999);
    advance(1.0);
    ASSERT_TRUE(testsupport::tapNode(board->boosterButton()));
    EXPECT_NE(home()->getChildByName(kMagicPairShopName), nullptr);
    EXPECT_EQ(getCoins(), 2999);
    EXPECT_EQ(magicPairBoosters(), 0);
    EXPECT_EQ(board->tiles().size(), tiles - 2);
}

TEST_F(MagicPairScreensTest, ABoosterOnTheLastPairStoresTheClearWithItsPrice) {
    setRecord(1, 1, 0, 0);
    auto* board = openBoard();
    ASSERT_TRUE(board);
    // Two matches take four of the six tiles, so the booster has only the last pair to find.
    tryPair(board, true);
    tryPair(board, true);
    ASSERT_EQ(board->tiles().size(), 2u);
    ASSERT_TRUE(testsupport::tapNode(board->boosterButton()));
    // Before the pair even turns, a stop finds the booster spent and the level cleared.
    EXPECT_EQ(magicPairBoosters(), 0);
    EXPECT_TRUE(isMagicPairLevelCleared());
    advance(2.0);
    EXPECT_TRUE(board->tiles().empty());
    EXPECT_NE(home()->getChildByName(kMagicPairWinName), nullptr);
}

TEST_F(MagicPairScreensTest, ABoosterWhileACheckIsPendingIsIgnored) {
    setRecord(1, 2, 0, 0);
    auto* board = openBoard();
    ASSERT_TRUE(board);
    auto [a, b] = pick(board, false);
    ASSERT_TRUE(tapTile(board, a));
    ASSERT_TRUE(tapTile(board, b));
    // Two different tiles are up and not yet judged. A booster now would act on a turn in
    // progress, so the board stays locked until the check has cost its move, 7 to 6.
    EXPECT_TRUE(board->isLocked());
    ASSERT_TRUE(testsupport::tapNode(board->boosterButton()));
    EXPECT_EQ(magicPairBoosters(), 1) << "nothing spent";
    advance(1.0);
    EXPECT_EQ(board->moves(), 6);
    EXPECT_FALSE(board->isLocked());
}

TEST_F(MagicPairScreensTest, QuitAsksFirstThenRemovesTheBoardAndBringsThePanel) {
    setRecord(2, 3, 0, 0);
    auto* board = openBoard();
    ASSERT_TRUE(board);
    ASSERT_TRUE(testsupport::tapNode("Panel_Right/Button_Close", board->root()));
    auto* quit = dynamic_cast<LayerMagicPairQuit*>(home()->getChildByName(kMagicPairQuitName));
    ASSERT_NE(quit, nullptr);
    advance(0.5);
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Keep", quit->root()));
    advance(0.5);
    EXPECT_NE(findMagicPairBoard(home()), nullptr) << "keep playing: the board goes on";
    ASSERT_TRUE(testsupport::tapNode("Panel_Right/Button_Close", board->root()));
    // Keeping on closed the first question, so the new popup has to be looked up again; the old
    // pointer is no longer valid.
    quit = dynamic_cast<LayerMagicPairQuit*>(home()->getChildByName(kMagicPairQuitName));
    ASSERT_NE(quit, nullptr);
    advance(0.5);
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Quit", quit->root()));
    EXPECT_EQ(findMagicPairBoard(home()), nullptr);
    // The board is gone with the tap, while the panel needs a moment to appear.
    advance(0.5);
    EXPECT_NE(findMagicPairPanel(home()), nullptr);
    EXPECT_EQ(magicPairLevel(), 3) << "the level stays";
}

TEST_F(MagicPairScreensTest, PlayPaysTheExactCostAndOpensTheBoardOneTicketShortOpensTheShop) {
    // A play costs 30 tickets. With 29 the shop opens and nothing is taken; one more ticket makes
    // the same button start the board.
    setRecord(2, 1, 0, 29);
    auto* panel = openMagicPairPanel(home());
    ASSERT_TRUE(panel);
    advance(0.5);
    ASSERT_TRUE(testsupport::tapNode(panel->playButton()));
    EXPECT_NE(home()->getChildByName(kMagicPairShopName), nullptr);
    EXPECT_EQ(magicPairTickets(), 29);
    // Takes the shop away so that the second tap starts from the panel alone.
    home()->getChildByName(kMagicPairShopName)->removeFromParent();
    addMagicPairTickets(1);
    ASSERT_TRUE(testsupport::tapNode(panel->playButton()));
    EXPECT_EQ(magicPairTickets(), 0);
    advance(3.5);
    EXPECT_NE(findMagicPairBoard(home()), nullptr);
    EXPECT_EQ(findMagicPairPanel(home()), nullptr);
}

TEST_F(MagicPairScreensTest, AClearedLevelAnimatesItsBarAndAnEvenOnePaysItsChestOnce) {
    // Level 3 is stored as cleared, so opening the panel finishes it: the level rises to 4 and the
    // bar moves from 30 to 38. An odd level has no chest.
    setRecord(2, 3, 1, 0);
    auto* panel = openMagicPairPanel(home());
    ASSERT_TRUE(panel);
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(panel->bar());
    EXPECT_FLOAT_EQ(bar->getPercent(), 30);
    advance(1.1);
    EXPECT_EQ(magicPairLevel(), 4);
    advance(0.6);
    EXPECT_FLOAT_EQ(bar->getPercent(), 38);
    EXPECT_TRUE(panel->playButton()->isEnabled());
    // The next record needs a panel built from it, so the old one goes first.
    panel->removeFromParent();

    setRecord(2, 2, 1, 0);
    panel = openMagicPairPanel(home());
    ASSERT_TRUE(panel);
    bar = dynamic_cast<engine::ui::LoadingBar*>(panel->bar());
    const int coins = getCoins();
    advance(1.1);
    // The coins are stored when the level ends, before the chest is shown. The chest popup is
    // show-only, so the balance must be the same after its flights.
    EXPECT_EQ(getCoins(), coins + 3000) << "paid with the level's end";
    // Closing in the middle of the animation is held back, so the chest is still shown.
    panel->close();
    advance(0.5);
    EXPECT_EQ(findMagicPairPanel(home()), panel) << "close waits for the animation";
    advance(1.0);
    bool chest = false;
    for (const auto& c : home()->getChildren())
        if (auto* p = dynamic_cast<RewardChestPopup2*>(c.get())) chest = p->isShowOnly();
    EXPECT_TRUE(chest);
    advance(7.0);
    EXPECT_EQ(getCoins(), coins + 3000) << "the chest's flights pay nothing more";
    EXPECT_FLOAT_EQ(bar->getPercent(), 30);
    EXPECT_EQ(magicPairLevel(), 3);
}

TEST_F(MagicPairScreensTest, LevelEightEndsTheRoundWithTheStartPopupAlsoAfterARestart) {
    // Settings now go to a file that survives the relaunch, so the values from SetUp are written
    // once more.
    useStoreFile();
    store().setInt("card_level", 40);
    store().setInt("merge_guide", 3);
    setActivityEndTime(kMagicPairKind, gameClockSeconds() + 100000);
    setRecord(2, 8, 1, 60);
    auto* panel = openMagicPairPanel(home());
    ASSERT_TRUE(panel);
    advance(2.5);
    // The level stays at 8 and a separate flag marks the round as complete; the flag is what the
    // relaunched panel goes by.
    EXPECT_EQ(magicPairLevel(), 8);
    EXPECT_TRUE(isMagicPairRoundComplete());
    EXPECT_EQ(home()->getChildByName(kMagicPairStartName), nullptr);
    // The app stops before the start popup: the panel built again offers it and plays nothing.
    relaunch();
    // The relaunched app needs its gate and home scene again before a panel can open.
    registerPopupQueueGate("magic pair screens test", [] { return true; });
    engine::Director::instance().replaceSceneNow(createHomeScene());
    advance(0.1);
    panel = openMagicPairPanel(home());
    ASSERT_TRUE(panel);
    advance(0.5);
    auto* start = dynamic_cast<MagicPairStartPopup*>(home()->getChildByName(kMagicPairStartName));
    ASSERT_NE(start, nullptr);
    EXPECT_FLOAT_EQ(dynamic_cast<engine::ui::LoadingBar*>(panel->bar())->getPercent(), 100);
    // Closing the start popup by hand must not make the old level playable: play brings the popup
    // back and takes no tickets.
    start->removeFromParent();
    ASSERT_TRUE(testsupport::tapNode(panel->playButton()));
    EXPECT_EQ(magicPairTickets(), 60) << "no replay of level 8";
    start = dynamic_cast<MagicPairStartPopup*>(home()->getChildByName(kMagicPairStartName));
    ASSERT_NE(start, nullptr);
    advance(0.5);
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Start", start->root()));
    EXPECT_EQ(magicPairLevel(), 1);
    EXPECT_EQ(magicPairTickets(), 30) << "a new round sets 30, whatever was left";
    EXPECT_FALSE(isMagicPairRoundComplete());
}

TEST_F(MagicPairScreensTest, ShopOffersSetTheSelectorAndDeliveriesGoToThePairOnlyWhileItIsZero) {
    auto shop = Popup::create<LayerMagicPairShop>();
    ASSERT_TRUE(shop);
    home()->addChild(shop.get(), 5);
    advance(1.0);
    // Set to the other game on purpose, so the 0 read below proves that the offers changed it.
    setPurchaseTargetSelector(1);
    for (int t = 1; t <= 3; ++t) ASSERT_TRUE(testsupport::tapNode("Panel_Main/Node" + std::to_string(t), shop->root()));
    EXPECT_EQ(java().messages(), (std::vector<int>{76, 77, 78}));
    EXPECT_EQ(purchaseTargetSelector(), 0);
    setRecord(2, 1, 0, 10);
    // The same item 26 serves two games. With the selector at 1 its 75 tickets go to the runner,
    // on top of the 30 it has; with 0 they go to the pair, 10 to 85.
    markItemBought(26, true);
    setPurchaseTargetSelector(1);
    checkPurchases(home());
    EXPECT_EQ(magicPairTickets(), 10) << "the selector points elsewhere";
    EXPECT_EQ(runMiniGameTickets(), 30 + 75) << "the run mini game took it";
    markItemBought(26, true);
    setPurchaseTargetSelector(0);
    checkPurchases(home());
    EXPECT_EQ(magicPairTickets(), 85);
    // The purchase was used up by the delivery, so another check adds nothing.
    checkPurchases(home());
    EXPECT_EQ(magicPairTickets(), 85) << "once";
}

TEST_F(MagicPairScreensTest, IconBadgeCounterFlightAndWinPanel) {
    setRecord(2, 1, 0, 29);
    home()->updateEventIcons();
    advance(0.1);
    auto* icon = dynamic_cast<MagicPairEventIcon*>(home()->eventIconColumn()->getChildByName(poolString(kMagicPairIconName)));
    ASSERT_NE(icon, nullptr);
    icon->refreshMagicPairEventIcon();
    // 29 tickets do not pay for a play, so there is nothing to announce; the thirtieth makes the
    // badge show 1.
    EXPECT_FALSE(icon->badge()->isVisible());
    addMagicPairTickets(1);
    icon->refreshMagicPairEventIcon();
    EXPECT_TRUE(icon->badge()->isVisible());
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(icon->badgeText())->getString(), "1");

    setRecord(2, 1, 0, 0);
    auto holder = engine::loadSceneFile(poolString(kMagicPairCounterScene));
    ASSERT_TRUE(holder);
    // Binds the counter's text, so tickets that fly later know where to land.
    attachTicketCounter(holder.get(), home());
    auto* text = dynamic_cast<engine::ui::Text*>(holder->findDescendantByName("Text"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "x0");
    flyTicketsToCounter({640, 360}, 3);
    // The count runs ahead of the text, so tickets still in the air are not lost if the level
    // ends.
    EXPECT_EQ(MagicPairHudIcon::levelTicketCount, 3) << "counted at once";
    EXPECT_EQ(text->getString(), "x0") << "shown when the ticket lands";
    advance(2.0);
    EXPECT_EQ(text->getString(), "x3");
    MagicPairHudIcon::levelTicketCount = 30;
    auto win = MagicPairProgressPopup::create();
    ASSERT_TRUE(win);
    home()->addChild(win.get());
    EXPECT_EQ(magicPairTickets(), 30);
    // A second popup for the same level finds the collected tickets already banked.
    auto again = MagicPairProgressPopup::create();
    EXPECT_EQ(magicPairTickets(), 30) << "banked once";
    advance(2.0);
    // The 30 tickets pay for one play, which the badge counts, and leave 0 toward the 32 of the
    // next.
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(win->progressText())->getString(), "0/32");
    EXPECT_TRUE(win->badge()->isVisible());
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(win->playsText())->getString(), "1");
}

}  // namespace
}  // namespace game
