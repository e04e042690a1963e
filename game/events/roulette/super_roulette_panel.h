// The super roulette panel (the main wheel, tickets, the two-step bar) and its help page.
#pragma once
#include "game/app/popup.h"
#include "game/events/roulette/super_roulette_state.h"

namespace engine {
class Timeline;
}

namespace game {

class SuperRoulettePanel : public Popup {
public:
    const char* typeName() const override { return "SuperRoulettePanel"; }
    bool init();

    void refreshSuperRoulettePanel();
    // The spin is stored at the press (tickets, slot, prize, step); the wheel and trail only show it.
    void spinSuperRoulette();
    void flySuperRouletteTrail();

    bool isSpinning() const { return spinning_; }
    const RouletteSpin& lastSpin() const { return spin_; }
    engine::Node* wheel() const { return wheel_; }
    engine::Node* spinButton() const { return spin_button_; }
    engine::Node* closeButton() const { return close_button_; }
    engine::Node* ticketText() const { return tickets_; }
    engine::Node* bar() const { return bar_; }
    engine::Node* bubble() const { return bubble_; }

private:
    friend class Popup;
    SuperRoulettePanel() = default;
    void onButton(int tag);
    void onOpened() override;
    void showTooFew();
    void setButtonsEnabled(bool on);
    void arrive();
    void checkOffer();

    engine::Node* content_ = nullptr;
    engine::Node* wheel_ = nullptr;
    engine::Node* target_ = nullptr;
    engine::Node* tickets_ = nullptr;
    engine::Node* spin_button_ = nullptr;
    engine::Node* close_button_ = nullptr;
    engine::Node* light_ = nullptr;
    engine::Timeline* lightTimeline_ = nullptr;
    engine::Node* bar_ = nullptr;
    engine::Node* bubble_ = nullptr;
    RouletteSpin spin_;
    bool spinning_ = false;
    bool guideShown_ = false;  // the roulette guide is up and lets touches through
};

class SuperRouletteHelpPopup : public Popup {
public:
    const char* typeName() const override { return "SuperRouletteHelpPopup"; }
    bool init();

private:
    friend class Popup;
    SuperRouletteHelpPopup() = default;
};

// Adds a panel to home under pool entry 4422 unless one is open; the panel or null.
SuperRoulettePanel* openSuperRoulettePanel(engine::Node* home);
// The 10x offer on parent under pool entry 4441 unless one is open; the offer or null.
engine::Node* openSuperRouletteOffer(engine::Node* parent);

}  // namespace game
