// The ask counter of the video coin offer.
#include "game/progress/videos/video_coin_offer_state.h"

#include <climits>

#include "game/app/settings_access.h"
#include "game/level/level_flow.h"

namespace game {
namespace {
constexpr const char* kAskKey = "watchx2";
constexpr int kUnlockLevel = 20;
constexpr int kEvery = 13;
}  // namespace

bool videoCoinOfferCanShow() {
    if (playerLevel() < kUnlockLevel) return false;
    const int asked = getStoredInt(kAskKey, 0);
    // A damaged negative count starts again; the count wraps before it could overflow.
    const int c = (asked < 0 || asked == INT_MAX) ? 0 : asked;
    storeInt(kAskKey, c + 1);
    return c % kEvery == kEvery - 1;
}

}  // namespace game
