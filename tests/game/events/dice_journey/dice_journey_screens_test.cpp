// The dice journey's board and building panels inside a real home scene: cells from the layout, a
// move that stops on a building, home touches after a move, bolts that complete a building, the goal.
#include <gtest/gtest.h>

#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "engine/platform/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/game_clock.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/events/dice_journey/dice_journey_board.h"
#include "game/events/dice_journey/dice_journey_icon.h"
#include "game/events/dice_journey/dice_journey_popups.h"
#include "game/events/dice_journey/dice_journey_shops.h"
#include "engine/platform/random.h"
#include "game/events/dice_journey/dice_journey_state.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/app/packed_record.h"
#include "game/progress/rotation/event_rotation.h"
#include "support/game_test.h"
#include "support/ui_helpers.h"

namespace game {
namespace {

// Runs each test on a reset journey with a live home scene, so board, building panel, chest and
// guide overlay work together as they do in play. A press stores its whole outcome first, and the
// animation that follows only replays it. Many tests therefore check the store right after the tap
// and again once the movement has ended. The state is set up before the scene is created, and
// tests that need the tutorial lower the guide step themselves.
class DiceJourneyScreensTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Settings::instance().setInt("card_level", 40);
        registerPopupQueueGate("journey screens test", [] { return true; });
        setActivityEndTime(kJourneyKind, gameClockSeconds() + 100000);
        resetDiceJourney();
        setJourneyGuideStep(6);  // the tutorial done: no guide steps in the way
        HomeScene::setEntryKind(0);
        engine::Director::instance().replaceSceneNow(createHomeScene());
        advance(0.1);
    }
    HomeScene* home() const { return HomeScene::current(); }
    // Returns the board even when the check fails, as ASSERT cannot be used in a function with a
    // return value. Callers guard against null where they go on to use it.
    DiceJourneyPanel* openBoard() {
        auto* board = openDiceJourneyPanel(home());
        EXPECT_NE(board, nullptr);
        advance(0.7);
        return board;
    }
    // Steps frame by frame until the board rests, for at most 1200 frames, which is 20 s at 60
    // frames a second. Reaching the limit is not reported here; a board still moving then shows up
    // in the checks that follow.
    void waitIdle(DiceJourneyPanel* board) {
        for (int f = 0; f < 60 * 20 && board->isMoving(); ++f) advanceFrames(1);
    }
};

TEST_F(DiceJourneyScreensTest, CellsCarryTheLayoutsKinds) {
    auto* board = openBoard();
    ASSERT_TRUE(board);
    // Positions run from 0 to 375, hence 376 cells. The start has kind -1, and the last cell has a
    // kind of its own, 10.
    ASSERT_EQ(board->kinds().size(), 376u);
    EXPECT_EQ(board->kinds()[0], -1);
    EXPECT_EQ(board->kinds()[50], 3);
    EXPECT_EQ(board->kinds()[350], 9);
    EXPECT_EQ(board->kinds()[375], 10);
    EXPECT_EQ(board->scrollPercentFor(100), 0);
}

TEST_F(DiceJourneyScreensTest, AMoveStopsOnTheBuildingOpensItsPanelAndGivesTheHomeItsTouchesBack) {
    setJourneyPosition(45);
    addJourneyDice(3);
    auto* board = openBoard();
    ASSERT_TRUE(board);
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Roll", board->root()));
    EXPECT_FALSE(home()->isTouchEnabled()) << "off for the roll";
    advance(0.7);
    waitIdle(board);
    const int value = board->lastValue();
    // No seed is set, so the expectation follows the value rolled: a 3 lands on 48, while a 5 or
    // more is held at 50 and the surplus steps are lost.
    EXPECT_EQ(journeyPosition(), std::min(45 + value, 50)) << "stops on the building at 50";
    EXPECT_TRUE(home()->isTouchEnabled()) << "back with the landing";
    // A small roll ends before the building, and then no panel is expected. The panel is checked
    // only for rolls that reach 50.
    if (journeyPosition() == 50) {
        auto* panel = dynamic_cast<DiceJourneyBuildingPanel*>(home()->getChildByName(poolString(kJourneyBuildingName)));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->building(), 0);
    }
}

