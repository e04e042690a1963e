// Guide overlay: its build, the common presentation of a step, and what each kind of tap does.
#include "engine/core/director.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/player_level.h"
#include "game/app/screen_metrics.h"
#include "game/app/string_pool.h"
#include "game/app/text_tables.h"
#include "game/events/dice_journey/dice_journey_state.h"
#include "engine/core/view.h"
#include "engine/platform/random.h"
#include "game/app/random_helpers.h"
#include "game/events/rider/snowman_rider_state.h"
#include "game/events/bingo/bingo_state.h"
#include "game/level/card_node.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/app/game_config_store.h"
#include "engine/scenefiles/scene_loader.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/level/level_retry_popup.h"
#include "game/progress/hud/card_run_bar.h"
#include "game/progress/hud/level_buttons.h"
#include "game/progress/items/coins.h"
#include "game/progress/quests/quest_widget.h"
#include "game/progress/progress_test_util.h"
#include "support/ui_helpers.h"

namespace {

using namespace game;
using Touch = engine::ui::Widget::TouchEventType;

// Puts one overlay, and often a button under it, into a bare scene. The tests start steps by their
// own methods or by showGuide with a tag set by hand, then read the catcher, bubble, mask and
// finger. Screen width and theme are globals that some tests change, so they are put back after
// each test.
class GuideOverlayTest : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        savedWidth_ = screenSize;
    }
    void TearDown() override {
        // Both values are read by overlays built later, so a changed one would leak into the next
        // test. The width goes back to what SetUp saved, the theme to 3.
        screenSize = savedWidth_;
        GameConfigStore::ui_theme = 3;
        StateTest::TearDown();
    }
    // Adds a new overlay at depth 1 and returns a plain pointer that the scene keeps valid. A
    // second call doesn't remove the first overlay; tests that need a fresh one take the old one
    // out themselves.
    TutorialGuideLayer* build() {
        auto overlay = TutorialGuideLayer::create();
        EXPECT_TRUE(overlay);
        if (!overlay) return nullptr;
        scene()->addChild(overlay.get(), 1, "TutorialGuideLayer");
        return overlay.get();
    }
    // A button of the feature's screen under the guide.
    engine::ui::Button* target(engine::Vec2 at) {
        auto b = engine::ui::Button::create();
        b->setContentSize({100, 60});
        b->setPosition(at);
        // Taps that get through the guide are counted in targetTaps_, which lets a test tell a
        // held touch from one that fell through.
        b->addClickEventListener([this](engine::Ref*) { ++targetTaps_; });
        // Depth 0 keeps the button under the overlay. Some tests find it again by the name
        // "Target".
        scene()->addChild(b.get(), 0, "Target");
        return b.get();
    }
    // Goes straight to the handler, so neither hit testing nor a real touch is involved. Tests
    // that care about who gets the touch use tapNode or tapCoveredNode.
    void tapCatcher(TutorialGuideLayer* g) { g->onGuideTouched(g->catcher(), Touch::Ended); }
    int savedWidth_ = 1280;
    int targetTaps_ = 0;
};

TEST_F(GuideOverlayTest, BuildsHiddenAsTheSharedInstanceInEveryTheme) {
    for (int theme = 0; theme <= 6; ++theme) {
        SCOPED_TRACE(theme);
        GameConfigStore::ui_theme = theme;
        auto* g = build();
        ASSERT_TRUE(g);
        // The latest overlay built is the shared one; game code reaches it through this call
        // without holding a pointer.
        EXPECT_EQ(TutorialGuideLayer::shared(), g);
        EXPECT_FALSE(g->isVisible());
        EXPECT_EQ(g->mask()->getOpacity(), 170);
        EXPECT_EQ(g->mask()->getParent(), g->panel());
        EXPECT_EQ(g->catcher()->getTag(), 1);
        EXPECT_EQ(g->cardButton()->getTag(), 0);
        // Each pass removes its overlay, so the next theme starts without one, and after the last
        // pass shared() must be null and not point at a dead node.
        g->removeFromParent();
    }
    EXPECT_EQ(TutorialGuideLayer::shared(), nullptr) << "the removed overlay is not named any more";
}

