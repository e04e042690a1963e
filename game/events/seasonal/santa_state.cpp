// Christmas Santa: tickets, time left and new round over "jolly_santa_config" (activity 21).
#include "game/events/seasonal/santa_state.h"

#include "game/progress/rotation/event_rotation.h"
#include "game/progress/packed_record.h"

namespace game {

namespace {
PackedRecord& record() {
    static PackedRecord r("jolly_santa_config", 8);
    return r;
}
}  // namespace

void santaAddTickets(int n) { record().addFloored(0, n); }
int santaTickets() { return record().get(0); }

int santaTimeLeft() { return activityTimeLeft(21, 259200); }

void santaResetRound() {
    auto& v = record().freshKeeping(8, {2});
    v[0] = 2;
    v[1] = 1;
    record().save();
}

int santaGuideStep() { return record().get(2); }
void santaSetGuideStep(int step) { record().set(2, step); }

}  // namespace game
