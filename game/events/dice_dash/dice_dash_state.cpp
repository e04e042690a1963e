// Dice dash: its stored keys, level tables and board rules (activity 6).
#include "game/events/dice_dash/dice_dash_state.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <string>

#include "engine/base/process_state.h"
#include "engine/core/notifications.h"
#include "engine/platform/random.h"
#include "engine/platform/settings.h"
#include "game/app/game_clock.h"
#include "game/app/packed_record.h"
#include "game/app/popup_routing.h"
#include "game/app/random_helpers.h"
#include "game/level/level_flow.h"
#include "game/progress/items/coins.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/items/item_inventory.h"

namespace game {

namespace {

// Keeps the dice dash's progress in Settings and applies its rules: dice, board layout, moves,
// rewards, timed gift and purchased packs. A board is laid out by diceDashLayOutLevel, then
// diceDashPlayRoll runs a whole turn and stores each result as it goes, returning a record of what
// happened. Filling the last stage only marks the level as pending; diceDashCollectLevel pays it
// and moves on. Rewards are paid at once, while separate "to show" markers remember what the
// player has yet to see. The string keys are the save format, so renaming one makes saved progress
// read as its default.
constexpr std::array<int, kDiceDashLevels> kMoneyData{800, 900, 1000, 1200, 1500};
// Base payout for a finished level; diceDashLevelPayout adds the gold stars gathered on it.
constexpr std::array<int, kDiceDashLevels> kMoneyTotalData{12000, 15000, 18000, 21000, 25000};
// These five lists hold the cells that carry a tool on each level. Each needs at least five
// entries, because diceDashLayOutLevel fills five from kPoolFixed and draws the rest from
// kPoolPicks.
constexpr std::array<int, 10> kCells0{2, 6, 9, 12, 14, 19, 22, 25, 27, 29};
constexpr std::array<int, 10> kCells1{2, 6, 9, 12, 14, 19, 22, 24, 27, 29};
constexpr std::array<int, 11> kCells2{2, 4, 6, 9, 12, 14, 17, 19, 22, 26, 29};
constexpr std::array<int, 11> kCells3{2, 4, 6, 9, 12, 14, 17, 19, 22, 25, 29};
constexpr std::array<int, 12> kCells4{2, 4, 6, 9, 12, 14, 17, 19, 22, 25, 27, 29};
constexpr std::array<int, 5> kPoolFixed{22, 24, 11, 21, 19};
// Drawn from by position, so 24, listed twice here and once in kPoolFixed, can appear on up to
// three cells of one board.
constexpr std::array<int, 11> kPoolPicks{0, 2, 3, 4, 5, 1, 6, 18, 20, 24, 24};
// Kinds in cell order for the board laid out before the first roll ever made. That roll is fixed
// at 2 and 4, so from cell 0 it ends on cell 6, the second spot of level 0, which holds 22 and
// pays 200 money.
constexpr std::array<int, 10> kFirstLayout{2, 22, 19, 4, 11, 23, 0, 3, 24, 21};
constexpr std::array<int, 15> kGiftItems{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 20, 19, 18};
// Shares no cell with the kCells lists, so a timed gift does not cover a tool on any level. Keep
// it so when editing either.
constexpr std::array<int, 14> kGiftCells{3, 5, 7, 8, 10, 11, 13, 15, 16, 18, 20, 21, 23, 28};
constexpr int kStages = 3;
constexpr int kShowCooldown = 1020;
constexpr int kFirstSeconds = 15;
constexpr int kGoldStarTool = 19;

constexpr const char* kLevelPendingKey = "dice_level_done";
constexpr const char* kFirstBuyKey = "dream_dash_first_buy";
constexpr const char* kStageShowKey = "dice_dash_stage_show";
constexpr const char* kChestShowKey = "dice_dash_chest_show";

// Held in memory only and cleared by the reset hook, so the gift order starts over with each
// process.
struct Process {
    int endTime = 0;   // the end of activity 6 as last read
    int giftTurn = 0;  // which item of the list the next timed gift pays
};
Process gProcess;
// The comma expression registers the hook while statics are initialised; the value itself is just
// true.
const bool kReset = (engine::addResetHook("dice dash", [] { gProcess = {}; }), true);

engine::Settings& store() { return engine::Settings::instance(); }
int clampLevel(int level) { return std::clamp(level, 0, kDiceDashLevels - 1); }
std::string key(const char* prefix, int n) { return prefix + std::to_string(n); }
// Settings holds times as int, so the 64-bit clock is clamped to that range before it is stored.
int nowSeconds() { return static_cast<int>(std::clamp<std::int64_t>(gameClockSeconds(), INT_MIN, INT_MAX)); }
// Adds in 64 bits and then clamps, so a huge sum stops at INT_MAX instead of wrapping and a
// negative one becomes 0.
int addClamped(int a, long long b) { return static_cast<int>(std::clamp<long long>(a + b, 0, INT_MAX)); }

// A draw seeded from the time of day, as every board pick is.
void seedFromTime() { engine::Random::seed(static_cast<std::uint32_t>(clockMilliseconds())); }

// Counts of drawn items: 7..10 by tens, coins and stars by hundreds, 13 as 30, else small.
int drawCount(int kind, int bigLo, int bigSteps, int smallHi) {
    if (kind >= 7 && kind <= 10) return engine::Random::range(10, 15);
    if (kind == 11 || kind == kGoldStarTool) return bigLo + 100 * engine::Random::range(0, bigSteps);
    if (kind == 13) return 30;
    return engine::Random::range(1, smallHi);
}

// Stars belong to the current level, so they have to be added before the level moves on.
void addGoldStars(int n) {
    const std::string k = key("gold_star_", diceDashLevel());
    store().setInt(k, addClamped(store().getInt(k, 0), n));
}

}  // namespace

int diceDashStageMoney(int level) { return kMoneyData[clampLevel(level)]; }
int diceDashLevelReward(int level) { return kMoneyTotalData[clampLevel(level)]; }

// The spans point into static arrays and stay valid for the life of the program.
std::span<const int> diceDashSpotCells(int level) {
    switch (clampLevel(level)) {
    case 0: return kCells0;
    case 1: return kCells1;
    case 2: return kCells2;
    case 3: return kCells3;
    default: return kCells4;
    }
}

int diceDashDiceCount() { return store().getInt("dice_count", 3); }
int getDiceDashDice() { return diceDashDiceCount(); }
// Posts no notification, unlike diceDashAddDice. diceDashGrantPack uses this one, and the
// add_dice_num post follows when the delivered popup is closed.
void setDiceDashDice(int n) { store().setInt("dice_count", std::max(0, n)); }

void diceDashAddDice(int n) {
    store().setInt("dice_count", addClamped(diceDashDiceCount(), n));
    engine::Notifications::instance().post("add_dice_num");
}

void addDiceDashTickets(int n) { store().setInt("dream_ticket", addClamped(diceDashTickets(), n)); }
int diceDashTickets() { return store().getInt("dream_ticket", 0); }
void setDiceDashStars(int n) { store().setInt("dice_star_count", n); }
int diceDashStars() { return store().getInt("dice_star_count", 0); }

// Also refreshes the cached end time. diceDashEndTime returns only that cache, which is 0 until
// this has run.
int diceDashTimeLeft() {
    gProcess.endTime = getActivityEndTime(kDiceDashKind);
    return activityTimeLeftFromEnd(gProcess.endTime, kDiceDashWindow);
}
int diceDashEndTime() { return gProcess.endTime; }
bool isDiceDashActive() { return playerLevel() > 30 && diceDashTimeLeft() > 0; }

// Allows showing in the first 15 seconds of the window, or when the tickets stand at exactly one
// dice exchange. Either way, more than 1020 seconds must have passed since the last showing: shown
// at 1000, it may show again from 2021. A stored time of 0 counts as not yet shown.
bool canShowDiceDash() {
    const int left = diceDashTimeLeft();
    if (left <= 0) return false;
    if (!(left > kDiceDashWindow - kFirstSeconds || diceDashTickets() == kDiceDashTicketsPerDice)) return false;
    const long long shown = store().getInt("dream_showtime", 0);
    return shown == 0 || gameClockSeconds() - shown > kShowCooldown;
}

int diceDashLayer() { return store().getBool("showDreamDashLevelGuide", false) ? 1 : 2; }
void openDiceDash() { showPopupLayer(diceDashLayer()); }
void markDiceDashShown() { store().setInt("dream_showtime", nowSeconds()); }

// Starts a new window at cycle 1, level 0, with 3 dice. Clearing initDeamData makes the next
// diceDashLayOutLevel build a board. Of the star counters only level 0 is zeroed, since
// diceDashCompleteLevel zeroes each later level on entering it. firstDashTool is left alone, so
// the fixed first roll does not come back.
void diceDashReset() {
    auto& s = store();
    s.setInt("m_arrowIndex", 0);
    s.setInt("show_reward_times", 0);
    s.setInt("dice_index", 1);
    s.setInt("dice_level_1", 0);
    s.setBool("initDeamData", false);
    s.setInt("dice_count", 3);
    s.setInt("dream_ticket", 0);
    s.setInt("collect_money", 0);
    setActivityEndTime(kDiceDashKind, gameClockSeconds() + kDiceDashWindow);
    s.setInt("dice_level_old", 0);
    s.setBool("showDiceLevelAni", false);
    s.setInt("gold_star_0", 0);
    s.setInt("giftTime_endTime", nowSeconds() + kDiceDashGiftWindow);
    // A stage reward left unseen in the last window was paid there; the new board does not show it.
    s.remove(kStageShowKey);
    s.remove(kChestShowKey);
}

int diceDashCycle() { return std::max(1, store().getInt("dice_index", 1)); }
// The level is stored under a key that includes the cycle, so raising dice_index switches to
// another stored level.
int diceDashLevel() { return clampLevel(store().getInt(key("dice_level_", diceDashCycle()), 0)); }
int diceDashCell() { return std::clamp(store().getInt("m_arrowIndex", 0), 0, kDiceDashCells - 1); }
int diceDashCollectedMoney() { return std::max(0, store().getInt("collect_money", 0)); }
int diceDashStagesPaid() { return std::clamp(store().getInt("show_reward_times", 0), 0, kStages - 1); }
int diceDashGoldStars(int level) { return std::max(0, store().getInt(key("gold_star_", clampLevel(level)), 0)); }

// Turns each full set of tickets into 3 dice and keeps the remainder for the next opening.
void diceDashOnOpen() {
    markDiceDashShown();
    const int tickets = diceDashTickets();
    if (tickets < kDiceDashTicketsPerDice) return;
    diceDashAddDice(tickets / kDiceDashTicketsPerDice * 3);
    store().setInt("dream_ticket", tickets % kDiceDashTicketsPerDice);
}

// Runs once per board: initDeamData blocks it until a reset or a finished level clears the flag.
// Level 0 takes the 5 fixed kinds and 5 picks for its 10 cells, level 4 takes 5 and 7 for its 12.
// The pool must end up as long as the cell list, since both are read by the same index.
void diceDashLayOutLevel() {
    auto& s = store();
    if (s.getBool("initDeamData", false)) return;
    const auto cells = diceDashSpotCells(diceDashLevel());
    const int count = static_cast<int>(cells.size());
    std::vector<int> pool(kPoolFixed.begin(), kPoolFixed.end());
    std::vector<int> picks(static_cast<size_t>(count - 5));
    // The picks count from 1, hence the p - 1 when they index kPoolPicks.
    pickDistinctRandoms(picks, static_cast<int>(kPoolPicks.size()) + 1);
    // The picks above reseeded the generator from the time of day; the shuffle draws on from there.
    for (int p : picks) pool.push_back(kPoolPicks[static_cast<size_t>(std::clamp(p - 1, 0, 10))]);
    for (int i = count - 1; i > 0; --i) std::swap(pool[static_cast<size_t>(i)], pool[static_cast<size_t>(engine::Random::range(0, i))]);
    // Holds until the first roll is made. The fixed layout then replaces the first ten shuffled
    // kinds.
    const bool first = !s.getBool("firstDashTool", false);
    for (int i = 0; i < count; ++i) {
        const int kind = first && i < static_cast<int>(kFirstLayout.size()) ? kFirstLayout[static_cast<size_t>(i)] : pool[static_cast<size_t>(i)];
        s.setInt(key("show_dash_tool_pos_", i), cells[static_cast<size_t>(i)]);
        s.setInt(key("show_dash_tool_", i), kind);
    }
    // Set last, so a layout that was interrupted is built again and not taken as complete.
    s.setBool("initDeamData", true);
}

// Entries with a cell off the board or without a stored kind are dropped, so the list may be
// shorter than the level's cell list.
std::vector<DiceDashSpot> diceDashSpots() {
    std::vector<DiceDashSpot> out;
    const auto cells = diceDashSpotCells(diceDashLevel());
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        const int cell = store().getInt(key("show_dash_tool_pos_", i), i);
        const int kind = store().getInt(key("show_dash_tool_", i), -1);
        if (cell >= 0 && cell < kDiceDashCells && kind >= 0) out.push_back({cell, kind});
    }
    return out;
}

