// What the farm hands the shared registries: item grants, its guide family, the guide's taps, the map.
#include "game/app/app_hooks.h"
#include "game/app/home_scene.h"
#include "game/farm/farm_factory_panel.h"
#include "game/farm/farm_area_popups.h"
#include "game/farm/farm_icons.h"
#include "game/farm/farm_list_popup.h"
#include "game/farm/farm_map_layer.h"
#include "game/farm/farm_ticket_counter.h"
#include "game/progress/hud/ticket_pool.h"
#include "engine/scenefiles/scene_loader.h"
#include "game/app/popup.h"
#include "game/app/string_pool.h"
#include "game/level/level_end_popups.h"
#include "game/level/level_scene.h"
#include "game/level/ticket_cards.h"
#include "game/progress/counters/home_counters.h"
#include "game/farm/farm_map_state.h"
#include "game/farm/farm_orders_popup.h"
#include "game/farm/farm_state.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/guide/guide_steps_state.h"
#include "game/progress/items/item_inventory.h"
#include "game/home/villa/villa_state.h"

namespace game {
namespace {

// After the villa's step, which decides whether the villa shows; the map sits under the home layout.
constexpr int kFarmMapBuildStage = kHomeBuildMetaGame + 10;
constexpr int kFarmMapZ = -1;
// After the farm home icon (150) on the bottom bar.
constexpr int kTimerIconOrder = 151, kStationIconOrder = 152, kEntryIconOrder = 153;
// Shared by the HUD binding and the win credit, which sit in separate registries.
constexpr int kLevelOrder = 180;
// Top bar places, left of the home's own counters (layout units).
constexpr engine::Vec2 kProgressBarAt{180, 680}, kStarCounterAt{420, 680};

void buildFarmMapAtHome(HomeScene& home) {
    // While the villa shows, the farm adds nothing here: no map, no touch handlers and no top bar
    // counters.
    if (villaShown()) return;
    auto map = FarmMapLayer::create();
    if (!map) return;
    // The name matters beyond this function: guide action 29 finds the map among the home's
    // children by it.
    home.addChild(map, kFarmMapZ, FarmMapLayer::kNodeName);
    // The handlers look up the current map on each touch instead of capturing this one. A touch
    // that arrives when no map is live is then ignored, and the began handler answers false,
    // leaving the touch unclaimed.
    setHomeTouchHandlers({[](int id, engine::Vec2 p) {
                              FarmMapLayer* m = FarmMapLayer::current();
                              return m && m->onTouchBegan(id, p);
                          },
                          [](int id, engine::Vec2 p) {
                              if (FarmMapLayer* m = FarmMapLayer::current()) m->onTouchMoved(id, p);
                          },
                          [](int id, engine::Vec2 p) {
                              if (FarmMapLayer* m = FarmMapLayer::current()) m->onTouchEnded(id, p);
                          }});
    engine::Node* layout = home.layout();
    // Without a layout the map still works and takes touches; only the progress bar and the star
    // counter are left out.
    if (!layout) return;
    // The two counters load on their own, so a scene file that fails to load costs only its own
    // counter.
    if (auto bar = engine::loadSceneFile(poolString(FarmProgressBar::kScenePoolEntry))) {
        bar->setPosition(kProgressBarAt);
        attachFarmProgressBar(bar.get(), layout);
    }
    if (auto stars = engine::loadSceneFile(poolString(FarmStarCounter::kScenePoolEntry))) {
        stars->setPosition(kStarCounterAt);
        stars->setName("FarmStarCounter");
        // The loaded node has no parent yet, so attaching also places it in the layout. The
        // returned reference can be dropped because the counter becomes a child of the node.
        attachFarmStarCounter(stars.get(), layout, false);
    }
}

// A bottom icon of the farm's home (none while the villa shows).
template <class Icon>
IconHook farmIcon() {
    // Makes a hook from a class that offers create() and kNodeName. The villa is checked when the
    // hook runs, not when it is registered, so a later layout of the bar can give a different
    // answer. Null means that the bar gets no icon from this hook.
    return [](HomeScene&, engine::Node* bar) -> engine::Node* {
        if (!bar || villaShown()) return nullptr;
        auto icon = Icon::create();
        if (!icon) return nullptr;
        // The icon is added under kNodeName, the same name bottomIcon() searches for; with another
        // name the map's refresh, show and reset calls would find nothing.
        bar->addChild(icon.get(), 0, Icon::kNodeName);
        return icon.get();
    };
}

TicketEvent farmTickets() {
    TicketEvent tickets;
    tickets.name = "farm";
    // There is no real countdown: the value is 1 once the first factory is linked and -1 before
    // that.
    tickets.timeLeft = [] { return std::int64_t{isFirstFarmFactoryLinked() ? 1 : -1}; };
    tickets.cards = FarmTicketCounter::kTicketCards;
    tickets.count = [] {
        static int card = 0;
        return farmTicketsOfCard(card++);
    };
    tickets.fly = addFarmTicketFly;
    // The pending count is read from the counter's static field at each call, so it follows the
    // running level and not the moment of registration.
    tickets.pending = [] { return FarmTicketCounter::count; };
    tickets.resetPending = [] { FarmTicketCounter::pool().resetForLevel(); };
    return tickets;
}

void bindTicketCounter(GameHud& hud, LevelScene&) {
    engine::Node* slot = hud.holder("Node_Tickets");
    auto node = engine::loadSceneFile(poolString(FarmTicketCounter::kTimelinePoolEntry));
    if (!slot || !node) {
        // With no slot or no scene, no counter is attached. The static count is set to 0 here so
        // that a number left from an earlier level does not pass for this level's tickets.
        FarmTicketCounter::count = 0;
        return;
    }
    // Shifts the counter 220 units down from the slot's origin.
    node->setPositionY(-220);
    attachFarmTicketCounter(node.get(), slot);
}

bool setCoinBonusInfo() {
    // The opener is called with the home node and builds a popup per call; addPopupOnce() takes
    // the node name so that one panel shows at a time.
    CoinBonusIcon::setInfoOpener([](engine::Node* home) {
        if (auto popup = Popup::create<CoinBonusInfoPopup>()) addPopupOnce(home, popup.get(), CoinBonusInfoPopup::kNodeName);
    });
    // The constant result lets this call stand in the list of registrations below.
    return true;
}

// One constant whose initialiser is a chain of comma operators: the calls run from left to right
// at static initialisation, their results are dropped, and the closing true becomes the value.
// Start-up order between source files is not fixed by the language, so each registry must be able
// to take entries before its own file's globals are set up. A new link goes anywhere before that
// last true.
const bool kFarmLinks = (registerItemOwner(kItemFarmExp, {"farm exp", addFarmExp}),
                         registerItemOwner(kItemFarmCash, {"farm cash", addFarmCash, addFarmCash}),
                         registerGuideFamily(GuideFamily::Farm, {"farm", getFarmGuideStep, setFarmGuideStep, {}}),
                         registerGuidePanelAction(27,
                                                  [](engine::Node* panel) {
                                                      // The guide hands over a plain node, so the cast
                                                      // decides: a panel of another type, or null, is
                                                      // passed over without a step. The image is shown
                                                      // before the guide step that follows it.
                                                      if (auto* p = dynamic_cast<FarmFactoryPanel*>(panel)) {
                                                          p->showFarmFactoryImage();
                                                          p->showFarmFactoryGuide();
                                                      }
                                                  }),
                         registerGuidePanelAction(28,
                                                  [](engine::Node* panel) {
                                                      // Guide action 28 belongs to the orders popup; for
                                                      // another panel nothing happens.
                                                      if (auto* p = dynamic_cast<FarmOrdersPopup*>(panel))
                                                          p->showFarmOrdersGuide();
                                                  }),
                         registerGuidePanelAction(29,
                                                  [](engine::Node* parent) {
                                                      // Unlike the two actions above, this one receives
                                                      // the parent of its target and has to search for the
                                                      // map by name.
                                                      auto* map = parent ? dynamic_cast<FarmMapLayer*>(
                                                                               parent->getChildByName(FarmMapLayer::kNodeName))
                                                                         : nullptr;
                                                      // Both the map and the guide overlay must exist, as
                                                      // the step is run by the overlay with the map as its
                                                      // argument.
                                                      if (map && TutorialGuideLayer::shared())
                                                          TutorialGuideLayer::shared()->showFarmGuideStep2(map);
                                                  }),
                         registerHomeBuildStep(kFarmMapBuildStage, "farm map", buildFarmMapAtHome),
                         registerBottomIcon(kTimerIconOrder, "farm timer", farmIcon<FarmProduceTimerIcon>()),
                         registerBottomIcon(kStationIconOrder, "farm station", farmIcon<FarmBuildStationIcon>()),
                         registerBottomIcon(kEntryIconOrder, "farm chapters", farmIcon<FarmEntryIcon>()),
                         registerTicketEvent(farmTickets()),
                         GameHud::registerBinding(kLevelOrder, "farm tickets", bindTicketCounter),
                         WinStreakPanel::registerWinCredit(kLevelOrder, "farm tickets", creditFarmTicketsAtWin),
                         setCoinBonusInfo(),
                         true);

}  // namespace
}  // namespace game
