// The home board, the found-piece popups and the build panels, driven through taps and time.
#include <gtest/gtest.h>

#include "engine/fx/skeleton_node.h"
#include "engine/nodes/scene.h"
#include "engine/platform/random.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/game_clock.h"
#include "game/app/string_pool.h"
#include "game/home/decoration/home_collect_popups.h"
#include "game/home/decoration/home_event_state.h"
#include "game/home/decoration/home_rewards.h"
#include "game/home/decoration/home_board_state.h"
#include "game/home/decoration/home_completion_popups.h"
#include "game/home/decoration/home_screen.h"
#include "game/home/decoration/room_build_panel.h"
#include "game/progress/items/coins.h"
#include "game/progress/rotation/event_rotation.h"
#include "support/game_test.h"
#include "support/ui_helpers.h"

namespace game {
namespace {

// Plays the home event as a player does, with taps and passing time, on the real board, popups and
// build panels. A tap spends a ticket and opens a block; the last block of a piece leads to the
// collect popup, a flight and the room's build panel, and closing that panel rebuilds the board
// for the next piece. The stages hand over through the saved found state and the statics
// bCollectBlock and bReStart. Several tests stop the app between two stages and check that coins
// and pieces are counted once.
class HomeScreensTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        setActivityEndTime(kHomeActivityKind, gameClockSeconds() + 400000);
        resetHomeRound();
    }
    HomeScreen* openBoard() {
        auto screen = HomeScreen::create();
        EXPECT_TRUE(screen);
        if (!screen) return nullptr;
        scene()->addChild(screen, 0, poolString(88));
        advance(1.0);  // opening done, no longer busy
        // The scene holds the board after addChild, so the plain pointer is good until the board
        // is removed or the app is relaunched.
        return screen.get();
    }
    // Searches the scene's direct children, which is where the board puts its popups and panels;
    // null means that none is open.
    engine::Node* named(int entry) const { return scene()->getChildByName(poolString(entry)); }
    static void tapBlock(HomeScreen* screen, std::size_t i) {
        // The index counts the blocks still covered, not cells: opening one removes it from the
        // list, so index 0 is a different block at the next tap. A failed ASSERT here leaves this
        // helper only, and the calling test goes on.
        ASSERT_LT(i, screen->blocks().size());
        testsupport::tapNode(screen->blocks()[i].sprite.get());
    }
    static std::string textOf(engine::Node* n) {
        if (auto* t = dynamic_cast<engine::ui::Text*>(n)) return t->getString();
        if (auto* b = dynamic_cast<engine::ui::TextBMFont*>(n)) return b->getString();
        return "?";
    }
    static bool enabled(engine::Node* n) {
        // Null and nodes that are not widgets count as disabled.
        auto* w = dynamic_cast<engine::ui::Widget*>(n);
        return w && w->isEnabled();
    }
    // Opens every block of the current item, one by one with the board's pauses between.
    void findCurrentItem(HomeScreen* screen) {
        // 40 tickets and 40 rounds are more than the 36 blocks of the largest board, so neither
        // runs out before the piece is found, and the guard ends the loop if it never is.
        addHomeTickets(40);
        for (int guard = 0; guard < 40 && homeFoundState() == kHomeFoundNone; ++guard) {
            ASSERT_FALSE(screen->blocks().empty());
            tapBlock(screen, 0);
            // Longer than the board's pause after a tap; a shorter wait would make the next tap a
            // refused one.
            advance(1.3);
        }
    }
};

TEST_F(HomeScreensTest, FirstItemOfEachRoomSitsOnATwoByTwoGrid) {
    for (int room : {0, 1}) {
        SCOPED_TRACE(room);
        resetHomeRound();
        setHomeRoomIndex(room);
        HomeScreen* screen = openBoard();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->gridSide(), 2);
        EXPECT_EQ(screen->blocks().size(), 4u);
        EXPECT_EQ(homeItemCell(), std::make_pair(0, 0));
        engine::Vec2 want = room == 0 ? engine::Vec2{267, 239} : engine::Vec2{222, 190};
        EXPECT_EQ(screen->itemSprite()->getPosition(), want);
        // Removed before the next round so that the scene holds one board at a time.
        screen->removeFromParent();
    }
}

