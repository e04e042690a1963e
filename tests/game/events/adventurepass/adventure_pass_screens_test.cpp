// Adventure pass screens in the real home scene: the pass screen, its claims and tick, the gain
// animation, the reward popup and the home icon with its automatic opening.
#include <cmath>

#include "../../progress/progress_test_util.h"
#include "engine/core/director.h"
#include "engine/nodes/progress_timer.h"
#include "engine/nodes/scene.h"
#include "engine/platform/random.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/app/text_tables.h"
#include "game/events/adventurepass/adventure_pass_icon.h"
#include "game/events/adventurepass/adventure_pass_layer.h"
#include "game/events/adventurepass/adventure_pass_popups.h"
#include "game/events/adventurepass/adventure_pass_state.h"
#include "game/progress/quests/quest_state.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/rotation/event_rotation.h"
#include "support/ui_helpers.h"

namespace game {
namespace {

// A null node or one that is not a text gives "?", so a failed lookup shows up as a mismatch and
// does not crash the test.
std::string textOf(const engine::Node* n) {
    if (auto* t = dynamic_cast<const engine::ui::Text*>(n)) return t->getString();
    return "?";
}

// -1 lies outside the range of a percentage, so a missing or wrong node cannot match an expected
// value.
float percentOf(const engine::Node* n) {
    if (auto* p = dynamic_cast<const engine::ProgressTimer*>(n)) return p->getPercentage();
    return -1;
}

// Plays the pass through its real layers. Tests write pass slots directly, open the layer or the
// home scene, move time with advance and then compare the stored slots with what the widgets show.
// Many checks depend on that split: rewards and points are stored at one moment and shown at a
// later one. SetUp leaves a fresh run with the guide finished.
class AdventurePassScreens : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        store().setInt("card_level", 40);
        // Guides and other home popups taken as seen, so nothing covers the taps.
        for (const char* key : {"merge_guide", "level_quest", "monthly_guide", "WelcomePack"}) store().setInt(key, 3);
        // The activity has to outlast the ten-hour run, so 100000 s leaves room for a second run
        // to begin within it.
        setActivityEndTime(kActivityAdventurePass, now() + 100000);
        // The reset goes first, so the guide step and the run are then set on a clean state.
        resetAdventurePass();
        setAdventurePassGuideStep(5);
        startAdventurePassRun();
    }
    void TearDown() override {
        // The scene goes before the base class takes down the state its layers read.
        engine::Director::instance().end();
        StateTest::TearDown();
    }
    void slot(int s, int v) { setAdventurePassSlot(s, v); }
    HomeScene* enterHome(int entryKind = 0) {
        // The entry kind is set before the scene is created, so it is in place when the scene
        // starts up.
        HomeScene::setEntryKind(entryKind);
        auto home = createHomeScene();
        engine::Director::instance().replaceSceneNow(home);
        // The director keeps the scene alive, so the raw pointer holds until the scene is replaced
        // or TearDown ends the director.
        return home.get();
    }
    AdventurePassLayer* openLayer(engine::Node* parent = nullptr) {
        auto* layer = openAdventurePassLayer(parent ? parent : scene());
        // EXPECT records the failure and goes on, since ASSERT cannot be used in a function that
        // returns a value.
        EXPECT_NE(layer, nullptr);
        return layer;
    }
    AdventurePassLayer* passScreen() {
        // Null when the screen is not open, so the same call checks both that it opened and that
        // it closed.
        return dynamic_cast<AdventurePassLayer*>(scene()->getChildByName(poolString(kPassScreenName)));
    }
    AdventurePassIcon* icon(HomeScene* home) {
        // Searches by type on each call. Rebuilding the column can replace the icon, so tests
        // fetch it again after time has passed.
        for (const auto& c : home->eventIconColumn()->getChildren())
            if (auto* i = dynamic_cast<AdventurePassIcon*>(c.get())) return i;
        return nullptr;
    }
    // Switches to the rewards view; tests call this before tapping a claim, collect-all or chest
    // button.
    void showRewards(AdventurePassLayer* layer) {
        ASSERT_TRUE(testsupport::tapNode(layer->root()->findDescendantByName(poolString(751))));
    }
};

