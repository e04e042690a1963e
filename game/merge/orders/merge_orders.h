// Merge orders: the stored list, its four-hour window, generation from the reward tables, counting and delivery.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/merge/items/merge_items.h"

namespace game {

constexpr int kMergeOrderWindow = 14400;
constexpr int kMergeOrderRefreshCost = 500;
constexpr int kMergeOrderMax = 7;

struct MergeOrderData {
    int rewardItem = 0;
    int rewardCount = 0;
    int firstType = 0;
    int secondType = 0;
    int firstLevel = 0;
    int secondLevel = 0;
    int firstOnBoard = 0;   // run-time counts, not stored
    int secondOnBoard = 0;
    bool ready() const { return firstOnBoard >= 1 && secondOnBoard >= 1; }
};

std::vector<MergeOrderData>& mergeOrderList();
int mergeOrderCount();
// Seconds left of the window; negative when a new window began now (the caller regenerates).
std::int64_t mergeOrderSecondsLeft();
void loadMergeOrders();
void generateMergeOrders();
void fillMergeOrderForLevel(int level, MergeOrderData& order, const std::vector<int>& kinds,
                            const std::vector<int>& counts);
bool countMergeOrderItems();
void resetMergeOrders();
std::string formatMergeOrders(const std::vector<MergeOrderData>& orders);
// The chains the board may make at the current build, without the theme test.
int unlockedChainCountForOrders();

enum class OrderDelivery { Delivered, ItemsMissing, NoRoom };
// Recounts, then takes both items (board first, else storage) and grants the reward, in one step.
// Chest rewards (35 to 37) go on the board as wild items of level 4.
OrderDelivery deliverMergeOrder(std::size_t index);

}  // namespace game