TEST_F(HomeScreensTest, BoardShowsTheRoomAndItsCounts) {
    setHomeRoomIndex(1);
    homeConfigs()[kHomeSlotFound] = 5;
    homeConfigs()[kHomeSlotPhase] = 1;
    saveHomeConfig();
    HomeScreen* screen = openBoard();
    ASSERT_TRUE(screen);
    engine::Node* root = screen->sceneRoot();
    EXPECT_FALSE(root->findDescendantByName(poolStringWith(2036, 1))->isVisible());
    EXPECT_TRUE(root->findDescendantByName(poolStringWith(2036, 2))->isVisible());
    // The same 90,000 that the dining room's top reward has in the reward table.
    EXPECT_EQ(textOf(root->findDescendantByName(poolStringWith(2036, 2))->getChildByName(poolString(2038))), "90,000");
    EXPECT_EQ(textOf(root->findDescendantByName(poolString(2057))), "5/14");
    // Phase 1 of the dining room runs from 4 to 9 pieces, so 5 found is 5-4=1 of 9-4=5.
    EXPECT_EQ(textOf(root->findDescendantByName(poolString(2053))), "1/5");
    EXPECT_EQ(textOf(root->findDescendantByName(poolString(19))->getChildByName(poolString(479))), "2");
    EXPECT_EQ(screen->gridSide(), 5);
    // With 5 pieces found the board hides the sixth, hence the 06 in the frame name.
    EXPECT_EQ(screen->itemSprite()->getSpriteFrameName(), "device/deaf/hot/decorate_home_ui_box_canting_06.png");
}

TEST_F(HomeScreensTest, CompletedRoomAwaitingItsChapterClaimStillOpens) {
    homeConfigs()[kHomeSlotFound] = 21;
    homeConfigs()[kHomeSlotPhase] = 4;
    homeConfigs()[kHomeSlotLivingBuilt] = 21;
    saveHomeConfig();
    HomeScreen* screen = openBoard();
    ASSERT_TRUE(screen);
    // All 21 pieces are found and there is no 22nd to hide, so the board must still get a valid
    // grid and picture; it shows the 6x6 grid and the room's first piece.
    EXPECT_EQ(screen->gridSide(), 6);
    EXPECT_EQ(screen->itemSprite()->getSpriteFrameName(), "device/deaf/hot/decorate_home_ui_box_keting_01.png");
    engine::Node* root = screen->sceneRoot();
    EXPECT_EQ(textOf(root->findDescendantByName(poolString(2057))), "21/21");
    // A full living room reads 5/6 here, the same value the phase table gives for 21 found in
    // phase 4.
    EXPECT_EQ(textOf(root->findDescendantByName(poolString(2053))), "5/6");
}

TEST_F(HomeScreensTest, BoardOpensOnlyWhileTheEventRuns) {
    HomeScreen* first = openHomeScreen(scene());
    ASSERT_TRUE(first);
    // The second call must hand back the open board, because a second one would work on the same
    // saved record.
    EXPECT_EQ(openHomeScreen(scene()), first) << "one board per parent";
    first->removeFromParent();
    setActivityEndTime(kHomeActivityKind, gameClockSeconds() - 1);
    EXPECT_FALSE(openHomeScreen(scene()));
}

