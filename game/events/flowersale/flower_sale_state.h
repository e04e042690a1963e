// Flower sale record and rules over "flower_sale_config" (activity 11): choices, purchases, shows and the offer tables; no nodes.
#pragma once

namespace game {

constexpr int kFlowerSaleWindow = 86'400;
constexpr int kFlowerSalePacks = 3;
constexpr int kFlowerSaleFirstItem = 34;     // bought items 34, 35, 36
constexpr int kFlowerSaleFirstRequest = 84;  // requests 84, 85, 86
constexpr int kFlowerSaleBuyLimit = 2;

struct FlowerReward {
    int kind = 0;
    int count = 0;
};

int flowerSaleTimeLeft();
void resetFlowerSale();
// The sale popup may open by itself: one show per hour of the window, from the first hour on.
bool canShowFlowerSale();
void flowerSaleMarkShown();
int flowerSaleShows();

// Slots of a pack: 2 for packs 0 and 1, 3 for pack 2.
int flowerSaleSlots(int pack);
int flowerSaleCoins(int pack);
FlowerReward flowerSaleOption(int pack, int slot, int option);  // option 0..3
// The stored choice read into 0..3 (a slot never chosen reads -1).
int flowerSaleChoice(int pack, int slot);
void setFlowerSaleChoice(int pack, int slot, int option);
bool anyFlowerSaleChoice();
// The first slot of the pack without a choice, or -1 when all are chosen.
int firstUnchosenFlowerSlot(int pack);
int flowerSaleBought(int pack);  // 0..2
void addFlowerSaleBought(int pack);
// Part 0 the coins, part k the chosen option of slot k - 1 (clamped to 0..3).
FlowerReward deliverFlowerSalePurchase(int pack, int part);
// The purchase request of a pack when every slot is chosen; false (nothing sent) otherwise.
bool requestFlowerSalePack(int pack);
// A reported pack: its counter lowered, every part granted and the purchase counted, in one step.
// The pack delivered, or -1 when none was pending.
int deliverNextFlowerSalePack();

}  // namespace game
