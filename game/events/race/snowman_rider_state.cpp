// Snowman rider: time left and new round over "snowman_rider_config" (activity 17).
#include "game/events/race/snowman_rider_state.h"

#include <algorithm>

#include "game/progress/event_rotation.h"
#include "game/progress/packed_record.h"

namespace game {

namespace {
PackedRecord& record() {
    static PackedRecord r("snowman_rider_config", 16);
    return r;
}
}  // namespace

int snowmanRiderSecondsLeft() { return activityTimeLeft(17, 86400); }

void resetSnowmanRider() {
    const int kept = record().get(15);
    auto& v = record().values();
    std::fill(v.begin(), v.end(), 0);
    v[15] = kept;
    record().save();
}

}  // namespace game
