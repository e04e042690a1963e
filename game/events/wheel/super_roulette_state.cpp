// Super roulette: time left and new round over "super_roulette_config" (activity 16).
#include "game/events/wheel/super_roulette_state.h"

#include "game/progress/rotation/event_rotation.h"
#include "game/progress/packed_record.h"

namespace game {

namespace {
PackedRecord& record() {
    static PackedRecord r("super_roulette_config", 6);
    return r;
}
}  // namespace

int superRouletteTimeLeft() { return activityTimeLeft(16, 86400); }

void resetSuperRoulette() {
    auto& v = record().values();
    v.assign(6, 0);
    v[0] = 30;
    record().save();
}

int superRouletteGuideIndex() { return record().get(5); }
void setSuperRouletteGuideIndex(int step) { record().set(5, step); }

}  // namespace game
