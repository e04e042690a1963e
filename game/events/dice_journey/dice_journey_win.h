// The dice journey's level-win panel (stars to pieces) and the big win at the goal.
#pragma once
#include "engine/base/ref.h"
#include "game/app/popup.h"
#include "game/progress/hud/win_ticket_panel.h"

namespace game {

inline constexpr const char* kJourneyBigWinName = "LayerAsiaJourneyBigWin";

class DiceJourneyWinPanel : public WinTicketPanel {
public:
    static engine::RefPtr<DiceJourneyWinPanel> create();
    const char* typeName() const override { return "DiceJourneyWinPanel"; }

private:
    DiceJourneyWinPanel() = default;
};

// The counter's text at tick n of 100 (three draws r1, r2, r3 in that order).
int journeyBigWinTick(int n, int r1, int r2, int r3);

class DiceJourneyBigWinPopup : public Popup {
public:
    static constexpr int kTicks = 100;
    const char* typeName() const override { return "DiceJourneyBigWinPopup"; }
    bool init();
    void collect();
    int prize() const { return prize_; }

private:
    void tick();
    int ticks_ = 0;
    int prize_ = 0;
    bool collected_ = false;
};

// The goal's big win on the home scene, unless one is open.
void openJourneyBigWin();

}  // namespace game