TEST_F(AdventurePassScreens, TheStripFollowsCycleAndLevel) {
    struct Case { int cycle, level, points; float x, marker, track; bool markerShown; };
    // The marker moves 142.89 per level from 155. The track gives each level 143.3333 of 1290, and
    // at level 5 the 60 points add half a step: 4.5 * 143.3333 = 645, or 50 percent. The strip
    // trails the marker but stops at an end: level 9 gives -750, not 6 * 142.89 = 857.34 to the
    // left. Level 12 of cycle 2 would pass 122 percent, so the bar is held at 100 and the marker
    // hidden.
    const Case cases[] = {
        {1, 1, 0, 0, 155, 0, true},
        {1, 5, 60, 2 * -142.89f, 155 + 4 * 142.89f, 50, true},
        {1, 9, 0, -750, 155 + 8 * 142.89f, 8 * 143.3333f / 12.9f, true},
        {2, 3, 0, -142.67f, 155 + 2 * 142.89f, 2 * 143.3333f / 12.9f, true},
        {2, 12, 0, -946, 155 + 11 * 142.89f, 100, false},
    };
    auto* layer = openLayer();
    ASSERT_TRUE(layer);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cycle << "/" << c.level);
        slot(kPassSlotCycle, c.cycle);
        slot(kPassSlotLevel, c.level);
        slot(kPassSlotPoints, c.points);
        // The slots change behind the open layer, so it has to be told to read them again.
        layer->refreshPassScreen();
        EXPECT_NEAR(layer->strip()->getInnerContainerPosition().x, c.x, 0.01);
        EXPECT_NEAR(layer->marker()->getPositionX(), c.marker, 0.01);
        EXPECT_EQ(layer->marker()->isVisible(), c.markerShown);
        EXPECT_NEAR(percentOf(layer->stripBar()), c.track, 0.01);
    }
}

TEST_F(AdventurePassScreens, RowsShowTheirStateAndAFinishedCycleOneShowsItsText) {
    slot(kPassSlotLevel, 10);
    slot(kPassSlotCycleDone, 1);
    // Claim flags take one slot per row, counted from the first, so this marks the normal reward
    // of row 3.
    slot(kPassSlotNormalClaimed + 3, 1);
    auto* layer = openLayer();
    ASSERT_TRUE(layer);
    // The frame tells the state: 130 is claimed, 50 is reached but unclaimed and 0 is not reached.
    EXPECT_EQ(layer->rewardRow(3).normal.timeline->getCurrentFrame(), 130);
    EXPECT_EQ(layer->rewardRow(3).extra.timeline->getCurrentFrame(), 50);
    // Once cycle one is done there is no next level to count toward, so a fixed text replaces the
    // points, and the bar stays full.
    EXPECT_EQ(textOf(layer->levelPoints()), localizedFromCatalog(kPassCatalog, 48));
    EXPECT_FLOAT_EQ(percentOf(layer->levelBar()), 100);
    EXPECT_EQ(textOf(layer->levelNumber()), "10");
    EXPECT_FALSE(layer->marker()->isVisible());
    EXPECT_EQ(textOf(layer->rewardRow(0).normal.count), "1,000");
    EXPECT_EQ(textOf(layer->rewardRow(1).normal.count), "10min");
    EXPECT_EQ(textOf(layer->rewardRow(8).extra.count), "10,000");

    slot(kPassSlotLevel, 0);
    layer->refreshPassScreen();
    for (int r = 0; r < kAdventurePassRows; ++r)
        EXPECT_EQ(layer->rewardRow(r).normal.timeline->getCurrentFrame(), 0) << "level 0 reaches no row";
}

TEST_F(AdventurePassScreens, ClaimingTheLastOfTwentyTurnsTheScreenIntoCycleTwo) {
    slot(kPassSlotLevel, 10);
    slot(kPassSlotCycleDone, 1);
    // Sets 19 of the 20 flags; the extra reward of row 9 is the one left to claim.
    for (int r = 0; r < kAdventurePassRows; ++r) {
        slot(kPassSlotNormalClaimed + r, 1);
        if (r != 9) slot(kPassSlotExtraClaimed + r, 1);
    }
    auto* layer = openLayer();
    advance(1.0);
    showRewards(layer);
    // Item counts are compared with this starting value, so the test does not depend on what the
    // player owns.
    const int booster0 = getItemCount(0);
    ASSERT_TRUE(testsupport::tapNode(layer->rewardRow(9).extra.claim));
    EXPECT_EQ(getItemCount(0), booster0 + 1) << "granted with its flag, before the flight";
    EXPECT_EQ(adventurePassCycle(), 2) << "the cycle change is stored with the claim";
    EXPECT_EQ(textOf(layer->rewardRow(0).normal.count), "1,000") << "the screen shows it after the follow-up";
    advance(0.6);
    EXPECT_EQ(adventurePassCycle(), 2);
    EXPECT_EQ(adventurePassLevel(), 1);
    EXPECT_EQ(textOf(layer->rewardRow(0).normal.count), "2,000");
    EXPECT_EQ(textOf(layer->rewardRow(0).extra.count), "10,000");
    // Cycle 2 starts at level 1, which already reaches row 0, so its rewards can be claimed at
    // once.
    EXPECT_EQ(layer->rewardRow(0).normal.timeline->getCurrentFrame(), 50);
    EXPECT_EQ(getItemCount(0), booster0 + 1) << "the flight pays nothing more";
}

