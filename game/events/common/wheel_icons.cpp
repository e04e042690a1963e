// The home-scene icons of the wheels.
#include "game/events/common/wheel_icons.h"

#include "engine/ui/button.h"
#include "game/app/node_helpers.h"
#include "game/app/popup.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/events/roulette/super_roulette_panel.h"
#include "game/events/roulette/super_roulette_state.h"
#include "game/events/roulette/super_roulette_ui.h"
#include "game/events/treasurewheel/treasure_wheel_popup.h"
#include "game/events/treasurewheel/treasure_wheel_state.h"
#include "game/events/treasurewheel/treasure_wheel_ui.h"
#include "game/events/wishwheel/wish_wheel_panel.h"
#include "game/events/wishwheel/wish_wheel_state.h"
#include "game/events/wishwheel/wish_wheel_ui.h"

namespace game {

// Builds one home-scene icon per wheel and keeps its badge or visibility current. Each create()
// fills an EventIconSpec with the layout, a time-left callback and the name and factory of the
// screen, then passes it to initIcon; if that fails, create() returns null. Later refreshes arrive
// through onRefresh, where the two ticket wheels turn the ticket count into whole spins and the
// treasure wheel looks only at the seconds left. Ticket counts are read anew at each refresh, so
// the icons hold no copy that could go stale.
engine::RefPtr<SuperRouletteEventIcon> SuperRouletteEventIcon::create() {
    engine::RefPtr<SuperRouletteEventIcon> icon(new SuperRouletteEventIcon());
    EventIconSpec spec;
    spec.layout = poolString(kRouletteIconScene);
    spec.timeLeft = [] { return static_cast<std::int64_t>(superRouletteTimeLeft()); };
    spec.loop = false;
    spec.screenName = poolString(kRoulettePanelName);
    spec.createScreen = []() -> engine::RefPtr<engine::Node> { return Popup::create<SuperRoulettePanel>(); };
    return icon->initIcon(std::move(spec)) ? icon : nullptr;
}

void SuperRouletteEventIcon::onRefresh(std::int64_t) {
    const int tickets = superRouletteTickets();
    // The badge counts whole spins, not tickets: if a spin cost 10, 25 tickets would show 2 and 9
    // would hide the badge.
    showBadge(tickets >= kSuperRouletteSpinCost, tickets / kSuperRouletteSpinCost);
}

engine::RefPtr<WishWheelIcon> WishWheelIcon::create() {
    engine::RefPtr<WishWheelIcon> icon(new WishWheelIcon());
    EventIconSpec spec;
    spec.layout = poolString(kWishIconScene);
    spec.timeLeft = [] { return static_cast<std::int64_t>(wishWheelTimeLeft()); };
    spec.loop = false;
    spec.screenName = poolString(kWishPanelName);
    spec.createScreen = []() -> engine::RefPtr<engine::Node> { return Popup::create<WishWheelPanel>(); };
    return icon->initIcon(std::move(spec)) ? icon : nullptr;
}

void WishWheelIcon::onRefresh(std::int64_t) {
    // Found at the first refresh, which initIcon runs.
    if (!textLabel_ && !pictureLabel_ && button()) {
        // Once either label is found the search is not repeated, so the catalog text is set a
        // single time. If the holder is missing, both pointers stay null and the next refresh
        // looks again.
        if (engine::Node* labels = poolDescendant(button(), 227)) {
            textLabel_ = poolDescendant(labels, kWishIconLabelText);
            pictureLabel_ = poolDescendant(labels, kWishIconLabelPicture);
            setTextFromString(textLabel_, localizedFromCatalog(kSalesCatalog, 13));
        }
    }
    // Language index 0 uses the drawn label; the other languages use the text label. The two are
    // never shown together.
    const bool picture = storedLanguageIndex() == 0;
    if (pictureLabel_) pictureLabel_->setVisible(picture);
    const int tickets = wishWheelTickets();
    const bool full = tickets >= kWishWheelSpinCost;
    // Below one spin the text label hides; the picture keeps the language rule.
    if (textLabel_) textLabel_->setVisible(!picture && full);
    showBadge(full, tickets / kWishWheelSpinCost);
    engine::Timeline* t = timeline();
    if (!t) return;
    // The isPlaying checks act only on a change between enough and too few tickets. Without them
    // each refresh would throw the running loop back to frame 1.
    if (full && !t->isPlaying()) t->gotoFrameAndPlay(1, 120, true);
    if (!full && t->isPlaying()) t->gotoFrameAndPause(0);
}

engine::RefPtr<TreasureWheelIcon> TreasureWheelIcon::create() {
    engine::RefPtr<TreasureWheelIcon> icon(new TreasureWheelIcon());
    EventIconSpec spec;
    spec.layout = poolString(kTreasureIconScene);
    spec.timeLeft = [] { return static_cast<std::int64_t>(getTreasureWheelTimeLeft()); };
    spec.loop = false;
    spec.screenName = poolString(kTreasurePopupName);
    spec.createScreen = []() -> engine::RefPtr<engine::Node> { return Popup::create<TreasureWheelPopup>(); };
    return icon->initIcon(std::move(spec)) ? icon : nullptr;
}

// At 0 s left the icon hides with its countdown at 0.
void TreasureWheelIcon::onRefresh(std::int64_t left) {
    // A negative count hides the icon as well. This method never shows it again.
    if (left < 1 && sceneRoot()) sceneRoot()->setVisible(false);
}

}  // namespace game
