// Deals chain: time left and new round over "wonderdeals_config" (activity 14).
#include "game/events/deals/deals_chain_state.h"

#include "game/progress/rotation/event_rotation.h"
#include "game/progress/packed_record.h"

namespace game {

namespace {
PackedRecord& record() {
    static PackedRecord r("wonderdeals_config", 3);
    return r;
}
}  // namespace

int dealsChainTimeLeft() { return activityTimeLeft(14, 172800); }

void resetDealsChain() {
    record().freshKeeping(3, {});
    record().save();
}

}  // namespace game
