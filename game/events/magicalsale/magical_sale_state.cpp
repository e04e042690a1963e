// Magical sale record and rules over "magical_sale_config" (activity 10).
#include "game/events/magicalsale/magical_sale_state.h"

#include <algorithm>
#include <array>

#include "engine/platform/settings.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/app/packed_record.h"
#include "game/progress/store/coin_store_state.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {

namespace {
// Keeps the sale's progress in a packed record of four slots and a separate settings text for a
// show not yet played out. Won levels add waiting stars; starting a stage show moves them through
// the bar, completes the stage and saves before anything is animated. The settings text then lets
// the panel replay that show until it is cleared. Delivery pays the pack and starts the record
// over.
enum Slot { kStage = 0, kBar = 1, kWaiting = 2, kShows = 3 };
constexpr std::array<int, 5> kPercents{0, 60, 120, 150, 210};
// The pack gives kPackItemCount of each item listed here, so 15 items in all.
constexpr std::array<int, 5> kPackItems{1, 0, 5, 4, 6};
constexpr int kPackItemCount = 3;
constexpr int kPackCoins = 170'000;
constexpr const char* kToShowKey = "magical_sale_show";

// The descriptions stand in the order of the Slot values, which index the same record.
const bool kSlotsRegistered = registerRecordSlots(
    "magical_sale_config",
    {clamped(rangeSlot("stages completed", 0, 4)),
     clamped(rangeSlot("stars in the bar", 0, 3)),
     countSlot("stars waiting to be shown"),
     countSlot("automatic shows")});

PackedRecord& record() {
    (void)kSlotsRegistered;
    // Built on the first call, so code running during static initialisation can use it too.
    static PackedRecord r("magical_sale_config", 4);
    return r;
}
}  // namespace

int magicalSaleSecondsLeft() { return activityTimeLeft(kActivityMagicalSale, kMagicalSaleWindow); }

void resetMagicalSale() {
    record().freshKeeping(4, {});
    record().save();
    // The show text lives outside the record and has to be cleared separately, or it would outlast
    // the sale it belongs to.
    clearMagicalSaleStageToShow();
}

void loadMagicalSaleRecord() { record().load(); }
void saveMagicalSaleRecord() { record().save(); }

// The show count must equal the completed stages, which allows one automatic opening per stage.
// With stage 1, one show, one star in the bar and two waiting this is true; after
// markMagicalSaleShown the count is 2 and it stays false until stage 2 is completed.
bool canShowMagicalSale() {
    // Only while the sale runs: an ended sale's stars would open a panel that cannot be bought.
    if (magicalSaleSecondsLeft() <= 0) return false;
    return magicalSaleProgress() + record().get(kWaiting) >= 3 && record().get(kShows) == magicalSaleStage();
}

void markMagicalSaleShown() { record().change(kShows, 1); }
int magicalSaleShows() { return record().get(kShows); }
int magicalSaleStars() { return record().get(kWaiting); }
void setMagicalSaleStars(int n) { record().set(kWaiting, n); }
int magicalSaleProgress() { return std::clamp(record().get(kBar), 0, 3); }
void setMagicalSaleProgress(int n) { record().set(kBar, n); }
int magicalSaleStage() { return std::clamp(record().get(kStage), 0, kMagicalSaleStages); }
void setMagicalSaleStage(int n) { record().set(kStage, n); }

int magicalSalePercent(int stages) { return kPercents[static_cast<std::size_t>(std::clamp(stages, 0, kMagicalSaleStages))]; }
std::string magicalSalePercentText(int stages) { return std::to_string(magicalSalePercent(stages)) + "%"; }

// The star only waits here; the bar takes it when a show starts.
void addMagicalSaleWinStar() {
    if (magicalSaleSecondsLeft() > 0) setMagicalSaleStars(1 + magicalSaleStars());
}

bool magicalSaleSequenceDue() { return record().get(kWaiting) >= 1 && magicalSaleStage() <= 3; }

MagicalSaleStageShow startMagicalSaleStage() {
    MagicalSaleStageShow show;
    if (!magicalSaleSequenceDue()) return show;
    auto& v = record().values();
    show.stage = magicalSaleStage();
    show.barFrom = magicalSaleProgress();
    show.barTo = show.barFrom;
    // With 1 in the bar and 5 waiting the sum of 6 is cut to 3, and all 5 waiting stars are used
    // up. A bar already at 3 leaves the waiting stars for the next stage.
    if (show.barFrom <= 2) {
        // Stars past a full bar are shown as a full bar and emptied with it.
        show.barTo = static_cast<int>(std::min<long long>(3, static_cast<long long>(show.barFrom) + std::max(0, v[kWaiting])));
        v[kWaiting] = 0;
    }
    v[kStage] = show.stage + 1;
    v[kBar] = 0;
    // The record is saved before the marker. A stop between the two loses only the show, while the
    // reverse order could leave a marker for a stage the record has not completed.
    record().save();
    engine::Settings::instance().setString(
        kToShowKey, std::to_string(show.stage) + "*" + std::to_string(show.barFrom) + "*" + std::to_string(show.barTo));
    return show;
}

// Reads "stage*from*to", such as "1*1*3". After the third field the position is past the end of
// the text; a text with more fields or an unreadable one stops short of that and is refused. With
// fewer fields the missing ones stay -1 and fail the range test.
MagicalSaleStageShow magicalSaleStageToShow() {
    MagicalSaleStageShow show;
    const std::string text = engine::Settings::instance().getString(kToShowKey, "");
    if (text.empty()) return show;
    std::array<int, 3> got{-1, -1, -1};
    std::size_t at = 0;
    for (std::size_t i = 0; i < got.size() && at <= text.size(); ++i) {
        const std::size_t end = std::min(text.find('*', at), text.size());
        const std::string part = text.substr(at, end - at);
        if (part.size() != 1 || part[0] < '0' || part[0] > '4') break;
        got[i] = part[0] - '0';
        at = end + 1;
    }
    if (at <= text.size()) return show;  // more than three fields
    // Only a stage the record has completed since is shown; anything else is a damaged or stale marker.
    if (got[0] < 0 || got[0] > 3 || got[0] >= magicalSaleStage() || got[1] < 0 || got[1] > 3 || got[2] < got[1] || got[2] > 3)
        return show;
    show.stage = got[0];
    show.barFrom = got[1];
    show.barTo = got[2];
    return show;
}

void clearMagicalSaleStageToShow() {
    auto& s = engine::Settings::instance();
    if (s.has(kToShowKey)) s.remove(kToShowKey);
}

bool deliverMagicalSalePack() {
    if (!isItemBought(kMagicalSaleItem)) return false;
    // The bought mark is taken down before paying, so a second call finds nothing to deliver.
    markItemBought(kMagicalSaleItem, false);
    for (int item : kPackItems) addItemCount(item, kPackItemCount);
    addCoins(kPackCoins);
    resetMagicalSale();
    return true;
}

}  // namespace game
