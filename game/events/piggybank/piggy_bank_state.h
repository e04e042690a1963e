// Piggy bank state and rules: its own six-day period from level 25, the saved coins, the show ladder
// and the buy-out; no nodes.
#pragma once

namespace game {

constexpr int kPiggyFullCoins = 65'000;   // fullCoinsCount
constexpr int kPiggyOpenCoins = 40'000;   // openCoinsCount
constexpr int kPiggyPeriod = 518'400;
constexpr int kPiggyLowestLevel = 25;
constexpr int kPiggyLastDay = 86'399;
constexpr int kPiggyItem = 18;
constexpr int kPiggyRequest = 68;

// Seconds left of the period, or -1 (no bank below level 25, or the pause after a period). Opens a
// new period when none was stored or the pause is over; an end too far ahead is brought back.
int piggyBankTimeLeft();
bool piggyBankIsBoughtOut();
int piggyBankCoins();     // capped at 65,000
int piggyBankRawCoins();  // as stored
void piggyBankAddCoins(int amount);
bool canShowPiggyBank();
void piggyBankMarkShown();
void piggyBankMarkBoughtOut();
void piggyBankStartPeriod();
bool piggyBankGuideShown();
void setPiggyBankGuideShown();
// A won level: whether the fill popup should open (time left, not bought out, not full).
bool piggyBankFillsAfterWin();
// The fill of one won level, 3,000..3,999, from a random number.
int piggyBankFillAmount(int random);
// The values the fill's count-down shows: 4/5, 3/5, 2/5, 1/5 of the amount, then 0.
int piggyBankCountdownStep(int amount, int step);
// Item 18: the counter lowered, min(coins, 65,000) credited and the bank bought out, in one step.
// The coins paid, or -1 when no purchase was pending (0 for a report after the bank was bought out).
int deliverPiggyBankPurchase();

}  // namespace game
