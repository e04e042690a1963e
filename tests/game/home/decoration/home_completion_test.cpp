// Sign board, help and unlock popups, and the chapter and room completion flows of the home event.
#include <gtest/gtest.h>

#include <algorithm>
#include <source_location>

#include "engine/nodes/scene.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/app/game_clock.h"
#include "game/app/string_pool.h"
#include "game/home/decoration/home_completion_popups.h"
#include "game/home/decoration/home_completion_state.h"
#include "game/home/decoration/home_event_state.h"
#include "game/home/decoration/home_popups.h"
#include "game/home/decoration/home_sign_board_popup.h"
#include "game/home/decoration/room_build_panel.h"
#include "game/progress/items/coins.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/items/item_inventory.h"
#include "support/game_test.h"
#include "support/ui_helpers.h"

namespace game {
namespace {

// Checks the chapter row rules on their own, then plays the completion flow through real popups on
// a test scene. The popup tests set the stored room state, attach a popup under its pooled name,
// tap through the touch dispatcher and advance time, because buttons become enabled and follow-up
// popups appear after delays. Rewards are stored when a chapter is earned, before its popup opens,
// so wallets are compared from before that point to after the claim.
TEST(HomeCompletionState, ChapterRows) {
    struct Case {
        int c, phase;
        bool congrats;
        HomeChapterRow want;
    };
    using R = HomeChapterRow;
    // Phase is the index of the current chapter: lower rows are done and higher ones locked. With
    // congrats set, the rows show the state one chapter earlier, so at phase 2 row 1 is still
    // current and row 2 still locked.
    constexpr Case kCases[] = {
        {0, 0, false, R::Current}, {1, 0, false, R::Locked}, {0, 2, false, R::Done},  {2, 2, false, R::Current},
        {3, 2, false, R::Locked},  {1, 2, true, R::Current}, {2, 2, true, R::Locked}, {0, 2, true, R::Done},
    };
    for (const auto& k : kCases) {
        SCOPED_TRACE(testing::Message() << "row " << k.c << " phase " << k.phase << " congrats " << k.congrats);
        EXPECT_EQ(homeChapterRowState(k.c, k.phase, k.congrats), k.want);
    }
    // The timeline frame at which a row rests in each state. The board tests compare against the
    // same numbers.
    EXPECT_EQ(homeChapterRowFrame(R::Current), 0);
    EXPECT_EQ(homeChapterRowFrame(R::Done), 54);
    EXPECT_EQ(homeChapterRowFrame(R::Locked), 70);
    // Chapters count from 0, so the living room has four and the dining room three.
    EXPECT_TRUE(homeIsRoomLastChapter(0, 3));
    EXPECT_FALSE(homeIsRoomLastChapter(0, 2));
    EXPECT_TRUE(homeIsRoomLastChapter(1, 2));
    EXPECT_TRUE(homeIsRoomLastChapter(7, 2)) << "a tampered room index reads as the dining room";
}

class HomeCompletionTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Puts the event's end well into the future so that it does not run out while a test
        // advances time.
        setActivityEndTime(kHomeActivityKind, gameClockSeconds() + 400000);
        resetHomeRound();
    }
    // Writes a room state directly: phase is the current chapter, found the items found and built
    // the pieces placed.
    void setRoom(int room, int phase, int found, int built) {
        resetHomeRound();
        auto& v = homeConfigs();
        v[kHomeSlotRoom] = room;
        v[kHomeSlotPhase] = phase;
        v[kHomeSlotFound] = found;
        v[room == 1 ? kHomeSlotDiningBuilt : kHomeSlotLivingBuilt] = built;
        // The dining room comes after a finished living room, so all 21 living room pieces have to
        // be there as well.
        if (room == 1) v[kHomeSlotLivingBuilt] = 21;
        saveHomeConfig();
        // The screen keeps its own static room index besides the stored one, and both have to
        // agree.
        HomeScreenStatics::m_index = room;
    }
    // The room at the piece that finished a chapter, as the build panel records it: the chapter
    // (and the room's last one, the room) earned and stored with the piece.
    void setRoomAtFinishedChapter(int room, int phase, int found, int built) {
        setRoom(room, phase, found, built);
        // Phase has already moved on to the next chapter, so the one just finished is phase - 1.
        // For a phase of 1, chapter 0 is earned.
        earnHomeChapter(room, phase - 1);
    }
    // Finds a popup on the scene by its pooled name, or null when it is not there. In these tests
    // 2070 is the sign board, 2069 help, 2218 the chapter congratulation, 2266 room complete, 2311
    // the room reward and 2324 the unlock notice.
    engine::Node* named(int entry) const { return scene()->getChildByName(poolString(entry)); }
    static bool enabled(engine::Node* n) {
        auto* w = dynamic_cast<engine::ui::Widget*>(n);
        return w && w->isEnabled();
    }
    static std::string textOf(engine::Node* n) {
        if (auto* t = dynamic_cast<engine::ui::Text*>(n)) return t->getString();
        if (auto* b = dynamic_cast<engine::ui::TextBMFont*>(n)) return b->getString();
        // A node that is missing or of another type gives "?", so the comparison fails readably
        // instead of crashing.
        return "?";
    }
    // Null when the row or its panel is missing.
    static engine::Timeline* rowTimeline(HomeSignBoardPopup* board, int c) {
        engine::Node* row = board->rowNode(c);
        engine::Node* panel = row ? row->findDescendantByName(poolString(2288)) : nullptr;
        return panel ? engine::timelineOf(panel) : nullptr;
    }
    static engine::Node* lockOf(HomeSignBoardPopup* board, int c) {
        // The row is not checked for null, so c must be a chapter that the board shows.
        return board->rowNode(c)->getChildByName(poolString(2286));
    }
    // The scene keeps the board alive after the local reference ends, so the raw pointer is good
    // just while the board is attached.
    HomeSignBoardPopup* openBoard() {
        auto board = HomeSignBoardPopup::create();
        EXPECT_TRUE(board);
        if (!board) return nullptr;
        scene()->addChild(board, 0, poolString(2070));
        return board.get();
    }
    // Through the touch dispatcher, so a disabled or covered button takes nothing.
    static void tap(engine::Node* button, std::source_location where = std::source_location::current()) {
        ASSERT_TRUE(button);
        testsupport::tapNode(button, where);
    }
    // A tap the button is meant to refuse (disabled for now, or already taken).
    static void tapRefused(engine::Node* button, std::source_location where = std::source_location::current()) {
        ASSERT_TRUE(button);
        testsupport::tapRefusedNode(button, where);
    }
    // Coins and the counts of item kinds 0 to 3. Kind 0 is the wild card and kind 1 the extra
    // card.
    struct Wallet {
        int coins, k0, k1, k2, k3;
    };
    static Wallet wallet() { return {getCoins(), getItemCount(0), getItemCount(1), getItemCount(2), getItemCount(3)}; }
};

