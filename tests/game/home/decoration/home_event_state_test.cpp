// Rules of the home decoration record: reset, phases, tickets, the found-piece state, bad data.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/settings.h"
#include "support/game_test.h"
#include "game/home/decoration/home_event_state.h"
#include "game/home/decoration/home_event_tables.h"
#include "engine/platform/local_clock.h"
#include "game/app/game_clock.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/app/packed_record.h"

namespace game {
namespace {

// Drives the home event's saved record, a '*'-separated list of numbers in the settings, straight
// through its state functions, without a screen. Most tests bring the record to a known state with
// a raw text, a round reset or one given piece, call the function and compare the result. Many
// checks parse the setting again, so a change that stayed in memory would fail them. The room is
// also kept in HomeScreenStatics::m_index, so tests that need a certain room set that static as
// well.
class HomeStateTest : public testsupport::GameTest {
protected:
    static void store(const std::string& text) {
        // The text has to be in the settings before loadHomeConfig() runs, because the load is
        // what turns it into homeConfigs().
        engine::Settings::instance().setString("decorate_home_config", text);
        loadHomeConfig();
    }
    static std::vector<std::int32_t> stored() {
        // Reads the saved text, not homeConfigs(), so a check on it proves that the tested
        // function saved its change.
        return PackedRecord::parse(engine::Settings::instance().getString("decorate_home_config"));
    }
    // A record with the found count and room set, everything else as after a reset.
    static void atItem(int room, int found, int phase = 0) {
        // The reset comes first because it rewrites nearly every slot; run later it would wipe the
        // room, found count and phase set below.
        resetHomeRound();
        setHomeRoomIndex(room);
        homeConfigs()[kHomeSlotFound] = found;
        homeConfigs()[kHomeSlotPhase] = phase;
        // The two slots above were written directly into the list, so they need this save before
        // stored() can see them.
        saveHomeConfig();
        HomeScreenStatics::m_index = room;
    }
};

TEST_F(HomeStateTest, MissingOrOnePieceRecordLoadsFiftyZeros) {
    // The lone 7 is not taken as a ticket count, although slot 0 holds the tickets: a record this
    // short is replaced as a whole.
    for (const char* text : {"", "7"}) {
        SCOPED_TRACE(text);
        store(text);
        ASSERT_EQ(homeConfigs().size(), 50u);
        EXPECT_EQ(homeTickets(), 0);
        EXPECT_EQ(homeBlockState(0), 0);
    }
    std::string longer;
    // Gives 0*1*...*54, each slot holding its own index, so reading 54 in slot 54 proves that the
    // pieces past the fiftieth are kept and in place.
    for (int i = 0; i < 55; ++i) longer += std::to_string(i) + (i < 54 ? "*" : "");
    store(longer);
    EXPECT_EQ(homeConfigs().size(), 55u);
    EXPECT_EQ(homeConfigs()[54], 54);
}

TEST_F(HomeStateTest, ResetKeepsOnlyTheGuideSteps) {
    std::string text;
    // Slot i starts as i+3, so the values run from 3 to 52 and none equals a value the reset
    // writes (0, 1, 2 or -1). The two kept slots must still read 2+3=5 and 3+3=6.
    for (int i = 0; i < 50; ++i) text += std::to_string(i + 3) + (i < 49 ? "*" : "");
    store(text);
    resetHomeRound();
    auto v = stored();
    ASSERT_EQ(v.size(), 50u);
    EXPECT_EQ(v[0], 2);
    EXPECT_EQ(v[1], 0);
    EXPECT_EQ(v[2], 5);
    EXPECT_EQ(v[3], 6);
    for (int s = 4; s <= 11; ++s) EXPECT_EQ(v[s], 0) << "slot " << s;
    // Slots 12 and 13 hold the item's cell; -1 means that no cell has been drawn yet.
    EXPECT_EQ(v[12], -1);
    EXPECT_EQ(v[13], -1);
    // Slots 14 to 49 are the 36 blocks of the largest board, 6x6, where 1 is a covered block and 0
    // an opened one.
    for (int s = 14; s < 50; ++s) EXPECT_EQ(v[s], 1) << "slot " << s;
}

TEST_F(HomeStateTest, TicketsNeverGoBelowZeroAndOpensEqualTickets) {
    resetHomeRound();
    // The reset gives 2 tickets, hence 3 here; taking 5 from them would give -2, which is stored
    // as 0.
    addHomeTickets(1);
    EXPECT_EQ(homeTickets(), 3);
    addHomeTickets(-5);
    EXPECT_EQ(homeTickets(), 0);
    EXPECT_FALSE(spendHomeTicket());
    EXPECT_EQ(homeTickets(), 0);
    EXPECT_FALSE(homeHasEnoughTickets());

    addHomeTickets(7);
    HomeTicketOpens o = homeTicketOpens();
    EXPECT_EQ(o.opens, 7);
    EXPECT_EQ(o.progress, 1);
    EXPECT_EQ(o.nextCost, 1);
    EXPECT_TRUE(spendHomeTicket());
    // Spending saves by itself; the test makes no save call between the spend and this read.
    EXPECT_EQ(stored()[0], 6);
    addHomeTickets(20);  // past the 8-entry cost walk
    EXPECT_EQ(homeTicketOpens().opens, 26);
}

struct PhaseCase {
    int room, found, phaseBefore, phaseAfter;
};
TEST_F(HomeStateTest, AdvancePhaseOnlyAtTheCumulativeBounds) {
    // The bounds are running totals of found pieces: 5, 10, 15 and 21 in room 0, and 4, 9 and 14
    // in room 1. Reaching one adds 1 to the stored phase; the phase is not worked out again from
    // the count, so 5 found with phase -3 gives -2, raised to 0, while 0 found leaves the -3
    // alone.
    constexpr PhaseCase kCases[] = {
        {0, 4, 0, 0}, {0, 5, 0, 1}, {0, 6, 1, 1}, {0, 10, 1, 2}, {0, 15, 2, 3}, {0, 21, 3, 4},
        {1, 4, 0, 1}, {1, 9, 1, 2}, {1, 13, 2, 2}, {1, 14, 2, 3},  // 14 matches two bounds, counts once
        {0, 0, -3, -3}, {0, 5, -3, 0},                             // never below 0 after a raise
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "room " << c.room << " found " << c.found);
        atItem(c.room, c.found, c.phaseBefore);
        advanceHomePhase();
        EXPECT_EQ(homePhaseIndex(), c.phaseAfter);
        EXPECT_EQ(stored()[kHomeSlotPhase], c.phaseAfter);
    }
}

struct DoneCase {
    int room, found, phase, done, total;
};
TEST_F(HomeStateTest, ItemsDoneInPhase) {
    // Done is the found count less the bound where the phase began: 12 found in phase 2 of room 0
    // is 12-10=2 of 15-10=5. Past the last phase the numbers differ by room: a full living room
    // reads 5 of 6, a full dining room 4 of 0.
    constexpr DoneCase kCases[] = {
        {0, 4, 0, 4, 5}, {0, 5, 1, 0, 5}, {0, 12, 2, 2, 5}, {0, 20, 3, 5, 6}, {0, 21, 4, 5, 6},
        {1, 3, 0, 3, 4}, {1, 4, 1, 0, 5}, {1, 13, 2, 4, 5}, {1, 14, 3, 4, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "room " << c.room << " found " << c.found);
        atItem(c.room, c.found, c.phase);
        EXPECT_EQ(homePhaseItemsDone(), c.done);
        EXPECT_EQ(homePhaseItemTotal(), c.total);
    }
}

TEST_F(HomeStateTest, NextItemAndRoomStartCoverTheBoardAndClearThePendingPiece) {
    atItem(0, 3);
    // Blocks 0 and 35 are the first and last of the board, stored in slots 14 and 49, so the
    // checks below cover both ends of the range.
    openHomeBlock(0);
    openHomeBlock(35);
    setHomeItemCell(2, 1);
    setHomeFoundState(kHomeFoundPaid);
    EXPECT_EQ(stored()[kHomeSlotFoundPending], kHomeFoundPaid);

    nextHomeItem();
    auto v = stored();
    EXPECT_EQ(v[kHomeSlotFound], 4);
    EXPECT_EQ(v[12], -1);
    EXPECT_EQ(v[13], -1);
    EXPECT_EQ(v[14], 1);
    EXPECT_EQ(v[49], 1);
    EXPECT_EQ(homeFoundState(), kHomeFoundNone);

    // A new room clears the found count, the phase and the pending piece but must keep the built
    // count, which is why that one gets a value of its own, 4.
    homeConfigs()[kHomeSlotPhase] = 2;
    homeConfigs()[kHomeSlotLivingBuilt] = 4;
    setHomeFoundState(kHomeFoundUnpaid);
    startHomeRoom();
    EXPECT_EQ(homeItemsFound(), 0);
    EXPECT_EQ(homePhaseIndex(), 0);
    EXPECT_EQ(livingRoomBuilt(), 4);
    EXPECT_EQ(homeFoundState(), kHomeFoundNone);
}

TEST_F(HomeStateTest, FinishedDiningRoomRestartsTheLivingRoom) {
    atItem(1, 14, 3);
    homeConfigs()[kHomeSlotLivingBuilt] = 21;
    homeConfigs()[kHomeSlotDiningBuilt] = 14;
    EXPECT_TRUE(restartFinishedDiningRoom());
    auto v = stored();
    EXPECT_EQ(v[kHomeSlotRoom], 0);
    EXPECT_EQ(v[kHomeSlotFound], 0);
    EXPECT_EQ(v[kHomeSlotLivingBuilt], 0);
    EXPECT_EQ(v[kHomeSlotDiningBuilt], 0);
    // One piece short of the dining room's 14 there is no restart, so an unfinished room keeps its
    // progress.
    atItem(1, 13);
    EXPECT_FALSE(restartFinishedDiningRoom());
}

TEST_F(HomeStateTest, OutOfTicketsOffersAlternateStartingWithTheShop) {
    using O = HomeOutOfTicketsOffer;
    // The choice is remembered between calls, so the order of these three lines matters.
    EXPECT_EQ(nextOutOfTicketsOffer(), O::Shop);
    EXPECT_EQ(nextOutOfTicketsOffer(), O::Moments);
    EXPECT_EQ(nextOutOfTicketsOffer(), O::Shop);
}

TEST_F(HomeStateTest, CountersAndPacks) {
    resetHomeRound();
    setHomeRoomIndex(-4);
    EXPECT_EQ(homeRoomIndex(), 0);
    // Adding one to -7 gives -6, and the stored count is raised to 0.
    homeConfigs()[kHomeSlotLivingBuilt] = -7;
    addLivingRoomBuilt();
    EXPECT_EQ(livingRoomBuilt(), 0);
    addDiningRoomBuilt();
    EXPECT_EQ(diningRoomBuilt(), 1);
    recordHomePurchase(4);
    // The argument is used as a slot number, and slot 9 is the found count, so letting it through
    // would overwrite the player's progress.
    recordHomePurchase(9);  // not a pack slot
    EXPECT_TRUE(homePackBought(4));
    EXPECT_FALSE(homePackBought(5));
    EXPECT_EQ(homeConfigs()[9], 0);
    clearHomePacks();
    EXPECT_FALSE(homePackBought(4));
}

TEST_F(HomeStateTest, TamperedCountsStayInsideTheTables) {
    // Puts room -3 in slot 1, phase 99 in slot 8 and the largest 32-bit found count in slot 9. The
    // lookups below pull such values to the nearest valid entry: room -3 reads as room 0 and phase
    // 99 as phase 3.
    store("5*-3*0*0*0*0*0*0*99*2147483647*0*0*0*0*1*1");
    HomeScreenStatics::m_index = homeRoomIndex();
    EXPECT_EQ(homeRoomItemTotal(), 21);
    EXPECT_EQ(homeTicketCost(), 1);
    EXPECT_EQ(homeTicketOpens().opens, 5);
    EXPECT_EQ(homePhaseItemTotal(), homePhaseItemCount(0, 3));
    EXPECT_EQ(homeGridSide(-3, 2147483647), 6);
    EXPECT_EQ(homeItemShape(7, -9), homeItemShape(1, 0));
    advanceHomePhase();
    nextHomeItem();  // at the top of the range: stays there
    EXPECT_EQ(homeItemsFound(), 2147483647);
    EXPECT_EQ(homeBlockState(99), 0);
    openHomeBlock(-1);
    // Reward lookups with an index outside their table answer kind -1 and do not fall back to the
    // nearest entry.
    EXPECT_EQ(homeChapterReward(0, 4, 0).kind, -1);
    EXPECT_EQ(homeShopReward(3, 0).kind, -1);
    EXPECT_EQ(homeTopReward(1, 0).count, 90000);
}

struct LeftCase {
    std::int64_t endFromNow, left;
    const char* why;
};
TEST_F(HomeStateTest, TimeLeftCountsOnlyInsideOneWindow) {
    const LeftCase kCases[] = {
        {432000, 432000, "exactly one window ahead runs"},
        {432001, -1, "further ahead reads -1"},
        {1, 1, "last second"},
        {0, -1, "at the end"},
        {-50, -1, "after the end"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        std::int64_t now = gameClockSeconds();
        setActivityEndTime(kHomeActivityKind, now + c.endFromNow);
        EXPECT_EQ(homeEventSecondsLeft(), c.left);
        // The static end time is refreshed even in the cases where the time left reads -1.
        EXPECT_EQ(HomeScreenStatics::endTime, now + c.endFromNow);
    }
}

TEST_F(HomeStateTest, AutoShowNeedsTicketsAfterTheFirstPartOfTheWindow) {
    std::int64_t now = gameClockSeconds();
    resetHomeRound();
    // Takes away the 2 tickets of the reset, so from here on only the time left decides until one
    // is added.
    addHomeTickets(-2);
    setActivityEndTime(kHomeActivityKind, now + 200000);
    EXPECT_TRUE(homeCanAutoShow()) << "early in the window: no ticket test";
    setActivityEndTime(kHomeActivityKind, now + 1000);
    EXPECT_FALSE(homeCanAutoShow());
    addHomeTickets(1);
    EXPECT_TRUE(homeCanAutoShow());
    // With a ticket in hand the answer is still no, because the window has ended.
    setActivityEndTime(kHomeActivityKind, now);
    EXPECT_FALSE(homeCanAutoShow());
}

}  // namespace
}  // namespace game
