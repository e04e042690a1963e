// Super roulette record, wheels and the stored spin and 10x delivery.
#include "../../progress/progress_test_util.h"
#include "engine/platform/random.h"
#include "game/app/popup_routing.h"
#include "game/events/roulette/super_roulette_state.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/app/packed_record.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/store/coin_store_state.h"

namespace {

// Tests the record without a screen. It is one text of numbers joined by "*": tickets, last slot
// and progress come first, and a 10x request adds a seventh field. Tests write that text or call
// the setters, then read back through the getters or the raw string. Since records are also held
// in memory, a test that wants the stored values has to unload them first.
class SuperRouletteRecord : public progress_test::StateTest {
protected:
    // The text is written before the unload, so the next getter parses it afresh instead of
    // answering from memory.
    void load(const std::string& text) {
        store().setString("super_roulette_config", text);
        game::PackedRecord::unloadAll();
    }
    std::string stored() { return store().getString("super_roulette_config"); }
};

TEST_F(SuperRouletteRecord, TimeLeftInsideTheOneDayWindow) {
    struct Case { std::int64_t ahead; int left; };
    // The window includes exactly 86400 s ahead and ends at the end time itself: one second more,
    // or 0 left, gives -1.
    for (const Case c : {Case{86400, 86400}, Case{86401, -1}, Case{0, -1}, Case{-5, -1}}) {
        game::setActivityEndTime(16, now() + c.ahead);
        EXPECT_EQ(game::superRouletteTimeLeft(), c.left) << c.ahead;
    }
}

TEST_F(SuperRouletteRecord, MayShowAfterFiveMinutesWithASpinsTickets) {
    struct Case { int secondsAgo, tickets; bool shows; };
    // The wait must be exceeded, so 300 s is too early and 301 s is enough. The last case has
    // waited long enough but holds 29 tickets, one short.
    for (const Case c : {Case{300, 30, false}, Case{301, 30, true}, Case{301, 29, false}}) {
        game::resetSuperRoulette();
        // The reset grants 30, so the difference is added: 29 - 30 = -1 leaves 29.
        game::addSuperRouletteTickets(c.tickets - 30);
        game::markSuperRouletteShown();
        advanceClock(c.secondsAgo);
        EXPECT_EQ(game::canShowSuperRoulette(), c.shows) << c.secondsAgo << " s, " << c.tickets;
        // Clears the state so the next case does not inherit this one's clock and record.
        freshState();
    }
}

TEST_F(SuperRouletteRecord, LoaderResetAndSetters) {
    load("45");
    EXPECT_EQ(game::superRouletteTickets(), 0) << "one field reads as zeros";
    // Two fields are enough to be read; the missing ones count as 0.
    load("45*2");
    EXPECT_EQ(game::superRouletteTickets(), 45);
    EXPECT_EQ(game::lastSuperRouletteReward(), 2);
    EXPECT_EQ(game::superRouletteProgress(), 0);
    // Eight fields, two more than a reset writes. Saving must not cut the tail off.
    load("1*2*1*3*4*5*6*7");
    game::saveSuperRouletteRecord();
    EXPECT_EQ(stored(), "1*2*1*3*4*5*6*7") << "a longer list kept";
    // Set to something other than 0, so the reset below is seen to clear it.
    game::setSuperRouletteGuideIndex(1);
    game::resetSuperRoulette();
    EXPECT_EQ(stored(), "30*0*0*0*0*0");
    game::setSuperRouletteProgress(-1);
    EXPECT_EQ(game::superRouletteProgress(), 0);
    // 30 - 100 would be -70; the count stops at 0.
    game::addSuperRouletteTickets(-100);
    EXPECT_EQ(game::superRouletteTickets(), 0);
}

TEST_F(SuperRouletteRecord, WheelsAndTurn) {
    EXPECT_EQ(game::superRoulettePrize(0, false).count, 50000);
    EXPECT_EQ(game::superRoulettePrize(0, true).count, 500000);
    EXPECT_EQ(game::superRoulettePrize(6, true).item, 2);
    EXPECT_EQ(game::superRoulettePrize(6, true).count, 30);
    EXPECT_EQ(game::superRoulettePrize(99, false).count, 2) << "kept to slot 7";
    // Slot k rests 45 k degrees short of a full circle, for example 270 for slot 2. Slot 0 is a
    // case of its own because the remainder of whole turns is 0, not 360.
    for (int k = 0; k < 8; ++k) EXPECT_FLOAT_EQ(std::fmod(game::superRouletteTurnDegrees(k), 360.0f), k ? 360 - 45.0f * k : 0);
}

TEST_F(SuperRouletteRecord, ASpinIsStoredAtThePress) {
    game::resetSuperRoulette();
    // Starting from 0 makes the final balance equal to the coins won here.
    store().setInt("gold_count", 0);
    game::addSuperRouletteTickets(30);  // two spins
    engine::Random::seed(5);
    const auto first = game::spinSuperRouletteStored();
    // A slot below 0 means the spin was refused.
    ASSERT_GE(first.slot, 0);
    EXPECT_EQ(game::superRouletteTickets(), 30);
    EXPECT_EQ(game::lastSuperRouletteReward(), first.slot);
    EXPECT_EQ(game::superRouletteProgress(), 1);
    const auto second = game::spinSuperRouletteStored();
    EXPECT_EQ(game::superRouletteTickets(), 0);
    EXPECT_EQ(game::superRouletteProgress(), 2);
    game::PackedRecord::unloadAll();  // an app stopped during the turn keeps both prizes
    EXPECT_EQ(game::superRouletteTickets(), 0);
    EXPECT_EQ(game::superRouletteProgress(), 2);
    const auto third = game::spinSuperRouletteStored();
    EXPECT_EQ(third.slot, -1) << "29 or fewer tickets: nothing";
    EXPECT_EQ(game::superRouletteProgress(), 2);
    // A slot may pay an item instead of coins, so only coin prizes are added up and the check does
    // not depend on what the seed drew.
    int coins = 0;
    for (const auto& s : {first, second})
        if (s.prize.item == game::kItemCoins) coins += s.prize.count;
    EXPECT_EQ(game::getCoins(), coins);
}

TEST_F(SuperRouletteRecord, EachTenTimesDeliveryPaysItsPrizeAndEmptiesTheBar) {
    game::resetSuperRoulette();
    game::setSuperRouletteProgress(2);
    store().setInt("gold_count", 0);
    // Two purchases are owed at the same time. They must be counted, since a plain yes or no mark
    // would lose the second.
    game::markItemBought(game::kSuperRoulette10xItem, true);
    game::markItemBought(game::kSuperRoulette10xItem, true);
    engine::Random::seed(1);
    int expectCoins = 0;
    {
        // Rehearses the two draws to learn the prizes. The same seed is set again before the
        // deliveries, so this holds only while each delivery takes exactly one draw.
        engine::Random::seed(1);
        for (int i = 0; i < 2; ++i) {
            const auto p = game::superRoulettePrize(game::drawSuperRouletteSlot(), true);
            if (p.item == game::kItemCoins) expectCoins += p.count;
        }
    }
    engine::Random::seed(1);
    // No scene is given: paying does not depend on a screen to show it.
    game::checkPurchases(nullptr);
    game::checkPurchases(nullptr);
    EXPECT_FALSE(game::isItemBought(game::kSuperRoulette10xItem));
    EXPECT_EQ(game::superRouletteProgress(), 0);
    EXPECT_EQ(game::getCoins(), expectCoins) << "two deliveries, two prizes";
}

// The buy request draws the 10x slot and stores it before the request leaves; the delivery pays that
// slot also when a kill put a relaunch (a new random sequence) between them.
TEST_F(SuperRouletteRecord, TheAskedSlotIsWhatTheDeliveryPaysAcrossARelaunch) {
    // The relaunch reads the record back from a file, so the store needs one.
    useStoreFile();
    game::resetSuperRoulette();
    game::setSuperRouletteProgress(2);
    engine::Random::seed(3);
    game::askSuperRoulette10x();
    const auto fields = game::PackedRecord::parse(stored());
    ASSERT_EQ(fields.size(), 7u);
    // The field holds the slot plus 1, so 0 can mean "none asked" although slot 0 exists.
    const int asked = fields[6] - 1;
    ASSERT_GE(asked, 0);
    game::askSuperRoulette10x();  // a second request keeps the first draw
    EXPECT_EQ(game::PackedRecord::parse(stored())[6], asked + 1);
    advance(0.1);  // the frame's commit (the request itself commits before it leaves)
    relaunch();
    // A different seed, as a new start would have, so a delivery that drew again would not be
    // following the earlier sequence.
    engine::Random::seed(99);
    // Counted for the asked slot's item before the delivery, so the prize shows as a difference.
    const int before = game::getItemCount(game::superRoulettePrize(asked, true).item);
    const game::RouletteSpin spin = game::deliverSuperRoulette10x();
    EXPECT_EQ(spin.slot, asked);
    EXPECT_EQ(game::lastSuperRoulette10xReward(), asked);
    EXPECT_EQ(game::getItemCount(spin.prize.item), before + game::superRoulettePrize(asked, true).count);
    EXPECT_EQ(game::PackedRecord::parse(stored())[6], 0) << "used up by its delivery";

    // Without an asked slot (or with a damaged one) the delivery draws its own.
    for (const char* text : {"30*0*2*0*0*0*0", "30*0*2*0*0*0*9", "30*0*2*0*0*0*-4"}) {
        SCOPED_TRACE(text);
        allowLog("super_roulette_config");
        // A last field of 9 would mean slot 8, one past the wheel's 0 to 7, and -4 lies below it.
        // Both are treated like 0.
        load(text);
        // Draws once to learn the slot, then seeds again so the delivery meets the same draw.
        engine::Random::seed(5);
        const int drawn = game::drawSuperRouletteSlot();
        engine::Random::seed(5);
        EXPECT_EQ(game::deliverSuperRoulette10x().slot, drawn);
    }
}

}  // namespace
