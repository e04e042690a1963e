// Treasure express: the record "treasure_express_config", its prize tables, the spin rule, the
// restart and the purchase of the loaded train (activity 9).
#pragma once
#include <array>
#include <functional>
#include <string>

namespace game {

constexpr int kTreasureExpressPositions = 12;
constexpr int kTreasureExpressCarriages = 4;
constexpr int kTreasureExpressSpinCost = 10;
constexpr int kTreasureExpressRestartCoins = 2000;
constexpr int kTreasureExpressItemEven = 32;  // request 82
constexpr int kTreasureExpressItemOdd = 33;   // request 83

struct ExpressPrize {
    int position = -1;
    int item = -1;
    int count = 0;
};

void loadTreasureExpressRecord();
void saveTreasureExpressRecord();

// end - now inside the one-day window, else -1.
int treasureExpressTimeLeft();
// A new run: 10 tickets, 1 free restart, the light at 8, nothing loaded, the run count + 1.
void treasureExpressResetRound();

int treasureExpressTickets();
int treasureExpressFreeRestarts();
int treasureExpressPosition();        // kept to 0..11
int treasureExpressCollectedCount();  // kept to 0..4
int treasureExpressCollectedAt(int carriage);
int treasureExpressRunCount();
void addTreasureExpressTickets(int n);  // never below 0

// The prize of a board position by the run count's parity; item -1 and count 0 outside 0..11.
int treasureExpressPrizeItem(int position);
int treasureExpressPrizeCount(int position);
ExpressPrize treasureExpressPrize(int position);
bool isTreasureExpressCoinPosition(int position);

// Request 82 and "US$2.99" for an even run count, 83 and "US$6.99" for an odd one.
int treasureExpressPurchaseRequest();
std::string treasureExpressPrice();

// The light's offset a for a spin from p with the loaded carriages as stored; draw() is rand().
// A train with no coin prize in its first two carriages takes one half the time on the third,
// and always on the fourth.
int chooseTreasureExpressOffset(const std::function<int()>& draw);
// Where a light run of a + 25 moves from p stops.
constexpr int treasureExpressStop(int p, int a) { return (p + a + 25) % kTreasureExpressPositions; }

// A spin stored at the press: the 10 tickets, the light's stop and the prize in the next carriage,
// in one save. Refused (nothing changed) with a full train or fewer than 10 tickets.
struct ExpressSpin {
    enum class Result { Spun, Full, TooFew } result = Result::TooFew;
    int from = 0;      // the light's position before
    int offset = 0;    // a: the light makes a + 25 moves
    int stop = 0;
    int carriage = 0;  // where the prize went
};
ExpressSpin spinTreasureExpressStored(const std::function<int()>& draw);

// The restart of a full train: free while a free restart is left, else 2,000 coins; below 2,000
// coins it asks for the coin store and changes nothing.
enum class ExpressRestart { Done, NeedsCoins, NotFull };
ExpressRestart restartTreasureExpress();

// A delivered purchase (items 32/33): the four carriages' prizes paid and the train stored empty in
// one step. Returns the prizes paid; positions outside 0..11 are skipped (item -1).
std::array<ExpressPrize, kTreasureExpressCarriages> payTreasureExpressTrain();

}  // namespace game
