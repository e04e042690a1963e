// Home quest rules: targets, windows, reward rows, level points and the progress steps.
#include <set>
#include <vector>

#include "game/app/popup_routing.h"
#include "game/level/level_flow.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/quests/quest_state.h"
#include "game/progress/quests/quest_tables.h"
#include "game/progress/progress_test_util.h"

namespace {

using namespace game;

// Checks the home quest rules by writing a quest's keys into the store, calling the state
// functions and reading the results back. The store and the clock are shared by these calls, so a
// test that predicts an end time or a reward row must not let time pass in between. Points enter a
// pending count through assignQuest or setQuestTempCount; prepareQuestOnBind compares that count
// with the target, and applyQuestProgressStep moves it into the quest piece by piece. drain()
// repeats that step until nothing follows. The player starts at level 25 because below level 20 a
// card does not count.
class QuestStateTest : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        store().setInt("card_level", 25);
    }
    // A running quest: target t, current c, the next target stored in advance (0 = none).
    void quest(int c, int t, int next = 0, std::int64_t left = 50'000) {
        // Type 2 is the suit that the card tests must match; a card of another suit is refused.
        store().setInt(quest_keys::kType, 2);
        // A negative left puts the end in the past: -10 makes a window that closed 10 s ago.
        store().setInt64(quest_keys::kEndTime, now() + left);
        setQuestTarget(t);
        setQuestCurrent(c);
        store().setInt(quest_keys::kNextTarget, next);
    }
    // Runs steps until one says no more follow; the kinds seen, in order, Advance runs folded.
    std::vector<QuestStepKind> drain(std::vector<QuestReward>* paid = nullptr) {
        std::vector<QuestStepKind> kinds;
        // The bound turns a step that keeps answering more into a wrong list instead of a hang.
        for (int guard = 0; guard < 10'000; ++guard) {
            QuestStep s = applyQuestProgressStep();
            // Skips an entry just when an Advance follows an Advance, so two Completed in a row
            // would stay two entries while ten Advance steps become one.
            if (kinds.empty() || kinds.back() != s.kind || s.kind != QuestStepKind::Advance)
                kinds.push_back(s.kind);
            if (paid && (s.kind == QuestStepKind::Completed || s.kind == QuestStepKind::FinishedTwice))
                paid->push_back(s.reward);
            if (!s.more) break;
        }
        return kinds;
    }
};

