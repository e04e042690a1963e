// Rules of the panda home record: load, reset, tickets, plays, phases, the window and may-show.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/settings.h"
#include "game/app/game_clock.h"
#include "game/home/panda/panda_home_state.h"
#include "game/home/panda/panda_home_tables.h"
#include "game/level/level_flow.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/items/item_inventory.h"
#include "game/app/packed_record.h"
#include "support/game_test.h"

namespace game {
namespace {

// The rules are checked from two sides: through the functions the game calls, and through the
// numbers in the settings, which show that a change was also saved and not only made in memory.
class PandaStateTest : public testsupport::GameTest {
protected:
    // Puts raw text under the record's key and loads it, passing by the normal save, so short or
    // damaged records can be tried.
    static void store(const std::string& text) {
        engine::Settings::instance().setString(kPandaRecordKey, text);
        loadPandaHomeRecord();
    }
    // Reads the settings again instead of the values in memory, so a function that forgets to save
    // fails here.
    static std::vector<std::int32_t> stored() {
        return PackedRecord::parse(engine::Settings::instance().getString(kPandaRecordKey));
    }
    // Writes both slots directly, without the effects of recording items. The two may therefore
    // disagree, such as 21 items in phase 0, to show which of them a function depends on.
    static void atFound(int found, int phase) {
        pandaHomeResetRound();
        pandaHomeConfigs()[kPandaSlotFound] = found;
        pandaHomeConfigs()[kPandaSlotPhase] = phase;
        savePandaHomeRecord();
    }
    // Joins consecutive numbers with stars and leaves none at the end: numbers(3, 3) gives 3*4*5.
    static std::string numbers(int count, int first) {
        std::string text;
        for (int i = 0; i < count; ++i) text += std::to_string(first + i) + (i + 1 < count ? "*" : "");
        return text;
    }
};

TEST_F(PandaStateTest, MissingShortOrOnePieceRecordLoadsAsZeros) {
    for (const char* text : {"", "7", "5*6"}) {
        SCOPED_TRACE(text);
        store(text);
        ASSERT_EQ(pandaHomeConfigs().size(), 48u);
        // A single number is not taken as a record, so the text 7 gives no tickets, while 5*6
        // loads its first slot as 5 and fills the rest with zeros. A zero in a block's slot means
        // the block is not there.
        EXPECT_EQ(pandaHomeTickets(), std::string(text) == "5*6" ? 5 : 0);
        EXPECT_FALSE(pandaHomeBlockPresent(0));
    }
}

TEST_F(PandaStateTest, ResetStartsAWindowKeepingOnlyTheGuideStep) {
    // Slot i holds i + 3, so no slot already has its reset value by chance, and the guide step in
    // slot 2 is 5.
    store(numbers(48, 3));
    pandaHomeResetRound();
    auto v = stored();
    ASSERT_EQ(v.size(), 48u);
    EXPECT_EQ(v[0], 2);
    EXPECT_EQ(v[1], 1);
    EXPECT_EQ(v[2], 5) << "guide step kept";
    for (int i = 3; i <= 9; ++i) EXPECT_EQ(v[i], 0) << i;
    // Slots 10 and 11 hold the item's cell, and -1 means it has not been placed yet.
    EXPECT_EQ(v[10], -1);
    EXPECT_EQ(v[11], -1);
    // The 36 slots from 12 on are the blocks, enough for a 6 x 6 board; 1 means covered.
    for (int i = 12; i < 48; ++i) EXPECT_EQ(v[i], 1) << i;
    auto p = pandaHomePlays();
    EXPECT_EQ(p.plays, 2);
    EXPECT_EQ(p.one, 1);
    EXPECT_EQ(p.nextCost, 1);
    EXPECT_EQ(pandaHomeStepCost(), 1);
    EXPECT_EQ(pandaHomeItemsInPhase(), 0);
    EXPECT_EQ(pandaHomePhaseSize(), 7);
    EXPECT_EQ(pandaHomeItemCell(), std::make_pair(-1, -1));
}

TEST_F(PandaStateTest, TicketsNeverGoBelowZeroAndGrantsRouteHere) {
    pandaHomeResetRound();
    pandaHomeAddTickets(1);
    EXPECT_EQ(pandaHomeTickets(), 3);
    pandaHomeAddTickets(-5);
    // Three tickets less five stops at zero instead of leaving a debt that the next grant would
    // have to pay off.
    EXPECT_EQ(pandaHomeTickets(), 0);
    EXPECT_EQ(stored()[0], 0);
    EXPECT_FALSE(pandaHomeHasTicketsForStep());
    // The general item grant ends up in this record, so rewards given as items and tickets added
    // directly share one count.
    addItemCount(kItemPandaHomeTickets, 4);
    EXPECT_EQ(pandaHomeTickets(), 4);
}

TEST_F(PandaStateTest, PlaysCountOneOpeningPerTicketAtAnyStep) {
    struct Case { int tickets, step, plays, next; };
    // The step runs from 0 to 40 without changing the cost, and a negative ticket count gives no
    // plays instead of a negative number.
    constexpr Case kCases[] = {{0, 1, 0, 1}, {5, 1, 5, 1}, {5, 8, 5, 1}, {5, 9, 5, 1},
                               {5, 40, 5, 1}, {0, 9, 0, 1}, {3, 0, 3, 1}, {-4, 1, 0, 1}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.tickets << " tickets at step " << c.step);
        auto p = pandaHomePlaysFor(c.tickets, c.step);
        EXPECT_EQ(p.plays, c.plays);
        EXPECT_EQ(p.one, 1);
        EXPECT_EQ(p.nextCost, c.next);
    }
    pandaHomeResetRound();
    pandaHomeConfigs()[kPandaSlotStep] = 12;
    EXPECT_EQ(pandaHomeStepCost(), 1);
}

TEST_F(PandaStateTest, ItemsInPhaseAndPhaseSteps) {
    struct Case { int found, inPhase; };
    // Phases end at 7, 14, 22 and 30 items. So 21 is the seventh item after 14, and 22 starts
    // again at 0. At 30 no phase follows, and the count stays at 7.
    constexpr Case kCases[] = {{0, 0}, {6, 6}, {7, 0}, {13, 6}, {14, 0}, {21, 7}, {22, 0}, {29, 7}, {30, 7}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.found);
        // The phase slot stays 0 in each case, so the result must come from the found count alone.
        atFound(c.found, 0);
        EXPECT_EQ(pandaHomeItemsInPhase(), c.inPhase);
    }
    // Recording items 1..30 one by one moves the phase at 7, 14, 22 and 30.
    pandaHomeResetRound();
    int changes = 0;
    for (int item = 1; item <= 30; ++item) {
        bool changed = pandaHomeRecordFoundItem();
        SCOPED_TRACE(item);
        EXPECT_EQ(changed, item == 7 || item == 14 || item == 22 || item == 30);
        // A true result adds 1, so the sum counts the phase changes.
        changes += changed;
        int expected = item < 7 ? 0 : item < 14 ? 1 : item < 22 ? 2 : item < 30 ? 3 : 4;
        EXPECT_EQ(pandaHomePhase(), expected);
    }
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(pandaHomeCollected(), 30);
    EXPECT_EQ(pandaHomeStep(), 31);
    // The phase of the short time before the restart keeps a full, finite bar.
    EXPECT_EQ(pandaHomeItemsInPhase() * 100 / pandaHomePhaseSize(), 100);
}

