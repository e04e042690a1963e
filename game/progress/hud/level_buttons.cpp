// The wild-card, undo and extra-cards buttons of the level's heads-up display.
#include "game/progress/hud/level_buttons.h"

#include "engine/core/notifications.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/sprite_frame.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "game/app/formats.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/level/card_table.h"
#include "game/level/level_file.h"
#include "game/level/level_links.h"
#include "game/progress/items/coins.h"
#include "game/app/game_config_store.h"
#include "game/progress/items/item_inventory.h"

namespace game {

namespace {
constexpr int kPanelEntry = 3;
constexpr int kMainButtonEntry = 50;
constexpr int kCountEntry = 201;
constexpr int kPriceEntry = 202;
constexpr int kWildSceneEntry = 203;
constexpr int kUndoSceneEntry = 73;
constexpr int kUndoButtonEntry = 199;
constexpr int kAddCardsSceneEntry = 212;
constexpr int kQuitSceneEntry = 218;
constexpr int kQuitButtonEntry = 220;
constexpr int kQuitTextId = 16;
constexpr float kQuitRootScale = 1.2f;
constexpr int kCardImageEntry = 207;
constexpr int kCardSpotEntry = 59;
constexpr int kHeldTextId = 15;
constexpr int kCardSpriteTag = 10086;
constexpr float kCardSpriteScale = 1.15f;
constexpr float kPressedScale = 0.95f;
constexpr engine::Color3B kPressedGrey{180, 180, 180};
constexpr engine::Color3B kWhite{255, 255, 255};

void openCoinStore() { engine::Notifications::instance().post("show_coins_store"); }

// A node's position is in its parent's space, so the parent does the conversion. A null node or
// one without a parent gives the origin.
engine::Vec2 worldOf(const engine::Node* node) {
    return node && node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition())
                                     : engine::Vec2{0, 0};
}
}  // namespace

// The price may equal the purse: with no item held and a price of 500, 500 coins give Coins and
// 499 give NeedCoins. A held item is used even when the coins would cover the price.
BoosterSpend chooseBoosterSpend(int held, int price, int coins) {
    if (held > 0) return BoosterSpend::Item;
    return price <= coins ? BoosterSpend::Coins : BoosterSpend::NeedCoins;
}

std::string boosterCountText(int held) { return std::to_string(held) + " " + localizedString(kHeldTextId); }

std::string wildCardPicture(int cardTheme) {
    // Themes 3 to 6 differ only in the folder number, so theme 4 gives
    // images/cards4/poker_back5.png. Any number outside 1 to 6 takes the default picture.
    switch (cardTheme) {
    case 1: return "note/walnut/punt_bondy.png";
    case 2: return "note/every/hers_yourself.png";
    case 3: case 4: case 5: case 6: return "images/cards" + std::to_string(cardTheme) + "/poker_back5.png";
    default: return "although/nice_knapsack.png";
    }
}

// ---- shared ----

bool LevelBoosterButton::bindRoot(engine::Node* root, engine::Node* holder, int timelineEntry,
                                  const std::string& buttonPath, engine::Node* labelsParent) {
    if (!root || !holder) return false;
    root_ = root;
    // The timeline has to run as an action on the root before its frames can drive the nodes. It
    // rests on frame 0 until a range is played.
    if ((timeline_ = engine::loadTimeline(poolString(timelineEntry)))) {
        root_->runAction(timeline_);
        timeline_->gotoFrameAndPause(0);
    }
    // The holder's child link keeps this object alive after the factory's reference is gone, and
    // lets the HUD hooks find it by name.
    holder->addChild(this);
    button_ = engine::findChildAs<engine::ui::Button>(root_.get(), buttonPath);
    // The quit button passes null here: its count_ and price_ stay null, and showCount then has
    // nothing to change.
    if (labelsParent) {
        count_ = engine::findChildAs<engine::ui::Text>(labelsParent, poolString(kCountEntry));
        price_ = engine::findChild(labelsParent, poolString(kPriceEntry));
    }
    if (!button_) return false;
    // Began gives the pressed look, and any later event except Moved takes it away. Only Ended
    // calls onRelease, so a cancelled touch spends nothing.
    button_->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        using T = engine::ui::Widget::TouchEventType;
        if (type == T::Moved) return;
        // The table's input lock (a flight, a deal, the end) makes the buttons ignore touches.
        if (table_ && table_->isForbid && !actsWhileLocked_) {
            button_->setScale(1.0f);
            button_->setColor(kWhite);
            return;
        }
        if (type == T::Began) {
            button_->setScale(kPressedScale);
            button_->setColor(kPressedGrey);
            return;
        }
        button_->setScale(1.0f);
        button_->setColor(kWhite);
        // The normal look is back before the action runs, since onRelease may open the store or
        // hide the button.
        if (type == T::Ended) onRelease();
    });
    return true;
}

