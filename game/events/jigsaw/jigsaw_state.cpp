// Jigsaw: the record over "jigsaw_config" (activity 12) and the roll, piece and page rules.
#include "game/events/jigsaw/jigsaw_state.h"

#include <algorithm>
#include <climits>

#include "engine/base/process_state.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/app/packed_record.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {

// Keeps the jigsaw's saved progress in one packed record and applies the rules for tickets, dice,
// pieces and pages. The accessors bring stored values into range on reading, so the rules can
// index the tables by page directly. Opening the panel turns tickets into dice; rollJigsawDie then
// spends one die, pays the face, and may place a piece, pay a milestone and turn the page. The
// JigsawRoll it returns tells the screen what to show, because the record may already be on the
// next page.
int JigsawTables::rewardIndex = -1;
std::int64_t JigsawTables::endTime = -1;

namespace {

// Piece flags run from slot 6 to the end of the record: 6 + 25 = 31 slots, enough for the largest
// page. They describe the current page only.
enum Slot { kTickets = 0, kPage = 1, kDice = 2, kLastFace = 3, kConvertShown = 4, kGuide = 5, kFirstPiece = 6 };

// The entries follow the order of the Slot enum, so a new slot has to be added at the same
// position in both, and kJigsawSlots adjusted.
const bool kSlotsRegistered = registerRecordSlots(
    "jigsaw_config",
    {countSlot("tickets won in levels"),
     clamped(indexSlot("current page", kJigsawPages)),
     countSlot("dice held"),
     clamped(indexSlot("face of the last roll", kJigsawFaces)),
     flagSlot("convert popup shown"),
     guideSlot("guide step"),
     repeated(flagSlot("piece owned on the current page"), 25)});

PackedRecord& record() {
    (void)kSlotsRegistered;
    static PackedRecord r("jigsaw_config", kJigsawSlots);
    return r;
}

const bool kStatics = (engine::addResetHook("jigsaw statics", [] {
                           JigsawTables::rewardIndex = -1;
                           JigsawTables::endTime = -1;
                       }),
                       true);

// The mask clears the sign bit, so the result is never negative and a remainder taken from it is a
// valid index.
int draw() { return engine::Random::next() & INT_MAX; }

}  // namespace

void loadJigsawConfig() { record().load(); }
void saveJigsawConfig() { record().save(); }

int jigsawSecondsLeft() {
    (void)kStatics;
    JigsawTables::endTime = getActivityEndTime(kJigsawKind);
    return activityTimeLeftFromEnd(JigsawTables::endTime, kJigsawWindow);
}

// The guide step survives a new run, so the player's place in the guide is kept.
void resetJigsaw() {
    auto& v = record().freshKeeping(kJigsawSlots, {kGuide});
    v[kDice] = 2;
    record().save();
}

int jigsawGuideStep() { return record().get(kGuide); }
void setJigsawGuideStep(int step) { record().set(kGuide, step); }

int jigsawTickets() { return std::max(0, record().get(kTickets)); }
void addJigsawTickets(int n) { record().addFloored(kTickets, n); }
int jigsawDiceCount() { return std::max(0, record().get(kDice)); }
void addJigsawDice(int n) { record().addFloored(kDice, n); }

int jigsawPage() { return std::clamp(static_cast<int>(record().get(kPage)), 0, kJigsawPages - 1); }

// Stops at the last page: 0 becomes 1, 1 becomes 2, and 2 stays 2.
void advanceJigsawPage() {
    // A stored page out of range counts as the page it reads as.
    record().set(kPage, std::min(jigsawPage() + 1, kJigsawPages - 1));
}

int jigsawPageSize() { return JigsawTables::s_maxPiece[static_cast<std::size_t>(jigsawPage())]; }

// Counts flags within the current page's size only, so on the first page slots past the ninth
// piece are ignored.
int jigsawPiecesOwned() {
    int n = 0;
    for (int i = 0; i < jigsawPageSize(); ++i) n += record().get(kFirstPiece + i) != 0 ? 1 : 0;
    return n;
}

bool isJigsawPieceOwned(int i) { return i >= 0 && i < jigsawPageSize() && record().get(kFirstPiece + i) != 0; }

// The bound is the current page's size, not 25. A position outside it changes no flag.
void setJigsawPieceOwned(int i, bool owned) {
    if (i >= 0 && i < jigsawPageSize()) record().set(kFirstPiece + i, owned ? 1 : 0);
    else record().save();
}

int jigsawLastFace() { return std::clamp(static_cast<int>(record().get(kLastFace)), 0, kJigsawFaces - 1); }
void setJigsawLastFace(int f) {
    if (f >= 0 && f < kJigsawFaces) record().set(kLastFace, f);
}

bool jigsawConvertShown() { return record().get(kConvertShown) != 0; }
void setJigsawConvertShown(bool shown) { record().set(kConvertShown, shown ? 1 : 0); }