TEST_F(HomeScreensTest, LastTicketOpensOneBlockThenTheOfferRunsWithoutATap) {
    addHomeTickets(-1);  // one left
    HomeScreen* screen = openBoard();
    ASSERT_TRUE(screen);
    // Set up after the board has opened and before the tap, so it hears what the tap sets off.
    testsupport::NotificationRecorder posts;
    tapBlock(screen, 0);
    EXPECT_EQ(homeTickets(), 0);
    // 0 marks the block as opened in the record, and its sprite leaves the list at once, while the
    // offer waits for the pause to end.
    EXPECT_EQ(homeBlockState(0), 0);
    EXPECT_EQ(screen->blocks().size(), 3u);
    // The offer comes between 1.1 and 1.3 seconds after the tap, so the opened block is seen
    // first.
    advance(1.1);
    EXPECT_FALSE(posts.saw("show_layer_panda_home_shop"));
    advance(0.2);
    EXPECT_TRUE(posts.saw("show_layer_panda_home_shop")) << "the shop comes first";
    engine::Node* shop = named(2068);
    ASSERT_TRUE(shop) << "the board opens the shop";
    // An open shop would lie over the board and take the next tap.
    shop->removeFromParent();
    // The next tap without tickets opens nothing and runs the other offer.
    tapBlock(screen, 0);
    EXPECT_EQ(screen->blocks().size(), 3u);
    // No time passes between this tap and the check: without a ticket there is no block to show,
    // so the offer opens at once.
    EXPECT_TRUE(named(2073)) << "then the moments offer";
}

TEST_F(HomeScreensTest, TapsWhileBusyDoNothing) {
    HomeScreen* screen = openBoard();
    ASSERT_TRUE(screen);
    tapBlock(screen, 0);
    // The board is still busy at 0.5 and 1.0 seconds and free again at 1.3, so of the four taps
    // the first and the last each spend one of the 2 tickets.
    advance(0.5);
    tapBlock(screen, 0);
    advance(0.5);
    tapBlock(screen, 0);
    EXPECT_EQ(homeTickets(), 1);
    EXPECT_EQ(screen->blocks().size(), 3u);
    advance(0.3);
    tapBlock(screen, 0);
    EXPECT_EQ(homeTickets(), 0);
}

TEST_F(HomeScreensTest, ReopeningRestoresOpenedBlocksAndTheItemCell) {
    homeConfigs()[kHomeSlotFound] = 8;  // a 6x6 board with a drawn cell
    saveHomeConfig();
    HomeScreen* screen = openBoard();
    ASSERT_TRUE(screen);
    const auto cell = homeItemCell();
    // -1 would mean that no cell was drawn. Opening the board draws it and stores it, which is
    // what the second opening depends on.
    ASSERT_NE(cell.first, -1);
    // Copied before the tap, because opening the block takes its entry out of the list and the
    // board itself is removed later.
    const int k = screen->blocks()[5].k;
    const int row = screen->blocks()[5].row, column = screen->blocks()[5].column;
    tapBlock(screen, 5);
    advance(1.3);
    screen->removeFromParent();

    HomeScreen* again = openBoard();
    ASSERT_TRUE(again);
    EXPECT_EQ(homeItemCell(), cell);
    EXPECT_EQ(again->blocks().size(), 35u);
    // Compared by k, since list positions shift once a block is gone.
    for (const auto& b : again->blocks()) EXPECT_NE(b.k, k);
    // An opened cell is 0 in the shape map too, so the list and the map agree after the restore.
    EXPECT_EQ(again->shapeMap()[row][column], 0);
}

TEST_F(HomeScreensTest, FinishedDiningRoomStartsANewLivingRoomOnOpening) {
    setHomeRoomIndex(1);
    homeConfigs()[kHomeSlotFound] = 14;
    homeConfigs()[kHomeSlotLivingBuilt] = 21;
    homeConfigs()[kHomeSlotDiningBuilt] = 14;
    saveHomeConfig();
    // The restart happens while the board opens; nothing else in this test asks for it.
    HomeScreen* screen = openBoard();
    ASSERT_TRUE(screen);
    EXPECT_EQ(homeRoomIndex(), 0);
    EXPECT_EQ(livingRoomBuilt(), 0);
    EXPECT_EQ(diningRoomBuilt(), 0);
    // The new living room begins with its first piece, whose grid is 2x2.
    EXPECT_EQ(screen->blocks().size(), 4u);
}

