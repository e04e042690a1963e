// Pool entries and small helpers shared by the panda home screens.
#pragma once
#include <string>

namespace engine {
class Node;
}

namespace game {

enum PandaEntry {
    kPandaPanelName = 82,
    kPandaPanelScene = 3330,
    kPandaShopName = 3372,
    kPandaAlbumName = 3374,
    kPandaHelpName = 3375,
    kPandaRewardListName = 3376,
    kPandaFoundName = 3378,
    kPandaBlockBreakScene = 3379,
    kPandaWinPanelScene = 3383,
    kPandaIconScene = 3396,
    kPandaPackBoughtScene = 3417,
    kPandaTicketScene = 3431,
    kPandaPoolTimeline = 3432,
    kPandaHudSlot = 2482,
    kPandaWinPanelName = 4325,
};

inline constexpr const char* kPandaShopRequest = "show_layer_panda_home_shop";
inline constexpr const char* kPandaPackBoughtName = "LayerPandaHomeShopComplete";
constexpr int kPandaPackItem = 61;  // product item of the paid pack

// The design width's extra over 1280, halved: screens shift by it.
float pandaShift();

}  // namespace game
