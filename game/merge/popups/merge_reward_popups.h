// The merge welcome, the pink chest first reward, the reward item and the build overview popups.
#pragma once

#include <functional>
#include <string>

#include "engine/base/math.h"
#include "game/app/popup.h"

namespace game {

constexpr const char* kMergeWelcomeName = "LayerMergeWelcome";
constexpr const char* kMergePinkChestName = "LayerMergePinkChestReward";
constexpr const char* kMergeRewardItemName = "LayerMergeRewardItem";
constexpr const char* kMergeOverviewName = "LayerMergeOverView";
constexpr float kOverviewPageWidth = 574.43f;

// ---- the merge entry ----

// The first entry of a player who has not seen the merge pages yet meets the welcome first.
bool mergeWelcomeDue();
// From the home: the welcome while it is due, else the merge screen. Null when nothing opened.
engine::Node* openMergeEntry(engine::Node* home);

// ---- rewards owed until their popup pays them ----

// The pink chest (one chest of kind 3) is stored as owed; the popup pays it once.
void earnMergePinkChest();
bool mergePinkChestOwed();
// Pays the owed pink chest (true) or does nothing (false).
bool payMergePinkChest();
// Earns the chest and opens its popup above the merge screen (or parent).
bool openMergePinkChestReward(engine::Node* parent = nullptr);

// The reward item as stored while its popup is up: kind and count, or kind -1.
struct OwedRewardItem {
    int kind = -1;
    int count = 0;
};
OwedRewardItem owedMergeRewardItem();
// Grants the owed reward item once (merge items queued for the board, others to the inventory)
// and clears it in the same step; false when none was owed.
bool payMergeRewardItem();
// Stores the reward as owed and opens its popup above the merge screen (or parent).
bool openMergeRewardItem(int kind, int count, engine::Node* parent = nullptr);

// The merge screen offers again what a relaunch cut short: the pink chest, then the reward item.
void reofferOwedMergeRewards();

// ---- the build overview ----

// The strip's scale of item k at inner container x: 1 at the centre page, 0.8 a page or more away.
float overviewItemScale(int k, float innerX);
// Theme 1's jump of the build popup version 2 to build b; false when that popup is not open.
void setOverviewVersion2Jump(std::function<bool(engine::Node* parent, int build)> jump);

class MergeWelcomePopup : public Popup {
public:
    const char* typeName() const override { return "MergeWelcomePopup"; }
    bool init();

private:
    void onTouch(int tag);
};

class MergePinkChestRewardPopup : public Popup {
public:
    const char* typeName() const override { return "MergePinkChestRewardPopup"; }
    bool init();
    bool claimed() const { return claimed_; }

private:
    void claim();
    bool claimed_ = false;
};

class MergeRewardItemPopup : public Popup {
public:
    const char* typeName() const override { return "MergeRewardItemPopup"; }
    bool init();
    void setMergeRewardItem(int kind, int count);
    void flyRewardItem();
    int kind() const { return kind_; }
    int count() const { return count_; }

private:
    void onRewardItemTouch();
    int kind_ = -1;
    int count_ = 0;
    bool claimed_ = false;
};

class MergeBuildOverviewPopup : public Popup {
public:
    const char* typeName() const override { return "MergeBuildOverviewPopup"; }
    bool init();
    engine::Node* item(int build) const;
    void onBuildOverviewScroll();

private:
    void onBuildOverviewTouch(int tag);
};

}  // namespace game