TEST_F(GuideOverlayTest, NarrowScreensScaleTheBubble) {
    // The width is read while the overlay is built, so it has to be set before build. The wide
    // overlay gives the bubble's normal x to measure against.
    screenSize = 1280;
    auto* wide = build();
    const float x = wide->bubble()->getPositionX();
    EXPECT_FLOAT_EQ(wide->bubble()->getScaleX(), 1);
    // 100 units narrower than 1280: the layout moves by half of that, -50, while the bubble
    // shrinks to 0.85 and shifts 30 to the left.
    screenSize = 1180;
    auto* narrow = build();
    EXPECT_FLOAT_EQ(narrow->bubble()->getScaleX(), 0.85f);
    EXPECT_FLOAT_EQ(narrow->bubble()->getPositionX(), x - 30);
    EXPECT_FLOAT_EQ(narrow->layout()->getPositionX(), -50);
}

TEST_F(GuideOverlayTest, LadderStepPresentsItsRow) {
    auto* g = build();
    auto* t = target({400, 300});
    // The event's end time lies an hour ahead, so that the step isn't refused because the event is
    // over.
    setActivityEndTime(23, now() + 3600);
    setBingoGuideStep(1);
    ASSERT_TRUE(g->showBingoGuideStep1(t));
    // Showing the step is what moves the stored value from 1 to 2, before a tap comes. That is why
    // the second call at the end is refused.
    EXPECT_EQ(bingoGuideStep(), 2);
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(g->catcher()->getTag(), 22);
    // At 100 times its size and with no opacity the catcher is an unseen button that takes a tap
    // far beyond the target.
    EXPECT_FLOAT_EQ(g->catcher()->getScaleX(), 100);
    EXPECT_EQ(g->catcher()->getOpacity(), 0);
    EXPECT_EQ(g->mask()->getOpacity(), 0);
    EXPECT_FLOAT_EQ(g->bubble()->getScaleX(), 0.9f);
    EXPECT_FLOAT_EQ(g->bubble()->getPositionY(), 100);
    // Catcher and target have different parents, so both points are turned into world coordinates
    // before they are compared.
    EXPECT_EQ(g->catcher()->getParent()->convertToWorldSpace(g->catcher()->getPosition()),
              t->convertToWorldSpace(t->getAnchorPointInPoints()));
    auto* finger = g->getChildByName("guide");
    ASSERT_TRUE(finger);
    EXPECT_FLOAT_EQ(finger->getRotation(), 90);
    EXPECT_NE(g->getChildByName("nodeContentNew"), nullptr);
    EXPECT_FLOAT_EQ(t->getScaleX(), 0.999999f);
    EXPECT_FALSE(g->showBingoGuideStep1(t)) << "shown once";
}

TEST_F(GuideOverlayTest, AStepWithNothingToPointAtIsPassedByATapAnywhere) {
    auto* g = build();
    auto* under = target({100, 100});
    const auto& openBox = guideFamily(GuideFamily::OpenBox);
    // The family's progress accessors may be empty, so both are checked before being called.
    ASSERT_TRUE(openBox.setProgress && openBox.progress);
    openBox.setProgress(2);
    // Without a target there is no point to aim at. The step still shows and still moves from 2 to
    // 3, but a finger would have nowhere to point.
    ASSERT_TRUE(g->showOpenBoxGuideStep2(nullptr));
    EXPECT_EQ(g->getChildByName("guide"), nullptr) << "no finger pointing off the screen";
    EXPECT_TRUE(testsupport::tapCoveredNode(under, "TutorialGuideLayer")) << "the guide still holds the screen";
    EXPECT_FALSE(g->isVisible()) << "the tap on the covered corner passed the step";
    // A fall-through tap arrives a frame after the touch, so two frames are run before concluding
    // that none was sent.
    advanceFrames(2);
    EXPECT_EQ(targetTaps_, 0) << "the pass taps nothing behind it";
    // With the guide gone the same button takes the tap, which proves that the guide had been
    // holding it and not a badly placed button.
    EXPECT_TRUE(testsupport::tapNode(under));
    EXPECT_EQ(targetTaps_, 1);
    EXPECT_EQ(openBox.progress(), 3);
}

