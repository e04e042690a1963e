// Where the two wheels join levels and home: card tickets, HUD pools, win panels, icons, and the
// wish wheel's pack delivery.
#include "engine/nodes/scene.h"
#include "engine/scenefiles/scene_loader.h"
#include "game/app/app_hooks.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/random_helpers.h"
#include "game/app/string_pool.h"
#include "game/events/roulette/super_roulette_state.h"
#include "game/events/roulette/super_roulette_ui.h"
#include "game/events/common/wheel_icons.h"
#include "game/events/common/wheel_tickets.h"
#include "game/events/wishwheel/wish_wheel_popups.h"
#include "game/events/wishwheel/wish_wheel_state.h"
#include "game/events/wishwheel/wish_wheel_ui.h"
#include "game/level/level_end_popups.h"
#include "game/level/level_scene.h"
#include "game/level/ticket_cards.h"
#include "game/progress/hud/ten_ticket_win_panel.h"
#include "game/progress/hud/ticket_pool.h"

namespace game {
namespace {

// Joins the super roulette and the wish wheel to the level cards, the level HUD, the win streak
// panel and the home icon column, and registers the wish wheel pack's purchase group. The small
// factories below turn plain function pointers into the callbacks those registries take, so both
// wheels run through the same code. Within one wheel the card tickets, the HUD pool and the win
// panel share a single pending count, passed around by address. Everything is registered by the
// initialiser of one constant, so no other code has to call in here.
constexpr int kRouletteOrder = 222;
constexpr int kWishOrder = 226;
constexpr engine::Vec2 kRoulettePoolPosition{60, 400};
constexpr engine::Vec2 kWishPoolPosition{60, 320};

// The pending count is read through its pointer at each call, so it follows the pool. The pool
// itself comes in as a function: registering during static initialisation does not build it, only
// a later call does.
TicketEvent ticketEvent(const char* name, int (*timeLeft)(), void (*fly)(engine::Vec2, int), int* pending,
                        TicketPool& (*pool)()) {
    TicketEvent tickets;
    tickets.name = name;
    tickets.timeLeft = [timeLeft] { return static_cast<std::int64_t>(timeLeft()); };
    tickets.cards = 5;
    // The remainder by 7 makes 0 a possible result, so a card may bring no ticket: a random 20
    // gives 6, a random 21 gives 0.
    tickets.count = [] { return randomInt() % 7; };
    tickets.fly = fly;
    tickets.pending = [pending] { return *pending; };
    tickets.resetPending = [pool] { pool().resetForLevel(); };
    return tickets;
}

// The HUD's holder node for a pool, named by its entry, with the pool's layout in it.
GameHud::Binding hudPool(int holderEntry, int timelineEntry, engine::Vec2 at, void (*attach)(engine::Node*, engine::Node*)) {
    // The entry numbers are captured and turned into strings only when a HUD runs the binding. A
    // layout that fails to load leaves that HUD without the pool, and the level goes on. The local
    // reference ends with the lambda, so attach has to give the node an owner for it to last.
    return [holderEntry, timelineEntry, at, attach](GameHud& hud, LevelScene&) {
        engine::RefPtr<engine::Node> root = engine::loadSceneFile(poolString(timelineEntry));
        if (!root) return;
        root->setName(poolString(holderEntry));
        root->setPosition(at);
        attach(root.get(), &hud);
    };
}

// The name is resolved at once, while the links register; the seconds left and the panel are asked
// for later, through the captured functions.
WinStreakPanel::EventPanel winPanel(int nameEntry, int (*timeLeft)(), engine::RefPtr<TenTicketWinPanel> (*create)()) {
    WinStreakPanel::EventPanel panel;
    panel.name = poolString(nameEntry);
    panel.timeLeft = [timeLeft] { return static_cast<std::int64_t>(timeLeft()); };
    panel.create = [create]() -> engine::RefPtr<engine::Node> { return create(); };
    return panel;
}

// One template serves both icons, as they differ only in their create() and their time function.
template <class Icon>
IconHook iconHook(int (*timeLeft)()) {
    return [timeLeft](HomeScene&, engine::Node* column) -> engine::Node* {
        // Only a negative time means a closed window, so at exactly 0 s the icon is still made.
        if (!column || timeLeft() < 0) return nullptr;
        return addIconToColumn(column, Icon::create().get());
    };
}

// The comma operator runs the registrations from top to bottom, and the closing true merely gives
// the constant a value. A name function must be paired with the pool, count and order of the same
// wheel, because nothing here checks that they match.
const bool kWheelLinks =
    (registerTicketEvent(ticketEvent("super roulette", superRouletteTimeLeft, addSuperRouletteTicket,
                                     &SuperRouletteTicketPool::count, SuperRouletteTicketPool::pool)),
     registerTicketEvent(ticketEvent("wish wheel", wishWheelTimeLeft, addWheelTicket, &WishWheelTicketPool::count,
                                     WishWheelTicketPool::pool)),
     GameHud::registerBinding(kRouletteOrder, "super roulette pool",
                              hudPool(kRoulettePoolHolder, kRoulettePoolTimeline, kRoulettePoolPosition,
                                      setupSuperRouletteTicketPool)),
     GameHud::registerBinding(kWishOrder, "wish wheel pool",
                              hudPool(kWishPoolHolder, kWishPoolTimeline, kWishPoolPosition, setWheelTicketRoot)),
     WinStreakPanel::registerEventPanel(kRouletteOrder, winPanel(kRouletteWinPanelName, superRouletteTimeLeft,
                                                                 createSuperRouletteWinTicketPanel)),
     WinStreakPanel::registerEventPanel(kWishOrder, winPanel(kWishWinPanelName, wishWheelTimeLeft, createWishWheelWinPopup)),
     registerEventIcon(kRouletteOrder, "super roulette", iconHook<SuperRouletteEventIcon>(superRouletteTimeLeft)),
     registerEventIcon(kWishOrder, "wish wheel", iconHook<WishWheelIcon>(wishWheelTimeLeft)),
     registerPurchaseGroup(kPurchaseEventPacks + 3, "wish wheel pack", [](engine::Scene* scene) {
         payWishWheelPack(scene);
     }),
     true);

}  // namespace
}  // namespace game
