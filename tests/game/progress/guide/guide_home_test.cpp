// The home board's guide steps through the shared overlay: when each shows and where its tap leads.
#include "engine/nodes/scene.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/core/director.h"
#include "game/app/game_clock.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/home/decoration/home_event_state.h"
#include "game/home/decoration/home_screen.h"
#include "game/home/panda/panda_home_panel.h"
#include "game/home/panda/panda_home_state.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/app/popup.h"
#include "game/app/settings_access.h"
#include "game/level/level_flow.h"
#include "game/level/level_retry_popup.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/quests/quest_widget.h"
#include "game/level/level_scene.h"
#include "game/level/card_table.h"
#include "game/app/text_tables.h"
#include "engine/ui/text.h"
#include "engine/ui/button.h"
#include "support/game_test.h"
#include "support/ui_helpers.h"

namespace {

using namespace game;
using Touch = engine::ui::Widget::TouchEventType;

// Runs the home board's steps with the home event open and its round reset. The overlay is put
// into the test's scene by hand, and the tests read the stored step, the overlay's visibility and
// the catcher's tag, which decides what a tap leads to.
class GuideHomeTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The end time lies ahead of the game clock, so the event counts as running while the
        // board is opened.
        setActivityEndTime(kHomeActivityKind, gameClockSeconds() + 400000);
        resetHomeRound();
        auto overlay = TutorialGuideLayer::create();
        ASSERT_TRUE(overlay);
        // The scene owns the overlay from here on, which keeps the plain pointer in guide_ valid
        // after SetUp returns. Depth 1 puts it above the board, which openBoard adds at depth 0.
        scene()->addChild(overlay.get(), 1, "TutorialGuideLayer");
        guide_ = overlay.get();
    }
    // Adds the board under the overlay and runs a second, so that a guide started by the opening
    // is already up when the caller looks. The scene keeps the board alive for the returned
    // pointer.
    HomeScreen* openBoard() {
        auto screen = HomeScreen::create();
        EXPECT_TRUE(screen);
        if (!screen) return nullptr;
        scene()->addChild(screen, 0, poolString(88));
        advance(1.0);
        return screen.get();
    }
    TutorialGuideLayer* guide_ = nullptr;
};

TEST_F(GuideHomeTest, FirstBoardVisitShowsThePickABlockGuide) {
    ASSERT_EQ(homeGuideStep2(), 0);
    auto* board = openBoard();
    ASSERT_TRUE(board);
    EXPECT_TRUE(guide_->isVisible());
    EXPECT_EQ(homeGuideStep2(), 1);
    EXPECT_EQ(guide_->catcher()->getTag(), 18);
    // The mask is fully transparent in this step: the board stays bright while the guide is up.
    EXPECT_EQ(guide_->mask()->getOpacity(), 0);
    // Calls the handler directly, without hit testing, so this checks what the tag does and not
    // whether the catcher can be reached.
    guide_->onGuideTouched(guide_->catcher(), Touch::Ended);
    EXPECT_FALSE(guide_->isVisible());
}

TEST_F(GuideHomeTest, LaterVisitsShowNothing) {
    // Step 5 lies past the steps the board shows, so opening it leaves the overlay hidden.
    setHomeGuideStep2(5);
    openBoard();
    EXPECT_FALSE(guide_->isVisible());
}