void LevelBoosterButton::showCount(int held, int price) {
    if (count_) {
        // Count and price exclude each other: holding 3 shows the count and hides the price,
        // holding 0 does the reverse.
        count_->setVisible(held > 0);
        if (held > 0) setTextFromString(count_, boosterCountText(held));
    }
    if (price_) {
        price_->setVisible(held <= 0);
        // The price text is written even while hidden, so it is already right when the last item
        // is used.
        if (auto* text = dynamic_cast<engine::ui::Text*>(price_->getChildByName("Text")))
            setTextFromString(text, formatThousands(price));
    }
}

void LevelBoosterButton::playRange(int from, int to) {
    // The last argument turns looping off, so the range plays once and stops at its end frame.
    if (timeline_) timeline_->gotoFrameAndPlay(from, to, false);
}

// ---- wild card ----

bool WildCardButton::attach(engine::Node* root, engine::Node* holder) {
    const std::string panel = poolString(kPanelEntry);
    // The labels are searched from the root here, while the undo and extra-cards buttons search
    // from their panel.
    if (!bindRoot(root, holder, kWildSceneEntry, panel + "/" + poolString(kMainButtonEntry), root)) return false;
    // Frame 25 ends the range that showWildCardButton plays, so the button starts fully shown
    // without the entrance. shown_ is set to match, and jumpWildCardButton depends on it.
    timeline_->gotoFrameAndPause(25);
    shown_ = true;
    placeCardPicture();
    refreshWildCardButton();
    return true;
}

void WildCardButton::placeCardPicture() {
    const std::string picture = wildCardPicture(GameConfigStore::card_theme);
    // Some scenes have an image node that just takes the picture. The others have only a spot
    // node, where a sprite is added at the same position.
    if (engine::Node* image = button_->getChildByName(poolString(kCardImageEntry))) {
        setNodePicture(image, picture);
        return;
    }
    engine::Node* spot = engine::findChild(button_, poolString(kCardSpotEntry));
    if (!spot) return;
    // Removing the sprite with this tag first keeps a repeated call from stacking pictures.
    button_->removeChildByTag(kCardSpriteTag);
    auto sprite = engine::Sprite::create();
    setNodePicture(sprite.get(), picture);
    sprite->setAnchorPoint({0.5f, 0.5f});
    sprite->setPosition(spot->getPosition());
    sprite->setScale(kCardSpriteScale);
    sprite->setTag(kCardSpriteTag);
    button_->addChild(sprite, 10);
}

void WildCardButton::refreshWildCardButton() {
    // The spot node only marks where the picture goes, so it is kept out of view; hiding it does
    // not affect the position read in placeCardPicture.
    if (engine::Node* spot = button_ ? button_->getChildByName(poolString(kCardSpotEntry)) : nullptr)
        spot->setVisible(false);
    showCount(getItemCount(kItemKind), wildCost());
}

