// Open box: tickets, keys, time left and new round over "open_box_config" (activity 24).
#include "game/events/seasonal/open_box_state.h"

#include <algorithm>
#include <cstdint>

#include "game/progress/event_rotation.h"
#include "game/progress/packed_record.h"

namespace game {

namespace {
PackedRecord& record() {
    static PackedRecord r("open_box_config", 17);
    return r;
}
}  // namespace

void openBoxAddTickets(int n) { record().addFloored(0, n); }

void openBoxAddKeys(int n) {
    const long long sum = static_cast<long long>(record().get(2)) + n;
    record().set(2, n == 0 || sum < 0 ? 0 : static_cast<int>(std::min<long long>(sum, INT32_MAX)));
    record().save();
}

int openBoxTickets() { return record().get(0); }
int openBoxKeys() { return record().get(2); }

int openBoxTimeLeft() { return activityTimeLeft(24, 518400); }

void openBoxResetRound() {
    const int kept = record().get(5);
    auto& v = record().values();
    std::fill(v.begin(), v.end(), 0);
    v[5] = kept;
    record().save();
}

}  // namespace game
