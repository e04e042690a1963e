// Run mini-game (activity 1): its window, tickets, stages, chests, restarts and ticket packs.
#include "game/sidegames/runner/run_game_state.h"

#include <algorithm>
#include <array>

#include "engine/core/notifications.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "game/app/game_clock.h"
#include "game/app/popup_routing.h"
#include "game/app/random_helpers.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/store/coin_store_state.h"
#include "game/sidegames/runner/run_banana_state.h"

namespace game {

namespace {

// Keeps the event's progress in the settings store, apart from the restart mark, which lives in
// memory. A stage is paid with payRunMiniGameStage, a win sets the finish flag through
// recordRunMiniGameWin, and advanceRunMiniGameStage turns that flag into a chest and the next
// stage. After stage 8 only restartRunMiniGameTrack or a full reset leads back to stage 1. Getters
// clamp what they read, so callers get usable values even from odd stored ones.
constexpr const char* kTicketsKey = "monkey_run_ticket";
constexpr const char* kStageKey = "monkey_level";
constexpr const char* kFinishKey = "monkey_level_finish";
constexpr const char* kRestartsKey = "monkey_restart_times";
constexpr const char* kShownKey = "monkey_run_showtime";
constexpr int kCoinsItem = 11;

// Indexed by stage - 1, with the length tied to kRunStages. A whole track costs 282 tickets.
constexpr std::array<int, kRunStages> kStageCosts{30, 32, 34, 36, 36, 38, 38, 38};

// Each row is item, item count, coins, tickets. Row 0 belongs to bought item kRunPackFirstItem, so
// the order of rows must follow the item numbers.
constexpr std::array<RunPackGoods, 3> kPacks{{{1, 3, 20000, 75}, {0, 4, 30000, 150}, {0, 6, 40000, 240}}};

bool restartPending = false;

engine::Settings& store() { return engine::Settings::instance(); }

void grant(const std::vector<RunGoods>& goods) {
    for (const auto& g : goods) {
        // Coins go to their own balance; other items go to the inventory.
        if (g.item == kCoinsItem) addCoins(g.count);
        else addItemCount(g.item, g.count);
    }
}

}  // namespace

int runMiniGameTimeLeft() { return activityTimeLeft(kActivityRunMiniGame, kRunWindow); }

void resetRunMiniGame() {
    auto& s = store();
    s.setInt(kStageKey, 1);
    // Overwrites the balance, so tickets left from the previous window are dropped. The value
    // matches the default that runMiniGameTickets uses when nothing is stored.
    s.setInt(kTicketsKey, 30);
    setActivityEndTime(kActivityRunMiniGame, gameClockSeconds() + kRunWindow);
    s.setInt(kRestartsKey, 0);
    s.setInt(kFinishKey, 0);
}

int runMiniGameTickets() { return std::max(0, store().getInt(kTicketsKey, 30)); }

// Adds to the balance despite its name; a negative n takes tickets away, down to 0.
void setRunMiniGameTickets(int n) {
    // The sum is widened so that it cannot overflow before the clamp: 1,999,999,990 plus 75 is
    // stored as 2,000,000,000, which still fits an int.
    const long long sum = static_cast<long long>(runMiniGameTickets()) + n;
    store().setInt(kTicketsKey, static_cast<int>(std::clamp<long long>(sum, 0, 2'000'000'000)));
}

int runMiniGameLevel() {
    const int stage = store().getInt(kStageKey, 1);
    // A valid stage returns here without a log. Otherwise the clamped value is returned but not
    // stored, so a stored 12 reads as 8 and is logged on each read.
    if (stage >= 1 && stage <= kRunStages) return stage;
    // The run level (stage + restarts up to 5) must name one of the 20 level layouts.
    ENGINE_LOG_WARN("run mini game: stored stage %d outside 1..%d, read as %d", stage, kRunStages,
                    std::clamp(stage, 1, kRunStages));
    return std::clamp(stage, 1, kRunStages);
}

int runMiniGameRestartTimes() { return std::max(0, store().getInt(kRestartsKey, 0)); }

// Accepts any stage: 0 costs 30 like stage 1, and 9 costs 38 like stage 8.
int runMiniGameStageCost(int stage) {
    if (stage < 1) stage = 1;
    return stage > kRunStages ? kStageCosts.back() : kStageCosts[static_cast<std::size_t>(stage - 1)];
}

int runMiniGameStageCost() { return runMiniGameStageCost(runMiniGameLevel()); }

bool hasRunMiniGameTicketsForStage() { return runMiniGameTickets() >= runMiniGameStageCost(); }

bool isRunMiniGameStageFinished() { return store().getInt(kFinishKey, 0) != 0; }

void setRunMiniGameStageFinished(bool finished) { store().setInt(kFinishKey, finished ? 1 : 0); }

void markRunMiniGameShown() { store().setInt64(kShownKey, gameClockSeconds()); }

bool canShowRunMiniGame() {
    const int left = runMiniGameTimeLeft();
    // With 172786 to 172800 seconds left, the ticket check is skipped; the gap since the last
    // showing still applies.
    const bool firstSeconds = left >= kRunWindow - 14 && left <= kRunWindow;
    if (!firstSeconds) {
        if (left < 1 || left > kRunWindow) return false;
        if (!hasRunMiniGameTicketsForStage()) return false;
    }
    const std::int64_t shown = store().getInt64(kShownKey, 0);
    // A stored 0 means not shown yet. The gap must be exceeded: 480 seconds after a showing still
    // refuses, 481 allows.
    return shown == 0 || gameClockSeconds() - shown > kRunShowGap;
}

// Spends a copy of the balance and stores nothing. With 100 tickets at stage 1 it pays 30, 32 and
// 34, giving count 3, rest 4 and nextCost 36.
RunMiniGameStageForecast forecastRunMiniGameStages() {
    RunMiniGameStageForecast f;
    f.rest = runMiniGameTickets();
    for (int stage = runMiniGameLevel(); stage <= kRunStages; ++stage) {
        const int cost = runMiniGameStageCost(stage);
        if (f.rest < cost) {
            f.nextCost = cost;
            return f;
        }
        ++f.count;
        f.rest -= cost;
    }
    // Past stage 8 the track counts as restarted: the eight costs again, round after round.
    for (std::size_t i = 0;; i = (i + 1) % kStageCosts.size()) {
        // The loop ends because every cost is positive. With 300 tickets at stage 1, the first
        // loop takes 282, and the 18 left fall short of 30 here, giving count 8 and nextCost 30.
        if (f.rest < kStageCosts[i]) {
            f.nextCost = kStageCosts[i];
            return f;
        }
        ++f.count;
        f.rest -= kStageCosts[i];
    }
}

bool payRunMiniGameStage() {
    const int cost = runMiniGameStageCost();
    const int have = runMiniGameTickets();
    if (have < cost) return false;
    store().setInt(kTicketsKey, have - cost);
    return true;
}

// Draws random items, so two calls for one stage can differ. Show the chest carried in
// RunStageAdvance, which is the one granted.
std::vector<RunGoods> runMiniGameChest(int stageWon) {
    switch (stageWon) {
    case 2: return {{kCoinsItem, 3000}, {randomInt() % 2, 1}};
    case 4: return {{kCoinsItem, 5000}, {5, 2}};
    case 6: return {{kCoinsItem, 7500}, {1, 1}};
    case 8: return {{kCoinsItem, 10000}, {4, 1}, {2 + randomInt() % 4, 1}};
    default: return {};
    }
}

RunStageAdvance advanceRunMiniGameStage() {
    RunStageAdvance a;
    // The finish flag guards the payout: it is cleared below, so a second call returns stageWon 0
    // and grants nothing.
    if (!isRunMiniGameStageFinished()) return a;
    a.stageWon = runMiniGameLevel();
    a.chest = runMiniGameChest(a.stageWon);
    grant(a.chest);
    setRunMiniGameStageFinished(false);
    // Stage 8 stays until the restart popup.
    if (a.stageWon < kRunStages) store().setInt(kStageKey, a.stageWon + 1);
    return a;
}

void restartRunMiniGameTrack() {
    store().setInt(kStageKey, 1);
    setRunMiniGameStageFinished(false);
    store().setInt(kRestartsKey, runMiniGameRestartTimes() + 1);
}

bool runMiniGameRestartPending() { return restartPending; }
void setRunMiniGameRestartPending(bool pending) { restartPending = pending; }

void recordRunMiniGameWin(int bananas) {
    setRunMiniGameStageFinished(true);
    addStoredBananas(bananas);
}

// Item 27 gives row 1: item 0 four times, 30000 coins and 150 tickets.
RunPackGoods runMiniGamePack(int boughtItem) {
    const int p = boughtItem - kRunPackFirstItem;
    if (p < 0 || p >= static_cast<int>(kPacks.size())) return {};
    return kPacks[static_cast<std::size_t>(p)];
}

int payRunMiniGamePack() {
    // The magic pair takes these items while the selector points at it (0).
    if (purchaseTargetSelector() != 1) return 0;
    for (int item = kRunPackFirstItem; item < kRunPackFirstItem + static_cast<int>(kPacks.size()); ++item) {
        if (!isItemBought(item)) continue;
        // Unmarked before crediting, so a later call does not pay it again. Returning after the
        // first match leaves other bought packs marked for later calls.
        markItemBought(item, false);
        const RunPackGoods g = runMiniGamePack(item);
        addItemCount(g.item, g.itemCount);
        addCoins(g.coins);
        setRunMiniGameTickets(g.tickets);
        return item;
    }
    return 0;
}

}  // namespace game
