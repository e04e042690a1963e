// The found-piece popups: its coin reward, then its flight to the room's build panel.
#pragma once
#include "engine/nodes/layer.h"
#include "game/home/home_board_state.h"

namespace game {

// Two layers that each hold their loaded scene through a counted reference in root_. The plain
// node pointers beside it start null and own nothing, so they are usable only while that scene is
// alive. The accessors hand out the same borrowed pointers.
class HomeCollectItemPopup : public engine::Layer {
public:
    static engine::RefPtr<HomeCollectItemPopup> create();
    bool init();
    const char* typeName() const override { return "HomeCollectItemPopup"; }

    void rollCoinLabel(int from);
    void onCollect();

    const HomeCollectReward& reward() const { return reward_; }
    engine::Node* sceneRoot() const { return root_.get(); }
    engine::Node* collectButton() const { return button_; }
    engine::Node* coinLabel() const { return label_; }

private:
    HomeCollectItemPopup() = default;
    void tick();
    void runDoubleBadge();

    engine::RefPtr<engine::Node> root_;
    engine::Node* panel_ = nullptr;
    engine::Node* label_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::Node* button_ = nullptr;
    engine::Node* item_ = nullptr;
    // Returned by const reference from reward(), so a caller that must outlive the popup needs its
    // own copy.
    HomeCollectReward reward_;
    int rollFrom_ = 0;
    bool collected_ = false;
};

class HomeCollectCongratsPopup : public engine::Layer {
public:
    static engine::RefPtr<HomeCollectCongratsPopup> create();
    bool init();
    const char* typeName() const override { return "HomeCollectCongratsPopup"; }
    engine::Node* sceneRoot() const { return root_.get(); }
    float flightSeconds() const { return flight_; }

private:
    // Private, so outside code gets an instance through create(), which returns a counted
    // reference.
    HomeCollectCongratsPopup() = default;
    void openBuildPanel();

    engine::RefPtr<engine::Node> root_;
    float flight_ = 0;
};

}  // namespace game