TEST_F(HomeScreensTest, FoundPieceIsPaidFlownAndBuiltExactlyOnce) {
    HomeScreen* screen = openBoard();
    ASSERT_TRUE(screen);
    const int coins = getCoins();
    findCurrentItem(screen);
    // The state is saved before the popup is answered, so an app stop from here on cannot lose the
    // piece.
    EXPECT_EQ(homeFoundState(), kHomeFoundUnpaid) << "stored the moment it is found";
    EXPECT_TRUE(screen->isBusy());
    auto* popup = dynamic_cast<HomeCollectItemPopup*>(named(2075));
    ASSERT_TRUE(popup);
    const int reward = popup->reward().reward;
    EXPECT_EQ(popup->reward().base, 1000) << "the first pieces of a room pay 1000";
    // A doubled reward plays a longer show before the button is enabled, so the wait depends on
    // the draw.
    advance(popup->reward().doubled ? 5.0 : 1.2);
    ASSERT_TRUE(enabled(popup->collectButton()));
    EXPECT_EQ(textOf(popup->coinLabel()), reward == 2000 ? "2,000" : "1,000");
    testsupport::tapNode(popup->collectButton());
    testsupport::tapRefusedNode(popup->collectButton());
    // One tap stores the coins, the found count, the built count and the state together. The
    // flight and the panel that follow only show the result, so stopping during them neither loses
    // nor repeats anything.
    EXPECT_EQ(homeFoundState(), kHomeFoundRecorded);
    EXPECT_EQ(getCoins(), coins + reward) << "paid at the tap, with the piece's record";
    EXPECT_EQ(homeItemsFound(), 1);
    EXPECT_EQ(livingRoomBuilt(), 1);
    advance(3.0);
    EXPECT_EQ(getCoins(), coins + reward) << "paid once";
    EXPECT_FALSE(named(2075));
    // Depending on the timing, either the flight (2189) or already the build panel (91) is on
    // screen.
    EXPECT_TRUE(named(2189) || named(91));
    advance(3.0);
    auto* panel = dynamic_cast<LivingRoomBuildPanel*>(named(91));
    ASSERT_TRUE(panel);
    EXPECT_EQ(homeItemsFound(), 1);
    EXPECT_EQ(livingRoomBuilt(), 1);
    // Once the panel shows the piece the pending state is cleared; left in place, it would bring
    // the flight back at the next opening.
    EXPECT_EQ(homeFoundState(), kHomeFoundNone);
    EXPECT_FALSE(HomeScreenStatics::bCollectBlock);
    // Tells the board to rebuild when the panel closes. Until then the board behind still belongs
    // to the piece just found.
    EXPECT_TRUE(HomeScreenStatics::bReStart);
    EXPECT_EQ(panel->pieceSkeleton(1)->getCurrentAnimation(), "idle");
    EXPECT_TRUE(enabled(panel->closeButton()));

    testsupport::tapNode(panel->closeButton());
    advance(0.5);
    EXPECT_FALSE(named(91));
    EXPECT_FALSE(HomeScreenStatics::bReStart);
    EXPECT_FALSE(screen->isBusy());
    // The second piece sits on a 3x3 grid, hence 9 blocks, all covered again.
    EXPECT_EQ(screen->gridSide(), 3) << "the board moved on to the next piece";
    EXPECT_EQ(screen->blocks().size(), 9u);
    EXPECT_EQ(livingRoomBuilt(), 1);
}

