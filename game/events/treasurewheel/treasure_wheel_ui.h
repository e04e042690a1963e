// Treasure wheel screens' shared names: pool entries of their layouts, screens and nodes.
#pragma once

namespace game {

enum TreasureWheelEntry : int {
    kTreasurePopupName = 5202,
    kTreasureRewardsName = 5203,
    kTreasureBuyName = 5204,
    kTreasurePopupScene = 5614,
    kTreasureRewardsScene = 5684,
    kTreasureBuyScene = 5696,
    kTreasureHelpScene = 5705,
    kTreasureCompleteScene = 5671,
    kTreasureIconScene = 5715,
};
constexpr const char* kTreasureHelpName = "LayerSaleTreasureWheelHelp";
constexpr const char* kTreasureCompleteName = "LayerSaleTreasureWheelComplete";
constexpr const char* kTreasureClaimed = "treasure_wheel_claimed";
constexpr const char* kTreasureCatalog = "fat_treasure_wheel.csv";

}  // namespace game
