// Scroll views: inner container geometry, percent jumps, timed scrolls, drags and child touches.
#include <algorithm>
#include <vector>

#include "engine/nodes/node.h"
#include "engine/nodes/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "support/engine_test.h"
#include "support/ui_helpers.h"

using namespace engine;
using namespace engine::ui;
using Event = ScrollView::EventType;

namespace {

// The vertical tests rest on one sign rule: the inner container's y is -1000 when the top of the
// content shows and 0 when the bottom does, so scrolling down through the content raises y. events
// gathers what the view reports from its creation on, so tests that look at events clear it after
// the set-up steps.
class ScrollViews : public testsupport::EngineTest {
protected:
    // A 300 x 400 view at (100, 100) over a 300 x 1400 container: 1000 units to scroll.
    RefPtr<ScrollView> makeView(ScrollView::Direction dir = ScrollView::Direction::Vertical) {
        auto v = ScrollView::create();
        v->setName("List");
        v->setDirection(dir);
        v->setPosition(100, 100);
        v->setContentSize({300, 400});
        // The horizontal container is 1300 wide, which again leaves 1000 units to scroll, so one
        // percent is 10 units in either direction.
        v->setInnerContainerSize(dir == ScrollView::Direction::Horizontal ? Size{1300, 400} : Size{300, 1400});
        v->addEventListener([this](Ref*, Event e) { events.push_back(e); });
        scene()->addChild(v);
        return v;
    }
    std::vector<Event> events;
};

TEST_F(ScrollViews, InnerContainerStartsAtTheTopAndJumpsByPercent) {
    auto v = makeView();
    EXPECT_EQ(v->getInnerContainerPosition(), (Vec2{0, -1000}));
    struct Case {
        // y is -1000 + 10 x percent, so 25 gives -750. Percents outside 0 to 100 are held to the
        // nearer end: -20 acts as 0 and 250 as 100.
        float percent, y;
    } cases[] = {{0, -1000}, {25, -750}, {100, 0}, {-20, -1000}, {250, 0}};
    for (auto c : cases) {
        v->jumpToPercentVertical(c.percent);
        EXPECT_FLOAT_EQ(v->getInnerContainerPosition().y, c.y) << c.percent;
    }
    // A container smaller than the view grows to it.
    v->setInnerContainerSize({100, 100});
    // With the container as large as the view there is nothing left to scroll, so a jump to 50
    // percent leaves it at the origin.
    EXPECT_EQ(v->getInnerContainerSize(), (Size{300, 400}));
    EXPECT_EQ(v->getInnerContainerPosition(), (Vec2{0, 0}));
    v->jumpToPercentVertical(50);
    EXPECT_EQ(v->getInnerContainerPosition(), (Vec2{0, 0}));
}

TEST_F(ScrollViews, HorizontalPercentAndPlacedPosition) {
    auto v = makeView(ScrollView::Direction::Horizontal);
    v->jumpToPercentHorizontal(40);
    // The horizontal sign is the other way round: x starts at 0 and falls towards -1000, so 40
    // percent is -400.
    EXPECT_FLOAT_EQ(v->getInnerContainerPosition().x, -400);
    EXPECT_FLOAT_EQ(v->getScrolledPercentHorizontal(), 40);
    v->setInnerContainerPosition({750, -2});  // placed by hand, outside the bounds: kept as given
    EXPECT_EQ(v->getInnerContainerPosition(), (Vec2{750, -2}));
}

TEST_F(ScrollViews, ScrollToFiftyPercentOverOneSecond) {
    struct Case {
        bool attenuated;
        float halfway;  // y after 0.5 s, from -1000 towards -500
        const char* why;
    } cases[] = {
        {false, -750, "steady: half the way"},
        {true, -1000 + 500 * 0.875f, "attenuated: 1 - (1 - 0.5)^3 = 87.5 % of the way"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto v = makeView();
        // Without this, the AutoscrollEnded left by the previous case could satisfy the check on
        // events.back().
        events.clear();
        v->scrollToPercentVertical(50, 1.0f, c.attenuated);
        EXPECT_TRUE(v->isAutoScrolling());
        advance(0.5);
        EXPECT_NEAR(v->getInnerContainerPosition().y, c.halfway, 0.05f);
        advance(0.5);
        EXPECT_FLOAT_EQ(v->getInnerContainerPosition().y, -500);
        EXPECT_FALSE(v->isAutoScrolling());
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back(), Event::AutoscrollEnded);
        // Half a second more shows that the finished scroll no longer moves the container.
        advance(0.5);
        EXPECT_FLOAT_EQ(v->getInnerContainerPosition().y, -500);
        // Each case makes its own view at the same place with the same name, so the old one has to
        // go first.
        v->removeFromParent();
    }
}

TEST_F(ScrollViews, AttenuatedEasing) {
    struct Case {
        // The share is 1 - (1 - t)^3: t 0.25 gives 1 - 0.421875 = 0.578125. Times outside 0 to 1
        // are held to the ends, so a late frame cannot overshoot the target.
        float t, share;
    } cases[] = {{0, 0}, {0.25f, 0.578125f}, {0.5f, 0.875f}, {1, 1}, {-1, 0}, {2, 1}};
    for (auto c : cases) EXPECT_FLOAT_EQ(ScrollView::attenuatedShare(c.t), c.share) << c.t;
}

TEST_F(ScrollViews, JumpStopsAScrollAndZeroTimeIsAJump) {
    auto v = makeView();
    v->scrollToPercentVertical(100, 1.0f, false);
    advance(0.25);
    // The scroll is at about -750 here. Had the jump not stopped it, the next second would carry
    // the container on to 0 instead of leaving it at -900.
    v->jumpToPercentVertical(10);
    advance(1.0);
    EXPECT_FLOAT_EQ(v->getInnerContainerPosition().y, -900);
    // No frame runs after this call, so the container must already be at -1000 + 300 = -700 when
    // it returns.
    v->scrollToPercentVertical(30, 0, true);
    EXPECT_FLOAT_EQ(v->getInnerContainerPosition().y, -700);
    EXPECT_FALSE(v->isAutoScrolling());
}

TEST_F(ScrollViews, DragMovesAlongItsDirectionWithinTheEdges) {
    auto v = makeView();
    events.clear();
    testsupport::drag({250, 200}, {400, 500}, 3);  // x ignored, y up 300
    EXPECT_EQ(v->getInnerContainerPosition(), (Vec2{0, -700}));
    EXPECT_EQ(events.front(), Event::ScrollingBegan);
    EXPECT_EQ(events.back(), Event::ScrollingEnded);

    // The window is only 400 tall, so the 900 units are split into three drags that each stay
    // inside it. From -700 they would reach 200, but without bounce the container stops at 0.
    testsupport::drag({250, 150}, {250, 450}, 1);
    testsupport::drag({250, 150}, {250, 450}, 1);
    testsupport::drag({250, 150}, {250, 450}, 1);  // 900 more: stops at the bottom edge
    EXPECT_EQ(v->getInnerContainerPosition(), (Vec2{0, 0}));
    EXPECT_NE(std::find(events.begin(), events.end(), Event::ScrollToBottom), events.end());

    v->setTouchEnabled(false);
    // This downward drag would bring the container to -300 if the view still took touches.
    testsupport::drag({250, 450}, {250, 150}, 1);
    EXPECT_EQ(v->getInnerContainerPosition(), (Vec2{0, 0}));
}

TEST_F(ScrollViews, BounceLetsADragPastTheEdgeAndComesBack) {
    auto v = makeView();
    v->setBounceEnabled(true);
    v->jumpToBottom();
    events.clear();
    testsupport::drag({250, 150}, {250, 250}, 2);  // at the edge already: 100 of finger is 50 past it
    EXPECT_FLOAT_EQ(v->getInnerContainerPosition().y, 50);
    EXPECT_NE(std::find(events.begin(), events.end(), Event::BounceBottom), events.end());
    advance(0.15);
    // Read partway through the return, so it must lie strictly between the overshoot of 50 and the
    // edge. After 0.35 s in all the container is back at 0 exactly.
    float mid = v->getInnerContainerPosition().y;
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, 50);
    advance(0.2);
    EXPECT_FLOAT_EQ(v->getInnerContainerPosition().y, 0);
}