TEST_F(GuideOverlayTest, OnAWideScreenTheOverlayCoversTheSideIcons) {
    auto* view = engine::Director::instance().getView();
    ASSERT_NE(view, nullptr);
    const engine::Size design = view->getDesignResolutionSize();
    // The overlay's width and the view's resolution are set together, before the overlay is built.
    // At 1560 the centred 1280 units leave 140 on each side, so the icon at x 30 lies outside them
    // and would stay open to taps if the overlay covered just the middle.
    screenSize = 1560;
    view->setDesignResolutionSize(1560, 720, engine::ResolutionPolicy::ExactFit);
    auto* g = build();
    auto* side = target({30, 500});  // a side icon left of the centred 1280 units
    auto* aimed = target({780, 360});
    ASSERT_TRUE(g->showJourneyGuideStep0(nullptr));  // consumes value 0
    setJourneyGuideStep(2);
    ASSERT_TRUE(g->showJourneyGuideStep2(aimed));
    EXPECT_TRUE(testsupport::tapCoveredNode(side, "TutorialGuideLayer"));
    EXPECT_EQ(targetTaps_, 0);
    // TearDown resets the width and theme but not the view, so the design resolution is put back
    // here.
    view->setDesignResolutionSize(design.width, design.height, engine::ResolutionPolicy::ExactFit);
}

TEST_F(GuideOverlayTest, TheMissGuideShowsALiveUndoButtonOverTheRealOne) {
    auto* g = build();
    auto* undo = target({900, 120});
    ASSERT_TRUE(g->showMissGuide(undo));
    engine::Node* shown = g->getChildByName("nodeContentNew");
    ASSERT_NE(shown, nullptr);
    UndoButton* copy = nullptr;
    // The copy is one child among possibly several, so it is found by type.
    for (const auto& c : shown->getChildren())
        if (auto* u = dynamic_cast<UndoButton*>(c.get())) copy = u;
    ASSERT_NE(copy, nullptr) << "a live undo button, not a picture";
    ASSERT_NE(copy->button(), nullptr);
    // The copy is there to be looked at: its button is disabled, so it can't undo a move.
    EXPECT_FALSE(copy->button()->isEnabled());
    // The copy has to cover the real button at (900, 120) exactly, within a hundredth of a unit.
    const engine::Vec2 at = copy->button()->convertToWorldSpace(copy->button()->getAnchorPointInPoints());
    EXPECT_NEAR(at.x, 900, 0.01);
    EXPECT_NEAR(at.y, 120, 0.01);
    ASSERT_TRUE(testsupport::tapNode(g->catcher()));
    EXPECT_EQ(g->getChildByName("nodeContentNew"), nullptr);
}

// The copy of type T the guide shows through the dark, or null (a picture, or nothing).
template <class T>
T* liveCopy(TutorialGuideLayer* g) {
    // Walks the direct children of the shown content and returns the first of type T. No content
    // node at all also gives null, as after the guide has been passed.
    engine::Node* shown = g->getChildByName("nodeContentNew");
    if (!shown) return nullptr;
    for (const auto& c : shown->getChildren())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}
// The node's anchor point in world coordinates, which makes nodes under different parents
// comparable.
engine::Vec2 worldAnchor(const engine::Node* n) { return n->convertToWorldSpace(n->getAnchorPointInPoints()); }