int diceDashToolAt(int cell) {
    for (const auto& spot : diceDashSpots())
        if (spot.cell == cell) return spot.kind;
    return -1;
}

// Without dice it returns an unrolled result and changes nothing. The die is spent before the
// values are drawn. The guide counter grows only while the guide still shows, so it stops at 3
// after three rolls.
DiceDashRoll diceDashRoll() {
    DiceDashRoll roll;
    const int dice = diceDashDiceCount();
    if (dice <= 0) return roll;
    store().setInt("dice_count", dice - 1);
    if (diceDashShowRollGuide()) store().setInt("showDiceGuideTimes", store().getInt("showDiceGuideTimes", 0) + 1);
    roll.rolled = true;
    if (!store().getBool("firstDashTool", false)) {
        roll.first = 2;
        roll.second = 4;
        store().setBool("firstDashTool", true);
    } else {
        roll.first = engine::Random::range(1, 6);
        roll.second = engine::Random::range(1, 6);
    }
    return roll;
}

// Sums 4 to 12 use sum - 2: a 4 gives 1.9 and a 12 gives 3.5. Sums of 2 and 3 both give 1.7.
double diceDashDiceStay(int sum) {
    const int k = sum >= 4 && sum <= 12 ? sum - 2 : 1;
    return 1.5 + 0.2 * k;
}

