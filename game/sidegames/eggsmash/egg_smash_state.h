// Egg smash: the "egg_smash_config" record, window, show rule, price, prize draw, smash and board change.
#pragma once
#include <array>
#include <vector>

namespace game {

constexpr int kEggRecordLength = 40;
constexpr int kEggWindow = 259200;
constexpr int kEggTicketsItem = 53;
constexpr int kEggBigBox = 54;
constexpr int kEggSmallBox = 55;

struct EggReward {
    int kind = -1, count = 0;
    bool operator==(const EggReward&) const = default;
};

void loadEggSmashConfig();
void saveEggSmashConfig();
int eggSmashTimeLeft();
void resetEggSmash();

void addEggTickets(int n);
int eggTickets();
// From 1 (a stored value below reads 1).
int eggSmashBoard();
int eggSmashPrice();
bool hasTicketsForSmash();
int eggSmashGuideStep();
void setEggSmashGuideStep(int step);
bool mayShowEggSmash();

// Slot accessors.
int eggSmashesDone();
void addEggSmashDone();
// Prize slot (0..9) of smash k (0-based); -1 while not drawn or out of range.
int eggSmashPrizeOf(int k);
void setEggSmashPrizeOf(int k, int prize);
bool eggPrizeWon(int prize);
void setEggPrizeWon(int prize, bool won);
bool eggSmashed(int egg);
void setEggSmashed(int egg, bool smashed);
bool eggHammerArmed();
void setEggHammerArmed(bool armed);
int eggShopPosition();
void advanceEggShopPosition();
void setEggShopPosition(int position);
bool eggShopInTail();
void setEggShopInTail(bool on);
// 0 or 1 (a stored value outside reads 0).
int eggRewardSet();

// The reward of prize slot p (0..9) in set s (0..1).
EggReward eggReward(int set, int prize);

// The prize order from nine distinct draws of 1..9 and one more random number.
std::array<int, 10> eggPrizeOrder(const std::array<int, 9>& d, int r);
// Draws the order of the current board when it is not drawn yet.
void drawEggPrizes();

// Pays one smash from the tickets; false (nothing paid) when short. Arms the hammer.
bool payEggSmash();

// One smash of egg e: records it and grants the prize in the same step (an egg box is opened:
// its contents are drawn and granted). Returns what was granted; empty when not armed or the
// board is done. grandPrize tells whether the board is finished.
struct EggSmashResult {
    int prize = -1;
    std::vector<EggReward> granted;
    bool grandPrize = false;
};
EggSmashResult smashEgg(int egg);
// Contents of an egg box of the given kind, drawn now.
std::vector<EggReward> drawEggBox(int boxKind);

// The change of board (without the set switch), then the set switch for the new board.
void startNextEggBoard();
void switchEggBoardSet();

}  // namespace game
