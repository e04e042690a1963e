// The produce run over the store and the clock, and the crop-field tables.
#include "game/farm/farm_produce_state.h"

#include <array>

#include "engine/base/process_state.h"
#include "game/app/game_clock.h"
#include "game/app/settings_access.h"
#include "game/farm/farm_map_state.h"

namespace game {
namespace {

// Keeps one stored end time for the produce run and derives the time left from it, and gives the
// numbers for each chapter's two crop fields. kFirstGroups and kCropSeconds share the index 2 *
// chapter + which, so the second field of chapter 3 is entry 7. Writes go through storeEnd, which
// drops the cached end so that the next read goes back to the store.
constexpr const char* kRunKey = "farm_run_endtime";
constexpr std::array<std::array<int, 2>, kFarmChapterCount> kSpots{{{14, 14}, {14, 10}, {14, 10}, {14, 6}, {14, 10}}};
constexpr std::array<int, 10> kFirstGroups{14, 13, 11, 11, 17, 16, 8, 9, 10, 11};
constexpr std::array<float, 10> kCropSeconds{1.1333f, 0.9333f, 1.6333f, 1.4333f, 1.5333f,
                                             1.6333f, 0.9333f, 1.2333f, 1.3333f, 1.1333f};
const char* const kGoods[10] = {
    "single/pound/sell_initialization.png", "single/pound/sell_shout.png",  "single/pound/sell_improve.png",
    "single/pound/sell_patient.png",        "single/pound/sell_park.png",   "single/pound/sell_singer.png",
    "single/pound/sell_resolve.png",        "single/pound/sell_island.png", "single/pound/sell_screen.png",
    "single/pound/sell_pleasure.png",
};

// The stored end, read once until the next write.
std::int64_t gEndTime = -1;
// Registered during static initialisation; a reset drops the cached end, and -1 makes endTime read
// the store again.
const bool kReset = (engine::addResetHook("farm produce run", [] { gEndTime = -1; }), true);

std::int64_t endTime() {
    (void)kReset;
    if (gEndTime == -1) gEndTime = getStoredInt64(kRunKey, 0);
    return gEndTime;
}

void storeEnd(std::int64_t end) {
    storeInt64(kRunKey, end);
    gEndTime = -1;
}

}  // namespace

std::int64_t farmProduceTimeLeft() {
    const std::int64_t now = gameClockSeconds(), end = endTime();
    // An end more than a full run ahead, as after the clock was set back, counts as no run. Other
    // results lie between 1 and kFarmProduceRunSeconds.
    if (now >= end || end - now > kFarmProduceRunSeconds) return -1;
    return end - now;
}

void restartFarmProduceRun() { storeEnd(gameClockSeconds() + kFarmProduceRunSeconds); }
// An end equal to now already gives -1 in farmProduceTimeLeft.
void setFarmProduceRipeNow() { storeEnd(gameClockSeconds()); }

int farmPlotFrame(std::int64_t timeLeft) {
    // The -1 of a finished run lands here and gives 107. Below, 3599 gives 90 and 3600 gives 66.
    if (timeLeft < 1 || timeLeft > kFarmProduceRunSeconds) return 107;
    return timeLeft < 3600 ? 90 : 66;
}

FarmCropField farmCropField(int chapter, int which) {
    if (chapter < 0 || chapter >= kFarmChapterCount) return {};
    const auto parts = farmCropParts(chapter);
    const auto plots = farmCropPlots(chapter);
    const int w = which ? 1 : 0;
    return {w ? parts.second : parts.first, w ? plots.second : plots.first, kSpots[chapter][w], 2 * chapter + w};
}

bool isFarmCropFieldBuilt(int chapter, int which) {
    if (chapter < 0 || chapter >= kFarmChapterCount) return false;
    // The part index counts from 0, so part 4 is built once 5 parts are.
    return farmPartsBuilt(chapter) > farmCropField(chapter, which).part;
}

int farmCropTableIndex(int chapter, int part) {
    if (chapter < 0 || chapter >= kFarmChapterCount) return -1;
    const auto parts = farmCropParts(chapter);
    if (part == parts.first) return 2 * chapter;
    if (part == parts.second) return 2 * chapter + 1;
    return -1;
}

int farmCropFirstGroup(int i) { return i >= 0 && i < 10 ? kFirstGroups[static_cast<std::size_t>(i)] : 0; }
float farmCropBuildSeconds(int i) { return i >= 0 && i < 10 ? kCropSeconds[static_cast<std::size_t>(i)] : 0; }

float farmPartFixedBuildSeconds(int chapter, int part) {
    if ((chapter == 3 && part == 3) || (chapter == 4 && part == 7)) return 1.3f;
    if (chapter == 1 && part == 12) return 2.0f;
    return 0;
}

// The second field of chapter 2 gives 2000 + 800 + 200 = 3000.
int farmCollectCoins(int chapter, bool secondField) { return 2000 + 400 * chapter + (secondField ? 200 : 0); }

std::string farmGoodsPicture(int kind) { return kGoods[kind >= 0 && kind < 10 ? kind : 0]; }

}  // namespace game
