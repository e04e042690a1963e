// The chest button of one chest kind, the daily reward chest, and the ticket-to-chest flight.
#pragma once

#include "game/merge/board/merge_side_widgets.h"

namespace game {

class MergeChestButton : public MergeSideWidget {
public:
    static MergeChestButton* bind(engine::Node* node, int chestKind);
    const char* typeName() const override { return "MergeChestButton"; }
    int chestKind() const { return kind_; }
    void refresh();
    void onTap();
    bool isOpening() const { return opening_; }

private:
    MergeChestButton() = default;
    void open();
    int kind_ = 0;
    bool opening_ = false;
};

class MergeDailyRewardChest : public MergeSideWidget {
public:
    static MergeDailyRewardChest* bind(engine::Node* node);
    static MergeDailyRewardChest* current();
    ~MergeDailyRewardChest() override;
    const char* typeName() const override { return "MergeDailyRewardChest"; }
    void refresh();
    bool isShowing() const;

private:
    MergeDailyRewardChest() = default;
};

// Whole lots of 15 tickets become kind-0 chests (stored at once, 0.583 s on); a chest marked "x" + n
// flies from the screen's centre to target. Nothing when fewer than 15 tickets.
void convertTicketsToChests(engine::Node* parent, engine::Node* target);

}  // namespace game
