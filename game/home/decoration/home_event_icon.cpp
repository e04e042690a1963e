// The home decoration event's icon among the home scene's event icons.
#include "game/home/decoration/home_event_icon.h"

#include <array>
#include <string>

#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "game/app/app_hooks.h"
#include "game/app/formats.h"
#include "game/app/game_clock.h"
#include "game/app/home_scene.h"
#include "game/app/string_pool.h"
#include "game/app/theme_styler.h"
#include "game/home/decoration/home_event_state.h"
#include "game/home/decoration/home_screen.h"
#include "game/home/decoration/home_ui.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {
namespace {

// Puts an icon into the home scene's event column while the event window is open. A registered
// factory creates the node, whose init loads the scene, looks up its children and wires the
// button. From then on refreshHomeEventIcon runs every second and derives the countdown, the
// ticket badge and the icon's own visibility from the event state. A finished tap adds the
// HomeScreen to the scene unless one is already there.
constexpr int kEventIconOrder = 170;
constexpr std::array<const char*, 6> kThemePictures{
    "note/lose/argu_mechanic.png",      "note/coffee/most_those.png",    "note/event/most_pennypence.png",
    "note/exception_safe/cd_chance.png", "note/postcard/cd_allocate.png", "note/way/cd_mobile.png"};

// Registration happens as a side effect of initializing this constant. The factory returns null
// outside the event window, so no icon is added then. The raw pointer it returns stays valid
// through the column, since the local reference ends with the call.
const bool kRegistered = registerEventIcon(kEventIconOrder, "home decoration",
                                           [](HomeScene&, engine::Node* column) -> engine::Node* {
                                               if (!column || homeEventSecondsLeft() < 0) return nullptr;
                                               auto icon = HomeEventIcon::create();
                                               if (!icon) return nullptr;
                                               if (engine::Node* r = icon->sceneRoot()) r->setScale(1.15f);
                                               column->addChild(icon);
                                               return icon.get();
                                           });

}  // namespace

engine::RefPtr<HomeEventIcon> HomeEventIcon::create() {
    // A failed init drops the half-built icon, so callers get either a complete one or null.
    engine::RefPtr<HomeEventIcon> icon(new HomeEventIcon());
    if (!icon->init()) return nullptr;
    return icon;
}

bool HomeEventIcon::init() {
    (void)kRegistered;
    auto loaded = engine::loadSceneWithTimeline(poolString(2090));
    if (!loaded) return false;
    root_ = loaded.root;
    addChild(root_);
    // The root shows only with 1 to 432000 seconds left, which is five days.
    const std::int64_t left = static_cast<std::int64_t>(getActivityEndTime(kHomeActivityKind)) - gameClockSeconds();
    root_->setVisible(left > 0 && left <= kHomeWindowSeconds);
    loaded.timeline->gotoFrameAndPlay(0, 110, true);

    auto* button = dynamic_cast<engine::ui::Button*>(homeChild(root_.get(), 50));
    // The button is the one child init insists on. Without the picture or the badge, the pointers
    // to their texts stay null and init goes on.
    if (!button) return false;
    button_ = button;
    engine::Node* picture = homeChild(button, 51);
    countdown_ = picture ? homeChildNamed(picture, "Text") : nullptr;
    badge_ = homeChild(button, 238);
    badgeText_ = badge_ ? homeChildNamed(badge_, "Text") : nullptr;
    const int theme = currentUiTheme();
    // Themes 1 to 6 map to array entries 0 to 5; for other values the picture and text color from
    // the scene file stay.
    if (theme >= 1 && theme <= 6) {
        if (auto* image = dynamic_cast<engine::ui::ImageView*>(picture))
            image->loadTexture(kThemePictures[static_cast<std::size_t>(theme - 1)]);
        if (auto* text = dynamic_cast<engine::ui::Text*>(countdown_)) text->setTextColor({255, 255, 255, 255});
    }
    button->setTouchEnabled(true);
    button->setPressedActionEnabled(true);
    button->setPressedScale(0.95f);
    button->setPressedColor({180, 180, 180});
    button->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::Ended) onHomeEventIconTouch();
    });
    // Called once directly so that the texts are right before the timed refresh takes over.
    refreshHomeEventIcon();
    schedule([this](float) { refreshHomeEventIcon(); }, 1.0f, "home_event_icon");
    return true;
}

void HomeEventIcon::refreshHomeEventIcon() {
    const std::int64_t left = homeEventSecondsLeft();
    // Seconds left is -1 both before the window opens and after the event ends, so either case
    // hides the icon; a later refresh inside the window shows it again.
    if (left < 0) {
        setVisible(false);
        return;
    }
    setVisible(true);
    homeSetText(countdown_, formatDuration(left));
    const bool enough = homeHasEnoughTickets();
    if (badge_) badge_->setVisible(enough);
    // The number is how many opens the tickets pay for, and it is written only while the badge is
    // visible.
    if (enough) homeSetText(badgeText_, std::to_string(homeTicketOpens().opens));
}

void HomeEventIcon::onHomeEventIconTouch() {
    engine::Node* scene = HomeScene::current();
    if (!scene) scene = getScene();
    // The same pool string names the screen when it is added below, so a second tap finds it and
    // opens nothing.
    if (!scene || scene->getChildByName(poolString(88))) return;
    if (auto screen = HomeScreen::create()) scene->addChild(screen, 0, poolString(88));
}

}  // namespace game