TEST_F(DiceJourneyScreensTest, ARollIsStoredWholeAtThePressAndTheMarkerOnlyReplaysIt) {
    setJourneyPosition(45);
    addJourneyDice(3);
    const int dice = journeyDiceCount();
    auto* board = openBoard();
    ASSERT_TRUE(board);
    // Copied before the tap, so it can be compared with the marker once the store has already
    // moved on.
    const engine::Vec2 at = board->marker()->getPosition();
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Roll", board->root()));
    // Before the die lands: the die, the side and the whole move are in the store.
    EXPECT_EQ(journeyDiceCount(), dice - 1);
    // The side is stored with the press, and the target cell can be worked out from it before
    // anything moves.
    EXPECT_EQ(journeyPosition(), std::min(45 + sideValue(journeySide()), 50));
    EXPECT_EQ(board->marker()->getPosition(), at) << "the marker has not moved yet";
    advance(0.7);
    waitIdle(board);
    // The value the board reports after the replay must lead to the same cell that was stored at
    // the press.
    EXPECT_EQ(journeyPosition(), std::min(45 + board->lastValue(), 50));
}

TEST_F(DiceJourneyScreensTest, TheLastBoltCompletesABuildingOnlyFromFiftyNine) {
    setJourneyPosition(50);
    // One bolt short of the 60 that complete a building, so whatever the roll brings finishes it.
    setBuildingProgress(0, 59);
    // The bonus has to be running before the roll, since its items are granted only if the
    // building completes while the timer counts.
    startBuildingBonus(0);
    addJourneyDice(5);
    const int coins = getCoins();
    const int dice = journeyDiceCount();
    auto* board = openBoard();
    ASSERT_TRUE(board);
    // Opens the panel directly, without walking the marker there, so no die is spent on the way
    // and the dice count stays predictable.
    board->openBuilding(0);
    auto* panel = dynamic_cast<DiceJourneyBuildingPanel*>(home()->getChildByName(poolString(kJourneyBuildingName)));
    ASSERT_NE(panel, nullptr);
    advance(1.0);
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Roll", panel->root()));
    EXPECT_EQ(buildingProgress(0), 60) << "every bolt stored with the press";
    EXPECT_EQ(getCoins(), coins + 10000) << "and the building's coins";
    advance(6.0);
    EXPECT_EQ(buildingProgress(0), 60);
    EXPECT_EQ(getCoins(), coins + 10000) << "the building's coins, paid once";
    // One die pays for the roll and the bonus returns at least 3, so the count ends no lower than
    // 2 above the start.
    EXPECT_GE(journeyDiceCount(), dice - 1 + 3) << "the bonus items came while the timer counted";
    EXPECT_EQ(home()->getChildByName(poolString(kJourneyBuildingName)), nullptr) << "the panel closes";
    EXPECT_TRUE(home()->isTouchEnabled());
    // A further 6 s after the panel has closed would expose a late second payment by the
    // animation.
    advance(6.0);
    EXPECT_EQ(getCoins(), coins + 10000);
}

TEST_F(DiceJourneyScreensTest, ClosingTheBuildingPanelWhileBoltsFlyKeepsTheirProgress) {
    setJourneyPosition(50);
    addJourneyDice(5);
    auto* board = openBoard();
    board->openBuilding(0);
    auto* panel = dynamic_cast<DiceJourneyBuildingPanel*>(home()->getChildByName(poolString(kJourneyBuildingName)));
    ASSERT_NE(panel, nullptr);
    advance(1.0);
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Roll", panel->root()));
    // Short enough that the bolts are still in the air when the panel closes.
    advance(0.65);
    panel->close();
    advance(6.0);
    EXPECT_GE(buildingProgress(0), 1);
    // The building began at 0 after the reset, so its progress must equal the full side value, not
    // just the bolts that had landed by the time of closing.
    EXPECT_EQ(buildingProgress(0), sideValue(journeySide()));
    EXPECT_TRUE(home()->isTouchEnabled());
}

