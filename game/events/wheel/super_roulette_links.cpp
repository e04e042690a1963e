// What the super roulette hands the rotation, the guide and the purchase delivery.
#include "game/app/popup_routing.h"
#include "game/events/wheel/super_roulette_state.h"
#include "game/progress/guide/guide_steps_state.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/store/coin_store_state.h"

namespace game {
namespace {

// Item 47: the 10x prize is stored in the step that lowers the counter; each report pays its own.
void pay10x(engine::Scene*) {
    while (isItemBought(kSuperRoulette10xItem)) {
        markItemBought(kSuperRoulette10xItem, false);
        deliverSuperRoulette10x();
    }
}

const bool kSuperRouletteLinks =
    (registerActivity({kActivitySuperRoulette, "super roulette", superRouletteTimeLeft, resetSuperRoulette}),
     registerGuideFamily(GuideFamily::Roulette,
                         {"super roulette", superRouletteGuideIndex, setSuperRouletteGuideIndex}),
     registerPurchaseGroup(kPurchaseEventPacks + 6, "super roulette 10x", pay10x), true);

}  // namespace
}  // namespace game
