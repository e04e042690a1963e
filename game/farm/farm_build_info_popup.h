// The farm's build info popup (next part, price, area progress, next rewards) and its chest reward box.
#pragma once
#include <array>

#include "game/app/popup.h"

namespace game {

class FarmBuildingInfoPopup : public Popup {
public:
    static constexpr const char* kSceneFile = "single/inor_isolation.csb";
    static constexpr std::array<const char*, 6> kThemeFiles{
        "single/inor_isolation_1.csb", "single/inor_isolation_2.csb", "single/inor_isolation_3.csb",
        "single/inor_isolation_4.csb", "single/inor_isolation_5.csb", "single/inor_isolation_6.csb"};
    static constexpr int kNamePoolEntry = 5945;
    enum Tag { kClose = 0, kBuild = 1, kHint = 2 };

    // Set before opening when the chapter's area is complete: the popup plays the completion.
    static bool isCompleted;

    bool init();
    const char* typeName() const override { return "FarmBuildingInfoPopup"; }
    // The reward row of the next step (0..7) for a built-part count.
    static int rewardRow(int built);

private:
    void onButton(int tag);
    void showRewards();
    void showProgress();
    void playCompleted();
    bool hintShown_ = false;
};

// Opens the popup on the home scene under pool entry 5945's name (completed sets isCompleted first);
// null when the home scene has one already.
FarmBuildingInfoPopup* openFarmBuildingInfoPopup(bool completed);
void closeFarmBuildingInfoPopup();

class FarmChestRewardPopup : public Popup {
public:
    static constexpr int kScenePoolEntry = 5936;
    static constexpr const char* kNodeName = "FarmLayerChestRewardBox";
    bool init();
    const char* typeName() const override { return "FarmChestRewardPopup"; }
};

}  // namespace game
