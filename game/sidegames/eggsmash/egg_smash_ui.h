// Egg smash screens' shared names: pool entries of the layouts, screens and nodes they look up.
#pragma once

namespace game {

enum EggSmashEntry : int {
    kEggScreenName = 83,
    kEggScreenScene = 316,
    kEggEggNode = 334,
    kEggEggTimeline = 337,
    kEggHammer = 350,
    kEggHammerTimeline = 351,
    kEggBreakEffect = 366,
    kEggBoxName = 367,
    kEggBoxScene = 368,
    kEggSmallBoxTimeline = 385,
    kEggBigBoxTimeline = 392,
    kEggProgressScene = 397,
    kEggTicketScene = 449,
    kEggCounterTimeline = 450,
    kEggHelpScene = 452,
    kEggMoreEggsScene = 462,
    kEggProgressName = 4326,
    kEggShopName = 5219,
    kEggShopScene = 5220,
    kEggIconScene = 5222,
};
constexpr const char* kEggHelpName = "LayerEggSmashHelp";
constexpr const char* kEggMoreEggsName = "LayerEggSmashMysteryEggs";
constexpr const char* kEggTreasureCatalog = "fat_treasure_wheel.csv";

}  // namespace game
