// The crop fields' produce run "farm_run_endtime", growth stages, goods kinds and the collect's pay.
#pragma once
#include <cstdint>
#include <string>

namespace game {

constexpr int kFarmProduceRunSeconds = 7200;

// Seconds left of the run; -1 (ripe) when missing, past, or more than 7,200 s ahead.
std::int64_t farmProduceTimeLeft();
// A new run: ripe 7,200 s from now.
void restartFarmProduceRun();
// A field just built: ripe at once.
void setFarmProduceRipeNow();

// Timeline frame a built field's plots rest on: 107 ripe, 90 half grown (below 3,600 s), 66 planted.
int farmPlotFrame(std::int64_t timeLeft);

struct FarmCropField {
    int part = 0;   // 0-based part index
    int plots = 0;
    int spots = 0;  // plots that send goods when collected
    int kind = 0;   // goods kind 0..9
};
// which 0 or 1; an empty field outside chapters 0..4.
FarmCropField farmCropField(int chapter, int which);
// A field is built when the chapter's parts built are above its index.
bool isFarmCropFieldBuilt(int chapter, int which);
// The field's index in the fixed tables (2 chapter + which), -1 for another part.
int farmCropTableIndex(int chapter, int part);
// Plots of the first group that appears when the field is built.
int farmCropFirstGroup(int tableIndex);
// Seconds the field's build takes.
float farmCropBuildSeconds(int tableIndex);
// A few ordinary parts whose build takes a fixed time; 0 for the others.
float farmPartFixedBuildSeconds(int chapter, int part);

// Coins of a collect in chapter c: 2,000 + 400 c, plus 200 when the second field sent goods.
int farmCollectCoins(int chapter, bool secondField);
std::string farmGoodsPicture(int kind);  // kind 0's picture outside 0..9

}  // namespace game
