// The treasure wheel's small popups and its purchase delivery.
#include "game/events/treasurewheel/treasure_wheel_popups.h"

#include <string>

#include "engine/core/notifications.h"
#include "engine/ui/button.h"
#include "game/app/formats.h"
#include "game/app/java_bridge.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/events/treasurewheel/treasure_wheel_popup.h"
#include "game/events/treasurewheel/treasure_wheel_state.h"
#include "game/events/treasurewheel/treasure_wheel_ui.h"
#include "game/progress/store/coin_store_state.h"

namespace game {
namespace {

// Builds the small popups around the wheel and turns a delivered purchase into a spin. The rewards
// and buy popups only send a purchase request; payTreasureWheelPurchase later books the spin,
// refreshes an open wheel and clears those offers away. The complete popup shows prizes already
// paid, and its closing posts the notification on which the wheel popup finishes the spin. Each
// setup returns false when its layout or main node is missing.
constexpr int kBuyRequest = 62;
enum Tag { kClose = 0, kBuy = 1 };

std::string text(int id) { return localizedFromCatalog(kTreasureCatalog, id); }
std::string panelPath() { return poolString(3) + "/" + poolString(4); }

// The picture for language 0, the text for the others; only where the picture exists.
void titlePair(engine::Node* parent, int pictureEntry, int textEntry, const std::string& title, int lines = 1) {
    // The text is filled in either way. If the layout has no picture, the text node's visibility
    // is left alone, so the title shows in language 0 too.
    engine::Node* picture = parent ? poolDescendant(parent, pictureEntry) : nullptr;
    engine::Node* t = parent ? poolDescendant(parent, textEntry) : nullptr;
    if (t) setTextFromStringArg(t, title, lines);
    if (!picture) return;
    const bool lang0 = storedLanguageIndex() == 0;
    picture->setVisible(lang0);
    if (t) t->setVisible(!lang0);
}

PopupFrame offerFrame() {
    PopupFrame f;
    f.openSound = "glassIsLan_dul_out";
    return f;
}

// Returns null when the entry is missing or isn't a button. The tag is what ties the button to a
// handler registered with onTags.
engine::ui::Button* button(engine::Node* parent, int entry, int tag) {
    auto* b = dynamic_cast<engine::ui::Button*>(parent ? poolDescendant(parent, entry) : nullptr);
    if (b) b->setTag(tag);
    return b;
}

}  // namespace

bool TreasureWheelRewardsPopup::init() {
    if (!Popup::init(poolString(kTreasureRewardsScene), offerFrame())) return false;
    engine::Node* panel = child(panelPath());
    if (!panel) return false;
    styleCloseButton(button(panel, 7, kClose));
    // A second button with the close tag, so the one handler below serves both.
    button(panel, 4209, kClose);
    styleButton85(button(panel, 44, kBuy));
    titlePair(panel, 5, 6, text(12));
    setTextFromStringArg(poolDescendant(panel, 20), text(13), 2);
    setTextFromString(poolDescendant(panel, 4210), text(14));
    onTags({kClose}, [this](int) { close(); });
    // The request leaves the popup open; it is removed once the purchase is delivered.
    onTags({kBuy}, [](int) {
        playSoundEffect(kClickSound);
        sendJavaMessage(kBuyRequest);
    });
    return true;
}

bool TreasureWheelBuyPopup::init() {
    if (!Popup::init(poolString(kTreasureBuyScene), offerFrame())) return false;
    engine::Node* panel = child(panelPath());
    if (!panel) return false;
    styleCloseButton(button(panel, 7, kClose));
    styleButton85(button(panel, 44, kBuy));
    titlePair(panel, 5703, 20, text(5), 3);
    onTags({kBuy}, [](int) { sendJavaMessage(kBuyRequest); });
    return true;
}

bool TreasureWheelHelpPopup::init() {
    PopupFrame f;
    f.openSound = "glassIsLan_mou_city";
    f.openTo = 108;
    f.closeFrom = 120;
    f.closeTo = 140;
    f.backdropAlpha = 220;
    if (!Popup::init(poolString(kTreasureHelpScene), f)) return false;
    engine::Node* content = child(poolString(3));
    if (!content) return false;
    styleCloseButton(button(content, 7, kClose));
    setTextFromStringArg(poolDescendant(content, 457), text(9), 3);
    setTextFromStringArg(poolDescendant(content, 458), text(10), 3);
    setTextFromStringArg(poolDescendant(content, 459), text(11), 3);
    titlePair(content, 2697, 6, text(16));
    return true;
}

bool TreasureWheelCompletePopup::init() {
    if (!Popup::init(poolString(kTreasureCompleteScene))) return false;
    engine::Node* panel = child(panelPath());
    if (!panel) return false;
    if (auto* ok = button(panel, 44, kClose)) {
        styleButton85(ok);
        setTextFromId(ok->getChildByName("Text"), 3);
    }
    // Paid with the spin's press; this popup only shows it.
    if (engine::Node* coins = poolDescendant(panel, 13)) setLabelText(poolDescendant(coins, 47), formatThousands(getTreasureWheelCoinPrize()));
    if (engine::Node* boosters = poolDescendant(panel, 5679))
        setLabelText(poolDescendant(boosters, 47), "x" + std::to_string(getTreasureWheelBoosterPrize()));
    titlePair(panel, 5, 6, text(6));
    setTextFromStringArg(poolDescendant(panel, 20), text(7), 2);
    return true;
}

// The notification is posted from the closed callback, so the mark's flight starts only after this
// popup has gone. The isClosing check keeps a second press from setting this up again.
void TreasureWheelCompletePopup::close() {
    if (isClosing()) return;
    setOnClosed([] { engine::Notifications::instance().post(kTreasureClaimed); });
    Popup::close();
}

// Does nothing unless the item is flagged as bought. The flag is cleared as the spin is granted,
// so another call for the same purchase returns at the first line and grants no second spin.
void payTreasureWheelPurchase(engine::Node* scene) {
    if (!isItemBought(kTreasureWheelItem)) return;
    markItemBought(kTreasureWheelItem, false);
    setTreasureWheelBought(true);
    // The spin is already booked here, so a purchase that arrives without a scene still counts;
    // only the screen update is skipped.
    if (!scene) return;
    // The wheel may not be open. The cast also rejects a node of another type under the same name.
    if (auto* wheel = dynamic_cast<TreasureWheelPopup*>(scene->getChildByName(poolString(kTreasurePopupName))))
        wheel->refreshTreasureWheel();
    // The rewards offer is removed outright, while the buy popup goes through its own hide method.
    scene->removeChildByName(poolString(kTreasureRewardsName));
    if (auto* buy = dynamic_cast<TreasureWheelBuyPopup*>(scene->getChildByName(poolString(kTreasureBuyName))))
        buy->hideTreasureWheelBuyPopup();
}

}  // namespace game