TEST_F(GuideHomeTest, ChapterIntroAndBuildFlowFollowTheirTaps) {
    // The board is opened at step 5 to keep its opening quiet, then the step is set back to 2.
    // From there each tap moves the flow on: tag 19 leads to step 3 and tag 20, that tap to step 4
    // and tag 9, and the tap on 9 closes the guide.
    setHomeGuideStep2(5);
    auto* board = openBoard();
    ASSERT_TRUE(board);
    setHomeGuideStep2(2);
    // A plain guide is put up just to have something to tap. The tag is set after it, so that the
    // tap runs the chapter step whatever tag the presentation left.
    guide_->showGuide("x", 1, 360, 0, 0, 100, nullptr);
    guide_->catcher()->setTag(19);
    guide_->onGuideTouched(guide_->catcher(), Touch::Ended);  // the chapter sentence at the phase strip
    EXPECT_TRUE(guide_->isVisible());
    EXPECT_EQ(homeGuideStep2(), 3);
    EXPECT_EQ(guide_->catcher()->getTag(), 20);
    guide_->onGuideTouched(guide_->catcher(), Touch::Ended);  // then the build button
    EXPECT_TRUE(guide_->isVisible());
    EXPECT_EQ(homeGuideStep2(), 4);
    EXPECT_EQ(guide_->catcher()->getTag(), 9);
    guide_->onGuideTouched(guide_->catcher(), Touch::Ended);
    EXPECT_FALSE(guide_->isVisible());
    // The stored step is 4 by now, so asking for the chapter sentence again is refused.
    EXPECT_FALSE(board->showHomeChapterIntro()) << "shown once";
}

}  // namespace

namespace {

// Runs the panda panel's steps with its event open. The stored step starts at 1, past the icon's
// guide, so the panel's own first guide is the next one due.
class GuidePandaTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        setActivityEndTime(kPandaActivityKind, gameClockSeconds() + 100000);
        pandaHomeResetRound();
        // Set after the round reset, so that the tests start from step 1 whatever the reset does
        // to it.
        pandaHomeSetGuideStep(1);
        auto overlay = TutorialGuideLayer::create();
        ASSERT_TRUE(overlay);
        scene()->addChild(overlay.get(), 1, "TutorialGuideLayer");
        guide_ = overlay.get();
    }
    TutorialGuideLayer* guide_ = nullptr;
};

TEST_F(GuidePandaTest, PanelPointsAtBlockOneThenTheTapLeadsToThePhaseStrip) {
    ASSERT_EQ(pandaHomeGuideStep(), 1);
    auto* panel = openPandaHomePanel(scene());
    ASSERT_TRUE(panel);
    // The guide is looked for after the panel has had 0.7 seconds to open.
    advance(0.7);
    EXPECT_TRUE(guide_->isVisible());
    EXPECT_EQ(pandaHomeGuideStep(), 2);
    EXPECT_EQ(guide_->catcher()->getTag(), 8);

    // Jumps over the taps in between: step 3 and tag 12 put the overlay where the next tap has to
    // bring up the collect guide, which moves the step to 4.
    pandaHomeSetGuideStep(3);
    guide_->catcher()->setTag(12);
    guide_->onGuideTouched(guide_->catcher(), Touch::Ended);
    EXPECT_TRUE(guide_->isVisible()) << "the collect guide follows at once";
    EXPECT_EQ(pandaHomeGuideStep(), 4);
}

}  // namespace

namespace {

class GuideQueueTest : public testsupport::GameTest {};

TEST_F(GuideQueueTest, HomeQueuePointsAtTheHomeEventIconOnce) {
    setActivityEndTime(kHomeActivityKind, gameClockSeconds() + 400000);
    resetHomeRound();
    setHomeGuideStep(0);
    HomeScene::setEntryKind(0);
    auto home = createHomeScene();
    engine::Director::instance().replaceSceneNow(home);
    // Here the overlay comes with the home scene itself, so it is fetched after the scene has been
    // put in place and its parent is checked.
    auto* guide = TutorialGuideLayer::shared();
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->getParent(), home.get());
    PopupQueueContext context{home.get(), 0, true};
    // Entering the scene may already have shown the step, and the queue is then not asked. On both
    // paths the guide must be up and the step must be 1.
    if (homeGuideStep() == 0) {
        EXPECT_EQ(runPopupCandidates(context), "guide steps");
    }
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(homeGuideStep(), 1);
    // With the step at 1 the home icon's guide is no longer a candidate, so the queue has to
    // answer something else.
    EXPECT_NE(runPopupCandidates(context), "guide steps") << "shown once";
}

