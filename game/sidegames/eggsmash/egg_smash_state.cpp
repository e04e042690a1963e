// Egg smash: tickets, time left and new round over "egg_smash_config" (activity 19).
#include "game/sidegames/eggsmash/egg_smash_state.h"

#include "game/progress/rotation/event_rotation.h"
#include "game/progress/packed_record.h"

namespace game {

namespace {
PackedRecord& record() {
    static PackedRecord r("egg_smash_config", 40);
    return r;
}
}  // namespace

void eggSmashAddTickets(int n) { record().addFloored(0, n); }
int eggSmashTickets() { return record().get(0); }

int eggSmashTimeLeft() { return activityTimeLeft(19, 259200); }

void resetEggSmash() {
    auto& v = record().freshKeeping(40, {36});
    v[0] = 10;
    v[1] = 1;
    for (int slot = 4; slot <= 13; ++slot) v[slot] = -1;
    record().save();
}

int eggSmashGuideStep() { return record().get(36); }
void setEggSmashGuideStep(int step) { record().set(36, step); }

}  // namespace game