TEST_F(HomeCompletionTest, BoardShowsRowsByPhaseAndEnablesCloseAfterItsOpening) {
    setRoom(0, 1, 5, 5);
    HomeSignBoardPopup* board = openBoard();
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->list()->isVisible());
    // The board holds a list for each room. This one belongs to the dining room and must stay
    // hidden here.
    EXPECT_FALSE(named(2070)->findDescendantByName(poolString(2282))->isVisible());
    ASSERT_TRUE(board->rowNode(3));
    // Phase 1 gives row 0 done, row 1 current and row 2 locked.
    EXPECT_EQ(rowTimeline(board, 0)->getCurrentFrame(), 54);
    EXPECT_EQ(rowTimeline(board, 1)->getCurrentFrame(), 0);
    EXPECT_EQ(rowTimeline(board, 2)->getCurrentFrame(), 70);
    EXPECT_TRUE(lockOf(board, 2)->isVisible());
    EXPECT_FALSE(lockOf(board, 1)->isVisible());
    auto* view = dynamic_cast<engine::ui::ScrollView*>(board->list());
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->isAutoScrolling()) << "phase 1 keeps the list at its start";
    EXPECT_FALSE(enabled(board->closeButton()));
    // The close button becomes enabled between 0.8 and 0.9 s after opening.
    advance(0.8);
    EXPECT_FALSE(enabled(board->closeButton()));
    advance(0.1);
    EXPECT_TRUE(enabled(board->closeButton()));
    tap(board->closeButton());
    EXPECT_FALSE(board->isActive());
    advance(0.5);
    EXPECT_FALSE(named(2070));
}

