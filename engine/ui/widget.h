// Widget: a node that takes touches (hit test, enabled and bright states, touch and click handlers).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/input/touch.h"
#include "engine/input/touch_listener.h"
#include "engine/nodes/node.h"

namespace engine::ui {

// Where a picture name points: a file, or a frame of the sprite-frame cache.
enum class TextureResType { Local = 0, Plist = 1 };

class Widget : public Node {
public:
    enum class TouchEventType { Began = 0, Moved = 1, Ended = 2, Canceled = 3 };
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Ref* sender)>;

    static RefPtr<Widget> create();
    Widget();
    ~Widget() override;
    bool isWidget() const override { return true; }
    const char* typeName() const override { return "Widget"; }

    // ---- touch ----
    // On: the widget hears touches (front-most first, swallowing by default).
    virtual void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool on);
    bool isSwallowTouches() const { return swallow_; }
    // Touches are also shown to the ancestors (a scroll view takes over a drag that starts here).
    void setPropagateTouchEvents(bool on) { propagate_ = on; }
    bool isPropagateTouchEvents() const { return propagate_; }

    // A disabled widget takes no touch and blocks its descendants; it also turns the bright state off.
    virtual void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    // Bright off shows the disabled look (a button's disabled picture) without changing enabled.
    void setBright(bool on);
    bool isBright() const { return bright_; }
    // Pressed look; on while a touch that began here is over the widget.
    void setHighlighted(bool on);
    bool isHighlighted() const { return highlighted_; }

    // One handler of each kind; a new one replaces the old. The click handler runs after "ended".
    void addTouchEventListener(TouchCallback fn) { touchCallback_ = std::move(fn); }
    void addClickEventListener(ClickCallback fn) { clickCallback_ = std::move(fn); }
    bool hasTouchEventListener() const { return static_cast<bool>(touchCallback_); }
    // Runs the handlers as a touch of that kind would, with no touch (guides, tests, scripted flows).
    // Ended also runs the click handler. Ignores the enabled state, as a direct call would.
    void sendTouchEvent(TouchEventType type);
    // Began then ended: a whole press with no touch.
    void simulateClick();

    // ---- hit testing ----
    // Inside the content rect (world point).
    bool hitTest(Vec2 world) const override;
    // Every ancestor visible / every widget ancestor enabled.
    bool isAncestorsVisible() const;
    bool isAncestorsEnabled() const;
    // No clipping ancestor (a scroll view) cuts the point away.
    bool isClippingParentContainsPoint(Vec2 world) const;
    // Whether a touch at the world point would reach this widget (visible, enabled, inside).
    bool canBeTouchedAt(Vec2 world) const;
    // A clipping widget hides what lies outside its rect from touches.
    virtual bool isClippingEnabled() const { return false; }

    Vec2 getTouchBeganPosition() const { return touchBegan_; }
    Vec2 getTouchMovePosition() const { return touchMove_; }
    Vec2 getTouchEndPosition() const { return touchEnd_; }

    // The nearest ancestor that is a widget, or null.
    Widget* getWidgetParent() const;

    // ---- size ----
    // True: the size follows the picture or text; an explicit setContentSize turns it off.
    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return adaptSize_; }
    void setContentSize(const Size& s) override;

    // ---- the touch handlers (the widget's own listener calls them) ----
    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);
    // A descendant's touch passing up; the default hands it on to the widget parent.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);

    TouchListener* getTouchListener() const { return listener_.get(); }

protected:
    // The look changed (bright, highlighted, enabled); subclasses swap pictures.
    virtual void onPressStateChanged() {}
    // The content size changed (explicitly or from a picture or text).
    virtual void onSizeChanged() {}
    // Sets the content size from a picture or text, unless an explicit size was given.
    void adaptContentSize(const Size& s);
    void propagateTouchEvent(TouchEventType type, Touch* touch);
    void fire(TouchEventType type);

private:
    RefPtr<TouchListener> listener_;
    TouchCallback touchCallback_;
    ClickCallback clickCallback_;
    Vec2 touchBegan_, touchMove_, touchEnd_;
    bool touchEnabled_ = false;
    bool swallow_ = true;
    bool propagate_ = true;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool adaptSize_ = true;
};

}  // namespace engine::ui
