// The treasure express board: the ring of twelve prizes, the light run, the train of four carriages
// and its buttons.
#pragma once
#include <array>

#include "game/app/popup.h"
#include "game/events/express/treasure_express_state.h"

namespace engine {
class Timeline;
}

namespace game {

class TreasureExpressPanel : public Popup {
public:
    const char* typeName() const override { return "TreasureExpressPanel"; }
    bool init();

    // Everything from the record (while the light runs, the light and the carriage it fills keep
    // what they show).
    void refreshTreasureExpressPanel();
    // The light run of a spin already stored: a + 25 moves from the old position to the stop.
    void spinTreasureExpress(const ExpressSpin& spin);
    void stepTreasureExpressLight(int stepsLeft);
    // The train leaves with the prizes a delivery paid and comes back empty.
    void departTreasureExpressTrain();
    // A delivery paid these: the carriages show them until the train has left.
    void showPaidTrain(const std::array<ExpressPrize, kTreasureExpressCarriages>& paid);
    void onTreasureExpressTouch(int tag);

    bool isLightRunning() const { return running_; }
    bool isTrainTravelling() const { return travelling_; }
    int lightPosition() const { return lightAt_; }
    int lightMoves() const { return moves_; }
    engine::Node* light() const { return light_; }
    engine::Node* position(int i) const { return positions_[static_cast<std::size_t>(i)]; }
    engine::Node* positionLabel(int i) const { return positionLabels_[static_cast<std::size_t>(i)]; }
    engine::Node* carriageSlot(int i) const { return slots_[static_cast<std::size_t>(i)]; }
    engine::Node* carriageLabel(int i) const { return labels_[static_cast<std::size_t>(i)]; }
    engine::Node* train() const { return train_; }
    engine::Node* toast() const { return toast_; }
    engine::Node* fullHint() const { return fullHint_; }
    engine::Node* ticketLine() const { return ticketLine_; }
    engine::Node* ticketCount() const { return ticketCount_; }
    engine::Node* spinButton() const { return spin_; }
    engine::Node* buyButton() const { return buy_; }
    engine::Node* restartButton() const { return restart_; }
    engine::Node* closeButton() const { return close_; }
    engine::Node* restartFree() const { return restartFree_; }
    engine::Node* restartPrice() const { return restartPrice_; }
    engine::Node* restartLabel() const { return restartLabel_; }

private:
    friend class Popup;
    TreasureExpressPanel() = default;
    void showToast(int textId);
    void popFullHint();
    void stopLight();
    void setRunButtonsEnabled(bool on);
    void setTripButtonsEnabled(bool on);
    void placeLight(int position);
    void showCarriage(int i, const ExpressPrize& prize);

    engine::Node* content_ = nullptr;
    engine::Node* panel_ = nullptr;
    engine::Node* board_ = nullptr;
    engine::Node* light_ = nullptr;
    engine::Timeline* lightTimeline_ = nullptr;
    engine::Node* train_ = nullptr;
    engine::Timeline* trainTimeline_ = nullptr;
    engine::Node* ticketLine_ = nullptr;
    engine::Node* ticketCount_ = nullptr;
    engine::Node* fullHint_ = nullptr;
    engine::Node* toast_ = nullptr;
    engine::Node* spin_ = nullptr;
    engine::Node* buy_ = nullptr;
    engine::Node* restart_ = nullptr;
    engine::Node* restartLabel_ = nullptr;
    engine::Node* restartFree_ = nullptr;
    engine::Node* restartPrice_ = nullptr;
    engine::Node* close_ = nullptr;
    std::array<engine::Node*, kTreasureExpressPositions> positions_{};
    std::array<engine::Node*, kTreasureExpressPositions> positionLabels_{};
    std::array<engine::Node*, kTreasureExpressCarriages> slots_{};
    std::array<engine::Node*, kTreasureExpressCarriages> labels_{};
    std::array<ExpressPrize, kTreasureExpressCarriages> paid_{};
    bool showingPaid_ = false;
    bool running_ = false;
    bool travelling_ = false;
    ExpressSpin spinShown_;
    int lightAt_ = 0;
    int moves_ = 0;
};

class TreasureExpressHelpPopup : public Popup {
public:
    const char* typeName() const override { return "TreasureExpressHelpPopup"; }
    bool init();

private:
    friend class Popup;
    TreasureExpressHelpPopup() = default;
};

// Shows the prizes a delivery paid; its close sends the train of an open board on its trip.
class TreasureExpressResultPopup : public Popup {
public:
    const char* typeName() const override { return "TreasureExpressResultPopup"; }
    bool init(const std::array<ExpressPrize, kTreasureExpressCarriages>& paid);
    void close() override;

private:
    friend class Popup;
    TreasureExpressResultPopup() = default;
};

// The board added to home under pool entry 3295 unless one is open; the board or null.
TreasureExpressPanel* openTreasureExpressPanel(engine::Node* home);
// Items 32/33 in the purchase delivery: each pending one pays the train, opens the result popup on
// the scene and refreshes an open board.
void payTreasureExpressPurchases(engine::Node* scene);

}  // namespace game
