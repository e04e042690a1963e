// The level start popup with its four pre-level booster slots.
#pragma once
#include <array>

#include "game/level/level_flow.h"
#include "game/app/popup.h"

namespace engine::ui {
class Button;
class Text;
}

namespace game {

class LevelRetryPopup;

// One pre-level booster slot (kinds 3 to 6), over the slot layout of pool entry 289.
class BoosterSlotButton : public engine::Node {
public:
    static engine::RefPtr<BoosterSlotButton> create(LevelRetryPopup* popup, int kind);
    const char* typeName() const override { return "BoosterSlotButton"; }
    int kind() const { return kind_; }
    void refresh();
    void onReleased();  ///< the slot's tap: toggle, or buy one when none is held
    engine::ui::Button* button() const { return button_; }
    engine::Node* face() const { return face_; }
    engine::Node* selectedMark() const { return mark_; }
    engine::Node* tick() const { return tick_; }
    engine::Node* priceTag() const { return price_; }
    engine::Node* countBadge() const { return count_; }
    engine::Node* unlimitedBadge() const { return unlimited_; }

private:
    BoosterSlotButton() = default;
    bool init(LevelRetryPopup* popup, int kind);
    void onTouch(int type);
    LevelRetryPopup* popup_ = nullptr;  // the popup owns this node
    int kind_ = 3;
    engine::RefPtr<engine::Node> root_;
    engine::ui::Button* button_ = nullptr;
    engine::Node* face_ = nullptr;
    engine::Node* mark_ = nullptr;
    engine::Node* price_ = nullptr;
    engine::Node* count_ = nullptr;
    engine::Node* tick_ = nullptr;
    engine::Node* unlimited_ = nullptr;
    engine::Node* picture_ = nullptr;
};

class LevelRetryPopup : public Popup {
public:
    const char* typeName() const override { return "LevelRetryPopup"; }
    static constexpr int kLayerId = 5;
    bool init();

    std::array<bool, 4> isSelect{};  ///< indexed kind - 3
    BoosterSlotButton* slot(int kind) const;
    // Spends one held booster of the kind unless it runs unlimited.
    void useBoosterSlot(int kind);
    // Play: without a life (and no unlimited lives) the lives refill opens instead.
    void onPlay();
    // Opening it shows the house ad over it when one is allowed.
    void onEnter() override;

private:
    friend class Popup;
    LevelRetryPopup() = default;
    std::array<BoosterSlotButton*, 4> slots_{};
};

int boosterUnlockLevel(int kind);  ///< 3 x kind
int boosterSlotPrice(int kind);    ///< boosterCost of the current level, else 2500, 3000, 4000, 4000

}  // namespace game
