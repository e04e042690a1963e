// The 26 activities: level gates, windows, gaps, and each feature's time left and reset.
#include <array>

#include "game/events/dice/dice_dash_state.h"
#include "game/events/dice/dice_journey_state.h"
#include "game/events/dice/monopoly_state.h"
#include "game/events/race/car_race_state.h"
#include "game/events/race/deals_chain_state.h"
#include "game/events/race/shell_tower_state.h"
#include "game/events/race/snowman_rider_state.h"
#include "game/events/race/tournament_state.h"
#include "game/events/seasonal/adventure_pass_state.h"
#include "game/events/seasonal/flower_sale_state.h"
#include "game/events/seasonal/magical_sale_state.h"
#include "game/events/seasonal/open_box_state.h"
#include "game/events/seasonal/santa_state.h"
#include "game/events/seasonal/treasure_express_state.h"
#include "game/events/wheel/bingo_state.h"
#include "game/events/wheel/jigsaw_state.h"
#include "game/events/wheel/magic_pair_state.h"
#include "game/events/wheel/super_roulette_state.h"
#include "game/events/wheel/treasure_wheel_state.h"
#include "game/events/wheel/wish_wheel_state.h"
#include "game/home/home_event_state.h"
#include "game/home/panda_home_state.h"
#include "game/progress/event_rotation.h"
#include "game/sidegames/eggsmash/egg_smash_state.h"
#include "game/sidegames/jackpot/jackpot_state.h"
#include "game/sidegames/maze/panda_maze_state.h"
#include "game/sidegames/runner/run_game_state.h"

namespace game {
namespace {

// Holds the fixed data of the activity rotation and answers lookups into it. Each row gives a
// kind, its minimum level, window and gap, and the two functions that read the feature's remaining
// time and reset it. A row's index must equal its kind, because activitySpec uses the kind
// directly as the index. The ring is a separate order over the same kinds: a position is turned
// into a kind first, and the kind then selects the row. Both tables are compile-time constants, so
// static initialisers in other files can read them.
constexpr std::array<ActivitySpec, kActivityCount> kActivities{{
    {0, 31, 172800, 172800, tournamentTimeLeft, resetTournament},
    {1, 10001, 172800, 604800, runMiniGameTimeLeft, resetRunMiniGame},
    {2, 31, 172800, 691200, magicPairSecondsLeft, resetMagicPairRound},
    {3, 27, 259200, 604800, shellTowerTimeLeft, resetShellTower},
    {4, 28, 432000, 691200, monopolyTimeLeft, resetMonopoly},
    {5, 26, 172800, 432000, jackpotSecondsLeft, nullptr},
    {6, 31, 432000, 518400, diceDashTimeLeft, diceDashReset},
    {7, 31, 86400, 432000, getTreasureWheelTimeLeft, resetTreasureWheel},
    {8, 31, 86400, 432000, wishWheelTimeLeft, resetWishWheel},
    {9, 31, 86400, 432000, treasureExpressTimeLeft, treasureExpressResetRound},
    {10, 31, 172800, 432000, magicalSaleSecondsLeft, resetMagicalSale},
    {11, 31, 86400, 432000, flowerSaleTimeLeft, resetFlowerSale},
    {12, 31, 86400, 432000, jigsawSecondsLeft, resetJigsaw},
    {13, 31, 432000, 432000, diceJourneySecondsLeft, resetDiceJourney},
    {14, 31, 172800, 432000, dealsChainTimeLeft, resetDealsChain},
    {15, 31, 86400, 432000, carRaceSecondsLeft, resetCarRace},
    {16, 31, 86400, 432000, superRouletteTimeLeft, resetSuperRoulette},
    {17, 31, 86400, 432000, snowmanRiderSecondsLeft, resetSnowmanRider},
    {18, 31, 604800, 432000, [] { return static_cast<int>(pandaHomeTimeLeft()); }, [] { pandaHomeResetRound(); }},
    {19, 31, 259200, 432000, eggSmashTimeLeft, resetEggSmash},
    {20, 31, 777600, 432000, pandaMazeTimeLeft, pandaMazeResetRound},
    {21, 31, 259200, 432000, santaTimeLeft, santaResetRound},
    {22, 31, 432000, 432000, [] { return static_cast<int>(homeEventSecondsLeft()); }, [] { resetHomeRound(); }},
    {23, 31, 86400, 432000, bingoEventTimeLeft, resetBingoEvent},
    {24, 31, 518400, 432000, openBoxTimeLeft, openBoxResetRound},
    {25, 31, 345600, 432000, adventurePassTimeLeft, resetAdventurePass},
}};

// Position 1 holds kind 7; positions 2..7 kinds 1..6; the rest their own number.
constexpr std::array<int, kActivityCount> kRing{0, 7, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12,
                                                13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};

}  // namespace

// Kinds 0..25 return a pointer into the constant table, which stays valid for the whole run and
// must not be freed; -1 or 26 gives null. Check reset before calling it, since the row of kind 5
// has none.
const ActivitySpec* activitySpec(int kind) {
    if (kind < 0 || kind >= kActivityCount) return nullptr;
    return &kActivities[kind];
}

// Position 1 gives kind 7, position 3 gives kind 2, and from 8 on the position equals the kind.
// Each kind must stand in the ring exactly once, or a walk over all positions would skip one and
// visit another twice. A position out of range gives -1, which activitySpec turns into null, so
// the two calls can be chained with a single null check.
int activityAtRingPosition(int position) {
    if (position < 0 || position >= kActivityCount) return -1;
    return kRing[position];
}

}  // namespace game
