// Magical sale: time left and new round over "magical_sale_config" (activity 10).
#include "game/events/seasonal/magical_sale_state.h"

#include "game/progress/rotation/event_rotation.h"
#include "game/progress/packed_record.h"

namespace game {

namespace {
PackedRecord& record() {
    static PackedRecord r("magical_sale_config", 4);
    return r;
}
}  // namespace

int magicalSaleSecondsLeft() { return activityTimeLeft(10, 172800); }

void resetMagicalSale() {
    record().freshKeeping(4, {});
    record().save();
}

}  // namespace game
