// The level start popup and its booster slots.
#include "game/level/level_retry_popup.h"

#include "engine/core/director.h"
#include "engine/core/notifications.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/app_hooks.h"
#include "game/app/base_game_scene.h"
#include "game/app/formats.h"
#include "game/app/popup_routing.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "engine/actions/actions.h"
#include "game/level/card_node.h"
#include "game/level/level_file.h"
#include "game/level/level_links.h"
#include "game/level/level_scene.h"
#include "game/app/game_config_store.h"

namespace game {

namespace {
// Runs the level start popup and its four booster slots. Kinds 3 to 6 map to index kind - 3 in
// isSelect, slots_ and the BoosterSelection passed to the level. A slot's release toggles its
// choice or buys one item, writing straight into the popup's isSelect, and refresh() redraws the
// slot from that state. onPlay() then checks for a life, spends the chosen items and leaves the
// selection in LevelScene::nextBoosters() before the level scene is created.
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

// Kinds 3, 4, 5 and 6 unlock at levels 9, 12, 15 and 18; other kinds return 0.
int boosterUnlockLevel(int kind) { return kind >= 3 && kind <= 6 ? 3 * kind : 0; }

// Prices come from the currently loaded level, which is why the popup's init() loads the player's
// level before it builds the slots. A list with fewer than four entries is ignored as a whole, not
// mixed with the defaults.
int boosterSlotPrice(int kind) {
    if (kind < 3 || kind > 6) return 0;
    const auto& costs = boosterCost();
    if (costs.size() >= 4) return costs[kind - 3];
    static constexpr int kDefault[4] = {2500, 3000, 4000, 4000};
    return kDefault[kind - 3];
}

namespace {
constexpr int kSlotSceneEntry = 289, kSlotButtonEntry = 50, kFaceEntry = 27, kMarkEntry = 292, kPriceEntry = 202,
              kCountEntry = 294, kTickEntry = 295, kUnlimitedEntry = 296, kPictureEntry = 297;

void setBadgeText(engine::Node* badge, const std::string& text) {
    if (auto* t = badge ? dynamic_cast<engine::ui::Text*>(badge->getChildByName("Text")) : nullptr) t->setString(text);
}
void show(engine::Node* n, bool on) {
    if (n) n->setVisible(on);
}
}  // namespace

engine::RefPtr<BoosterSlotButton> BoosterSlotButton::create(LevelRetryPopup* popup, int kind) {
    engine::RefPtr<BoosterSlotButton> b(new BoosterSlotButton());
    if (!popup || !b->init(popup, kind, poolString(kSlotSceneEntry))) return nullptr;
    return b;
}

// Makes a display-only slot without a popup. ownSelected_ is set before init() because init() ends
// in refresh(), which draws from it.
engine::RefPtr<BoosterSlotButton> BoosterSlotButton::createChosenCopy(int kind, const std::string& sceneFile) {
    if (kind < 3 || kind > 6) return nullptr;
    engine::RefPtr<BoosterSlotButton> b(new BoosterSlotButton());
    b->ownSelected_ = true;
    if (!b->init(nullptr, kind, sceneFile)) return nullptr;
    // Has to follow init(), whose refresh() may have enabled the button.
    b->button_->setEnabled(false);
    return b;
}

// Returns a reference, so a write through it changes the popup's own isSelect entry, the one
// onPlay() reads. A copy has no popup and uses its private flag.
bool& BoosterSlotButton::selected() { return popup_ ? popup_->isSelect[kind_ - 3] : ownSelected_; }

bool BoosterSlotButton::init(LevelRetryPopup* popup, int kind, const std::string& sceneFile) {
    popup_ = popup;
    kind_ = kind;
    ensureCardSheet();
    engine::LoadedScene loaded = engine::loadSceneWithTimeline(sceneFile);
    if (!loaded) return false;
    root_ = loaded.root;
    loaded.timeline->gotoFrameAndPause(0);
    setContentSize(root_->getContentSize());
    addChild(root_.get());
    button_ = engine::findChildAs<engine::ui::Button>(root_.get(), poolString(kSlotButtonEntry));
    face_ = engine::findChild(root_.get(), poolString(kFaceEntry));
    mark_ = engine::findChild(root_.get(), poolString(kMarkEntry));
    price_ = engine::findChild(root_.get(), poolString(kPriceEntry));
    count_ = engine::findChild(root_.get(), poolString(kCountEntry));
    tick_ = engine::findChild(root_.get(), poolString(kTickEntry));
    unlimited_ = engine::findChild(root_.get(), poolString(kUnlimitedEntry));
    for (int k = 1; k <= 4; ++k) {
        engine::Node* pic = engine::findChild(root_.get(), poolString(kPictureEntry) + std::to_string(k));
        // Picture 1 belongs to kind 3 and picture 4 to kind 6; the other three are hidden.
        show(pic, k == kind_ - 2);
        if (k == kind_ - 2) picture_ = pic;
    }
    // The button is the one node a slot cannot do without, since refresh() uses it unchecked. The
    // other nodes may be missing.
    if (!button_) return false;
    button_->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        onTouch(static_cast<int>(type));
    });
    refresh();
    return true;
}

