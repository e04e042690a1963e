// Jackpot drop: free drops and time left (activity 5; it has no reset).
#include "game/sidegames/jackpot/jackpot_state.h"

#include <algorithm>
#include <climits>

#include "engine/platform/settings.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {

int jackpotFreeDrops() { return engine::Settings::instance().getInt("dropFreeCount", 0); }

void addJackpotFreeDrops(int n) {
    const long long sum = static_cast<long long>(jackpotFreeDrops()) + n;
    engine::Settings::instance().setInt("dropFreeCount", static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
}

int jackpotSecondsLeft() { return activityTimeLeft(5, 172800); }

}  // namespace game
