// The level chest and star chest widgets of the home scene: progress, tip bubble, pointing hand, opening.
#pragma once
#include "engine/nodes/node.h"
#include "game/progress/chests/chest_opening_state.h"
#include "game/progress/chests/level_chest_state.h"

namespace engine {
class SkeletonNode;
class Timeline;
namespace ui {
class Button;
}
}  // namespace engine

namespace game {

class ProgressChestIcon : public engine::Node {
public:
    // Binds the widget to root (the chest scene-file node; adopted when it has no parent) and adds it
    // to holder under its name. Null when root or holder is missing.
    static engine::RefPtr<ProgressChestIcon> attach(ProgressChest chest, engine::Node* root, engine::Node* holder);
    // The bound widget of a chest, or null.
    static ProgressChestIcon* current(ProgressChest chest);
    ~ProgressChestIcon() override;

    void refresh();
    void closeTip();
    void setTipText();
    // One star arriving from a won level: sparkle, count, refresh, pulse.
    void onStarArrived();

    ProgressChest chest() const { return chest_; }
    bool isTipOpen() const { return tipOpen_; }
    bool isIdle() const { return idle_; }
    engine::ui::Button* button() const { return button_; }
    engine::SkeletonNode* chestAnimation() const { return skeleton_.get(); }
    engine::Node* root() const { return root_.get(); }
    const char* typeName() const override { return "ProgressChestIcon"; }

private:
    explicit ProgressChestIcon(ProgressChest chest) : chest_(chest) {}
    bool bind(engine::Node* root, engine::Node* holder);
    void onTouch(int type);
    void openTip();
    void openChest();
    // The opened chest's popup over rewards already paid; false when it cannot show.
    bool showOpenedChest(const ChestRewards& rewards, int kind);
    friend bool showChestLeftOpen();
    engine::Node* part(int entry) const;

    ProgressChest chest_;
    engine::RefPtr<engine::Node> root_;
    engine::Timeline* timeline_ = nullptr;
    engine::Node* holder_ = nullptr;
    engine::ui::Button* button_ = nullptr;
    engine::Node* bubble_ = nullptr;
    engine::RefPtr<engine::SkeletonNode> skeleton_;
    bool idle_ = false;
    bool tipOpen_ = false;
};

// The names the home scene and the level screens call.
ProgressChestIcon* attachLevelChestIcon(engine::Node* root, engine::Node* holder);
ProgressChestIcon* attachStarChestIcon(engine::Node* root, engine::Node* holder);
void refreshLevelChestIcon();
void refreshStarChestIcon();
void closeLevelChestTip();
void closeStarChestTip();
// An opened chest whose popup a kill cut short is shown again, over its chest icon; false when
// there is none (the home popup queue asks it).
bool showChestLeftOpen();
// One star flown in by the home scene: stored even when no star chest is bound.
void addStarChestProgress();

}  // namespace game
