// Where the farm joins the game: the guide's tap on the factory panel.
#include "game/farm/farm_factory_panel.h"
#include "game/progress/guide_overlay.h"

namespace game {

const bool kFarmLinks = (registerGuidePanelAction(27,
                                                  [](engine::Node* panel) {
                                                      if (auto* p = dynamic_cast<FarmFactoryPanel*>(panel))
                                                          p->showFarmFactoryImage();
                                                  }),
                         true);

}  // namespace game
