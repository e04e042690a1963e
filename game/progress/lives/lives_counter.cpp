// The lives counter widget.
#include "game/progress/lives/lives_counter.h"

#include "engine/platform/settings.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/formats.h"
#include "game/app/game_clock.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/theme_styler.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/lives/lives_popup.h"
#include "game/progress/lives/lives_state.h"

namespace game {
namespace {
// Drives an existing button tree from the stored lives. attach finds the texts and the badge under
// root, hooks the button and makes the counter a child of holder; from then on a one-second
// schedule calls refresh, which reads the state afresh, so changes made elsewhere appear without a
// notification. Asking for the next-life time there can also credit regenerated lives, so the tick
// moves the state on as well as showing it. A tap goes to openPopup, which adds its popup to the
// same holder.
constexpr int kTimelineEntry = 189;
constexpr int kButtonEntry = 186;
constexpr int kBadgeHolderEntry = 191;
constexpr int kBadgeEntry = 192;
constexpr int kTimeTextEntry = 193;
constexpr int kCountTextEntry = 194;
constexpr int kFullLivesTextId = 9;
constexpr engine::Color3B kPressedGrey{180, 180, 180};
constexpr engine::Color3B kWhite{255, 255, 255};
}  // namespace

void showLivesCount(engine::ui::Text* text, bool unlimited, int lives) {
    if (!text) return;
    text->setString(unlimited ? "8" : std::to_string(lives));
    // The rotation is set in both modes, since the same text would otherwise keep its quarter turn
    // when a plain count returns.
    text->setRotation(unlimited ? 90.0f : 0.0f);
}

engine::RefPtr<LivesCounter> LivesCounter::create() { return engine::makeRef<LivesCounter>(); }

void LivesCounter::attach(engine::Node* root, engine::Node* holder) {
    if (!root || !holder) return;
    holder_ = holder;
    root->setScale(1.1f);
    if (engine::RefPtr<engine::Timeline> timeline = engine::loadTimeline(poolString(kTimelineEntry))) {
        root->runAction(timeline);
        timeline->gotoFrameAndPause(0);
    }
    holder->addChild(this);
    auto* button = engine::findChildAs<engine::ui::Button>(root, poolString(kButtonEntry));
    // Without the button the texts and the badge stay null, but the counter is still scheduled.
    if (button) {
        badge_ = engine::findChild(button, poolString(kBadgeHolderEntry) + "/" + poolString(kBadgeEntry));
        time_ = engine::findChildAs<engine::ui::Text>(button, poolString(kTimeTextEntry));
        count_ = engine::findChildAs<engine::ui::Text>(button, poolString(kCountTextEntry));
        styleCoinCountText(time_);
        button->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            auto* b = static_cast<engine::ui::Button*>(sender);
            switch (type) {
            case engine::ui::Widget::TouchEventType::Began: b->setColor(kPressedGrey); break;
            case engine::ui::Widget::TouchEventType::Ended:
                b->setColor(kWhite);
                openPopup();
                break;
            // A cancelled touch takes the grey off without opening a popup.
            case engine::ui::Widget::TouchEventType::Canceled: b->setColor(kWhite); break;
            default: break;
            }
        });
    }
    // Fills the widget at once instead of waiting for the schedule's first tick.
    refresh();
    schedule([this](float) { refresh(); }, 1.0f, "lives_counter_refresh");
}

void LivesCounter::refresh() {
    if (isUnlimitedLives()) {
        if (time_) time_->setString(formatDurationCompact(unlimitedLivesLeft()));
        showLivesCount(count_, true, 0);
    } else {
        const int lives = livesCount();
        showLivesCount(count_, false, lives);
        if (lives >= kMaxLives) {
            setTextFromId(time_, kFullLivesTextId);
        } else {
            // This call can itself credit lives, and lives was read before it, so a life gained
            // here is shown on the next tick.
            int s = nextLifeSeconds();
            if (s < 0) {
                // No regeneration clock runs below full lives: start one now.
                engine::Settings::instance().setInt64("lose_lives_time", gameClockSeconds());
                // The clock now stands at the present second, so this reads a whole period: 1800
                // without a boost.
                s = nextLifeSeconds();
            }
            if (time_) time_->setString(formatDurationCompact(s < 0 ? 0 : s));
        }
    }
    if (badge_) badge_->setVisible(getItemCount(kItemLivesPercent) > 0);
}

void LivesCounter::openPopup() {
    if (!holder_) return;
    const bool info = isUnlimitedLives() || livesCount() > 0;
    const char* name = info ? kLivesPopupName : kLivesRefillPopupName;
    // The name guards against a second copy: while such a child hangs on the holder, another tap
    // adds nothing.
    if (holder_->getChildByName(name)) return;
    engine::RefPtr<engine::Node> popup = info ? createLivesPopup() : createLivesRefillPopup();
    if (popup) holder_->addChild(popup, 0, name);
}

engine::RefPtr<LivesCounter> attachLivesCounter(engine::Node* root, engine::Node* holder) {
    engine::RefPtr<LivesCounter> counter = LivesCounter::create();
    // With a null root or holder attach returns early, and the caller gets a counter without
    // parent, texts or schedule.
    counter->attach(root, holder);
    return counter;
}

}  // namespace game