TEST_F(HomeScreensTest, KilledWhileTheFoundPieceCoinsFlyThePieceIsPaidOnce) {
    // Switched on before anything is saved, because the relaunch must come back with the record
    // and the coins.
    useStoreFile();
    HomeScreen* screen = openBoard();
    ASSERT_TRUE(screen);
    const int coins = getCoins();
    findCurrentItem(screen);
    auto* popup = dynamic_cast<HomeCollectItemPopup*>(named(2075));
    ASSERT_TRUE(popup);
    const int reward = popup->reward().reward;
    advance(popup->reward().doubled ? 5.0 : 1.2);
    testsupport::tapNode(popup->collectButton());
    advance(0.5);  // the coins on their way
    // The screen and popup pointers belong to the app run that ends here and must not be used
    // below.
    relaunch();
    // Recorded means that coins and counts are both in, so the new board skips the popup and
    // repeats the flight without counting.
    EXPECT_EQ(homeFoundState(), kHomeFoundRecorded);
    EXPECT_EQ(getCoins(), coins + reward);
    EXPECT_EQ(homeItemsFound(), 1);
    EXPECT_EQ(livingRoomBuilt(), 1);
    HomeScreen* again = openBoard();
    ASSERT_TRUE(again);
    EXPECT_FALSE(named(2075)) << "not offered for payment again";
    advance(6.0);
    EXPECT_TRUE(named(91)) << "its flight to the build panel comes back and shows it built";
    EXPECT_EQ(homeFoundState(), kHomeFoundNone);
    EXPECT_EQ(homeItemsFound(), 1) << "recorded once";
    EXPECT_EQ(livingRoomBuilt(), 1);
    EXPECT_EQ(getCoins(), coins + reward);
}

TEST_F(HomeScreensTest, CoinLabelRollsUpToTheReward) {
    auto popup = HomeCollectItemPopup::create();
    ASSERT_TRUE(popup);
    scene()->addChild(popup, 0, poolString(2075));
    // Started by hand, without a board or a found piece, so the label can be sampled from its
    // first step.
    popup->rollCoinLabel(0);
    const int base = popup->reward().base;
    std::vector<std::string> shown;
    for (int i = 0; i < 12; ++i) {
        advance(1.0 / 15);
        shown.push_back(textOf(popup->coinLabel()));
    }
    ASSERT_EQ(base, 1000) << "the first piece's base";
    // The label climbs by 111 a step: 31, 142, 253. At that pace the ninth sample is 919 and the
    // tenth would be 1,030, past the base, so the last sample shows that the label stops at
    // exactly 1,000.
    EXPECT_EQ(shown[0], "31");
    EXPECT_EQ(shown[1], "142");
    EXPECT_EQ(shown[2], "253");
    EXPECT_EQ(shown[11], "1,000");
}

TEST_F(HomeScreensTest, AFoundPieceSurvivesAnAppStop) {
    useStoreFile();
    HomeScreen* screen = openBoard();
    ASSERT_TRUE(screen);
    findCurrentItem(screen);
    relaunch();  // the app is killed before the popups ran
    // Unpaid means that neither coins nor counts were stored, so the popup has to return and the
    // found count is still 0.
    EXPECT_EQ(homeFoundState(), kHomeFoundUnpaid);
    HomeScreen* again = openBoard();
    ASSERT_TRUE(again);
    EXPECT_TRUE(named(2075)) << "the found-piece popup comes back";
    EXPECT_EQ(homeItemsFound(), 0);
    // All four blocks stay opened: covering them again would make the player pay tickets twice for
    // one piece.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(homeBlockState(k), 0) << "not hidden again";

    // Paid lies between the other two states: the coins are in but the piece is not counted yet.
    // The board skips the popup, and the flight has to end with the count going from 0 to 1.
    setHomeFoundState(kHomeFoundPaid);
    // Clears the old board and its popup; otherwise named(2075) would find the earlier one.
    scene()->removeAllChildren();
    HomeScreen* third = openBoard();
    ASSERT_TRUE(third);
    EXPECT_FALSE(named(2075)) << "paid already";
    EXPECT_TRUE(named(2189));
    advance(4.0);
    EXPECT_EQ(homeItemsFound(), 1);
    EXPECT_EQ(livingRoomBuilt(), 1);
}

struct PanelCase {
    int built;
    bool lowerVisible;
};

