// Monthly quest screens: the quest panel (layer 3) and its home bottom-bar icon.
#pragma once
#include <array>

#include "game/app/popup.h"
#include "game/progress/quests/monthly_quest_state.h"

namespace engine::ui {
// Declares the monthly quest panel and its home icon, two views of the same stored quest state.
// The panel keeps pointers to the nodes of each step, filled once while it is built and then used
// by every refresh, while the icon does the same for its badge, bar and text. Neither view stores
// progress or claims itself.
class Button;
class LoadingBar;
class ScrollView;
}  // namespace engine::ui

namespace game {

class MonthlyQuestPanel : public Popup {
public:
    // The row bases are 40 apart, so second-row tags stay clear of first-row tags for up to 40
    // steps.
    enum Tag { kClose = 0, kSecondRowBase = 10, kFirstRowBase = 50 };
    static constexpr int kNodeEntry = 5194;

    bool init();
    void refresh();
    void close() override;
    // The button of step on the first or second row.
    void claim(int step, bool secondRow);
    const char* typeName() const override { return "MonthlyQuestPanel"; }

    // The index is not checked: step must lie between 0 and kMonthlyQuestSteps - 1. The result is
    // null when the step's scene could not be built.
    engine::Node* stepRoot(int step) const { return steps_[static_cast<std::size_t>(step)].root; }
    engine::ui::Button* claimButton(int step, bool secondRow) const {
        const Step& s = steps_[static_cast<std::size_t>(step)];
        return secondRow ? s.secondButton : s.firstButton;
    }

private:
    // Pointers into the scene of one step. Any of them can be null when the scene lacks that node,
    // and a null root makes refresh skip the step.
    struct Step {
        engine::Node* root = nullptr;
        engine::Node* second = nullptr;  // second-row holder
        engine::Node* firstCheck = nullptr;
        engine::Node* secondCheck = nullptr;
        engine::ui::Button* firstButton = nullptr;
        engine::ui::Button* secondButton = nullptr;
        engine::Node* reached = nullptr;
    };
    void buildStep(int i);

    engine::Node* content_ = nullptr;
    engine::ui::ScrollView* scroll_ = nullptr;
    std::array<Step, kMonthlyQuestSteps> steps_{};
};

class MonthlyQuestIcon : public engine::Node {
public:
    static engine::RefPtr<MonthlyQuestIcon> create();
    bool init();
    void refresh();
    engine::Node* button() const { return button_; }
    const char* typeName() const override { return "MonthlyQuestIcon"; }

private:
    engine::RefPtr<engine::Node> content_;
    engine::Node* button_ = nullptr;
    engine::Timeline* timeline_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::Node* badgeText_ = nullptr;
    engine::ui::LoadingBar* bar_ = nullptr;
    engine::Node* progressText_ = nullptr;
};

void refreshMonthlyQuestPanel(engine::Node* panel);
void refreshMonthlyQuestIcon();
engine::RefPtr<MonthlyQuestIcon> initMonthlyQuestIcon();

}  // namespace game
