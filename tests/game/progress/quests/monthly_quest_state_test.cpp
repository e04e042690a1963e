// Monthly quest rules: counting wins, the flag strings, claims and the new month.
#include "game/app/game_clock.h"
#include "game/app/settings_access.h"
#include "game/level/level_flow.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/quests/monthly_quest_state.h"
#include "game/progress/progress_test_util.h"

namespace {

using namespace game;

// Checks the flag text first, then the stored monthly record behind it: wins, reached steps,
// claims and the change of month. Ten wins reach a step, up to 30 steps with two rewards each, and
// the claimed flags of the two rows are kept in separate "*"-joined strings. A claim returns its
// reward, or kind -1 when the step is unreached, taken or out of range. A month change empties the
// record and the percent boosts, after which the month has to be stored again.
TEST(MonthlyQuestFlags, ParseAndFormat) {
    struct Case {
        const char* text;
        std::vector<int> claimed;
        const char* why;
    };
    // Positions matter more than content: a piece other than "1" still takes up its place. In
    // "1*2*x*-1*1" the last 1 is therefore flag 4, not flag 1.
    const Case cases[] = {
        {"", {}, "empty"},
        {"1*0*1", {0, 2}, "short string pads unclaimed"},
        {"1*2*x*-1*1", {0, 4}, "only 1 is claimed"},
        {"0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*1*1*1", {29}, "extra pieces ignored"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const MonthlyFlags flags = parseMonthlyFlags(c.text);
        std::vector<int> got;
        for (int i = 0; i < kMonthlyQuestSteps; ++i)
            if (flags[static_cast<std::size_t>(i)]) got.push_back(i);
        EXPECT_EQ(got, c.claimed);
        // Compares the parsed flags, not the text, because formatting writes the full 30 values
        // even when the input was short or had odd pieces.
        EXPECT_EQ(parseMonthlyFlags(formatMonthlyFlags(flags)), flags) << "round trip";
    }
    EXPECT_EQ(formatMonthlyFlags(parseMonthlyFlags("1")).size(), 59u) << "30 values, 29 separators";
}

class MonthlyQuestTest : public progress_test::StateTest {
protected:
    void wins(int n) {
        for (int i = 0; i < n; ++i) monthlyQuestAddFinishedLevel();
    }
};

TEST_F(MonthlyQuestTest, WinsCountFromLevel67) {
    // One level below the limit, a win is dropped rather than saved up, so the count starts from 0
    // once level 67 is reached.
    setPlayerLevel(66);
    EXPECT_FALSE(monthlyQuestUnlocked());
    wins(1);
    EXPECT_EQ(monthlyFinishedLevels(), 0);
    setPlayerLevel(67);
    EXPECT_TRUE(monthlyQuestUnlocked());
    wins(1);
    EXPECT_EQ(monthlyFinishedLevels(), 1);
}

TEST_F(MonthlyQuestTest, ClaimsEachRowOnceAndOnlyWhenReached) {
    setPlayerLevel(100);
    // Nine wins are one short of the first step. The refused claim here must not mark the step as
    // taken, since the same claim succeeds after the tenth win.
    wins(9);
    EXPECT_EQ(monthlyQuestClaimableCount(), 0);
    EXPECT_EQ(claimMonthlyReward(0, false).kind, -1) << "not reached";
    wins(1);
    EXPECT_EQ(monthlyQuestClaimableCount(), 2);
    const MonthlyReward first = claimMonthlyReward(0, false);
    EXPECT_EQ(first.kind, kItemCoins);
    EXPECT_EQ(first.amount, 1000);
    EXPECT_EQ(monthlyQuestClaimableCount(), 1);
    EXPECT_EQ(claimMonthlyReward(0, false).kind, -1) << "already claimed";
    const MonthlyReward second = claimMonthlyReward(0, true);
    EXPECT_EQ(second.kind, kItemAllPercent);
    EXPECT_EQ(second.amount, 5);
    EXPECT_EQ(monthlyQuestClaimableCount(), 0);
    // Only the first-row string is read here. Its leading "1*0*" says that step 0 is claimed and
    // step 1 is not; the second row has a string of its own.
    EXPECT_EQ(getStoredString("monthly_collected").substr(0, 4), "1*0*");
    // The valid step indexes are 0 to 29, so 30 and -1 lie just outside on either side.
    EXPECT_EQ(claimMonthlyReward(30, true).kind, -1) << "past the table";
    EXPECT_EQ(claimMonthlyReward(-1, true).kind, -1);
}

TEST_F(MonthlyQuestTest, CountStopsAtThirtySteps) {
    // 450 wins would make 45 steps. The count is cut to 30, and two rows per step give the 60
    // claimable rewards.
    storeInt("monthly_finished_level", 450);
    EXPECT_EQ(monthlyStepsReached(), 30);
    EXPECT_EQ(monthlyQuestClaimableCount(), 60);
    storeInt("monthly_finished_level", -20);  // bad data reaches nothing
    EXPECT_EQ(monthlyQuestClaimableCount(), 0);
}

TEST_F(MonthlyQuestTest, NewMonthResetsRecordAndBoosts) {
    setPlayerLevel(100);
    // The first check reports no change of month, and the record belongs to the clock's month
    // afterwards.
    EXPECT_FALSE(checkMonthlyQuestMonth());
    const int month = clockMonth();
    EXPECT_EQ(monthlyQuestMonth(), month);
    // Twenty-five wins reach two steps, which makes step index 1 claimable. Its claim leaves a
    // flag in the second-row string for the reset to clear.
    wins(25);
    claimMonthlyReward(1, true);
    for (int kind : {26, 27, 28, 29}) addItemCount(kind, 15);
    // Gives a valid month that always differs from the clock's: 5 becomes 6 and 12 wraps round to
    // 1.
    storeInt("monthly_index", month % 12 + 1);  // the record belongs to another month
    EXPECT_TRUE(checkMonthlyQuestMonth());
    EXPECT_EQ(getStoredString("monthly_collected"), "");
    EXPECT_EQ(getStoredString("monthly_collected_vip"), "");
    EXPECT_EQ(monthlyFinishedLevels(), 0);
    // The reset leaves the month unset, as 0, instead of storing the current one.
    // storeMonthlyIndexIfUnset() fills it in as a separate step.
    EXPECT_EQ(monthlyQuestMonth(), 0);
    for (int kind : {26, 27, 28, 29}) EXPECT_EQ(getItemCount(kind), 0) << kind;
    storeMonthlyIndexIfUnset();
    EXPECT_EQ(monthlyQuestMonth(), month);
}

}  // namespace