TEST_F(AdventurePassScreens, AKillBetweenTheTwentiethClaimAndItsShowLeavesCycleTwoToClaim) {
    // Called before any slot is written, so that relaunch can read everything back from the file.
    useStoreFile();
    slot(kPassSlotLevel, 10);
    slot(kPassSlotCycleDone, 1);
    for (int r = 0; r < kAdventurePassRows; ++r) {
        slot(kPassSlotNormalClaimed + r, 1);
        if (r != 9) slot(kPassSlotExtraClaimed + r, 1);
    }
    auto* layer = openLayer();
    advance(1.0);
    showRewards(layer);
    ASSERT_TRUE(testsupport::tapNode(layer->rewardRow(9).extra.claim));
    // 0.1 s falls inside the 0.6 s the previous test allows for the follow-up, so the relaunch
    // comes after the claim is stored and before the screen shows it.
    advance(0.1);
    relaunch();
    EXPECT_EQ(adventurePassCycle(), 2);
    EXPECT_EQ(adventurePassLevel(), 1);
    EXPECT_FALSE(adventurePassCycleDone());
    // The two are the normal and extra rewards of row 0. Both were claimed in cycle 1, so the
    // change of cycle must have cleared their flags.
    EXPECT_EQ(countClaimableRewards(), 2) << "row 0 of cycle 2 waits, not a completed cycle 1";
}

TEST_F(AdventurePassScreens, ATickPastTheRunEndStartsANewRunInPlace) {
    slot(kPassSlotLevel, 6);
    auto* layer = openLayer();
    ASSERT_TRUE(layer);
    EXPECT_EQ(textOf(layer->runCountdown()), "10:00:00");
    // The clock jumps a whole run without any frames; the advance after it then gives the open
    // layer time for a one-second tick, which notices the end.
    advanceClock(kAdventurePassRunSeconds);
    advance(1.05);
    EXPECT_EQ(adventurePassLevel(), 1);
    // The five seconds of slack cover the time that passes between the restart and this check.
    EXPECT_GT(adventurePassRunTimeLeft(), kAdventurePassRunSeconds - 5);
    // The new run is at level 1, which reaches row 0 and not row 1; the same layer shows it
    // without being reopened.
    EXPECT_EQ(layer->rewardRow(1).normal.timeline->getCurrentFrame(), 0);
}

TEST_F(AdventurePassScreens, CollectAllAndTheChestArePaidWhenThePopupOpens) {
    slot(kPassSlotCycle, 2);
    slot(kPassSlotLevel, 1);
    slot(kPassSlotChests, 1);
    // Starting from zero lets the coin checks use absolute amounts.
    store().setInt("gold_count", 0);
    auto* layer = openLayer();
    advance(1.0);
    showRewards(layer);
    ASSERT_TRUE(layer->collectAllButton()->isVisible());
    ASSERT_TRUE(testsupport::tapNode(layer->collectAllButton()));
    // Looked up with no time in between: the popup opens within the tap.
    auto* popup = dynamic_cast<AdventurePassRewardPopup*>(scene()->getChildByName(poolString(kPassRewardPopupName)));
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->listed().size(), 1u);
    // Row 0 of cycle 2 holds 2,000 and 10,000 coins, which are merged into one entry of 12,000.
    EXPECT_EQ(popup->listed()[0].count, 12000);
    EXPECT_EQ(getCoins(), 12000) << "stored with the flags";
    EXPECT_TRUE(isPassRewardClaimed(0, true));
    advance(1.0);
    ASSERT_TRUE(testsupport::tapNode(popup->root()->findDescendantByName(poolString(714))));
    advance(4.0);
    EXPECT_EQ(getCoins(), 12000) << "the coins only fly";
    EXPECT_EQ(scene()->getChildByName(poolString(kPassRewardPopupName)), nullptr);

    // The chest draws its content at random, so a set seed keeps the outcome the same from run to
    // run.
    engine::Random::seed(3);
    ASSERT_TRUE(testsupport::tapNode(layer->chestGroup()->findDescendantByName(poolString(50))));
    // Unlike collect-all, the chest needs some time before its popup appears.
    advance(0.6);
    popup = dynamic_cast<AdventurePassRewardPopup*>(scene()->getChildByName(poolString(kPassRewardPopupName)));
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->listed().size(), 1u);
    EXPECT_EQ(adventurePassSlot(kPassSlotChests), 0) << "used up as it is listed";
}

