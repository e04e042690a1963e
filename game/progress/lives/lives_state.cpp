// Lives: "livesNum", "lose_lives_time" and "unlimitied_live_end_time" (stored spelling kept).
#include "game/progress/lives/lives_state.h"

#include <algorithm>

#include "engine/platform/settings.h"
#include "game/app/game_clock.h"
#include "game/progress/items/item_inventory.h"

namespace game {
namespace {
// Keeps the lives in settings and works out regeneration from a stored start time on demand, so no
// timer runs here and time spent outside the game counts too. Callers poll nextLifeSeconds, which
// credits the lives due; a clock of 0 means stopped. Unlimited lives are a separate end time.
constexpr const char* kLivesKey = "livesNum";
constexpr const char* kClockKey = "lose_lives_time";
constexpr const char* kUnlimitedKey = "unlimitied_live_end_time";

engine::Settings& store() { return engine::Settings::instance(); }
}  // namespace

// A missing value reads as full, and a stored 9 reads as 5.
int livesCount() { return std::clamp(store().getInt(kLivesKey, kMaxLives), 0, kMaxLives); }

void setLives(int n) {
    const int old = store().getInt(kLivesKey, kMaxLives);
    const int next = std::clamp(n, 0, kMaxLives);
    store().setInt(kLivesKey, next);
    // 5 to 4 starts the clock, while 4 to 3 leaves the running countdown alone and 3 to 4 is no
    // drop.
    if (next < old && next == kMaxLives - 1) store().setInt64(kClockKey, gameClockSeconds());
}

int lifePeriodSeconds() {
    // A boost of 50 gives 1800 / 1.5 = 1200 seconds.
    const int n = getItemCount(kItemLivesPercent);
    if (n < 1) return kLifePeriodSeconds;
    // Single precision as the stored periods were computed; a huge boost must not reach 0.
    const float period = static_cast<float>(kLifePeriodSeconds) / (static_cast<float>(n) / 100.0f + 1.0f);
    return std::max(1, static_cast<int>(period));
}

int nextLifeSeconds() {
    const std::int64_t c = store().getInt64(kClockKey, 0);
    const std::int64_t now = gameClockSeconds();
    const int period = lifePeriodSeconds();
    const std::int64_t d = now - c;
    if (c >= 1 && d > period) {
        // With a period of 1800, 4000 elapsed seconds give 2 lives; the cap keeps a very long
        // absence within int.
        const std::int64_t gained = std::min<std::int64_t>(d / period, kMaxLives);
        setLives(livesCount() + static_cast<int>(gained));
        // Below full the clock is stopped, and a caller must start it again, as
        // LivesCounter::refresh does.
        store().setInt64(kClockKey, livesCount() == kMaxLives ? now : 0);
        return -1;
    }
    // A start time later than now makes d negative and gives -1.
    if (c >= 1 && d >= 0 && period - d > 0) return static_cast<int>(period - d);
    return -1;
}

bool isUnlimitedLives() { return gameClockSeconds() < unlimitedLivesEndTime(); }

std::int64_t unlimitedLivesLeft() {
    const std::int64_t now = gameClockSeconds();
    const std::int64_t end = unlimitedLivesEndTime();
    return now < end ? end - now : 0;
}

void addUnlimitedLives(std::int64_t seconds) {
    const std::int64_t now = gameClockSeconds();
    const std::int64_t end = unlimitedLivesEndTime();
    // Extends a running span: 100 seconds left plus 600 make 700, while an expired end counts from
    // now.
    store().setInt64(kUnlimitedKey, (now < end ? end : now) + seconds);
    setLives(kMaxLives);
}

std::int64_t unlimitedLivesEndTime() { return store().getInt64(kUnlimitedKey, 0); }

void startLivesClockAtFour() {
    if (store().getInt(kLivesKey, kMaxLives) == kMaxLives - 1) store().setInt64(kClockKey, gameClockSeconds());
}

void restartLivesClock() {
    if (livesCount() < kMaxLives && nextLifeSeconds() < 0) store().setInt64(kClockKey, gameClockSeconds());
}

}  // namespace game