TEST_F(PandaStateTest, NextItemCoversTheBoardAgainAndStopsAtThirty) {
    atFound(3, 0);
    pandaHomeOpenBlock(0);
    // Block 35 is the last one and uses slot 47, the end of the record.
    pandaHomeOpenBlock(35);
    // Fractions are cut off, not rounded: 1.9 becomes row 1 and 2.2 becomes column 2.
    pandaHomeSetItemCell(1.9, 2.2);
    EXPECT_EQ(pandaHomeItemCell(), std::make_pair(1, 2));
    pandaHomeNextItem();
    auto v = stored();
    EXPECT_EQ(v[8], 4);
    EXPECT_EQ(v[10], -1);
    EXPECT_TRUE(pandaHomeBlockPresent(0));
    EXPECT_TRUE(pandaHomeBlockPresent(35));
    // Damaged block numbers neither read nor write past the record.
    EXPECT_FALSE(pandaHomeBlockPresent(36));
    EXPECT_FALSE(pandaHomeBlockPresent(-1));
    // Block k lives in slot 12 + k. Block 36 would be slot 48, just past the end, and block -1
    // would be slot 11, which belongs to the item's cell.
    pandaHomeOpenBlock(36);
    pandaHomeOpenBlock(-1);
    EXPECT_EQ(stored().size(), 48u);
    atFound(30, 4);
    pandaHomeNextItem();
    EXPECT_EQ(pandaHomeItemsFound(), 30);
}

