// Level pass screens: the pass panel (layer 0), its home icon and the season-over popup.
#pragma once
#include <array>

#include "game/app/popup.h"
#include "game/progress/pass/level_pass_state.h"

namespace engine::ui {
class Button;
class LoadingBar;
class ScrollView;
class Text;
}  // namespace engine::ui

namespace game {

// init() builds the steps once and refresh() then redraws them from the stored record. The panel
// keeps no copy of the record, so a claim shows up only after a refresh().
class LevelPassPanel : public Popup {
public:
    enum Tag { kClose = 0, kCollect = 1 };
    static constexpr int kNodeEntry = 2447;  // the reward list popup finds the panel by this name

    bool init();
    void refresh();
    // Closing after the season-over answer starts the next season.
    void close() override;
    void collect();
    const char* typeName() const override { return "LevelPassPanel"; }

    engine::ui::Button* collectButton() const { return collect_; }
    // Not range-checked: step must be from 0 to kLevelPassSteps - 1. Returns null for a step the
    // scene does not have.
    engine::Node* stepNode(int step) const { return steps_[static_cast<std::size_t>(step)].node; }

private:
    // Pointers into the loaded scene, without ownership. If node is null, the rest stay null too
    // and refresh() skips the step.
    struct Step {
        engine::Node* node = nullptr;
        engine::Node* first = nullptr;   // first-row holder
        engine::Node* second = nullptr;  // second-row holder
        engine::Node* firstCheck = nullptr;
        engine::Node* secondCheck = nullptr;
        engine::Node* lock = nullptr;
        engine::Node* highlight = nullptr;
        engine::Node* connector = nullptr;
        engine::Node* reached = nullptr;
    };
    void buildStep(int i, const LevelPassRecord& rec);

    engine::Node* content_ = nullptr;
    engine::ui::ScrollView* scroll_ = nullptr;
    engine::Node* marker_ = nullptr;
    engine::ui::Button* collect_ = nullptr;
    // Value-initialized, so every pointer is null until buildStep() fills it.
    std::array<Step, kLevelPassSteps> steps_{};
};

// Redraws itself whenever "update_farm_pass_icon" is posted, reading the record anew each time.
class LevelPassIcon : public engine::Node {
public:
    static engine::RefPtr<LevelPassIcon> create();
    bool init();
    void refresh();
    const char* typeName() const override { return "LevelPassIcon"; }

private:
    // Keeps the loaded scene alive; the plain pointers below point to nodes inside it and may be
    // null if the scene lacks them.
    engine::RefPtr<engine::Node> content_;
    engine::Node* badge_ = nullptr;
    engine::Node* badgeText_ = nullptr;
    engine::ui::LoadingBar* bar_ = nullptr;
    engine::Node* progressText_ = nullptr;
};

// Closing is the answer: each way out goes through close(), which records it and opens the pass
// panel.
class LevelPassResetPopup : public Popup {
public:
    enum Tag { kClose = 0, kGo = 1 };
    static constexpr const char* kNodeName = "LayerClaimFarmPass";
    bool init();
    void close() override;
    const char* typeName() const override { return "LevelPassResetPopup"; }
};

void refreshLevelPassPanel(engine::Node* panel);
void refreshLevelPassIcon();
engine::RefPtr<LevelPassIcon> initLevelPassIcon();

}  // namespace game
