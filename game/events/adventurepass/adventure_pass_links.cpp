// Where the adventure pass joins the game: rotation, guide, level tasks, layer 22, the queue gate,
// the quest reward's follow-up, the home icon and the guide's tap on the screen.
#include "game/app/app_hooks.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/events/adventurepass/adventure_pass_icon.h"
#include "game/events/adventurepass/adventure_pass_layer.h"
#include "game/events/adventurepass/adventure_pass_state.h"
#include "game/level/level_links.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/guide/guide_steps_state.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {
namespace {

constexpr int kEventIconOrder = 290;  // last of the seasonal column: after the wheels and bingo
constexpr int kGuideTag = 26;

// The lambda runs once, while the program initialises its statics; the bool exists to give it
// something to initialise. The registries it fills must be usable that early, and this object file
// has to be linked in for the pass to be joined up.
const bool kAdventurePassLinks = [] {
    registerActivity({kActivityAdventurePass, "adventure pass", adventurePassTimeLeft, resetAdventurePass});
    registerGuideFamily(GuideFamily::AdventurePass,
                        {"adventure pass", adventurePassGuideStep, setAdventurePassGuideStep, adventurePassTimeLeft});
    // Yields the layer number when the pass opened and -1 when it did not.
    registerFollowUpLayer("adventure pass", [] { return openAdventurePassFromIcon() ? int{kLayerAdventurePass} : -1; });
    LevelLinks& links = levelLinks();
    links.countAdventurePassTask = countAdventurePassTask;
    links.discardAdventurePassGains = discardAdventurePassGains;
    links.keepAdventurePassGains = keepAdventurePassGains;
    // Both lambdas defer work: the name is looked up and the layer built when they are called, not
    // during static initialisation.
    registerPopupLayer({kLayerAdventurePass, [] { return poolString(kPassScreenName); }, 0,
                        []() -> engine::RefPtr<engine::Node> { return Popup::create<AdventurePassLayer>(); }});
    registerPopupQueueGate("adventure pass", openAdventurePassFromIcon, true);
    registerEventIcon(kEventIconOrder, "adventure pass", [](HomeScene&, engine::Node* column) -> engine::Node* {
        // A negative time left means no icon; 0 still gives one.
        if (!column || adventurePassTimeLeft() < 0) return nullptr;
        // The reference from create() ends with this statement, so the icon lives on only if the
        // column has taken it.
        return addIconToColumn(column, AdventurePassIcon::create().get());
    });
    registerIconGuide("adventure pass", [](TutorialGuideLayer& guide, engine::Node* icon) {
        // The cast is tested first, so the guide step is not tried on an icon of another type.
        return dynamic_cast<AdventurePassIcon*>(icon) && guide.showAdventurePassGuideStep0(icon);
    });
    registerGuidePanelAction(kGuideTag, [](engine::Node* screen) {
        // A screen of another type casts to null and the action does nothing.
        if (auto* pass = dynamic_cast<AdventurePassLayer*>(screen)) pass->continueAdventurePassGuide();
    });
    return true;
}();

}  // namespace
}  // namespace game
