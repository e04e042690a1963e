// Magical sale record and rules over "magical_sale_config" (activity 10).
#include "game/events/magicalsale/magical_sale_state.h"

#include <algorithm>
#include <array>

#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/app/packed_record.h"
#include "game/progress/store/coin_store_state.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {

namespace {
enum Slot { kStage = 0, kBar = 1, kWaiting = 2, kShows = 3 };
constexpr std::array<int, 5> kPercents{0, 60, 120, 150, 210};
constexpr std::array<int, 5> kPackItems{1, 0, 5, 4, 6};
constexpr int kPackItemCount = 3;
constexpr int kPackCoins = 170'000;

const bool kSlotsRegistered = registerRecordSlots(
    "magical_sale_config",
    {clamped(rangeSlot("stages completed", 0, 4)),
     clamped(rangeSlot("stars in the bar", 0, 3)),
     countSlot("stars waiting to be shown"),
     countSlot("automatic shows")});

PackedRecord& record() {
    (void)kSlotsRegistered;
    static PackedRecord r("magical_sale_config", 4);
    return r;
}
}  // namespace

int magicalSaleSecondsLeft() { return activityTimeLeft(kActivityMagicalSale, kMagicalSaleWindow); }

void resetMagicalSale() {
    record().freshKeeping(4, {});
    record().save();
}

void loadMagicalSaleRecord() { record().load(); }
void saveMagicalSaleRecord() { record().save(); }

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

void addMagicalSaleWinStar() {
    if (magicalSaleSecondsLeft() > 0) setMagicalSaleStars(1 + magicalSaleStars());
}

bool magicalSaleSequenceDue() { return record().get(kWaiting) >= 1 && magicalSaleStage() <= 3; }

void moveMagicalSaleStarsToBar() {
    const int bar = magicalSaleProgress();
    if (bar > 2) return;
    record().set(kBar, bar + record().get(kWaiting));
    record().set(kWaiting, 0);
}

void completeMagicalSaleStage() {
    if (magicalSaleStage() >= kMagicalSaleStages) return;
    // Stored together: a panel closed between them left a full bar that gave a stage more.
    auto& v = record().values();
    v[kStage] = magicalSaleStage() + 1;
    v[kBar] = 0;
    record().save();
}

bool deliverMagicalSalePack() {
    if (!isItemBought(kMagicalSaleItem)) return false;
    markItemBought(kMagicalSaleItem, false);
    for (int item : kPackItems) addItemCount(item, kPackItemCount);
    addCoins(kPackCoins);
    resetMagicalSale();
    return true;
}

}  // namespace game
