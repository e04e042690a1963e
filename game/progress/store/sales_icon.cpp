// The sale icon: variant picture by kind, themed countdown board, tap opens the sale.
#include "game/progress/store/sales_icon.h"

#include <array>

#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "game/app/app_hooks.h"
#include "game/app/formats.h"
#include "game/app/home_scene.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/theme_styler.h"
#include "game/progress/store/sales_state.h"

namespace game {
namespace {
// Shows a running sale as an icon on the home scene, with a picture for its kind and a countdown
// that refreshes every second. The registration at the end supplies the icon for the right column:
// it first lets the sales rotation start a new sale if one is due, then creates the icon only
// while a sale runs. Kind and theme are read once in init, whereas refresh rereads only the time
// left.
constexpr std::array<const char*, 6> kThemedBoards{
    "note/lose/argu_mechanic.png",        "note/coffee/most_those.png", "note/event/most_pennypence.png",
    "note/exception_safe/cd_chance.png", "note/postcard/cd_allocate.png", "note/way/cd_mobile.png"};
constexpr int kRightIconOrder = 200;  // after the level pass, before the free coins
}  // namespace

engine::RefPtr<SalesEventIcon> SalesEventIcon::create() {
    engine::RefPtr<SalesEventIcon> icon(new SalesEventIcon());
    return icon->init() ? icon : nullptr;
}

int SalesEventIcon::variantOfKind(int kind) {
    switch (kind) {
    case 0: return 4;
    case 1: case 2: case 5: return 2;
    case 4: return 3;
    // Kinds 3 and 6, and a stored kind out of range, use variant 1.
    default: return 1;
    }
}

bool SalesEventIcon::init() {
    auto loaded = engine::loadSceneWithTimeline(poolString(kSceneEntry));
    if (!loaded) return false;
    content_ = loaded.root;
    loaded.timeline->gotoFrameAndPause(0);
    addChild(content_);
    setScale(1.15f);

    const int variant = variantOfKind(currentSaleKind());
    for (int v = 1; v <= 4; ++v)
        if (engine::Node* pic = engine::findChild(content_.get(), "Image_Variant" + std::to_string(v)))
            pic->setVisible(v == variant);
    countdown_ = dynamic_cast<engine::ui::Text*>(engine::findChild(content_.get(), "Text_Countdown"));
    const int theme = currentUiTheme();
    // Outside themes 1 to 6 the board and text colour of the scene file stay. Theme 1 reads index
    // 0.
    if (theme >= 1 && theme <= 6) {
        if (auto* board = dynamic_cast<engine::ui::ImageView*>(engine::findChild(content_.get(), "Image_Countdown")))
            board->loadTexture(kThemedBoards[static_cast<std::size_t>(theme - 1)]);
        if (countdown_) countdown_->setTextColor({255, 255, 255, 255});
    }
    if (auto* button = dynamic_cast<engine::ui::Button*>(engine::findChild(content_.get(), "Button_Icon"))) {
        button->setTouchEnabled(true);
        button->setPressedActionEnabled(true);
        button->setPressedScale(0.95f);
        button->setPressedColor({180, 180, 180});
        // Captures nothing: the sale to open is read from the settings at the time of the tap, on
        // release.
        button->addTouchEventListener([](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type != engine::ui::Widget::TouchEventType::Ended) return;
            playSoundEffect("glassIsLan_bro_wine");
            openCurrentSalePopup();
        });
    }
    const std::int64_t left = salesSecondsLeft();
    setVisible(left >= 1 && left <= kSaleLengthSeconds);
    refresh();
    schedule([this](float) { refresh(); }, 1.0f, "sales_countdown");
    return true;
}

void SalesEventIcon::refresh() {
    const std::int64_t left = salesSecondsLeft();
    // salesSecondsLeft returns -1 once the sale is over, so the icon hides at the next tick; the
    // node itself stays in its column.
    if (left < 1) {
        setVisible(false);
        return;
    }
    setVisible(true);
    if (countdown_) countdown_->setString(formatDurationCompact(left));
}

namespace {
const bool kRegistered = [] {
    registerRightIcon(kRightIconOrder, "sales", [](HomeScene&, engine::Node* column) -> engine::Node* {
        // Must run before the time is read: it may store a new sale, whose end salesSecondsLeft
        // then sees.
        salesRotationCheckExpired();
        if (!column || salesSecondsLeft() < 0) return nullptr;
        return addIconToColumn(column, SalesEventIcon::create().get());
    });
    return true;
}();
}  // namespace

}  // namespace game
