// The found-piece popups: its coin reward, then its flight to the room's build panel.
#pragma once
#include <functional>
#include "engine/ui/button.h"
#include "game/app/popup.h"
#include "game/home/decoration/home_board_state.h"

namespace game {

// Declares the coin popup for a found piece and the popup that follows it with the piece's flight.
// The coin popup draws its reward in init, counts it up through rollCoinLabel and tick, and pays
// it in onCollect. Its node pointers point into the loaded scene and stay null where the scene
// lacks the node, so the methods check them; panel_ is the one init insists on.
class HomeCollectItemPopup : public Popup {
public:
    static engine::RefPtr<HomeCollectItemPopup> create();
    bool init();
    const char* typeName() const override { return "HomeCollectItemPopup"; }

    void rollCoinLabel(int from);
    void onCollect();

    const HomeCollectReward& reward() const { return reward_; }
    engine::Node* sceneRoot() const { return root(); }
    engine::Node* collectButton() const { return button_; }
    engine::Node* coinLabel() const { return label_; }

private:
    friend class Popup;
    // Private, with Popup as a friend, so instances come from create and go through init.
    HomeCollectItemPopup() = default;
    // A scene button under its tag, with the popup's press feedback.
    void bindTagged(engine::Node* node, int tag, std::function<void(int)> fn) {
        // A null node or one that is not a button is passed over silently and gets no handler.
        if (auto* b = dynamic_cast<engine::ui::Button*>(node)) {
            b->setTag(tag);
            bindButton(b, std::move(fn));
        }
    }
    void tick();
    void runDoubleBadge();

    engine::Node* panel_ = nullptr;
    engine::Node* label_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::Node* button_ = nullptr;
    engine::Node* item_ = nullptr;
    // doubled is cleared when the first roll ends, so afterwards it no longer tells whether the
    // prize was doubled; compare reward with base for that.
    HomeCollectReward reward_;
    int rollFrom_ = 0;
    // Set at the first tap; it blocks a second payment and keeps tick from enabling the button
    // again.
    bool collected_ = false;
};

class HomeCollectCongratsPopup : public Popup {
public:
    static engine::RefPtr<HomeCollectCongratsPopup> create();
    bool init();
    const char* typeName() const override { return "HomeCollectCongratsPopup"; }
    engine::Node* sceneRoot() const { return root(); }
    float flightSeconds() const { return flight_; }

private:
    friend class Popup;
    HomeCollectCongratsPopup() = default;
    void openBuildPanel();

    // Seconds of the piece's flight, worked out in init; 0 when the scene has no item.
    float flight_ = 0;
};

}  // namespace game
