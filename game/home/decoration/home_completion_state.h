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

// A chapter finished by a recorded piece: its four rewards, and after the room's last chapter the
// room's three rewards too, are stored at once with a claim marker. The popups that follow only
// fly what was stored, and a relaunch before the claim offers the claim again without paying twice.
void earnHomeChapter(int room, int chapter);
// The found piece recorded in the room (0 the living room, 1 the dining room): the board moves on,
// the room's built count and phase go up, and a chapter it finishes is earned.
void recordHomeFoundPiece(int room);
struct HomeClaim {
    int room = -1;     ///< -1: no claim waits
    int chapter = -1;  ///< the finished chapter, 0-based
};
HomeClaim pendingHomeClaim();
// The claim tapped: the marker goes, and after the room's last chapter the event moves to the
// other room (finishHomeRoom), in the same step.
void settleHomeClaim();

}  // namespace game
