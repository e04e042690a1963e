// The magical sale's share of the activity rotation.
#include "game/events/seasonal/magical_sale_state.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {
namespace {

const bool kMagicalSaleLinks =
    (registerActivity({kActivityMagicalSale, "magical sale", magicalSaleSecondsLeft, resetMagicalSale}), true);

}  // namespace
}  // namespace game
