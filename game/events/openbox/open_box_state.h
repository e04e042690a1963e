// Open box: the record "open_box_config" (activity 24), its rules and tables, box openings, the quest
// pass claim and the sale pack.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace game {

constexpr int kOpenBoxWindowSeconds = 518400;
constexpr int kOpenBoxBoards = 20;
constexpr int kOpenBoxBoxes = 8;
constexpr int kOpenBoxTicketsItem = 64;
constexpr int kOpenBoxSaleItem = 82;
constexpr int kOpenBoxSaleRequest = 132;
constexpr int kOpenBoxGrandPrize = 100000;
constexpr int kOpenBoxPassRows = 10;

struct OpenBoxReward {
    int item = -1;
    int count = 0;
};

// Tables; a board index is kept to 0..19, a pass row to 0..9.
int openBoxBoardBoxCounts(int board);
std::array<OpenBoxReward, 2> openBoxBoardRewards(int board);
OpenBoxReward openBoxNormalReward(int row);
OpenBoxReward openBoxExtraReward(int row);
// The sale pack as the offer shows it; a delivery pays each entry twice.
const std::array<OpenBoxReward, 4>& openBoxSaleRewards();

// The record (slots 0 tickets, 1 stage, 2 keys, 3 board, 5 guide, 6 extra rows claimed, 7 rows
// claimed, 9..16 box states 0 absent / 1 closed / 2 opened).
void loadOpenBoxConfig();
void saveOpenBoxConfig();
const std::vector<std::int32_t>& openBoxRecordValues();

void openBoxAddTickets(int n);  // never below 0
// Slot 2; the result is 0 when n is 0 or the sum is negative.
void openBoxAddKeys(int n);
void openBoxSetGuideStep(int step);
void openBoxSetPassExtraRowsClaimed(int n);
void openBoxSetPassRowsClaimed(int n);
void openBoxSetBoxState(int box, int state);
void openBoxAdvanceStage();
void openBoxAdvanceBoard();
void openBoxNextBoard();
void openBoxRestartBoards();
void openBoxResetRound();

int openBoxTickets();
int openBoxStage();
int openBoxKeys();
int openBoxBoard();
int openBoxBoardIndex();  // slot 3 kept to 0..19
int openBoxGuideStep();
int openBoxPassExtraRowsClaimed();
int openBoxPassRowsClaimed();
int openBoxBoxState(int box);

// The cost of the next opening: stage s costs s (a stage below 1 costs as stage 1), above 8 costs 10.
int openBoxTicketsNeeded();
bool openBoxHasEnoughTickets();
struct OpenBoxOpenings {
    float x = 0, y = 0, z = 0;  // openings paid, tickets left, cost of the first unpaid
};
OpenBoxOpenings openBoxAffordableOpenings();
int openBoxTimeLeft();
bool openBoxMayShow();
// After a cleared board: opened boxes closed again; the box count to add (slot 8 + n), or -1.
int openBoxRevealNextBox();
// Set when the 20th board is cleared, cleared by the board-cleared popup.
bool& openBoxPassAll();

// The key box rule: n closed boxes, u = rand() % 100; the tutorial's step 3 forces it.
bool openBoxIsKeyBox(int closed, int u, int guideStep);
// The grand prize count-up at step k of 120.
int openBoxGrandPrizeShown(int total, int k);

// One opening, stored and granted in one step. u decides the key box, r its reward.
struct OpenBoxOpening {
    bool opened = false;      // false: not a closed box, or too few tickets (nothing spent)
    bool keyBox = false;
    OpenBoxReward reward;     // the box's coins or item
    int clearedBoard = -1;    // the board the key box cleared
    std::array<OpenBoxReward, 2> boardRewards{};
    bool grandPrize = false;  // the 20th board: 100,000 coins and the boards from the first
    int addedBox = -1;        // the box count the next board gained, or -1
};
OpenBoxOpening openBoxOpen(int box, int u, int r);

// The quest pass claim: every reachable row of both reward rows granted, A and B stored and, at the
// tenth extra row, ten keys spent, in one step. The rewards in the order they were listed.
std::vector<OpenBoxReward> claimOpenBoxPassRows();
// A delivered sale pack: each entry twice, granted with the delivery.
std::vector<OpenBoxReward> deliverOpenBoxSale();

}  // namespace game
