// Chapter rows of the sign board and the switch to the next room after a finished room; no nodes.
#pragma once

namespace game {

enum class HomeChapterRow { Current, Done, Locked };

// Chapter rows per room: 4 in the living room, 3 in the dining room.
int homeRoomChapters(int room);
// Row c of the board at phase `phase`; just after a chapter congratulation the row before the
// phase is still the current one, so the board can animate its completion.
HomeChapterRow homeChapterRowState(int c, int phase, bool congratsWin);
// The timeline frame a row rests on: 0 current, 54 done, 70 locked.
int homeChapterRowFrame(HomeChapterRow row);
bool homeIsRoomLastChapter(int room, int c);
// After the room's last chapter: board covered, phase and found count 0, the other room next
// (the dining room finished: both built counts 0); saved.
void finishHomeRoom();

}  // namespace game
