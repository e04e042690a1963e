// The item info bar under the merge board: the selected item's panel and its sell, buy, video, skip and info actions.
#pragma once

#include <cstdint>

#include "engine/nodes/node.h"
#include "game/merge/items/merge_items.h"

namespace game {

class MergeBoardItem;

constexpr int kMergeBubbleVideo = 7;
constexpr int kMergeVideoFreedSlot = 58;
constexpr int kMergeVideoFreedDaySlot = 59;

// Rubies to skip a cooldown with secondsLeft of cooldown left at skipPrice for a whole one; never
// below 0, and 0 (no skip) for a cooldown of 0.
int mergeSkipCost(std::int64_t secondsLeft, int cooldown, int skipPrice);
int generatorSecondsLeft(const MergeBoardItem& item);
int cooldownPercentLeft(const MergeBoardItem& item);
int rechargeSkipCost(const MergeBoardItem& item);
void rechargeNow(MergeBoardItem& item);

enum class InfoPanel { Plain, Item, Wild, Coins, BubbleBuy, BubbleVideo, Cooldown };
// Which panel the bar shows for an item (kind 0: none); the video panel needs a video ready and
// fewer than two items freed by video today (the day rolls over here).
InfoPanel infoPanelFor(const MergeBoardItem* item);
// The coins item's reward: its table entry for levels 1..6, else 10.
int infoBarCoinsReward(int level);

// Pays the video-freed bubble: the stored cell's item leaves its bubble, and one more is counted today.
void payBubbleVideo();

class MergeItemInfoBar : public engine::Node {
public:
    static MergeItemInfoBar* attachItemInfoBar(engine::Node* root, engine::Node* parentLayer);
    static MergeItemInfoBar* current();
    ~MergeItemInfoBar() override;
    const char* typeName() const override { return "MergeItemInfoBar"; }
    void selectInfoBarItem(MergeBoardItem* item, int column, int row);
    void refreshItemInfoBar();
    InfoPanel shownPanel() const { return shown_; }
    engine::Node* panel(InfoPanel p) const;
    engine::Node* root() const { return root_; }

private:
    MergeItemInfoBar() = default;
    void onTouch(int tag);
    void sell();
    void buyOut();
    void skip();
    engine::Node* root_ = nullptr;
    engine::Node* parent_ = nullptr;
    MergeBoardItem* selected() const;  // looked up by cell on the board that is up
    int column_ = -1, row_ = -1;
    InfoPanel shown_ = InfoPanel::Plain;
    bool busy_ = false;
};

}  // namespace game
