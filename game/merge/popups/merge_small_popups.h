// The island reward, help pages, build help, waiting items and chests, welcome back and daily chest popups.
#pragma once

#include <vector>

#include "game/app/popup.h"
#include "game/merge/items/merge_items.h"

namespace game {

// The final coin text's scale: 0.7 above 999,999, 0.9 above 99,999, else 1.
float islandRewardTextScale(int coins);
// Pays the coins and moves the build on (theme 0, index 3 at most), once; posts "merge_build_item_finish".
void claimIslandReward(int coins);
// Puts the waiting chests (52 to 54) beside the board as chests of kinds 0 to 2, in one stored step.
std::vector<int> takeWaitingChests();
// Queued items placed on free cells in queue order, each leaving the queue as it is placed.
std::vector<MergeItemData> placeWaitingItems();

constexpr int kMergeDailyChestVideo = 8;
// Set while the welcome-back gift is owed (from the return until the popup gives it).
constexpr const char* kMergeWelcomeBackKey = "merge_welcome_back";

class MergeBoardItem;

class MergeIslandRewardPopup : public Popup {
public:
    const char* typeName() const override { return "MergeIslandRewardPopup"; }
    bool init();
    int step() const { return step_; }
    bool claimed() const { return claimed_; }

private:
    void countUp();
    void claim();
    int coins_ = 0;
    int step_ = 0;
    bool claimed_ = false;
};

class MergeHelpPopup : public Popup {
public:
    const char* typeName() const override { return "MergeHelpPopup"; }
    bool init();
    void close() override;
};

class MergeBuildHelpPopup : public Popup {
public:
    const char* typeName() const override { return "MergeBuildHelpPopup"; }
    bool init();
};

class MergePlateAddChestPopup : public Popup {
public:
    const char* typeName() const override { return "MergePlateAddChestPopup"; }
    bool init();
    const std::vector<engine::Node*>& chests() const { return shown_; }

private:
    std::vector<engine::Node*> shown_;  // children of the popup until they fly
};

class MergePlateAddItemPopup : public Popup {
public:
    const char* typeName() const override { return "MergePlateAddItemPopup"; }
    bool init();

private:
    void onOpened() override;
};

class MergeWelcomeBackPopup : public Popup {
public:
    const char* typeName() const override { return "MergeWelcomeBackPopup"; }
    bool init();
    void onExit() override;
    bool started() const { return started_; }
    bool granted() const { return granted_; }

private:
    void run();
    void grant();
    bool started_ = false, granted_ = false;
};

class MergeDailyChestPopup : public Popup {
public:
    const char* typeName() const override { return "MergeDailyChestPopup"; }
    bool init();
    // With a bubbled board item the video frees it (request 7); without, it pays a chest (8).
    void setDailyChestItem(const MergeBoardItem* item);
    int videoKind() const;

private:
    int cell_ = -1;  // row * 10 + column of the item
};

}  // namespace game
