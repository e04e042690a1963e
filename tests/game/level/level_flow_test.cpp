// Level start, win and loss: the stored player level, "game_config" slots, coins and offers.
#include "game/level/level_flow.h"

#include <limits>

#include "engine/platform/local_clock.h"
#include "engine/platform/settings.h"
#include "game/app/game_clock.h"
#include "game/app/java_bridge.h"
#include "game/app/game_config_store.h"
#include "level_fixture.h"

namespace game::test {
namespace {

// Runs the level start, win and loss functions on small dealt tables and checks what they leave in
// the settings, in the slots of "game_config" and in the calls to linked modules. A start reads
// the last win time and the counted losses to set the deal difficulty, a loss can add to those
// losses, and a win clears them, so what a slot holds depends on the calls before. The base
// fixture empties levelLinks(), and a test fills in the links it wants to watch.
class LevelFlowTest : public LevelTest {
protected:
    engine::Settings& store() { return engine::Settings::instance(); }
    LevelFile small() { return parsed(levelJson({card(0, 0, 0), card(300, 0, 0)}, 5)); }
};

TEST_F(LevelFlowTest, PlayerLevelIsKeptInRange) {
    struct Case { int stored; int level; };
    for (const Case& c : {Case{0, 1}, Case{-7, 1}, Case{4600, 4600}, Case{99999, 4600}, Case{12, 12}}) {
        store().setInt("card_level", c.stored);
        EXPECT_EQ(playerLevel(), c.level) << c.stored;
    }
    store().remove("card_level");
    EXPECT_EQ(playerLevel(), 1);
}

TEST_F(LevelFlowTest, WinRaisesLevelAndWritesGameConfig) {
    store().setInt("card_level", 30);
    // The slots are win streak, deal difficulty, last win time, then the loss and attempt
    // counters. The win at level 30 turns 2 into 3, sets the difficulty to -100, stamps the time
    // and clears both counters.
    store().setString("game_config", "2*0*5*3*2");
    CardTable t;
    ASSERT_TRUE(t.deal(small()));
    int coins = 0;
    std::vector<std::string> credits;
    levelLinks().addCoins = [&](int n) { coins += n; };
    levelLinks().addLevelChestLevel = [&](int n) { credits.push_back("chest" + std::to_string(n)); };
    levelLinks().finishLevelStars = [&] { credits.push_back("stars"); };
    levelLinks().monthlyQuestAddFinishedLevel = [&] { credits.push_back("monthly"); };
    const WinResult r = winLevel(t, 30);
    EXPECT_EQ(r.newLevel, 31);
    EXPECT_EQ(store().getInt("card_level"), 31);
    EXPECT_EQ(store().getString("game_config"), "3*-100*" + std::to_string(gameClockSeconds()) + "*0*0");
    EXPECT_EQ(coins, r.coins);
    EXPECT_EQ(r.coins, winCoins(30, static_cast<int>(t.stock().size()), 0, false));
    EXPECT_EQ(credits, (std::vector<std::string>{"chest1", "stars", "monthly"}));
    EXPECT_EQ(lastWinTime(), gameClockSeconds());
    engine::LocalClock::advance(90);
    EXPECT_EQ(secondsSinceLastWin(), 90);
}

TEST_F(LevelFlowTest, WinAtLowLevelKeepsStreakAndTopLevelStays) {
    store().setInt("card_level", 4600);
    CardTable t;
    ASSERT_TRUE(t.deal(small()));
    EXPECT_EQ(winLevel(t, 4600).newLevel, 4600);
    EXPECT_EQ(getGameConfig(kGameConfigWinStreak), 1);
    // The stored level follows the level just won, not the one stored before: 25 + 1 = 26 replaces
    // 4600. A win too low for the streak leaves it alone rather than clearing it.
    winLevel(t, 25);
    EXPECT_EQ(getGameConfig(kGameConfigWinStreak), 1);  // level 25 is not above 25
    EXPECT_EQ(store().getInt("card_level"), 26);
}

// A loss is counted when the level is above 25, lasted at least 21 seconds and had a difficulty of
// 0 or below; the uncounted rows break one condition at a time. The streak reset and the life
// charge do not depend on these conditions.
TEST_F(LevelFlowTest, LossClearsStreakAndCountsOnlyLongHardLosses) {
    struct Case { int level, seconds, difficulty, counted; const char* why; };
    const Case cases[] = {
        {26, 21, 0, 1, "counted"},           {25, 60, 0, 0, "level 25 is not above 25"},
        {26, 20, 0, 0, "shorter than 21 s"}, {26, 60, 40, 0, "help already on"},
        {26, 60, -100, 1, "right after a win"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        setGameConfig(kGameConfigWinStreak, 4);
        setGameConfig(kGameConfigDealDifficulty, c.difficulty);
        setGameConfig(kGameConfigCountedLosses, 1);
        int lives = 0;
        levelLinks().chargeLifeOnLoss = [&] { ++lives; };
        loseLevel(c.level, c.seconds);
        EXPECT_EQ(getGameConfig(kGameConfigWinStreak), 0);
        EXPECT_EQ(getGameConfig(kGameConfigCountedLosses), 1 + c.counted);
        EXPECT_EQ(lives, 1);
    }
}

TEST_F(LevelFlowTest, StartCountsAttemptAndStepsDifficulty) {
    struct Case { int lastWin; int losses; int percent; const char* why; };
    const int now = static_cast<int>(gameClockSeconds());
    // Counted losses bring help from the second on, up to 100 percent. Absence counts beyond 12
    // hours, so 43200 seconds give 0 and 43201 give 50. A last win time of 0 stands for no win yet
    // and is not taken as a long absence.
    const Case cases[] = {
        {0, 0, 0, "never won"},
        {now - 100, 1, 0, "one loss"},
        {now - 100, 2, 40, "two losses"},
        {now - 100, 9, 100, "capped"},
        {now - kLongAbsenceSeconds, 0, 0, "exactly 12 hours"},
        {now - kLongAbsenceSeconds - 1, 0, 50, "back after more than 12 hours"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        setGameConfig(kGameConfigLastWinTime, c.lastWin);
        setGameConfig(kGameConfigCountedLosses, c.losses);
        const int attempts = getGameConfig(kGameConfigAttempts);
        CardTable t;
        ASSERT_TRUE(startLevel(t, small(), 40));
        EXPECT_EQ(getGameConfig(kGameConfigAttempts), attempts + 1);
        EXPECT_EQ(getGameConfig(kGameConfigDealDifficulty), c.percent);
        EXPECT_EQ(t.state(), TableState::Playing);
    }
    CardTable t;
    const int attempts = getGameConfig(kGameConfigAttempts);
    EXPECT_TRUE(startLevel(t, small(), 40));
    EXPECT_FALSE(startLevel(t, LevelFile{}, 40));
    EXPECT_EQ(getGameConfig(kGameConfigAttempts), attempts + 1);  // a failed start counts nothing
}

// Stored counters at the int limit stay there (no signed overflow into the negative).
TEST_F(LevelFlowTest, CountersAtTheTopStayThere) {
    constexpr int kTop = std::numeric_limits<int>::max();
    CardTable t;
    setGameConfig(kGameConfigAttempts, kTop);
    ASSERT_TRUE(startLevel(t, small(), 40));
    EXPECT_EQ(getGameConfig(kGameConfigAttempts), kTop);
    setGameConfig(kGameConfigCountedLosses, kTop);
    // Must come after startLevel, which sets the difficulty itself. At 0, with level 40 and 600
    // seconds, the loss does qualify for counting, so an unchanged counter shows the limit at work
    // and not a skipped loss.
    setGameConfig(kGameConfigDealDifficulty, 0);
    loseLevel(40, 600);
    EXPECT_EQ(getGameConfig(kGameConfigCountedLosses), kTop);
    setGameConfig(kGameConfigWinStreak, kTop);
    winLevel(t, 40);
    EXPECT_EQ(getGameConfig(kGameConfigWinStreak), kTop);
}

TEST_F(LevelFlowTest, PreLevelBoostersChangeTheDeal) {
    const LevelFile level = parsed(levelJson({card(0, 0, 0, 22), card(300, 0, 0, 23)}, 5));
    CardTable plain, boosted;
    // The same seed before both starts gives the same deal, so the differences below come from the
    // boosters alone.
    engine::Random::seed(3);
    ASSERT_TRUE(startLevel(plain, level, 40));
    engine::Random::seed(3);
    ASSERT_TRUE(startLevel(boosted, level, 40, {true, true, true, false}));
    EXPECT_EQ(boosted.stock().size(), plain.stock().size() + 4);
    EXPECT_TRUE(boosted.stock()[plain.stock().size()].wild);
    EXPECT_EQ(boosted.cards()[0].lockLeft, 0);
    EXPECT_EQ(boosted.cards()[1].lockLeft, 0);
    // The level text gives no lock, so this is the default lock of kind 22; if it were 0, the
    // zeros above would prove nothing.
    EXPECT_GT(plain.cards()[0].lockLeft, 0);
}

TEST_F(LevelFlowTest, WinCoinsRule) {
    struct Case { int level, stock, bonus; bool doubled; int coins; };
    // The rows fit 50 coins, 5 more for each full 20 levels and 10 for each stock card left: level
    // 40 with 3 cards gives 50 + 10 + 30 = 90. A bonus of 10 percent makes 99, and doubling comes
    // last, 198. The stock part stops at 500, a negative bonus counts as 0, and a level above 4600
    // pays as 4600 does.
    const Case cases[] = {
        {1, 0, 0, false, 50},    {40, 3, 0, false, 90},    {40, 3, 10, false, 99},
        {40, 3, 10, true, 198},  {1, 999, 0, false, 550},  {1, 0, -50, false, 50},
        {99999, 0, 0, false, 50 + 5 * 230},
    };
    for (const auto& c : cases) EXPECT_EQ(winCoins(c.level, c.stock, c.bonus, c.doubled), c.coins) << c.level;
}

// The level setting sits in java() slot 20, here 20 against a player level of 21. The +3 offer,
// once shown, waits for the next level start; the +5 offer, once used, waits for the next day,
// 86400 seconds on.
TEST_F(LevelFlowTest, ExtraCardsOffers) {
    RewardedVideoState::videoReady = true;
    java().setValue(20, 20);
    store().setInt("card_level", 21);
    EXPECT_TRUE(canShowPlus3CardsOffer());
    EXPECT_TRUE(canShowPlus5CardsOffer());
    markPlus3CardsOfferShown();
    markPlus5CardsOfferUsed();
    EXPECT_FALSE(canShowPlus3CardsOffer());
    EXPECT_FALSE(canShowPlus5CardsOffer());
    engine::LocalClock::advance(86400);  // a new day brings +5 back; a new level brings +3 back
    EXPECT_TRUE(canShowPlus5CardsOffer());
    CardTable t;
    startLevel(t, small(), 21);
    EXPECT_TRUE(canShowPlus3CardsOffer());
    java().setValue(20, 21);
    EXPECT_FALSE(canShowPlus3CardsOffer());  // the level must be above the setting
    java().setValue(20, 20);
    RewardedVideoState::videoReady = false;
    EXPECT_FALSE(canShowPlus3CardsOffer());
    EXPECT_FALSE(canShowPlus5CardsOffer());
}

TEST_F(LevelFlowTest, QuitConfirmWhenSomethingWouldBeLost) {
    int pending = 0;
    bool quest = false;
    registerTicketEvent({"x", {}, 1, {}, {}, [&] { return pending; }, {}});
    levelLinks().questPointsPending = [&] { return quest; };
    EXPECT_FALSE(needsQuitConfirm());
    pending = 1;
    EXPECT_TRUE(needsQuitConfirm());
    pending = 0;
    quest = true;
    EXPECT_TRUE(needsQuitConfirm());
}

TEST_F(LevelFlowTest, LevelEventsCarryLevelAndAttempts) {
    setGameConfig(kGameConfigAttempts, 4);
    for (int i = 0; i < 200; ++i) loseLevel(7, 5);
    const auto sent = java().events();
    ASSERT_FALSE(sent.empty());
    // Events are sampled, so 200 losses give about 20; a bound of 60 leaves ample room for chance.
    EXPECT_LT(sent.size(), 60u);  // one call in ten, give or take
    EXPECT_EQ(sent[0].name, "level_lose");
    // The level is padded to three digits and the attempts follow the @.
    EXPECT_EQ(sent[0].fields, "007@4");
}

}  // namespace
}  // namespace game::test
