// ChestOpenPopup: a full progress chest, already paid, opens on the first tap and flies its coins on the second.
#pragma once
#include <array>

#include "game/app/popup.h"
#include "game/progress/chests/chest_opening_state.h"

namespace engine {
class SkeletonNode;
namespace ui {
class Button;
}
}  // namespace engine

namespace game {

class ChestOpenPopup : public Popup {
public:
    static constexpr int kButtonTag = 1;  // the one button of both taps (tag 0 would close)

    // Builds the popup over rewards already granted (openAndPayChest); null when its scene file
    // does not load.
    static engine::RefPtr<ChestOpenPopup> create(const ChestRewards& paid);
    // Builds the chest of the kind (0 the level chest, else the star chest) and starts its entrance.
    void setChestType(int kind);

    const ChestRewards& rewards() const { return rewards_; }
    bool isOpened() const { return opened_ != 0; }
    // The second tap came: the coins fly and the stored rewards to show are cleared.
    bool isShown() const { return shown_; }
    engine::SkeletonNode* chest() const { return chest_.get(); }
    engine::ui::Button* button() const { return button_; }

    void onExit() override;
    const char* typeName() const override { return "ChestOpenPopup"; }

private:
    friend class Popup;
    ChestOpenPopup() = default;
    bool init(const ChestRewards& paid);
    void onButton();
    void openChest();
    void showPayout();
    void revealCard(int index);
    void sparkle();

    struct Card {
        engine::Node* node = nullptr;
        engine::Node* slot = nullptr;
        engine::Node* face = nullptr;
        engine::Node* back = nullptr;
    };
    engine::Node* content_ = nullptr;
    engine::Node* chestHolder_ = nullptr;
    engine::ui::Button* button_ = nullptr;
    engine::RefPtr<engine::SkeletonNode> chest_;
    std::array<Card, 3> cards_{};
    ChestRewards rewards_;
    int opened_ = 0;
    bool shown_ = false;
};

}  // namespace game
