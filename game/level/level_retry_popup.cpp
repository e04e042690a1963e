// The level start popup and its booster slots.
#include "game/level/level_retry_popup.h"

#include "engine/core/director.h"
#include "engine/core/notifications.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/app_hooks.h"
#include "game/app/formats.h"
#include "game/app/popup_routing.h"
#include "game/app/sound.h"
#include "game/level/card_node.h"
#include "game/level/level_file.h"
#include "game/level/level_links.h"
#include "game/level/level_scene.h"

namespace game {

namespace {
constexpr const char* kRetryName = "LayerLevelStart";

int heldCount(int kind) {
    const auto& f = levelLinks().getItemCount;
    return f ? f(kind) : 0;
}
bool unlimited(int kind) {
    const auto& f = levelLinks().isItemUnlimited;
    return f && f(kind);
}

const bool kRoute = registerPopupLayer({LevelRetryPopup::kLayerId, [] { return std::string(kRetryName); }, 1,
                                        []() -> engine::RefPtr<engine::Node> { return Popup::create<LevelRetryPopup>(); }});
}  // namespace

int boosterUnlockLevel(int kind) { return kind >= 3 && kind <= 6 ? 3 * kind : 0; }

int boosterSlotPrice(int kind) {
    if (kind < 3 || kind > 6) return 0;
    const auto& costs = boosterCost();
    if (costs.size() >= 4) return costs[kind - 3];
    static constexpr int kDefault[4] = {2500, 3000, 4000, 4000};
    return kDefault[kind - 3];
}

engine::RefPtr<BoosterSlotButton> BoosterSlotButton::create(LevelRetryPopup* popup, int kind) {
    engine::RefPtr<BoosterSlotButton> b(new BoosterSlotButton());
    if (!b->init(popup, kind)) return nullptr;
    return b;
}

bool BoosterSlotButton::init(LevelRetryPopup* popup, int kind) {
    popup_ = popup;
    kind_ = kind;
    ensureCardSheet();
    engine::RefPtr<engine::Node> root = engine::loadSceneFile("level/booster_slot.csb");
    if (!root) return false;
    setContentSize(root->getContentSize());
    addChild(root.get());
    button_ = engine::findChildAs<engine::ui::Button>(root.get(), "Button_Slot");
    selected_ = engine::findChild(root.get(), "Sprite_Selected");
    count_ = engine::findChildAs<engine::ui::Text>(root.get(), "Text_Count");
    price_ = engine::findChildAs<engine::ui::Text>(root.get(), "Text_Price");
    if (button_) button_->addClickEventListener([this](engine::Ref*) { onReleased(); });
    refresh();
    return true;
}

void BoosterSlotButton::refresh() {
    bool& selected = popup_->isSelect[kind_ - 3];
    const bool locked = playerLevel() < boosterUnlockLevel(kind_);
    const bool free = !locked && unlimited(kind_);
    if (locked) selected = false;
    if (free) selected = true;  // an unlimited booster counts as chosen and cannot be toggled
    if (button_) button_->setEnabled(!locked && !free);
    const int held = heldCount(kind_);
    if (selected_) selected_->setVisible(selected);
    if (count_) {
        count_->setVisible(!locked && !free && !selected && held > 0);
        count_->setString(std::to_string(held));
    }
    if (price_) {
        price_->setVisible(!locked && !free && !selected && held <= 0);
        price_->setString(formatThousands(boosterSlotPrice(kind_)));
    }
    setOpacity(locked ? 128 : 255);
}

void BoosterSlotButton::onReleased() {
    bool& selected = popup_->isSelect[kind_ - 3];
    if (playerLevel() < boosterUnlockLevel(kind_) || unlimited(kind_)) return;
    playSoundEffect("glassIsLan_bro_wine");
    const LevelLinks& links = levelLinks();
    if (heldCount(kind_) > 0 || selected) {
        selected = !selected;
    } else {
        const int price = boosterSlotPrice(kind_);
        const int coins = links.getCoins ? links.getCoins() : 0;
        if (coins >= price && links.addCoins && links.addItemCount) {
            links.addCoins(-price);
            links.addItemCount(kind_, 1);
            selected = true;
        } else {
            engine::Notifications::instance().post("show_coins_store");
        }
    }
    refresh();
}

bool LevelRetryPopup::init() {
    if (!Popup::init("level/level_retry.csb")) return false;
    const int level = playerLevel();
    if (currentLevelNumber() != level) loadLevel(level);  // the prices of the level to be played
    if (auto* t = engine::findChildAs<engine::ui::Text>(root(), "Panel_Main/Text_Level")) t->setString(std::to_string(level));
    for (int kind = 3; kind <= 6; ++kind) {
        engine::Node* place = engine::findChild(root(), "Panel_Main/Node_Slot" + std::to_string(kind));
        if (!place) continue;
        auto slot = BoosterSlotButton::create(this, kind);
        if (!slot) continue;
        place->addChild(slot.get());
        slots_[kind - 3] = slot.get();
        const auto& guide = levelLinks().showBoosterGuide;
        if (guide && boosterUnlockLevel(kind) == level) {
            const engine::Vec2 at = place->convertToWorldSpace({60, 60});
            guide(at.x, at.y, kind);
        }
    }
    onTags({1}, [this](int) {
        if (takeFirstTap(1)) onPlay();
    });
    return true;
}

BoosterSlotButton* LevelRetryPopup::slot(int kind) const {
    return kind >= 3 && kind <= 6 ? slots_[kind - 3] : nullptr;
}

void LevelRetryPopup::useBoosterSlot(int kind) {
    if (kind < 3 || kind > 6 || unlimited(kind) || heldCount(kind) <= 0) return;
    if (const auto& add = levelLinks().addItemCount) add(kind, -1);
}

void LevelRetryPopup::onPlay() {
    const LevelLinks& links = levelLinks();
    if (links.hasLifeToStart && !links.hasLifeToStart()) {
        if (links.openLivesRefill) links.openLivesRefill();
        releaseTap(1);
        return;
    }
    BoosterSelection chosen{};
    for (int kind = 3; kind <= 6; ++kind) {
        if (!isSelect[kind - 3]) continue;
        const bool wasFree = unlimited(kind);
        if (!wasFree && heldCount(kind) <= 0) continue;
        useBoosterSlot(kind);
        chosen[kind - 3] = true;
    }
    LevelScene::nextBoosters() = chosen;
    if (auto scene = createLevelScene()) engine::Director::instance().replaceScene(scene);
    close();
}

}  // namespace game