TEST_F(AdventurePassScreens, RewardSlotsSitInOneOrTwoCentredRows) {
    struct Case { int i, n; float x, y; };
    // A row holds six slots, 160 apart and centred on 0, so a full one runs from -400 to 400. With
    // seven rewards the last sits alone at 0; with eight the last two sit at -80 and 80. Two rows
    // use heights 130 and -60, and a single row uses 30.
    for (const Case& c : {Case{0, 7, -400, 130}, Case{5, 7, 400, 130}, Case{6, 7, 0, -60}, Case{0, 8, -400, 130},
                          Case{7, 8, 80, -60}, Case{0, 12, -400, 130}, Case{11, 12, 400, -60}, Case{0, 1, 0, 30},
                          Case{1, 2, 80, 30}}) {
        const engine::Vec2 p = rewardSlotPosition(c.i, c.n);
        EXPECT_FLOAT_EQ(p.x, c.x) << c.i << " of " << c.n;
        EXPECT_FLOAT_EQ(p.y, c.y) << c.i << " of " << c.n;
    }
    // The item decides the format: coins get thousands separators, timed items minutes and others
    // a multiplier.
    EXPECT_EQ(rewardCountText(11, 12000), "12,000");
    EXPECT_EQ(rewardCountText(8, 15), "15min");
    EXPECT_EQ(rewardCountText(2, 2), "x2");
}

TEST_F(AdventurePassScreens, GainsPlayTaskBarsPointsAndLevels) {
    slot(kPassSlotTaskType, 0);  // win one level: 10 points
    slot(kPassSlotTaskLevel, 0);
    // The other two tasks have different types, so a win moves row 0 alone.
    slot(kPassSlotTaskType + 1, 3);
    slot(kPassSlotTaskType + 2, 4);
    slot(kPassSlotPoints, 15);
    // Shown and stored points start equal, so the animation has just the new task's points to
    // play.
    slot(kPassSlotShownPoints, 15);
    addAdventurePassProgress(0, 1);
    // Gains have to be applied before the layer opens, because the layer plays what was applied
    // and not what was merely added.
    applyAdventurePassGains();
    auto* layer = openLayer();
    ASSERT_TRUE(layer->isPending());
    EXPECT_EQ(layer->playedGains()[0], 1);
    EXPECT_EQ(textOf(layer->taskRow(0).progress), "0/1") << "the shown progress until it plays";
    advance(1.5);
    EXPECT_EQ(textOf(layer->taskRow(0).progress), "1/1");
    EXPECT_EQ(adventurePassSlot(kPassSlotPoints), 25) << "the points are stored at the completion";
    // The slot already belongs to the replacement task, while the row above still shows the
    // finished one as 1/1.
    EXPECT_EQ(adventurePassSlot(kPassSlotProgress), 0) << "with the replacement";
    advance(6.0);
    EXPECT_EQ(adventurePassLevel(), 2);
    // A level costs 20 points: 15 + 10 = 25 leaves 5 at level 2, which also brings row 1 within
    // reach.
    EXPECT_EQ(adventurePassSlot(kPassSlotPoints), 5);
    EXPECT_FALSE(layer->showsTasks()) << "the screen ends on the rewards view";
    EXPECT_EQ(layer->rewardRow(1).normal.timeline->getCurrentFrame(), 50);
}

TEST_F(AdventurePassScreens, AScreenClosedBeforeTheCompletionPaysAtTheNextOpening) {
    slot(kPassSlotTaskType, 0);
    slot(kPassSlotTaskLevel, 0);
    addAdventurePassProgress(0, 1);
    applyAdventurePassGains();
    // The test opens the layer itself, so the pending request for an automatic opening is
    // withdrawn.
    setOpenAdventurePassFromIcon(false);
    auto* layer = openLayer();
    // 0.3 s is too short for the task bar to complete, so removing the layer now leaves the points
    // unpaid.
    advance(0.3);
    layer->removeFromParent();
    EXPECT_EQ(adventurePassSlot(kPassSlotPoints), 0);
    layer = openLayer();
    EXPECT_TRUE(layer->isPending()) << "a task at its target is played again";
    advance(2.0);
    // Adds back 20 points per level gained, so the total is right whether or not a level was
    // passed. Exactly 10 means the task paid once across both openings.
    EXPECT_EQ(adventurePassSlot(kPassSlotPoints) + 20 * (adventurePassLevel() - 1), 10);
}