TEST_F(HomeCompletionTest, BoardAfterACongratulationAnimatesTheNextChapterOnce) {
    setRoom(0, 2, 10, 10);
    // A static flag that the congratulation leaves for the board. It has to be set before the
    // board is created, and the board clears it once its animation has run.
    HomeCongratsPopup::bCongratsWin = true;
    HomeSignBoardPopup* board = openBoard();
    ASSERT_TRUE(board);
    EXPECT_EQ(rowTimeline(board, 1)->getCurrentFrame(), 0) << "the finished chapter shows as current at first";
    EXPECT_EQ(rowTimeline(board, 2)->getCurrentFrame(), 70);
    auto* view = dynamic_cast<engine::ui::ScrollView*>(board->list());
    EXPECT_TRUE(view->isAutoScrolling()) << "past phase 1 the living list scrolls to its end";
    advance(0.9);
    EXPECT_TRUE(rowTimeline(board, 1)->isPlaying());
    EXPECT_TRUE(rowTimeline(board, 2)->isPlaying());
    EXPECT_FALSE(enabled(board->closeButton()));
    tapRefused(board->closeButton());  // still disabled
    advance(0.8);
    EXPECT_TRUE(enabled(board->closeButton()));
    EXPECT_FALSE(HomeCongratsPopup::bCongratsWin);
    // Lets both timelines run on: row 1 reaches its done frame, and row 2 leaves its locked frame
    // 70 and gets to 110 or later.
    advance(0.2);
    EXPECT_EQ(rowTimeline(board, 1)->getCurrentFrame(), 54);
    EXPECT_GE(rowTimeline(board, 2)->getCurrentFrame(), 110);
    EXPECT_TRUE(board->isActive()) << "the early tap on the disabled close button did nothing";
    board->removeFromParent();

    // The flag is cleared by now, so the same phase shows row 1 done and row 2 current from the
    // start.
    board = openBoard();
    EXPECT_EQ(rowTimeline(board, 1)->getCurrentFrame(), 54) << "reopened later it shows the plain state";
    EXPECT_EQ(rowTimeline(board, 2)->getCurrentFrame(), 0);
}

TEST_F(HomeCompletionTest, DiningBoardHasThreeRowsAndNeverScrolls) {
    setRoom(1, 2, 9, 9);
    HomeSignBoardPopup* board = openBoard();
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->rowNode(2));
    EXPECT_FALSE(board->rowNode(3));
    // Entry 2282 is the list that the living room's board keeps hidden.
    EXPECT_EQ(board->list()->getName(), poolString(2282));
    EXPECT_FALSE(dynamic_cast<engine::ui::ScrollView*>(board->list())->isAutoScrolling());
}

TEST_F(HomeCompletionTest, BoardButtonsOpenHelpPostTheShopAndARowClosesTheBuildPanel) {
    setRoom(0, 0, 0, 0);
    auto panel = LivingRoomBuildPanel::create();
    ASSERT_TRUE(panel);
    scene()->addChild(panel, 0, poolString(91));
    HomeSignBoardPopup* board = openBoard();
    advance(1.0);
    // Created after the board has opened, so it counts just the posts that follow from the taps
    // below.
    testsupport::NotificationRecorder posts;
    tap(board->sceneRoot()->findDescendantByName(poolString(327)));
    ASSERT_TRUE(named(2069));
    // The help popup now covers the button, so the second tap must not reach it. The count below
    // confirms that a single help popup exists.
    EXPECT_TRUE(testsupport::tapCoveredNode(board->sceneRoot()->findDescendantByName(poolString(327)), poolString(2069)));
    EXPECT_EQ(std::count_if(scene()->getChildren().begin(), scene()->getChildren().end(),
                            [](const auto& c) { return c->getName() == poolString(2069); }),
              1);
    tap(named(2069)->findDescendantByName(poolString(7)));
    advance(0.5);
    EXPECT_FALSE(named(2069));
    tap(board->sceneRoot()->findDescendantByName(poolString(19)));
    EXPECT_EQ(posts.count("show_layer_panda_home_shop"), 1u);

    tap(board->rowNode(0)->findDescendantByName(poolString(2290)));
    EXPECT_FALSE(board->isActive());
    advance(0.5);
    EXPECT_FALSE(named(2070));
    // The test's own reference keeps the panel alive, so it can still be asked after it has left
    // the scene.
    EXPECT_TRUE(panel->isClosing() || !panel->getParent()) << "the living room's panel closes with the board";
}