TEST_F(GuideQueueTest, ThePandaIconGuidesTapOpensThePandaPanel) {
    setActivityEndTime(kPandaActivityKind, gameClockSeconds() + 100000);
    pandaHomeResetRound();
    pandaHomeSetGuideStep(0);
    // Marks the quest and monthly guides as passed, so that they don't take the guide turn before
    // the panda icon.
    for (const char* key : {"level_quest", "monthly_guide"}) storeInt(key, 3);
    HomeScene::setEntryKind(0);
    auto home = createHomeScene();
    engine::Director::instance().replaceSceneNow(home);
    auto* guide = TutorialGuideLayer::shared();
    ASSERT_TRUE(guide);
    PopupQueueContext context{home.get(), 0, true};
    // Each call opens at most what is next in the queue, so it is asked again until the panda step
    // moves from 0 to 1. The limit of 40 ends the loop if that doesn't happen, and an empty answer
    // means nothing is left to open.
    for (int i = 0; i < 40 && pandaHomeGuideStep() == 0; ++i) {
        if (runPopupCandidates(context).empty()) break;
        // The popups are collected before they are removed, as removal changes the child list
        // being walked. The references keep them alive until the loop is done.
        std::vector<engine::RefPtr<engine::Node>> popups;  // the player closes what opened before
        for (const auto& child : home->getChildren())
            if (dynamic_cast<Popup*>(child.get())) popups.push_back(child);
        for (auto& p : popups) p->removeFromParent();
    }
    ASSERT_EQ(pandaHomeGuideStep(), 1);
    ASSERT_TRUE(guide->isVisible());
    // A real tap through the touch path, unlike a direct call of the handler: it must hit the
    // catcher and then reach the icon behind it.
    ASSERT_TRUE(testsupport::tapNode(guide->catcher()));
    advance(0.5);
    EXPECT_NE(home->getChildByName(poolString(82)), nullptr) << "the tap reached the icon's button";
}

}  // namespace

