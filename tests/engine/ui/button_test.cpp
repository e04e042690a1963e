// Buttons and widget hit tests: press and release, drag-off, pictures by state, ancestors, feedback.
#include <string>
#include <vector>

#include "engine/nodes/node.h"
#include "engine/nodes/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"
#include "support/ui_helpers.h"

using namespace engine;
using namespace engine::ui;
using Type = Widget::TouchEventType;

namespace {

// Each test records the touch events of its buttons as the integer values of TouchEventType: 0 for
// the press, 1 for a move, 2 for Ended and 3 for Canceled. Comparing whole vectors checks the
// order and the number of events, and a separate click counter shows which sequences also run the
// action.
class Buttons : public testsupport::EngineTest {
protected:
    // The listener holds events by reference, so the caller's vector must outlive every touch sent
    // to the button. The size is fixed at 100 x 60 around centre: a button at (400, 300) covers x
    // 350 to 450 and y 270 to 330, and the touch points in the tests are chosen against that.
    RefPtr<Button> button(Node* parent, const std::string& name, Vec2 centre, std::vector<int>& events, int z = 0) {
        auto b = Button::create("btn.png", "btn_down.png", "btn_off.png");
        b->setName(name);
        b->setContentSize({100, 60});
        b->setPosition(centre);
        b->addTouchEventListener([&events](Ref*, Type t) { events.push_back(static_cast<int>(t)); });
        parent->addChild(b, z);
        return b;
    }
};

TEST_F(Buttons, PressAndReleaseRunsTheActionOnce) {
    std::vector<int> events;
    int clicks = 0;
    auto b = button(scene(), "Button_Ok", {400, 300}, events);
    b->addClickEventListener([&](Ref* sender) {
        EXPECT_EQ(sender, b.get());
        ++clicks;
    });
    // Two steps give the two 1s in the expected list. The end point (420, 310) is still inside the
    // button, so the release counts as a click.
    testsupport::drag({400, 300}, {420, 310}, 2);
    EXPECT_EQ(events, (std::vector<int>{0, 1, 1, 2}));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(b->isHighlighted());
}

TEST_F(Buttons, PressDraggedOffAndReleasedRunsNone) {
    std::vector<int> events;
    int clicks = 0;
    auto b = button(scene(), "Button_Ok", {400, 300}, events);
    b->addClickEventListener([&](Ref*) { ++clicks; });
    testsupport::touchDown({400, 300});
    EXPECT_TRUE(b->isHighlighted());
    // x 600 is past the button's right edge at 450. The button still hears the move, but the
    // highlight goes, and the release there arrives as 3 instead of 2.
    testsupport::touchMove({600, 300});
    EXPECT_FALSE(b->isHighlighted());
    testsupport::touchUp({600, 300});
    EXPECT_EQ(events, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(clicks, 0);

    // Back over the button before release still counts as a press.
    events.clear();
    // The counter was 0 after the first gesture, so the 1 expected below comes from this one
    // alone. Leaving and coming back are two moves, and only the place of the release decides the
    // outcome.
    testsupport::touchDown({400, 300});
    testsupport::touchMove({600, 300});
    testsupport::touchMove({410, 300});
    testsupport::touchUp({410, 300});
    EXPECT_EQ(events, (std::vector<int>{0, 1, 1, 2}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, TapReachesTheFrontMostEnabledWidgetOnly) {
    std::vector<int> back, front;
    auto b = button(scene(), "Back", {400, 300}, back, 0);
    // Front covers x 370 to 470 and Back 350 to 450, so the tap at x 410 lies on both and z order
    // has to decide.
    auto f = button(scene(), "Front", {420, 300}, front, 1);
    testsupport::tapAt({410, 300});
    EXPECT_EQ(front, (std::vector<int>{0, 2}));
    EXPECT_TRUE(back.empty());

    front.clear();
    f->setEnabled(false);  // a disabled widget lets the touch through
    testsupport::tapAt({410, 300});
    EXPECT_TRUE(front.empty());
    EXPECT_EQ(back, (std::vector<int>{0, 2}));

    back.clear();
    f->setEnabled(true);
    f->setSwallowTouches(false);  // both hear it
    testsupport::tapAt({410, 300});
    EXPECT_EQ(front, (std::vector<int>{0, 2}));
    EXPECT_EQ(back, (std::vector<int>{0, 2}));
}

TEST_F(Buttons, AncestorsHideOrBlock) {
    // The flags sit on different levels: visible and enabled go to the outer layout, the child's
    // grandparent, while touchEnabled goes to the panel that holds the child. The first two
    // therefore have to work through more than one level.
    struct Case {
        bool visible, enabled, touchEnabled;
        bool reachesChild;
        const char* why;
    } cases[] = {
        {true, true, true, true, "plain panel"},
        {false, true, true, false, "invisible ancestor hides the child"},
        {true, false, true, false, "disabled ancestor blocks the child"},
        {true, true, false, true, "a panel deaf to touches does not block"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<int> behind, events;
        // Lies under the layouts at z 0 and catches whatever the child does not take. In the
        // blocked cases it must hear the tap, which shows that the full-screen layouts do not
        // swallow it either.
        auto under = button(scene(), "Behind", {400, 300}, behind, 0);
        auto outer = Layout::create();
        outer->setContentSize({1280, 720});
        auto panel = Layout::create();
        panel->setContentSize({1280, 720});
        outer->addChild(panel);
        scene()->addChild(outer, 1);
        auto b = button(panel.get(), "Child", {400, 300}, events);
        outer->setVisible(c.visible);
        outer->setEnabled(c.enabled);
        panel->setTouchEnabled(c.touchEnabled);
        EXPECT_EQ(b->canBeTouchedAt({400, 300}), c.reachesChild);
        testsupport::tapAt({400, 300});
        EXPECT_EQ(!events.empty(), c.reachesChild);
        // Exactly one of the two buttons hears the tap: behind is empty when the child was reached
        // and filled when it was not.
        EXPECT_EQ(behind.empty(), c.reachesChild) << "the touch falls through to the widget behind";
        // Both trees leave the scene before the next case, or the old buttons would lie at the
        // same point and could take its tap.
        outer->removeFromParent();
        under->removeFromParent();
    }
}

TEST_F(Buttons, TapByPathUsesTheDispatcher) {
    std::vector<int> events, cover;
    auto layer = Node::create();
    layer->setName("Layer");
    scene()->addChild(layer);
    auto panel = Layout::create();
    panel->setName("Panel");
    panel->setPosition(100, 100);
    panel->setContentSize({600, 400});
    layer->addChild(panel);
    // Placed in the panel's space: (550, 350) plus the panel's (100, 100) is (650, 450) in the
    // scene, the point where Cover is put later.
    button(panel.get(), "Button_Close", {550, 350}, events);
    EXPECT_TRUE(testsupport::tapNode("Layer/Panel/Button_Close"));
    EXPECT_EQ(events, (std::vector<int>{0, 2}));

    // A widget drawn over the button takes the tap, as a finger there would.
    events.clear();
    button(scene(), "Cover", {650, 450}, cover, 5);
    // The tap still goes through the dispatcher, so Cover at z 5 gets the press and release and
    // the button below hears nothing.
    EXPECT_TRUE(testsupport::tapCoveredNode(testsupport::nodeAt("Layer/Panel/Button_Close"), "Cover"));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(cover, (std::vector<int>{0, 2}));
}

TEST_F(Buttons, HandlersRunWithNoTouch) {
    std::vector<int> events;
    int clicks = 0;
    auto b = button(scene(), "B", {100, 100}, events);
    b->addClickEventListener([&](Ref*) { ++clicks; });
    // simulateClick sends a press and an Ended, giving 0 and 2. The bare Ended below also runs the
    // click handler and the Canceled does not, so there are two clicks for four events.
    b->simulateClick();
    b->sendTouchEvent(Type::Ended);
    b->sendTouchEvent(Type::Canceled);
    EXPECT_EQ(events, (std::vector<int>{0, 2, 2, 3}));
    EXPECT_EQ(clicks, 2);
}

TEST_F(Buttons, PictureFollowsTheState) {
    std::vector<int> events;
    auto b = button(scene(), "B", {100, 100}, events);
    EXPECT_EQ(b->getShownFile(), "btn.png");
    testsupport::touchDown({100, 100});
    EXPECT_EQ(b->getShownFile(), "btn_down.png");
    testsupport::touchUp({100, 100});
    EXPECT_EQ(b->getShownFile(), "btn.png");
    // setEnabled changes the picture as well, so setBright has to come after it here and below to
    // set the look apart from the enabled state.
    b->setEnabled(false);
    EXPECT_EQ(b->getShownFile(), "btn_off.png");
    b->setBright(true);  // disabled but drawn normally
    EXPECT_EQ(b->getShownFile(), "btn.png");
    EXPECT_FALSE(b->isEnabled());
    b->setEnabled(true);
    b->setBright(false);  // enabled but greyed
    EXPECT_EQ(b->getShownFile(), "btn_off.png");
    // With no disabled picture to show, the button falls back to the normal one even though it is
    // still not bright.
    b->loadTextureDisabled("");
    EXPECT_EQ(b->getShownFile(), "btn.png");
}

TEST_F(Buttons, PressedFeedbackComesBack) {
    std::vector<int> events;
    auto b = button(scene(), "B", {100, 100}, events);
    b->setScale(1.2f);
    b->setPressedActionEnabled(true);
    // One release lands on the button and one far off it, and both must undo the feedback. The
    // second round also shows that the shrink does not add up: the press scales the button's own
    // 1.2 by 0.95 to 1.14, and the release puts back 1.2, not 1.
    for (Vec2 release : {Vec2{100, 100}, Vec2{900, 600}}) {
        testsupport::touchDown({100, 100});
        EXPECT_FLOAT_EQ(b->getScaleX(), 1.2f * 0.95f);
        EXPECT_EQ(b->getColor(), (Color3B{180, 180, 180}));
        testsupport::touchUp(release);
        EXPECT_FLOAT_EQ(b->getScaleX(), 1.2f);
        EXPECT_EQ(b->getColor(), (Color3B{255, 255, 255}));
    }
}

TEST_F(Buttons, TitleIsTheTextChild) {
    auto b = Button::create();
    b->setContentSize({200, 80});
    // There is no title child until the first setTitleText.
    EXPECT_EQ(b->getTitleRenderer(), nullptr);
    b->setTitleText("Play");
    Text* title = b->getTitleRenderer();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(b->getChildByName("Text"), title);
    EXPECT_EQ(title->getString(), "Play");
    // Half of 200 x 80. After the resize to 300 x 100 the title has to move to (150, 50) without a
    // new call to setTitleText.
    EXPECT_EQ(title->getPosition(), (Vec2{100, 40}));
    b->setContentSize({300, 100});
    EXPECT_EQ(title->getPosition(), (Vec2{150, 50})) << "a title of its own stays centred";
    b->setTitleText("Go");
    // The second text reuses the same child; a new one for each call would make this 2.
    EXPECT_EQ(b->getChildrenCount(), 1u);
    EXPECT_EQ(b->getTitleText(), "Go");
}

TEST_F(Buttons, HandlerMayRemoveTheButton) {
    std::vector<int> events;
    RefPtr<Button> b = button(scene(), "B", {100, 100}, events);
    Button* raw = b.get();
    // Drops the test's own reference before the tap, so that removeFromParent in the handler takes
    // away the scene's hold while the button is still handling the touch. The handler captures the
    // raw pointer because a RefPtr would keep the button alive and defeat the test.
    b.reset();
    raw->addClickEventListener([raw](Ref*) { raw->removeFromParent(); });
    testsupport::tapAt({100, 100});
    EXPECT_EQ(events, (std::vector<int>{0, 2}));
    EXPECT_EQ(scene()->getChildByName("B"), nullptr);
}

}  // namespace
