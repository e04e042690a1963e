// Chapter rows of the sign board and the switch to the next room after a finished room.
#include "game/home/decoration/home_completion_state.h"

#include "game/home/decoration/home_event_state.h"
#include "game/home/decoration/home_event_tables.h"

namespace game {

int homeRoomChapters(int room) { return homeClampRoom(room) == 1 ? 3 : 4; }

HomeChapterRow homeChapterRowState(int c, int phase, bool congratsWin) {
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
    if (homeRoomIndex() == 1) {
        v[kHomeSlotRoom] = 0;
        v[kHomeSlotLivingBuilt] = 0;
        v[kHomeSlotDiningBuilt] = 0;
    } else {
        v[kHomeSlotRoom] = 1;
    }
    saveHomeConfig();
}

}  // namespace game
