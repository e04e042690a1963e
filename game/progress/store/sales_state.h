// The daily sales rotation (one 30-minute sale of seven kinds a day) and the payment of sale products.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace game {

constexpr int kSaleKindCount = 7;
constexpr std::int64_t kSaleLengthSeconds = 1800;
constexpr std::int64_t kSaleGapSeconds = 86399;  // a new sale only when the last ended longer ago
constexpr int kSalesMinPlayerLevel = 19;
constexpr int kBundleSaleCount = 4;
constexpr int kFirstBundleSaleItem = 50;  // items 50..53, requests 100..103

// Starts a new sale when one is due; true when it did.
bool salesRotationCheckExpired();
// end - now while the sale runs (at most 1,800 s ahead), else -1.
std::int64_t salesSecondsLeft();
// The sale runs (1..1,800 s left) and its popup was not yet opened.
bool salesCanShow();
// Marks the popup opened and opens it.
void showCurrentSale();
// Opens the current kind's popup through its layer id; a stray kind opens nothing.
void openCurrentSalePopup();
int currentSaleKind();
// The popup layer of a sale kind, or -1.
int saleLayerId(int kind);
// The kind whose show count is the lowest, the lower kind on a tie (kind 0's count capped at 10,000,000).
int pickSaleKind(const std::array<int, kSaleKindCount>& showCounts);

struct SaleGoods {
    int kind;  // GameItem; 11 is coins
    int count;
};
// What a sale product gives, in grant order (coins last); empty for other items.
std::vector<SaleGoods> saleProductGoods(int item);
// The popup layer a sale product was bought from, or -1.
int saleItemLayerId(int item);
// Done-popup kind of items 17, 16, 15, 14, 13, 48 (0..5), or -1.
int saleDoneKind(int item);

struct SalePayment {
    int item = -1;  // -1: nothing pending
    int doneKind = -1;  // SaleDonePopup kind, or -1 for a bundle sale
    int bundle = -1;    // bundle sale 0..3, or -1
    explicit operator bool() const { return item > 0; }
};
// The first pending sale product in the order 17..13, 48, 50..53: lowers its counter and stores
// its goods in the same step (bundle sales too, so nothing waits on a popup).
SalePayment payNextSale();

}  // namespace game