namespace {

class GuideWidgetsTest : public testsupport::GameTest {
protected:
    // The home queue asked until the guide steps take their turn; the popups of the candidates
    // before them are closed as they open.
    std::string runQueueToGuides(engine::Node* home) {
        std::string opened;
        // Ends with "guide steps" when their turn has come, with an empty string when the queue
        // has nothing more, or with the last candidate's name after 40 calls. Callers compare the
        // result, so the last two fail their assertion.
        for (int i = 0; i < 40 && opened != "guide steps"; ++i) {
            opened = runPopupCandidates(PopupQueueContext{home, 0, true});
            if (opened.empty()) break;
            if (opened == "guide steps") break;
            // The player closes what opened first.
            std::vector<engine::RefPtr<engine::Node>> popups;
            // Collected first and removed afterwards, so the child list doesn't change under the
            // loop.
            for (const auto& child : home->getChildren())
                if (dynamic_cast<Popup*>(child.get())) popups.push_back(child);
            for (auto& p : popups) p->removeFromParent();
        }
        return opened;
    }
};

TEST_F(GuideWidgetsTest, QuestThenMonthlyGuidesPointAtTheirWidgetsAndTheirTapsAct) {
    setPlayerLevel(70);  // the quest and the monthly quest both show
    HomeScene::setEntryKind(0);
    auto home = createHomeScene();
    engine::Director::instance().replaceSceneNow(home);
    auto* guide = TutorialGuideLayer::shared();
    ASSERT_TRUE(guide);
    ASSERT_EQ(runQueueToGuides(home.get()), "guide steps");
    EXPECT_EQ(getStoredInt("level_quest", 0), 1);
    EXPECT_EQ(guide->catcher()->getTag(), 4);
    auto* quest = dynamic_cast<QuestWidget*>(home->getChildByName(poolString(79)));
    ASSERT_TRUE(quest);
    // The bubble is closed before the tap, so finding it open afterwards is the tap's doing.
    EXPECT_FALSE(quest->isBubbleOpen());
    ASSERT_TRUE(testsupport::tapNode(guide->catcher()));
    EXPECT_FALSE(guide->isVisible());
    EXPECT_TRUE(quest->isBubbleOpen()) << "the tap pops the quest out";

    // The quest guide now stands at 1 and is passed, so the next guide turn goes to the monthly
    // quest.
    ASSERT_EQ(runQueueToGuides(home.get()), "guide steps");
    EXPECT_EQ(getStoredInt("monthly_guide", 0), 1);
    EXPECT_EQ(guide->catcher()->getTag(), 8);
    ASSERT_TRUE(testsupport::tapNode(guide->catcher()));
    // The tap reaches the icon a little after the touch, and the panel then needs the longer wait
    // below before it shows its own step and moves the stored value from 1 to 2.
    advance(0.1);
    EXPECT_NE(home->getChildByName(poolString(5194)), nullptr) << "the tap fell through to the monthly icon";
    advance(0.5);
    EXPECT_EQ(getStoredInt("monthly_guide", 0), 2) << "the panel's own step";
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(guide->catcher()->getTag(), 6);
    EXPECT_GT(guide->getLocalZOrder(), home->getChildByName(poolString(5194))->getLocalZOrder())
        << "the panel's guide is drawn over the panel";
    ASSERT_TRUE(testsupport::tapNode(guide->catcher()));
    EXPECT_FALSE(guide->isVisible());
}

// The level where a booster unlocks: its guide is drawn over the level start popup, shows the slot
// chosen over the real one, and its tap chooses the real slot.
TEST_F(GuideWidgetsTest, TheBoosterGuideShowsTheChosenSlotOverTheLevelStartPopupAndItsTapChoosesIt) {
    // The level has to be set before the home scene and the popup are built.
    setPlayerLevel(9);  // booster kind 3 unlocks
    HomeScene::setEntryKind(0);
    auto home = createHomeScene();
    engine::Director::instance().replaceSceneNow(home);
    auto* guide = TutorialGuideLayer::shared();
    ASSERT_TRUE(guide);
    ASSERT_TRUE(testsupport::tapNode("HomeLayout/Button_Play", home.get()));
    auto* popup = dynamic_cast<LevelRetryPopup*>(home->getChildByName("LayerLevelStart"));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(guide->isVisible()) << "not while the popup opens";
    // The guide waits for the popup's opening to finish, so it is hidden right after the tap on
    // Play and visible a second later.
    advance(1);
    ASSERT_TRUE(guide->isVisible());
    EXPECT_EQ(getStoredInt("booster_guide3", 0), 1);
    EXPECT_EQ(guide->catcher()->getTag(), 3);

    engine::Node* shown = guide->getChildByName("nodeContentNew");
    ASSERT_NE(shown, nullptr);
    BoosterSlotButton* copy = nullptr;
    // The shown content may hold other nodes too, so the slot is picked out by its type.
    for (const auto& c : shown->getChildren())
        if (auto* b = dynamic_cast<BoosterSlotButton*>(c.get())) copy = b;
    ASSERT_NE(copy, nullptr) << "a live booster slot, not a picture";
    EXPECT_EQ(copy->kind(), 3);
    EXPECT_TRUE(copy->selectedMark()->isVisible()) << "shown chosen";
    BoosterSlotButton* real = popup->slot(3);
    ASSERT_NE(real, nullptr);
    // Booster kind 3 sits at index 0 of the popup's choices. It is still false although the copy
    // is drawn chosen, and it turns true with the guide's tap below.
    EXPECT_FALSE(popup->isSelect[0]) << "the copy leaves the real choice alone";
    // The copy and the real slot hang under different parents, so their positions are compared in
    // world coordinates.
    auto world = [](const engine::Node* n) { return n->convertToWorldSpace(n->getAnchorPointInPoints()); };
    EXPECT_NEAR(world(copy->button()).x, world(real->button()).x, 0.01);
    EXPECT_NEAR(world(copy->button()).y, world(real->button()).y, 0.01);

    engine::Node* play = engine::findChild(popup->root(), "Panel_Main/Button_Play");
    ASSERT_NE(play, nullptr);
    // Play lies under the guide's background panel, which takes the touch. The guide stays up
    // after it, as the tap on the catcher that follows needs it.
    EXPECT_TRUE(testsupport::tapCoveredNode(play, "TutorialGuideLayer/TutorialGuide/Panel_Bg")) << "the guide holds the popup";
    ASSERT_TRUE(testsupport::tapNode(guide->catcher())) << "the guide is drawn over the popup";
    EXPECT_FALSE(guide->isVisible());
    EXPECT_TRUE(popup->isSelect[0]) << "the guide's tap chose the booster";
    // The overlay was raised above the popup for this step; left there, it would stay above popups
    // opened later.
    EXPECT_EQ(guide->getLocalZOrder(), 1) << "back at its depth once passed";
    // With the guide gone the same button can be tapped again.
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Play", popup->root()));
}

}  // namespace

