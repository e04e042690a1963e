// RewardListPopup: the rewards of a claim in one or two rows, flown to the coin counter, then granted.
#pragma once
#include <array>
#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "game/app/popup.h"
#include "game/progress/items/item_inventory.h"

namespace game {

// Place of icon c (0-based, in kind order) among k shown icons, in the content node.
engine::Vec2 rewardListIconPosition(int k, int c);

// Panels beside the popup (children of its parent named by pool entries 2447, 2448 and 94) redraw
// after the grant; each owner registers its panel's refresh here.
void registerRewardListPanelRefresh(int poolEntry, std::function<void(engine::Node* panel)> refresh);

class RewardListPopup : public Popup {
public:
    static constexpr float kFlightDelay = 1.0f;
    static constexpr float kFlightTime = 1.0f;
    static constexpr float kIconStagger = 0.1f;

    static engine::RefPtr<RewardListPopup> create();
    bool init();
    // Adds to the total of kind; a kind outside 0..68 is refused with a log line.
    void addRewardListItem(int kind, int amount);
    // Lays the icons out and starts the flight; the popup must already have a parent.
    void showRewardList();

    int total(int kind) const;
    const std::vector<engine::RefPtr<engine::Node>>& listedIcons() const { return listed_; }
    const std::vector<engine::RefPtr<engine::Node>>& flyingIcons() const { return flying_; }
    bool granted() const { return granted_; }
    // For rewards already stored by their owner: the icons fly, nothing is granted.
    void setShowOnly(bool on) { showOnly_ = on; }
    void onExit() override;
    const char* typeName() const override { return "RewardListPopup"; }

private:
    void startFlight();
    void onIconArrived(std::size_t i);
    void grantAll();
    void closeAfterGrant();
    void refreshPanels();

    std::array<int, kItemKindCount> amounts_{};
    std::vector<engine::RefPtr<engine::Node>> listed_, flying_;
    engine::RefPtr<engine::Node> content_;
    bool shown_ = false, granted_ = false, closing_ = false, showOnly_ = false;
};

engine::RefPtr<RewardListPopup> createRewardListPopup();

}  // namespace game