TEST_F(GuideOverlayTest, TheStreakGuideShowsALiveBarWithTheLevelsRunOverTheRealOne) {
    auto holder = engine::Node::create();
    // The real bar sits under a moved and scaled parent, so a copy that ignored the parent's scale
    // of 0.8 would miss the slot compared below.
    holder->setPosition(300, 600);
    holder->setScale(0.8f);
    scene()->addChild(holder.get());
    engine::RefPtr<engine::Node> root = engine::loadSceneFile(cardRunSceneFile(GameConfigStore::ui_theme));
    ASSERT_TRUE(root);
    holder->addChild(root.get());
    auto bar = attachCardRunBar(root.get(), scene());
    ASSERT_TRUE(bar);
    bar->makeCurrent();
    // Two cards are played before the guide, giving a run of length 2 that the copy has to show.
    bar->advanceCardRun(1);
    bar->advanceCardRun(3);
    ASSERT_EQ(bar->run().length, 2);

    auto* g = build();
    // The first number after seed 5 is noted and the seed set again. If building the copy drew a
    // number, the next draw would be the second of the sequence and differ from the noted one.
    engine::Random::seed(5);
    const int expected = randomInt();
    engine::Random::seed(5);
    ASSERT_TRUE(g->showStreakGuide(bar->root()));
    EXPECT_EQ(randomInt(), expected) << "the copy takes no random number from the level's deal";
    CardRunBar* copy = liveCopy<CardRunBar>(g);
    ASSERT_NE(copy, nullptr) << "a live bar, not a picture";
    // Building a second bar must not make it the current one, or the level's next cards would be
    // counted on the copy.
    EXPECT_NE(copy, currentCardRunBar()) << "the level still drives its own bar";
    EXPECT_EQ(copy->run().length, 2);
    EXPECT_EQ(copy->run().types, bar->run().types);
    // The last slot is compared, since an error in scale would show most at the far end of the
    // bar.
    const int filled = bar->run().slots - 1;
    ASSERT_NE(copy->slot(filled), nullptr);
    const engine::Vec2 at = worldAnchor(copy->slot(filled)), want = worldAnchor(bar->slot(filled));
    EXPECT_NEAR(at.x, want.x, 0.01);
    EXPECT_NEAR(at.y, want.y, 0.01);
    EXPECT_EQ(g->catcher()->getTag(), 2);

    // The real run goes on while the copy stays at 2: the copy took the state over once and isn't
    // tied to it.
    bar->advanceCardRun(2);
    EXPECT_EQ(copy->run().length, 2) << "the copy is not the level's bar";
    ASSERT_TRUE(testsupport::tapNode(g->catcher()));
    EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(g->getChildByName("nodeContentNew"), nullptr);
    EXPECT_EQ(currentCardRunBar(), bar.get());
    // Still refused after being passed, although the bar is the same one and its run has grown.
    EXPECT_FALSE(g->showStreakGuide(bar->root())) << "once";
}

TEST_F(GuideOverlayTest, FallThroughTapReachesTheWidgetBelow) {
    auto* g = build();
    target({500, 400});
    progress_test::PostRecorder posts({"guide_taped"});
    ASSERT_TRUE(g->showJourneyGuideStep0(nullptr));  // consumes value 0
    // The step is set by hand, as showJourneyGuideStep2 shows at value 2.
    setJourneyGuideStep(2);
    ASSERT_TRUE(g->showJourneyGuideStep2(scene()->getChildByName("Target")));
    ASSERT_EQ(g->catcher()->getTag(), 8);
    EXPECT_TRUE(testsupport::tapNode(g->catcher()));
    EXPECT_FALSE(g->isVisible());
    // The touch is still being handled when tapNode returns, so the button hasn't been reached.
    // The tap is passed on in the next frame, after the overlay has gone.
    EXPECT_EQ(targetTaps_, 0) << "after the player's touch has ended";
    advanceFrames(1);
    EXPECT_EQ(targetTaps_, 1);
    // One tap posts the notification once, even though a second tap is sent to the button.
    EXPECT_EQ(posts.posts, std::vector<std::string>{"guide_taped"});
    EXPECT_EQ(g->getChildByName("guide"), nullptr);
    EXPECT_EQ(g->getChildByName("nodeContentNew"), nullptr);
}

