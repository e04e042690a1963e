// The deals chain's panel with its seven items, the home icon and the bought deal's popup.
#pragma once
#include <array>
#include <utility>
#include <vector>

#include "engine/base/ref.h"
#include "game/app/event_icon_base.h"
#include "game/app/popup.h"
#include "game/events/countdown/event_countdown_label.h"

namespace engine {
class Timeline;
namespace ui {
class Button;
}
}  // namespace engine

namespace game {

inline constexpr int kDealsChainPanelName = 4493;
inline constexpr const char* kDealsChainIconName = "DealsChainEventIcon";
inline constexpr const char* kDealsChainCompleteName = "LayerDealsChainComplete";
inline constexpr int kDealsChainSlots = 7;

// One deal of the chain, bound to a slot node of the panel's list.
class DealsChainItem : public engine::Node {
public:
    static engine::RefPtr<DealsChainItem> create() { return engine::makeRef<DealsChainItem>(); }
    const char* typeName() const override { return "DealsChainItem"; }
    void bindDealsChainItem(engine::Node* slot, engine::Node* panel);
    void showDeal(int deal, bool open);
    int deal() const { return deal_; }
    bool isOpen() const { return open_; }
    engine::Node* slot() const { return slot_; }
    engine::ui::Button* takeButton() const { return take_; }
    engine::Timeline* timeline() const { return timeline_; }
    // The places of the shown group on the open face, where the rewards sit.
    std::vector<engine::Node*> rewardPlaces() const;

private:
    struct Face {
        engine::Node* root = nullptr;
        engine::Node* price = nullptr;
        std::array<engine::Node*, 3> groups{};  // "Node1", "Node2", "Node4"
    };
    engine::Node* slot_ = nullptr;
    engine::Timeline* timeline_ = nullptr;
    engine::ui::Button* take_ = nullptr;
    std::array<Face, 2> faces_{};
    int deal_ = 0;
    bool open_ = false;
};

class DealsChainPanel : public Popup {
public:
    const char* typeName() const override { return "DealsChainPanel"; }
    bool init();
    void refreshDealsChain();
    // The chain moves on by one deal (its position is already stored); the items slide and refresh.
    void moveDealsChainOn();
    void onDealTaken();
    DealsChainItem* item(int i) const { return items_[static_cast<std::size_t>(i)].get(); }
    engine::ui::Button* closeButton() const { return close_; }
    bool isMoving() const { return moving_; }

private:
    friend class Popup;
    DealsChainPanel() = default;
    std::array<engine::RefPtr<DealsChainItem>, kDealsChainSlots> items_{};
    std::array<engine::Vec2, kDealsChainSlots> slotPositions_{};
    engine::ui::Button* close_ = nullptr;
    engine::RefPtr<EventCountdownLabel> countdown_;
    bool moving_ = false;
};

// Shows the bought deal that the delivery already granted; its button moves the chain on.
class DealsChainCompletePopup : public Popup {
public:
    const char* typeName() const override { return "DealsChainCompletePopup"; }
    bool init(const std::vector<std::pair<int, int>>& granted);

private:
    friend class Popup;
    DealsChainCompletePopup() = default;
};

class DealsChainEventIcon : public EventIconBase {
public:
    static engine::RefPtr<DealsChainEventIcon> create();
    const char* typeName() const override { return "DealsChainEventIcon"; }

private:
    DealsChainEventIcon() = default;
};

// The panel on parent under its name, unless one is open.
DealsChainPanel* openDealsChainPanel(engine::Node* parent);
// Item 46's delivery: pays the stored deal once and shows the popup.
void deliverDealsChainPurchase(engine::Scene* scene);

}  // namespace game
