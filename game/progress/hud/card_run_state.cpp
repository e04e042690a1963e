// Card-run rules over a plain record; the only outside input is the process generator.
#include "game/progress/hud/card_run_state.h"

#include "game/app/random_helpers.h"

namespace game::card_run {

namespace {
int slotsFor(int reward) { return reward == kCoinsReward ? 4 : 5; }
// Types 1 and 2 share one colour, 3 and 4 the other. Callers must drop 0 and the wild type 7
// first, since both would be given a colour here.
int colourOf(int type) { return type <= 2 ? 0 : 1; }
}  // namespace

int slotType(int suitKind) {
    if (suitKind >= 0 && suitKind <= 3) return suitKind + 1;
    if (suitKind == kWildSuitKind) return kWildType;
    return 0;
}

// In cycle 0 rolls 90 to 99 give coins, ten in a hundred. A negative roll3 still lands in 0..2: -1
// gives 2.
Cycle cycleFor(int k, int previousReward, int roll100, int roll3) {
    int reward;
    if (k <= 0) reward = roll100 > 89 ? kCoinsReward : kExtraCardsReward;
    else if (k == 1) reward = previousReward != kCoinsReward ? kCoinsReward : kExtraCardsReward;
    else if (k == 2) reward = kWildCardsReward;
    else reward = ((roll3 % 3) + 3) % 3;
    return {reward, slotsFor(reward)};
}

Cycle drawCycle(int k, int previousReward) {
    // Only the roll this cycle uses is drawn, so cycles 1 and 2 take nothing from the generator.
    int roll100 = 0, roll3 = 0;
    if (k <= 0) roll100 = randomInt() % 100;
    else if (k >= 3) roll3 = randomInt() % 3;
    return cycleFor(k, previousReward, roll100, roll3);
}

void breakRun(RunRecord& run) {
    run.length = 0;
    run.types.fill(0);
}

void resetRun(RunRecord& run) {
    breakRun(run);
    const Cycle c = drawCycle(run.cycle, run.previousReward);
    run.reward = c.reward;
    run.slots = c.slots;
}

Advance advanceRun(RunRecord& run, int suitKind) {
    Advance a;
    const int before = run.length;
    run.length += 1;
    if (before < run.slots) {
        // Slots fill from the highest index down: with 5 slots the first card takes slot 4 and the
        // fifth takes slot 0.
        a.slot = run.slots - run.length;
        run.types[a.slot] = slotType(suitKind);
    }
    // Equality makes this true on one step only; a run that goes on past the last slot does not
    // report full again.
    a.full = run.length == run.slots;
    return a;
}

int undoRunStep(RunRecord& run) {
    if (run.length <= 0) return -1;
    int slot = -1;
    // A step beyond the last slot filled nothing: at length 6 of 5 the length drops to 5 and -1 is
    // returned.
    if (run.slots >= run.length) {
        slot = run.slots - run.length;
        run.types[slot] = 0;
    }
    run.length -= 1;
    return slot;
}

void nextCycle(RunRecord& run) {
    // Saved before resetRun, which overwrites run.reward and passes previousReward to the draw.
    run.previousReward = run.reward;
    run.cycle += 1;
    resetRun(run);
}

int multiplier(const RunRecord& run) {
    int first = 0;
    bool oneSuit = true, oneColour = true;
    for (int i = 0; i < run.slots && i < kMaxSlots; ++i) {
        const int t = run.types[i];
        // Empty and wild slots are skipped, so 1,1,7,1,1 gives 4, 1,2,1,1,2 gives 2 and 1,3,1,1,1
        // gives 1.
        if (t == 0 || t == kWildType) continue;
        if (first == 0) {
            first = t;
            continue;
        }
        oneSuit = oneSuit && t == first;
        oneColour = oneColour && colourOf(t) == colourOf(first);
    }
    return oneSuit ? 4 : oneColour ? 2 : 1;
}

int rewardAmount(int reward, int mult) { return reward == kCoinsReward ? mult * kCoinsPerMultiplier : mult; }

}  // namespace game::card_run
