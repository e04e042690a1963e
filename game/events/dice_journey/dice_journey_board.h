// The dice journey's board panel (the 376-position path) and its building panel.
#pragma once
#include <vector>

#include "engine/base/ref.h"
#include "engine/scenefiles/timeline.h"
#include "game/app/popup.h"
#include "game/events/dice_journey/dice_journey_state.h"

namespace engine::ui {
class ScrollView;
}

namespace game {

enum DiceJourneyEntry {
    kJourneyBoardName = 6620,
    kJourneyBoardScene = 6621,
    kJourneyPlainCellScene = 6622,
    kJourneyBuildingCellScene = 6623,
    kJourneyBuildingName = 6624,
    kJourneyBuildingScene = 6625,
    kJourneyIconScene = 6626,
    kJourneyIconName = 6627,
    kJourneyLandingScene = 6628,
    kJourneyInfoScene = 6629,
    kJourneyTipScene = 6630,
    kJourneyBuildHelpScene = 6631,
    kJourneyEndScene = 6632,
    kJourneyChestScene = 6633,
};

class DiceJourneyPanel : public Popup {
public:
    enum Tag { kClose = 0, kRoll = 1, kPlay = 2, kBuild = 3, kTip = 4, kHand = 5 };
    static constexpr float kJumpTime = 0.5f, kLandingWait = 1.4667f, kBoltFlight = 0.7667f;

    const char* typeName() const override { return "DiceJourneyPanel"; }
    bool init();
    void onButton(int tag);
    void roll();
    void refreshDiceJourney();
    void popJourneyCoins();
    // Horizontal percent that brings the marker into view.
    float scrollPercentFor(float markerX) const;
    const std::vector<int>& kinds() const { return kinds_; }
    engine::Node* cell(int p) const { return cells_[static_cast<std::size_t>(p)]; }
    engine::Node* marker() const { return marker_; }
    bool isMoving() const { return moving_; }
    int lastValue() const { return value_; }
    // Opens the building panel for building b on the home scene (the panel's parent).
    void openBuilding(int b);
    // The chest's balloon: the marker flies to where the stored move put it.
    void showBalloon(const JourneyBalloonMove& move);
    // Until the balloon flies the marker stays where it took off.
    void holdMarkerAt(int position) { heldAt_ = position; }
    // The chest stored with a landing and not yet shown: its popup opens, paying nothing.
    void offerChestToShow();
    // The mark that sends a roll without dice to the extra shop.
    bool extraShopMarkShown() const;
    engine::Node* playButton() const { return child("Panel_Main/Button_Play"); }
    engine::Node* potText() const { return child("Panel_Main/Text_Pot1"); }
    engine::Node* diceText() const { return child("Panel_Main/Node_Dice/Text_DiceCount"); }

protected:
    void onOpened() override;

private:
    friend class Popup;
    DiceJourneyPanel() = default;
    void startMove();
    void nextStep();
    void land();
    void sendBolts(const JourneyBoltsSent& sent);
    void openNoDiceShop();
    void scrollToMarker(float seconds);
    void refreshDiceText();
    // The tutorial hand shows during guide steps 1 and 2.
    void showHand();

    std::vector<engine::Node*> cells_;
    std::vector<int> kinds_;
    std::vector<engine::RefPtr<engine::Timeline>> cellTimelines_;
    engine::Node* path_ = nullptr;
    engine::Node* marker_ = nullptr;
    engine::ui::ScrollView* scroll_ = nullptr;
    JourneyRollPlay play_;      // the roll being replayed; stored whole at its press
    JourneyChestOpen chest_;    // a chest landing's prize, stored with the roll
    JourneyMove move_;
    int jumpsLeft_ = 0, slidesLeft_ = 0, value_ = 0, slideSound_ = -1;
    bool moving_ = false;
    int heldAt_ = -1;
};

class DiceJourneyBuildingPanel : public Popup {
public:
    enum Tag { kClose = 0, kHelp = 1, kRoll = 2, kPlay = 3 };
    // The building of the next panel (process-wide, set before it opens).
    static int buildingIndex;
    const char* typeName() const override { return "DiceJourneyBuildingPanel"; }
    bool init();
    void roll();
    int building() const { return building_; }
    bool isBusy() const { return busy_; }

protected:
    void onOpened() override;

private:
    friend class Popup;
    DiceJourneyBuildingPanel() = default;
    void refresh(int shownProgress = -1);
    void completed(const JourneyBoltsSent& sent);
    int building_ = 0;
    int shown_ = 0;  // the progress shown while the bolts fly
    bool busy_ = false;
};

DiceJourneyPanel* findDiceJourneyPanel(engine::Node* scene);
// The journey guide's ladder step `step` on target, through the overlay; counted without one.
void offerJourneyGuide(int step, engine::Node* target);
DiceJourneyPanel* openDiceJourneyPanel(engine::Node* home);

}  // namespace game
