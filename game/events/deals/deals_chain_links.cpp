// The deals chain's share of the activity rotation.
#include "game/events/deals/deals_chain_state.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {
namespace {

const bool kDealsChainLinks =
    (registerActivity({kActivityDealsChain, "deals chain", dealsChainTimeLeft, resetDealsChain}), true);

}  // namespace
}  // namespace game