void WildCardButton::onRelease() {
    // The item or the coins are taken before the card flies. Without enough of either, the store
    // opens and the early return keeps the card from being given.
    switch (chooseBoosterSpend(getItemCount(kItemKind), wildCost(), getCoins())) {
    case BoosterSpend::Item:
        playSoundEffect("card_wild_tap");
        addItemCount(kItemKind, -1);
        break;
    case BoosterSpend::Coins:
        playSoundEffect("card_wild_tap");
        addCoins(-wildCost());
        break;
    case BoosterSpend::NeedCoins:
        playSoundEffect("glassIsLan_bro_wine");
        openCoinStore();
        refreshWildCardButton();
        return;
    }
    // The card starts its flight from the button's place on screen, worked out in world space
    // because the table is not the root's parent.
    if (table_) table_->flyWildBoosterCard(worldOf(root_.get()));
    refreshWildCardButton();
}

void WildCardButton::showWildCardButton() {
    refreshWildCardButton();
    shown_ = true;
    playRange(0, 25);
}

void WildCardButton::jumpWildCardButton() {
    // A hidden or unbound button neither jumps nor makes the sound.
    if (!root_ || !root_->isVisible() || !shown_) return;
    playSoundEffect("glassIsLan_aut_transitive");
    playRange(50, 110);
}

// ---- undo ----

bool UndoButton::attach(engine::Node* root, engine::Node* holder) {
    // The panel is looked up before bindRoot tests the root, so a null root has to be caught here.
    engine::Node* panel = root ? engine::findChild(root, poolString(kPanelEntry)) : nullptr;
    if (!bindRoot(root, holder, kUndoSceneEntry, poolString(kPanelEntry) + "/" + poolString(kUndoButtonEntry), panel))
        return false;
    refreshUndoButton();
    return true;
}

// paid_ is the index into the price list, so the label shows what the next paid undo will take.
void UndoButton::refreshUndoButton() { showCount(getItemCount(kItemKind), undoCost(paid_)); }

void UndoButton::onRelease() {
    playSoundEffect("glassIsLan_bro_wine");
    // Tested before any spending, so a tap with no move to take back costs nothing, though it
    // still makes its sound.
    if (!table_ || !table_->canUndo()) return;
    switch (chooseBoosterSpend(getItemCount(kItemKind), undoCost(paid_), getCoins())) {
    case BoosterSpend::Item:
        addItemCount(kItemKind, -1);
        table_->undoLastMove();
        break;
    case BoosterSpend::Coins:
        // The charge uses paid_ before it goes up: the first paid undo costs undoCost(0), the next
        // undoCost(1). An undo paid with an item leaves the price where it was.
        addCoins(-undoCost(paid_));
        // Each paid undo makes the next one dearer, as the file's price list goes.
        ++paid_;
        table_->undoLastMove();
        break;
    case BoosterSpend::NeedCoins: openCoinStore(); break;
    }
    // Every outcome of the switch ends here, so the label follows a used item, a raised price or
    // an unchanged purse alike.
    refreshUndoButton();
}

void UndoButton::showUndoButton() {
    // Without this test each repeated call would play the entrance again.
    if (shown_) return;
    shown_ = true;
    refreshUndoButton();
    playRange(0, 15);
}

void UndoButton::hideUndoButton() {
    if (!shown_) return;
    // Clearing the flag is what lets the next showUndoButton play its entrance.
    shown_ = false;
    playRange(50, 65);
}

// ---- extra cards ----

bool AddCardsButton::attach(engine::Node* root, engine::Node* holder) {
    engine::Node* panel = root ? engine::findChild(root, poolString(kPanelEntry)) : nullptr;
    if (!bindRoot(root, holder, kAddCardsSceneEntry, poolString(kPanelEntry) + "/" + poolString(kMainButtonEntry),
                  panel))
        return false;
    refreshAddCardsButton();
    return true;
}

void AddCardsButton::refreshAddCardsButton() { showCount(getItemCount(kItemKind), drawCardCost(paid_)); }

