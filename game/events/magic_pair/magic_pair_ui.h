// Magic pair screens' shared names: pool entries of the layouts and the names the screens are added under.
#pragma once

namespace game {

enum MagicPairEntry : int {
    kMagicPairPanelName = 6850,
    kMagicPairPanelScene = 6851,
    kMagicPairBoardName = 6852,
    kMagicPairBoardScene = 6853,
    kMagicPairTileTimeline = 6854,
    kMagicPairLevelScene1 = 6855,  // levels 1..10: 6855..6864
    kMagicPairShopScene = 6865,
    kMagicPairHelpScene = 6866,
    kMagicPairWinScene = 6867,
    kMagicPairIconName = 6868,
    kMagicPairIconScene = 6869,
    kMagicPairCounterScene = 6870,
    kMagicPairTicketScene = 6871,
    kMagicPairProgressScene = 6872,
    kMagicPairProgressName = 6873,
};

inline constexpr const char* kMagicPairShopName = "LayerMagicPairShop";
inline constexpr const char* kMagicPairHelpName = "LayerMagicPairHelp";
inline constexpr const char* kMagicPairQuitName = "LayerMagicPairQuit";
inline constexpr const char* kMagicPairWinName = "LayerMagicPairWin";
inline constexpr const char* kMagicPairStartName = "LayerMagicPairStart";
inline constexpr const char* kMagicPairTileSheet = "magic_pair/tiles.json";

}  // namespace game