TEST_F(DiceJourneyScreensTest, AtTheLastPositionRollsFillTheGoal) {
    setJourneyPosition(375);
    // Building 7 holds the goal's progress, which goalProgress() reads back. From 40 a roll of 4
    // gives 44, and the sum is capped at 100.
    setBuildingProgress(7, 40);
    addJourneyDice(2);
    auto* board = openBoard();
    ASSERT_TRUE(board);
    EXPECT_FALSE(board->marker()->isVisible()) << "hidden at 375";
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Roll", board->root()));
    advance(0.7);
    waitIdle(board);
    advance(0.5);
    EXPECT_EQ(goalProgress(), std::min(100, 40 + board->lastValue()));
    EXPECT_EQ(journeyPosition(), 375);
}

TEST_F(DiceJourneyScreensTest, WithoutDiceTheRollOpensTheExtraShopWhileItsMarkShowsElseTheSuperShop) {
    // Subtracting the current count leaves exactly zero dice, so the roll button has nothing to
    // spend and opens a shop.
    addJourneyDice(-journeyDiceCount());
    auto* board = openBoard();
    for (bool mark : {true, false}) {
        SCOPED_TRACE(mark);
        // The visibility of the mark itself decides which shop opens, so the test sets it on the
        // node directly.
        testsupport::nodeAt("Panel_Main/Image_ExtraShopMark", board->root())->setVisible(mark);
        ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Roll", board->root()));
        EXPECT_FALSE(board->isMoving());
        const char* opened = mark ? kJourneyExtraShopName : kJourneySuperShopName;
        const char* other = mark ? kJourneySuperShopName : kJourneyExtraShopName;
        ASSERT_NE(home()->getChildByName(opened), nullptr);
        EXPECT_EQ(home()->getChildByName(other), nullptr);
        // Without this the second pass would still find the extra shop from the first, and its
        // check that the other shop is closed would fail.
        home()->getChildByName(opened)->removeFromParent();
    }
}

TEST_F(DiceJourneyScreensTest, TheQueueOpensTheBoardOnlyWhileTheWindowRuns) {
    addJourneyDice(4);
    PopupQueueContext ctx{home(), 1, false};
    // An end equal to the current time leaves 0 s, which already counts as over.
    setActivityEndTime(kJourneyKind, gameClockSeconds());
    EXPECT_FALSE(diceJourneyQueueCandidate(ctx)) << "no time left";
    setActivityEndTime(kJourneyKind, gameClockSeconds() + 5000);
    // The call does more than answer: when it returns true it has opened the board, as the next
    // check shows.
    EXPECT_TRUE(diceJourneyQueueCandidate(ctx));
    EXPECT_NE(findDiceJourneyPanel(home()), nullptr);
}

TEST_F(DiceJourneyScreensTest, IconShowsTheDiceAndOpensTheBoard) {
    auto* icon = dynamic_cast<DiceJourneyEventIcon*>(home()->eventIconColumn()->getChildByName(poolString(kJourneyIconName)));
    ASSERT_NE(icon, nullptr);
    // A freshly reset journey holds 2 dice, and nothing has been added here.
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(icon->badgeText())->getString(), "2");
    ASSERT_TRUE(testsupport::tapNode(icon->button()));
    EXPECT_NE(findDiceJourneyPanel(home()), nullptr);
}

TEST_F(DiceJourneyScreensTest, PanelIconsShowTheTaskAndTheWindows) {
    auto* board = openBoard();
    ASSERT_TRUE(board);
    auto* progress = testsupport::nodeAs<engine::ui::Text>("Panel_Main/Node_TaskIcon/Text_Progress", board->root());
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->getString(), "0/" + std::to_string(journeyTaskNeed()));
    // Reports progress for the kind the current task asks for, so it counts. The label is read
    // with no time passing in between, so the refresh has to happen within this call.
    taskProgress(journeyTaskType(), 1);
    EXPECT_EQ(progress->getString(), "1/" + std::to_string(journeyTaskNeed())) << "refreshed on aisa_task_changed";
    engine::Node* time = testsupport::nodeAt("Panel_Main/Node_ExtraIcon/Text_Time", board->root());
    EXPECT_FALSE(time->isVisible());
    extendExtraCoins();
    // The time label appears with a later update of the panel, not with the extension itself, so a
    // little over one second is allowed for it.
    advance(1.1);
    EXPECT_TRUE(time->isVisible());
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Node_ExtraIcon/Button", board->root()));
    advance(0.3);
    EXPECT_TRUE(testsupport::nodeAt("Panel_Main/Node_ExtraIcon/Node_Bubble", board->root())->isVisible());
    // The bubble is up 0.3 s after the tap and gone by 2.8 s, without a second tap.
    advance(2.5);
    EXPECT_FALSE(testsupport::nodeAt("Panel_Main/Node_ExtraIcon/Node_Bubble", board->root())->isVisible());
}

