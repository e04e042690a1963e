// The farm map's chapter tables, read through the accessors of farm_map_state.h.
#pragma once
#include <array>

#include "game/farm/farm_map_state.h"

namespace game::farm_map_tables {

extern const std::array<std::array<int, kFarmChapterSlots>, kFarmChapterCount> kCosts;
extern const std::array<std::array<int, kFarmChapterSlots>, kFarmChapterCount> kTools;
// Entries past a chapter's part count are null.
extern const char* const kPartNames[kFarmChapterCount][kFarmChapterSlots];
extern const char* const kPartPictures[kFarmChapterCount][kFarmChapterSlots];
extern const std::array<std::vector<FarmPartReward>, kFarmChapterCount> kRewards;

}  // namespace game::farm_map_tables
