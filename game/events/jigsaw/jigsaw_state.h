// Jigsaw: the record over "jigsaw_config" (activity 12), its tables and the roll, piece and page rules.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace game {

constexpr int kJigsawKind = 12;
constexpr int kJigsawWindow = 86400;
constexpr int kJigsawSlots = 31;
constexpr int kJigsawPages = 3;
constexpr int kJigsawFaces = 6;
constexpr int kJigsawTicketsPerRoll = 10;  // ten tickets become two dice
constexpr int kJigsawDicePerTen = 2;
constexpr int kJigsawCoinsItem = 11;
constexpr int kJigsawPieceItem = 31;
constexpr int kJigsawFaceCoins = 2000;
constexpr int kJigsawPackFirstItem = 37;  // items 37..39, requests 87..89
constexpr int kJigsawPacks = 3;
constexpr int kJigsawShopMessageBase = 86;  // + buy button 1..3

struct JigsawGoods {
    int item = -1;
    int count = 0;
};

// The constant tables and the two statics of a run of the panel.
struct JigsawTables {
    static constexpr std::array<int, kJigsawPages> s_maxPiece{9, 16, 25};
    static constexpr std::array<std::array<int, 3>, kJigsawPages> progressRewardIndex{{{3, 6, 9}, {4, 9, 16}, {7, 15, 25}}};
    // Eight entries a page, -1 empty; milestone m takes progressRewardSplit[page][m] of them in turn.
    static constexpr std::array<std::array<int, 8>, kJigsawPages> progressRewardItems{
        {{1, 2, 0, 2, 5, -1, -1, -1}, {1, 2, 0, 2, 5, 0, 1, -1}, {1, 2, 0, 2, 5, 0, 1, 5}}};
    static constexpr std::array<std::array<int, 8>, kJigsawPages> progressRewardItemsCount{
        {{1, 2, 1, 3, 1, -1, -1, -1}, {1, 2, 1, 3, 1, 2, 2, -1}, {1, 2, 1, 3, 1, 2, 2, 1}}};
    static constexpr std::array<std::array<int, 3>, kJigsawPages> progressRewardSplit{{{1, 2, 2}, {2, 2, 3}, {2, 3, 3}}};
    static constexpr std::array<int, kJigsawFaces> rewardItems{6, 11, 3, 4, 31, 31};
    static constexpr std::array<engine::Vec3, kJigsawFaces> endRotations{
        {{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {0, 0, 270}, {0, 0, 90}}};
    // The face of the roll under way; -1 until a roll since the panel opened.
    static int rewardIndex;
    // The end of activity 12 as the last time check read it.
    static std::int64_t endTime;
};

// The rewards of milestone m (0..2) of a page (both kept to their ranges).
std::vector<JigsawGoods> jigsawMilestoneRewards(int page, int milestone);
// What face f pays when rolled on a page with a free piece (coins 2,000, else 1; 31 is a piece).
JigsawGoods jigsawFaceReward(int face);
// The picture of the die's face for the 2D die.
const char* jigsawFacePicture(int face);

void loadJigsawConfig();
void saveJigsawConfig();

int jigsawSecondsLeft();
// A new run: 31 zeros but the guide step, then 2 dice.
void resetJigsaw();

int jigsawGuideStep();
void setJigsawGuideStep(int step);

int jigsawTickets();
void addJigsawTickets(int n);  // never below 0
int jigsawDiceCount();
void addJigsawDice(int n);  // never below 0
// The stored page, kept to 0..2 wherever it is read.
int jigsawPage();
void advanceJigsawPage();
int jigsawPageSize();
int jigsawPiecesOwned();
bool isJigsawPieceOwned(int i);
void setJigsawPieceOwned(int i, bool owned);
int jigsawLastFace();          // 0..5
void setJigsawLastFace(int f);  // outside 0..5: ignored
bool jigsawConvertShown();
void setJigsawConvertShown(bool shown);

// Badge and win-panel count: the dice held and the dice the tickets will become.
int jigsawBadgeDice();
// Opening the panel: each 10 tickets become 2 dice. Returns the dice added.
int convertJigsawTickets();

// A free piece of the current page chosen from a random start, stored; -1 when the page is full.
int placeRandomPiece();
// The milestone (0..2) the owned count of the current page equals, or -1.
int checkPieceMilestone();
// The next page (slot 1 + 1, kept to 0..2), its piece flags cleared.
void turnToNextPage();

enum class JigsawPrize { None, Item, Piece, PieceAsCoins, Convert };
struct JigsawRoll {
    bool rolled = false;  // false: no dice, nothing changed
    int face = -1;
    JigsawPrize prize = JigsawPrize::None;
    JigsawGoods shown;      // what the reward popup shows (a piece: item 31 x1)
    int page = 0;           // page of the roll
    int piece = -1;         // piece placed on it
    int milestone = -1;     // milestone reached by the piece
    std::vector<JigsawGoods> chest;  // its rewards, stored with the piece
    bool pageTurned = false;
};
// One roll and everything it pays, stored in one step: the die, the face's item or coins, the
// piece with its milestone chest and page turn, or the convert coins.
JigsawRoll rollJigsawDie();

// A delivered pack p (0..2): coins, items and dice, granted in one step.
struct JigsawPack {
    int coins = 0;
    std::vector<JigsawGoods> items;
    int dice = 0;
};
const JigsawPack& jigsawPack(int p);
void grantJigsawPack(int p);

}  // namespace game
