// Pool entries, button tags and small helpers shared by the dice dash screens.
#pragma once
#include <string>

namespace engine {
// Names the string pool entries that the dice dash screens share, so a screen asks for a layout or
// a node name by constant instead of by raw number. The level map, for one, passes these values to
// poolString and uses the result either as a scene to load or as the name under which a popup is
// added. Each value is a pool position, so it may change only together with the pool.
class Node;
}

namespace game {

enum DiceDashEntry {
    kDashBoardName = 6500,
    kDashBoardScene = 6501,
    kDashOutOfDiceName = 6502,
    kDashBgEffectScene = 6503,
    kDashStageEffectScene = 6504,
    kDashStageRewardName = 6505,
    kDashStageRewardScene = 6506,
    kDashLevelCompleteName = 6507,
    kDashLevelCompleteScene = 6508,
    kDashFirstGiftName = 6509,
    kDashFirstGiftScene = 6510,
    kDashSaleName = 6511,
    kDashSaleScene = 6512,
    kDashDeliveredName = 6513,
    kDashDeliveredScene = 6514,
    kDashHelpName = 6515,
    kDashHelpScene = 6516,
    kDreamMapName = 6517,
    kDreamMapScene = 6518,
    kDreamMarkerScene = 6519,
    kDreamBoardBgScene = 6520,
    kDreamCompleteName = 6521,
    kDreamCompleteScene = 6522,
    kDreamClosingName = 6523,
    kDreamClosingScene = 6524,
    kDashIconScene = 6525,
    kDashStatusScene = 6526,
    kDashStatusName = 6527,
    kDashTokenScene = 6528,
    kDashDiceSkeleton = 6529,
    kDashDiceAtlas = 6530,
    kDashBgEffectName = 6531,
    kDashStageEffectName = 6532,
    kDashIconName = 6533,
};

// "X%d".
std::string dashCountText(int n);

}  // namespace game
