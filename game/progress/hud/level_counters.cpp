// The table counter widget of the level's heads-up display.
#include "game/progress/hud/level_counters.h"

#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/text.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/level/level_file.h"

namespace game {

namespace {
// Ties a counter node to a scene built elsewhere: attach keeps the scene root, adds this node to
// the holder and finds two pictures and a label through pool entries. The setters work on those
// found nodes and skip one that is null, so they can be called even when the panel lacks it.
// Visibility of the whole root depends on the table count alone.
constexpr int kSceneEntry = 308;
constexpr int kPanelEntry = 8;
constexpr int kNormalEntry = 310;
constexpr int kHighlightEntry = 311;
constexpr int kCountEntry = 99;
}  // namespace

// Returns false only for a null root or holder; a missing timeline or panel still gives true, with
// the pointers below left null.
bool LevelGoalCounter::attach(engine::Node* root, engine::Node* holder) {
    if (!root || !holder) return false;
    root_ = root;
    if (auto timeline = engine::loadTimeline(poolString(kSceneEntry))) {
        root_->runAction(timeline);
        timeline->gotoFrameAndPause(0);
    }
    holder->addChild(this);
    if (engine::Node* panel = engine::findChild(root_.get(), poolString(kPanelEntry))) {
        normal_ = engine::findChild(panel, poolString(kNormalEntry));
        highlight_ = engine::findChild(panel, poolString(kHighlightEntry));
        label_ = engine::findChild(panel, poolString(kCountEntry));
    }
    refreshLevelGoalCounter();
    return true;
}

void LevelGoalCounter::refreshLevelGoalCounter() {
    if (root_) root_->setVisible(tableCount() > 1);
}

void LevelGoalCounter::setLevelGoalCount(int n) {
    count_ = n;
    const std::string text = "x" + std::to_string(n);
    // A bitmap font label takes the string directly, any other node goes through the text setter;
    // n = 3 shows "x3" either way.
    if (auto* font = dynamic_cast<engine::ui::TextBMFont*>(label_)) font->setString(text);
    else if (label_) setTextFromString(label_, text);
}

void LevelGoalCounter::highlightLevelGoal(bool on) {
    // The label goes with the highlight picture, so switching off hides the number too and leaves
    // just the normal picture.
    if (highlight_) highlight_->setVisible(on);
    if (label_) label_->setVisible(on);
    if (normal_) normal_->setVisible(!on);
}

engine::Vec2 LevelGoalCounter::getLevelGoalPosition() const {
    return highlight_ ? highlight_->convertToWorldSpace({0, 0}) : engine::Vec2{0, 0};
}

engine::RefPtr<LevelGoalCounter> attachLevelGoalCounter(engine::Node* root, engine::Node* holder) {
    auto c = engine::makeRef<LevelGoalCounter>();
    if (!c->attach(root, holder)) return nullptr;
    return c;
}

}  // namespace game