TEST_F(AdventurePassScreens, TheIconAppliesGainsOnceAndShowsTheirRows) {
    slot(kPassSlotTaskType, 1);
    slot(kPassSlotTaskType + 1, 3);
    slot(kPassSlotTaskType + 2, 4);
    for (int s = 0; s < 3; ++s) slot(kPassSlotTaskLevel + s, 0);
    // Types 1 and 4 are the tasks in places 0 and 2, so just those rows appear on the panel, 47
    // apart, and row 1 stays hidden.
    addAdventurePassProgress(1, 2);
    addAdventurePassProgress(4, 3);
    HomeScene* home = enterHome();
    AdventurePassIcon* i = icon(home);
    ASSERT_NE(i, nullptr);
    EXPECT_FLOAT_EQ(i->gainPanel()->getContentSize().height, 133.5f);
    EXPECT_TRUE(i->taskRow(0)->isVisible());
    EXPECT_FALSE(i->taskRow(1)->isVisible());
    EXPECT_FLOAT_EQ(i->taskRow(0)->getPositionY(), 52);
    EXPECT_FLOAT_EQ(i->taskRow(2)->getPositionY(), 99);
    EXPECT_EQ(adventurePassSlot(kPassSlotProgress), 2);
    advance(0.3);
    // The gains are already stored by now; applying them again would turn the 2 into 4.
    home->updateEventIcons();  // a rebuild within 0.8 s
    EXPECT_EQ(adventurePassSlot(kPassSlotProgress), 2) << "applied once";
    EXPECT_EQ(adventurePassSlot(kPassSlotProgress + 2), 3);
    advance(3.0);
    EXPECT_EQ(passScreen(), nullptr) << "no task completed: the screen does not open";

    slot(kPassSlotLevel, 2);
    slot(kPassSlotChests, 1);
    advance(1.1);
    i = icon(home);
    ASSERT_TRUE(i && i->badge()->isVisible());
    // Level 2 reaches two rows with two rewards each, and the waiting chest adds one: 2 * 2 + 1 =
    // 5.
    EXPECT_EQ(textOf(i->badgeText()), "5");
    // An activity that ends now has no time left, so the next tick hides the icon.
    setActivityEndTime(kActivityAdventurePass, now());
    advance(1.1);
    EXPECT_FALSE(i->sceneRoot()->isVisible());
}

TEST_F(AdventurePassScreens, ACompletedTaskOpensThePassByItselfAndHoldsTheQueue) {
    slot(kPassSlotTaskType, 0);
    slot(kPassSlotTaskLevel, 0);
    addAdventurePassProgress(0, 1);
    HomeScene* home = enterHome(2);
    // Already set when the scene has been entered, well before the layer appears, which is what
    // lets the popup queue know it must wait.
    EXPECT_TRUE(openAdventurePassFromIcon());
    EXPECT_EQ(home->runPopupQueue(), "") << "the queue holds while the pass is to open";
    advance(3.0);
    auto* layer = passScreen();
    ASSERT_NE(layer, nullptr);
    // Gives the gain animation time to finish before the close button is tapped.
    advance(8.0);
    // Created after the animation so that it records just the posts made by closing. That post
    // lets the home scene go on with its held popups.
    testsupport::NotificationRecorder posts;
    ASSERT_TRUE(testsupport::tapNode(layer->root()->findDescendantByName(poolString(7))));
    advance(0.5);
    EXPECT_FALSE(openAdventurePassFromIcon());
    EXPECT_TRUE(posts.saw("check_show_layer"));
    EXPECT_EQ(passScreen(), nullptr);
}

TEST_F(AdventurePassScreens, AQuestIntroThatCannotShowHoldsNeitherThePassNorPlay) {
    // The quest is off while the pass runs, so its intro stays due; the pass still opens by itself.
    store().setInt("level_quest", 0);
    slot(kPassSlotTaskType, 0);
    slot(kPassSlotTaskLevel, 0);
    addAdventurePassProgress(0, 1);
    enterHome(2);
    // The intro is still due here, so the later checks show that the pass and the Play button do
    // not wait for it.
    EXPECT_TRUE(shouldShowQuestIntro());
    advance(3.0);
    auto* layer = passScreen();
    ASSERT_NE(layer, nullptr) << "the pass opened by itself";
    advance(8.0);
    ASSERT_TRUE(testsupport::tapNode(layer->root()->findDescendantByName(poolString(7))));
    advance(0.5);
    EXPECT_EQ(passScreen(), nullptr);
    EXPECT_FALSE(openAdventurePassFromIcon());
    EXPECT_FALSE(homePlayButtonHeld()) << "Play is free";
}

}  // namespace
}  // namespace game
