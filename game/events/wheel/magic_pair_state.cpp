// Magic pair: time left and new round over "maigic_pair_config" (activity 2; stored spelling kept).
#include "game/events/wheel/magic_pair_state.h"

#include "game/progress/rotation/event_rotation.h"
#include "game/progress/packed_record.h"

namespace game {

namespace {
PackedRecord& record() {
    static PackedRecord r("maigic_pair_config", 6);
    return r;
}
}  // namespace

int magicPairSecondsLeft() { return activityTimeLeft(2, 172800); }

void resetMagicPairRound() {
    // Boosters, level, tickets; the last-shown time and the guide flag outlive the round.
    record().set(0, 2);
    record().set(1, 1);
    record().set(3, 30);
    record().set(2, 0);
}

int magicPairConfigValue(int slot) { return slot < 0 ? 0 : record().get(slot); }
void setMagicPairConfigValue(int slot, int value) {
    if (slot >= 0 && slot < 64) record().set(slot, value);
}

}  // namespace game
