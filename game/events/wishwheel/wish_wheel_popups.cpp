// The wish wheel's pack popup and keep-spinning notice, and the pack's delivery.
#include "game/events/wishwheel/wish_wheel_popups.h"

#include <string>

#include "engine/ui/button.h"
#include "game/app/formats.h"
#include "game/app/node_helpers.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/events/wishwheel/wish_wheel_panel.h"
#include "game/events/wishwheel/wish_wheel_ui.h"
#include "game/progress/store/coin_store_state.h"

namespace game {
namespace {

// Pays out the wish wheel's pack and builds the two popups that follow it. payWishWheelPack drops
// the bought mark, has the state code grant the goods and reset the event, then puts the reward
// popup on the scene and refreshes an open panel. Closing the reward popup opens the keep-spinning
// notice on the same parent. Both popups look up their nodes under one content path and fail to
// open without it; other missing nodes are passed over.
std::string contentPath() { return poolString(3) + "/" + poolString(4); }

// Language index 0 shows the title as a picture, other languages as text. Without the picture node
// the text node keeps the visibility it had in the layout.
void showTitle(engine::Node* content, int pictureEntry, int textEntry) {
    engine::Node* picture = content ? content->getChildByName(poolString(pictureEntry)) : nullptr;
    if (!picture) return;
    const bool lang0 = storedLanguageIndex() == 0;
    picture->setVisible(lang0);
    if (engine::Node* t = content->getChildByName(poolString(textEntry))) t->setVisible(!lang0);
}

}  // namespace

bool WishWheelRewardPopup::init(const std::array<int, kWishWheelPackEntries>& granted) {
    if (!Popup::init(poolString(kWishRewardScene))) return false;
    engine::Node* content = child(contentPath());
    if (!content) return false;
    if (auto* ok = dynamic_cast<engine::ui::Button*>(poolDescendant(content, 44))) {
        styleButton85(ok);
        setTextFromId(ok->getChildByName("Text"), 3);
    }
    showTitle(content, 5, 6);
    if (content->getChildByName(poolString(5))) setTextFromId(content->getChildByName(poolString(6)), 17);
    setLabelText(poolDescendant(content, 4381), formatThousands(granted[0]));
    for (int e = 1; e < kWishWheelPackEntries; ++e) {
        // Entry 0 has its own label above, so the numbered slots start at 0 for entry 1: entry 4
        // goes to slot 3.
        engine::Node* slot = content->getChildByName(poolStringWith(9, e - 1));
        setLabelText(slot ? poolDescendant(slot, 99) : nullptr, "X" + formatThousands(granted[static_cast<std::size_t>(e)]));
    }
    return true;
}

void WishWheelRewardPopup::close() {
    if (isClosing()) return;
    // The callback runs once the popup has closed, so the parent is held here while getParent()
    // still gives it.
    engine::RefPtr<engine::Node> parent(getParent());
    setOnClosed([parent] {
        if (!parent) return;
        if (auto notice = Popup::create<WishWheelKeepSpinningPopup>()) addPopupOnce(parent.get(), notice.get(), kWishNoticeName);
    });
    Popup::close();
}

bool WishWheelKeepSpinningPopup::init() {
    if (!Popup::init(poolString(kWishNoticeScene))) return false;
    engine::Node* content = child(contentPath());
    if (!content) return false;
    styleCloseButton(dynamic_cast<engine::ui::Button*>(poolDescendant(content, 7)));
    setTextFromStringArg(poolDescendant(content, 20), localizedFromCatalog(kSalesCatalog, 19), 3);
    showTitle(content, kWishLabelPicture, kWishLabelText);
    setTextFromString(content->getChildByName(poolString(kWishLabelText)), localizedFromCatalog(kTreasureWheelCatalog, 20));
    return true;
}

void payWishWheelPack(engine::Node* scene) {
    if (!isItemBought(kWishWheelPackItem)) return;
    // Cleared before the delivery, so a repeated call stops at the check above and cannot grant
    // the pack twice.
    markItemBought(kWishWheelPackItem, false);
    // The goods go with the counter: a popup that cannot be built loses nothing.
    const auto granted = deliverWishWheelPack();
    if (!scene) return;
    if (auto popup = Popup::create<WishWheelRewardPopup>(granted)) scene->addChild(popup.get(), 0, kWishRewardName);
    if (auto* panel = dynamic_cast<WishWheelPanel*>(scene->getChildByName(poolString(kWishPanelName))))
        panel->refreshWishWheelPanel();
}

}  // namespace game