void AddCardsButton::onRelease() {
    // As with undo, an item goes first and leaves paid_ alone. NeedCoins returns early, so nothing
    // is dealt, hidden or counted.
    switch (chooseBoosterSpend(getItemCount(kItemKind), drawCardCost(paid_), getCoins())) {
    case BoosterSpend::Item: addItemCount(kItemKind, -1); break;
    case BoosterSpend::Coins:
        // Charged at the price on the label, then paid_ goes up, so the next draw is priced by the
        // next index.
        addCoins(-drawCardCost(paid_));
        ++paid_;
        break;
    case BoosterSpend::NeedCoins:
        playSoundEffect("glassIsLan_bro_wine");
        openCoinStore();
        refreshAddCardsButton();
        return;
    }
    if (table_) table_->dealStockCards(kCardsDealt, 0);
    // The quit button is optional, as its scene may not have been bound.
    if (quit_) quit_->hideQuitLevelButton();
    // This clears shown_; the table-changed hook could not play the button back in once the stock
    // is empty if it were still set.
    hideAddCardsButton();
    // The link may be unset, in which case no task is counted. A draw paid with an item counts the
    // same as one paid with coins.
    if (const auto& pass = levelLinks().countAdventurePassTask) pass(kPassTaskType, 1);
    // The labels are updated even though the button is leaving, so they hold the new count or
    // price.
    refreshAddCardsButton();
}

void AddCardsButton::showAddCardsButton() {
    if (shown_) return;
    shown_ = true;
    refreshAddCardsButton();
    playRange(0, 15);
}

void AddCardsButton::hideAddCardsButton() {
    if (!shown_) return;
    shown_ = false;
    playRange(50, 65);
}

// ---- quit ----

bool QuitLevelButton::attach(engine::Node* root, engine::Node* holder) {
    // No labels parent is passed, because quitting has no item count and no price.
    if (!bindRoot(root, holder, kQuitSceneEntry, poolString(kPanelEntry) + "/" + poolString(kQuitButtonEntry),
                  nullptr))
        return false;
    root_->setScale(kQuitRootScale);
    // Makes the shared touch listener skip its lock test, so a release reaches onQuit_ even during
    // a flight or after the end.
    actsWhileLocked_ = true;
    refreshQuitLevelButton();
    return true;
}

void QuitLevelButton::refreshQuitLevelButton() {
    // The label is optional: a scene without a Text child keeps its button as it is.
    if (auto* text = dynamic_cast<engine::ui::Text*>(button_->getChildByName("Text")))
        setTextFromIdArg(text, kQuitTextId, 2);
}

void QuitLevelButton::showQuitLevelButton() {
    // attach leaves shown_ false, so the first call always plays the entrance and later ones wait
    // for a hide.
    if (shown_) return;
    shown_ = true;
    refreshQuitLevelButton();
    playRange(0, 30);
}

void QuitLevelButton::hideQuitLevelButton() {
    if (!shown_) return;
    shown_ = false;
    playRange(50, 65);
}

void QuitLevelButton::onRelease() {
    // Calling an empty std::function throws, so a button without a handler ignores the release.
    if (onQuit_) onQuit_();
}

// ---- factories ----

engine::RefPtr<WildCardButton> attachWildCardButton(engine::Node* root, engine::Node* holder) {
    // This factory and the three below return null when attach fails, so the caller can bind and
    // test in one if. On success the holder has a reference of its own, and the caller may let the
    // returned one go.
    auto b = engine::makeRef<WildCardButton>();
    if (!b->attach(root, holder)) return nullptr;
    return b;
}

engine::RefPtr<UndoButton> attachUndoButton(engine::Node* root, engine::Node* holder) {
    auto b = engine::makeRef<UndoButton>();
    if (!b->attach(root, holder)) return nullptr;
    return b;
}

engine::RefPtr<QuitLevelButton> attachQuitLevelButton(engine::Node* root, engine::Node* holder) {
    auto b = engine::makeRef<QuitLevelButton>();
    if (!b->attach(root, holder)) return nullptr;
    return b;
}

engine::RefPtr<AddCardsButton> attachAddCardsButton(engine::Node* root, engine::Node* holder) {
    auto b = engine::makeRef<AddCardsButton>();
    if (!b->attach(root, holder)) return nullptr;
    return b;
}

}  // namespace game