TEST_F(PandaStateTest, RestartKeepsTicketsGuideAndPacks) {
    atFound(30, 4);
    pandaHomeAddTickets(7);
    pandaHomeSetGuideStep(4);
    pandaHomeMarkPackBought(3);
    pandaHomeMarkPackBought(4);
    pandaHomeConfigs()[kPandaSlotCollected] = 30;
    pandaHomeOpenBlock(2);
    pandaHomeRestartBoard();
    auto v = stored();
    // The two tickets from the reset and the seven added are kept, as a restart begins a new board
    // and not a new window.
    EXPECT_EQ(v[0], 9);
    EXPECT_EQ(v[1], 1);
    EXPECT_EQ(v[2], 4);
    EXPECT_EQ(v[3], 1);
    EXPECT_EQ(v[4], 1);
    EXPECT_EQ(v[7], 0);
    EXPECT_EQ(v[8], 0);
    EXPECT_EQ(v[9], 0);
    // Slot 14 is block 2, opened above and covered again by the restart.
    EXPECT_EQ(v[14], 1);
    pandaHomeClearPackFlags();
    EXPECT_FALSE(pandaHomePackFlag(3));
    EXPECT_FALSE(pandaHomePackFlag(4));
    // Slot 0 holds nine tickets, so reading it as a flag would give true; the range check makes it
    // false.
    EXPECT_FALSE(pandaHomePackFlag(0)) << "only slots 3..5 are pack flags";
}

TEST_F(PandaStateTest, TimeLeftInsideTheWindowOnly) {
    struct Case { std::int64_t endFromNow, left; };
    // The window is 604800 s long, with both limits tested. At the end itself the answer is -1,
    // never 0, and one second beyond the full length means the window has not opened yet.
    constexpr Case kCases[] = {{0, -1}, {-10, -1}, {1, 1}, {604800, 604800}, {604801, -1}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.endFromNow);
        setActivityEndTime(kPandaActivityKind, gameClockSeconds() + c.endFromNow);
        EXPECT_EQ(pandaHomeTimeLeft(), c.left);
        EXPECT_EQ(pandaHomeRunning(), c.left != -1);
    }
}

TEST_F(PandaStateTest, OpeningActivityEighteenResetsTheRecord) {
    // A short record from an earlier round, with guide step 3 and no tickets. Only the guide step
    // may live through the start of a new window.
    store("0*5*3*1*1*1*0*2*17*17");
    setPlayerLevel(31);
    loadActivityRecord();
    // The level has to be set first, since the band is worked out from it and decides whether the
    // activity may start.
    computeActivityBand();
    const ActivitySpec* spec = activitySpec(kPandaActivityKind);
    ASSERT_TRUE(spec && spec->reset && spec->timeLeft);
    ASSERT_TRUE(tryStartActivity(kPandaActivityKind, spec->minLevel, spec->window, spec->gap));
    // Starting the activity sets its time, while the record is cleared by this separate call
    // through the table entry.
    spec->reset();
    EXPECT_EQ(spec->timeLeft(), 604800);
    EXPECT_EQ(pandaHomeTimeLeft(), 604800);
    auto v = stored();
    EXPECT_EQ(v[0], 2);
    EXPECT_EQ(v[2], 3);
    EXPECT_EQ(v[8], 0);
    EXPECT_EQ(v[12], 1);
}

