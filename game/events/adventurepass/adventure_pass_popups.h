// The adventure pass reward popup (collect-all and bonus chest) and its help popup.
#pragma once
#include <vector>

#include "engine/base/math.h"
#include "game/app/popup.h"
#include "game/events/adventurepass/adventure_pass_state.h"

namespace game {

class AdventurePassRewardPopup : public Popup {
public:
    // 0 collect, 1 chest; the screen sets it before opening the popup.
    static int rewardPopupMode;
    const char* typeName() const override { return "AdventurePassRewardPopup"; }
    // Claims and grants in the record as it builds; its button only flies what was stored.
    bool init();
    void onRewardPopupCollect();
    const std::vector<PassReward>& listed() const { return listed_; }
    engine::Node* slot(int i) const;

private:
    friend class Popup;
    AdventurePassRewardPopup() = default;
    std::vector<PassReward> listed_;
    std::vector<engine::Node*> icons_;
    std::vector<engine::Node*> counts_;
    engine::Node* collect_ = nullptr;
};

// Position of listed slot i of n in the list node.
engine::Vec2 rewardSlotPosition(int i, int n);
// "min", grouped digits or "x" + amount, by item.
std::string rewardCountText(int item, int amount);

class AdventurePassHelpPopup : public Popup {
public:
    const char* typeName() const override { return "AdventurePassHelpPopup"; }
    bool init();

private:
    friend class Popup;
    AdventurePassHelpPopup() = default;
};

}  // namespace game