// Each phase stops the running scale first, so a quick tap does not leave two scalings competing.
// The pressed size is 0.05 above the released one in both branches, and a cancelled touch shrinks
// back without acting.
void BoosterSlotButton::onTouch(int type) {
    using T = engine::ui::Widget::TouchEventType;
    const bool theme0 = GameConfigStore::ui_theme == 0;
    switch (static_cast<T>(type)) {
    case T::Began:
        root_->stopAllActions();
        root_->runAction(engine::ScaleTo::create(0.05f, theme0 ? 1.05f : 0.95f));
        break;
    case T::Ended:
        root_->stopAllActions();
        root_->runAction(engine::ScaleTo::create(0.05f, theme0 ? 1.0f : 0.9f));
        onReleased();
        break;
    case T::Canceled:
        root_->stopAllActions();
        root_->runAction(engine::ScaleTo::create(0.05f, theme0 ? 1.0f : 0.9f));
        break;
    default: break;
    }
}

// Picks one of three looks in order: locked, unlimited, then normal. It also corrects the stored
// choice, clearing it for a locked kind and setting it for an unlimited one, so onPlay() sees what
// the slot shows.
void BoosterSlotButton::refresh() {
    bool& selected = this->selected();
    if (playerLevel() < boosterUnlockLevel(kind_)) {
        selected = false;
        show(face_, true);
        if (face_) face_->setOpacity(128);
        if (picture_) picture_->setOpacity(128);
        for (engine::Node* n : {mark_, price_, count_, tick_, unlimited_}) show(n, false);
        button_->setEnabled(false);
        return;
    }
    // Undoes the dimming of the locked look, as the same nodes are reused once the level is
    // reached.
    if (face_) face_->setOpacity(255);
    if (picture_) picture_->setOpacity(255);
    if (unlimited(kind_)) {
        // Counts as chosen and cannot be toggled while its time runs.
        selected = true;
        const auto& left = levelLinks().unlimitedItemTimeLeft;
        show(face_, false);
        show(mark_, true);
        for (engine::Node* n : {price_, count_, tick_}) show(n, false);
        show(unlimited_, true);
        setBadgeText(unlimited_, formatDurationCompact(left ? left(kind_) : 0));
        button_->setEnabled(false);
        return;
    }
    button_->setEnabled(true);
    show(unlimited_, false);
    const int held = heldCount(kind_);
    show(face_, !selected);
    show(mark_, selected);
    show(tick_, selected);
    // An unselected slot shows either its price or its count: with 0 held the price, with 2 held
    // the count. A selected one shows neither.
    show(price_, !selected && held <= 0);
    show(count_, !selected && held > 0);
    setBadgeText(price_, formatThousands(boosterSlotPrice(kind_)));
    setBadgeText(count_, std::to_string(held));
}