TEST_F(GuideOverlayTest, TwoPartMergeTapsStayThenClose) {
    auto* g = build();
    // The value and the tag together pick the part. With tag 10 at value 2 the first tap moves to
    // 3 and keeps the guide up; the second tap finds 3 and closes it.
    store().setInt("merge_order_guide", 2);
    g->showGuide("order", 1, 480, 0, 0, 100, nullptr);
    g->catcher()->setTag(10);
    tapCatcher(g);
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(store().getInt("merge_order_guide", 0), 3);
    tapCatcher(g);
    EXPECT_FALSE(g->isVisible());

    // The storage guide works the same way from 1 to 2, but its second part swaps the pointing
    // finger for a moving one and clears the mask.
    store().setInt("merge_storage_guide", 1);
    g->showGuide("storage", 1, 480, 0, 0, 100, nullptr);
    g->catcher()->setTag(11);
    tapCatcher(g);
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(store().getInt("merge_storage_guide", 0), 2);
    EXPECT_NE(g->getChildByName("fingerMove"), nullptr);
    EXPECT_EQ(g->getChildByName("guide"), nullptr);
    EXPECT_EQ(g->mask()->getOpacity(), 0);
    tapCatcher(g);
    EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(g->getChildByName("fingerMove"), nullptr);
    // The mask goes back to 170 on closing; otherwise the next guide would start without its dark
    // background.
    EXPECT_EQ(g->mask()->getOpacity(), 170);
}

TEST_F(GuideOverlayTest, OnlyTouchEndedActs) {
    auto* g = build();
    g->showGuide("x", 1, 360, 0, 0, 100, nullptr);
    g->catcher()->setTag(2);
    // Began, Moved and Canceled must leave the guide up, or a drag that passes over the catcher
    // would end the step.
    for (auto type : {Touch::Began, Touch::Moved, Touch::Canceled}) g->onGuideTouched(g->catcher(), type);
    EXPECT_TRUE(g->isVisible());
    tapCatcher(g);
    EXPECT_FALSE(g->isVisible());
}

TEST_F(GuideOverlayTest, RiderStepsLetTouchesThroughUntilRemoved) {
    auto* g = build();
    setSnowmanRiderGuideStep(2);
    ASSERT_TRUE(g->showRiderGuideStep2(nullptr));
    // The panel normally holds touches, so it is switched off while the rider step shows.
    // removeRiderGuide has to switch it on again, or later guides would let taps through.
    EXPECT_FALSE(g->panel()->isEnabled());
    g->removeRiderGuide();
    EXPECT_TRUE(g->panel()->isEnabled());
    EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(g->getChildByName("guide"), nullptr);
}

TEST_F(GuideOverlayTest, ScreenTagsActOnTheOverlaysParent) {
    auto* g = build();
    g->showGuide("x", 1, 360, 0, 0, 100, nullptr);
    g->catcher()->setTag(19);  // the home board is not open: skipped silently
    tapCatcher(g);
    EXPECT_FALSE(g->isVisible());

    engine::Node* reached = nullptr;
    // The action is called with the overlay's parent, from which a screen can find its own nodes.
    // It writes to a local variable, so it is unregistered before the test ends.
    registerGuidePanelAction(29, [&](engine::Node* parent) { reached = parent; });
    g->showGuide("x", 1, 360, 0, 0, 100, nullptr);
    g->catcher()->setTag(29);
    tapCatcher(g);
    registerGuidePanelAction(29, nullptr);
    EXPECT_EQ(reached, scene());
    EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(g->getChildByName("guide"), nullptr);
}

TEST_F(GuideOverlayTest, UnknownTagDoesNothing) {
    auto* g = build();
    g->showGuide("x", 1, 360, 0, 0, 100, nullptr);
    g->catcher()->setTag(77);
    tapCatcher(g);
    // A tag without a case changes nothing: the guide and its finger stay, so a step with a wrong
    // tag can't be tapped away.
    EXPECT_TRUE(g->isVisible());
    EXPECT_NE(g->getChildByName("guide"), nullptr);
}

