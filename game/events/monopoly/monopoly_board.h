// The monopoly board screen: 24 cells, token, plots, counters, roll, ticket panel, build card and overlays.
#pragma once
#include <algorithm>
#include <array>

#include "engine/base/ref.h"
#include "engine/fx/skeleton_node.h"
#include "engine/scenefiles/timeline.h"
#include "game/app/popup.h"
#include "game/events/monopoly/monopoly_state.h"

namespace engine {
namespace ui {
class Button;
}
}  // namespace engine

namespace game {

class MonopolyBoardPanel : public Popup {
public:
    enum Tag { kHelp = 0, kClose = 1, kRoll = 2, kPlay = 3, kBuild = 4, kClaim = 5, kShop = 6 };
    static constexpr float kJumpTime = 0.23f;
    static constexpr float kBuildShown = 0.25f + 1.83f;  // the built image comes
    static constexpr float kRewardPopupAt = kBuildShown + 1.83f;
    static constexpr float kCloseDelay = 0.783f;

    const char* typeName() const override { return "MonopolyBoardPanel"; }
    bool init();
    void onButton(int tag);
    void close() override;

    void finishMonopolyBuilding();
    void addMonopolyCash(int n);
    void addMonopolyExtraCoins(int n);
    void refreshMonopolyCounters();
    void updateMonopolyDiceText(int mode);
    void updateMonopolyBuildCard(int state);
    void animateMonopolyTicketPanel(MonopolyPanelState state);
    void animateMonopolyRollButton(MonopolyPanelState state);
    void refreshMonopolyActions();
    void stepMonopolyToken();
    void checkMonopolyShopOffer(float delay);
    void showBigReward();

    // The token moves, a building goes up or an overlay plays: close and roll wait.
    bool isBusy() const { return moving_ || building_ || overlay_; }
    int stepsLeft() const { return static_cast<int>(play_.steps.size() - std::min(play_.steps.size(), stepIndex_)); }
    engine::Node* mainGroup() const { return main_; }
    engine::Node* cell(int i) const { return cells_[static_cast<std::size_t>(i)]; }
    engine::Node* token() const { return token_.get(); }
    engine::Node* buildCard() const { return card_.get(); }
    engine::Node* ticketPanel() const { return ticketPanel_; }
    engine::ui::Button* rollButton() const { return roll_; }
    engine::Node* diceText() const { return diceText_; }
    const MonopolyRoll& lastRoll() const { return play_.roll; }

private:
    friend class Popup;
    MonopolyBoardPanel() = default;
    void adaptToWidth(float width);
    void roll();
    void land();
    void showLanding();
    void openGiftBox();
    void build();
    void claimBigReward();
    void showLucky(int k, float offerDelay);
    void flyPlane();
    void placeToken(int cell);
    engine::Vec2 shifted(engine::Vec2 design) const;
    void refreshCountdown();

    engine::Node* main_ = nullptr;
    std::array<engine::Node*, kMonopolyCells> cells_{};
    std::array<engine::Node*, kMonopolyBuildings> built_{}, unbuilt_{};
    engine::Node* boardLayer_ = nullptr;
    engine::Node* ticketPanel_ = nullptr;
    engine::ui::Button* roll_ = nullptr;
    engine::Node* diceText_ = nullptr;
    engine::RefPtr<engine::Timeline> rollTimeline_, ticketTimeline_;
    engine::RefPtr<engine::Node> token_;
    engine::RefPtr<engine::Timeline> tokenTimeline_;
    engine::RefPtr<engine::Node> card_;
    engine::RefPtr<engine::Timeline> cardTimeline_;
    engine::RefPtr<engine::SkeletonNode> glow_;
    std::array<engine::RefPtr<engine::SkeletonNode>, 2> dice_;
    MonopolyPlay play_;           // the roll being replayed; stored whole at its press
    std::size_t stepIndex_ = 0;   // next step of play_ to show
    bool planeFlown_ = false;     // the plane of play_ has taken it on
    int shownCash_ = -1;          // the cash counter while the labels pop; -1: the stored value
    bool moving_ = false, building_ = false, overlay_ = false;
};

// The board on the running scene, or null.
MonopolyBoardPanel* findMonopolyBoard(engine::Node* scene);
// Opens the board on the home scene under its pool name (nothing when one is there). The board, or null.
MonopolyBoardPanel* openMonopolyBoard(engine::Node* home);

}  // namespace game
