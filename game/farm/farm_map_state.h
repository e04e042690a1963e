// Farm map progress record "farm_layer_config", the chapter tables and the record side of building a part.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace game {

constexpr int kFarmChapterCount = 5;
constexpr int kFarmChapterSlots = 32;  // table width; a chapter has 24 to 28 parts
constexpr int kFarmMapConfigLength = 18;

enum EFarmMapConfig : int {
    kFarmMapCounter = 0,
    kFarmMapChapter = 1,
    kFarmMapGuideStep = 2,
    kFarmMapPartsBase = 3,     // + c
    kFarmMapCompleteBase = 8,  // + c
    kFarmMapAreaBase = 13,     // + c
};

// ---- record ----
void loadFarmMapConfig();
void saveFarmMapConfig();
std::int32_t farmMapConfigValue(int slot);
int getFarmChapterIndex();  // slot 1
int getFarmGuideStep();
void setFarmGuideStep(int step);
int farmPartsBuilt(int chapter);  // 0 outside 0..4
bool isFarmChapterComplete(int chapter);
int farmAreaProgress(int chapter);
// The map layer's creation: the current chapter clamped to 0..5 (saved) and shown.
void prepareFarmMap();
// The chapter the map shows, kept to 0..4.
int farmShownChapter();
void setFarmShownChapter(int chapter);
// Blocks map and farm-icon touches while a sequence runs.
bool isFarmMapTouchLocked();
void setFarmMapTouchLocked(bool locked);
bool isFirstFarmFactoryLinked();

// Cost of the next part of the current chapter; 0 past the table.
int getNextFarmBuildCost();
int getFarmChapterTotalCost();
// Area progress of the current chapter += n; 0 when n or the result is negative.
void addFarmAreaProgress(int n);

// ---- tables ----
int farmChapterPartCount(int chapter);      // 0 outside 0..4
int farmPartCost(int chapter, int part);    // 0 outside the table
std::string farmPartName(int chapter, int part);
int farmPartTool(int chapter, int part);    // 3..7; 0 outside
std::string farmToolPicture(int kind);      // "" outside 3..7
std::pair<int, int> farmChapterFactoryParts(int chapter);
// The factory set up by the chapter's first (0) or second (1) threshold.
int farmChapterFactory(int chapter, int which);
std::pair<int, int> farmCropParts(int chapter);
std::pair<int, int> farmCropPlots(int chapter);
// The 0-based part the map centres on with `built` parts built in that chapter.
int farmAreaFocusPart(int chapter, int built);
std::string farmPartPicture(int chapter, int part);  // 0-based; the sheet's filler for other chapters
std::string farmChapterSheet(int chapter);           // "" outside 0..4
// The picture of part n (1-based) of the current chapter, or of the next part when n is 0.
std::string farmNextPartPicture(int n);
std::string farmPartBuildSoundPath(int part);

struct FarmPartReward {
    int parts = 0;                             // the part count that pays it
    std::vector<std::pair<int, int>> items;    // GameItem kind, amount
};
const std::vector<FarmPartReward>& farmChapterRewardTable(int chapter);  // empty outside 0..4
// The current chapter's rewards, copied when the map is built.
void loadFarmChapterRewards();
const std::vector<FarmPartReward>& farmChapterRewards();

// A reward's amount as the farm's popups show it: minutes for timed items, grouped coins, else "x" n.
std::string farmRewardAmountText(int kind, int amount);

// ---- building a part (record side) ----
struct FarmBuildStart {
    bool ok = false;   // false: too few stars, nothing changes
    int cost = 0;
    int starsLeft = 0;
};
// Whether stars cover the next part of the shown chapter; the caller stores starsLeft as the star count.
FarmBuildStart startFarmPartBuild(int stars);

struct FarmBuildOutcome {
    int partsBuilt = 0;
    bool areaComplete = false;
    bool chapterComplete = false;
    int factoryOpened = -1;
    const FarmPartReward* reward = nullptr;  // a part-count reward that is neither area nor chapter
};
// The end of a build sequence: counts the part and opens what it reaches.
FarmBuildOutcome finishFarmPartBuild();

}  // namespace game
