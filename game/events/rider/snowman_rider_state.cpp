// Snowman rider: time left and new round over "snowman_rider_config" (activity 17).
#include "game/events/rider/snowman_rider_state.h"

#include "game/progress/rotation/event_rotation.h"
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
    auto& v = record().freshKeeping(16, {15});
    v[0] = 30;
    v[2] = 1;
    for (int slot = 3; slot <= 6; ++slot) v[slot] = -1;
    v[7] = 11;
    record().save();
}

int snowmanRiderGuideStep() { return record().get(15); }
void setSnowmanRiderGuideStep(int step) { record().set(15, step); }

}  // namespace game
