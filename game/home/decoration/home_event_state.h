// The home decoration event's record "decorate_home_config" and its rules; no nodes.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

namespace game {

constexpr int kHomeActivityKind = 22;
constexpr std::int64_t kHomeWindowSeconds = 432000;
constexpr int kHomeRecordLength = 50;
constexpr int kHomeBlockCells = 36;

enum HomeSlot {
    kHomeSlotTickets = 0,
    kHomeSlotRoom = 1,
    kHomeSlotGuide = 2,
    kHomeSlotGuide2 = 3,
    kHomeSlotPack0 = 4,
    kHomeSlotPack1 = 5,
    kHomeSlotPack2 = 6,
    kHomeSlotUnused7 = 7,
    kHomeSlotPhase = 8,
    kHomeSlotFound = 9,
    kHomeSlotLivingBuilt = 10,
    kHomeSlotDiningBuilt = 11,
    kHomeSlotItemRow = 12,
    kHomeSlotItemColumn = 13,
    kHomeSlotBlocks = 14,  // 14 + k for cell k, 1 = covered
    // Past the 50 slots of the original layout, so old records read it as 0: a found piece waiting
    // to be built survives an app stop (kHomeFound*).
    kHomeSlotFoundPending = 50,
};

enum HomeFoundState {
    kHomeFoundNone = 0,
    kHomeFoundUnpaid = 1,  // found on the board; the found-piece coins not yet paid
    kHomeFoundPaid = 2,    // coins paid; waiting for a build panel to record the piece (older saves)
    kHomeFoundRecorded = 3,  // coins paid and piece recorded at the collect tap; its building to show
};

// Process-wide values the board, popups and panels hand each other (the board screen's statics).
struct HomeScreenStatics {
    static int m_index;            // room index copied when the board is built
    static std::int64_t endTime;   // activity end, rewritten by each time-left computation
    static int m_shop_type;        // out-of-tickets offer toggle: 0 shop next, 1 moments offer next
    static bool bCollectBlock;     // a found piece waits for a build panel to show it built
    static bool bReStart;          // a panel recorded a piece; rebuild the board when it closes
};

struct HomeTicketOpens {
    int opens = 0;
    int progress = 1;
    int nextCost = 1;
};

std::vector<std::int32_t>& homeConfigs();  // the record in memory (loaded on first use)
void loadHomeConfig();
void saveHomeConfig();

int homeTickets();
void addHomeTickets(int n);  // never below 0
bool spendHomeTicket();      // one ticket; false (and 0 stored) when there was none
int homeRoomIndex();
void setHomeRoomIndex(int i);
int homeGuideStep();
void setHomeGuideStep(int s);
int homeGuideStep2();
void setHomeGuideStep2(int s);
bool homePackBought(int i);  // i = 4, 5, 6
void recordHomePurchase(int i);
void clearHomePacks();
int homePhaseIndex();
void advanceHomePhase();
int homeItemsFound();
void nextHomeItem();
int livingRoomBuilt();
void addLivingRoomBuilt();
int diningRoomBuilt();
void addDiningRoomBuilt();
std::pair<int, int> homeItemCell();  // (row, column); -1, -1 = not placed
void setHomeItemCell(int row, int column);
int homeBlockState(int k);
void openHomeBlock(int k);
int homeFoundState();
void setHomeFoundState(int state);

int homeTicketCost();
bool homeHasEnoughTickets();
HomeTicketOpens homeTicketOpens();
int homePhaseItemsDone();
int homePhaseItemTotal();
int homeRoomItemTotal();

std::int64_t homeEventSecondsLeft();  // -1 outside the window
bool homeCanAutoShow();
void resetHomeRound();
void startHomeRoom();
// Out of tickets, successive attempts alternate between the shop and the moments offer.
enum class HomeOutOfTicketsOffer { Shop, Moments };
HomeOutOfTicketsOffer nextOutOfTicketsOffer();

// The board's first build step: a finished dining room starts a new living room. True when it did.
bool restartFinishedDiningRoom();

}  // namespace game