namespace {

class GuideMedusaTest : public testsupport::GameTest {
protected:
    // Sets the player's level first, since the scene's create call takes no level number. The
    // director holds the scene, so a pointer from one call must not be used once the next call has
    // replaced that scene.
    LevelScene* enter(int n) {
        setPlayerLevel(n);
        auto scene = LevelScene::create();
        if (!scene) return nullptr;
        engine::Director::instance().replaceSceneNow(scene);
        advance(0.5);
        return scene.get();
    }
    // Gives the index of the first medusa card on the table, or -1 when the deal has none.
    static int medusaCard(LevelScene& level) {
        const auto& cards = level.table().cards();
        for (int i = 0; i < static_cast<int>(cards.size()); ++i)
            if (cards[i].kind == CardKind::Medusa) return i;
        return -1;
    }
};

TEST_F(GuideMedusaTest, TheFirstDealWithAMedusaCardPointsAtItOnceAndItsTapFallsThrough) {
    // The first level from 20 on (none with a card guide of its own) whose deal holds a medusa card.
    storeInt("medusa_guide", 2);
    // The search runs with the guide stored at 2, past its step, so walking through the levels
    // can't use it up.
    int n = 20;
    for (; n < 80; ++n) {
        if (n == 23 || n == 41 || n == 61) continue;
        LevelScene* level = enter(n);
        ASSERT_NE(level, nullptr);
        if (medusaCard(*level) >= 0) break;
    }
    // n gets to 80 when the loop runs out without a hit.
    ASSERT_LT(n, 80) << "no medusa card dealt in levels 20 to 79";
    // Back to 0, so the guide is due again, and the level found is entered afresh. The card is
    // looked up again because this is a new scene with its own table.
    storeInt("medusa_guide", 0);
    LevelScene* level = enter(n);
    ASSERT_NE(level, nullptr);
    const int medusa = medusaCard(*level);
    ASSERT_GE(medusa, 0);
    auto* guide = dynamic_cast<TutorialGuideLayer*>(level->guideOverlay());
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(guide->isVisible());
    EXPECT_EQ(getStoredInt("medusa_guide", 0), 1);
    // Just the first ten bytes are compared, enough to tell which text is shown.
    EXPECT_EQ(guide->bubbleText()->getString().substr(0, 10), localizedString(62).substr(0, 10));
    const auto at = [](const engine::Node* node) { return node->convertToWorldSpace(node->getAnchorPointInPoints()); };
    // The catcher must lie within 2 units of the card, measured in world coordinates because the
    // two have different parents.
    EXPECT_LT(at(guide->catcher()).distance(at(level->cardNode(medusa))), 2);
    ASSERT_TRUE(testsupport::tapNode(guide->catcher()));
    advance(0.2);
    EXPECT_FALSE(guide->isVisible());
    // Once: the next deal shows nothing of it.
    level = enter(n);
    // The overlay belongs to the scene, so it is fetched again from the new level instead of using
    // the earlier pointer.
    ASSERT_NE(level, nullptr);
    EXPECT_FALSE(dynamic_cast<TutorialGuideLayer*>(level->guideOverlay())->isVisible());
}

}  // namespace