TEST_F(ScrollViews, FlickGlidesOnButASlowReleaseDoesNot) {
    auto v = makeView();
    // 4 moves of 10 units, one a frame: 600 units a second; the glide adds 600 x 0.5 / 3 = 100.
    testsupport::touchDown({250, 150});
    for (int i = 1; i <= 4; ++i) {
        // A frame has to pass before each move, because the release speed is distance over time
        // and moves within one frame would have no time between them.
        advanceFrames(1);
        testsupport::touchMove({250, 150.0f + 10 * i});
    }
    testsupport::touchUp({250, 190});
    // At the moment of release only the finger's own 40 units have been added: -1000 + 40 = -960.
    // The glide adds its 100 afterwards and ends near -860.
    EXPECT_FLOAT_EQ(v->getInnerContainerPosition().y, -960);
    EXPECT_TRUE(v->isAutoScrolling());
    advance(0.6);
    EXPECT_NEAR(v->getInnerContainerPosition().y, -860, 0.01f);

    // The same moves, then the finger rests for a second before it lifts.
    testsupport::touchDown({250, 150});
    for (int i = 1; i <= 4; ++i) {
        advanceFrames(1);
        testsupport::touchMove({250, 150.0f + 10 * i});
    }
    // The rest wears off the speed of the earlier moves, so the lift starts no glide and only the
    // 40 units of finger travel are added: -860 + 40 = -820.
    advance(1.0);
    testsupport::touchUp({250, 190});
    EXPECT_FALSE(v->isAutoScrolling());
    EXPECT_NEAR(v->getInnerContainerPosition().y, -820, 0.01f);
}

