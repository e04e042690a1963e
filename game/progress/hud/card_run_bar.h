// CardRunBar: the streak bar of the level's heads-up display and its rewards.
#pragma once
#include <array>

#include "engine/nodes/node.h"
#include "engine/scenefiles/timeline.h"
#include "game/progress/hud/card_run_state.h"

namespace game {

class CardTable;

class CardRunBar : public engine::Node {
public:
    static constexpr float kNextCycleDelay = 1.0f;
    static constexpr float kSlotFill = 0.3f;
    const char* typeName() const override { return "CardRunBar"; }
    ~CardRunBar() override;

    // A new bar draws its first cycle; a copy given the run it shows draws nothing (no random number
    // taken away from the level).
    bool attach(engine::Node* root, engine::Node* holder, const card_run::RunRecord* shown = nullptr);
    void setTable(CardTable* table) { table_ = table; }
    // The bar the level's card-run hooks drive (a guide's copy never is).
    void makeCurrent();

    void resetCardRun();
    void advanceCardRun(int suitKind);
    void undoCardRunStep();
    void breakCardRun();
    void refreshCardRunBar();
    void showCardRunBar();
    void hideCardRunBar();

    const card_run::RunRecord& run() const { return run_; }
    engine::Node* root() const { return root_.get(); }
    engine::Node* slot(int i) const { return i >= 0 && i < card_run::kMaxSlots ? slots_[i] : nullptr; }
    engine::Node* barImage() const { return bar_; }
    engine::Node* rewardPicture() const { return reward_; }

private:
    void payReward();
    void fillSlot(int i);
    engine::Vec2 barWorldPosition() const;

    engine::RefPtr<engine::Node> root_;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::Node* holder_ = nullptr;
    engine::Node* bar_ = nullptr;
    float fullWidth_ = 0;
    int step_ = 0;
    std::array<engine::Node*, card_run::kMaxSlots> slots_{};
    std::array<engine::Node*, card_run::kMaxSlots> pictures_{};
    std::array<engine::Node*, card_run::kMaxSlots> glows_{};
    engine::Node* reward_ = nullptr;
    CardTable* table_ = nullptr;
    card_run::RunRecord run_;
};

engine::RefPtr<CardRunBar> attachCardRunBar(engine::Node* root, engine::Node* holder,
                                            const card_run::RunRecord* shown = nullptr);
// The bar of the running level screen, or null.
CardRunBar* currentCardRunBar();
// The bar's scene file for a UI theme (0 and out-of-range themes take the plain one).
const char* cardRunSceneFile(int uiTheme);

}  // namespace game