TEST_F(GuideOverlayTest, CardGuidesReuseTheFingerInTheCardPanel) {
    auto* g = build();
    CardData data;
    auto card = createCardNode(data);
    ASSERT_TRUE(card);
    card->setPosition(300, 200);
    scene()->addChild(card.get());
    store().setInt("card_level", 81);
    g->showCardKindGuide(CardGuide::Kind1, card.get());
    EXPECT_TRUE(g->isVisible());
    // Card guides use their own button and panel, so the normal catcher is hidden while one shows.
    EXPECT_FALSE(g->catcher()->isVisible());
    EXPECT_TRUE(g->cardButton()->isVisible());
    EXPECT_EQ(g->cardButton()->getPosition(), card->getPosition());
    // Kept as a reference so that later checks compare the same node and not just another one with
    // that name.
    engine::RefPtr<engine::Node> finger(g->cardPanel()->getChildByName("guide"));
    ASSERT_TRUE(finger);
    // The finger sits 80 above the card: 200 + 80 = 280.
    EXPECT_FLOAT_EQ(finger->getPositionY(), 280);
    EXPECT_NE(g->cardPanel()->getChildByName(poolString(78)), nullptr);
    // A second kind shown without a tap in between must replace the card copy, not add one. The
    // finger node stays the same.
    g->showCardKindGuide(CardGuide::Kind7, card.get());
    EXPECT_EQ(g->cardPanel()->getChildByName("guide"), finger);
    std::size_t copies = 0;
    // The comparison adds 1 for each child with the copy's name, so the total is the number of
    // copies.
    for (const auto& c : g->cardPanel()->getChildren()) copies += c->getName() == poolString(78);
    EXPECT_EQ(copies, 1u);
    // Kind1 was shown above, so this call is refused and the tap below ends Kind7's guide.
    g->showCardKindGuide(CardGuide::Kind1, card.get());  // once per run: nothing changes
    g->onGuideTouched(g->cardButton(), Touch::Ended);
    EXPECT_EQ(g->cardPanel()->getChildByName(poolString(78)), nullptr);
    EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(g->cardPanel()->getChildByName("guide"), finger) << "the tap leaves the finger for the next card guide";
}

TEST_F(GuideOverlayTest, EveryStepTagEndsItsGuideEvenWhereNoScreenActsYet) {
    auto* g = build();
    // In this bare scene no feature screen is open, so each tag has to clean up the finger and the
    // shown content by itself.
    for (int tag : {5, 7, 13, 14, 15, 16, 17, 22, 23, 24, 25, 26, 27, 28, 29}) {
        SCOPED_TRACE(tag);
        g->showGuide("x", 1, 360, 0, 0, 100, nullptr);
        g->catcher()->setTag(tag);
        tapCatcher(g);
        EXPECT_FALSE(g->isVisible());
        EXPECT_EQ(g->getChildByName("guide"), nullptr);
        EXPECT_EQ(g->getChildByName("nodeContentNew"), nullptr);
    }
    EXPECT_TRUE(logged("tag 14: no screen acts on it yet"));
}

TEST_F(GuideOverlayTest, QuestTagPopsTheQuestWidgetOut) {
    store().setInt("card_level", 30);
    engine::RefPtr<engine::Node> root = engine::loadSceneFile(poolString(72));
    ASSERT_TRUE(root);
    QuestWidget* quest = attachQuestWidget(root.get(), scene());
    ASSERT_TRUE(quest);
    auto* g = build();
    // The widget was built into the same scene as the overlay, so the tag's action can find it
    // when the catcher is tapped.
    ASSERT_TRUE(g->showLevelQuestGuide(quest->root()));
    EXPECT_EQ(g->catcher()->getTag(), 4);
    tapCatcher(g);
    EXPECT_FALSE(g->isVisible());
    EXPECT_TRUE(quest->isBubbleOpen());
}

