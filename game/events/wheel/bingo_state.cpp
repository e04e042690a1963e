// Bingo: tickets, time left and new round over "panda_bingo_config" (activity 23).
#include "game/events/wheel/bingo_state.h"

#include "game/progress/rotation/event_rotation.h"
#include "game/progress/packed_record.h"

namespace game {

namespace {
// Keeps the bingo's saved values in one record of 182 slots, made on first use and shared by the
// functions below. Slot 0 holds the tickets and slot 4 the guide step.
PackedRecord& record() {
    static PackedRecord r("panda_bingo_config", 182);
    return r;
}
}  // namespace

void addBingoTickets(int n) { record().addFloored(0, n); }
int bingoTickets() { return record().get(0); }

int bingoEventTimeLeft() { return activityTimeLeft(23, 86400); }

void resetBingoEvent() {
    // The returned slots are edited in place, so the save has to come after both writes.
    auto& v = record().freshKeeping(182, {4});
    v[0] = 10;
    v[1] = 1;
    record().save();
}

int bingoGuideStep() { return record().get(4); }
void setBingoGuideStep(int step) { record().set(4, step); }

}  // namespace game