TEST_F(HomeScreensTest, LivingRoomPanelShowsItsBuiltPieces) {
    for (int built : {0, 21}) {
        SCOPED_TRACE(built);
        homeConfigs()[kHomeSlotLivingBuilt] = built;
        saveHomeConfig();
        auto panel = LivingRoomBuildPanel::create();
        ASSERT_TRUE(panel);
        scene()->addChild(panel, 0, poolString(91));
        EXPECT_EQ(textOf(panel->sceneRoot()->findDescendantByName(poolString(479))),
                  std::to_string(built) + "/21");
        int shown = 0;
        // Adds the visibility flags as 0 or 1, which counts the visible slots.
        for (int k = 1; k <= 21; ++k) shown += panel->pieceSlot(k)->isVisible();
        EXPECT_EQ(shown, built);
        EXPECT_EQ(panel->sceneRoot()->findDescendantByName(poolStringWith(2212, 1))->isVisible(), built == 0);
        // The door to the other room and the switch button both depend on all 21 pieces being
        // built; one fewer keeps them locked.
        EXPECT_EQ(panel->door()->getChildByName("open")->isVisible(), built > 20);
        EXPECT_EQ(panel->door()->getChildByName("lock")->isVisible(), built <= 20);
        EXPECT_EQ(enabled(panel->switchButton()), built > 20);
        EXPECT_EQ(panel->lowerSkeleton()->isVisible(), built > 13);
        if (built == 21) {
            EXPECT_EQ(panel->pieceSkeleton(21)->getCurrentAnimation(), "idle");
        }
        panel->removeFromParent();
    }
}

TEST_F(HomeScreensTest, PieceSkeletonNames) {
    // Numbers below 10 get a leading zero, as in 09, while 10 stays as it is.
    EXPECT_EQ(roomPieceFile("wit_plwomen/wit_support/keting_", 9, "", "skel"), "wit_plwomen/wit_support/keting_09.skel");
    EXPECT_EQ(roomPieceFile("wit_plwomen/wit_support/keting_", 10, "", "skel"), "wit_plwomen/wit_support/keting_10.skel");
    auto panel = LivingRoomBuildPanel::create();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->pieceSkeleton(14)->getSkeletonFile(), "wit_plwomen/wit_support/keting_14_U.skel");
    EXPECT_EQ(panel->pieceSkeleton(14)->getAtlasFile(), "wit_plwomen/wit_support/keting_14_U.atlas");
    // Piece 14 is drawn by two skeletons, _U in its slot and _D as the separate lower one, so each
    // needs its own pair of files.
    EXPECT_EQ(panel->lowerSkeleton()->getSkeletonFile(), "wit_plwomen/wit_support/keting_14_D.skel");
    EXPECT_EQ(panel->lowerSkeleton()->getAtlasFile(), "wit_plwomen/wit_support/keting_14_D.atlas");

    // 11 and 12 lie on either side of the point where the dining room shows its lower skeleton; in
    // the living room that point is 14.
    for (const PanelCase c : {PanelCase{11, false}, PanelCase{12, true}}) {
        homeConfigs()[kHomeSlotDiningBuilt] = c.built;
        saveHomeConfig();
        auto dining = DiningRoomBuildPanel::create();
        ASSERT_TRUE(dining);
        EXPECT_EQ(dining->lowerSkeleton()->isVisible(), c.lowerVisible) << c.built;
    }
}

