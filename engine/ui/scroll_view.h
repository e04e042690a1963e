// ScrollView: a clipping view over a larger inner container that drags, jumps and scrolls.
#pragma once
#include <functional>
#include <vector>

#include "engine/ui/layout.h"

namespace engine::ui {

class ScrollView : public Layout {
public:
    enum class Direction { None = 0, Vertical = 1, Horizontal = 2, Both = 3 };
    enum class EventType {
        ScrollToTop = 0,
        ScrollToBottom = 1,
        ScrollToLeft = 2,
        ScrollToRight = 3,
        Scrolling = 4,
        BounceTop = 5,
        BounceBottom = 6,
        BounceLeft = 7,
        BounceRight = 8,
        ContainerMoved = 9,
        ScrollingBegan = 10,
        ScrollingEnded = 11,
        AutoscrollEnded = 12,
    };
    using EventCallback = std::function<void(Ref* sender, EventType type)>;

    // How far (design units) a drag that began on a child must go before the view takes it over.
    static constexpr float kChildFocusCancelOffset = 10.0f;
    // A drag let go past an edge (bounce on) goes back in over this time, attenuated.
    static constexpr float kBounceSeconds = 0.3f;
    // A flick: a release faster than the minimum speed (units a second) glides on for this time,
    // attenuated so that it starts at the finger's speed (a third of speed x time). Moves all made
    // within one frame carry no speed.
    static constexpr float kInertiaSeconds = 0.5f;
    static constexpr float kInertiaMinSpeed = 100.0f;

    static RefPtr<ScrollView> create();
    ScrollView();
    const char* typeName() const override { return "ScrollView"; }

    // Children live in the inner container: adding, finding and removing go there.
    using Node::addChild;
    void addChild(Node* child, int localZOrder) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;
    Node* getChildByTag(int tag) const override;
    Node* getChildByName(std::string_view name) const override;
    const std::vector<RefPtr<Node>>& getChildren() const;
    std::size_t getChildrenCount() const;

    void setContentSize(const Size& s) override;

    void setDirection(Direction d) { direction_ = d; }
    Direction getDirection() const { return direction_; }

    // ---- the inner container ----
    Layout* getInnerContainer() const { return inner_.get(); }
    // At least the view's size; afterwards the container's top-left meets the view's top-left.
    void setInnerContainerSize(const Size& s);
    const Size& getInnerContainerSize() const;
    // Placed as given (no clamp); the container's lower-left corner in view space.
    void setInnerContainerPosition(Vec2 p);
    Vec2 getInnerContainerPosition() const;

    // ---- jumps (at once) ----
    // Percent 0 is the top (vertical) or the left (horizontal), 100 the bottom or right.
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void jumpToPercentBothDirection(Vec2 percent);
    void jumpToTop() { jumpToPercentVertical(0); }
    void jumpToBottom() { jumpToPercentVertical(100); }
    void jumpToLeft() { jumpToPercentHorizontal(0); }
    void jumpToRight() { jumpToPercentHorizontal(100); }

    // ---- scrolls over time ----
    // Moves there over seconds (at once when seconds <= 0). Not attenuated: at a steady speed.
    // Attenuated: eased out by 1 - (1 - t)^3 of the elapsed share t, so it slows into the stop.
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
    void scrollToPercentBothDirection(Vec2 percent, float seconds, bool attenuated);
    void scrollToTop(float seconds, bool attenuated) { scrollToPercentVertical(0, seconds, attenuated); }
    void scrollToBottom(float seconds, bool attenuated) { scrollToPercentVertical(100, seconds, attenuated); }
    void scrollToLeft(float seconds, bool attenuated) { scrollToPercentHorizontal(0, seconds, attenuated); }
    void scrollToRight(float seconds, bool attenuated) { scrollToPercentHorizontal(100, seconds, attenuated); }
    void scrollToPosition(Vec2 innerPosition, float seconds, bool attenuated);
    void stopAutoScroll();
    bool isAutoScrolling() const { return autoScrolling_; }
    static float attenuatedShare(float t);

    // Inner container positions of a percent (what a jump would set).
    Vec2 positionForPercent(Vec2 percent) const;
    // The current position as percents (0 when the container does not exceed the view).
    float getScrolledPercentVertical() const;
    float getScrolledPercentHorizontal() const;

    // ---- behaviour flags ----
    // Bounce off: a drag never takes the container past its edges.
    void setBounceEnabled(bool on) { bounce_ = on; }
    bool isBounceEnabled() const { return bounce_; }
    void setInertiaScrollEnabled(bool on) { inertia_ = on; }
    bool isInertiaScrollEnabled() const { return inertia_; }
    void setScrollBarEnabled(bool on) { scrollBar_ = on; }
    bool isScrollBarEnabled() const { return scrollBar_; }
    void setScrollBarWidth(float w) { barWidth_ = w < 0 ? 0 : w; }
    float getScrollBarWidth() const { return barWidth_; }
    void setScrollBarAutoHideEnabled(bool on) { barAutoHide_ = on; }
    bool isScrollBarAutoHideEnabled() const { return barAutoHide_; }

    void addEventListener(EventCallback fn) { eventCallback_ = std::move(fn); }

    bool isDragging() const { return dragging_; }

    // ---- touch ----
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

private:
    void handlePress();
    void handleMove(Touch* touch);
    void handleRelease();
    void moveInnerTo(Vec2 p);
    Vec2 clampToBounds(Vec2 p) const;
    void emit(EventType type);
    Vec2 flatten(Vec2 d) const;
    float minX() const;
    float minY() const;
    void autoScrollStep(float dt);

    RefPtr<Layout> inner_;
    Direction direction_ = Direction::Vertical;
    EventCallback eventCallback_;
    bool bounce_ = false;
    bool inertia_ = true;
    bool scrollBar_ = true;
    bool barAutoHide_ = true;
    float barWidth_ = 4;
    bool dragging_ = false;
    bool dragMoved_ = false;
    // A child's touch is passing through (the view's own listener then stays out of it).
    bool intercepting_ = false;
    struct Sample {
        double time;
        Vec2 delta;
    };
    static constexpr std::size_t kInertiaSamples = 6;
    std::vector<Sample> samples_;

    bool autoScrolling_ = false;
    bool autoAttenuated_ = false;
    Vec2 autoStart_, autoTarget_;
    float autoDuration_ = 0, autoElapsed_ = 0;
};

}  // namespace engine::ui