TEST_F(QuestStateTest, FirstQuestOfANewPlayer) {
    ASSERT_EQ(getQuestType(), -1);
    prepareQuestOnBind(0);
    EXPECT_EQ(questTarget(), 50);
    EXPECT_EQ(getQuestType(), 0);
    EXPECT_EQ(questCurrent(), 0);
    const std::int64_t left = questEndTime() - now();
    // The window is a whole number of hours, from 24 up to 28.
    EXPECT_GE(left, 86'400);
    EXPECT_LE(left, 86'400 + 4 * 3'600);
    EXPECT_EQ(left % 3'600, 0);
    // The row comes from the clock modulo 7, so the test can compute it again as long as now() has
    // not moved since the bind.
    const QuestReward& row = questRewardRow(static_cast<int>(now() % 7));
    EXPECT_EQ(questRewardKind(), row.kind);
    EXPECT_EQ(questRewardCount(), row.amount);
    EXPECT_FALSE(isQuestRewardPending());
}

TEST_F(QuestStateTest, NextTargetByWindowAndLastTarget) {
    struct Case {
        int finish;
        std::int64_t left;
        std::set<int> allowed;
        const char* why;
    };
    // The left column places each case against the window: -5 has ended, 10,000 is inside, and
    // 200,000 lies beyond two days (172,800 s).
    const Case cases[] = {
        {0, -5, {50}, "no quest, no window"},
        {80, -5, {80, 100}, "window over: 80 or 100"},
        {80, 200'000, {80, 100}, "window beyond two days counts as none"},
        {50, 10'000, {100}, "small target grows by 50"},
        {100, 10'000, {150}, "100 still grows by 50"},
        {150, 10'000, {100, 150, 200, 300, 400, 500, 600}, "large target draws"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        for (int round = 0; round < 8; ++round) {
            // Next target 0 means nothing is stored in advance, so the call below has to choose.
            // Rewriting the quest each round also keeps the clock steps from eating into the
            // window.
            quest(0, c.finish, 0, c.left);
            advanceClock(0.37);  // another seed each round
            const int n = nextQuestTarget(false);
            EXPECT_TRUE(c.allowed.count(n)) << n;
            EXPECT_EQ(nextQuestTarget(true), n) << "chosen once, then kept";
            // The default of -1 tells a missing key from a stored 0: taking the target must write
            // 0, not remove the key.
            EXPECT_EQ(store().getInt(quest_keys::kNextTarget, -1), 0) << "consumed";
        }
    }
}

TEST_F(QuestStateTest, RewardRowFollowsTarget) {
    struct Case {
        int next;
        int base, span;
    };
    // A target picks a base row and a span, and the clock picks within the span: 350 uses rows 10
    // to 13, 250 rows 7 to 9, and 200 or 50 rows 0 to 6.
    for (const Case& c : {Case{350, 10, 4}, Case{250, 7, 3}, Case{200, 0, 7}, Case{50, 0, 7}}) {
        SCOPED_TRACE(c.next);
        quest(0, 100, c.next);
        startNewQuest();
        EXPECT_EQ(questTarget(), c.next);
        const QuestReward& row = questRewardRow(c.base + static_cast<int>(now() % c.span));
        EXPECT_EQ(questRewardKind(), row.kind);
        EXPECT_EQ(questRewardCount(), row.amount);
    }
}

TEST_F(QuestStateTest, ReplacedInsideItsWindowKeepsEndAndSuit) {
    quest(30, 100, 150);
    // Read before the replacement, since startNewQuest could overwrite the stored end.
    const std::int64_t end = questEndTime();
    startNewQuest();
    EXPECT_EQ(questEndTime(), end);
    EXPECT_EQ(getQuestType(), 2);
    EXPECT_EQ(questCurrent(), 0);
}

TEST_F(QuestStateTest, ComingBackAfterLongGivesTwoEasyQuests) {
    // Both the target and the stored next one are 300, so the 50 expected below can come just from
    // the come-back rule.
    quest(10, 300, 300);
    prepareQuestOnBind(kQuestComeBackSeconds + 1);
    EXPECT_EQ(questTarget(), 50);
    EXPECT_EQ(questRewardKind(), questRewardRow(0).kind);
    EXPECT_EQ(questRewardCount(), questRewardRow(0).amount);
    startNewQuest();
    // Without the come-back rule a target of 50 would grow to 100 here; the second easy quest
    // stays at 50 and takes row 1, whatever the clock says.
    EXPECT_EQ(questTarget(), 50);
    EXPECT_EQ(questRewardKind(), questRewardRow(1).kind);
    EXPECT_EQ(longTimeReEnterIndex(), 2);
    prepareQuestOnBind(kQuestComeBackSeconds + 1);  // only once per process
    EXPECT_EQ(longTimeReEnterIndex(), 2);
}

TEST_F(QuestStateTest, CardsOfTheSuitCountWhileTheQuestShows) {
    quest(0, 50);
    struct Card {
        int suit, rank, points;
    };
    // Points are rank + 1, capped at 10: rank 8 gives 9, ranks 9 and 12 both give 10. Ranks -1 and
    // 13 lie outside the suit and add 0, yet the call still answers true because the suit matches.
    for (const Card& c : {Card{2, 0, 1}, Card{2, 8, 9}, Card{2, 9, 10}, Card{2, 12, 10}, Card{1, 5, 0},
                          Card{2, 13, 0}, Card{2, -1, 0}}) {
        const int before = questTempCount();
        EXPECT_EQ(assignQuest(c.suit, c.rank), c.suit == 2);
        EXPECT_EQ(questTempCount() - before, c.points) << c.suit << "/" << c.rank;
    }
    store().setInt("card_level", 19);
    EXPECT_FALSE(assignQuest(2, 5)) << "below level 20";
    // Restored so that the next refusal is caused by the running pass and not by the level.
    store().setInt("card_level", 25);
    setActivityEndTime(25, now() + 1'000);
    EXPECT_FALSE(canShowQuest()) << "the adventure pass runs";
    EXPECT_FALSE(assignQuest(2, 5));
}

TEST_F(QuestStateTest, StoredValuesOutOfRangeReadSafely) {
    store().setInt(quest_keys::kType, 9);
    EXPECT_EQ(getQuestType(), -1);
    store().setInt(quest_keys::kRewardKind, -3);
    EXPECT_EQ(questRewardKind(), 9);
    store().setInt(quest_keys::kRewardKind, 500);
    EXPECT_EQ(questRewardKind(), 9);
    store().setInt(quest_keys::kRewardCount, 0);
    EXPECT_EQ(questRewardCount(), 10);
    EXPECT_EQ(questRewardRow(99).kind, questRewardRow(0).kind);
    setQuestTarget(0);
    // A target of 0 must give 0 percent rather than a division by zero.
    EXPECT_EQ(questProgressPercent(), 0.0f);
}

TEST_F(QuestStateTest, BindTellsWhetherPendingPointsComplete) {
    struct Case2 {
        int current, target, pending;
        bool pendingReward;
        std::int64_t left;
    };
    // A quest whose window ended is replaced first: its 40 points no longer count.
    for (const Case2& c : {Case2{40, 50, 10, true, 50'000}, Case2{40, 50, 9, false, 50'000},
                           Case2{0, 50, 0, false, 50'000}, Case2{40, 50, 10, false, -10}}) {
        // The pending flag is not reset between cases, so after 40 + 10 = 50 has set it, the case
        // with 40 + 9 = 49 also proves that it goes back to false.
        quest(c.current, c.target, 0, c.left);
        setQuestTempCount(c.pending);
        prepareQuestOnBind(0);
        EXPECT_EQ(isQuestRewardPending(), c.pendingReward) << c.current << "+" << c.pending;
    }
}

TEST_F(QuestStateTest, PendingPointsFillOnePaysThenTheNext) {
    quest(40, 50, 60);
    // A reward set by hand shows that the first payment is the finished quest's own, not the one
    // drawn for its successor.
    store().setInt(quest_keys::kRewardKind, 11);
    store().setInt(quest_keys::kRewardCount, 2000);
    // 70 points split into 10 that take the first quest from 40 to 50 and 60 that fill the next
    // one exactly.
    setQuestTempCount(70);
    std::vector<QuestReward> paid;
    const auto kinds = drain(&paid);
    using K = QuestStepKind;
    EXPECT_EQ(kinds, (std::vector<K>{K::Advance, K::Completed, K::Advance, K::Completed}));
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_EQ(paid[0].kind, 11);
    EXPECT_EQ(paid[0].amount, 2000);
    EXPECT_EQ(questTempCount(), 0);
    EXPECT_EQ(questCurrent(), 0);
}

TEST_F(QuestStateTest, ExactFillIsStillPaid) {
    quest(40, 50, 80);
    // The last point is used up before the payment, so an empty pending count must not stop the
    // steps while a full quest is still unpaid.
    setQuestTempCount(10);
    const auto kinds = drain();
    EXPECT_EQ(kinds.back(), QuestStepKind::Completed);
    EXPECT_EQ(questCurrent(), 0);
    EXPECT_EQ(questTarget(), 80);
}

TEST_F(QuestStateTest, StepSizeFollowsTarget) {
    struct Case {
        int current, target, step;
    };
    // The step is a hundredth of the target, rounded down and at least 1: 300 gives 3, 250 gives
    // 2, 99 gives 1. If it would overshoot it drops to 1, so 298 moves to 299, while 297 may still
    // take 3.
    for (const Case& c : {Case{0, 300, 3}, Case{297, 300, 3}, Case{298, 300, 1}, Case{10, 99, 1}, Case{0, 250, 2}}) {
        // With 1,000 as the next target, 50 points cannot cover two quests, which would bring
        // FinishedTwice instead of a single step.
        quest(c.current, c.target, 1'000);
        setQuestTempCount(50);
        EXPECT_EQ(applyQuestProgressStep().kind, QuestStepKind::Advance);
        EXPECT_EQ(questCurrent(), c.current + c.step) << c.current << "/" << c.target;
        EXPECT_EQ(questTempCount(), 50 - c.step);
    }
}

TEST_F(QuestStateTest, PointsBeyondTwoQuestsFinishTheFirstAtOnce) {
    quest(0, 50, 60);
    // 200 exceeds the 50 + 60 that both quests need, so the first is finished in one step and 200
    // - 50 = 150 stay pending.
    setQuestTempCount(200);
    const QuestStep s = applyQuestProgressStep();
    EXPECT_EQ(s.kind, QuestStepKind::FinishedTwice);
    EXPECT_TRUE(s.more);
    EXPECT_EQ(questTempCount(), 150);
    EXPECT_EQ(questTarget(), 60);
    EXPECT_EQ(questCurrent(), 0);
}

TEST_F(QuestStateTest, NothingPendingStops) {
    quest(10, 50);
    setQuestTempCount(0);
    const QuestStep s = applyQuestProgressStep();
    EXPECT_EQ(s.kind, QuestStepKind::Stop);
    EXPECT_FALSE(s.more);
    EXPECT_EQ(questCurrent(), 10);
}

TEST_F(QuestStateTest, EndedWindowIsReplacedAndItsPointsLost) {
    quest(30, 100, 0, -10);
    EXPECT_TRUE(replaceExpiredQuest());
    EXPECT_EQ(questCurrent(), 0);
    EXPECT_GT(questEndTime(), now() + 86'000);
    // The counterpart: with 5,000 s left nothing is replaced and the 30 points stay.
    quest(30, 100, 0, 5'000);
    EXPECT_FALSE(replaceExpiredQuest());
    EXPECT_EQ(questCurrent(), 30);
}

TEST_F(QuestStateTest, LevelPlayCountsAndALostLevelDropsThePoints) {
    quest(0, 50);
    EXPECT_FALSE(needsQuitConfirm());
    EXPECT_TRUE(assignQuest(2, 4));
    EXPECT_TRUE(needsQuitConfirm()) << "quitting would lose the points";
    loseLevel(25, 100);
    EXPECT_EQ(questTempCount(), 0);
}

TEST_F(QuestStateTest, PendingRewardHoldsTheHomeQueue) {
    int asked = 0;
    // The counter tells a candidate that was never asked from one that was asked and declined;
    // both would give an empty name.
    registerPopupCandidate(PopupQueueSlot::DailyHarvest, "test", [&](const PopupQueueContext&) {
        ++asked;
        return true;
    });
    setQuestRewardPending(true);
    EXPECT_EQ(runPopupCandidates({}), "");
    EXPECT_EQ(asked, 0);
    setQuestRewardPending(false);
    EXPECT_EQ(runPopupCandidates({}), "test");
}

}  // namespace
