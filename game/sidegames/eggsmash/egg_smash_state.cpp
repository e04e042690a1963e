// Egg smash: tickets, time left and new round over "egg_smash_config" (activity 19).
#include "game/sidegames/eggsmash/egg_smash_state.h"

#include <algorithm>

#include "game/progress/event_rotation.h"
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
    const int kept = record().get(36);
    auto& v = record().values();
    std::fill(v.begin(), v.end(), 0);
    v[36] = kept;
    record().save();
}

}  // namespace game