// The modulo leads from the last cell back to cell 0, so the board is a loop.
int diceDashNextCell(int cell) { return (std::clamp(cell, 0, kDiceDashCells - 1) + 1) % kDiceDashCells; }

int diceDashStep() {
    const int cell = diceDashNextCell(diceDashCell());
    store().setInt("m_arrowIndex", cell);
    return cell;
}

int diceDashStepMoney() { return engine::Random::range(11, 19); }
void diceDashAddMoney(int n) { store().setInt("collect_money", addClamped(diceDashCollectedMoney(), n)); }

// Gold stars go to the level's own counter, everything else to the item inventory. The {-1, 0}
// pair that stands for no reward is dropped here.
void diceDashPayReward(const DiceDashReward& reward) {
    if (reward.kind < 0 || reward.count <= 0) return;
    if (reward.kind == kGoldStarTool) addGoldStars(reward.count);
    else addItemCount(reward.kind, reward.count);
}

DiceDashReward diceDashGiftBoxDraw() {
    const int kind = kGiftItems[static_cast<size_t>(engine::Random::range(0, static_cast<int>(kGiftItems.size()) - 1))];
    return {kind, drawCount(kind, 2000, 25, 2)};
}

// Pays items, coins and stars itself, but only reports money: the caller has to add out.money to
// the bar, as diceDashPlayRoll does. An active timed gift takes the place of the cell's usual
// reward.
DiceDashLanding diceDashLand(int cell) {
    DiceDashLanding out;
    out.tool = diceDashToolAt(cell);
    const bool onGift = cell == store().getInt("timeGiftPos", 0) || out.tool == 25;
    if (onGift && diceDashTimedGiftActive()) {
        // Marks the gift as taken, which makes diceDashTimedGiftActive false, so landing there
        // again does not pay twice.
        store().setBool("getGiftTime", true);
        const int kind = kGiftItems[static_cast<size_t>(gProcess.giftTurn)];
        // Timed gifts go through kGiftItems in order and wrap around. The first pays 1 of kind 0,
        // the eighth 10 to 15 of kind 7.
        gProcess.giftTurn = (gProcess.giftTurn + 1) % static_cast<int>(kGiftItems.size());
        out.timedGift = true;
        out.reward = {kind, drawCount(kind, 1000, 25, 1)};
    } else {
        switch (out.tool) {
        case 18: out.reward = {18, 1}; break;
        case kGoldStarTool: out.reward = {kGoldStarTool, 1500}; break;
        case 22: out.money = 200; break;
        case 23: out.money = 400; break;
        case 24: out.reward = diceDashGiftBoxDraw(); break;
        case 11: out.reward = {kItemCoins, 4000}; break;
        case 21: out.reward = {kItemCoins, 2000}; break;
        case -1:
        case 25: break;
        default: out.reward = {out.tool, 1}; break;
        }
    }
    diceDashPayReward(out.reward);
    // Written after the payment, as text such as "11*4000" for 4000 of kind 11. It serves display
    // only, so reading it again grants nothing.
    if ((out.timedGift || out.tool == 24) && out.reward.kind >= 0 && out.reward.count > 0)
        store().setString(kChestShowKey, std::to_string(out.reward.kind) + "*" + std::to_string(out.reward.count));
    return out;
}

