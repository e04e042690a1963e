// The flower sale's share of the activity rotation.
#include "game/events/seasonal/flower_sale_state.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {
namespace {

const bool kFlowerSaleLinks =
    (registerActivity({kActivityFlowerSale, "flower sale", flowerSaleTimeLeft, resetFlowerSale}), true);

}  // namespace
}  // namespace game
