// The shell tower panel: the tower scroll, the four shells, the reward row, the ghost and the dialogs.
#pragma once
#include <array>

#include "engine/base/math.h"
#include "game/app/popup.h"

namespace engine::ui {
// Declares the tower popup, the factory and lookup that other code uses to open or find it, and
// two layout helpers that depend on their arguments alone. The climb itself lives in storage; the
// panel keeps node pointers and busy_, and redraws through refreshShellTower.
class Button;
class ScrollView;
}  // namespace engine::ui

namespace game {

// Place of the n-th shown reward of d, spacing s and offset c.
engine::Vec2 shellRewardSlot(int n, int d, int s, int c);
// The tower's scroll height for a floor.
float shellTowerScrollY(int floor);

class ShellTowerEventPanel : public Popup {
public:
    const char* typeName() const override { return "ShellTowerEventPanel"; }
    bool init();
    void refreshShellTower();
    void openShellAt(int tapped);
    void openDialog(int kind);  // 0 quit, 1 reward, 2 give up
    void onDialogButton(int tag);

    engine::ui::Button* startButton() const { return start_; }
    // Numbers out of range go to the nearest shell: -1 gives 0 and 9 gives 3. The result is null
    // until init has found the buttons.
    engine::ui::Button* shellButton(int i) const { return shells_[static_cast<std::size_t>(i < 0 ? 0 : i > 3 ? 3 : i)].button; }
    engine::Node* ghostPanel() const { return ghost_; }
    engine::Node* shellRow() const { return row_; }
    engine::Node* rewardNode(int kind) const;
    engine::ui::ScrollView* tower() const { return tower_; }
    bool isBusy() const { return busy_; }

private:
    // Popup::create builds the panel and needs the private constructor.
    friend class Popup;
    ShellTowerEventPanel() = default;
    void onClose();
    void onStart();
    void refreshRewardRow(bool bonus);
    void showGhost();
    engine::RefPtr<engine::Node> rewardPicture(int kind, int amount, bool showLabel);

    // Parts of one shell: init insists on the button, while the others may stay null.
    struct Shell {
        engine::ui::Button* button = nullptr;
        engine::Node* holder = nullptr;
        engine::Node* light = nullptr;
        engine::Node* content = nullptr;
        engine::Node* tint = nullptr;
    };
    std::array<Shell, 4> shells_{};
    // Indexed by kind up to kShellKinds, so the size has to cover it. An entry stays null if its
    // picture didn't load.
    std::array<engine::Node*, 13> rewards_{};
    // True from an accepted shell tap to the end of its reveal; shells, start, close and the treat
    // ignore taps meanwhile.
    bool busy_ = false;
    engine::Node* startGroup_ = nullptr;
    engine::Node* climbGroup_ = nullptr;
    engine::Node* row_ = nullptr;
    engine::Node* ghost_ = nullptr;
    engine::Node* top_ = nullptr;
    engine::Node* rewardRow_ = nullptr;
    engine::ui::Button* start_ = nullptr;
    engine::ui::Button* close_ = nullptr;
    engine::Node* startText_ = nullptr;   // 1378
    engine::Node* stopText_ = nullptr;    // 1182
    engine::Node* waitText_ = nullptr;    // 4219
    engine::Node* priceGroup_ = nullptr;
    engine::Node* ticketGroup_ = nullptr;
    engine::Node* marker_ = nullptr;
    engine::Node* treatPrice_ = nullptr;
    engine::Node* treatCoin_ = nullptr;
    engine::ui::ScrollView* tower_ = nullptr;
};

engine::RefPtr<ShellTowerEventPanel> createShellTowerEventPanel();
ShellTowerEventPanel* findShellTowerPanel(engine::Node* parent);

}  // namespace game
