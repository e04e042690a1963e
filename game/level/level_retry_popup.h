// The level start popup with its four pre-level booster slots.
#pragma once
#include <array>
#include <string>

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
    // A look-alike of a slot in its chosen state, with no popup behind it: it takes no touch, spends
    // nothing and leaves the real slot's choice alone (the booster guide shows it through the dark).
    static engine::RefPtr<BoosterSlotButton> createChosenCopy(int kind, const std::string& sceneFile);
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
    bool init(LevelRetryPopup* popup, int kind, const std::string& sceneFile);
    void onTouch(int type);
    bool& selected();
    LevelRetryPopup* popup_ = nullptr;  // the popup owns this node
    bool ownSelected_ = false;          // a copy's choice, apart from any popup's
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
    // Once open and in place, the guide of a booster that unlocks at this level points at its slot.
    void onOpened() override;

private:
    friend class Popup;
    LevelRetryPopup() = default;
    std::array<BoosterSlotButton*, 4> slots_{};
    bool guidesAsked_ = false;
};

int boosterUnlockLevel(int kind);  ///< 3 x kind
int boosterSlotPrice(int kind);    ///< boosterCost of the current level, else 2500, 3000, 4000, 4000

}  // namespace game
