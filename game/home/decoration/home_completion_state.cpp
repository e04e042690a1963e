// Chapter rows of the sign board and the switch to the next room after a finished room.
#include "game/home/decoration/home_completion_state.h"

#include "game/home/decoration/home_event_state.h"
#include "game/home/decoration/home_event_tables.h"
#include "game/app/settings_access.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"

namespace game {

// Carries a found piece from the record to its rewards and on to the next room.
// recordHomeFoundPiece updates the counts and compares the phase before and after; a rise calls
// earnHomeChapter, which pays and stores one integer marker. pendingHomeClaim decodes that marker,
// and settleHomeClaim clears it and may call finishHomeRoom. The row helpers only compute board
// states from a phase and store nothing.
int homeRoomChapters(int room) { return homeClampRoom(room) == 1 ? 3 : 4; }

HomeChapterRow homeChapterRowState(int c, int phase, bool congratsWin) {
    // With phase 2 and congratsWin set, q is 1: row 1 is still Current, row 0 Done and row 2
    // Locked.
    const int q = congratsWin ? phase - 1 : phase;
    if (c == q) return HomeChapterRow::Current;
    return c < q ? HomeChapterRow::Done : HomeChapterRow::Locked;
}

int homeChapterRowFrame(HomeChapterRow row) {
    switch (row) {
    case HomeChapterRow::Current: return 0;
    case HomeChapterRow::Done: return 54;
    case HomeChapterRow::Locked: return 70;
    }
    return 0;
}

bool homeIsRoomLastChapter(int room, int c) { return c == homeRoomChapters(room) - 1; }

void finishHomeRoom() {
    startHomeRoom();
    auto& v = homeConfigs();
    // startHomeRoom leaves the room slot alone, so this still reads the finished room.
    if (homeRoomIndex() == 1) {
        v[kHomeSlotRoom] = 0;
        v[kHomeSlotLivingBuilt] = 0;
        v[kHomeSlotDiningBuilt] = 0;
    } else {
        v[kHomeSlotRoom] = 1;
    }
    saveHomeConfig();
}

namespace {
// 0: none; else 1 + room x 8 + chapter.
constexpr const char* kClaimKey = "decorate_home_claim";
}  // namespace

void recordHomeFoundPiece(int room) {
    // The phase is read before and after because advanceHomePhase compares the found count that
    // nextHomeItem raises, so that order matters. In the living room the fifth piece takes phase 0
    // to 1, and chapter 0 is earned.
    const int p0 = homePhaseIndex();
    nextHomeItem();
    if (room == 0) addLivingRoomBuilt();
    else addDiningRoomBuilt();
    advanceHomePhase();
    const int p1 = homePhaseIndex();
    if (p1 != p0) earnHomeChapter(room, p1 - 1);
}

void earnHomeChapter(int room, int chapter) {
    room = homeClampRoom(room);
    if (chapter < 0 || chapter >= homeRoomChapters(room)) return;
    for (int i = 0; i < 4; ++i) {
        const HomeReward rw = homeChapterReward(room, chapter, i);
        if (rw.kind >= 0 && rw.count > 0) addItemCount(rw.kind, rw.count);
    }
    if (homeIsRoomLastChapter(room, chapter)) {
        for (int i = 0; i < 3; ++i) {
            const HomeReward rw = homeTopReward(room, i);
            if (rw.count <= 0) continue;
            if (i == 0) {
                addCoins(rw.count);  // the first room reward is an amount of coins
            } else if (rw.kind >= 0) {
                addItemCount(rw.kind, rw.count);
            }
        }
    }
    // Room 1, chapter 2 is stored as 11; reading it back gives 10, then 10 / 8 = 1 and 10 % 8 = 2.
    storeInt(kClaimKey, 1 + room * 8 + chapter);
}

HomeClaim pendingHomeClaim() {
    const int v = getStoredInt(kClaimKey, 0) - 1;
    if (v < 0) return {};
    const int room = v / 8, chapter = v % 8;
    if (room > 1 || chapter >= homeRoomChapters(room)) return {};
    return {room, chapter};
}

void settleHomeClaim() {
    const HomeClaim claim = pendingHomeClaim();
    storeInt(kClaimKey, 0);
    // The room comparison keeps a record that has already moved on from being switched again.
    if (claim.room >= 0 && homeIsRoomLastChapter(claim.room, claim.chapter) && homeRoomIndex() == claim.room)
        finishHomeRoom();
}

}  // namespace game
