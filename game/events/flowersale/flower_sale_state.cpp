// Flower sale record and rules over "flower_sale_config" (activity 11).
#include "game/events/flowersale/flower_sale_state.h"

#include <algorithm>
#include <array>

#include "game/app/game_clock.h"
#include "game/app/java_bridge.h"
#include "game/progress/items/item_inventory.h"
#include "game/app/packed_record.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/store/coin_store_state.h"

namespace game {

namespace {
// Keeps the flower sale's state in one packed record: nine option choices, three per pack, then
// three purchase counts, then the popup show count. Pack, slot and option arguments are clamped
// before they index the record or the offer tables. A purchase starts with requestFlowerSalePack,
// which sends nothing while a slot is unchosen. Once the item is marked bought,
// deliverNextFlowerSalePack grants the parts from the stored choices and raises the count, so
// choices have to survive until delivery.
constexpr int kLength = 13;
constexpr int kBoughtSlot = 9;
constexpr int kShowsSlot = 12;
using Options = std::array<FlowerReward, 4>;
constexpr std::array<int, kFlowerSalePacks> kCoins{30000, 42000, 66000};
// Indexed by pack, slot, option. An entry {0, 0} pads a shorter list, and its zero count makes
// delivery skip it.
constexpr std::array<std::array<Options, 3>, kFlowerSalePacks> kOptions{{
    {{{{{1, 8}, {0, 5}, {12, 5}, {0, 0}}}, {{{3, 10}, {4, 8}, {6, 8}, {0, 0}}}, {}}},
    {{{{{1, 12}, {0, 8}, {5, 25}, {0, 0}}}, {{{4, 11}, {6, 7}, {12, 2}, {0, 0}}}, {}}},
    {{{{{0, 9}, {1, 13}, {12, 8}, {6, 28}}}, {{{2, 50}, {3, 20}, {4, 15}, {5, 15}}}, {{{11, 24000}, {5, 12}, {6, 8}, {12, 3}}}}},
}};

const bool kSlotsRegistered = registerRecordSlots(
    "flower_sale_config",
    {repeated(clamped(rangeSlot("chosen option of pack 0..2, slot 0..2 (-1: none)", -1, 3)), 9),
     repeated(countSlot("times pack 0..2 was bought in this run (read as at most 2)"), 3),
     rangeSlot("times the sale popup opened by itself in this run", 0, 24)});

PackedRecord& record() {
    (void)kSlotsRegistered;
    static PackedRecord r("flower_sale_config", kLength);
    return r;
}
int clampPack(int pack) { return std::clamp(pack, 0, kFlowerSalePacks - 1); }
int clampSlot(int slot) { return std::clamp(slot, 0, 2); }
}  // namespace

int flowerSaleTimeLeft() { return activityTimeLeft(kActivityFlowerSale, kFlowerSaleWindow); }

void resetFlowerSale() {
    auto& v = record().freshKeeping(kLength, {});
    // Option 0 is a valid choice, so unchosen has to be -1; a 0 here would read as the first
    // option already picked.
    std::fill(v.begin(), v.begin() + 9, -1);
    record().save();
}

bool canShowFlowerSale() {
    const int left = flowerSaleTimeLeft();
    const int hours = left > 0 ? left / 3600 : 0;
    // With 86,399 seconds left, hours is 23 and zero shows pass. After one show the sum is 24,
    // until the time left drops below 82,800 and hours becomes 22.
    return record().get(kShowsSlot) + hours == 23;
}

void flowerSaleMarkShown() { record().change(kShowsSlot, 1); }
int flowerSaleShows() { return record().get(kShowsSlot); }

int flowerSaleSlots(int pack) { return clampPack(pack) == 2 ? 3 : 2; }
int flowerSaleCoins(int pack) { return kCoins[static_cast<std::size_t>(clampPack(pack))]; }

FlowerReward flowerSaleOption(int pack, int slot, int option) {
    return kOptions[static_cast<std::size_t>(clampPack(pack))][static_cast<std::size_t>(clampSlot(slot))]
                   [static_cast<std::size_t>(std::clamp(option, 0, 3))];
}

int flowerSaleChoice(int pack, int slot) {
    // Three places per pack even where two are used: pack 2, slot 1 is index 7.
    const int c = record().get(clampPack(pack) * 3 + clampSlot(slot));
    return c < 0 ? -1 : std::min(c, 3);
}

void setFlowerSaleChoice(int pack, int slot, int option) {
    // The clamp turns -1 into option 0, so a choice can be changed here but not cleared;
    // resetFlowerSale clears it.
    record().set(clampPack(pack) * 3 + clampSlot(slot), std::clamp(option, 0, 3));
}

bool anyFlowerSaleChoice() {
    for (int i = 0; i < 9; ++i)
        if (record().get(i) >= 0) return true;
    return false;
}

int firstUnchosenFlowerSlot(int pack) {
    // Stops at the pack's own slot count, so the unused third place of packs 0 and 1 cannot hold
    // back a purchase.
    for (int s = 0; s < flowerSaleSlots(pack); ++s)
        if (flowerSaleChoice(pack, s) < 0) return s;
    return -1;
}

int flowerSaleBought(int pack) { return std::clamp(record().get(kBoughtSlot + clampPack(pack)), 0, kFlowerSaleBuyLimit); }
void addFlowerSaleBought(int pack) { record().change(kBoughtSlot + clampPack(pack), 1); }

FlowerReward deliverFlowerSalePurchase(int pack, int part) {
    if (part <= 0) return {11, flowerSaleCoins(pack)};
    // A slot never chosen delivers its first option.
    const int c = std::max(0, flowerSaleChoice(pack, part - 1));
    return flowerSaleOption(pack, part - 1, c);
}

bool requestFlowerSalePack(int pack) {
    if (firstUnchosenFlowerSlot(pack) >= 0) return false;
    sendJavaMessage(kFlowerSaleFirstRequest + clampPack(pack));
    return true;
}

int deliverNextFlowerSalePack() {
    for (int p = 0; p < kFlowerSalePacks; ++p) {
        if (!isItemBought(kFlowerSaleFirstItem + p)) continue;
        // Cleared before granting, so the same report is not delivered twice.
        markItemBought(kFlowerSaleFirstItem + p, false);
        // The bound is inclusive because part 0 is the coins: pack 2 runs parts 0 to 3.
        for (int part = 0; part <= flowerSaleSlots(p); ++part) {
            const FlowerReward r = deliverFlowerSalePurchase(p, part);
            if (r.count > 0) addItemCount(r.kind, r.count);
        }
        addFlowerSaleBought(p);
        // One pack per call; with two pending, a caller has to call again until it gets -1.
        return p;
    }
    return -1;
}

}  // namespace game
