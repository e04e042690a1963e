// The dice journey's task popup: the task, its bar and time left, go or claim.
#pragma once
#include <string>

#include "game/app/popup.h"

namespace game {

class EventCountdownLabel;

inline constexpr const char* kJourneyTaskName = "LayerAsiaJourneyTask";

// The task's description: the kind's texts around its need (kind 3 with thousands separators).
std::string journeyTaskDescription(int kind, int need);
// "1st", "2nd", "3rd" for 0..2 tasks claimed; empty after.
std::string journeyTaskOrdinal(int claimed);

class DiceJourneyTaskPopup : public Popup {
public:
    enum Tag { kClose = 0, kGo = 1 };
    const char* typeName() const override { return "DiceJourneyTaskPopup"; }
    bool init();
    void refresh();
    bool isClaiming() const { return claiming_; }

private:
    void onGo();
    void showTime();
    EventCountdownLabel* countdown_ = nullptr;
    bool claiming_ = false;
};

// Opens the task popup on the home scene (once).
void openJourneyTaskPopup();

}  // namespace game
