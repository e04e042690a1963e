// Bingo: the record "panda_bingo_config" slot by slot, its reward tables, window, tickets and stages (activity 23).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

constexpr int kBingoActivity = 23;
constexpr int kBingoWindowSeconds = 86400;
constexpr int kBingoRecordSlots = 182;
constexpr int kBingoStages = 12;
constexpr int kBingoCells = 25;
constexpr int kBingoCalls = 75;
constexpr int kBingoTicketItem = 63;

// Slots of the record.
enum BingoSlot : int {
    kBingoSlotTickets = 0,
    kBingoSlotStage = 1,
    kBingoSlotSpare3 = 3,
    kBingoSlotGuide = 4,
    kBingoSlotGift = 5,
    kBingoSlotStageComplete = 6,
    kBingoSlotCalls = 7,        // 7..81
    kBingoSlotCard0 = 82,       // 82..106
    kBingoSlotCard1 = 107,      // 107..131
    kBingoSlotMarks0 = 132,     // 132..156
    kBingoSlotMarks1 = 157,     // 157..181
};

struct BingoReward {
    int item = -1;  // GameItem; -1 an empty entry
    int count = 0;
};

void loadBingoRecord();
void saveBingoRecord();
// The record as it stands (loaded first), for the tests and the board.
const std::vector<std::int32_t>& bingoRecordValues();

// Seconds left of the window, or -1 (also when the end lies more than 86,400 s ahead).
int bingoEventTimeLeft();
int bingoEndTime();  // the end last read from the rotation
// A new window: 182 zeros, tickets 10, stage 1, the guide step kept.
void resetBingoEvent();

// Slot 0, never below 0.
int bingoTickets();
void addBingoTickets(int n);

int bingoStage();
// Stage + 1, slot 3 and slots 7..181 cleared; tickets, guide, gift index and slot 6 kept.
void startNextBingoStage();
void restartBingoRoad();  // stage 1

int bingoDrawCost();  // 10
bool canAffordBingoDraw();
struct BingoDraws {
    float draws = 0, leftover = 0, cost = 10;
};
BingoDraws bingoDrawsAffordable();

int bingoGuideStep();
inline int getBingoGuideStep() { return bingoGuideStep(); }
void setBingoGuideStep(int step);

int bingoGiftIndex();
void advanceBingoGiftIndex(bool restart);

bool isBingoStageComplete();
void setBingoStageComplete(int v);
int bingoCalledNumber(int i);          // slot 7 + i; i outside 0..74 reads 0
void setBingoCalledNumber(int i, int v);  // i outside 0..74 writes nothing
// Card 1 addresses slots 107 / 157; any other card card 0.
int bingoCardNumber(int card, int i);
void setBingoCardNumber(int card, int i, int v);
int bingoCellMark(int card, int i);
void setBingoCellMark(int card, int i, int v);

// "device/praise/advanced/panda_bingo_zimu_NN.png" (lit) or "..._zimuan_NN.png"; empty outside 0..11.
std::string bingoStagePicture(int index, bool lit);
constexpr const char* kBingoStageSheet = "device/praise/advanced/panda_bingo_zimu.plist";

// ---- tables ----
// Stage rewards (stage kept to 1..12), three entries each, -1 empty.
const std::array<BingoReward, 3>& bingoStageRewards(int stage);
int bingoStageRewardEntries(int stage);  // the non-empty entries
const std::array<BingoReward, 3>& bingoGrandPrize();
const std::array<BingoReward, 4>& bingoShopRewards(int offer);  // offer 0..2 (kept in range)
const std::array<BingoReward, 4>& bingoGiftRewards(int card);   // card 0..4 (kept in range)

// ---- rules ----
// Pays the stage's reward and starts the next stage in one step; after stage 12 the road restarts
// at stage 1 and the grand prize is paid in the same step. Returns what was granted, stage
// reward first (the grand prize entries follow when `grandPrize` is set).
struct BingoClaim {
    int stage = 0;  // the stage paid (1..12)
    std::vector<BingoReward> stageRewards;
    bool grandPrize = false;
};
BingoClaim claimBingoStage();

// What the road still owes the player to see after the grand prize was paid with the stage 12
// claim: the grand prize popup, then the event complete popup. Stored, so a kill or a closed panel
// offers it again; it pays nothing.
enum class BingoToShow : int { Nothing = 0, GrandPrize = 1, Complete = 2 };
BingoToShow bingoToShow();
void setBingoToShow(BingoToShow what);

// ---- shop and gift chain ----
constexpr int kBingoShopFirstItem = 78;  // packs 1..3 are items 78..80, requests 128..130
constexpr int kBingoGiftItem = 81;       // gift card 3, request 131
constexpr int kBingoBoughtGift = 2;      // the gift index of the bought card
constexpr int kBingoShopLimitSeconds = 86400;
// Pack 1's limit over "shop_run_endtime" by the device clock: on while the stored time is set and
// less than a day has passed (a clock set back keeps it on); a limit that has run its day is
// cleared (stored 0). Returns whether the limit is on.
bool refreshBingoShopLimitRule();
// A delivered pack p (0..2): its goods granted and pack 1's limit started, in the step that lowers
// the purchase counter. Returns what was granted.
std::vector<BingoReward> deliverBingoShopPack(int p);
// Takes the free card in line (not the bought one): grants it with its index advance (after the
// fifth, back to 0). Empty when the card in line is the bought one.
std::vector<BingoReward> takeFreeBingoGift();
// The bought card's delivery: its goods granted and, when it is in line, the index advanced.
std::vector<BingoReward> deliverBingoGiftCard();

}  // namespace game
