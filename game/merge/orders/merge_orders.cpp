// Merge orders: the stored list "merge_order_datas", the window "merge_order_end", generation and counting.
#include "game/merge/orders/merge_orders.h"

#include <string>

#include "engine/base/process_state.h"
#include "engine/platform/settings.h"
#include "game/app/game_clock.h"
#include "game/app/random_helpers.h"
#include "game/app/settings_access.h"
#include "game/merge/board/merge_board_state.h"
#include "game/merge/board/merge_bubbles.h"
#include "game/merge/collection/merge_collection.h"
#include "game/app/packed_record.h"
#include "game/progress/items/item_inventory.h"

namespace game {
namespace {

// Builds the merge orders, keeps them in one in-memory list and mirrors that list to Settings.
// Loading checks the time window first: an expired window leads to new orders, a running one to
// the stored record, with generation as the fallback when the list is still empty. Each path ends
// in a recount against the saved board, because the counts are not stored. The list is shared by
// reference and rebuilt in place, so other code should keep indexes, not pointers to orders.
struct OrderTable {
    int level;
    // Parallel lists: counts[i] goes with kinds[i], so at level 9 item 11 pays 12000.
    std::vector<int> kinds, counts;
};
const std::vector<OrderTable>& orderTables() {
    static const std::vector<OrderTable> t = {
        {7, {2, 11, 3, 6, 5, 4}, {5, 4000, 2, 2, 2, 2}},
        {8, {2, 11, 3, 6, 5, 4, 1}, {8, 6000, 4, 3, 3, 4, 1}},
        {9, {11, 3, 6, 5, 4, 1}, {12000, 6, 5, 5, 6, 2}},
        {10, {11, 3, 6, 5, 4, 0, 1}, {15000, 8, 7, 7, 9, 2, 3}},
        {11, {11, 3, 6, 5, 4, 0, 1}, {26000, 12, 10, 10, 12, 3, 4}},
        {12, {11, 3, 6, 5, 4, 0, 1}, {40000, 24, 20, 20, 24, 5, 8}},
        {14, {11, 3, 6, 5, 4, 0, 1}, {60000, 30, 25, 25, 25, 7, 10}}};
    return t;
}
const OrderTable& tableFor(int level) {
    for (const auto& t : orderTables())
        if (t.level == level) return t;
    // A level without a table, such as 13, gets the level 7 one.
    return orderTables().front();
}

constexpr int kOrderFields = 6;
// The largest count an order table pays.
constexpr int kOrderRewardCap = 60000;
const bool kOrderSlots = registerStoredFields(
    "merge_order_datas",
    repeatedGroup({indexSlot("reward item", kItemKindCount), countSlot("reward count", kOrderRewardCap),
                   rangeSlot("first type", 0, kMergeKindMax), rangeSlot("first level", 0, kMergeMaxTableLevel),
                   rangeSlot("second type", 0, kMergeKindMax), rangeSlot("second level", 0, kMergeMaxTableLevel)},
                  kMergeOrderMax));

// The unsigned cast keeps a negative random value from giving a negative index: -1 with n = 10
// gives 5. An n of 0 gives 0.
int draw(int n) { return n > 0 ? static_cast<int>(static_cast<unsigned>(randomInt()) % static_cast<unsigned>(n)) : 0; }

}  // namespace

std::vector<MergeOrderData>& mergeOrderList() {
    static std::vector<MergeOrderData> list;
    static const bool registered = [] {
        engine::addResetHook("merge orders", [] { list.clear(); });
        return true;
    }();
    (void)registered;
    return list;
}

int mergeOrderCount() {
    // Highest step first, as the first match wins; below the last step there are no orders.
    if (isMergeItemUnlocked(7, 14)) return 7;
    if (isMergeItemUnlocked(8, 13)) return 5;
    if (isMergeItemUnlocked(7, 9)) return 4;
    if (isMergeItemUnlocked(1, 7)) return 3;
    return 0;
}

std::int64_t mergeOrderSecondsLeft() {
    auto& store = engine::Settings::instance();
    const std::int64_t end = store.getInt("merge_order_end", 0);
    const std::int64_t now = gameClockSeconds();
    // An end further off than a full window, say now + 20000 after the clock went back, counts as
    // expired too. The result is therefore 1 to 14400, or -1 once the new end is stored.
    if (end != 0 && end > now && end - now <= kMergeOrderWindow) return end - now;
    store.setInt("merge_order_end", static_cast<int>(now + kMergeOrderWindow));
    return -1;
}

std::string formatMergeOrders(const std::vector<MergeOrderData>& orders) {
    std::string text;
    for (const auto& o : orders)
        for (int v : {o.rewardItem, o.rewardCount, o.firstType, o.firstLevel, o.secondType, o.secondLevel}) {
            if (!text.empty()) text += "*";
            text += std::to_string(v);
        }
    return text;
}

void loadMergeOrders() {
    if (mergeOrderSecondsLeft() < 0) {
        generateMergeOrders();
        return;
    }
    auto& list = mergeOrderList();
    (void)kOrderSlots;
    const std::string text = engine::Settings::instance().getString("merge_order_datas", "");
    if (text.size() > 10) {
        StoredFields f("merge_order_datas", text);
        // 18 fields are three orders, the smallest set generated. A shorter record leaves the list
        // as it was.
        if (f.stored() > 17) {
            list.clear();
            // Stops at the last whole group of six; 20 fields give three orders.
            for (std::size_t g = 0; g + kOrderFields <= f.size(); g += kOrderFields) {
                MergeOrderData o;
                o.rewardItem = f[g];
                o.rewardCount = f[g + 1];
                o.firstType = f[g + 2];
                o.firstLevel = f[g + 3];
                o.secondType = f[g + 4];
                o.secondLevel = f[g + 5];
                list.push_back(o);
            }
        } else {
            f.damage(std::to_string(f.stored()) + " fields, no orders");
        }
        if (f.stored() % kOrderFields != 0) f.damage("an order cut short");
    }
    if (list.empty()) generateMergeOrders();
    else countMergeOrderItems();
}

void fillMergeOrderForLevel(int level, MergeOrderData& order, const std::vector<int>& kinds,
                            const std::vector<int>& counts) {
    const int k = unlockedChainCountForOrders();
    const int c = draw(static_cast<int>(kinds.size()));
    order.rewardItem = kinds.empty() ? 0 : kinds[static_cast<std::size_t>(c)];
    order.rewardCount = counts.size() > static_cast<std::size_t>(c) ? counts[static_cast<std::size_t>(c)] : 0;
    order.firstType = 0;
    const unsigned s = static_cast<unsigned>(randomInt());
    for (int j = 0; j < k && order.firstType == 0; ++j) {
        // Walks the k chains round from a random start: k = 8 and s = 13 try 6, 7, 8, 1 and so on.
        // This pass takes an unlocked item, the next any chain long enough; if both fail, the type
        // stays 0.
        const int t = 1 + static_cast<int>((s + static_cast<unsigned>(j)) % static_cast<unsigned>(k));
        if (isMergeItemUnlocked(t, level)) order.firstType = t;
    }
    for (int j = 0; j < k && order.firstType == 0; ++j) {
        const int t = 1 + static_cast<int>((s + static_cast<unsigned>(j)) % static_cast<unsigned>(k));
        if (mergeChainMaxLevel(t) >= level) order.firstType = t;
    }
    order.firstLevel = level;
    order.secondType = 1 + draw(k);
    order.secondLevel = 1 + draw(5);
}

void generateMergeOrders() {
    const int n = mergeOrderCount();
    auto& list = mergeOrderList();
    if (n >= 3) {
        list.clear();
        for (int i = 0; i < n; ++i) {
            MergeOrderData o;
            if (i == 1) {
                // The second order pays chest 35 + d, with more kinds open at higher counts. With
                // d = 2, about one draw in five asks level 14 for two of item 37, the rest level
                // 13 for one.
                const int d = n == 3 ? 0 : n == 4 ? draw(2) : draw(3);
                o.rewardItem = 35 + d;
                if (draw(100) >= 80) {
                    o.rewardCount = 2;
                    o.firstLevel = 10 + 2 * d;
                } else {
                    o.rewardCount = 1;
                    o.firstLevel = 9 + 2 * d;
                }
                o.firstType = 7 + draw(2);
                o.secondType = 1 + draw(8);
                o.secondLevel = 1 + draw(5);
            } else {
                int level = 7;
                if (n == 4) level = 7 + draw(3);
                else if (n == 5) level = 7 + draw(6);
                else if (n == 7) {
                    // Levels 7 to 14 without 12; 13 has no table and turns into 7, which makes 7
                    // twice as likely as any other.
                    do level = 7 + draw(8);
                    while (level == 12);
                    if (level == 13) level = 7;
                }
                const OrderTable& t = tableFor(level);
                fillMergeOrderForLevel(level, o, t.kinds, t.counts);
            }
            list.push_back(o);
        }
    }
    if (!list.empty()) engine::Settings::instance().setString("merge_order_datas", formatMergeOrders(list));
    countMergeOrderItems();
}

bool countMergeOrderItems() {
    auto& list = mergeOrderList();
    for (auto& o : list) o.firstOnBoard = o.secondOnBoard = 0;
    // Reads the saved board, so it needs no open merge screen; without a valid record the counts
    // stay 0.
    const auto record = parseBoardRecord(engine::Settings::instance().getString(mergeBoardKey()));
    if (!record) return false;
    for (int i = 0; i < kMergeCellCount; ++i) {
        const MergeItemData item = (*record)[static_cast<std::size_t>(i)];
        // Cell i is column i % kMergeColumns, row i / kMergeColumns. Items with a second or more
        // of bubble time left don't count.
        if (item.kind == 0 || bubbleSecondsLeft(i % kMergeColumns, i / kMergeColumns) >= 1) continue;
        for (auto& o : list) {
            if (item == MergeItemData(o.firstType, o.firstLevel)) ++o.firstOnBoard;
            if (item == MergeItemData(o.secondType, o.secondLevel)) ++o.secondOnBoard;
        }
    }
    for (const auto& o : list)
        if (o.ready()) return true;
    return false;
}

void resetMergeOrders() {
    auto& store = engine::Settings::instance();
    store.setString("merge_order_datas", "");
    // 0 makes the next mergeOrderSecondsLeft() start a new window.
    store.setInt("merge_order_end", 0);
    mergeOrderList().clear();
}

}  // namespace game
