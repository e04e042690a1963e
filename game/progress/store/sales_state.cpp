// Sales rotation rules, sale product tables and payment.
#include "game/progress/store/sales_state.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/platform/settings.h"
#include "game/app/game_clock.h"
#include "game/app/popup_routing.h"
#include "game/level/level_flow.h"
#include "game/progress/store/coin_store_state.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"

namespace game {
namespace {

// Runs the sales rotation from values in the settings and pays bought sale products from one
// table. salesRotationCheckExpired picks the kind with the lowest count, stores its end time and
// clears the shown flag; time left, layer and popup are derived from those values. Payment is
// independent of the rotation: payNextSale goes by purchase marks, so a product is paid even when
// its sale is over.
constexpr const char* kTypeKey = "sales_type";
constexpr const char* kEndKey = "sales_endtime";
constexpr const char* kCanShowKey = "sales_canshow";
constexpr const char* kShowTimesKey = "sales_show_times";
// Once the other counts have all reached this value, none is below kind 0's capped count and kind
// 0 is picked from then on.
constexpr int kKindZeroCountCap = 10'000'000;
constexpr std::array<int, kSaleKindCount> kLayerIds{7, 8, 9, 10, 11, 21, 25};
constexpr int kCoinsKind = 11;

struct SaleProduct {
    int item;
    int layerId;
    int doneKind;
    std::vector<SaleGoods> goods;
};

// In the order the purchase check tests them.
const std::vector<SaleProduct>& saleProducts() {
    // Built on first use and kept, so the pointers from findProduct stay valid. In each row the
    // coins come last, which PurchaseRewardPopup relies on, and done kind -1 marks a bundle sale.
    static const std::vector<SaleProduct> table = {
        {17, 7, 0, {{1, 2}, {0, 2}, {2, 2}, {3, 2}, {5, 2}, {4, 2}, {6, 2}, {kCoinsKind, 70000}}},
        {16, 8, 1, {{3, 2}, {5, 2}, {4, 2}, {6, 2}, {kCoinsKind, 92000}}},
        {15, 9, 2, {{1, 2}, {0, 2}, {2, 2}, {3, 2}, {5, 2}, {4, 2}, {6, 2}, {kCoinsKind, 12000}}},
        {14, 10, 3, {{0, 11}, {kCoinsKind, 96000}}},
        {13, 11, 4, {{kCoinsKind, 135000}}},
        {48, 21, 5, {{0, 1}, {1, 1}, {2, 5}, {12, 1}, {kCoinsKind, 182000}}},
        {50, 25, -1, {{2, 5}, {5, 4}, {1, 4}, {kCoinsKind, 60000}}},
        {51, 25, -1, {{4, 10}, {1, 6}, {0, 2}, {kCoinsKind, 150000}}},
        {52, 25, -1, {{3, 10}, {1, 10}, {0, 9}, {kCoinsKind, 345000}}},
        {53, 25, -1, {{2, 5}, {5, 4}, {1, 20}, {4, 10}, {0, 11}, {3, 10}, {kCoinsKind, 555000}}},
    };
    return table;
}

const SaleProduct* findProduct(int item) {
    for (const auto& p : saleProducts())
        if (p.item == item) return &p;
    return nullptr;
}

std::string showTimesKey(int kind) { return kShowTimesKey + std::to_string(kind); }

// The stored end as whole seconds; a stray value (not finite, out of range) clamps.
std::int64_t storedEnd() {
    const double e = engine::Settings::instance().getDouble(kEndKey, 0.0);
    if (!std::isfinite(e)) return 0;
    // 9.0e18 stays under the int64 limit of about 9.22e18, so the cast is defined and there is
    // room to subtract the clock.
    constexpr double kMax = 9.0e18;
    if (e >= kMax) return static_cast<std::int64_t>(kMax);
    if (e <= -kMax) return -static_cast<std::int64_t>(kMax);
    return static_cast<std::int64_t>(e);
}

}  // namespace

int pickSaleKind(const std::array<int, kSaleKindCount>& showCounts) {
    int best = 0;
    int lowest = std::min(showCounts[0], kKindZeroCountCap);
    for (int t = 1; t < kSaleKindCount; ++t) {
        // The strict comparison gives ties to the lower kind: counts 3, 2, 2 followed by larger
        // ones pick kind 1.
        if (showCounts[static_cast<std::size_t>(t)] < lowest) {
            lowest = showCounts[static_cast<std::size_t>(t)];
            best = t;
        }
    }
    return best;
}

bool salesRotationCheckExpired() {
    if (playerLevel() < kSalesMinPlayerLevel) return false;
    const std::int64_t e = storedEnd();
    const std::int64_t now = gameClockSeconds();
    // A new sale starts if none was stored, if the last ended more than kSaleGapSeconds ago, or if
    // the end lies further ahead than a sale can last, as after the clock was set back. During a
    // sale and the gap after it nothing changes.
    if (!(e == 0 || now - e > kSaleGapSeconds || e - now > kSaleLengthSeconds)) return false;
    auto& s = engine::Settings::instance();
    std::array<int, kSaleKindCount> counts{};
    for (int t = 0; t < kSaleKindCount; ++t) counts[static_cast<std::size_t>(t)] = s.getInt(showTimesKey(t), 0);
    const int t = pickSaleKind(counts);
    s.setInt(kCanShowKey, 0);
    s.setInt(kTypeKey, t);
    const int c = counts[static_cast<std::size_t>(t)];
    s.setInt(showTimesKey(t), c == std::numeric_limits<int>::max() ? c : c + 1);
    s.setDouble(kEndKey, static_cast<double>(now + kSaleLengthSeconds));
    return true;
}

std::int64_t salesSecondsLeft() {
    const std::int64_t left = storedEnd() - gameClockSeconds();
    return left > 0 && left <= kSaleLengthSeconds ? left : -1;
}

bool salesCanShow() {
    const std::int64_t left = storedEnd() - gameClockSeconds();
    // Despite the key's name, 0 means the popup has not been shown for this sale and 1 that it
    // has.
    return left >= 1 && left <= kSaleLengthSeconds && engine::Settings::instance().getInt(kCanShowKey, 0) == 0;
}

void showCurrentSale() {
    engine::Settings::instance().setInt(kCanShowKey, 1);
    openCurrentSalePopup();
}

int currentSaleKind() { return engine::Settings::instance().getInt(kTypeKey, 0); }

int saleLayerId(int kind) {
    return kind >= 0 && kind < kSaleKindCount ? kLayerIds[static_cast<std::size_t>(kind)] : -1;
}

void openCurrentSalePopup() {
    const int layer = saleLayerId(currentSaleKind());
    if (layer >= 0) showPopupLayer(layer);
}

std::vector<SaleGoods> saleProductGoods(int item) {
    const SaleProduct* p = findProduct(item);
    return p ? p->goods : std::vector<SaleGoods>{};
}

int saleItemLayerId(int item) {
    const SaleProduct* p = findProduct(item);
    return p ? p->layerId : -1;
}

int saleDoneKind(int item) {
    const SaleProduct* p = findProduct(item);
    return p ? p->doneKind : -1;
}

SalePayment payNextSale() {
    SalePayment out;
    for (const auto& p : saleProducts()) {
        if (!isItemBought(p.item)) continue;
        // The purchase is marked off before the goods are added, and the loop returns after one
        // product, so several pending purchases need several calls. With items 14 and 17 pending,
        // 17 is paid first.
        markItemBought(p.item, false);
        for (const auto& g : p.goods) {
            if (g.kind == kCoinsKind) addCoins(g.count);
            else addItemCount(g.kind, g.count);
        }
        out.item = p.item;
        out.doneKind = p.doneKind;
        out.bundle = p.item >= kFirstBundleSaleItem ? p.item - kFirstBundleSaleItem : -1;
        return out;
    }
    return out;
}

}  // namespace game