TEST_F(HomeCompletionTest, ChapterCongratulationPaysItsRewardsThenOpensTheBoard) {
    // Taken before the chapter is earned, because that is when the coins arrive.
    const Wallet before = wallet();
    setRoomAtFinishedChapter(0, 1, 5, 5);
    EXPECT_EQ(wallet().coins - before.coins, 16000) << "stored with the piece";
    auto popup = createHomePopup(HomePopupKind::Congrats);
    ASSERT_TRUE(popup);
    scene()->addChild(popup, 0, poolString(2218));
    auto* congrats = dynamic_cast<HomeCongratsPopup*>(popup.get());
    ASSERT_TRUE(congrats);
    // Phase 1 is the second chapter, so the text ends in 2. After a room's last chapter this text
    // is hidden.
    EXPECT_EQ(textOf(congrats->sceneRoot()->findDescendantByName(poolString(458))).back(), '2');
    EXPECT_FALSE(enabled(congrats->claimButton()));
    advance(0.4);
    ASSERT_TRUE(enabled(congrats->claimButton()));
    tap(congrats->claimButton());
    // The first tap takes the claim, so a second one must be refused and cannot start another
    // round.
    tapRefused(congrats->claimButton());
    advance(1.3);
    EXPECT_FALSE(named(2218));
    ASSERT_TRUE(named(2070));
    EXPECT_TRUE(HomeCongratsPopup::bCongratsWin);
    // Leaves time for the reward flights to finish. The total must still be 16000, because the
    // flights show coins that are already stored and do not pay again.
    advance(4.0);
    const Wallet after = wallet();
    EXPECT_EQ(after.coins - before.coins, 16000);
    EXPECT_EQ(after.k0 - before.k0, 1);
    EXPECT_EQ(after.k3 - before.k3, 1);
    EXPECT_EQ(after.k2 - before.k2, 1);
    EXPECT_EQ(homeRoomIndex(), 0);
}

TEST_F(HomeCompletionTest, CongratulationRemovedMidClaimStillPaysEachRewardOnce) {
    const Wallet before = wallet();
    setRoomAtFinishedChapter(0, 1, 5, 5);
    auto congrats = HomeCongratsPopup::create();
    scene()->addChild(congrats, 0, poolString(2218));
    advance(0.4);
    tap(congrats->claimButton());
    advance(0.1);  // the first flight has left, the others still wait
    // Taking the popup away mid-claim must neither lose a reward nor pay it twice. The follow-up
    // board does not open either.
    congrats->removeFromParent();
    advance(4.0);
    const Wallet after = wallet();
    EXPECT_EQ(after.coins - before.coins, 16000);
    EXPECT_EQ(after.k0 - before.k0, 1);
    EXPECT_EQ(after.k3 - before.k3, 1);
    EXPECT_EQ(after.k2 - before.k2, 1);
    EXPECT_FALSE(named(2070));
}

TEST_F(HomeCompletionTest, FinishedLivingRoomMovesOnAndUnlocksTheDoor) {
    const Wallet start = wallet();
    // Phase 4 follows the living room's last chapter, index 3, so both the chapter's and the
    // room's rewards are earned here.
    setRoomAtFinishedChapter(0, 4, 21, 21);
    auto panel = LivingRoomBuildPanel::create();
    scene()->addChild(panel, 0, poolString(91));
    auto congrats = HomeCongratsPopup::create();
    scene()->addChild(congrats, 0, poolString(2218));
    EXPECT_FALSE(congrats->sceneRoot()->findDescendantByName(poolString(458))->isVisible());
    advance(0.4);
    tap(congrats->claimButton());
    advance(1.3);
    // The claim has moved the event to the dining room with its counters back at 0, while the
    // living room keeps its 21 built pieces.
    EXPECT_EQ(homeRoomIndex(), 1);
    EXPECT_EQ(homeItemsFound(), 0);
    EXPECT_EQ(homePhaseIndex(), 0);
    EXPECT_EQ(livingRoomBuilt(), 21);
    // After a room's last chapter the room-complete popup takes the place of the sign board.
    EXPECT_FALSE(named(2070));
    auto* complete = dynamic_cast<HomeRoomCompletePopup*>(named(2266));
    ASSERT_TRUE(complete);
    EXPECT_TRUE(complete->sceneRoot()->findDescendantByName("bg_1")->isVisible());
    EXPECT_FALSE(complete->sceneRoot()->findDescendantByName("bg_2")->isVisible());
    advance(1.0);
    // Taken after the rewards were stored, so claiming the room reward must leave the coins
    // unchanged. The comparison with start below covers the full amount.
    const Wallet before = wallet();
    tap(complete->button());
    advance(0.3);
    EXPECT_FALSE(named(2266));
    auto* reward = dynamic_cast<HomeRoomRewardPopup*>(named(2311));
    ASSERT_TRUE(reward);
    EXPECT_EQ(textOf(reward->sceneRoot()->findDescendantByName(poolString(2038))), "70,000");
    advance(0.5);
    tap(reward->claimButton());
    advance(1.2);
    // The door is checked through its sound, by looking for part of the file name among the
    // effects played.
    const auto played = testsupport::playedEffects();
    EXPECT_TRUE(std::any_of(played.begin(), played.end(),
                            [](const std::string& p) { return p.find("glassIsLan_bit_process") != std::string::npos; }))
        << "the living room's panel opens its door";
    advance(4.0);
    EXPECT_FALSE(named(2311));
    // The unlock notice belongs to the end of the dining room and must not appear here.
    EXPECT_FALSE(named(2324));
    const Wallet after = wallet();
    EXPECT_EQ(after.coins - before.coins, 0) << "the room's rewards were stored with its last piece";
    // Chapter 4 (20,000 coins, 1 extra cards) and the room (70,000 coins, 2 extra cards, 2 wild cards).
    EXPECT_EQ(after.coins - start.coins, 90000);
    EXPECT_EQ(after.k1 - start.k1, 3);
    EXPECT_EQ(after.k0 - start.k0, 2);
    EXPECT_EQ(after.k2 - start.k2, 1);
}

