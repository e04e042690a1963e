// Jigsaw: time left and new round over "jigsaw_config" (activity 12).
#include "game/events/wheel/jigsaw_state.h"

#include <algorithm>

#include "game/progress/event_rotation.h"
#include "game/progress/packed_record.h"

namespace game {

namespace {
PackedRecord& record() {
    static PackedRecord r("jigsaw_config", 31);
    return r;
}
}  // namespace

int jigsawSecondsLeft() { return activityTimeLeft(12, 86400); }

void resetJigsaw() {
    const int kept = record().get(5);
    auto& v = record().values();
    std::fill(v.begin(), v.end(), 0);
    v[5] = kept;
    record().save();
}

}  // namespace game
