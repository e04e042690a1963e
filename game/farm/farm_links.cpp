// What the farm hands the shared registries: its item grants and the guide's tap on the factory panel.
#include "game/farm/farm_factory_panel.h"
#include "game/farm/farm_state.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/items/item_inventory.h"

namespace game {
namespace {

const bool kFarmLinks = (registerItemOwner(kItemFarmExp, {"farm exp", addFarmExp}),
                         registerItemOwner(kItemFarmCash, {"farm cash", addFarmCash, addFarmCash}),
                         registerGuidePanelAction(27,
                                                  [](engine::Node* panel) {
                                                      if (auto* p = dynamic_cast<FarmFactoryPanel*>(panel))
                                                          p->showFarmFactoryImage();
                                                  }),
                         true);

}  // namespace
}  // namespace game
