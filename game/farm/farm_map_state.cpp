// Farm map progress "farm_layer_config": chapter, guide step, parts built, area progress, build rules.
#include "game/farm/farm_map_state.h"

#include <algorithm>
#include <climits>

#include "engine/base/process_state.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "game/app/formats.h"
#include "game/farm/farm_map_tables.h"
#include "game/farm/farm_state.h"
#include "game/app/packed_record.h"

namespace game {

namespace {

using namespace farm_map_tables;

// Slot registration, loading and saving share this key and must keep doing so, or the checks would
// apply to another record.
constexpr const char* kKey = "farm_layer_config";
// Parts per chapter. Reaching the count completes the chapter, and reaching half of it completes
// the first area, 12 of 24 in chapter 0.
constexpr std::array<int, kFarmChapterCount> kPartCounts{24, 26, 28, 28, 28};
// Parts built when the first and second factory open. The 32 of the last two chapters lies above
// their 28 parts, so building within the chapter does not reach it.
constexpr std::array<std::pair<int, int>, kFarmChapterCount> kFactoryParts{{{9, 20}, {7, 20}, {6, 17}, {13, 32}, {11, 32}}};
constexpr std::array<std::pair<int, int>, kFarmChapterCount> kCropParts{{{4, 15}, {3, 13}, {0, 14}, {2, 14}, {0, 14}}};
constexpr std::array<std::pair<int, int>, kFarmChapterCount> kCropPlots{{{65, 93}, {79, 88}, {158, 160}, {30, 60}, {63, 56}}};
// Part numbers counted from 1. farmAreaFocusPart turns them into indices.
constexpr std::array<std::pair<int, int>, kFarmChapterCount> kFocusParts{{{11, 21}, {6, 14}, {1, 22}, {3, 19}, {3, 15}}};
const char* const kSoundDirs[kFarmChapterCount] = {"wit_race", "wit_il", "wit_pane", "wit_cap", "wit_club"};
const char* const kSheets[kFarmChapterCount] = {
    "single/adapter/sear_unless.plist", "single/fall/sear_germans.plist", "single/avoid/end__with.plist",
    "single/station/end__teacher.plist", "single/factoring/end__egg.plist",
};
// Indexed by tool kind minus 3, so the order here must follow kinds 3 to 7.
const char* const kToolPictures[5] = {
    "single/pound/sell_namespace.png", "single/pound/sell_snapshot.png", "single/pound/sell_literal.png",
    "single/pound/sell_catalog.png", "single/pound/sell_fat.png",
};

// Of these fields only configs is stored. The shown chapter, the touch lock and the loaded rewards
// last as long as the process or until a reset.
struct MapState {
    std::vector<std::int32_t> configs;
    int shown = 0;
    bool forbid = false;
    std::vector<FarmPartReward> rewards;
};
// A local static is built on first use, so it is ready even for code that runs during static
// initialisation.
MapState& state() {
    static MapState s;
    return s;
}

// The last chapter stays current once it is built, so a chapter past it is damage; a chapter's parts
// fit its table row.
const bool kSlots = registerStoredFields(
    kKey, {anySlot("counter"), clamped(rangeSlot("chapter", 0, kFarmChapterCount - 1)), guideSlot("guide step"),
           repeated(countSlot("parts built", kFarmChapterSlots), kFarmChapterCount),
           repeated(flagSlot("chapter complete"), kFarmChapterCount),
           repeated(countSlot("area progress"), kFarmChapterCount)});

const bool kResetRegistered = [] {
    (void)kSlots;
    // A fresh state has empty configs, which makes the next access read the settings again.
    engine::addResetHook("farm map record", [] { state() = MapState{}; });
    return true;
}();

// A negative index turns into a very large unsigned number, so one comparison rejects both ends.
bool inRange(int i, int size) { return static_cast<unsigned>(i) < static_cast<unsigned>(size); }

// Loads on first use; an empty vector means not loaded yet. A reset or reload replaces the
// contents, so don't hold on to element references.
std::vector<std::int32_t>& configs() {
    (void)kResetRegistered;
    if (state().configs.empty()) loadFarmMapConfig();
    return state().configs;
}

// An index outside the record reads as 0, the same as a slot with no progress.
std::int32_t slot(int i) {
    auto& c = configs();
    return inRange(i, static_cast<int>(c.size())) ? c[i] : 0;
}

// Writes the whole record to the settings on each call. The index is not checked here, so callers
// must pass one inside the record.
void setSlot(int i, std::int32_t value) {
    configs()[i] = value;
    saveFarmMapConfig();
}

// The current chapter as a table index; a damaged slot reads chapter 0.
int currentChapter() {
    const int c = slot(kFarmMapChapter);
    return inRange(c, kFarmChapterCount) ? c : 0;
}

// Chapters 0 to 3 take two numbers each, so chapter 2 has 4 and 5. Chapter 4 gives 7 for either
// choice, a number the formula also yields for chapter 3's second factory, whose threshold lies
// past its last part.
int factoryOf(int chapter, int which) {
    if (chapter == 4) return 7;
    return 2 * chapter + which;
}

}  // namespace

void loadFarmMapConfig() {
    // Uses the state directly: configs() would call back into this method while the vector is
    // still empty.
    auto& c = state().configs;
    c.clear();
    // Unlike "farm_config", a single piece is read too.
    StoredFields f(kKey, engine::Settings::instance().getString(kKey));
    // Fills the vector to its full length, so later writes to known slots stay in bounds.
    for (std::size_t i = 0; i < kFarmMapConfigLength; ++i) c.push_back(f[i]);
}

void saveFarmMapConfig() { engine::Settings::instance().setString(kKey, PackedRecord::format(configs())); }

std::int32_t farmMapConfigValue(int i) { return slot(i); }
// The raw slot, unlike currentChapter(), so callers that index tables with it check the range
// first.
int getFarmChapterIndex() { return slot(kFarmMapChapter); }
int getFarmGuideStep() { return slot(kFarmMapGuideStep); }
void setFarmGuideStep(int step) { setSlot(kFarmMapGuideStep, step); }
// A chapter outside the table counts as having no parts, so the index never strays into
// neighbouring slots.
int farmPartsBuilt(int chapter) { return inRange(chapter, kFarmChapterCount) ? slot(kFarmMapPartsBase + chapter) : 0; }
bool isFarmChapterComplete(int chapter) {
    return inRange(chapter, kFarmChapterCount) && slot(kFarmMapCompleteBase + chapter) != 0;
}
int farmAreaProgress(int chapter) { return inRange(chapter, kFarmChapterCount) ? slot(kFarmMapAreaBase + chapter) : 0; }

void prepareFarmMap() {
    const int c = slot(kFarmMapChapter);
    const int clamped = std::clamp(c, 0, kFarmChapterCount);
    // The settings are written only when the clamp changed the value.
    if (clamped != c) {
        ENGINE_LOG_WARN("farm map: stored chapter %d clamped to %d", c, clamped);
        setSlot(kFarmMapChapter, clamped);
    }
    setFarmShownChapter(clamped);
}

int farmShownChapter() { return state().shown; }
// The clamp is what lets other methods index the chapter tables with the shown chapter without a
// check of their own.
void setFarmShownChapter(int chapter) { state().shown = std::clamp(chapter, 0, kFarmChapterCount - 1); }
bool isFarmMapTouchLocked() { return state().forbid; }
void setFarmMapTouchLocked(bool locked) { state().forbid = locked; }
bool isFirstFarmFactoryLinked() { return farmFactoryLinked(0); }

int getNextFarmBuildCost() { return farmPartCost(slot(kFarmMapChapter), farmPartsBuilt(farmShownChapter())); }

int getFarmChapterTotalCost() {
    const int c = slot(kFarmMapChapter);
    if (!inRange(c, kFarmChapterCount)) return 0;
    int sum = 0;
    for (int v : kCosts[c]) sum += v;
    return sum;
}

void addFarmAreaProgress(int n) {
    const int i = kFarmMapAreaBase + currentChapter();
    // The sum is made in 64 bits so that it cannot overflow before the cap below.
    long long v = static_cast<long long>(slot(i)) + n;
    // A negative n clears the progress instead of subtracting: 7 with n = -2 becomes 0.
    if (n < 0 || v < 0) v = 0;
    setSlot(i, static_cast<std::int32_t>(std::min<long long>(v, INT32_MAX)));
}

// ---- tables ----

int farmChapterPartCount(int chapter) { return inRange(chapter, kFarmChapterCount) ? kPartCounts[chapter] : 0; }
// Parts count from 0, so passing the number of parts built gives the cost of the next one.
int farmPartCost(int chapter, int part) {
    return inRange(chapter, kFarmChapterCount) && inRange(part, kFarmChapterSlots) ? kCosts[chapter][part] : 0;
}
std::string farmPartName(int chapter, int part) {
    if (!inRange(chapter, kFarmChapterCount) || !inRange(part, kFarmChapterSlots)) return "";
    const char* name = kPartNames[chapter][part];
    // Table entries may be null, and building a std::string from null is undefined.
    return name ? name : "";
}
int farmPartTool(int chapter, int part) {
    return inRange(chapter, kFarmChapterCount) && inRange(part, kFarmChapterSlots) ? kTools[chapter][part] : 0;
}
std::string farmToolPicture(int kind) { return inRange(kind - 3, 5) ? kToolPictures[kind - 3] : ""; }
std::pair<int, int> farmChapterFactoryParts(int chapter) {
    return inRange(chapter, kFarmChapterCount) ? kFactoryParts[chapter] : std::pair<int, int>{0, 0};
}
int farmChapterFactory(int chapter, int which) {
    // Any non-zero which selects the second factory. An unknown chapter gives -1, since 0 is a
    // real factory.
    return inRange(chapter, kFarmChapterCount) ? factoryOf(chapter, which ? 1 : 0) : -1;
}
std::pair<int, int> farmCropParts(int chapter) {
    return inRange(chapter, kFarmChapterCount) ? kCropParts[chapter] : std::pair<int, int>{0, 0};
}
std::pair<int, int> farmCropPlots(int chapter) {
    return inRange(chapter, kFarmChapterCount) ? kCropPlots[chapter] : std::pair<int, int>{0, 0};
}
int farmAreaFocusPart(int chapter, int built) {
    if (!inRange(chapter, kFarmChapterCount)) return 0;
    const auto [f1, f2] = kFocusParts[chapter];
    // In chapter 0, 20 parts built gives index 10, and 21 gives index 20.
    return (built < f2 ? f1 : f2) - 1;
}

std::string farmPartPicture(int chapter, int part) {
    if (!inRange(chapter, kFarmChapterCount)) return "single/adapter/sear_gate.png";
    return inRange(part, kFarmChapterSlots) ? kPartPictures[chapter][part] : "";
}
std::string farmChapterSheet(int chapter) { return inRange(chapter, kFarmChapterCount) ? kSheets[chapter] : ""; }

std::string farmNextPartPicture(int n) {
    const int c = slot(kFarmMapChapter);
    if (!inRange(c, kFarmChapterCount)) return "single/adapter/sear_gate.png";
    // n counts from 1, and 0 asks for the next part. With all 24 parts of chapter 0 built, the
    // minimum keeps it at the last one, index 23.
    if (n == 0) n = std::min(farmPartsBuilt(c) + 1, kPartCounts[c]);
    return farmPartPicture(c, n - 1);
}

std::string farmPartBuildSoundPath(int part) {
    // Indexes kSoundDirs directly, relying on the clamp in setFarmShownChapter.
    const int c = farmShownChapter();
    return std::string("wit_battery/") + kSoundDirs[c] + "/" + farmPartName(c, part) + "/build.ogg";
}

const std::vector<FarmPartReward>& farmChapterRewardTable(int chapter) {
    // Static because a reference is returned and must outlive the call.
    static const std::vector<FarmPartReward> none;
    return inRange(chapter, kFarmChapterCount) ? kRewards[chapter] : none;
}
// Copies the current chapter's table. The copy does not follow when a build moves the chapter on,
// and an unknown chapter leaves the old copy in place.
void loadFarmChapterRewards() {
    const int c = slot(kFarmMapChapter);
    if (inRange(c, kFarmChapterCount)) state().rewards = kRewards[c];
}
const std::vector<FarmPartReward>& farmChapterRewards() { return state().rewards; }

std::string farmRewardAmountText(int kind, int amount) {
    switch (kind) {
    // These kinds are amounts of time: 30 gives "30min", while the default form turns 3 into "x3".
    case 7: case 8: case 9: case 10: case 13: case 15: return std::to_string(amount) + "min";
    case 11: return formatThousands(amount);
    default: return "x" + std::to_string(amount);
    }
}

// ---- building ----

FarmBuildStart startFarmPartBuild(int stars) {
    // Decides only: no stars are taken and nothing is saved. With 5 stars and a cost of 3 it
    // reports ok and 2 left.
    FarmBuildStart out;
    out.cost = getNextFarmBuildCost();
    out.starsLeft = stars;
    // On refusal the cost is already filled in and starsLeft still equals stars, so the caller can
    // show what is lacking.
    if (isFarmChapterComplete(farmShownChapter()) || stars < out.cost) return out;
    out.ok = true;
    out.starsLeft = stars - out.cost;
    return out;
}

// Counts one part each time it is called, without looking at stars or completion, so call it once
// for each successful startFarmPartBuild.
FarmBuildOutcome finishFarmPartBuild() {
    FarmBuildOutcome out;
    const int shown = farmShownChapter();
    setSlot(kFarmMapPartsBase + shown, slot(kFarmMapPartsBase + shown) + 1);
    addFarmAreaProgress(1);

    // Read before the chapter can advance below, so the counts and rewards here are not those of
    // the following chapter.
    const int current = currentChapter();
    const int p = farmPartsBuilt(current);
    const int n = kPartCounts[current];
    out.partsBuilt = p;
    out.areaComplete = p == n / 2;
    if (p == n) {
        out.chapterComplete = true;
        setSlot(kFarmMapCompleteBase + shown, 1);
        const int chapter = slot(kFarmMapChapter);
        // The last chapter, 4, stays current after completion, so the stored chapter keeps
        // pointing at a table row.
        if (chapter <= 3) setSlot(kFarmMapChapter, std::clamp(chapter + 1, 0, kFarmChapterCount));
    }
    // Half-way and final parts get no part reward, even if the table has a row for that count.
    if (!out.areaComplete && !out.chapterComplete) {
        for (const FarmPartReward& r : kRewards[current]) {
            // Points into the reward table rather than at a copy, so the outcome owns nothing.
            if (r.parts == p) out.reward = &r;
        }
    }

    // Read through the shown chapter because the stored one may have moved on a few lines above.
    const int built = slot(kFarmMapPartsBase + shown);
    const auto [first, second] = kFactoryParts[shown];
    if (built == first || built == second) {
        // In chapter 0 the 9th part opens factory 0 and the 20th opens factory 1. Equality makes
        // it happen at that one part and not again on later ones.
        out.factoryOpened = factoryOf(shown, built == first ? 0 : 1);
        setFarmFactoryOpened(out.factoryOpened);
    }
    return out;
}

}  // namespace game
