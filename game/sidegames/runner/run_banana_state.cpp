// Stored bananas of the monkey run ("banana_count"), the revive currency.
#include "game/sidegames/runner/run_banana_state.h"

#include <algorithm>

#include "engine/core/notifications.h"
#include "engine/platform/settings.h"

namespace game {

int storedBananas() { return std::max(0, engine::Settings::instance().getInt("banana_count", 0)); }

void addStoredBananas(int delta) {
    const long long sum = static_cast<long long>(storedBananas()) + delta;
    engine::Settings::instance().setInt("banana_count", static_cast<int>(std::clamp<long long>(sum, 0, 2'000'000'000)));
    engine::Notifications::instance().post(kBananaCountChanged);
}

}  // namespace game