TEST_F(PandaStateTest, MayShowEarlyOrWithTicketsAndNotTwiceInFifteenMinutes) {
    pandaHomeResetRound();
    struct Case { std::int64_t endFromNow; int tickets; std::int64_t lastAgo; bool show; const char* why; };
    // Above 172785 s left the panel may show without tickets; from there down it needs at least
    // one. After a showing, 900 s must have gone by completely, so 900 still refuses and 901
    // allows. Outside the window even five tickets do not help.
    constexpr Case kCases[] = {
        {500000, 0, 0, true, "early in the window"},
        {172786, 0, 0, true, "early edge"},
        {172785, 0, 0, false, "late without tickets"},
        {172785, 1, 0, true, "late with a ticket"},
        {500000, 0, 900, false, "shown 900 s ago"},
        {500000, 0, 901, true, "shown 901 s ago"},
        {0, 5, 0, false, "window over"},
        {604801, 5, 0, false, "window not yet open"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        // One reading of the clock serves both the end time and the last showing, so the edge
        // cases stay exact to the second.
        std::int64_t now = gameClockSeconds();
        setActivityEndTime(kPandaActivityKind, now + c.endFromNow);
        pandaHomeConfigs()[kPandaSlotTickets] = c.tickets;
        // A stored 0 means it has not been shown yet, so no waiting time applies.
        engine::Settings::instance().setInt(kPandaShowTimeKey, c.lastAgo ? static_cast<int>(now - c.lastAgo) : 0);
        EXPECT_EQ(pandaHomeCanAutoShow(), c.show);
    }
}

TEST_F(PandaStateTest, TablesKeepIndicesInRange) {
    EXPECT_EQ(pandaBlockRowCol(0), 2);
    EXPECT_EQ(pandaBlockRowCol(21), 6);
    // Indices outside the table take the nearest entry: 30 reads the last one and -3 the first.
    EXPECT_EQ(pandaBlockRowCol(30), 6) << "item 30 reads the last entry";
    EXPECT_EQ(pandaBlockRowCol(-3), 2);
    int cells = 0;
    for (const auto& row : pandaTargetItem(21)) for (auto c : row) cells += c;
    EXPECT_EQ(cells, 22);
    EXPECT_EQ(pandaChapterReward(1, 1).kind, 52);
    // A phase beyond the last reads the last phase's reward, but a reward index outside the list
    // gives kind -1, meaning none, as does an unknown shop pack.
    EXPECT_EQ(pandaChapterReward(9, 0).count, 30000);
    EXPECT_EQ(pandaChapterReward(0, 4).kind, -1);
    EXPECT_EQ(pandaTopReward(0).count, 100000);
    EXPECT_EQ(pandaShopReward(2, 0).count, 10);
    EXPECT_EQ(pandaShopReward(3, 0).kind, -1);
    // Items count from 0 and the picture names from 1, so item 29 has picture 30. Items outside 0
    // to 29 get the first item's picture.
    EXPECT_EQ(pandaItemSmallPicture(29), "device/lady/iterative/panda_home_item_30.png");
    EXPECT_EQ(pandaItemBoardFrame(30), "device/lady/twice/panda_home_item2x_1.png");
    EXPECT_EQ(pandaItemLargePicture(-1), "device/lady/iterative/panda_home_item_bs1.png");
}

}  // namespace
}  // namespace game
