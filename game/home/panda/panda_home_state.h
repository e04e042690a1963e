// The panda home event's record "panda_home_config", its window and ticket rules; no nodes.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

namespace game {

constexpr int kPandaActivityKind = 18;
constexpr std::int64_t kPandaWindowSeconds = 604800;
constexpr int kPandaRecordLength = 48;
constexpr int kPandaBlockCells = 36;
inline constexpr const char* kPandaRecordKey = "panda_home_config";
inline constexpr const char* kPandaShowTimeKey = "pandaHome_run_showtime";

enum PandaSlot {
    kPandaSlotTickets = 0,
    kPandaSlotStep = 1,
    kPandaSlotGuide = 2,
    kPandaSlotPack0 = 3,  // the paid pack is bought; its two free packs wait
    kPandaSlotPack1 = 4,
    kPandaSlotPack2 = 5,
    kPandaSlotUnused6 = 6,
    kPandaSlotPhase = 7,
    kPandaSlotFound = 8,
    kPandaSlotCollected = 9,
    kPandaSlotItemRow = 10,
    kPandaSlotItemColumn = 11,
    kPandaSlotBlocks = 12,  // 12 + k for block k, 1 = covered
};

// Process-wide values the panel and its popups hand each other.
struct PandaHomeStatics {
    static std::int64_t endTime;  // the window's end as last read
    static bool bCollectBlock;    // a found item waits to be recorded by the album
    static bool bCongratsWin;     // a phase claim opened the reward list, which animates the change
};

struct PandaHomePlays {
    int plays = 0;
    int one = 1;
    int nextCost = 1;
};

std::vector<std::int32_t>& pandaHomeConfigs();  // the record in memory (loaded on first use)
void loadPandaHomeRecord();
void savePandaHomeRecord();

int pandaHomeTickets();
void pandaHomeAddTickets(int n);  // never below 0; saves
int pandaHomeStep();
int pandaHomeGuideStep();
void pandaHomeSetGuideStep(int v);
bool pandaHomePackFlag(int i);  // i = 3, 4, 5
void pandaHomeMarkPackBought(int i);
void pandaHomeClearPackFlags();
int pandaHomePhase();
int pandaHomePhaseSize();
int pandaHomeItemsFound();
int pandaHomeItemsInPhase();
int pandaHomeCollected();
int pandaHomeItemTotal();
int pandaHomeStepCost();
bool pandaHomeHasTicketsForStep();
PandaHomePlays pandaHomePlays();
// Pure form of the plays count over a ticket total and a play step.
PandaHomePlays pandaHomePlaysFor(int tickets, int step);
bool pandaHomeBlockPresent(int k);  // a block outside 0..35 is never present
void pandaHomeOpenBlock(int k);
std::pair<int, int> pandaHomeItemCell();  // (row, column); -1, -1 = not placed
void pandaHomeSetItemCell(double row, double column);
void pandaHomeNextItem();
void pandaHomeAdvancePhase();
// The album's record step: next item then phase; true when the phase changed.
bool pandaHomeRecordFoundItem();
void pandaHomeRestartBoard();

// A phase finished by a recorded item waits for its claim (stored, so a relaunch offers it again):
// the finished phase 0..3, or -1.
int pandaHomePendingPhaseClaim();
void pandaHomeSetPendingPhaseClaim(int phase);  // -1 clears
void pandaHomeResetRound();
std::int64_t pandaHomeTimeLeft();  // -1 outside the window
bool pandaHomeRunning();           // pandaHomeTimeLeft() is not -1
bool pandaHomeCanAutoShow();
void pandaHomeMarkAutoShown();     // stores now under "pandaHome_run_showtime"

}  // namespace game