// Reads the marker strictly: "20*2" gives two of kind 20, while "21*2", a missing star or any
// non-digit gives {-1, 0}.
DiceDashReward diceDashChestToShow() {
    const std::string text = store().getString(kChestShowKey, "");
    const std::size_t star = text.find('*');
    const auto number = [](const std::string& part, int most) {
        // The length limit comes before std::stoi, which would throw on a number too large for
        // int.
        if (part.empty() || part.size() > 6 || part.find_first_not_of("0123456789") != std::string::npos) return -1;
        const int v = std::stoi(part);
        return v <= most ? v : -1;
    };
    if (star == std::string::npos) return {-1, 0};
    // The draws give kinds 0..20 and at most 4,500 of one.
    const int kind = number(text.substr(0, star), 20);
    const int count = number(text.substr(star + 1), 99'999);
    if (kind < 0 || count < 1) return {-1, 0};
    return {kind, count};
}

void clearDiceDashChestToShow() {
    if (store().has(kChestShowKey)) store().remove(kChestShowKey);
}

// Measures money against all three stages. On level 0 the full bar is 2400, so 1200 gives 50;
// money beyond the bar gives more than 100.
int diceDashBarPercentOf(int money) {
    return static_cast<int>(static_cast<long long>(money) * 100 / (diceDashStageMoney(diceDashLevel()) * kStages));
}
int diceDashBarPercent() { return diceDashBarPercentOf(diceDashCollectedMoney()); }

bool diceDashLevelPending() { return store().getBool(kLevelPendingKey, false); }

// Settles at most one stage per call, even if the money covers more; the next call takes the next
// one. While a level is pending it returns early, so later rolls neither pay stages nor complete
// the level twice.
DiceDashBar diceDashSettleBar() {
    DiceDashBar bar;
    auto& s = store();
    if (diceDashLevelPending()) {
        bar.levelComplete = true;
        return bar;
    }
    const int stages = std::clamp(s.getInt("show_reward_times", 0), 0, kStages - 1);
    // The threshold grows with the stages already paid. On level 0 the three stages fall due at
    // 800, 1600 and 2400, and the money is not reduced in between.
    if (static_cast<long long>(diceDashCollectedMoney()) >= static_cast<long long>(diceDashStageMoney(diceDashLevel())) * (stages + 1)) {
        bar.stage = stages + 1;
        if (bar.stage >= kStages) {
            // Stored with the stage, so a stop before collecting neither loses the payout nor
            // settles stages 1 and 2 again over the still full bar.
            s.setInt("show_reward_times", 0);
            s.setBool(kLevelPendingKey, true);
            bar.levelComplete = true;
        } else {
            s.setInt("show_reward_times", bar.stage);
            bar.rewards.push_back({kGoldStarTool, 1500});
            bar.rewards.push_back({18, engine::Random::range(1, 2)});
            const int pick = engine::Random::range(0, 12);
            // The draw gives 0 to 12, with 12 swapped for kind 20.
            const int kind = pick == 12 ? 20 : pick;
            bar.rewards.push_back({kind, drawCount(kind, 2000, 0, 2)});
            for (const auto& r : bar.rewards) diceDashPayReward(r);
            std::string shown;
            for (const auto& r : bar.rewards) shown += std::to_string(r.kind) + "*" + std::to_string(r.count) + "*";
            // Holds kind and count pairs in a row, such as "19*1500*18*2*5*1*", for
            // diceDashStageRewardToShow to split.
            s.setString(kStageShowKey, shown);
        }
    }
    // A gift that was taken, ran out or was not placed is cleared here. The zero end time lets
    // giftSecondsLeft open a new window at once, so diceDashPlaceTimedGift can put out the next
    // gift in the same turn.
    if (!diceDashTimedGiftActive()) {
        s.setInt("giftTime_endTime", 0);
        s.setBool("showGiftTime", false);
        s.setBool("getGiftTime", false);
    }
    return bar;
}

// The order matters. Landing needs the final cell, its money must be in before the bar is settled,
// and the bar must be settled before a gift is placed, since settling clears the old one. path and
// stepMoney run in parallel, one entry per step, and everything is stored before the caller gets
// the record.
DiceDashPlay diceDashPlayRoll() {
    DiceDashPlay play;
    play.fromCell = diceDashCell();
    play.moneyBefore = diceDashCollectedMoney();
    play.roll = diceDashRoll();
    if (!play.roll.rolled) return play;
    const int steps = std::clamp(play.roll.sum(), 0, 12);
    for (int i = 0; i < steps; ++i) {
        play.path.push_back(diceDashStep());
        const int money = diceDashStepMoney();
        play.stepMoney.push_back(money);
        diceDashAddMoney(money);
    }
    play.landing = diceDashLand(diceDashCell());
    if (play.landing.money > 0) diceDashAddMoney(play.landing.money);
    play.bar = diceDashSettleBar();
    play.giftPlaced = diceDashPlaceTimedGift();
    return play;
}

std::vector<DiceDashReward> diceDashStageRewardToShow() {
    std::vector<DiceDashReward> out;
    const std::string text = store().getString(kStageShowKey, "");
    std::vector<int> values;
    std::size_t at = 0;
    // Three rewards at most; a damaged marker shows what parses.
    while (at < text.size() && values.size() < 6) {
        const std::size_t end = text.find('*', at);
        const std::string part = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (part.empty() || part.size() > 9 || part.find_first_not_of("0123456789") != std::string::npos) break;
        values.push_back(std::stoi(part));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    // Takes the values in pairs, so a last kind without its count is ignored.
    for (std::size_t i = 0; i + 1 < values.size(); i += 2)
        if (values[i + 1] > 0) out.push_back({values[i], values[i + 1]});
    return out;
}

void clearDiceDashStageRewardToShow() { store().remove(kStageShowKey); }

// On level 0, two stage rewards of 1500 stars each bring the base 12000 to 15000.
int diceDashLevelPayout() {
    const int level = diceDashLevel();
    return addClamped(diceDashLevelReward(level), diceDashGoldStars(level));
}

// Next value for a number counting up to its target. A gap of 60 adds 10, a gap of 6 adds 3, and a
// gap below 3, or a target under the shown value, jumps straight to the target. It moves on every
// call, so the count ends.
int diceDashCountUp(int shown, int target) {
    const int gap = target - shown;
    if (gap >= 7) return shown + gap / 6;
    if (gap >= 3) return shown + gap / 2;
    return target;
}

// Moves to the next level and has the board laid out anew. The player's cell is not touched.
void diceDashCompleteLevel() {
    auto& s = store();
    const int done = diceDashLevel();
    int level = done + 1;
    s.setInt("collect_money", 0);
    s.setBool("initDeamData", false);
    s.setInt("dice_level_old", done);
    s.setBool("showDiceLevelAni", true);
    if (level > kDiceDashLevels - 1) {
        level = 0;
        // Has to come before the level is written below, because that key is built from the cycle.
        // Finishing level 4 in cycle 1 thus stores level 0 under dice_level_2 and leaves
        // dice_level_1 as it was.
        s.setInt("dice_index", diceDashCycle() + 1);
        s.setBool("bCompleteAllBoards", true);
    }
    s.setInt(key("gold_star_", level), 0);
    s.setInt(key("dice_level_", diceDashCycle()), level);
}

int diceDashCollectLevel() {
    if (!diceDashLevelPending()) return 0;
    // Read before diceDashCompleteLevel, which changes the level that the payout and its stars
    // depend on.
    const int coins = diceDashLevelPayout();
    addCoins(coins);
    diceDashCompleteLevel();
    // With the flag down, a repeated call returns 0 and pays nothing.
    store().setBool(kLevelPendingKey, false);
    return coins;
}

// Not a plain getter: it can start a window. It gives the seconds left while one runs, -1 for as
// long again after it ends, and after that it stores a new end and returns the full length. Below
// level 31 it returns -1 and stores nothing.
int giftSecondsLeft() {
    if (playerLevel() < 31) return -1;
    const long long now = gameClockSeconds();
    const long long end = store().getInt("giftTime_endTime", 0);
    // An end further off than one window (a clock set back) starts afresh rather than lasting on.
    if (end != 0 && now - end < kDiceDashGiftWindow && end - now <= kDiceDashGiftWindow) {
        return now < end ? static_cast<int>(end - now) : -1;
    }
    store().setInt("giftTime_endTime", nowSeconds() + kDiceDashGiftWindow);
    return kDiceDashGiftWindow;
}

// Only reads, so unlike giftSecondsLeft it can be asked without opening a new window.
bool diceDashTimedGiftActive() {
    auto& s = store();
    if (!s.getBool("showGiftTime", false) || s.getBool("getGiftTime", false)) return false;
    if (playerLevel() < 31) return false;
    const long long end = s.getInt("giftTime_endTime", 0);
    const long long now = gameClockSeconds();
    return end != 0 && now < end && end - now <= kDiceDashGiftWindow;
}

bool diceDashPlaceTimedGift() {
    auto& s = store();
    if (s.getBool("showGiftTime", false)) return false;
    // A result equal to the full length means the window has just begun; any other means it is
    // partly used, over or not available.
    if (giftSecondsLeft() != kDiceDashGiftWindow) return false;
    seedFromTime();
    s.setInt("timeGiftPos", kGiftCells[static_cast<size_t>(engine::Random::range(0, static_cast<int>(kGiftCells.size()) - 1))]);
    s.setBool("showGiftTime", true);
    s.setBool("getGiftTime", false);
    return true;
}

// True only for a gift partway through its window. A full window is excluded because
// giftSecondsLeft may have opened it during this very call.
bool diceDashTimedGiftStillOut() {
    auto& s = store();
    if (!s.getBool("showGiftTime", false) || s.getBool("getGiftTime", false)) return false;
    const int left = giftSecondsLeft();
    return left > 0 && left < kDiceDashGiftWindow;
}

bool diceDashShowRollGuide() { return store().getInt("showDiceGuideTimes", 0) <= 2; }

void setDiceDashFirstBuy(bool on) { store().setBool(kFirstBuyKey, on); }
bool diceDashFirstBuy() { return store().getBool(kFirstBuyKey, false); }

// Clears the flag before adding, so the 5 dice are given once per raised flag; without it the gift
// is 1.
int collectDiceDashFirstGift() {
    const int n = diceDashFirstBuy() ? 5 : 1;
    setDiceDashFirstBuy(false);
    diceDashAddDice(n);
    return n;
}

namespace {
// The number of items here must fit the filled slots of kDeliveredRows in the popups, which index
// the items by slot.
const std::array<DiceDashPack, kDiceDashPacks> kPacks{{
    {6, {{1, 5}, {2, 9}}, 3.99, 7.99},
    {12, {{3, 9}, {0, 9}}, 7.99, 19.99},
    {20, {{6, 15}, {1, 11}, {0, 11}}, 11.99, 37.99},
}};
}  // namespace

const DiceDashPack& diceDashPack(int pack) { return kPacks[static_cast<size_t>(std::clamp(pack, 0, kDiceDashPacks - 1))]; }

void diceDashGrantPack(int pack) {
    const DiceDashPack& p = diceDashPack(pack);
    setDiceDashDice(addClamped(getDiceDashDice(), p.dice));
    for (const auto& item : p.items) addItemCount(item.kind, item.count);
}

namespace {
constexpr int kMaxPacksToShow = 1000;

// Describes the record's three counters at static initialisation, apart from the record object,
// which packsToShow creates on first use.
const bool kSlotsRegistered = registerRecordSlots(
    "dice_dash_pack_show",
    {repeated(clamped(rangeSlot("delivered popups of pack 0..2 not yet closed", 0, kMaxPacksToShow)), kDiceDashPacks)});

// Per pack, the delivered popups the player has not yet closed.
PackedRecord& packsToShow() {
    (void)kSlotsRegistered;
    static PackedRecord r("dice_dash_pack_show", kDiceDashPacks);
    return r;
}
}  // namespace

// Grants the goods first, then counts one more popup to show, held at 1000 by limiting the old
// count to 999. Returns true when the purchase also raised the first-buy flag, which needs more
// than kDiceDashFirstGiftGap since it was last raised.
bool diceDashDeliverPack(int pack) {
    const int p = std::clamp(pack, 0, kDiceDashPacks - 1);
    diceDashGrantPack(p);
    packsToShow().set(p, std::clamp(packsToShow().get(p), 0, kMaxPacksToShow - 1) + 1);
    const long long now = gameClockSeconds();
    const long long last = store().getInt("intervalFirstBuyTime", 0);
    if (static_cast<double>(now - last) <= kDiceDashFirstGiftGap) return false;
    setDiceDashFirstBuy(true);
    store().setInt("intervalFirstBuyTime", nowSeconds());
    return true;
}

// The lowest waiting pack comes first; -1 means none is waiting.
int diceDashPackToShow() {
    for (int p = 0; p < kDiceDashPacks; ++p)
        if (packsToShow().get(p) > 0) return p;
    return -1;
}

// Takes one off the pack's count, stopping at 0, and posts the dice change that the grant left
// unannounced. The result tells whether the daily gift was announced too; the flag itself stays up
// until collectDiceDashFirstGift.
bool diceDashPackAcknowledged(int pack) {
    const int p = std::clamp(pack, 0, kDiceDashPacks - 1);
    packsToShow().set(p, std::clamp(packsToShow().get(p) - 1, 0, kMaxPacksToShow));
    engine::Notifications::instance().post("add_dice_num");
    if (!diceDashFirstBuy()) return false;
    engine::Notifications::instance().post("dream_dash_first_gift");
    return true;
}

}  // namespace game