// Whole tens count: 1 die and 37 tickets give 1 + 3 * 2 = 7. The sum is made in 64 bits and then
// clamped, so a huge dice count cannot wrap.
int jigsawBadgeDice() {
    return clampToInt32(std::int64_t{jigsawDiceCount()} + jigsawTickets() / kJigsawTicketsPerRoll * kJigsawDicePerTen);
}

// Leftover tickets stay: 37 tickets give 6 dice and leave 7.
int convertJigsawTickets() {
    const int k = jigsawTickets() / kJigsawTicketsPerRoll;
    if (k <= 0) return 0;
    addJigsawDice(kJigsawDicePerTen * k);
    addJigsawTickets(-kJigsawTicketsPerRoll * k);
    return kJigsawDicePerTen * k;
}

int placeRandomPiece() {
    const int size = jigsawPageSize();
    // Reduced before adding the step, so a draw near the top cannot overflow.
    const int s = draw() % size;
    for (int i = 0; i < size; ++i) {
        // Wraps past the end so every position is tried once. On a 9-piece page with start 7 and
        // pieces 7 and 8 owned, it tries 7, 8 and then 0.
        const int p = (s + i) % size;
        if (isJigsawPieceOwned(p)) continue;
        setJigsawPieceOwned(p, true);
        return p;
    }
    return -1;
}

// Compares for equality, so a milestone is hit just as the count reaches it: on page 1 that is at
// 4, 9 and 16 pieces. Call it after placing a piece and before turning the page, since both the
// count and the marks belong to the current page.
int checkPieceMilestone() {
    const int owned = jigsawPiecesOwned();
    const auto& marks = JigsawTables::progressRewardIndex[static_cast<std::size_t>(jigsawPage())];
    for (int m = 0; m < 3; ++m)
        if (owned == marks[static_cast<std::size_t>(m)]) return m;
    return -1;
}

void turnToNextPage() {
    // The page advances first because the loop and the setter both use the current page's size.
    // Going from page 0 to page 1 must clear 16 flags, not 9.
    advanceJigsawPage();
    for (int i = 0; i < jigsawPageSize(); ++i) setJigsawPieceOwned(i, false);
}

JigsawRoll rollJigsawDie() {
    JigsawRoll r;
    // Without dice the result keeps rolled false and the record is untouched.
    if (jigsawDiceCount() <= 0) return r;
    addJigsawDice(-1);
    r.rolled = true;
    r.face = draw() % kJigsawFaces;
    JigsawTables::rewardIndex = r.face;
    setJigsawLastFace(r.face);
    // Remembered before any page turn, so the chest and the screen refer to the page the piece was
    // placed on.
    r.page = jigsawPage();
    const JigsawGoods reward = jigsawFaceReward(r.face);
    if (reward.item != kJigsawPieceItem) {
        r.prize = JigsawPrize::Item;
        r.shown = reward;
        if (reward.item == kJigsawCoinsItem) addCoins(reward.count);
        else addItemCount(reward.item, reward.count);
        return r;
    }
    if (jigsawPiecesOwned() >= jigsawPageSize()) {
        // Only the last page stays complete; its first piece face after that is the convert notice.
        r.prize = jigsawConvertShown() ? JigsawPrize::PieceAsCoins : JigsawPrize::Convert;
        // The first piece face on the finished last page gives the notice. Later ones point
        // rewardIndex at face 1, the coin face, while r.face keeps the face actually rolled. Both
        // pay the same coins.
        if (r.prize == JigsawPrize::Convert) setJigsawConvertShown(true);
        else JigsawTables::rewardIndex = 1;
        r.shown = {kJigsawCoinsItem, kJigsawFaceCoins};
        addCoins(kJigsawFaceCoins);
        return r;
    }
    r.prize = JigsawPrize::Piece;
    r.shown = {kJigsawPieceItem, 1};
    // The full-page check above guarantees a free piece here. With 8 of 9 owned on page 0, this
    // places the ninth, reaches milestone 2, pays its chest and turns to page 1, while r.page
    // stays 0.
    r.piece = placeRandomPiece();
    r.milestone = checkPieceMilestone();
    if (r.milestone >= 0) {
        r.chest = jigsawMilestoneRewards(r.page, r.milestone);
        for (const auto& g : r.chest) {
            if (g.item == kJigsawCoinsItem) addCoins(g.count);
            else addItemCount(g.item, g.count);
        }
        // The turn is stored with the piece that completes the page; the screen shows it later.
        if (r.milestone == 2 && r.page < kJigsawPages - 1) {
            // Skipped on the last page, where turning would stay on the same page and clear its
            // finished pieces.
            turnToNextPage();
            r.pageTurned = true;
        }
    }
    return r;
}

// Grants on every call without checking the purchase, so the caller must clear the purchase mark
// itself.
void grantJigsawPack(int p) {
    const JigsawPack& pack = jigsawPack(p);
    addCoins(pack.coins);
    for (const auto& g : pack.items) addItemCount(g.item, g.count);
    addJigsawDice(pack.dice);
}

}  // namespace game
