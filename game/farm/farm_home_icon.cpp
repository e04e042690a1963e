// The farm's home icon and its place in the home scene's bottom bar.
#include "game/farm/farm_home_icon.h"

#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "game/app/app_hooks.h"
#include "game/app/home_scene.h"
#include "game/app/sound.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/farm/farm_building_popup.h"
#include "game/farm/farm_map_state.h"
#include "game/farm/farm_state.h"

namespace game {
namespace {

// Adds the farm's button to the home scene's bottom bar. A maker registered at static
// initialisation calls create(), which loads the scene, wires the button and starts a one-second
// refresh. A tap ends in onTap(), which puts the building popup on the current home scene. The
// maker returns a plain pointer, so the bar's child list is what keeps the icon alive once the
// local reference ends.
constexpr int kBottomIconOrder = 150;
constexpr int kIconText = 3;

}  // namespace

engine::RefPtr<FarmHomeIcon> FarmHomeIcon::create() {
    engine::RefPtr<FarmHomeIcon> icon(new FarmHomeIcon());
    if (!icon->initFarmHomeIcon()) return nullptr;
    return icon;
}

bool FarmHomeIcon::initFarmHomeIcon() {
    // The farm's data is set up first, because the refresh below already asks whether factory 0 is
    // linked.
    initFarmData();
    root_ = engine::loadSceneFile(kSceneFile);
    if (!root_) return false;
    setName("FarmHomeIcon");
    addChild(root_);
    if (auto* button = dynamic_cast<engine::ui::Button*>(root_->getChildByName("Button_Farm"))) {
        button->setTouchEnabled(true);
        button->setPressedActionEnabled(true);
        button->setPressedScale(0.95f);
        button->setPressedColor({180, 180, 180});
        button->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::Ended) onTap();
        });
    }
    refreshFarmHomeIcon();
    // Polling once a second lets the lock vanish soon after factory 0 is linked, with no event
    // needed.
    schedule([this](float) { refreshFarmHomeIcon(); }, 1.0f, "refresh");
    return true;
}

void FarmHomeIcon::refreshFarmHomeIcon() {
    engine::Node* button = root_ ? root_->getChildByName("Button_Farm") : nullptr;
    if (!button) return;
    const bool open = farmFactoryLinked(0);
    if (engine::Node* lock = button->getChildByName("Image_Lock")) lock->setVisible(!open);
    setTextFromString(button->getChildByName("Text"), localizedFromCatalog("fat_farm.csv", kIconText));
}

void FarmHomeIcon::onTap() {
    playSoundEffect("glassIsLan_bro_wine");
    if (isFarmMapTouchLocked()) return;
    HomeScene* home = HomeScene::current();
    // A popup already on the scene under this name means the tap does nothing, so repeated taps
    // build no second panel.
    if (!home || home->getChildByName(FarmBuildingPopup::kNodeName)) return;
    if (auto popup = Popup::create<FarmBuildingPopup>()) addPopupOnce(home, popup.get(), FarmBuildingPopup::kNodeName);
}

namespace {
const bool kRegistered = registerBottomIcon(kBottomIconOrder, "farm", [](HomeScene&, engine::Node* bar) -> engine::Node* {
    if (!bar) return nullptr;
    auto icon = FarmHomeIcon::create();
    if (!icon) return nullptr;
    bar->addChild(icon.get());
    return icon.get();
});
}  // namespace

}  // namespace game