void BoosterSlotButton::onReleased() {
    if (!popup_) return;  // a copy
    bool& selected = this->selected();
    if (playerLevel() < boosterUnlockLevel(kind_) || unlimited(kind_)) return;
    playSoundEffect("glassIsLan_bro_wine");
    const LevelLinks& links = levelLinks();
    // A selected slot can be switched off even when nothing is held. Toggling spends nothing; the
    // item is taken in onPlay().
    if (heldCount(kind_) > 0 || selected) {
        selected = !selected;
    } else {
        const int price = boosterSlotPrice(kind_);
        const int coins = links.getCoins ? links.getCoins() : 0;
        // Both links are needed before any coins move, so a purchase cannot charge without adding
        // the item. With 2600 coins and a price of 2500, 100 coins remain, one item is held and
        // the slot is selected. Too few coins lead to the store instead.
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
        // A missing place or a slot that fails to build is skipped, and slot(kind) then has no
        // button to return, which onOpened() checks for.
        if (!place) continue;
        auto slot = BoosterSlotButton::create(this, kind);
        if (!slot) continue;
        place->addChild(slot.get());
        slots_[kind - 3] = slot.get();
    }
    onTags({1}, [this](int) {
        // The tap stays taken once play goes ahead, so a second press cannot spend the boosters
        // again; onPlay() releases it when there is no life to start with.
        if (takeFirstTap(1)) onPlay();
    });
    return true;
}

void LevelRetryPopup::onEnter() {
    Popup::onEnter();
    showHouseAd(getParent());
}

void LevelRetryPopup::onOpened() {
    if (guidesAsked_ || !getParent()) return;
    // Set before the loop, so opening the popup again does not repeat the guides.
    guidesAsked_ = true;
    const auto& guide = levelLinks().showBoosterGuide;
    for (int kind = 3; kind <= 6 && guide; ++kind) {
        BoosterSlotButton* s = slot(kind);
        // The guide appears only at the exact level that unlocks a kind: at level 12 for kind 4,
        // and at level 13 for none.
        if (!s || boosterUnlockLevel(kind) != playerLevel() || !s->getParent()) continue;
        const engine::Vec2 at = s->getParent()->convertToWorldSpace({60, 60});
        guide(this, at.x, at.y, kind);
    }
}

BoosterSlotButton* LevelRetryPopup::slot(int kind) const {
    return kind >= 3 && kind <= 6 ? slots_[kind - 3] : nullptr;
}

// Takes one item from the stock, and nothing while the kind is unlimited or none is held.
void LevelRetryPopup::useBoosterSlot(int kind) {
    if (kind < 3 || kind > 6 || unlimited(kind) || heldCount(kind) <= 0) return;
    if (const auto& add = levelLinks().addItemCount) add(kind, -1);
}

void LevelRetryPopup::onPlay() {
    const LevelLinks& links = levelLinks();
    // An empty hasLifeToStart slot lets the level start.
    if (links.hasLifeToStart && !links.hasLifeToStart()) {
        if (links.openLivesRefill) links.openLivesRefill();
        releaseTap(1);
        return;
    }
    BoosterSelection chosen{};
    for (int kind = 3; kind <= 6; ++kind) {
        if (!isSelect[kind - 3]) continue;
        const bool wasFree = unlimited(kind);
        // A choice whose item is no longer held is dropped here, unless the kind is unlimited, so
        // the level gets only boosters that are paid for or free.
        if (!wasFree && heldCount(kind) <= 0) continue;
        useBoosterSlot(kind);
        chosen[kind - 3] = true;
    }
    // Stored before createLevelScene() runs, so the selection is in place while the scene is being
    // built. It is written even with nothing chosen, which clears the previous selection.
    LevelScene::nextBoosters() = chosen;
    if (auto scene = createLevelScene()) engine::Director::instance().replaceScene(scene);
    close();
}

}  // namespace game