TEST_F(HomeCompletionTest, FinishedDiningRoomStartsOverAndShowsTheUnlockNotice) {
    const Wallet start = wallet();
    setRoomAtFinishedChapter(1, 3, 14, 14);
    auto panel = DiningRoomBuildPanel::create();
    ASSERT_TRUE(panel);
    scene()->addChild(panel, 0, poolString(2072));
    auto congrats = HomeCongratsPopup::create();
    scene()->addChild(congrats, 0, poolString(2218));
    advance(0.4);
    tap(congrats->claimButton());
    advance(1.3);
    // Finishing the last room starts the event over: back to room 0, with the built counts of both
    // rooms cleared.
    EXPECT_EQ(homeRoomIndex(), 0);
    EXPECT_EQ(livingRoomBuilt(), 0);
    EXPECT_EQ(diningRoomBuilt(), 0);
    auto* complete = dynamic_cast<HomeRoomCompletePopup*>(named(2266));
    ASSERT_TRUE(complete);
    EXPECT_FALSE(complete->sceneRoot()->findDescendantByName("bg_1")->isVisible());
    advance(1.0);
    tap(complete->button());
    advance(0.3);
    auto* reward = dynamic_cast<HomeRoomRewardPopup*>(named(2311));
    ASSERT_TRUE(reward);
    advance(0.5);
    const Wallet before = wallet();
    tap(reward->claimButton());
    advance(1.2);
    auto* unlock = dynamic_cast<HomeUnlockPopup*>(named(2324));
    ASSERT_TRUE(unlock);
    advance(4.0);
    const Wallet after = wallet();
    EXPECT_EQ(after.coins - before.coins, 0);
    // Chapter 3 (24,000 coins, 1 wild card) and the room (90,000 coins, 2 wild cards, 2 extra cards).
    EXPECT_EQ(after.coins - start.coins, 114000);
    EXPECT_EQ(after.k0 - start.k0, 3);
    EXPECT_EQ(after.k1 - start.k1, 2);

    tap(unlock->okButton());
    // The button is disabled by the first tap, so closing cannot be triggered twice.
    EXPECT_FALSE(enabled(unlock->okButton()));
    tapRefused(unlock->okButton());
    advance(0.5);
    EXPECT_FALSE(named(2324));
    EXPECT_TRUE(!panel->getParent() || panel->isClosing()) << "the dining room's panel closes with the notice";
}

TEST_F(HomeCompletionTest, EveryPopupBuildsFromTheAssetPack) {
    // Goes through both rooms, since the popups show different content for each.
    for (int room : {0, 1}) {
        setRoom(room, 1, 5, 5);
        // The array holds its own references, so the popups stay valid after they are removed from
        // the scene.
        engine::RefPtr<engine::Node> popups[] = {HomeSignBoardPopup::create(), HomeHelpPopup::create(),
                                                 HomeUnlockPopup::create(),    HomeCongratsPopup::create(),
                                                 HomeRoomCompletePopup::create(), HomeRoomRewardPopup::create()};
        for (auto& p : popups) {
            ASSERT_TRUE(p);
            scene()->addChild(p);
        }
        advance(0.5);
        for (auto& p : popups) p->removeFromParent();
    }
}

}  // namespace
}  // namespace game
