// The dice journey's small popups: task expired, board help, building help, the end and the chest.
#pragma once
#include <optional>
#include <span>
#include <string>

#include "game/app/popup.h"
#include "game/events/dice_journey/dice_journey_state.h"

namespace game {

inline constexpr const char* kJourneyInfoName = "LayerAsiaJourneyTaskExpired";
inline constexpr const char* kJourneyTipName = "LayerAsiaJourneyHelp";
inline constexpr const char* kJourneyHelpName = "LayerAsiaJourneyBuildHelp";
inline constexpr const char* kJourneyEndName = "LayerAsiaJourneyRestart";
inline constexpr const char* kJourneyChestName = "LayerAsiaJourneyChestOpen";

// The shared shape: texts of "fat_asia_journey.csv", every button closes.
class DiceJourneySmallPopup : public Popup {
public:
    const char* typeName() const override { return "DiceJourneySmallPopup"; }

protected:
    struct Text {
        const char* node;
        int id;
        int lines;  // 0: plain
    };
    bool initSmall(int sceneEntry, const char* openSound, int alpha, int openTo, int closeFrom, int closeTo,
                   int titleId, std::initializer_list<Text> texts, bool okButton);
};

class DiceJourneyInfoPopup : public DiceJourneySmallPopup {
public:
    const char* typeName() const override { return "DiceJourneyInfoPopup"; }
    bool init();
};
class DiceJourneyTipPopup : public DiceJourneySmallPopup {
public:
    const char* typeName() const override { return "DiceJourneyTipPopup"; }
    bool init();
};
class DiceJourneyHelpPopup : public DiceJourneySmallPopup {
public:
    const char* typeName() const override { return "DiceJourneyHelpPopup"; }
    bool init();
};
// After the big win (which restarted the journey): either button brings the board back to the start.
class DiceJourneyEndPopup : public DiceJourneySmallPopup {
public:
    const char* typeName() const override { return "DiceJourneyEndPopup"; }
    bool init();
};

class DiceJourneyChestPopup : public Popup {
public:
    const char* typeName() const override { return "DiceJourneyChestPopup"; }
    // The prize a roll stored with its landing, for the next popup (else the popup draws and stores one).
    static std::optional<JourneyChestOpen> preset;
    bool init();
    int rewardIndex() const { return index_; }
    // A balloon drawn while the guide has not started waits for the player's touch.
    bool waitsForTouch() const { return guided_; }

private:
    void give();
    void openGuided();
    void startBalloonShow();
    int index_ = 0;
    bool guided_ = false;
    bool opened_ = false;
    JourneyBalloonMove balloon_;
};

}  // namespace game
