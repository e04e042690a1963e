// Car race: time left through its cached end and new round over "car_real_config" (activity 15).
#include "game/events/race/car_race_state.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <utility>

#include "game/app/game_clock.h"
#include "game/app/random_helpers.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/packed_record.h"

namespace game {

namespace {
PackedRecord& record() {
    static PackedRecord r("car_real_config", 18);
    return r;
}
}  // namespace

int carRaceSecondsLeft() { return activityTimeLeftFromEnd(cachedActivityEndTime(15), 86400); }

void resetCarRace() {
    auto& v = record().freshKeeping(18, {17});
    v[14] = static_cast<std::int32_t>(gameClockSeconds());
    // The bots' base chances in a shuffled order, then each with a little noise.
    static std::mt19937 shuffler{std::random_device{}()};
    std::array<int, 4> base{50, 35, 20, 10};
    for (int i = 0; i < 3; ++i) {
        const int k = std::uniform_int_distribution<int>(0, 3 - i)(shuffler);
        if (k > 0) std::swap(base[i], base[i + k]);
    }
    for (int d = 0; d < 4; ++d) {
        const int r = randomInt() % 10;
        v[5 + d] = base[d] + r >= 105 ? 100 : base[d] + r - 5;
    }
    record().save();
}

}  // namespace game
