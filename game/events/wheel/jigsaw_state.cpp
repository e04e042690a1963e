// Jigsaw: time left and new round over "jigsaw_config" (activity 12).
#include "game/events/wheel/jigsaw_state.h"

#include "game/progress/rotation/event_rotation.h"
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
    auto& v = record().freshKeeping(31, {5});
    v[2] = 2;  // dice
    record().save();
}

int jigsawGuideStep() { return record().get(5); }
void setJigsawGuideStep(int step) { record().set(5, step); }

}  // namespace game
