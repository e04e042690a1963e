// Level start, win and loss: what they store and credit.
#include "game/level/level_flow.h"

#include <algorithm>
#include <string>

#include "engine/base/process_state.h"
#include "engine/platform/settings.h"
#include "game/app/game_clock.h"
#include "game/app/java_bridge.h"
#include "game/level/level_links.h"
#include "game/level/ticket_cards.h"
#include "game/app/game_config_store.h"

namespace game {

namespace {

// Turns a level's start, win and loss into stored progress, credited rewards and events, and
// decides when the video offers may show. startLevel raises the attempt count and fixes the deal's
// difficulty percent; winLevel and loseLevel later read and change those same game config values,
// and so shape the next start. Other features are reached through levelLinks(), whose empty slots
// are skipped. gFlow keeps what lives only in memory: the cached last win time and whether the +3
// offer was shown in this level.
constexpr const char* kPlus5DayKey = "extra_cards_plus5_day";
// The index handed to javaIntSetting(), not a level number; videoOfferBase() compares the player
// level with the value read there.
constexpr int kJavaLowestAdLevel = 20;
constexpr int kWinStreakFromLevel = 25;
constexpr int kLossMinSeconds = 21;

struct FlowState {
    bool lastWinKnown = false;
    std::int64_t lastWin = 0;
    bool plus3Shown = false;
};
FlowState gFlow;
// The comma expression registers the hook during static initialisation. Running the hook also
// clears lastWinKnown, so lastWinTime() reads the stored value again.
const bool kReset = (engine::addResetHook("level flow", [] { gFlow = {}; }), true);

std::int64_t now() { return gameClockSeconds(); }

}  // namespace

// A long absence outranks the losses, and since only a win moves the stored time, the 50 percent
// holds on each start until then. One counted loss gives 0, two give 40. loseLevel counts nothing
// while the percent is above 0, so the losses it counts stop at two until a win clears them.
int dealDifficultyStep(std::int64_t t) {
    const std::int64_t last = getGameConfig(kGameConfigLastWinTime);
    const int losses = std::max(0, getGameConfig(kGameConfigCountedLosses));
    int percent = 0;
    if (last > 0 && t - last > kLongAbsenceSeconds) percent = 50;  // welcome back after a long break
    else if (losses >= 2) percent = static_cast<int>(std::min<std::int64_t>(100, std::int64_t{20} * losses));
    setGameConfig(kGameConfigDealDifficulty, percent);
    return percent;
}

bool startLevel(CardTable& table, const LevelFile& level, int levelNumber, const BoosterSelection& boosters) {
    if (level.tables.empty()) return false;
    changeGameConfig(kGameConfigAttempts, 1);  // saturates: a stored count may already be at the top
    DealOptions options;
    options.difficulty = dealDifficultyStep(now());
    // Added after the step has stored its percent, so slot 1 never includes the booster and a loss
    // with it can still count. 40 becomes 90 here, 60 or more becomes 100.
    if (boosters[3]) options.difficulty = std::min(100, options.difficulty + 50);
    if (const auto& quest = levelLinks().getQuestType) options.questType = quest();
    gFlow.plus3Shown = false;
    resetPendingTickets();
    // Sent after the attempt count was raised, so the first try reports 1.
    sendLevelEvent("level_reach", levelNumber, getGameConfig(kGameConfigAttempts));
    if (!table.deal(level, options)) return false;
    // The boosters change the table as dealt, so they have to follow a successful deal().
    if (boosters[0]) table.addWildCardToStock(1, true, {});
    if (boosters[1]) table.dealStockCards(3, 0);
    if (boosters[2]) table.clearBlockers();
    return true;
}

// Level 47 with 6 cards left, a 10 percent bonus and doubling: 50 + 10 + 60 = 120, raised to 132,
// then 264. The percent step drops fractions before the doubling, so a doubled result is even.
int winCoins(int level, int stockLeft, int bonusPercent, bool doubled) {
    level = std::clamp(level, 1, kMaxPlayerLevel);
    stockLeft = std::clamp(stockLeft, 0, 50);
    bonusPercent = std::clamp(bonusPercent, 0, 500);
    std::int64_t coins = 50 + 5 * (level / 20) + 10 * stockLeft;
    coins = coins * (100 + bonusPercent) / 100;
    if (doubled) coins *= 2;
    return static_cast<int>(coins);
}

WinResult winLevel(const CardTable& table, int levelNumber) {
    const LevelLinks& links = levelLinks();
    WinResult r;
    const int stockLeft = static_cast<int>(table.stock().size());
    const int bonus = links.getItemCount ? links.getItemCount(26) : 0;
    const bool doubled = links.isItemUnlimited && links.isItemUnlimited(15);
    r.coins = winCoins(levelNumber, stockLeft, bonus, doubled);
    if (links.addCoins) links.addCoins(r.coins);

    // The level is read back after the write, so newLevel reports what is stored rather than
    // levelNumber + 1.
    setPlayerLevel(levelNumber + 1);
    r.newLevel = playerLevel();

    const std::int64_t t = now();
    if (levelNumber > kWinStreakFromLevel)
        changeGameConfig(kGameConfigWinStreak, 1);
    setGameConfig(kGameConfigDealDifficulty, -100);
    setGameConfig(kGameConfigLastWinTime, static_cast<int>(t));
    // Read before the reset below, because the "level_win" event reports how many attempts the win
    // took.
    const int attempts = getGameConfig(kGameConfigAttempts);
    setGameConfig(kGameConfigAttempts, 0);
    setGameConfig(kGameConfigCountedLosses, 0);
    // The cache is updated along with slot 2; otherwise lastWinTime() would go on returning the
    // earlier win.
    gFlow.lastWin = t;
    gFlow.lastWinKnown = true;

    if (links.addLevelChestLevel) links.addLevelChestLevel(1);
    if (links.finishLevelStars) links.finishLevelStars();
    if (links.monthlyQuestAddFinishedLevel) links.monthlyQuestAddFinishedLevel();
    if (links.countAdventurePassTask) {
        links.countAdventurePassTask(0, 1);
        links.countAdventurePassTask(1, 1);
        for (int i = 0; i < r.coins; ++i) links.countAdventurePassTask(8, 1);
    }
    if (links.keepAdventurePassGains) links.keepAdventurePassGains();
    sendLevelEvent("level_win", levelNumber, attempts);
    return r;
}

// The streak ends on any loss, but a loss counts towards easier deals only from level 26 on, after
// at least 21 seconds, and when the deal was not already eased. Attempts are kept, so the next
// start continues the count.
void loseLevel(int levelNumber, int secondsPlayed) {
    const LevelLinks& links = levelLinks();
    setGameConfig(kGameConfigWinStreak, 0);
    if (levelNumber > kWinStreakFromLevel && secondsPlayed >= kLossMinSeconds &&
        getGameConfig(kGameConfigDealDifficulty) <= 0)
        changeGameConfig(kGameConfigCountedLosses, 1);
    // Lives: the lose popup charges one life through the lives owner (also while unlimited).
    if (links.chargeLifeOnLoss) links.chargeLifeOnLoss();
    if (links.discardAdventurePassGains) links.discardAdventurePassGains();
    if (links.discardQuestPoints) links.discardQuestPoints();
    sendLevelEvent("level_lose", levelNumber, getGameConfig(kGameConfigAttempts));
}

std::int64_t lastWinTime() {
    if (!gFlow.lastWinKnown) {
        gFlow.lastWin = getGameConfig(kGameConfigLastWinTime);
        gFlow.lastWinKnown = true;
    }
    return gFlow.lastWin;
}

// Changes the cached time only; the stored slot 2 is left alone.
void setLastWinTime(std::int64_t t) {
    gFlow.lastWin = t;
    gFlow.lastWinKnown = true;
}

std::int64_t secondsSinceLastWin() {
    const std::int64_t last = lastWinTime();
    return last == 0 ? 0 : now() - last;
}

namespace {
bool videoOfferBase() { return isRewardedVideoReady() && playerLevel() > javaIntSetting(kJavaLowestAdLevel); }
// The number of whole 86400-second days on the game clock: second 86399 is day 0, second 86400 is
// day 1.
int today() { return static_cast<int>(now() / 86400); }
}  // namespace

bool canShowPlus3CardsOffer() { return videoOfferBase() && !gFlow.plus3Shown; }

bool canShowPlus5CardsOffer() {
    // The default of -1 matches no day of a non-negative clock, so the offer is open until its
    // first use.
    return videoOfferBase() && engine::Settings::instance().getInt(kPlus5DayKey, -1) != today();
}

void markPlus3CardsOfferShown() { gFlow.plus3Shown = true; }
void markPlus5CardsOfferUsed() { engine::Settings::instance().setInt(kPlus5DayKey, today()); }

bool needsQuitConfirm() {
    const auto& quest = levelLinks().questPointsPending;
    return pendingTicketsInLevel() > 0 || (quest && quest());
}

}  // namespace game
