// Where the jigsaw joins the game: rotation, guide, layer 15, its packs, the home icon and the win panel.
#include "engine/nodes/scene.h"
#include "game/app/app_hooks.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/events/jigsaw/jigsaw_icon.h"
#include "game/events/jigsaw/jigsaw_panel.h"
#include "game/events/jigsaw/jigsaw_popups.h"
#include "game/events/jigsaw/jigsaw_state.h"
#include "game/events/jigsaw/jigsaw_ui.h"
#include "game/level/level_end_popups.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/guide/guide_steps_state.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {
namespace {

// Plugs the jigsaw into the game's registries when static initialisation runs, so no other code
// has to call it. The callbacks handed over build the screen, icon and win panel on demand and
// read the time left when asked. This one order value places both the home icon and the win panel.
constexpr int kJigsawOrder = 196;

WinStreakPanel::EventPanel winPanel() {
    WinStreakPanel::EventPanel panel;
    panel.name = poolString(kJigsawWinPanelName);
    panel.timeLeft = [] { return static_cast<std::int64_t>(jigsawSecondsLeft()); };
    panel.create = []() -> engine::RefPtr<engine::Node> { return JigsawWinPanel::create(); };
    return panel;
}

// The comma operator runs the registrations from left to right, and the closing true gives the
// constant its value. winPanel() runs here too, so its name is read at registration, while the
// popup layer's name is read later through its lambda.
const bool kJigsawLinks =
    (registerActivity({kActivityJigsaw, "jigsaw", jigsawSecondsLeft, resetJigsaw}),
     registerGuideFamily(GuideFamily::Jigsaw, {"jigsaw", jigsawGuideStep, setJigsawGuideStep, jigsawSecondsLeft}),
     registerPopupLayer({kLayerJigsaw, [] { return poolString(kJigsawPanelName); }, 0,
                         []() -> engine::RefPtr<engine::Node> { return Popup::create<JigsawPanel>(); }}),
     registerPurchaseGroup(kPurchaseEventPacks + 11, "jigsaw dice packs",
                           [](engine::Scene* scene) { payJigsawPurchases(scene); }),
     registerEventIcon(kJigsawOrder, "jigsaw",
                       [](HomeScene&, engine::Node* column) -> engine::Node* {
                           // Null means no icon: there is no column to hold it or the event's time
                           // is up.
                           if (!column || jigsawSecondsLeft() <= 0) return nullptr;
                           auto icon = JigsawEventIcon::create();
                           if (!icon) return nullptr;
                           // The column holds the icon from here on, so the raw pointer returned
                           // stays valid after the local reference goes.
                           column->addChild(icon.get(), 0, poolString(kJigsawIconName));
                           return icon.get();
                       }),
     registerIconGuide("jigsaw",
                       [](TutorialGuideLayer& guide, engine::Node* icon) {
                           // The type is checked first, so a null or foreign icon never starts the
                           // guide step.
                           return dynamic_cast<JigsawEventIcon*>(icon) && guide.showJigsawGuideStep0(icon);
                       }),
     WinStreakPanel::registerEventPanel(kJigsawOrder, winPanel()), true);

}  // namespace
}  // namespace game
