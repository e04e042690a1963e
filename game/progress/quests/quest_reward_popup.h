// QuestRewardPopup: the rewards of a completed quest in a centred row; a tap flies and credits them.
#pragma once
#include <vector>

#include "engine/base/math.h"
#include "engine/ui/widget.h"
#include "game/app/popup.h"
#include "game/progress/items/item_inventory.h"

namespace game {

// Icon index (from 0) of a row of count icons: y 410, x centred on 640 + (design width - 1280) / 2.
engine::Vec2 getQuestRewardSlotPosition(int count, int index);

class QuestRewardPopup : public Popup {
public:
    static constexpr float kCloseDelay = 1.0f;
    static constexpr float kRemoveDelay = 0.5f;

    static engine::RefPtr<QuestRewardPopup> create();
    bool initQuestRewardPopup();
    bool init() { return initQuestRewardPopup(); }
    // One icon at startPosition (world space) for (kind, amount).
    void addQuestReward(int kind, int amount, engine::Vec2 startPosition);
    void showQuestRewards();
    void onQuestRewardTouched(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void refresh() {}

    std::size_t rewardCount() const { return icons_.size(); }
    engine::Node* icon(std::size_t i) const { return i < icons_.size() ? icons_[i].get() : nullptr; }
    int rewardKind(std::size_t i) const { return i < kinds_.size() ? kinds_[i] : kItemNone; }
    int rewardAmount(std::size_t i) const { return i < amounts_.size() ? amounts_[i] : 0; }
    engine::ui::Widget* tapArea() const { return tap_.get(); }
    void onExit() override;
    const char* typeName() const override { return "QuestRewardPopup"; }

private:
    void collect();
    void setModal(bool on);

    std::vector<engine::RefPtr<engine::Node>> icons_;
    std::vector<int> kinds_, amounts_;
    engine::RefPtr<engine::ui::Widget> tap_;
    bool collected_ = false;
};

}  // namespace game