TEST_F(ScrollViews, ChildrenLiveInTheInnerContainer) {
    auto v = makeView();
    auto row = Node::create();
    row->setName("Row_3");
    // The child must land in the inner container even when the caller only has a Node pointer;
    // otherwise it would sit on the view itself and not move with the content.
    static_cast<Node*>(v.get())->addChild(row.get(), 0);  // through the base, as a scene loader would
    EXPECT_EQ(row->getParent(), v->getInnerContainer());
    // The path names the view and the row but not the container between them, and the child count
    // likewise speaks of the rows alone.
    EXPECT_EQ(testsupport::nodeAt("List/Row_3"), row.get());
    EXPECT_EQ(v->getChildrenCount(), 1u);
    v->removeAllChildren();
    EXPECT_EQ(v->getChildrenCount(), 0u);
    // Clearing the view must remove the rows but leave the container attached, as later children
    // need it.
    EXPECT_NE(v->getInnerContainer()->getParent(), nullptr);
}

TEST_F(ScrollViews, DragStartedOnAButtonScrollsAndCancelsThePress) {
    auto v = makeView();
    std::vector<int> taps;
    auto b = Button::create();
    b->setContentSize({200, 80});
    b->setPosition(150, 1000 + 200);  // shown at view y 200 (world 300)
    b->addTouchEventListener([&](Ref*, Widget::TouchEventType t) { taps.push_back(static_cast<int>(t)); });
    v->addChild(b);

    testsupport::tapNode(b.get());
    EXPECT_EQ(taps, (std::vector<int>{0, 2}));

    taps.clear();
    testsupport::touchDown({250, 300});
    // Five units are too few to become a scroll, so the button stays pressed and the container
    // does not move.
    testsupport::touchMove({250, 305});  // a wobble: still the button's
    EXPECT_TRUE(b->isHighlighted());
    EXPECT_EQ(v->getInnerContainerPosition().y, -1000);
    // This longer move hands the touch to the view. The button hears it as a second 1 and is then
    // cancelled with 3, so the release brings no 2.
    testsupport::touchMove({250, 400});
    testsupport::touchUp({250, 400});
    EXPECT_EQ(taps, (std::vector<int>{0, 1, 1, 3}));
    // Scrolling counts from the last point that was still the button's: 400 - 305 = 95, not the
    // full 100 from the press.
    EXPECT_FLOAT_EQ(v->getInnerContainerPosition().y, -905);
}

TEST_F(ScrollViews, ClippedChildIsNotTouchable) {
    auto v = makeView();
    int hits = 0;
    auto b = Button::create();
    b->setContentSize({200, 80});
    b->setPosition(150, 100);  // at view y -900: far below the window
    b->addClickEventListener([&](Ref*) { ++hits; });
    v->addChild(b);
    EXPECT_FALSE(b->canBeTouchedAt(testsupport::worldCentre(b.get())));
    testsupport::tapAt(testsupport::worldCentre(b.get()));  // a finger cannot reach it, a point can
    EXPECT_EQ(hits, 0);
    // Moves the container to y 0, which brings the button up to view y 100, inside the window,
    // where the same button can now be tapped.
    v->jumpToBottom();
    testsupport::tapNode(b.get());
    EXPECT_EQ(hits, 1);
}

}  // namespace
