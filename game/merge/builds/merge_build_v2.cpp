// Build version 2's island tables, its stored record, ready targets, plane timers and plane quest tiers.
#include "game/merge/builds/merge_build_v2.h"

#include <algorithm>
#include <array>

#include "engine/base/process_state.h"
#include "engine/platform/settings.h"
#include "game/app/game_clock.h"
#include "game/app/settings_access.h"
#include "game/merge/builds/merge_build.h"
#include "game/merge/items/merge_state.h"
#include "game/progress/items/item_inventory.h"
#include "game/app/packed_record.h"

namespace game {
namespace {

// Holds the fixed build and upgrade codes of five islands with one saved flag per entry, and works
// out from both which targets are open now. Codes are parsed once and split into builds and
// upgrades; that order, builds first, numbers the flags. The flags load on the first query, stay
// in one shared state and are saved whole when one is set. Island, timer and plane values are read
// from merge config slots on each call. Claiming a plane tier only advances it, so the caller must
// pass the returned reward on to be granted.
constexpr int kCounts[kMergeIslands] = {11, 15, 18, 21, 20};
constexpr int kRewardCoins[kMergeIslands] = {30000, 100000, 500000, 1000000, 1500000};
constexpr const char* kFinishedKey = "merge_build_finishedv2";

// Saved flags are positional, so reordering or inserting codes shifts what players have built. The
// number of codes without an upgrade part must also equal the island's kCounts value, such as 11
// in the first row.
const std::array<std::vector<std::string>, kMergeIslands>& codeTable() {
    static const std::array<std::vector<std::string>, kMergeIslands> table = {{
        {"4_3", "3_4", "1_4", "6_2", "4_4", "2_6", "3_8", "1_6", "4_8", "5_9", "6_10", "3_4a11_4_1_12_2_1",
         "6_2a14_3_1_12_5_1", "1_6a13_4_1_12_4_1", "4_8a13_3_1_12_3_1", "1_4a11_3_1_12_1_1"},
        {"1_5", "2_3", "3_5", "4_3", "5_2", "5_8", "6_3", "6_7", "7_4", "7_6", "7_10", "8_3", "8_6", "8_9", "11_10",
         "3_5a14_2_1_12_3_1", "5_8a14_3_1_12_3_1", "6_3a14_3_2_12_4_2", "7_4a14_4_1_12_5_2", "7_6a14_5_1_12_6_1",
         "7_10a14_6_1_12_5_1", "8_9a14_6_2_12_6_1"},
        {"6_2", "4_4", "3_5", "4_2", "15_5", "7_3", "8_2", "2_6", "1_6", "5_6", "9_7", "7_9", "11_7", "9_10", "8_9",
         "15_11", "15_8", "11_12", "1_6a16_3_1_14_3_1", "15_8a12_6_1_14_6_2", "4_4a12_5_1_14_5_2",
         "7_9a12_5_2_14_4_1", "3_5a16_4_1_14_4_1", "15_11a16_6_2_14_5_2", "6_2a16_4_2_14_6_2"},
        {"8_5", "9_8", "9_6", "6_3", "1_6", "5_2", "7_2", "8_3", "4_7", "3_5", "7_6", "9_9", "6_8", "8_10", "7_8",
         "7_10", "15_12", "11_11", "4_5", "7_10a14_6_1_16_6_2", "7_8a12_4_1_16_6_1", "9_8a12_5_2_16_6_2",
         "7_2a14_6_1_16_4_2", "7_6a14_5_2_16_5_2", "5_10", "8_10a14_5_1_16_4_2", "6_8a12_4_2_16_5_2",
         "4_7a14_5_1_16_5_2", "4_5a14_5_1_16_6_1", "2_6", "15_12a14_2_2_16_6_2"},
        {"8_10", "5_10", "7_6", "6_9", "4_4", "9_9", "4_8", "8_9", "10_11", "7_9", "10_9", "10_12", "10_13", "10_10",
         "10_14", "10_15", "15_12", "15_10", "15_7", "29_7"},
    }};
    return table;
}

// The lists run in parallel: builds[i] is the text that was parsed into buildCodes[i], and
// likewise for upgrades.
struct IslandCodes {
    std::vector<std::string> builds, upgrades;
    std::vector<BuildCodeV2> buildCodes, upgradeCodes;
};
// Splitting keeps table order within each group but closes the gaps. On island 3, "5_10" stands at
// table position 24 behind five upgrades, yet it is build 19, and that is its flag index.
const IslandCodes& splitIsland(int island) {
    static const std::array<IslandCodes, kMergeIslands> split = [] {
        std::array<IslandCodes, kMergeIslands> out;
        for (int i = 0; i < kMergeIslands; ++i)
            for (const auto& code : codeTable()[static_cast<std::size_t>(i)]) {
                const BuildCodeV2 c = parseBuildCodeV2(code);
                auto& o = out[static_cast<std::size_t>(i)];
                (c.upgrade ? o.upgrades : o.builds).push_back(code);
                (c.upgrade ? o.upgradeCodes : o.buildCodes).push_back(c);
            }
        return out;
    }();
    return split[static_cast<std::size_t>(std::clamp(island, 0, kMergeIslands - 1))];
}

struct V2State {
    std::vector<std::vector<bool>> finished;
};
// The reset hook is registered once, on first use. It empties the flags, which makes the next
// query load them again.
V2State& state() {
    static V2State s;
    static const bool registered = [] {
        engine::addResetHook("merge build v2", [] { s = V2State{}; });
        return true;
    }();
    (void)registered;
    return s;
}

bool validIsland(int island) { return island >= 0 && island < kMergeIslands; }

// Indexed by tier, as are the two reward tables below, so the three must keep equal length. Tier 3
// needs 240 planes and pays 4000 of item 11.
constexpr int kPlaneNeeded[29] = {80,   120,  180,  240,  300,  400,  500,  600,   800,  1000,
                                  1200, 1400, 1600, 1800, 2000, 2400, 2800, 3200,  3600, 4000,
                                  4500, 5000, 6000, 7000, 8000, 9000, 10000, 11000, 12000};
constexpr int kPlaneItem[29] = {45, 48, 42, 11, 45, 11, 45, 48, 41, 11, 45, 11, 45, 48, 43,
                                11, 45, 11, 46, 48, 41, 11, 46, 11, 48, 11, 41, 11, 46};
constexpr int kPlaneCount[29] = {2, 10, 1, 4000, 2, 5000, 3, 15, 1, 5000, 3, 6000, 4, 20, 1,
                                 6000, 4, 8000, 1, 30, 1, 8000, 1, 10000, 40, 10000, 2, 10000, 2};

}  // namespace

// "6_2a14_3_1_12_5_1" gives base 6/2, first ingredient 14/3 x1 and second 12/5 x1. An 'a' at
// either end does not mark an upgrade.
BuildCodeV2 parseBuildCodeV2(std::string_view name) {
    BuildCodeV2 c;
    const auto a = name.find('a');
    if (a != std::string_view::npos && a != 0 && a + 1 != name.size()) {
        c.upgrade = true;
        const auto base = splitString(name.substr(0, a), "_", false);
        if (base.size() >= 2) {
            c.kind = PackedRecord::toInt32(base[0]);
            c.level = PackedRecord::toInt32(base[1]);
        }
        const auto parts = splitString(name.substr(a + 1), "_", false);
        // With any other number of parts the code still counts as an upgrade, but its ingredient
        // fields stay 0.
        if (parts.size() == 6) {
            c.firstKind = PackedRecord::toInt32(parts[0]);
            c.firstLevel = PackedRecord::toInt32(parts[1]);
            c.firstCount = PackedRecord::toInt32(parts[2]);
            c.secondKind = PackedRecord::toInt32(parts[3]);
            c.secondLevel = PackedRecord::toInt32(parts[4]);
            c.secondCount = PackedRecord::toInt32(parts[5]);
        }
        return c;
    }
    const auto parts = splitString(name, "_", false);
    if (parts.size() >= 2) {
        c.kind = PackedRecord::toInt32(parts[0]);
        c.level = PackedRecord::toInt32(parts[1]);
    }
    return c;
}

const std::vector<std::string>& islandCodesV2(int island) {
    static const std::vector<std::string> none;
    return validIsland(island) ? codeTable()[static_cast<std::size_t>(island)] : none;
}
int islandBuildCount(int island) { return validIsland(island) ? kCounts[island] : 20; }
int islandRewardCoinsV2(int island) { return kRewardCoins[std::clamp(island, 0, kMergeIslands - 1)]; }
int islandUpgradeCount(int island) {
    return validIsland(island) ? static_cast<int>(splitIsland(island).upgrades.size()) : 0;
}

void loadBuildFinishedV2() {
    auto& f = state().finished;
    f.clear();
    const auto pieces = splitString(engine::Settings::instance().getString(kFinishedKey, ""), "#", false);
    for (int l = 0; l < kMergeIslands; ++l) {
        std::vector<bool> entries;
        // A row absent from the saved text leaves entries empty, to be padded below.
        if (static_cast<std::size_t>(l) < pieces.size())
            for (const auto& sub : splitString(pieces[static_cast<std::size_t>(l)], "*", false))
                entries.push_back(PackedRecord::toInt32(sub) == 1 && !sub.empty());
        const std::size_t n = codeTable()[static_cast<std::size_t>(l)].size();
        // Rows only grow: a short save gets false for the missing entries, while surplus saved
        // flags are kept and written back.
        if (entries.size() < n) entries.resize(n, false);
        f.push_back(std::move(entries));
    }
}

void saveBuildFinishedV2() {
    std::string text;
    // Going through the query loads the record first, so a save before any read can't overwrite
    // the store with nothing.
    const auto& f = buildFinishedV2();
    for (std::size_t l = 0; l < f.size(); ++l) {
        if (l) text += "#";
        for (std::size_t i = 0; i < f[l].size(); ++i) {
            if (i) text += "*";
            text += f[l][i] ? "1" : "0";
        }
    }
    engine::Settings::instance().setString(kFinishedKey, text);
}

// A load always makes five rows, so an empty list means not loaded yet. The reference refers to
// shared state, so its rows must not be held across a reload or forget.
const std::vector<std::vector<bool>>& buildFinishedV2() {
    if (state().finished.empty()) loadBuildFinishedV2();
    return state().finished;
}

bool isBuiltV2(int island, int entry) {
    if (!validIsland(island) || entry < 0) return false;
    const auto& e = buildFinishedV2()[static_cast<std::size_t>(island)];
    return static_cast<std::size_t>(entry) < e.size() && e[static_cast<std::size_t>(entry)];
}

void setBuiltV2(int island, int entry) {
    if (!validIsland(island) || entry < 0) return;
    // Called only to force the load; without it the row lookup below could index an empty list.
    buildFinishedV2();
    auto& e = state().finished[static_cast<std::size_t>(island)];
    if (static_cast<std::size_t>(entry) >= e.size()) return;
    e[static_cast<std::size_t>(entry)] = true;
    saveBuildFinishedV2();
}

void forgetBuildFinishedV2() { state().finished.clear(); }

int currentIslandIndex() { return std::clamp(getMergeConfig(kMergeBuildV2IndexSlot), 0, kMergeIslands - 1); }
void setCurrentIslandIndex(int island) { setMergeConfig(kMergeBuildV2IndexSlot, std::clamp(island, 0, kMergeIslands - 1)); }
// The slot holds island + 1, so an untouched 0 reads as -1 and island 0 stays distinct from "none
// paid".
int islandRewardIndex() {
    const int v = getMergeConfig(kMergeIslandRewardSlot);
    return v < 0 ? -1 : v - 1;
}
void setIslandRewardIndex(int island) { setMergeConfig(kMergeIslandRewardSlot, island + 1); }

int finishedBuildCount(int island) {
    if (!validIsland(island)) return 0;
    const auto& e = buildFinishedV2()[static_cast<std::size_t>(island)];
    // Upgrade flags follow the builds, so stopping at the build count leaves them out: an island
    // can be finished with upgrades still open.
    const std::size_t n = std::min(static_cast<std::size_t>(kCounts[island]), e.size());
    return static_cast<int>(std::count(e.begin(), e.begin() + static_cast<std::ptrdiff_t>(n), true));
}
int finishedBuildCount() { return finishedBuildCount(currentIslandIndex()); }
int islandBuildCount() { return islandBuildCount(currentIslandIndex()); }
// An index outside 0..4 is never built, since it counts 0 finished against a build count of 20.
bool isIslandBuilt(int island) { return finishedBuildCount(island) >= islandBuildCount(island); }

int unlockedChainCountV2() {
    switch (currentIslandIndex()) {
    case 1: return 10;
    case 2: return 12;
    default: return 15;
    }
}
int unlockedChainCountForOrdersV2() {
    const int i = currentIslandIndex();
    // Islands 1, 2 and 3 give 10, 12 and 14; the others give 8.
    return i >= 1 && i <= 3 ? 2 * i + 8 : 8;
}

// Builds come from the current island alone, upgrades from every island up to it, so earlier
// islands keep offering upgrades after the player moves on.
std::vector<ReadyTargetV2> readyTargetsV2() {
    std::vector<ReadyTargetV2> builds, upgrades;
    const int current = currentIslandIndex();
    for (int i = 0; i <= current; ++i) {
        const IslandCodes& codes = splitIsland(i);
        const int n = static_cast<int>(codes.buildCodes.size());
        if (i == current) {
            // Offers the first four unbuilt entries in order. With 0 and 2 built, these are 1, 3,
            // 4 and 5.
            for (int j = 0, open = 0; j < n && open < 4; ++j) {
                if (isBuiltV2(i, j)) continue;
                ++open;
                const BuildCodeV2& c = codes.buildCodes[static_cast<std::size_t>(j)];
                builds.push_back({i, codes.builds[static_cast<std::size_t>(j)], {{c.kind, c.level, 1, i}}});
            }
        }
        for (int k = 0; k < static_cast<int>(codes.upgradeCodes.size()); ++k) {
            // Upgrade flags start after the n builds: on island 0, with 11 builds, upgrade 2 is
            // entry 13.
            if (isBuiltV2(i, n + k)) continue;
            const BuildCodeV2& u = codes.upgradeCodes[static_cast<std::size_t>(k)];
            for (int j = 0; j < n; ++j) {
                const BuildCodeV2& b = codes.buildCodes[static_cast<std::size_t>(j)];
                // An upgrade opens only once its base is built on the same island. Build codes are
                // distinct within an island, so at most one j matches and the upgrade is listed
                // once.
                if (!isBuiltV2(i, j) || b.kind != u.kind || b.level != u.level) continue;
                upgrades.push_back({i, codes.upgrades[static_cast<std::size_t>(k)],
                                    {{u.kind, u.level, 1, i},
                                     {u.firstKind, u.firstLevel, u.firstCount, i},
                                     {u.secondKind, u.secondLevel, u.secondCount, i}}});
            }
        }
    }
    builds.insert(builds.end(), upgrades.begin(), upgrades.end());
    return builds;
}

std::vector<std::vector<MergeItemIndexData>> readyBuildTargetsV2() {
    std::vector<std::vector<MergeItemIndexData>> out;
    // The loop works on a temporary list, so each needs vector can be moved out instead of copied.
    for (auto& t : readyTargetsV2()) out.push_back(std::move(t.needs));
    return out;
}

bool isBuildableNow(int kind, int level) {
    // The result is dropped; the call makes sure the flags are loaded before the item set is
    // queried.
    buildFinishedV2();
    return canBuildItems().count({kind, level}) > 0;
}
bool isUpgradeIngredientNow(int kind, int level) {
    buildFinishedV2();
    return canUpgradeItems().count({kind, level}) > 0;
}

std::string buildTargetPicturePath(int island, const std::string& code) {
    // Folders count from 1, so island 3 uses icon4; an index outside the islands falls back to
    // icon1.
    const int folder = island >= 1 && island <= 4 ? island + 1 : 1;
    return "everybody/chain/icon" + std::to_string(folder) + "/" + code + ".png";
}

std::int64_t planeTimerEnd(int island, int upgrade) {
    // Each island has ten slots, which island 3 fills with its ten upgrades (96 to 105). An
    // eleventh would run into island 4's timers.
    return getMergeConfig(kMergePlaneTimerSlot + 10 * island + upgrade);
}
void restartPlaneTimer(int island, int upgrade) {
    setMergeConfig(kMergePlaneTimerSlot + 10 * island + upgrade, static_cast<int>(gameClockSeconds() + kMergePlaneWait));
}

int planePanelAmount(int island, int upgrade) {
    const std::int64_t t = planeTimerEnd(island, upgrade);
    if (t < 1) return 100;
    // The wait is over at the exact end second: a timer restarted at 1000 ends at 15400, paying 0
    // at 15399 and 10 at 15400.
    return t > gameClockSeconds() ? 0 : 10;
}

void resetBuildV2() {
    auto& store = engine::Settings::instance();
    store.setInt("merge_build_index", 0);
    store.setString(kFinishedKey, "");
    // Has to go with the store change, or the next setBuiltV2 would write the old flags back.
    forgetBuildFinishedV2();
}

int planesNeeded(int tier) {
    tier = std::max(0, tier);
    return tier < 29 ? kPlaneNeeded[tier] : 12000 + 1000 * (tier - 29);
}

PlaneTierReward planeTierReward(int tier) {
    tier = std::max(0, tier);
    // Past the table the last eight entries repeat: tier 29 maps to 21, tier 36 to 28 and tier 37
    // to 21 again.
    const int e = tier < 29 ? tier : tier - 8 * ((tier - 29) / 8) - 8;
    // The need grows past the table; the cycled entry gives only the reward.
    return {kPlaneItem[e], kPlaneCount[e], planesNeeded(tier)};
}

int planeCount() { return getMergeConfig(kMergePlaneSlot); }
int planeTier() { return std::max(0, getMergeConfig(kMergePlaneTierSlot)); }
bool canClaimPlaneTier() { return planeCount() >= planesNeeded(planeTier()); }

PlaneTierReward claimPlaneTier() {
    if (!canClaimPlaneTier()) return {};
    const int tier = planeTier();
    const PlaneTierReward r = planeTierReward(tier);
    setMergeConfig(kMergePlaneTierSlot, tier + 1);
    // Adding 0 spends no planes, so the needs are running totals. With 200 planes, tiers 0, 1 and
    // 2 (80, 120, 180) can be claimed one after another.
    addToMergeConfig(kMergePlaneSlot, 0);
    return r;
}

void grantPlaneTierReward(const PlaneTierReward& reward) {
    // The empty reward from a refused claim has item -1 and stops here, so a claim's result can be
    // passed in unchecked.
    if (reward.item < 0 || reward.count <= 0) return;
    const MergeItemData item = mergeItemFromGameItem(reward.item);
    // Kind 0 means the item has no board form. A board item is queued once per piece, while the
    // other branch adds the whole count in one call.
    if (item.kind != 0)
        for (int i = 0; i < reward.count; ++i) queueMergeItemToAdd(item.kind, item.level);
    else
        addItemCount(reward.item, reward.count);
}

}  // namespace game
