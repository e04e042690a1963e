// Dice dash: its dice, time left and new round (activity 6).
#include "game/events/dice/dice_dash_state.h"

#include <algorithm>
#include <climits>

#include "engine/core/notifications.h"
#include "engine/platform/settings.h"
#include "game/app/game_clock.h"
#include "game/progress/event_rotation.h"

namespace game {

namespace {
// Keeps the dice count in the settings and announces its changes, while a new round clears three
// other stored values and moves the activity's end one window ahead, leaving the dice untouched.
constexpr int kWindow = 432000;
}

int diceDashDiceCount() { return engine::Settings::instance().getInt("dice_count", 3); }

void diceDashAddDice(int n) {
    // The wider sum lets INT_MAX + 1 clamp to INT_MAX instead of overflowing; 3 dice plus -5
    // stores 0.
    const long long sum = static_cast<long long>(diceDashDiceCount()) + n;
    engine::Settings::instance().setInt("dice_count", static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX)));
    engine::Notifications::instance().post("add_dice_num");
}

int diceDashTimeLeft() { return activityTimeLeft(6, kWindow); }

void diceDashReset() {
    auto& s = engine::Settings::instance();
    s.setInt("dream_ticket", 0);
    s.setInt("collect_money", 0);
    s.setInt("dice_level_old", 0);
    setActivityEndTime(6, gameClockSeconds() + kWindow);
}

}  // namespace game
