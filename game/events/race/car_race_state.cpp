// Car race: time left through its cached end and new round over "car_real_config" (activity 15).
#include "game/events/race/car_race_state.h"

#include <algorithm>

#include "game/progress/event_rotation.h"
#include "game/progress/packed_record.h"

namespace game {

namespace {
PackedRecord& record() {
    static PackedRecord r("car_real_config", 18);
    return r;
}
}  // namespace

int carRaceSecondsLeft() { return activityTimeLeftFromEnd(cachedActivityEndTime(15), 86400); }

void resetCarRace() {
    auto& v = record().values();
    std::fill(v.begin(), v.end(), 0);
    record().save();
}

}  // namespace game
