// Monopoly board: its stored keys, price, shop and cell tables and the board rules (activity 4).
#pragma once
#include <array>
#include <vector>

#include "engine/base/math.h"

namespace game {

struct PopupQueueContext;

constexpr int kMonopolyKind = 4;
constexpr int kMonopolyWindow = 432000;
constexpr int kMonopolyCells = 24;
constexpr int kMonopolyBuildings = 12;
constexpr int kMonopolyTicketsPerDice = 12;
constexpr int kMonopolyPacks = 3;
constexpr int kMonopolyPackFirstItem = 89;
constexpr int kMonopolyPackMessageBase = 138;  // + buy tag 1..3
constexpr int kMonopolyBigRewardCoins = 40000;
constexpr int kMonopolyPlaneCell = 6;
constexpr int kMonopolyPlaneSteps = 12;

// The display state the board hands its panels' animations.
enum class MonopolyPanelState { Show = 0, Hide = 1, Hold = 2, HoldLoop = 3 };

// ---- stored keys ----
int monopolyTickets();
void addMonopolyTickets(int n);
int monopolyDiceCount();
// "monopoly_dice_count" (default 3) += n, never below 0.
void addMonopolyDice(int n);
int monopolyPosition();   // 0..23
int monopolyBuildingsBuilt();  // 0..12
int monopolyCash();
void addMonopolyCashStored(int n);  // clamped at 0
int monopolyExtraCoins();
void addMonopolyExtraCoinsStored(int n);  // clamped at 0

int monopolyTimeLeft();
// The end of activity 4 as the last time check read it.
int monopolyEndTime();
bool canShowMonopoly();
void markMonopolyShown();
// A new run: position, buildings, cash and extra coins 0, dice 3; tickets stay.
void resetMonopoly();
// The home queue's turn: opens the board while the window runs and it may show.
bool monopolyQueueCandidate(const PopupQueueContext& context);

// Opening the board: each 12 tickets become 3 dice.
void monopolyOnOpen();

// ---- tables ----
// Price of building i (0..11) in board cash; -1 from 12 on (no price: the big reward instead).
int buildCost(int i);
// The next building's price, or -1 with all twelve built.
int monopolyNextPrice();
struct MonopolyGoods {
    int kind;  // -1: dice (first entry) or empty
    int count;
};
// Pack 0..2 (clamped), four entries each; entry 0 kind -1 is the dice.
const std::array<MonopolyGoods, 4>& shopItems(int pack);
int shopItemsCounts(int pack, int entry);
int monopolyPackDice(int pack);

enum class MonopolyCellKind { Nothing, StartCash, Item, Coins, Lucky, Plane, GiftBox };
struct MonopolyCell {
    MonopolyCellKind kind = MonopolyCellKind::Nothing;
    int item = -1;  // GameItem of Item and Coins cells
    int count = 0;
    engine::Vec2 from{0, 0};  // design point the reward flies from (before the screen shift)
};
const MonopolyCell& monopolyCell(int cell);

// ---- rules ----
struct MonopolyRoll {
    bool rolled = false;  // false: no dice, nothing happens
    int first = 0, second = 0;
    int steps() const { return first + second; }
};
MonopolyRoll monopolyRoll();
// One step on: the cell and its cash, both stored with the step. Returns the cash paid.
struct MonopolyStep {
    int cell;
    int cash;
};
MonopolyStep monopolyStep();

struct MonopolyLanding {
    int cell = 0;
    MonopolyCellKind kind = MonopolyCellKind::Nothing;
    int item = -1, count = 0;   // what was paid (cash for the start cell, the item or coins)
    int lucky = -1;             // 0 cash, 1 die, 2 extra coins
    int steps = 0;              // the plane's further steps
    float offerDelay = 0;       // when the shop offer check runs; < 0: not from the landing
};
// The landing's cell pays at once; the gift box pays through its popup, the plane moves on.
MonopolyLanding monopolyLand(int cell);
// Lucky prize k (0..2): 8,000 cash, 1 die or 5,000 extra coins, paid at once.
void monopolyPayLucky(int k);
// The lucky prize of a landing, kept to show in "monopoly_lucky_show" with its payment until its
// overlay has shown it: -1 when none.
int monopolyLuckyToShow();
void clearMonopolyLuckyToShow();
std::vector<MonopolyGoods> monopolyGiftBoxDraw();

// A whole roll, worked out and stored at the press: the die, each step's cell and cash, the plane's
// steps, the landing's prize, and a gift box's four boxes. The board only replays it.
struct MonopolyPlay {
    MonopolyRoll roll;                 // rolled false: no dice, nothing changed
    int fromCell = 0;
    int cashBefore = 0;                // board cash before the roll, for the counter's replay
    std::vector<MonopolyStep> steps;   // the walk, then the plane's further steps
    int planeAt = -1;                  // steps before the plane takes off; -1: no plane
    MonopolyLanding landing;           // the last cell's, already paid
};
MonopolyPlay monopolyPlayRoll();

// The gift box of a landing, stored from the landing until its claim ("monopoly_gift_box").
bool monopolyGiftBoxPending();
// The pending four boxes; a fresh draw is stored when none is pending.
std::vector<MonopolyGoods> monopolyGiftBoxStart();
int monopolyGiftBoxOpenMask();
// Opens box k (0..3), stored; false when it is open, out of range, three are open or none is pending.
bool monopolyOpenGiftBox(int k);
// Pays the open boxes and ends the gift box, in one step; returns what was paid, by box (kind -1: shut).
std::vector<MonopolyGoods> monopolyClaimGiftBox();

struct MonopolyBuild {
    bool built = false;
    int index = -1;       // the plot built
    int cost = 0;
    std::vector<MonopolyGoods> rewards;  // paid with the building: 2,000 coins, an item, a die
};
// Takes the price and stores the building in one step, and pays its reward; nothing when cash
// does not cover the price or all twelve stand.
MonopolyBuild monopolyBuildNext();
// Twelve built: pays 40,000 + the extra coins and starts the board again, in one step. The coins paid.
int monopolyClaimBigReward();

struct MonopolyActions {
    bool tickets = false;  // the ticket panel shows
    bool roll = false;     // the roll button shows
};
MonopolyActions monopolyActions();
// After a landing's delay: no dice and cash short of the next price.
bool monopolyShopOfferDue();

// The pack delivered last (0..2), for its popup.
int monopolyBuyIndex();
// Grants pack p's dice and items; remembers it as the last delivered.
void monopolyGrantPack(int pack);
// Set while the reward-items popup was opened by the board.
bool monopolyIsMonopoly();
void setMonopolyIsMonopoly(bool on);

}  // namespace game
