// Shell tower screens' shared names: pool entries of the layouts and nodes they look up.
#pragma once

namespace game {

enum ShellTowerEntry : int {
    kShellPanelScene = 4178,
    kShellRewardLayout = 4250,
    kShellIconScene = 4265,
    kShellWinScene = 4252,
    kShellWinName = 4312,
    kShellStartButton = 4180,
};
constexpr const char* kShellPanelName = "LayerShellTower";

}  // namespace game
