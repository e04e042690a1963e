// Where the panda home joins the game: level tickets, win panel, home icon and the paid pack.
#include <string>

#include "engine/nodes/scene.h"
#include "engine/ui/button.h"
#include "game/app/app_hooks.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/home/panda/panda_home_icon.h"
#include "game/home/panda/panda_home_level.h"
#include "game/home/panda/panda_home_panel.h"
#include "game/home/panda/panda_home_shop.h"
#include "game/home/panda/panda_home_state.h"
#include "game/home/panda/panda_home_ui.h"
#include "game/level/level_end_popups.h"
#include "game/level/level_scene.h"
#include "game/level/ticket_cards.h"
#include "game/progress/store/coin_store_state.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/guide/guide_steps_state.h"
#include "game/progress/items/item_inventory.h"
#include "game/home/panda/panda_home_tables.h"

namespace game {

// Connects the panda home to the game's shared registries. kRegistered and kPandaHomeLinks exist
// for their initialisers, which register callbacks for level tickets, the HUD slot, the win panel,
// the home icon, the guide and the paid pack. The callbacks ask the event state for its values
// when they run, so nothing is fixed at registration. A purchase ends in payPandaHomePurchase,
// which clears the bought mark before it adds the goods, so one mark pays once, and touches the
// screen last; with no scene the goods are still paid.
bool payPandaHomePurchase(engine::Scene* scene) {
    if (!isItemBought(kPandaPackItem)) return false;
    markItemBought(kPandaPackItem, false);
    // The goods go with the counter, so a popup that never shows or closes early loses nothing.
    pandaHomeMarkPackBought(kPandaSlotPack0);
    for (int i = 0; i < 3; ++i) {
        HomeReward r = pandaShopReward(0, i);
        // A negative kind adds nothing, so the pack may hold fewer than three goods.
        if (r.kind >= 0) addItemCount(r.kind, r.count);
    }
    if (!scene) return true;
    // The cast gives null both when no panel is open and when the child is of another type, and
    // the refresh is then skipped.
    if (auto* panel = dynamic_cast<PandaHomeEventPanel*>(scene->getChildByName(poolString(kPandaPanelName)))) {
        panel->refreshPandaHomePanel();
    }
    if (auto popup = Popup::create<PandaHomePackBoughtPopup>()) addPopupOnce(scene, popup.get(), kPandaPackBoughtName, 1);
    return true;
}

namespace {

constexpr int kEventIconOrder = 180;
constexpr int kWinPanelOrder = 180;
constexpr int kHudOrder = 180;

const bool kRegistered = [] {
    TicketEvent tickets;
    tickets.name = "panda_home";
    tickets.timeLeft = [] { return pandaHomeTimeLeft(); };
    tickets.fly = [](engine::Vec2 world, int n) { flyPandaHomeTicketToPool(world, n); };
    tickets.pending = [] { return PandaHomeTicketPool::count; };
    tickets.resetPending = [] {
        // The pool holds the address of count, so the zero must be in place before it refreshes.
        PandaHomeTicketPool::count = 0;
        refreshPandaHomeTicketPool();
    };
    registerTicketEvent(std::move(tickets));

    GameHud::registerBinding(kHudOrder, "panda home pool", [](GameHud& hud, LevelScene&) {
        // A HUD without the slot still starts the level's count from 0.
        engine::Node* slot = hud.layout() ? hud.layout()->findDescendantByName(poolString(kPandaHudSlot)) : nullptr;
        if (slot) attachPandaHomeTicketPool(slot, &hud);
        else PandaHomeTicketPool::count = 0;
    });

    WinStreakPanel::EventPanel panel;
    panel.name = poolString(kPandaWinPanelName);
    panel.timeLeft = [] { return pandaHomeTimeLeft(); };
    // The stated return type turns the pointer to the derived panel into one to engine::Node.
    panel.create = []() -> engine::RefPtr<engine::Node> { return PandaHomeWinTicketPanel::create(); };
    WinStreakPanel::registerEventPanel(kWinPanelOrder, std::move(panel));

    registerEventIcon(kEventIconOrder, "panda home", [](HomeScene&, engine::Node* column) -> engine::Node* {
        // No icon is made for a time left of -1; other values, 0 included, still get one.
        if (!column || pandaHomeTimeLeft() == -1) return nullptr;
        // The temporary RefPtr lives until the whole expression ends, so the icon is held while
        // addIconToColumn takes it.
        return addIconToColumn(column, PandaHomeEventIcon::create().get());
    });

    registerPurchaseGroup(kPurchasePandaHome, "panda home pack", [](engine::Scene* scene) { payPandaHomePurchase(scene); });
    return true;
}();

// Caps the 64-bit time before the cast to int: 3,000,000,000 seconds would not fit and becomes
// 1,000,000,000. Negative values pass through unchanged.
int pandaHomeGuideSecondsLeft() {
    const auto s = pandaHomeTimeLeft();
    return s > 1'000'000'000 ? 1'000'000'000 : static_cast<int>(s);
}

// One comma expression: the calls run from left to right, their results are dropped, and the
// closing true is the value stored. A further registration goes before that true.
const bool kPandaHomeLinks = (
    registerActivity({kActivityPandaHome, "panda home", [] { return static_cast<int>(pandaHomeTimeLeft()); },
                      [] { pandaHomeResetRound(); }}),
    registerItemOwner(kItemPandaHomeTickets, {"panda home tickets", pandaHomeAddTickets, pandaHomeAddTickets}),
    registerGuideFamily(GuideFamily::PandaHome,
                        {"panda home", pandaHomeGuideStep, pandaHomeSetGuideStep, pandaHomeGuideSecondsLeft}),
    registerGuidePanelAction(12, [](engine::Node* parent) {
        if (auto* panda = dynamic_cast<PandaHomeEventPanel*>(parent->getChildByName(poolString(82))))
            panda->pandaHomeShowCollectGuide();
    }),
    registerIconGuide("panda home", [](TutorialGuideLayer& guide, engine::Node* icon) {
        // The guide points at the icon's button: its pass-through tap lands there, not at the icon's origin.
        auto* panda = dynamic_cast<PandaHomeEventIcon*>(icon);
        // Gives false when the node is not this icon or has no button, without calling the guide.
        return panda && panda->button() && guide.showPandaHomeGuideStep0(panda->button());
    }),
    true);

}  // namespace
}  // namespace game
