// LevelGoalCounter: the table counter of levels with several card tables.
#pragma once
#include "engine/base/math.h"
#include "engine/nodes/node.h"
#include "engine/scenefiles/timeline.h"

namespace game {

// Holds the counted reference to the scene root and the nodes found under it; attach must run
// before the setters have anything to show.
class LevelGoalCounter : public engine::Node {
public:
    const char* typeName() const override { return "LevelGoalCounter"; }
    bool attach(engine::Node* root, engine::Node* holder);
    void refreshLevelGoalCounter();  ///< visible only with more than one card table
    void setLevelGoalCount(int n);
    void highlightLevelGoal(bool on);
    engine::Vec2 getLevelGoalPosition() const;

    int count() const { return count_; }
    engine::Node* root() const { return root_.get(); }
    engine::Node* normalPicture() const { return normal_; }
    engine::Node* highlightPicture() const { return highlight_; }
    engine::Node* countLabel() const { return label_; }

private:
    engine::RefPtr<engine::Node> root_;
    // Plain pointers into the tree under root_, not owned here; each stays null when attach did
    // not find its node.
    engine::Node* normal_ = nullptr;
    engine::Node* highlight_ = nullptr;
    engine::Node* label_ = nullptr;
    // Last number passed to setLevelGoalCount, kept even when there is no label to show it.
    int count_ = 0;
};

engine::RefPtr<LevelGoalCounter> attachLevelGoalCounter(engine::Node* root, engine::Node* holder);

}  // namespace game
