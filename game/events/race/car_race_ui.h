// Car race screens' shared names: pool entries of the layouts and widgets, and the catalog of its texts.
#pragma once

namespace game {

// Gives names to the pool indexes of the car race's scenes, buttons, texts and timelines, and to a
// few literal names. The enum is unscoped over int, so an entry passes to an int parameter without
// a cast. Each value is written out, so reordering the lines changes nothing, while changing a
// number makes its name refer to another pool entry.
enum CarRaceEntry : int {
    kCarRaceTitlePicture = 5,
    kCarRaceTitleText = 6,
    kCarRaceCloseButton = 7,
    kCarRaceTipText = 20,
    kCarRaceCountdown = 21,
    kCarRaceRewardHolder = 226,
    kCarRaceTip = 267,
    kCarRaceList = 426,
    kCarRaceRow = 427,
    kCarRaceStatus = 471,
    kCarRaceNameText = 589,
    kCarRacePanelScene = 1114,
    kCarRacePlayButton = 1121,
    kCarRacePicture = 1125,
    kCarRaceMedal = 1127,
    kCarRaceRacerButton = 1128,
    kCarRaceCar = 1129,
    kCarRaceCarLoop = 1130,
    kCarRaceMark = 1131,
    kCarRaceStartScene = 1137,
    kCarRaceStartButton = 1144,
    kCarRaceIconScene = 1148,
    kCarRaceGainParticle = 1152,
    kCarRacePlaceBadge = 1153,
    kCarRaceRewardScene = 1156,
    kCarRacePlacePanel0 = 1160,
    kCarRacePlaceTimeline0 = 1163,
    kCarRacePanelName = 5275,
    kCarRaceStartName = 5276,
};

// Being inline, these constants are one shared object however many sources include the header.
inline constexpr const char* kCarRaceTexts = "fat_sales.csv";
inline constexpr const char* kCarRaceCountdownScene = "device/attack/thre_bearborn.csb";
inline constexpr const char* kCarRaceRewardNodeName = "NodeCarRaceReward";
inline constexpr const char* kCarRaceIconName = "CarRaceEventIcon";

}  // namespace game
