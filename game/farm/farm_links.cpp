// What the farm hands the shared registries: item grants, its guide family and the guide's taps.
#include "game/farm/farm_factory_panel.h"
#include "game/farm/farm_map_state.h"
#include "game/farm/farm_orders_popup.h"
#include "game/farm/farm_state.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/guide/guide_steps_state.h"
#include "game/progress/items/item_inventory.h"

namespace game {
namespace {

const bool kFarmLinks = (registerItemOwner(kItemFarmExp, {"farm exp", addFarmExp}),
                         registerItemOwner(kItemFarmCash, {"farm cash", addFarmCash, addFarmCash}),
                         registerGuideFamily(GuideFamily::Farm, {"farm", getFarmGuideStep, setFarmGuideStep, {}}),
                         registerGuidePanelAction(27,
                                                  [](engine::Node* panel) {
                                                      if (auto* p = dynamic_cast<FarmFactoryPanel*>(panel))
                                                          p->showFarmFactoryImage();
                                                  }),
                         registerGuidePanelAction(28,
                                                  [](engine::Node* panel) {
                                                      if (auto* p = dynamic_cast<FarmOrdersPopup*>(panel))
                                                          p->showFarmOrdersGuide();
                                                  }),
                         true);

}  // namespace
}  // namespace game