TEST_F(DiceJourneyScreensTest, ChestDrawsEveryIndexButABalloonThatWouldGoNineOrFewer) {
    std::array<int, 9> seen{};
    // Walks 399 fixed seeds instead of relying on chance, so the result repeats from run to run.
    // The draw indexes the array unchecked and must therefore stay within 0 to 8.
    for (std::uint32_t seed = 1; seed < 400; ++seed) {
        engine::Random::seed(seed);
        ++seen[static_cast<std::size_t>(journeyChestDraw(30, true))];
    }
    for (int i = 0; i < 9; ++i) EXPECT_GT(seen[static_cast<std::size_t>(i)], 0) << i;
    for (std::uint32_t seed = 1; seed < 400; ++seed) {
        engine::Random::seed(seed);
        // Index 5 is the balloon. The first argument is 30 above, where a balloon is allowed, and
        // 9 here, where it must not come up.
        EXPECT_NE(journeyChestDraw(9, true), 5) << "a balloon within 9 is drawn again from 0..4";
    }
    struct Row { int index, kind, count; };
    for (const Row r : {Row{0, 3, 2}, Row{2, 32, 2}, Row{4, 33, 2000}, Row{5, 34, 1}, Row{8, 33, 5000}}) {
        EXPECT_EQ(journeyChestReward(r.index).kind, r.kind);
        EXPECT_EQ(journeyChestReward(r.index).count, r.count);
    }
}

TEST_F(DiceJourneyScreensTest, AChestCountsForATypeFourTaskAlsoWithoutABoard) {
    // Fixes the random sequence before tasks are redrawn until one of type 4 comes up.
    engine::Random::seed(3);
    while (journeyTaskType() != 4) newTask();
    // Taken after the redraws, since a new task brings its own progress.
    const int before = journeyTaskProgress();
    auto chest = Popup::create<DiceJourneyChestPopup>();
    ASSERT_TRUE(chest);
    home()->addChild(chest.get(), 0, kJourneyChestName);
    // Checked before any time passes: the chest counts when it is made, not when it closes, and
    // needs no board for it.
    EXPECT_EQ(journeyTaskProgress(), before + 1);
    const auto r = journeyChestReward(chest->rewardIndex());
    advance(3.0);
    EXPECT_EQ(home()->getChildByName(kJourneyChestName), nullptr) << "it closes by itself";
    // Kind 33 goes into the pot, which is empty after the reset, so index 4, for example, must
    // leave exactly 2000. Other kinds are not checked here.
    if (r.kind == 33) {
        EXPECT_EQ(journeyPot(), r.count);
    }
}

