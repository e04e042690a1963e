// Monopoly board: its dice, time left and new round (activity 4).
#include "game/events/dice/monopoly_state.h"

#include <algorithm>
#include <climits>

#include "engine/platform/settings.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {

// Keeps its values in the settings store and caches nothing, so each call sees the latest count; a
// dice count never stored reads as 3, the number resetMonopoly also writes.
int monopolyDiceCount() { return engine::Settings::instance().getInt("monopoly_dice_count", 3); }

void addMonopolyDice(int n) {
    // Added in 64 bits, so a count near INT_MAX plus n is clamped instead of overflowing.
    const long long sum = static_cast<long long>(monopolyDiceCount()) + n;
    engine::Settings::instance().setInt("monopoly_dice_count", static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX)));
}

int monopolyTimeLeft() { return activityTimeLeft(4, 432000); }

void resetMonopoly() {
    auto& s = engine::Settings::instance();
    s.setInt("monopoly_user_pos", 0);
    s.setInt("monopoly_finish_count", 0);
    s.setInt("monopoly_extra_coin", 0);
    s.setInt("monopoly_cash_count", 0);
    s.setInt("monopoly_dice_count", 3);
}

}  // namespace game
