// The coin counter widget.
#include "game/progress/items/coin_counter.h"

#include "engine/base/process_state.h"
#include "engine/core/notifications.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/formats.h"
#include "game/app/string_pool.h"
#include "game/app/theme_styler.h"
#include "game/progress/items/coins.h"

namespace game {

// Binds a balance display to nodes of an already loaded scene and keeps its text equal to the
// stored coins. attach does all the wiring: it poses the root, hooks up the buttons, fills in the
// text and subscribes to balance changes, which lead back to refresh. The landing point is shared
// by all counters, so the latest attach decides it.
engine::Vec2 CoinCounter::endPos{0, 0};

namespace {
constexpr int kCounterTimelineEntry = 185;
constexpr int kCounterButtonEntry = 186;
constexpr const char* kAddCoinsButton = "Button_AddCoins";
constexpr engine::Color3B kPressedGrey{180, 180, 180};
constexpr engine::Color3B kWhite{255, 255, 255};

// Runs at static initialisation; the hook clears the shared point, which would otherwise outlast a
// reset.
const bool kResetRegistered = [] {
    engine::addResetHook("coin counter end point", [] { CoinCounter::endPos = {0, 0}; });
    return true;
}();
}  // namespace

engine::RefPtr<CoinCounter> CoinCounter::create() {
    (void)kResetRegistered;
    return engine::makeRef<CoinCounter>();
}

void CoinCounter::attach(engine::Node* root, engine::Node* holder, bool themed) {
    // Without both nodes nothing is bound, and endPos keeps its earlier value.
    if (!root || !holder) return;
    root_ = root;
    root->setScale(1.1f);
    if (engine::RefPtr<engine::Timeline> timeline = engine::loadTimeline(poolString(kCounterTimelineEntry))) {
        root->runAction(timeline);
        timeline->gotoFrameAndPause(0);
    }
    holder->addChild(this);
    // Captures nothing and works on the sender, so one handler serves both buttons.
    auto opensStore = [](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        auto* button = static_cast<engine::ui::Button*>(sender);
        switch (type) {
        case engine::ui::Widget::TouchEventType::Began: button->setColor(kPressedGrey); break;
        case engine::ui::Widget::TouchEventType::Ended:
            button->setColor(kWhite);
            engine::Notifications::instance().post("show_coins_store");
            break;
        // A cancelled touch restores the colour but does not open the store.
        case engine::ui::Widget::TouchEventType::Canceled: button->setColor(kWhite); break;
        default: break;
        }
    };
    button_ = engine::findChildAs<engine::ui::Button>(root, poolString(kCounterButtonEntry));
    if (button_) {
        // Looked up under the button, so text_ stays null when the button is missing, and refresh
        // then does nothing.
        text_ = dynamic_cast<engine::ui::Text*>(button_->getChildByName("Text"));
        button_->addTouchEventListener(opensStore);
    }
    // The plus beside the balance lies over the counter's end: it opens the same store.
    if (auto* plus = dynamic_cast<engine::ui::Button*>(root->getChildByName(kAddCoinsButton)))
        plus->addTouchEventListener(opensStore);
    if (themed) {
        styleCountButton(button_);
        styleCoinCountText(text_);
    }
    // The notification reports only later changes, so the current balance has to be shown here.
    refresh();
    // Taken once, after the scaling above; moving root later does not update it.
    endPos = root->convertToWorldSpaceAR({-84, 0});
    observe("gold_count_change", [this](engine::Ref*) { refresh(); });
}

void CoinCounter::refresh() {
    if (text_) text_->setString(formatThousands(getCoins()));
}

engine::RefPtr<CoinCounter> attachCoinCounter(engine::Node* root, engine::Node* holder, bool themed) {
    engine::RefPtr<CoinCounter> counter = CoinCounter::create();
    counter->attach(root, holder, themed);
    return counter;
}

}  // namespace game
