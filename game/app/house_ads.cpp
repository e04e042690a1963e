// House-ad table.
#include "game/app/house_ads.h"

#include "engine/base/process_state.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"

namespace game {
namespace {
// Holds the ad table, empty until filled and again after a reset, and serves entries by index or
// in rotation.
std::vector<HouseAd> gTable;
const bool kResetRegistered = (engine::addResetHook("house ads", [] { gTable.clear(); }), true);
}  // namespace

void fillHouseAdTable() {
    gTable = {
        {"org.runeset.tripeaks", "house_ads/ad_tripeaks.png"},
        {"org.runeset.spider", "house_ads/ad_spider.png"},
        {"org.runeset.mahjong", "house_ads/ad_mahjong.png"},
    };
}

const std::vector<HouseAd>& houseAdTable() { return gTable; }

// The pointer leads into the table itself, so a refill or reset leaves it dangling.
const HouseAd* pickHouseAd(int id) {
    if (gTable.empty()) return nullptr;
    const int max = static_cast<int>(gTable.size()) - 1;
    if (id < 0 || id > max) {
        ENGINE_LOG_WARN("Ad package ID out of range: %d (max: %d), using index 0", id, max);
        id = 0;
    }
    return &gTable[static_cast<std::size_t>(id)];
}

int nextHouseAdIndex() {
    auto& s = engine::Settings::instance();
    const int size = static_cast<int>(gTable.size());
    int i = s.getInt("house_ad_index", 0);
    // A stored index the table no longer covers starts again at 0.
    if (i < 0 || i >= size) i = 0;
    // With three entries, a stored 2 is returned and 0 is stored. An empty table skips the modulo
    // by zero and returns 0, for which pickHouseAd gives null.
    s.setInt("house_ad_index", size ? (i + 1) % size : 0);
    return i;
}

}  // namespace game
