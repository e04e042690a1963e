// The shared frame of the home scene's event icons.
#include "game/app/event_icon_base.h"

#include <string>

#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "game/app/formats.h"
#include "game/app/home_scene.h"
#include "game/app/node_helpers.h"
#include "game/app/theme_styler.h"

namespace game {

// Runs the common life of a home scene event icon. A derived icon passes a spec to initIcon, which
// loads the layout, looks up its nodes, wires the button and starts a one-second refresh. Each
// refresh asks the spec for the time left, updates the countdown and calls the derived onRefresh;
// a tap creates the spec's screen. The button is required, whereas the board, countdown and badge
// may be missing and stay null.
EventIconBase::~EventIconBase() = default;

bool EventIconBase::initIcon(EventIconSpec spec) {
    // Stored for the icon's lifetime, because later refreshes and taps call its functions.
    spec_ = std::move(spec);
    auto loaded = engine::loadSceneWithTimeline(spec_.layout);
    if (!loaded) return false;
    root_ = loaded.root;
    timeline_ = loaded.timeline;
    addChild(root_.get());
    // A spec without a timeLeft function counts as -1, the same as an event outside its window.
    const std::int64_t left = spec_.timeLeft ? spec_.timeLeft() : -1;
    root_->setVisible(left > 0 && left <= spec_.window);
    if (spec_.loop) timeline_->gotoFrameAndPlay(spec_.loopFrom, spec_.loopTo, true);
    else timeline_->gotoFrameAndPause(0);

    // The cast gives null both for a missing node and for one that is not a button, and either
    // fails the init.
    button_ = dynamic_cast<engine::ui::Button*>(poolDescendant(root_.get(), spec_.buttonEntry));
    if (!button_) return false;
    // The board and badge are searched beneath the button, not the whole layout.
    board_ = poolDescendant(button_, spec_.boardEntry);
    countdown_ = board_ ? board_->findDescendantByName("Text") : nullptr;
    badge_ = poolDescendant(button_, spec_.badgeEntry);
    badgeText_ = badge_ ? badge_->findDescendantByName("Text") : nullptr;
    if (currentUiTheme() >= 1) {
        styleEventCountdownBoard(dynamic_cast<engine::ui::ImageView*>(board_));
        if (auto* text = dynamic_cast<engine::ui::Text*>(countdown_)) text->setTextColor({255, 255, 255, 255});
    }
    button_->setTouchEnabled(true);
    button_->setPressedActionEnabled(true);
    button_->setPressedScale(0.95f);
    button_->setPressedColor({180, 180, 180});
    button_->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        // Acting on Ended alone means a press dragged off the button and cancelled opens nothing.
        if (type == engine::ui::Widget::TouchEventType::Ended) openScreen();
    });
    // The scheduled call first fires after a second, so this one fills the countdown at once.
    refreshIcon();
    schedule([this](float) { refreshIcon(); }, 1.0f, "event_icon_refresh");
    return true;
}

void EventIconBase::refreshIcon() {
    if (!root_) return;
    const std::int64_t left = spec_.timeLeft ? spec_.timeLeft() : -1;
    // Zero is not hidden: the icon then shows 00:00:00 until the time left turns negative.
    if (left < 0) {
        root_->setVisible(false);
        return;
    }
    root_->setVisible(true);
    setLabelText(countdown_, formatDuration(left));
    // Derived icons are called after the countdown is set, and not at all while the event is
    // outside its window.
    onRefresh(left);
}

engine::Node* EventIconBase::openScreen() {
    engine::Node* scene = HomeScene::current();
    // Without a current home scene, the scene holding this icon receives the screen.
    if (!scene) scene = getScene();
    if (!scene || !spec_.createScreen) return nullptr;
    // One screen per name: a second tap while it is open (or still closing) adds nothing.
    if (!spec_.screenName.empty() && scene->getChildByName(spec_.screenName)) return nullptr;
    engine::RefPtr<engine::Node> screen = spec_.createScreen();
    if (!screen) return nullptr;
    scene->addChild(screen.get(), spec_.screenZ, spec_.screenName);
    return screen.get();
}

void EventIconBase::showBadge(bool show, int number) {
    if (!badge_) return;
    badge_->setVisible(show);
    // The number is ignored when hiding, so the old text remains until the badge is shown again.
    if (show) setLabelText(badgeText_, std::to_string(number));
}

}  // namespace game
