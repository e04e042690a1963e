// Wish wheel keys, the gated draw, the best bonus and the pack with its delivery.
#include <set>

#include "../../progress/progress_test_util.h"
#include "engine/platform/random.h"
#include "game/app/popup_routing.h"
#include "game/events/wishwheel/wish_wheel_state.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/store/coin_store_state.h"

namespace game {
namespace {

// Tests the wish wheel through its stored keys alone, with no scene. A draw depends on the stored
// spin count and the random generator and raises that count itself, so the helpers put the count
// back before each draw: one collects the slots that can come up, the other finds a seed that
// forces a given slot. Full spins then add the ticket cost and the best-bonus rule, and the
// delivery turns the bonus into pack counts and starts the wheel over.
class WishWheelState : public progress_test::StateTest {
protected:
    std::set<int> drawnAfter(int spins, int draws) {
        std::set<int> slots;
        for (int i = 0; i < draws; ++i) {
            store().setInt("ww_spin_times", spins);
            slots.insert(drawWishWheelSlot());
            EXPECT_EQ(wishWheelSpinTimes(), spins + 1) << "the count is stored by the draw";
        }
        return slots;
    }
    // Seeds the generator so that the next draw after `spins` spins is `slot`.
    void seedFor(int slot, int spins) {
        // A trial draw uses up random numbers and raises the count, so both are set again before
        // returning. The caller's next draw then repeats the one that matched. FAIL only leaves
        // this helper, and it needs a void function to do so.
        for (unsigned s = 1; s < 5000; ++s) {
            engine::Random::seed(s);
            store().setInt("ww_spin_times", spins);
            if (drawWishWheelSlot() == slot) {
                engine::Random::seed(s);
                store().setInt("ww_spin_times", spins);
                return;
            }
        }
        FAIL() << "no seed draws slot " << slot;
    }
};

TEST_F(WishWheelState, KeysReadWithTheirRules) {
    EXPECT_EQ(wishWheelTickets(), 10) << "absent: 10";
    EXPECT_EQ(wishWheelBonusPercent(), 30);
    store().setInt("wwt", -4);
    store().setInt("wwreward", 12);
    EXPECT_EQ(wishWheelTickets(), 0);
    EXPECT_EQ(wishWheelBonusPercent(), 30);
    // The stored -4 already reads as 0, and taking 3 more must store 0. The fallback 99 would show
    // up if the key were missing.
    addWishWheelTickets(-3);
    EXPECT_EQ(store().getInt("wwt", 99), 0) << "never stored below 0";
    // The angle is the slot's index times 45: 100 % sits at slot 0, 30 % at slot 3 (135) and 160 %
    // at slot 6 (270). A percentage no slot has also gives 0, the same angle as 100 %.
    store().setInt("wwreward", 100);
    EXPECT_EQ(wishWheelBonusAngle(), 0);
    store().setInt("wwreward", 30);
    EXPECT_EQ(wishWheelBonusAngle(), 135);
    store().setInt("wwreward", 160);
    EXPECT_EQ(wishWheelBonusAngle(), 270);
    store().setInt("wwreward", 55);
    EXPECT_EQ(wishWheelBonusAngle(), 0) << "no slot's percentage";
}

TEST_F(WishWheelState, TheDrawOpensSlotsBySpinsMade) {
    engine::Random::seed(3);
    // After two spins only the odd slots can come up. Slot 0 joins after three, slot 4 is still
    // closed after four, and after ten all eight are open.
    EXPECT_EQ(drawnAfter(2, 300), (std::set<int>{1, 3, 5, 7}));
    EXPECT_TRUE(drawnAfter(3, 300).count(0)) << "100 % from the fourth spin";
    EXPECT_FALSE(drawnAfter(4, 300).count(4));
    EXPECT_EQ(drawnAfter(10, 400).size(), 8u);
    for (int k = 0; k < 8; ++k) EXPECT_FLOAT_EQ(std::fmod(wishWheelTurnDegrees(k), 360.0f), 45.0f * k);
}

TEST_F(WishWheelState, ASpinTakesItsTicketsAndKeepsTheBestBonus) {
    struct Case { int stored, slot, after; bool improved; const char* why; };
    const Case kCases[] = {
        {90, 1, 90, false, "50 drawn over 90"},
        {90, 5, 90, false, "90 drawn over 90"},
        {50, 7, 70, true, "70 over 50"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        store().setInt("wwt", 10);
        store().setInt("wwreward", c.stored);
        // The seed search only draws, so the tickets and bonus set above stay untouched. All three
        // slots used here are odd, because at a count of 0 no other slot could be found.
        seedFor(c.slot, 0);
        const WishSpin spin = spinWishWheelStored();
        EXPECT_EQ(spin.slot, c.slot);
        // Only a higher percentage counts as improved: drawing 90 over 90 reports false.
        EXPECT_EQ(spin.improved, c.improved);
        EXPECT_EQ(wishWheelBonusPercent(), c.after);
        EXPECT_EQ(wishWheelTickets(), 0);
        EXPECT_EQ(wishWheelSpinTimes(), 1);
    }
    // A spin costs 10 tickets. With 9 it is refused as slot -1 and nothing is taken.
    store().setInt("wwt", 9);
    EXPECT_EQ(spinWishWheelStored().slot, -1);
    EXPECT_EQ(wishWheelTickets(), 9) << "9 tickets: nothing taken";
}

TEST_F(WishWheelState, PackCountsAtEachBonus) {
    struct Case { int bonus, coins, items; };
    // Entry 0 is the coins, the others are items. The rows fit 18000 coins and 2 items raised by
    // the bonus and cut down: at 30 %, 23400 becomes 23000 and 2.6 becomes 2.
    const Case kCases[] = {{30, 23000, 2}, {50, 27000, 3}, {70, 30000, 3}, {90, 34000, 3},
                           {100, 36000, 4}, {120, 39000, 4}, {160, 46000, 5}, {200, 54000, 6}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.bonus);
        EXPECT_EQ(packCount(0, c.bonus), c.coins);
        for (int e = 1; e < kWishWheelPackEntries; ++e) EXPECT_EQ(packCount(e, c.bonus), c.items);
    }
}

TEST_F(WishWheelState, TheDeliveryGrantsAtTheBonusThenResets) {
    for (const int bonus : {30, 200}) {
        SCOPED_TRACE(bonus);
        store().setInt("gold_count", 0);
        int held[kWishWheelPackEntries] = {};
        for (int e = 1; e < kWishWheelPackEntries; ++e) held[e] = getItemCount(wishWheelPack()[static_cast<std::size_t>(e)].item);
        store().setInt("wwreward", bonus);
        // Values unlike the starting ones, so the checks for 10 tickets, 30 % and 0 spins prove a
        // reset. The grant must read the bonus before that reset, or the 200 % pass would pay the
        // 30 % pack.
        store().setInt("wwt", 3);
        store().setInt("ww_spin_times", 12);
        markItemBought(kWishWheelPackItem, true);
        // Delivery works without a home scene. The bought mark must be gone afterwards, so that
        // the next check does not deliver the pack again.
        checkPurchases(nullptr);
        EXPECT_FALSE(isItemBought(kWishWheelPackItem));
        EXPECT_EQ(getCoins(), packCount(0, bonus));
        for (int e = 1; e < kWishWheelPackEntries; ++e)
            EXPECT_EQ(getItemCount(wishWheelPack()[static_cast<std::size_t>(e)].item), held[e] + packCount(e, bonus));
        EXPECT_EQ(wishWheelTickets(), 10);
        EXPECT_EQ(wishWheelBonusPercent(), 30);
        EXPECT_EQ(wishWheelSpinTimes(), 0);
    }
}

}  // namespace
}  // namespace game
