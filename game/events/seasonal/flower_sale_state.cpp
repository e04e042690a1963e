// Flower sale: time left and new round over "flower_sale_config" (activity 11).
#include "game/events/seasonal/flower_sale_state.h"

#include <algorithm>

#include "game/progress/rotation/event_rotation.h"
#include "game/progress/packed_record.h"

namespace game {

namespace {
PackedRecord& record() {
    static PackedRecord r("flower_sale_config", 13);
    return r;
}
}  // namespace

int flowerSaleTimeLeft() { return activityTimeLeft(11, 86400); }

void resetFlowerSale() {
    auto& v = record().freshKeeping(13, {});
    std::fill(v.begin(), v.begin() + 9, -1);
    record().save();
}

}  // namespace game
