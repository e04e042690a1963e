// Jigsaw screens' shared names: pool entries of the layouts and the names the screens are added under.
#pragma once

namespace game {

// Holds constants only: an unscoped enum whose values run without a gap from 6800 to 6811, and
// plain strings for node names, a text table, a scene, a model and its texture. The enum converts
// to int by itself, so an entry can be passed where a number is wanted.
enum JigsawEntry : int {
    kJigsawPanelName = 6800,
    kJigsawPanelScene = 6801,
    kJigsawIconScene = 6802,
    kJigsawIconName = 6803,
    kJigsawWinPanelScene = 6804,
    kJigsawWinPanelName = 6805,
    kJigsawShopName = 6806,
    kJigsawShopScene = 6807,
    kJigsawRewardScene = 6808,
    kJigsawConvertScene = 6809,
    kJigsawDeliveredScene = 6810,
    kJigsawHelpScene = 6811,
};

// As inline constexpr these pointers have one definition shared by the files that include them.
inline constexpr const char* kJigsawTexts = "fat_flower_sale.csv";
inline constexpr const char* kJigsawRewardName = "LayerJigsawReward";
inline constexpr const char* kJigsawConvertName = "LayerJigsawConvert";
inline constexpr const char* kJigsawDeliveredName = "LayerJigsawComplete";
inline constexpr const char* kJigsawHelpName = "LayerJigsawHelp";
inline constexpr const char* kJigsawCountdownScene = "device/attack/thre_bearborn.csb";
inline constexpr const char* kJigsawDieModel = "silent/glassIsLan_job_silent.c3b";
inline constexpr const char* kJigsawDieTexture = "silent/glassIsLan_for_metre.png";
inline constexpr const char* kShow3dDice = "show_3d_dice";
inline constexpr const char* kShow2dDice = "show_2d_dice";

}  // namespace game
