// The barn popup and the barn upgrade popup.
#include "game/farm/farm_barn_popup.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/app/node_helpers.h"
#include "game/app/shared_popups.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/farm/farm_state.h"

namespace game {
namespace {

// Draws the barn's stored products and sells the next barn level. Both popups fill their nodes in
// init from string pool names and the text table, and read counts, cash and level from the shared
// farm state instead of keeping copies. The upgrade popup is opened as a sibling of the barn popup
// and holds a reference to it, so after paying it can have the barn popup redraw itself from the
// changed state. The open functions at the end refuse a second popup of the same name on one
// parent.
constexpr const char* kTable = "fat_farm.csv";
enum Text { kBarnTitle = 0, kBarnEmpty = 1, kUpgradeCaption = 2, kUpgradeButton = 21, kUpgradeTitle = 24, kUpgradeBody = 25 };
// Indexes for poolString, which yields the node names; they are unrelated to the text ids above,
// although some numbers occur in both.
enum Entry {
    kTitleHolder = 3, kTitleBox = 4, kTitleInner = 5, kClose = 7, kBody = 20, kSlotIcon = 58, kSlotPrefix = 658,
    kSlotCount = 660, kUpgradeButtonEntry = 661, kUpgradeCaptionEntry = 662, kFill = 194, kScroll = 426,
    kPrice = 438, kCapacityNow = 609, kCapacityNext = 610, kBuy = 44,
};

std::string farmText(int id) { return localizedFromCatalog(kTable, id); }

// Descends holder, box, inner and then the "Text" child, and returns null as soon as one level is
// missing.
engine::Node* titleText(engine::Node* root) {
    engine::Node* holder = root ? root->findDescendantByName(poolString(kTitleHolder)) : nullptr;
    engine::Node* box = holder ? holder->findDescendantByName(poolString(kTitleBox)) : nullptr;
    engine::Node* inner = box ? box->findDescendantByName(poolString(kTitleInner)) : nullptr;
    return inner ? inner->getChildByName("Text") : nullptr;
}

}  // namespace

bool FarmBarnPopup::init() {
    if (!Popup::init(themedSceneFile(kSceneFile, kThemeFiles))) return false;
    setTextFromString(titleText(root()), farmText(kBarnTitle));
    setTextFromString(find(poolString(kBody)), farmText(kBarnEmpty));
    setTextFromString(find(poolString(kUpgradeCaptionEntry)), farmText(kUpgradeCaption));
    if (auto* close = dynamic_cast<engine::ui::Button*>(find(poolString(kClose)))) styleCloseButton(close);
    if (auto* list = dynamic_cast<engine::ui::ScrollView*>(find(poolString(kScroll)))) list->setScrollBarEnabled(false);
    if (auto* up = dynamic_cast<engine::ui::Button*>(find(poolString(kUpgradeButtonEntry)))) {
        bindButton(up, [this](int) {
            playSoundEffect(kClickSound);
            engine::Node* parent = getParent();
            // The popup is added beside this one, so the name is looked up on the parent; a second
            // tap while it is open does nothing.
            if (!parent || parent->getChildByName(FarmBarnUpgradePopup::kNodeName)) return;
            if (auto popup = Popup::create<FarmBarnUpgradePopup>(this))
                addPopupOnce(parent, popup.get(), FarmBarnUpgradePopup::kNodeName);
        });
    }
    refreshFarmBarnPopup();
    return true;
}

// Can be called again at any time: it hides all slots first, so a slot whose product has run out
// does not keep its old picture and count.
void FarmBarnPopup::refreshFarmBarnPopup() {
    std::array<engine::Node*, kSlots> slots{};
    for (int i = 0; i < kSlots; ++i) {
        slots[static_cast<std::size_t>(i)] = find(poolString(kSlotPrefix) + std::to_string(i));
        if (slots[static_cast<std::size_t>(i)]) slots[static_cast<std::size_t>(i)]->setVisible(false);
    }
    filled_ = 0;
    // Packs the products that are in stock into the first slots. With counts 0, 3, 0, 5 for
    // products 0 to 3, product 1 goes to slot 0, product 3 to slot 1, and filled_ ends at 2.
    // Products beyond the last slot are not drawn.
    for (int p = 0; p < kFarmProductCount && filled_ < kSlots; ++p) {
        const int count = farmBarnItemCount(p);
        if (count <= 0) continue;
        // The index advances before the null test, so filled_ counts products even where the scene
        // lacks a slot node.
        engine::Node* slot = slots[static_cast<std::size_t>(filled_++)];
        if (!slot) continue;
        slot->setVisible(true);
        if (engine::Node* icon = slot->findDescendantByName(poolString(kSlotIcon))) setNodePicture(icon, farmProductPicture(p));
        if (engine::Node* holder = slot->findDescendantByName(poolString(kSlotCount)))
            setTextFromString(holder->getChildByName("Text"), std::to_string(count));
    }
    if (auto* list = dynamic_cast<engine::ui::ScrollView*>(find(poolString(kScroll))))
        list->setTouchEnabled(filled_ >= kScrollFrom);
    if (engine::Node* empty = find(poolString(kBody))) empty->setVisible(filled_ == 0);
    // Capacity is looked up at level + 1, as everywhere in these popups: a barn at level 0 uses
    // entry 1.
    setTextFromString(find(poolString(kFill)), std::to_string(farmBarnTotal()) + "/" +
                                                   std::to_string(farmBarnCapacity(farmBarnLevel() + 1)));
}

bool FarmBarnUpgradePopup::init(FarmBarnPopup* opener) {
    if (!Popup::init(themedSceneFile(kSceneFile, kThemeFiles))) return false;
    opener_ = opener;
    setTextFromString(titleText(root()), farmText(kUpgradeTitle));
    setTextFromString(find(poolString(kBody)), farmText(kUpgradeBody));
    const int level = farmBarnLevel();
    setTextFromString(find(poolString(kPrice)), std::to_string(farmBarnUpgradeCost(level)));
    // The capacity in force and the one the upgrade buys.
    setTextFromString(find(poolString(kCapacityNow)), std::to_string(farmBarnCapacity(level + 1)));
    setTextFromString(find(poolString(kCapacityNext)), std::to_string(farmBarnCapacity(level + 2)));
    if (auto* close = dynamic_cast<engine::ui::Button*>(find(poolString(kClose)))) styleCloseButton(close);
    if (auto* buy = dynamic_cast<engine::ui::Button*>(find(poolString(kBuy)))) {
        styleButton85(buy);
        // A button without a title renderer is given an empty title first, so that there is a node
        // to take the caption.
        if (!buy->getTitleRenderer()) buy->setTitleText("");
        setTextFromString(buy->getTitleRenderer(), farmText(kUpgradeButton));
        bindButton(buy, [this](int) { upgrade(); });
    }
    return true;
}

// The price is read again at the tap. Cash equal to the price is enough; with less, the tap is
// released so the player can try again once there is more cash.
void FarmBarnUpgradePopup::upgrade() {
    if (!takeFirstTap(1)) return;
    playSoundEffect(kClickSound);
    const int price = farmBarnUpgradeCost(farmBarnLevel());
    if (farmCash() < price) {
        releaseTap(1);
        openFarmNotEnoughCash(getParent());
        return;
    }
    // Cash and level must both be changed before the opener is refreshed, because its fill text
    // reads the new level.
    addFarmCash(-price);
    addFarmConfigValue(kFarmBarnLevel, 1);
    close();
    if (opener_) opener_->refreshFarmBarnPopup();
}

// Returns null without a parent, when the name is taken, or when creation or adding fails. The
// pointer is not an owning one; the parent keeps the popup.
FarmBarnPopup* openFarmBarnPopup(engine::Node* parent) {
    const std::string name = poolString(FarmBarnPopup::kNamePoolEntry);
    if (!parent || parent->getChildByName(name)) return nullptr;
    auto popup = Popup::create<FarmBarnPopup>();
    if (!popup || !addPopupOnce(parent, popup.get(), name)) return nullptr;
    return popup.get();
}

void openFarmNotEnoughCash(engine::Node* parent) {
    if (!parent || parent->getChildByName("FarmLayerNotEnoughCash")) return;
    if (auto popup = Popup::create<FarmOfferPopup>()) addPopupOnce(parent, popup.get(), "FarmLayerNotEnoughCash", 0);
}

}  // namespace game