TEST_F(DiceJourneyScreensTest, TheGuideLeadsFromTheOpeningToTheBuildingThroughTheOverlay) {
    // Overrides the finished tutorial from SetUp before the board opens, because opening it is
    // what shows the first bubble and moves the step to 1.
    setJourneyGuideStep(0);
    setJourneyPosition(49);
    // One cell before the building and one bolt before its completion, so the guide's path is the
    // same whatever the dice show.
    setBuildingProgress(0, 59);
    addJourneyDice(3);
    auto* board = openBoard();
    ASSERT_TRUE(board);
    auto* guide = TutorialGuideLayer::shared();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible()) << "the first bubble on opening";
    EXPECT_EQ(journeyGuideStep(), 1);
    // Each bubble's tap reaches its target: the hand, the hand again (which points at the roll), the roll.
    ASSERT_TRUE(testsupport::tapNode("TutorialGuide/Button_Main", guide));
    advance(0.1);
    EXPECT_EQ(journeyGuideStep(), 2);
    ASSERT_TRUE(testsupport::tapNode("TutorialGuide/Button_Main", guide));
    advance(0.1);
    EXPECT_EQ(journeyGuideStep(), 3);
    ASSERT_TRUE(testsupport::tapNode("TutorialGuide/Button_Main", guide));
    advance(0.1);
    EXPECT_TRUE(board->isMoving()) << "the guided tap rolled";
    // The building at 50 stops every roll from 49.
    waitIdle(board);
    advance(0.6);
    EXPECT_EQ(journeyPosition(), 50);
    // Unlike a normal stop, a guided one does not open the building panel by itself; it waits for
    // the tap on the build button.
    EXPECT_EQ(home()->getChildByName(poolString(kJourneyBuildingName)), nullptr) << "the guide points at the build button first";
    EXPECT_EQ(journeyGuideStep(), 4);
    ASSERT_TRUE(testsupport::tapNode("TutorialGuide/Button_Main", guide));
    advance(0.8);
    ASSERT_NE(home()->getChildByName(poolString(kJourneyBuildingName)), nullptr);
    EXPECT_EQ(journeyGuideStep(), 5) << "the building panel's bubble";
    // Its tap rolls there; the completed building's last bubble points at the board's play button.
    ASSERT_TRUE(testsupport::tapNode("TutorialGuide/Button_Main", guide));
    advance(6.0);
    EXPECT_EQ(buildingProgress(0), 60);
    EXPECT_EQ(journeyGuideStep(), 6);
    EXPECT_TRUE(guide->isVisible());
}

TEST_F(DiceJourneyScreensTest, ABalloonBeforeTheGuideWaitsForTheTouchAndFliesWhatWasStored) {
    auto* board = openBoard();
    ASSERT_TRUE(board);
    setJourneyPosition(5);
    board->refreshDiceJourney();
    // Lowered only now that the board is open, so the opening bubble does not show and the
    // balloon's own guide is the first to appear.
    setJourneyGuideStep(0);
    std::uint32_t seed = 1;
    // Searches for a seed whose first draw is the balloon, so the test does not depend on a
    // particular seed number.
    for (;; ++seed) {
        engine::Random::seed(seed);
        if (journeyChestDraw(30, true) == 5) break;
    }
    // The search has used up the draw, so the seed is set again and the chest repeats it when it
    // is created.
    engine::Random::seed(seed);
    const engine::Vec2 start = board->marker()->getPosition();
    auto chest = Popup::create<DiceJourneyChestPopup>();
    ASSERT_TRUE(chest);
    ASSERT_EQ(chest->rewardIndex(), 5);
    ASSERT_TRUE(chest->waitsForTouch());
    home()->addChild(chest.get(), 0, kJourneyChestName);
    const int to = journeyPosition();
    // A balloon worth 9 cells or fewer is not drawn, so from 5 it has to land beyond 14.
    EXPECT_GT(to, 5 + 9) << "stored with the chest";
    board->refreshDiceJourney();
    EXPECT_EQ(board->marker()->getPosition(), start) << "held until the balloon flies";
    // Longer than the 3 s after which an ordinary chest is gone, so it is the wait for the touch
    // that keeps this one open.
    advance(4.0);
    ASSERT_NE(home()->getChildByName(kJourneyChestName), nullptr) << "waits for the touch";
    auto* guide = TutorialGuideLayer::shared();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible()) << "the balloon guide on the reward";
    EXPECT_EQ(journeyBalloonGuide(), 1);
    ASSERT_TRUE(testsupport::tapNode("TutorialGuide/Button_Main", guide));
    advance(0.1);
    advance(2.5);
    EXPECT_EQ(home()->getChildByName(kJourneyChestName), nullptr);
    EXPECT_EQ(board->marker()->getPosition(), board->cell(to)->getPosition());
    // The move was stored when the chest was created; the flight brings the marker to that cell
    // and must not add the distance again.
    EXPECT_EQ(journeyPosition(), to) << "moved once";
}