TEST_F(HomeScreensTest, RecordingTheFifthPieceEndsTheChapter) {
    // The first chapter of the living room ends at 5 pieces: starting from 3 records the fourth
    // and ends nothing, starting from 4 records the fifth.
    for (int found : {3, 4}) {
        SCOPED_TRACE(found);
        resetHomeRound();
        homeConfigs()[kHomeSlotFound] = found;
        homeConfigs()[kHomeSlotLivingBuilt] = found;
        saveHomeConfig();
        HomeScreenStatics::m_index = 0;
        // Makes the panel count a piece while it opens. The panel clears the flag itself, so
        // opening it again would not count another.
        HomeScreenStatics::bCollectBlock = true;
        clearLog();
        auto panel = LivingRoomBuildPanel::create();
        ASSERT_TRUE(panel);
        scene()->addChild(panel, 0, poolString(91));
        EXPECT_FALSE(HomeScreenStatics::bCollectBlock);
        EXPECT_FALSE(enabled(panel->closeButton()));
        // The phase has already moved on before any animation, so closing the app during the show
        // keeps the chapter.
        EXPECT_EQ(homePhaseIndex(), found == 4 ? 1 : 0);
        // The three steps take about 1.03 seconds, and 0.05 is margin. An ordinary piece unlocks
        // the close button then; a finished chapter keeps it locked until the congratulation
        // opens.
        advance(1.0 / 3 + 0.4 + 0.3 + 0.05);
        EXPECT_EQ(enabled(panel->closeButton()), found == 3) << "the progress step re-enables";
        advance(0.5);
        EXPECT_TRUE(enabled(panel->closeButton()));
        EXPECT_EQ(named(2218) != nullptr, found == 4) << "a finished chapter opens its congratulation";
        if (engine::Node* congrats = named(2218)) congrats->removeFromParent();
        EXPECT_EQ(panel->pieceSkeleton(found + 1)->getCurrentAnimation(), "idle");
        panel->removeFromParent();
    }
}

TEST_F(HomeScreensTest, KilledBeforeTheRoomsLastClaimTheBoardOffersTheClaimAgainAndPaysOnce) {
    useStoreFile();
    // One piece short of the full room and in its last phase, so the next piece ends both the
    // chapter and the room.
    homeConfigs()[kHomeSlotFound] = 20;
    homeConfigs()[kHomeSlotLivingBuilt] = 20;
    homeConfigs()[kHomeSlotPhase] = 3;
    saveHomeConfig();
    HomeScreenStatics::m_index = 0;
    HomeScreenStatics::bCollectBlock = true;
    const int coins = getCoins();
    auto panel = LivingRoomBuildPanel::create();
    ASSERT_TRUE(panel);
    scene()->addChild(panel, 0, poolString(91));
    EXPECT_EQ(livingRoomBuilt(), 21);
    // Both rewards are stored as soon as the piece is recorded, 90,000 in all, so the
    // congratulation that follows has nothing left to pay.
    EXPECT_EQ(getCoins(), coins + 20000 + 70000) << "the last chapter and the room, stored with the piece";
    advance(2.0);
    ASSERT_TRUE(named(2218));
    relaunch();  // killed with the congratulation on screen

    EXPECT_EQ(getCoins(), coins + 90000);
    // The move to the next room waits for the claim, so after the relaunch the room is full but
    // unclaimed, and that is how the board knows to offer the claim again.
    EXPECT_EQ(homeRoomIndex(), 0);
    HomeScreen* screen = openBoard();
    ASSERT_TRUE(screen);
    auto* congrats = dynamic_cast<HomeCongratsPopup*>(named(2218));
    ASSERT_TRUE(congrats) << "the claim is offered again, not a 22nd piece";
    ASSERT_TRUE(testsupport::tapNode(congrats->claimButton()));
    // The new room is stored at the tap itself, before the next popup, so a stop between the
    // popups cannot bring the claim back.
    EXPECT_EQ(homeRoomIndex(), 1) << "the event moves to the dining room at the claim";
    EXPECT_EQ(homeItemsFound(), 0);
    advance(1.5);
    ASSERT_TRUE(named(2266));
    relaunch();  // killed again, between the room popups

    EXPECT_EQ(homeRoomIndex(), 1);
    EXPECT_EQ(getCoins(), coins + 90000);
    openBoard();
    advance(2.0);
    EXPECT_FALSE(named(2218)) << "claimed once";
    EXPECT_EQ(getCoins(), coins + 90000);
}

