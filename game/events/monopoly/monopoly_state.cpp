// Monopoly board: its stored keys, price, shop and cell tables and the board rules (activity 4).
#include "game/events/monopoly/monopoly_state.h"

#include <algorithm>
#include <string>
#include <climits>
#include <cstdint>

#include "engine/base/process_state.h"
#include "engine/platform/random.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "game/app/game_clock.h"
#include "game/progress/items/coins.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/items/item_inventory.h"

namespace game {
namespace {

// Keeps the board's rules over values in the settings store: a rule reads a value, brings it into
// range and writes the result back at once. monopolyPlayRoll spends a die, walks, lands and pays
// before anything is animated, so the caller only replays the result. Walking earns cash,
// monopolyBuildNext spends it, and after the twelfth building monopolyClaimBigReward pays out and
// resets the board. A gift box lives in its own text record from landing to claim. Only the end
// time, the last pack and one flag are kept in memory alone.
constexpr std::array<int, kMonopolyBuildings> kBuildCost{3000, 8000, 8000, 8000, 10000, 10000,
                                                         10000, 13000, 13000, 13000, 18000, 25000};
// Entry 0 carries the dice count under kind -1, where monopolyPackDice reads it; a later -1 is an
// empty place. Pack 1 gives 9 dice, eight of item 0 and nine of item 3.
constexpr std::array<std::array<MonopolyGoods, 4>, kMonopolyPacks> kShopItems{{
    {{{-1, 5}, {1, 5}, {2, 9}, {-1, 0}}},
    {{{-1, 9}, {0, 8}, {3, 9}, {-1, 0}}},
    {{{-1, 15}, {0, 10}, {1, 10}, {6, 10}}},
}};
constexpr int kStartCash = 3000;
constexpr int kLuckyCash = 8000, kLuckyExtraCoins = 5000;
constexpr int kFirstShowSeconds = 172815;
constexpr int kShowCooldown = 720;
constexpr int kMonopolyDiceItem = 14;

// Cells not set here keep the kind Nothing. Cell 18 must stay one of them: the plane leaves cell 6
// and flies 12 steps, and monopolyPlayRoll walks no third leg.
std::array<MonopolyCell, kMonopolyCells> makeCells() {
    std::array<MonopolyCell, kMonopolyCells> c{};
    c[0] = {MonopolyCellKind::StartCash, -1, kStartCash, {0, 0}};
    c[1] = {MonopolyCellKind::Item, 3, 1, {580, 163}};
    c[3] = {MonopolyCellKind::Lucky, -1, 0, {0, 0}};
    c[14] = c[3];
    c[6] = {MonopolyCellKind::Plane, -1, 0, {0, 0}};
    c[9] = {MonopolyCellKind::Coins, kItemCoins, 1000, {531, 431}};
    c[11] = {MonopolyCellKind::Item, 0, 1, {625, 482}};
    c[12] = {MonopolyCellKind::GiftBox, -1, 0, {0, 0}};
    c[17] = {MonopolyCellKind::Coins, kItemCoins, 1500, {870, 356}};
    c[21] = {MonopolyCellKind::Item, 1, 1, {785, 225}};
    c[23] = {MonopolyCellKind::Coins, kItemCoins, 1500, {675, 156}};
    return c;
}
const std::array<MonopolyCell, kMonopolyCells> kCells = makeCells();

// Lives in memory only, so a restart or the reset hook brings back these defaults.
struct Process {
    int endTime = 0;
    bool isMonopoly = false;
    int buyIndex = 0;
};
Process gProcess;
// The bool exists only so that its initializer registers the hook at start-up.
const bool kReset = (engine::addResetHook("monopoly", [] { gProcess = {}; }), true);

engine::Settings& store() { return engine::Settings::instance(); }
constexpr const char* kLuckyShowKey = "monopoly_lucky_show";
// Adds in 64 bits before clamping, so a large sum stops at INT_MAX instead of wrapping, and 2 plus
// -5 gives 0.
int clampAdd(int a, long long b) { return static_cast<int>(std::clamp<long long>(a + b, 0, INT_MAX)); }
// A draw of the platform generator, never negative.
int draw() { return engine::Random::next() & INT_MAX; }

// Tickets, the last show time, a pending gift box and the lucky prize still to be shown are left
// alone. resetMonopoly clears the lucky prize itself.
void resetBoardKeys() {
    auto& s = store();
    s.setInt("monopoly_user_pos", 0);
    s.setInt("monopoly_finish_count", 0);
    s.setInt("monopoly_extra_coin", 0);
    s.setInt("monopoly_cash_count", 0);
    s.setInt("monopoly_dice_count", 3);
}

}  // namespace

int monopolyTickets() { return std::max(0, store().getInt("monopoly_ticket", 0)); }
void addMonopolyTickets(int n) { store().setInt("monopoly_ticket", clampAdd(monopolyTickets(), n)); }
int monopolyDiceCount() { return std::max(0, store().getInt("monopoly_dice_count", 3)); }
void addMonopolyDice(int n) { store().setInt("monopoly_dice_count", clampAdd(monopolyDiceCount(), n)); }
// Clamped on reading, so a stored value out of range still gives a valid cell.
int monopolyPosition() { return std::clamp(store().getInt("monopoly_user_pos", 0), 0, kMonopolyCells - 1); }
int monopolyBuildingsBuilt() { return std::clamp(store().getInt("monopoly_finish_count", 0), 0, kMonopolyBuildings); }
int monopolyCash() { return std::max(0, store().getInt("monopoly_cash_count", 0)); }
void addMonopolyCashStored(int n) { store().setInt("monopoly_cash_count", clampAdd(monopolyCash(), n)); }
int monopolyExtraCoins() { return std::max(0, store().getInt("monopoly_extra_coin", 0)); }
void addMonopolyExtraCoinsStored(int n) { store().setInt("monopoly_extra_coin", clampAdd(monopolyExtraCoins(), n)); }

// Reads the activity's end afresh and remembers it; monopolyEndTime returns that copy and is 0
// until this or canShowMonopoly has run.
int monopolyTimeLeft() {
    gProcess.endTime = getActivityEndTime(kMonopolyKind);
    return activityTimeLeftFromEnd(gProcess.endTime, kMonopolyWindow);
}
int monopolyEndTime() { return gProcess.endTime; }

bool canShowMonopoly() {
    gProcess.endTime = getActivityEndTime(kMonopolyKind);
    const long long now = gameClockSeconds();
    const long long left = gProcess.endTime - now;
    const bool open = now < gProcess.endTime && left < kMonopolyWindow + 1;
    // True during the first 172815 s of the window, while more than 432000 - 172815 = 259185 s are
    // left.
    const bool firstDays = open && left > kMonopolyWindow - kFirstShowSeconds;
    // After those first days the board shows only with exactly 12 tickets and at least one second
    // left.
    if (!firstDays && !(open && left >= 1 && monopolyTickets() == kMonopolyTicketsPerDice)) return false;
    const long long shown = store().getInt("monopoly_showtime", 0);
    // A stored time of 0 means it has not been shown yet. Otherwise more than 720 s must have
    // passed: exactly 720 is still too soon.
    return shown == 0 || now - shown > kShowCooldown;
}

void markMonopolyShown() { store().setInt("monopoly_showtime", static_cast<int>(gameClockSeconds())); }
void resetMonopoly() {
    resetBoardKeys();
    clearMonopolyLuckyToShow();
}

// Whole dozens are exchanged and the rest is kept: 30 tickets become 6 dice and leave 6 tickets. A
// second call straight after changes nothing.
void monopolyOnOpen() {
    const int tickets = monopolyTickets();
    if (tickets < kMonopolyTicketsPerDice) return;
    addMonopolyDice(tickets / kMonopolyTicketsPerDice * 3);
    store().setInt("monopoly_ticket", tickets % kMonopolyTicketsPerDice);
}

// The -1 past the last building is a signal, not a price. Callers must test for it before
// comparing, since any cash would cover it.
int buildCost(int i) { return i >= 0 && i < kMonopolyBuildings ? kBuildCost[static_cast<std::size_t>(i)] : -1; }
int monopolyNextPrice() { return buildCost(monopolyBuildingsBuilt()); }

const std::array<MonopolyGoods, 4>& shopItems(int pack) {
    return kShopItems[static_cast<std::size_t>(std::clamp(pack, 0, kMonopolyPacks - 1))];
}
int shopItemsCounts(int pack, int entry) { return shopItems(pack)[static_cast<std::size_t>(std::clamp(entry, 0, 3))].count; }
int monopolyPackDice(int pack) { return shopItems(pack)[0].count; }

const MonopolyCell& monopolyCell(int cell) {
    return kCells[static_cast<std::size_t>(std::clamp(cell, 0, kMonopolyCells - 1))];
}

// One unit of the dice count pays for both dice. It is taken and stored before the draw, and the
// sum lies between 2 and 12.
MonopolyRoll monopolyRoll() {
    MonopolyRoll r;
    const int dice = monopolyDiceCount();
    if (dice < 1) return r;
    store().setInt("monopoly_dice_count", dice - 1);
    r.rolled = true;
    const int a = draw(), b = draw();
    r.first = a % 6 + 1;
    r.second = b % 6 + 1;
    return r;
}

// From cell 23 the walk wraps to 0. Each step pays 185 to 214 cash, while the cell's own prize is
// paid only by monopolyLand.
MonopolyStep monopolyStep() {
    const int cell = (monopolyPosition() + 1) % kMonopolyCells;
    store().setInt("monopoly_user_pos", cell);
    const int cash = draw() % 30 + 185;
    addMonopolyCashStored(cash);
    return {cell, cash};
}

// A missing key or a value outside 0 to 2 counts as no prize to show.
int monopolyLuckyToShow() {
    const int k = store().getInt(kLuckyShowKey, -1);
    return k >= 0 && k <= 2 ? k : -1;
}

void clearMonopolyLuckyToShow() {
    if (store().has(kLuckyShowKey)) store().remove(kLuckyShowKey);
}

void monopolyPayLucky(int k) {
    switch (k) {
    case 0: addMonopolyCashStored(kLuckyCash); break;
    case 1: addMonopolyDice(1); break;
    case 2: addMonopolyExtraCoinsStored(kLuckyExtraCoins); break;
    default: break;
    }
}

// Pays the cell and reports what was paid, without moving the player. Each call pays again, so it
// belongs once at the end of a leg.
MonopolyLanding monopolyLand(int cell) {
    MonopolyLanding out;
    out.cell = std::clamp(cell, 0, kMonopolyCells - 1);
    const MonopolyCell& c = monopolyCell(out.cell);
    out.kind = c.kind;
    switch (c.kind) {
    case MonopolyCellKind::StartCash:
        addMonopolyCashStored(c.count);
        out.count = c.count;
        out.offerDelay = 1.0f;
        break;
    case MonopolyCellKind::Item:
    case MonopolyCellKind::Coins:
        addItemCount(c.item, c.count);
        out.item = c.item;
        out.count = c.count;
        out.offerDelay = c.kind == MonopolyCellKind::Item ? 0.7f : 1.5f;
        break;
    case MonopolyCellKind::Lucky:
        out.lucky = draw() % 3;
        monopolyPayLucky(out.lucky);
        store().setInt(kLuckyShowKey, out.lucky);
        // Prize 1 has just added a die, so the shop offer, which needs an empty dice count, would
        // not be due; -1 leaves its check out.
        out.offerDelay = out.lucky == 0 ? 1.1f : out.lucky == 2 ? 0.9f : -1.0f;
        break;
    case MonopolyCellKind::Plane:
        // The twelve steps are only reported here; monopolyPlayRoll walks them.
        out.steps = kMonopolyPlaneSteps;
        out.offerDelay = -1.0f;
        break;
    case MonopolyCellKind::GiftBox: out.offerDelay = -1.0f; break;
    case MonopolyCellKind::Nothing: break;
    }
    return out;
}

// Each box is drawn on its own, so two may hold the same thing. Kinds 7 to 10 come in 10 to 15,
// coins in 2000 to 2599, kind 13 in 30, and the rest singly. loadGiftBox clamps to these outer
// limits, so a larger count here needs a larger one there.
std::vector<MonopolyGoods> monopolyGiftBoxDraw() {
    std::vector<MonopolyGoods> boxes;
    for (int i = 0; i < 4; ++i) {
        const int kind = draw() % 15;
        int count = 1;
        if (kind >= 7 && kind <= 10) count = 10 + draw() % 6;
        else if (kind == kItemCoins) count = 2000 + draw() % 600;
        else if (kind == 13) count = 30;
        boxes.push_back({kind, count});
    }
    return boxes;
}

namespace {
constexpr const char* kGiftBoxKey = "monopoly_gift_box";

int openCount(int mask) { return (mask & 1) + (mask >> 1 & 1) + (mask >> 2 & 1) + (mask >> 3 & 1); }

// "kind*count" four times, then the open boxes' mask; empty when none is pending.
struct GiftBoxRecord {
    std::vector<MonopolyGoods> boxes;
    int mask = 0;
};
// A good record has nine numbers: four pairs and the mask. "3*1*8*12*0*1*14*1*5" is three kinds of
// one and a kind 8 of twelve, with boxes 0 and 2 open. Anything else is logged and treated as no
// gift box, without removing the key.
GiftBoxRecord loadGiftBox() {
    GiftBoxRecord r;
    const std::string text = store().getString(kGiftBoxKey, "");
    std::vector<int> v;
    std::size_t at = 0;
    bool bad = text.size() > 120;
    // Reads up to ten numbers although nine are right, so a record that is too long fails the size
    // check instead of being cut to fit.
    while (!bad && !text.empty() && v.size() < 10) {
        const std::size_t end = text.find('*', at);
        const std::string part = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        // At most nine digits keeps the value below INT_MAX, so stoi cannot overflow, and allowing
        // digits alone rules out signs and spaces.
        if (part.empty() || part.size() > 9 || part.find_first_not_of("0123456789") != std::string::npos) bad = true;
        else v.push_back(std::stoi(part));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    if (bad) v.clear();
    if (v.size() != 9) {
        if (!text.empty()) ENGINE_LOG_WARN("monopoly: gift box record \"%s\" unreadable, dropped", text.c_str());
        return r;
    }
    for (int i = 0; i < 4; ++i) {
        const int kind = std::clamp(v[static_cast<std::size_t>(2 * i)], 0, 14);
        const int count = std::clamp(v[static_cast<std::size_t>(2 * i + 1)], 1, 2599);
        r.boxes.push_back({kind, count});
    }
    r.mask = v[8] & 0xF;
    if (openCount(r.mask) > 3) r.mask = 0b0111;  // three boxes open at most
    return r;
}
// Must write what loadGiftBox reads. Each box ends in "*", which also separates the last count
// from the mask.
void saveGiftBox(const GiftBoxRecord& r) {
    std::string text;
    for (const auto& b : r.boxes) text += std::to_string(b.kind) + "*" + std::to_string(b.count) + "*";
    text += std::to_string(r.mask);
    store().setString(kGiftBoxKey, text);
}
}  // namespace

bool monopolyGiftBoxPending() { return !loadGiftBox().boxes.empty(); }

// Can be called again without a new draw: the landing stores the boxes, and the popup later gets
// the same ones with their mask untouched.
std::vector<MonopolyGoods> monopolyGiftBoxStart() {
    GiftBoxRecord r = loadGiftBox();
    if (r.boxes.empty()) {
        r.boxes = monopolyGiftBoxDraw();
        r.mask = 0;
        saveGiftBox(r);
    }
    return r.boxes;
}

int monopolyGiftBoxOpenMask() { return loadGiftBox().mask; }

bool monopolyOpenGiftBox(int k) {
    GiftBoxRecord r = loadGiftBox();
    // The range test comes before the shift, so a bad k never reaches it. More than two open boxes
    // refuses a fourth.
    if (r.boxes.empty() || k < 0 || k > 3 || (r.mask >> k & 1) || openCount(r.mask) > 2) return false;
    r.mask |= 1 << k;
    saveGiftBox(r);
    return true;
}

// The result has one entry for each of the four boxes, in order, so the caller can match it to the
// screen. Removing the record ends the gift box: a second claim finds none, pays nothing and
// returns an empty list.
std::vector<MonopolyGoods> monopolyClaimGiftBox() {
    const GiftBoxRecord r = loadGiftBox();
    std::vector<MonopolyGoods> paid;
    if (r.boxes.empty()) return paid;
    for (int k = 0; k < 4; ++k) {
        const MonopolyGoods g = r.boxes[static_cast<std::size_t>(k)];
        if (r.mask >> k & 1) {
            addItemCount(g.kind, g.count);
            paid.push_back(g);
        } else {
            paid.push_back({-1, 0});
        }
    }
    store().remove(kGiftBoxKey);
    return paid;
}

MonopolyPlay monopolyPlayRoll() {
    MonopolyPlay play;
    // Position and cash are read before the roll changes them, because the replay starts from
    // these values.
    play.fromCell = monopolyPosition();
    play.cashBefore = monopolyCash();
    play.roll = monopolyRoll();
    if (!play.roll.rolled) return play;
    int steps = std::clamp(play.roll.steps(), 0, 12);
    // Two legs at most: the plane's cell lies six on, and its twelve steps end on a plain cell.
    for (int leg = 0; leg < 2; ++leg) {
        for (int i = 0; i < steps; ++i) play.steps.push_back(monopolyStep());
        play.landing = monopolyLand(monopolyPosition());
        if (play.landing.kind != MonopolyCellKind::Plane || leg == 1) break;
        // A roll of 6 from cell 0 walks to the plane on cell 6, so planeAt is 6. The second leg
        // adds 12 steps and ends on cell 18, with 18 steps in the list.
        play.planeAt = static_cast<int>(play.steps.size());
        steps = play.landing.steps;
    }
    // Draws the boxes with the landing, so they are already stored if the game stops before the
    // popup opens.
    if (play.landing.kind == MonopolyCellKind::GiftBox) monopolyGiftBoxStart();
    return play;
}

MonopolyBuild monopolyBuildNext() {
    MonopolyBuild b;
    const int i = monopolyBuildingsBuilt();
    const int cost = buildCost(i);
    // The negative price must be ruled out first: with all twelve built, any cash would pass the
    // second test.
    if (cost < 0 || monopolyCash() < cost) return b;
    // Price and count in one step: a close or a stop during the animation loses nothing.
    store().setInt("monopoly_cash_count", monopolyCash() - cost);
    store().setInt("monopoly_finish_count", i + 1);
    b.built = true;
    b.index = i;
    b.cost = cost;
    // The second reward is one of the items 0 to 5, drawn once here, so the list returned for
    // display matches what is paid below.
    b.rewards = {{kItemCoins, 2000}, {draw() % 6, 1}, {kMonopolyDiceItem, 1}};
    for (const auto& r : b.rewards) addItemCount(r.kind, r.count);
    return b;
}

int monopolyClaimBigReward() {
    if (monopolyBuildingsBuilt() < kMonopolyBuildings) return 0;
    // Worked out before the reset, which sets the extra coins to 0. Two lucky prizes of 5000 make
    // 40000 + 10000 = 50000.
    const int coins = clampAdd(kMonopolyBigRewardCoins, monopolyExtraCoins());
    addCoins(coins);
    resetBoardKeys();
    return coins;
}

// Without dice only the tickets show. With dice the roll shows until the cash covers the next
// price; then both flags are false and monopolyBuildNext would succeed. With all twelve built the
// price is -1 and the roll shows again.
MonopolyActions monopolyActions() {
    MonopolyActions a;
    if (monopolyDiceCount() < 1) {
        a.tickets = true;
        return a;
    }
    const int price = monopolyNextPrice();
    a.roll = price < 0 || monopolyCash() < price;
    return a;
}

bool monopolyShopOfferDue() {
    const int price = monopolyNextPrice();
    // A price of -1 means no building is left to save for, so no offer is due then.
    return monopolyDiceCount() < 1 && price >= 0 && monopolyCash() < price;
}

int monopolyBuyIndex() { return gProcess.buyIndex; }

// Each call grants again. The bought mark is not looked at here; payMonopolyPurchases clears it
// before calling. Pack 0 adds 5 dice, five of item 1 and nine of item 2.
void monopolyGrantPack(int pack) {
    const int p = std::clamp(pack, 0, kMonopolyPacks - 1);
    gProcess.buyIndex = p;
    addMonopolyDice(monopolyPackDice(p));
    const auto& goods = shopItems(p);
    for (std::size_t j = 1; j < goods.size(); ++j)
        if (goods[j].kind >= 0) addItemCount(goods[j].kind, goods[j].count);
}

bool monopolyIsMonopoly() { return gProcess.isMonopoly; }
void setMonopolyIsMonopoly(bool on) { gProcess.isMonopoly = on; }

}  // namespace game
