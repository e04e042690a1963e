// Card-run rules: slot types, cycle set-up, the run's steps and the reward of a full bar; no nodes.
#pragma once
#include <array>

namespace game::card_run {

constexpr int kMaxSlots = 6;
constexpr int kWildType = 7;  ///< counts as any suit
constexpr int kWildSuitKind = 5;
enum Reward { kCoinsReward = 0, kExtraCardsReward = 1, kWildCardsReward = 2 };
constexpr int kCoinsPerMultiplier = 100;

// Suit 0..3 gives 1..4, the wild kind gives 7; anything else 0 (no slot filled).
int slotType(int suitKind);

struct Cycle {
    int reward = kExtraCardsReward;
    int slots = 5;
};
// Cycle k from its draws: roll100 = rand() % 100 (cycle 0), roll3 = rand() % 3 (cycles 3 and more).
Cycle cycleFor(int k, int previousReward, int roll100, int roll3);
// The same over the process generator.
Cycle drawCycle(int k, int previousReward);

struct RunRecord {
    int length = 0;  ///< m
    int slots = 5;   ///< n
    std::array<int, kMaxSlots> types{};
    int reward = kExtraCardsReward;
    int cycle = 0;  ///< k: rewards paid in this level
    int previousReward = kExtraCardsReward;  ///< reward of cycle k - 1
};

// m = 0, slots empty, the cycle of run.cycle set up again.
void resetRun(RunRecord& run);
void breakRun(RunRecord& run);  ///< m = 0, slots empty

struct Advance {
    int slot = -1;      ///< slot that took the type, -1 when none did
    bool full = false;  ///< the bar is full: pay the reward
};
Advance advanceRun(RunRecord& run, int suitKind);
// One step back; the slot emptied, or -1.
int undoRunStep(RunRecord& run);
// The next cycle after a paid reward: m = 0, k += 1, slots empty, cycle set up by the new k.
void nextCycle(RunRecord& run);

// 4 when the non-wild filled slots are one suit (none counts as one suit), 2 one colour, else 1.
int multiplier(const RunRecord& run);
// Coins (c x 100) for the coin reward, else c cards.
int rewardAmount(int reward, int mult);

}  // namespace game::card_run
