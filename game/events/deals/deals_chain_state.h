// Deals chain (activity 14): the "wonderdeals_config" record, the deal table, the show rule and the paid deal.
#pragma once
#include <utility>
#include <vector>

namespace game {

constexpr int kDealsChainWindow = 172800;
constexpr int kDealsChainRows = 33;
constexpr int kDealsChainBoughtItem = 46;
constexpr int kDealsChainRequest = 96;

int dealsChainTimeLeft();
// A new round: the chain and the last show start over; a paid deal still awaiting its report is kept.
void resetDealsChain();
bool canShowDealsChain();
void markDealsChainShown();

int dealsChainPosition();
// The table row a deal index shows: rows 12..32 repeat after the first 33 deals.
int dealRow(int deal);
// Entry k (0..9) of the deal's row: count, price in cents, then (kind, amount) pairs; 0 past 9.
int dealRewardAt(int deal, int k);
int dealPrice(int deal);
std::vector<std::pair<int, int>> dealRewards(int deal);

int pendingDealIndex();
void setPendingDealIndex(int n);

// Grants the open free deal and moves the chain on, in one stored step; what was granted (empty when
// the open deal is not free).
std::vector<std::pair<int, int>> takeFreeDeal();
// The paid deal's request: its index is stored with it.
void requestDeal(int deal);
// A paid deal was requested and not yet paid (what a report of item 46 pays).
bool dealsChainPurchasePending();
// The report of item 46: pays the stored deal once (moving the chain on when it is the open one) and
// clears it; a cleared or free deal pays nothing. What was granted.
std::vector<std::pair<int, int>> payDealsChainPurchase();

}  // namespace game
