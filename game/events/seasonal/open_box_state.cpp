// Open box: tickets, keys, time left and new round over "open_box_config" (activity 24).
#include "game/events/seasonal/open_box_state.h"

#include <algorithm>
#include <cstdint>

#include "game/progress/rotation/event_rotation.h"
#include "game/progress/packed_record.h"

namespace game {

namespace {
// Holds the open box's 17-slot record, built on first use, with tickets in slot 0, keys in slot 2
// and the guide step in slot 5. Adding keys saves at once, and a new round saves after writing its
// starting values.
PackedRecord& record() {
    static PackedRecord r("open_box_config", 17);
    return r;
}
}  // namespace

void openBoxAddTickets(int n) { record().addFloored(0, n); }

void openBoxAddKeys(int n) {
    // Summed in 64 bits so a large grant cannot wrap negative and wipe the keys; it stops at
    // INT32_MAX.
    const long long sum = static_cast<long long>(record().get(2)) + n;
    record().set(2, n == 0 || sum < 0 ? 0 : static_cast<int>(std::min<long long>(sum, INT32_MAX)));
    record().save();
}

int openBoxTickets() { return record().get(0); }
int openBoxKeys() { return record().get(2); }

int openBoxTimeLeft() { return activityTimeLeft(24, 518400); }

void openBoxResetRound() {
    auto& v = record().freshKeeping(17, {5});
    v[0] = 2;
    v[1] = 1;
    v[9] = 1;
    v[10] = 1;
    record().save();
}

int openBoxGuideStep() { return record().get(5); }
void openBoxSetGuideStep(int step) { record().set(5, step); }

}  // namespace game
