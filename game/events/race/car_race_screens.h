// The car race screen with its place rewards, the home icon and the start popup.
#pragma once
#include <array>

#include "engine/base/ref.h"
#include "game/app/event_icon_base.h"
#include "game/app/popup.h"
#include "game/events/countdown/event_countdown_label.h"

namespace engine::ui {
// Declares the race panel, the reward shown in each of its rows, the popup that offers a race and
// the home icon. The panel owns one reward node for each racer and tells it to show or play a
// place when that racer's car has arrived. Most members are raw pointers into the loaded layouts,
// so they are usable as long as their node tree is, while countdowns and reward nodes are held by
// reference. The two popups have private constructors and are made through Popup::create.
class Button;
}

namespace game {

class CarRacePanel;

// A place's reward inside a racer's row.
class CarRaceRewardNode : public engine::Node {
public:
    static engine::RefPtr<CarRaceRewardNode> create() { return engine::makeRef<CarRaceRewardNode>(); }
    const char* typeName() const override { return "CarRaceRewardNode"; }
    // Call it once after create() and before the show and play methods, which use the nodes
    // collected here.
    void bindCarRaceRewardNode(engine::Node* holder, engine::Node* panel);
    // Places are 0..2, and other values are ignored. It shows the finished pose at once, where
    // playCarRacePlaceReward runs the animation up to it.
    void showCarRacePlaceReward(int place);
    void playCarRacePlaceReward(int place);

    engine::Node* holder() const { return holder_; }
    engine::Node* backing() const { return backing_; }
    engine::Node* placePanel(int k) const { return places_[static_cast<std::size_t>(k)]; }

private:
    engine::Node* holder_ = nullptr;
    engine::Node* backing_ = nullptr;
    engine::Node* medal_ = nullptr;
    std::array<engine::Node*, 3> places_{};
    // Not owned; an entry is null when its place panel or its timeline could not be loaded.
    std::array<engine::Timeline*, 3> timelines_{};
};

class CarRacePanel : public Popup {
public:
    const char* typeName() const override { return "CarRacePanel"; }
    bool init();  // initCarRacePanel
    void refreshCarRacePanel();
    // Moves the cars from the shown to the current progress; the longest move in seconds.
    float animateCarRaceCars();
    void onCarRacePanelTouch(int tag);

    // One row of the panel, index 0 being the player and 1..4 the drivers. After a successful init
    // row, car and reward are set; the other pointers may be null.
    struct Racer {
        engine::Node* row = nullptr;
        engine::Node* car = nullptr;
        engine::Node* progressText = nullptr;
        engine::Node* medal = nullptr;
        engine::ui::Button* button = nullptr;
        engine::Node* rewardHolder = nullptr;
        engine::Node* name = nullptr;
        engine::RefPtr<CarRaceRewardNode> reward;
    };
    // No range check: n has to be 0..4, and k in tip() 0..2.
    const Racer& racer(int n) const { return racers_[static_cast<std::size_t>(n)]; }
    engine::Node* tip(int k) const { return tips_[static_cast<std::size_t>(k)]; }
    engine::ui::Button* playButton() const { return play_; }
    engine::ui::Button* closeButton() const { return close_; }
    engine::Node* statusText() const { return status_; }
    int refreshCount() const { return refreshes_; }

private:
    friend class Popup;
    CarRacePanel() = default;
    void setButtonsEnabled(bool on);
    // play tells whether the level popup is to open; without it a finished race leads on to the
    // start popup.
    void closePanel(bool play);
    std::array<Racer, 5> racers_{};
    std::array<engine::Node*, 3> tips_{};
    engine::ui::Button* play_ = nullptr;
    engine::ui::Button* close_ = nullptr;
    engine::Node* status_ = nullptr;
    // Read by the once-a-second schedule, so it has to live as long as the panel.
    engine::RefPtr<EventCountdownLabel> countdown_;
    int refreshes_ = 0;
};

class CarRaceStartPopup : public Popup {
public:
    const char* typeName() const override { return "CarRaceStartPopup"; }
    bool init();  // initCarRaceStartPopup
    void onCarRaceStartPopupTouch(int tag);
    engine::Node* message() const { return message_; }

private:
    friend class Popup;
    CarRaceStartPopup() = default;
    engine::Node* message_ = nullptr;
    engine::RefPtr<EventCountdownLabel> countdown_;
};

class CarRaceEventIcon : public EventIconBase {
public:
    static engine::RefPtr<CarRaceEventIcon> create();  // initCarRaceIcon
    const char* typeName() const override { return "CarRaceEventIcon"; }
    void refreshCarRaceIcon() { refreshIcon(); }
    void showCarRaceGain();
    engine::Node* gainParticle() const { return particle_; }

protected:
    void onRefresh(std::int64_t left) override;

private:
    CarRaceEventIcon() = default;
    // Null when the layout has no such node; showCarRaceGain then plays the timeline alone.
    engine::Node* particle_ = nullptr;
};

// The race screen (layer 18) or the start popup (layer 19) added to parent unless one is open.
CarRacePanel* openCarRacePanel(engine::Node* parent);
CarRaceStartPopup* openCarRaceStartPopup(engine::Node* parent);

}  // namespace game
