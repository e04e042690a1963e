// Guide steps: every family's ladder at its trigger values, the running test at value 0, keyed and card rules.
#include "game/events/dice_journey/dice_journey_state.h"
#include "game/events/bingo/bingo_state.h"
#include "game/home/decoration/home_event_state.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/guide/guide_steps_state.h"
#include "game/progress/progress_test_util.h"

namespace {

using namespace game;

// Drives the ladder, keyed and card guide calls against a fresh game state and checks which ones
// are granted. A take call is a question and a write in one: true means the step is shown now and
// its counter or flag has already moved, false means nothing changed. The kFamilies table feeds
// the first two tests, which differ only in whether the events are running. Both call freshState()
// for each row, so no counter or event end time carries over to the next family.
struct FamilyCase {
    GuideFamily family;
    int activity;  // the event that must run at value 0; -1 for none
    // Serves as the number of rows and as the first value without a row: Santa has 3 steps, so
    // values 0 to 2 have rows and 3 has none.
    int steps;
    const char* why;
};
constexpr FamilyCase kFamilies[] = {
    {GuideFamily::Maze, 20, 10, "panda maze"},          {GuideFamily::OpenBox, 24, 6, "open box"},
    {GuideFamily::Journey, -1, 6, "dice journey"},      {GuideFamily::JourneyTask, -1, 1, "journey task"},
    {GuideFamily::JourneyBalloon, -1, 1, "balloon"},    {GuideFamily::Bingo, 23, 5, "bingo"},
    {GuideFamily::Rider, 17, 5, "snowman rider"},       {GuideFamily::EggSmash, 19, 5, "egg smash"},
    {GuideFamily::AdventurePass, 25, 5, "adventure pass"}, {GuideFamily::Santa, 21, 3, "santa"},
    {GuideFamily::Jigsaw, 12, 3, "jigsaw"},             {GuideFamily::Roulette, -1, 1, "super roulette"},
    {GuideFamily::HomeFirst, 22, 1, "home first counter"}, {GuideFamily::HomeSecond, -1, 5, "home second counter"},
    {GuideFamily::PandaHome, 18, 4, "panda home"},      {GuideFamily::Farm, -1, 12, "farm"},
};

class GuideStepsState : public progress_test::StateTest {
protected:
    // Sets each event to end an hour from now. The ids are exactly the non-negative ones in
    // kFamilies; a family added with a new id needs it here too, or its step at value 0 is refused
    // in the ladder test.
    void runAll() {
        for (int a : {12, 17, 18, 19, 20, 21, 22, 23, 24, 25}) setActivityEndTime(a, now() + 3600);
    }
};

TEST_F(GuideStepsState, EachStepShowsOnlyAtItsValueAndStoresTheNext) {
    for (const auto& c : kFamilies) {
        SCOPED_TRACE(c.why);
        freshState();
        // Has to follow freshState(): the test below relies on a fresh state having no event
        // running.
        runAll();
        const auto& f = guideFamily(c.family);
        ASSERT_EQ(static_cast<int>(f.rows.size()), c.steps);
        for (int v = 0; v < c.steps; ++v) {
            SCOPED_TRACE(v);
            // Asks for the next value while the counter still stands at v. The check after it
            // proves that the refusal wrote nothing, since a counter moved here would skip a step.
            EXPECT_FALSE(takeLadderStep(c.family, v + 1)) << "ahead of the progress";
            EXPECT_EQ(f.progress(), v);
            ASSERT_NE(guideStepRow(c.family, v), nullptr);
            EXPECT_TRUE(takeLadderStep(c.family, v));
            EXPECT_EQ(f.progress(), v + 1);
            EXPECT_FALSE(takeLadderStep(c.family, v)) << "shown once";
        }
        // The finished ladder has no row at its end value, so the lookup gives null instead of
        // repeating the last step.
        EXPECT_EQ(guideStepRow(c.family, c.steps), nullptr);
    }
}

TEST_F(GuideStepsState, ValueZeroWaitsForTheEventToRun) {
    for (const auto& c : kFamilies) {
        SCOPED_TRACE(c.why);
        freshState();
        const auto& f = guideFamily(c.family);
        // The condition is the expected result: Journey (-1) is granted at once and moves to 1,
        // while Maze (20) is refused and stays at 0.
        EXPECT_EQ(takeLadderStep(c.family, 0), c.activity < 0);
        EXPECT_EQ(f.progress(), c.activity < 0 ? 1 : 0);
        // A family that waits for no event has an empty timeLeft, and the others have one set.
        EXPECT_EQ(f.timeLeft == nullptr, c.activity < 0);
    }
}

TEST_F(GuideStepsState, LaterStepsDoNotNeedTheEventRunning) {
    // Puts the counter at 2 directly, with no event started, so a grant here shows that the event
    // is checked at value 0 only.
    setBingoGuideStep(2);
    EXPECT_TRUE(takeLadderStep(GuideFamily::Bingo, 2));
    EXPECT_EQ(bingoGuideStep(), 3);
}

TEST_F(GuideStepsState, FamiliesKeepTheirCountersApart) {
    EXPECT_TRUE(takeLadderStep(GuideFamily::JourneyTask, 0));
    EXPECT_EQ(journeyTaskGuideStep(), 1);
    EXPECT_EQ(journeyGuideStep(), 0);
    EXPECT_EQ(journeyBalloonGuide(), 0);
    EXPECT_TRUE(takeLadderStep(GuideFamily::HomeSecond, 0));
    EXPECT_EQ(homeGuideStep2(), 1);
    EXPECT_EQ(homeGuideStep(), 0);
}

TEST_F(GuideStepsState, RowsCarryTheirAdjustments) {
    const auto* maze5 = guideStepRow(GuideFamily::Maze, 5);
    EXPECT_EQ(maze5->tag, 15);
    EXPECT_EQ(maze5->mask, 0);
    EXPECT_EQ(maze5->bubbleX, 575);
    const auto* maze8 = guideStepRow(GuideFamily::Maze, 8);
    EXPECT_TRUE(maze8->bubbleHidden);
    EXPECT_EQ(maze8->tag, 16);
    const auto* bingo1 = guideStepRow(GuideFamily::Bingo, 1);
    EXPECT_FLOAT_EQ(bingo1->bubbleScale, 0.9f);
    EXPECT_EQ(bingo1->tag, 22);
    // Rider has five steps, so these are its last three; value 1 below marks the edge where the
    // panel is still enabled.
    for (int v : {2, 3, 4}) EXPECT_TRUE(guideStepRow(GuideFamily::Rider, v)->panelDisabled);
    EXPECT_FALSE(guideStepRow(GuideFamily::Rider, 1)->panelDisabled);
    EXPECT_TRUE(guideStepRow(GuideFamily::OpenBox, 0)->bubbleAboveTarget);
    EXPECT_EQ(guideStepRow(GuideFamily::HomeSecond, 4)->tag, 21);
    EXPECT_EQ(guideStepRow(GuideFamily::Journey, 2)->tag, 8) << "no tag given: the tap falls through";
}

TEST_F(GuideStepsState, KeyedStepsMoveTheirKeyOnce) {
    // The third argument is the gate. A refusal must leave the key at 0, or the same step could
    // not be taken two lines further down.
    EXPECT_FALSE(takeKeyedStep("level_quest", 0, false)) << "gate closed";
    EXPECT_EQ(store().getInt("level_quest", 0), 0);
    EXPECT_TRUE(takeKeyedStep("level_quest", 0));
    EXPECT_FALSE(takeKeyedStep("level_quest", 0));
    EXPECT_EQ(store().getInt("level_quest", 0), 1);
    // Nothing has moved this key yet, so it stands at 0 and a request for step 1 is ahead of it.
    EXPECT_FALSE(takeKeyedStep("merge_build_guide", 1)) << "an earlier step first";
}

TEST_F(GuideStepsState, BoosterGuidesKeepOneKeyPerKind) {
    EXPECT_EQ(boosterGuideKey(4), "booster_guide4");
    EXPECT_TRUE(takeKeyedStep(boosterGuideKey(4), 0));
    EXPECT_EQ(store().getInt("booster_guide4", 0), 1);
    EXPECT_FALSE(takeKeyedStep(boosterGuideKey(4), 0));
    // Taking kind 4 above must not use up the other kinds, which holds because the kind's number
    // is part of the key.
    for (int k : {3, 5, 6}) EXPECT_TRUE(takeKeyedStep(boosterGuideKey(k), 0)) << k;
}

TEST_F(GuideStepsState, MergeBuyItemBubbleSidesOfTheMiddle) {
    // The limit itself belongs to the lower side: 361 gives 200, while 360 already gives 520.
    EXPECT_EQ(mergeBuyItemBubbleY(361), 200);
    EXPECT_EQ(mergeBuyItemBubbleY(360), 520);
}

TEST_F(GuideStepsState, CardGuidesShowOncePerRunAtTheirLevel) {
    // One level short of 81. The refusal must not use up the flag, because the next line takes the
    // same guide.
    EXPECT_FALSE(takeCardGuide(CardGuide::Kind1, 80));
    EXPECT_TRUE(takeCardGuide(CardGuide::Kind1, 81));
    EXPECT_TRUE(takeCardGuide(CardGuide::Kind7, 81)) << "its own flag";
    EXPECT_FALSE(takeCardGuide(CardGuide::Kind1, 81));
    EXPECT_FALSE(takeCardGuide(CardGuide::Kind7, 81));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(takeCardGuide(CardGuide::Kind2, 1)) << "level 1 has no flag";
    freshState();  // a new launch
    EXPECT_TRUE(takeCardGuide(CardGuide::Kind1, 81));
}

TEST_F(GuideStepsState, MedusaTurnNeedsTheFirstMedusaStep) {
    // Refused at the right level because medusa_guide is still 0. Once it is 1 the same call is
    // granted, so the first refusal did not set the once-per-run flag.
    EXPECT_FALSE(takeCardGuide(CardGuide::MedusaTurn, 501));
    store().setInt("medusa_guide", 1);
    EXPECT_TRUE(takeCardGuide(CardGuide::MedusaTurn, 501));
    EXPECT_FALSE(takeCardGuide(CardGuide::MedusaTurn, 501));
}

TEST_F(GuideStepsState, LevelOneBubbleByDataType) {
    EXPECT_EQ(cardGuide2BubbleY(2), 110);
    EXPECT_EQ(cardGuide2BubbleY(0), 529);
    EXPECT_EQ(cardGuideRow(CardGuide::Kind6).lines, 3);
}

}  // namespace