TEST_F(GuideOverlayTest, BoosterGuideTakesTagThree) {
    setPlayerLevel(12);
    auto* g = build();
    // Noted before the guide so that the direct release on the copy below can be shown to cost
    // nothing.
    const int coins = getCoins();
    ASSERT_TRUE(g->showBoosterGuide({600, 200}, 4));
    EXPECT_EQ(g->boosterKind(), 4);
    EXPECT_EQ(g->catcher()->getTag(), 3);
    // With no level start popup the copy stands on the guided point, chosen, and takes no touch.
    BoosterSlotButton* copy = liveCopy<BoosterSlotButton>(g);
    ASSERT_NE(copy, nullptr) << "a live booster slot, not a picture";
    EXPECT_EQ(copy->kind(), 4);
    ASSERT_NE(copy->button(), nullptr);
    EXPECT_FALSE(copy->button()->isEnabled());
    EXPECT_TRUE(copy->selectedMark()->isVisible());
    // The plain face is hidden while the chosen mark shows.
    EXPECT_FALSE(copy->face()->isVisible());
    const engine::Vec2 at = worldAnchor(copy->button());
    EXPECT_NEAR(at.x, 600, 0.01);
    EXPECT_NEAR(at.y, 200, 0.01);
    // The disabled button would block a tap, so the release handler is called directly: even then
    // the copy must not buy.
    copy->onReleased();
    EXPECT_EQ(getCoins(), coins) << "the copy buys nothing";
    // Kind 4 has been shown, so it is refused; kind 7 is refused on its first call because of its
    // kind.
    EXPECT_FALSE(g->showBoosterGuide({600, 200}, 4));
    EXPECT_FALSE(g->showBoosterGuide({600, 200}, 7)) << "not a pre-level booster";
    tapCatcher(g);  // no level start popup: just closes
    EXPECT_FALSE(g->isVisible());
}

}  // namespace

