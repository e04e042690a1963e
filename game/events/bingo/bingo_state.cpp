// Bingo: the record "panda_bingo_config", its reward tables, window, tickets and stages (activity 23).
#include "game/events/bingo/bingo_state.h"

#include <algorithm>
#include <cstdio>

#include "game/progress/rotation/event_rotation.h"
#include "game/progress/items/item_inventory.h"
#include "game/app/packed_record.h"
#include "engine/platform/settings.h"
#include "game/app/game_clock.h"

namespace game {

namespace {

// Keeps the bingo event's state and pays its rewards. One packed record holds tickets, stage,
// guide step, gift index, drawn numbers and both cards, and the accessors below read and write its
// slots by index. Reward tables are constant; claims and deliveries add their goods to the
// inventory and return the list of what was added so that the popups can show it. Two values live
// outside the record in the settings: the popup still owed to the player and the start of the shop
// limit. The slot order here has to agree with the kBingoSlot constants.
const bool kSlotsRegistered = registerRecordSlots(
    "panda_bingo_config",
    {countSlot("bingo tickets"),
     rangeSlot("stage, from 1", 0, kBingoStages + 1, 1),
     anySlot("spare"),
     anySlot("spare"),
     guideSlot("guide step"),
     rangeSlot("gift index", 0, 4),
     flagSlot("stage complete"),
     repeated(rangeSlot("number called, in draw order (0 empty)", 0, kBingoCalls), kBingoCalls),
     repeated(rangeSlot("card number, row-major (0 free centre)", 0, kBingoCalls), 2 * kBingoCells),
     repeated(flagSlot("card cell marked"), 2 * kBingoCells)});

PackedRecord& record() {
    (void)kSlotsRegistered;
    // Built on first use and kept for the whole run, so all accessors share one copy of the
    // values.
    static PackedRecord r("panda_bingo_config", kBingoRecordSlots);
    return r;
}

// Stays 0 until bingoEventTimeLeft() has run; bingoEndTime() only hands back this last result.
int gEndTime = 0;
constexpr const char* kToShowKey = "panda_bingo_to_show";

using Row3 = std::array<BingoReward, 3>;
using Row4 = std::array<BingoReward, 4>;
// Fills unused places in a row. Item 0 is a real reward, so readers recognise a blank by an item
// below zero.
constexpr BingoReward kNone{-1, 0};

// Stage 10's booster 4 pays 2: the road shows that booster, and a shown reward is paid.
constexpr std::array<Row3, kBingoStages> kStageRewards{{
    {{{11, 1500}, {3, 1}, kNone}},
    {{{11, 3000}, {4, 1}, kNone}},
    {{{11, 5000}, {5, 1}, kNone}},
    {{{11, 10000}, {0, 1}, {2, 2}}},
    {{{11, 3000}, {3, 2}, kNone}},
    {{{11, 4000}, {4, 2}, kNone}},
    {{{11, 5000}, {5, 2}, kNone}},
    {{{11, 10000}, {1, 2}, {6, 1}}},
    {{{11, 4000}, {3, 2}, kNone}},
    {{{11, 6000}, {4, 2}, kNone}},
    {{{11, 8000}, {5, 2}, {6, 2}}},
    {{{11, 20000}, {1, 1}, {0, 1}}},
}};
// All three entries must be real rewards: claimBingoStage() and the grand prize popup go through
// them without testing for kNone.
constexpr Row3 kGrandPrize{{{11, 77777}, {0, 5}, {1, 5}}};
constexpr std::array<Row4, 3> kShop{{
    {{{63, 60}, kNone, kNone, kNone}},
    {{{63, 100}, {11, 15000}, {1, 2}, kNone}},
    {{{63, 240}, {11, 60000}, {0, 6}, {2, 6}}},
}};
constexpr std::array<Row4, 5> kGifts{{
    {{{63, 20}, kNone, kNone, kNone}},
    {{{11, 2000}, {2, 2}, kNone, kNone}},
    {{{11, 50000}, kNone, kNone, kNone}},
    {{{63, 400}, kNone, kNone, kNone}},
    {{{3, 2}, {4, 2}, {5, 2}, {6, 2}}},
}};

// Turns a stage counted from 1 into a table row and pulls strays to the ends: 1 gives 0, 12 gives
// 11, 0 gives 0 and 13 gives 11.
int stageRow(int stage) { return std::clamp(stage, 1, kBingoStages) - 1; }

// Card 1 is the second card; every other value means the first one.
int cardSlot(int card, int base0, int base1, int i) { return (card == 1 ? base1 : base0) + i; }

bool cellInRange(int i) { return i >= 0 && i < kBingoCells; }

}  // namespace

void loadBingoRecord() { record().load(); }
void saveBingoRecord() {
    record().save();
}
const std::vector<std::int32_t>& bingoRecordValues() {
    (void)record().get(0);
    return record().values();
}

int bingoEventTimeLeft() {
    // The end time is refreshed only here, so call this before bingoEndTime().
    gEndTime = getActivityEndTime(kBingoActivity);
    return activityTimeLeft(kBingoActivity, kBingoWindowSeconds);
}
int bingoEndTime() { return gEndTime; }

void resetBingoEvent() {
    // The guide step is the one slot named to be kept, so the tutorial does not start over with a
    // new window. Tickets restart at 10, enough for exactly one draw.
    auto& v = record().freshKeeping(kBingoRecordSlots, {kBingoSlotGuide});
    v[kBingoSlotTickets] = 10;
    v[kBingoSlotStage] = 1;
    record().save();
    setBingoToShow(BingoToShow::Nothing);  // a past window's prize popup is not shown in a new one
}

void addBingoTickets(int n) { record().addFloored(kBingoSlotTickets, n); }
int bingoTickets() { return std::max(0, record().get(kBingoSlotTickets)); }

int bingoStage() { return record().get(kBingoSlotStage); }

void startNextBingoStage() {
    auto& v = record().values();
    // Moves on without an upper bound: from 12 the record holds 13 until claimBingoStage() calls
    // restartBingoRoad().
    v[kBingoSlotStage] += 1;
    v[kBingoSlotSpare3] = 0;
    // Clears everything from the call list to the end of the record: drawn numbers, both cards and
    // their marks. Tickets and gift index lie before that range and are kept.
    std::fill(v.begin() + kBingoSlotCalls, v.begin() + kBingoRecordSlots, 0);
    record().save();
}

void restartBingoRoad() { record().set(kBingoSlotStage, 1); }

int bingoDrawCost() { return 10; }
bool canAffordBingoDraw() { return bingoTickets() >= bingoDrawCost(); }

BingoDraws bingoDrawsAffordable() {
    const int t = bingoTickets();
    const int cost = bingoDrawCost();
    // Whole draws, tickets left over and the price: 37 tickets give 3, 7 and 10. The division is
    // done in integers before the conversion, so the first value has no fraction.
    return {static_cast<float>(t / cost), static_cast<float>(t % cost), static_cast<float>(cost)};
}

int bingoGuideStep() { return record().get(kBingoSlotGuide); }
void setBingoGuideStep(int step) { record().set(kBingoSlotGuide, step); }

int bingoGiftIndex() { return record().get(kBingoSlotGift); }
void advanceBingoGiftIndex(bool restart) {
    // Does not wrap by itself: the caller passes restart when the last card has been taken.
    record().set(kBingoSlotGift, restart ? 0 : record().get(kBingoSlotGift) + 1);
}

bool isBingoStageComplete() { return record().get(kBingoSlotStageComplete) != 0; }
void setBingoStageComplete(int v) { record().set(kBingoSlotStageComplete, std::max(v, 0)); }

// An index outside the list reads as 0, the same as a number not drawn yet.
int bingoCalledNumber(int i) { return i >= 0 && i < kBingoCalls ? record().get(kBingoSlotCalls + i) : 0; }
void setBingoCalledNumber(int i, int v) {
    // Only the 75 slots of the call list: a 76th call would land on card 0's first number.
    if (i >= 0 && i < kBingoCalls) record().set(kBingoSlotCalls + i, std::max(v, 0));
}

int bingoCardNumber(int card, int i) {
    // The range check matters because the cards and marks lie next to each other in the record: an
    // index past the last cell would read from a neighbouring block.
    return cellInRange(i) ? record().get(cardSlot(card, kBingoSlotCard0, kBingoSlotCard1, i)) : 0;
}
void setBingoCardNumber(int card, int i, int v) {
    if (cellInRange(i)) record().set(cardSlot(card, kBingoSlotCard0, kBingoSlotCard1, i), std::max(v, 0));
}
int bingoCellMark(int card, int i) {
    return cellInRange(i) ? record().get(cardSlot(card, kBingoSlotMarks0, kBingoSlotMarks1, i)) : 0;
}
void setBingoCellMark(int card, int i, int v) {
    if (cellInRange(i)) record().set(cardSlot(card, kBingoSlotMarks0, kBingoSlotMarks1, i), std::max(v, 0));
}

std::string bingoStagePicture(int index, bool lit) {
    // The index counts from 0, unlike the stage numbers elsewhere, and the file name counts from
    // 1: index 0 ends in _01.png, index 11 in _12.png. Anything outside gives an empty string.
    if (index < 0 || index >= kBingoStages) return {};
    char name[80];
    std::snprintf(name, sizeof name, "device/praise/advanced/panda_bingo_%s_%02d.png", lit ? "zimu" : "zimuan",
                  index + 1);
    return name;
}

const std::array<BingoReward, 3>& bingoStageRewards(int stage) {
    return kStageRewards[static_cast<std::size_t>(stageRow(stage))];
}

int bingoStageRewardEntries(int stage) {
    const auto& row = bingoStageRewards(stage);
    // Counts the entries that are not blank: 2 for stage 1, 3 for stage 4.
    return static_cast<int>(std::count_if(row.begin(), row.end(), [](const BingoReward& r) { return r.item >= 0; }));
}

const std::array<BingoReward, 3>& bingoGrandPrize() { return kGrandPrize; }
const std::array<BingoReward, 4>& bingoShopRewards(int offer) {
    return kShop[static_cast<std::size_t>(std::clamp(offer, 0, 2))];
}
const std::array<BingoReward, 4>& bingoGiftRewards(int card) {
    return kGifts[static_cast<std::size_t>(std::clamp(card, 0, 4))];
}

// Each call pays and advances, with no test that the stage is finished, so it has to be called
// once per finished stage. The returned list is for display only.
BingoClaim claimBingoStage() {
    BingoClaim claim;
    // The stage is clamped before it is paid: a stored 0 pays stage 1.
    claim.stage = stageRow(bingoStage()) + 1;
    for (const BingoReward& r : bingoStageRewards(claim.stage)) {
        if (r.item < 0 || r.count <= 0) continue;
        addItemCount(r.item, r.count);
        claim.stageRewards.push_back(r);
    }
    // The record and the goods change in one step (one frame, one commit): a stop cannot leave a
    // paid stage unadvanced, nor stage 13 without its grand prize.
    record().set(kBingoSlotStage, claim.stage);
    // Adds one to the stored stage, which is why the clamped stage was written back first: a
    // stored 0 pays stage 1 and ends at 2.
    startNextBingoStage();
    if (claim.stage == kBingoStages) {
        restartBingoRoad();
        for (const BingoReward& r : kGrandPrize) addItemCount(r.item, r.count);
        claim.grandPrize = true;
        // Stored in the settings, so the prize popup can still be shown if the player leaves
        // before seeing it.
        setBingoToShow(BingoToShow::GrandPrize);
    }
    return claim;
}

BingoToShow bingoToShow() {
    const int v = engine::Settings::instance().getInt(kToShowKey, 0);
    // Values other than 1 and 2 count as Nothing. The setter stores the enum's integer, so
    // GrandPrize and Complete must keep the values 1 and 2.
    return v == 1 ? BingoToShow::GrandPrize : v == 2 ? BingoToShow::Complete : BingoToShow::Nothing;
}

void setBingoToShow(BingoToShow what) {
    auto& s = engine::Settings::instance();
    if (what == BingoToShow::Nothing) {
        // Nothing is stored as an absent key, which reads back as the default 0.
        if (s.has(kToShowKey)) s.remove(kToShowKey);
        return;
    }
    s.setInt(kToShowKey, static_cast<int>(what));
}

namespace {

std::vector<BingoReward> grantRow(const std::array<BingoReward, 4>& row) {
    std::vector<BingoReward> granted;
    for (const BingoReward& r : row) {
        // Blanks are neither paid nor returned, so the list holds exactly what was added.
        if (r.item < 0 || r.count <= 0) continue;
        addItemCount(r.item, r.count);
        granted.push_back(r);
    }
    return granted;
}

}  // namespace

bool refreshBingoShopLimitRule() {
    auto& s = engine::Settings::instance();
    const std::int64_t b = s.getInt("shop_run_endtime", 0);
    if (b == 0) return false;
    if (gameClockSeconds() - b < kBingoShopLimitSeconds) return true;
    // An expired limit is erased here, so asking also changes the settings; 0 stands for no
    // running limit.
    s.setInt("shop_run_endtime", 0);
    return false;
}

std::vector<BingoReward> deliverBingoShopPack(int p) {
    p = std::clamp(p, 0, 2);
    // Only pack 0 starts the limit; the other packs can be bought again at once.
    if (p == 0) engine::Settings::instance().setInt("shop_run_endtime", static_cast<int>(gameClockSeconds()));
    return grantRow(bingoShopRewards(p));
}

std::vector<BingoReward> takeFreeBingoGift() {
    const int index = std::clamp(bingoGiftIndex(), 0, 4);
    // The paid card stops the free chain: nothing is granted and the index stays until
    // deliverBingoGiftCard() moves it on.
    if (index == kBingoBoughtGift) return {};
    auto granted = grantRow(bingoGiftRewards(index));
    // After card 4, 4 + 1 reaches 5 and the chain starts again at card 0.
    advanceBingoGiftIndex(index + 1 >= 5);
    return granted;
}

std::vector<BingoReward> deliverBingoGiftCard() {
    auto granted = grantRow(bingoGiftRewards(kBingoBoughtGift));
    // The chain advances only if it stands at the paid card. Bought at another point, the card is
    // still paid, but moving the index would skip a gift not yet taken.
    if (bingoGiftIndex() == kBingoBoughtGift) advanceBingoGiftIndex(false);
    return granted;
}

}  // namespace game
