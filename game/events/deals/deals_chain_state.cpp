// Deals chain: the record, the deal table, the show rule and the paid deal.
#include "game/events/deals/deals_chain_state.h"

#include <algorithm>
#include <array>

#include "game/app/game_clock.h"
#include "game/level/level_flow.h"
#include "game/progress/items/item_inventory.h"
#include "game/app/packed_record.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {

namespace {

// Turns a chain position into rewards through a fixed table whose later rows loop, and keeps the
// position, last show time and requested deal in one stored record. A free deal is granted from
// the open position. A priced deal takes two calls: requestDeal stores its index, and
// payDealsChainPurchase later grants from that stored index, so the chain may have been reset in
// between.
constexpr int kNoPending = -1;

const bool kSlotsRegistered = registerRecordSlots(
    "wonderdeals_config",
    {countSlot("chain position (index of the open deal)"),
     timeSlot("clock time of the last automatic show"),
     rangeSlot("deal index of the last purchase request", -1, kRecordCountCap)});

PackedRecord& record() {
    (void)kSlotsRegistered;
    static PackedRecord r("wonderdeals_config", 3);
    return r;
}

using Row = std::array<int, 10>;
// The leading count ends a row's pairs, not a zero, because kind 0 is itself used as a reward. {2,
// 0, 11, 1000, 7, 20} is a free deal of 1000 of kind 11 and 20 of kind 7.
constexpr std::array<Row, kDealsChainRows> kDeals{{
    {1, 0, 11, 1000},
    {1, 0, 6, 1},
    {1, 0, 11, 1000},
    {1, 0, 2, 2},
    {4, 299, 3, 2, 4, 2, 11, 10000, 1, 2},
    {1, 0, 11, 2000},
    {1, 0, 2, 2},
    {4, 0, 6, 2, 4, 2, 0, 1, 5, 2},
    {1, 0, 7, 20},
    {1, 0, 6, 1},
    {1, 0, 5, 1},
    {2, 0, 11, 1000, 7, 20},
    {4, 299, 4, 2, 6, 2, 0, 1, 3, 2},
    {1, 0, 8, 20},
    {1, 0, 6, 1},
    {4, 0, 5, 2, 4, 2, 1, 2, 3, 2},
    {1, 0, 2, 2},
    {1, 0, 11, 2000},
    {1, 0, 4, 1},
    {1, 0, 11, 2000},
    {1, 0, 11, 1000},
    {1, 0, 3, 1},
    {1, 0, 2, 2},
    {4, 299, 4, 2, 6, 2, 11, 10000, 1, 2},
    {1, 0, 11, 2000},
    {1, 0, 2, 2},
    {4, 0, 4, 2, 3, 2, 0, 2, 6, 2},
    {1, 0, 5, 2},
    {1, 0, 7, 20},
    {1, 0, 4, 1},
    {1, 0, 11, 2000},
    {1, 0, 11, 1000},
    {1, 0, 3, 1},
}};

void grant(const std::vector<std::pair<int, int>>& rewards) {
    for (const auto& [kind, amount] : rewards) addItemCount(kind, amount);
}

}  // namespace

int dealsChainTimeLeft() { return activityTimeLeft(kActivityDealsChain, kDealsChainWindow); }

void resetDealsChain() {
    const int pending = record().get(2);
    record().freshKeeping(3, {2});
    record().values()[2] = pending;
    record().save();
}

bool canShowDealsChain() {
    // Both bounds are strict: after a show at 5000 the next can come at 6201, and the player must
    // have reached level 32.
    if (gameClockSeconds() - record().get(1) <= 1200 || playerLevel() <= 31) return false;
    const int left = dealsChainTimeLeft();
    return left >= 1 && left <= kDealsChainWindow;
}

void markDealsChainShown() { record().set(1, static_cast<std::int32_t>(gameClockSeconds())); }

int dealsChainPosition() { return std::max(0, record().get(0)); }

int dealRow(int deal) {
    if (deal < 0) return 0;
    // Deal 33 maps to row 12, deal 53 to row 32 and deal 54 to row 12 again.
    return deal < kDealsChainRows ? deal : (deal - kDealsChainRows) % 21 + 12;
}

int dealRewardAt(int deal, int k) {
    if (k < 0 || k > 9) return 0;
    return kDeals[static_cast<std::size_t>(dealRow(deal))][static_cast<std::size_t>(k)];
}

int dealPrice(int deal) { return dealRewardAt(deal, 1); }

std::vector<std::pair<int, int>> dealRewards(int deal) {
    std::vector<std::pair<int, int>> out;
    const int n = dealRewardAt(deal, 0);
    // The cap of 4 keeps the last pair at entries 8 and 9, the end of a row.
    for (int d = 0; d < n && d < 4; ++d) out.emplace_back(dealRewardAt(deal, 2 + 2 * d), dealRewardAt(deal, 3 + 2 * d));
    return out;
}

int pendingDealIndex() { return record().get(2); }
void setPendingDealIndex(int n) { record().set(2, n); }

std::vector<std::pair<int, int>> takeFreeDeal() {
    const int deal = dealsChainPosition();
    if (dealPrice(deal) != 0) return {};
    auto rewards = dealRewards(deal);
    grant(rewards);
    record().set(0, deal + 1);
    return rewards;
}

void requestDeal(int deal) { setPendingDealIndex(deal); }

bool dealsChainPurchasePending() {
    const int deal = pendingDealIndex();
    return deal >= 0 && dealPrice(deal) != 0;
}

std::vector<std::pair<int, int>> payDealsChainPurchase() {
    const int deal = pendingDealIndex();
    if (deal < 0 || dealPrice(deal) == 0) {
        // An index that points at a free deal is cleared here, so it does not stay stored; -1
        // needs no write.
        if (deal != kNoPending) setPendingDealIndex(kNoPending);
        return {};
    }
    auto rewards = dealRewards(deal);
    grant(rewards);
    auto& v = record().values();
    // After a reset the stored deal can differ from the open one: with 20 pending and the chain at
    // 0, deal 20 is granted and the position stays 0.
    if (deal == dealsChainPosition()) v[0] = deal + 1;
    v[2] = kNoPending;
    // One save stores the new position together with the cleared request, which keeps a second
    // report from paying again.
    record().save();
    return rewards;
}

}  // namespace game