namespace {

using KeyedOp = bool (*)(TutorialGuideLayer&, engine::Node*);
// One step that is counted under a plain stored key: where it shows and how its catcher looks.
struct KeyedCase {
    const char* key;
    // The stored value at which the step shows. Showing it stores from + 1, which is also the
    // value at which it is refused.
    int from;
    // A plain function pointer; the table's lambdas capture nothing, so they convert to it.
    KeyedOp op;
    // The tag left on the catcher, which selects what the tap does.
    int tag;
    // The catcher's scale: 1 keeps it at its size, 100 makes it take a tap almost anywhere.
    float scale;
};
// Rows with the same key are successive steps of one guide. te_guide, for example, shows its texts
// at 0, 1 and 2, each leaving the value the next one waits for.
const KeyedCase kKeyed[] = {
    {"monthly_guide", 0, [](TutorialGuideLayer& g, engine::Node* t) { return g.showMonthlyGuide(t); }, 8, 1},
    {"monthly_guide", 1, [](TutorialGuideLayer& g, engine::Node* t) { return g.showMonthlyNoProgressGuide(t); }, 6, 100},
    {"te_guide", 0, [](TutorialGuideLayer& g, engine::Node* t) { return g.showTreasureExpressGuideText1(t); }, 8, 1},
    {"te_guide", 1, [](TutorialGuideLayer& g, engine::Node* t) { return g.showTreasureExpressGuideText2(t); }, 8, 1},
    {"te_guide", 2, [](TutorialGuideLayer& g, engine::Node* t) { return g.showTreasureExpressGuideText4(t); }, 6, 100},
    {"merge_guide", 2, [](TutorialGuideLayer& g, engine::Node* t) { return g.showMergeGuide(t, nullptr); }, 6, 3},
    {"merge_order_guide", 0, [](TutorialGuideLayer& g, engine::Node* t) { return g.showMergeOrderIconGuide(t); }, 8, 1},
    {"merge_order_guide", 1, [](TutorialGuideLayer& g, engine::Node* t) { return g.showMergeOrderItemGuide(t); }, 10, 100},
    {"merge_build_guide", 0, [](TutorialGuideLayer& g, engine::Node* t) { return g.showMergeBuildGuide(t); }, 7, 2},
    {"merge_build_guide", 1, [](TutorialGuideLayer& g, engine::Node* t) { return g.showMergeBuildItemGuide(t); }, 8, 1},
    {"merge_build_guide", 2, [](TutorialGuideLayer& g, engine::Node* t) { return g.showMergeBuildPrizeGuide(t); }, 9, 100},
    {"merge_buy_item_guide", 0, [](TutorialGuideLayer& g, engine::Node* t) { return g.showMergeBuyItemGuide(t, nullptr); }, 9, 100},
    {"medusa_guide", 0, [](TutorialGuideLayer& g, engine::Node* t) { return g.showMedusaCardGuide(t, nullptr); }, 8, 1.15f},
};

TEST_F(GuideOverlayTest, KeyedStepsShowOnceAtTheirValue) {
    for (const auto& c : kKeyed) {
        SCOPED_TRACE(std::string(c.key) + " from " + std::to_string(c.from));
        // Every row starts from an empty store, so a value left by an earlier row can't open or
        // block a step. The level and the event time are therefore set again each time.
        store().clearAll();  // plain keys only: the asset roots stay
        store().setInt("card_level", 70);  // the monthly quest is open
        setActivityEndTime(9, now() + 3600);  // the treasure express runs
        auto* g = build();
        auto* t = target({300, 500});
        // The wrong value is tried first. For merge_guide with from 2, the step is refused at 3,
        // shown at 2, leaves 3 behind, and is then refused again.
        store().setInt(c.key, c.from + 1);
        EXPECT_FALSE(c.op(*g, t));
        EXPECT_FALSE(g->isVisible());
        store().setInt(c.key, c.from);
        ASSERT_TRUE(c.op(*g, t));
        EXPECT_EQ(store().getInt(c.key, 0), c.from + 1);
        EXPECT_TRUE(g->isVisible());
        EXPECT_EQ(g->catcher()->getTag(), c.tag);
        EXPECT_FLOAT_EQ(g->catcher()->getScaleX(), c.scale);
        EXPECT_FALSE(c.op(*g, t));
        // Overlay and target leave the scene before the next row builds its own, so names and the
        // shared overlay stay unique.
        g->removeFromParent();
        t->removeFromParent();
    }
}

TEST_F(GuideOverlayTest, KeyedStepsWaitForTheirGate) {
    auto* g = build();
    auto* t = target({300, 500});
    // 66 is the last level at which the monthly quest is still closed; the table test above uses
    // 70.
    store().setInt("card_level", 66);
    EXPECT_FALSE(g->showMonthlyGuide(t)) << "the monthly quest opens above 66";
    EXPECT_FALSE(g->showTreasureExpressGuideText1(t)) << "the treasure express is not running";
    // A refused step leaves its value at 0, so it can still show once its gate opens.
    EXPECT_EQ(store().getInt("monthly_guide", 0), 0);
    EXPECT_EQ(store().getInt("te_guide", 0), 0);
}

TEST_F(GuideOverlayTest, MergeBuyItemBubbleFollowsTheTarget) {
    auto* g = build();
    // The bubble's height depends on where the target stands: a target at 361 puts it at 200.
    ASSERT_TRUE(g->showMergeBuyItemGuide(target({300, 361}), nullptr));
    EXPECT_FLOAT_EQ(g->bubble()->getPositionY(), 200);
    EXPECT_EQ(g->getChildByName("guide"), nullptr) << "no finger";
}

TEST_F(GuideOverlayTest, MergeTextStepsCountInTheMergeRecord) {
    auto* g = build();
    // Text 52 waits for 51: it is refused at first and accepted after 51 has been shown, while 51
    // itself is refused the second time. Text 49 isn't counted and shows on both calls.
    EXPECT_FALSE(g->showMergeGuideText52());
    EXPECT_TRUE(g->showMergeGuideText51());
    EXPECT_FALSE(g->showMergeGuideText51());
    EXPECT_TRUE(g->showMergeGuideText52());
    EXPECT_TRUE(g->showMergeGuideText49()) << "always";
    EXPECT_TRUE(g->showMergeGuideText49());
}

}  // namespace