TEST_F(HomeScreensTest, RoomSwitchLeavesTheRebuildToThePanelThatCloses) {
    homeConfigs()[kHomeSlotLivingBuilt] = 21;
    saveHomeConfig();
    HomeScreen* screen = openBoard();
    ASSERT_TRUE(screen);
    screen->onHomeButton(HomeScreen::kBuild);
    advance(1.0);
    auto* living = dynamic_cast<LivingRoomBuildPanel*>(named(91));
    ASSERT_TRUE(living);
    // Set by hand to act as a rebuild still waiting from a piece just built.
    HomeScreenStatics::bReStart = true;
    testsupport::tapNode(living->switchButton());
    // The dining panel is there at once, while the living panel needs a moment to go, so for a
    // short time both are open.
    EXPECT_TRUE(named(2072));
    advance(0.4);
    EXPECT_FALSE(named(91));
    EXPECT_TRUE(HomeScreenStatics::bReStart) << "the switch does not rebuild the board";
    auto* dining = dynamic_cast<DiningRoomBuildPanel*>(named(2072));
    ASSERT_TRUE(dining);
    advance(1.0);
    testsupport::tapNode(dining->closeButton());
    // The flag is used at the close tap, before the panel has left the scene.
    EXPECT_FALSE(HomeScreenStatics::bReStart);
    advance(0.4);
    EXPECT_FALSE(named(2072));
}

TEST_F(HomeScreensTest, BuildButtonOpensOnePanelOnly) {
    HomeScreen* screen = openBoard();
    ASSERT_TRUE(screen);
    screen->onHomeButton(HomeScreen::kBuild);
    engine::Node* first = named(91);
    ASSERT_TRUE(first);
    screen->onHomeButton(HomeScreen::kBuild);
    std::size_t panels = 0;
    // Counts all children of that name, because a lookup by name returns a single node and would
    // miss a second panel.
    for (const auto& c : scene()->getChildren()) panels += c->getName() == poolString(91);
    EXPECT_EQ(panels, 1u);
}

TEST_F(HomeScreensTest, APanelOverTheBoardKeepsTapsFromItsBlocks) {
    HomeScreen* screen = openBoard();
    ASSERT_TRUE(screen);
    screen->onHomeButton(HomeScreen::kBuild);
    advance(1.0);
    ASSERT_TRUE(named(91));
    // The tap is aimed at a block but must land on the panel named by entry 91.
    EXPECT_TRUE(testsupport::tapCoveredNode(screen->blocks()[0].sprite.get(), poolString(91)));
    // Waits as long as a block opening takes, so a tap that slipped through would have shown in
    // the tickets or the block count.
    advance(1.3);
    EXPECT_EQ(homeTickets(), 2);
    EXPECT_EQ(screen->blocks().size(), 4u);
}

TEST_F(HomeScreensTest, ABlocksCoinBonusIsPaidAtTheTapAndItsShowerOnlyShowsIt) {
    HomeScreen* screen = openBoard();
    ASSERT_TRUE(screen);
    // A seed whose first draw gives a bonus, then the same draw made by the tap.
    int seed = 1;
    // Seeds anew before every trial draw and stops at the first seed that gives a bonus, or at
    // 1000.
    for (engine::Random::seed(seed); rollHomeCoinBonusAmount(0) == 0 && seed < 1000; engine::Random::seed(++seed)) {}
    for (int leftOpen : {1, 0}) {
        SCOPED_TRACE(leftOpen);
        const int coins = getCoins();
        // Repeats the draw found above. This works only while the bonus is the first random draw
        // that a tap makes; another draw placed before it would break the test.
        engine::Random::seed(seed);
        tapBlock(screen, 0);
        // Measured with no time passed since the tap, so it holds only what the tap itself paid.
        const int paid = getCoins() - coins;
        EXPECT_TRUE(paid == 1000 || paid == 2000) << paid;
        // The board closed before the shower starts shows nothing and pays nothing more.
        if (!leftOpen) screen->removeFromParent();
        // Long enough for the shower to finish; if it paid as well, the sum below would grow.
        advance(4.0);
        EXPECT_EQ(getCoins() - coins, paid);
    }
}

}  // namespace
}  // namespace game
