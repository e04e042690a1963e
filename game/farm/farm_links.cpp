// What the farm hands the shared registries: item grants, its guide family, the guide's taps, the map.
#include "game/app/app_hooks.h"
#include "game/app/home_scene.h"
#include "game/farm/farm_factory_panel.h"
#include "game/farm/farm_map_layer.h"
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

void buildFarmMapAtHome(HomeScene& home) {
    if (villaShown()) return;
    auto map = FarmMapLayer::create();
    if (!map) return;
    home.addChild(map, kFarmMapZ, FarmMapLayer::kNodeName);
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
}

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
                         registerGuidePanelAction(29,
                                                  [](engine::Node* parent) {
                                                      auto* map = parent ? dynamic_cast<FarmMapLayer*>(
                                                                               parent->getChildByName(FarmMapLayer::kNodeName))
                                                                         : nullptr;
                                                      if (map && TutorialGuideLayer::shared())
                                                          TutorialGuideLayer::shared()->showFarmGuideStep2(map);
                                                  }),
                         registerHomeBuildStep(kFarmMapBuildStage, "farm map", buildFarmMapAtHome),
                         true);

}  // namespace
}  // namespace game
