// Treasure express: time left and new round over "treasure_express_config" (activity 9).
#include "game/events/seasonal/treasure_express_state.h"

#include <algorithm>
#include <iterator>

#include "game/progress/rotation/event_rotation.h"
#include "game/progress/packed_record.h"

namespace game {

namespace {
// Keeps the event in one packed record of nine values, built on first use and shared by both
// functions below. A new round rewrites all nine and saves them.
PackedRecord& record() {
    static PackedRecord r("treasure_express_config", 9);
    return r;
}
}  // namespace

int treasureExpressTimeLeft() { return activityTimeLeft(9, 86400); }

void treasureExpressResetRound() {
    auto& v = record().values();
    // Slot 8 counts the resets: its old value goes back in raised by one.
    const int rounds = v[8];
    const int fresh[9] = {10, 1, 8, 0, 0, 0, 0, 0, rounds + 1};
    std::copy(std::begin(fresh), std::end(fresh), v.begin());
    record().save();
}

}  // namespace game