TEST_F(DiceJourneyScreensTest, AChestAStopKeptFromThePlayerIsShownOnceWhenTheBoardOpensAgain) {
    auto* board = openBoard();
    ASSERT_TRUE(board);
    setJourneyPosition(5);
    std::uint32_t seed = 1;
    for (;; ++seed) {
        engine::Random::seed(seed);
        if (journeyChestDraw(30, true) == 5) break;
    }
    engine::Random::seed(seed);
    // Opens the chest in the store alone, with no popup, which leaves the same state as a stop
    // between the payment and its display.
    ASSERT_EQ(journeyOpenChest(board->kinds(), true).index, 5);
    const int to = journeyPosition();
    ASSERT_GT(to, 5);
    // The stop: the board goes before its chest shows; the balloon's move is stored, and kept to show.
    board->removeFromParent();
    // Kept as raw text, so that any change to the journey's record while the chest is shown again
    // would be noticed, not just a change in the position.
    const std::string stored = engine::Settings::instance().getString("asiajourney_config");
    ASSERT_EQ(journeyChestToShow().index, 5);
    EXPECT_EQ(journeyChestToShow().balloon.from, 5);
    EXPECT_EQ(journeyChestToShow().balloon.to, to);
    board = openBoard();
    ASSERT_NE(home()->getChildByName(kJourneyChestName), nullptr) << "offered again when the board opens";
    // With the guide finished this balloon needs no touch: it flies and closes by itself.
    advance(4.0);
    EXPECT_EQ(home()->getChildByName(kJourneyChestName), nullptr);
    EXPECT_EQ(board->marker()->getPosition(), board->cell(to)->getPosition()) << "the balloon flew to the stored cell";
    EXPECT_EQ(journeyChestToShow().index, -1) << "shown";
    EXPECT_EQ(engine::Settings::instance().getString("asiajourney_config"), stored) << "paying nothing more";
    board->removeFromParent();
    openBoard();
    EXPECT_EQ(home()->getChildByName(kJourneyChestName), nullptr) << "shown once";

    // Each text breaks one rule and must read as no chest, -1: index 9 beyond 8, a second field
    // above the third, 376 past the last cell 375, three or five fields instead of four, a letter,
    // and an empty field.
    for (const char* text : {"9*0*0*0", "5*9*3*0", "5*0*376*0", "2*0*0", "2*0*0*0*0", "x*0*0*0", "2**0*0"}) {
        engine::Settings::instance().setString("asiajourney_chest_show", text);
        EXPECT_EQ(journeyChestToShow().index, -1) << text;
    }
    // The last text from the loop is still stored here, so this proves that the reset removes the
    // key and does not merely find it absent.
    resetDiceJourney();
    EXPECT_FALSE(engine::Settings::instance().has("asiajourney_chest_show")) << "a new journey shows no old chest";
}

TEST_F(DiceJourneyScreensTest, TheEndPopupBringsTheRestartedBoardBackToTheStartByEitherButton) {
    for (const char* button : {"Panel_Main/Button_Ok", "Panel_Main/Button_Close"}) {
        SCOPED_TRACE(button);
        setJourneyPosition(375);
        setBuildingProgress(7, 100);
        auto* board = openDiceJourneyPanel(home());
        ASSERT_NE(board, nullptr);
        EXPECT_FALSE(board->marker()->isVisible());
        // The store is back at the start while the open board still shows the finished journey;
        // closing the end popup has to bring the two together.
        resetDiceJourney();  // what collecting the big win did
        // Acts as a marker value: a restart empties the pot, so 3000 surviving the close proves
        // that the popup did not reset the journey a second time.
        setJourneyPot(3000);
        auto end = Popup::create<DiceJourneyEndPopup>();
        ASSERT_TRUE(end);
        home()->addChild(end.get(), 5, kJourneyEndName);
        advance(0.5);
        ASSERT_TRUE(testsupport::tapNode(button, end->root()));
        advance(0.6);
        EXPECT_EQ(journeyPosition(), 0);
        EXPECT_EQ(journeyPot(), 3000) << "the close restarts nothing";
        EXPECT_TRUE(board->marker()->isVisible()) << "back at the start";
        // Takes the board away so that the next button starts with a newly opened one whose marker
        // is hidden again.
        board->removeFromParent();
        advance(0.1);
    }
}

}  // namespace
}  // namespace game
