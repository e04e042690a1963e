// Panda maze screens' shared names: pool entries of the layouts, screens and nodes they look up.
#pragma once

namespace game {

// Gives the maze screens one shared set of names for the layouts and nodes they look up, partly as
// string pool positions and partly as literal text. The enum is unscoped over int, so an entry
// converts to a plain int index without a cast. Each value is written out because it is a position
// in a table kept elsewhere; entries can be reordered here, but renumbering one makes it point at
// another string.
enum PandaMazeEntry : int {
    kMazePanelName = 85,
    kMazeBuildName = 86,
    kMazeFrontScene = 3573,
    kMazeBoardScene = 3576,
    kMazeBagScene = 3579,
    kMazeChestScene = 3653,
    kMazeCardScene = 3655,
    kMazeLivesScene = 3657,
    kMazePumpkinScene = 3659,
    kMazeGoalScene = 3661,
    kMazeGoalGlowScene = 3663,
    kMazeChestEffectScene = 3665,
    kMazeCongratsName = 3667,
    kMazeWinPanelScene = 3673,
    kMazeIconScene = 3686,
    kMazeGoodsScene = 3692,
    kMazeGoodsDoneScene = 3711,
    kMazeOfferName = 3723,
    kMazeStashScene = 3724,
    kMazeStashDoneScene = 3739,
    kMazePumpkinPopupScene = 3753,
    kMazeTicketScene = 3768,
    kMazePoolTimeline = 3769,
    kMazeHelpScene = 3771,
    kMazeCardPopupScene = 3781,
    kMazeOfferScene = 3791,
    kMazeCongratsScene = 3814,
    kMazeBuildScene = 3845,
    kMazeChestBoxScene = 3881,
    kMazeBuildDoneScene = 3891,
    kMazeFoundAllScene = 3905,
    kMazeBuildCongratsScene = 3916,
    kMazeBuildInfoScene = 3926,
    kMazeStashName = 5221,
    kMazeIconEntry = 3652,  // the name of a reward icon placed in a slot
};
// These constants have internal linkage, so the header can be included in many files; compare the
// names by text, not by pointer.
constexpr const char* kMazeCatalog = "fat_panda_maze.csv";
constexpr const char* kMazeGoodsName = "LayerPandaMazeGhostlyGoods";
constexpr const char* kMazeGoodsDoneName = "LayerPandaMazeGhostlyGoodsComplete";
constexpr const char* kMazeStashDoneName = "LayerPandaMazePumpkinStashComplete";
constexpr const char* kMazePumpkinName = "LayerPandaMazePumpkin";
constexpr const char* kMazeCardName = "LayerPandaMazeBlockCardAni";
constexpr const char* kMazeHelpName = "LayerPandaMazeHelp";
constexpr const char* kMazeChestBoxName = "LayerPandaMazeChestRewardBox";
constexpr const char* kMazeBuildDoneName = "LayerPandaMazeBuildComplete";
constexpr const char* kMazeFoundAllName = "LayerPandaMazeBuildFoundAll";
constexpr const char* kMazeBuildCongratsName = "LayerPandaMazeBuildCongrats";
constexpr const char* kMazeBuildInfoName = "LayerPandaMazeBuildPandaMaze";
constexpr const char* kMazeWinPanelName = "PandaMazeWinTicketPanel";

}  // namespace game
