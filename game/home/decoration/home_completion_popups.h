// The chapter congratulation and the room completion and room reward popups of the home event.
#pragma once
#include <functional>

#include "game/home/decoration/home_sign_board_popup.h"

namespace game {

class HomeCongratsPopup : public HomePartsPopup {
public:
    // Set just before this popup opens the sign board, which plays the chapter advance and clears it.
    static bool bCongratsWin;
    static engine::RefPtr<HomeCongratsPopup> create();
    bool init();
    const char* typeName() const override { return "HomeCongratsPopup"; }
    void onClaim();
    engine::Node* claimButton() const { return claim_; }
    engine::Node* sceneRoot() const { return root(); }
    // Opened by the board for a claim a relaunch interrupted (no build panel beneath).
    void setResumed(bool on) { resumed_ = on; }

private:
    friend class Popup;
    HomeCongratsPopup() = default;
    static void followUp(engine::Node* parent, int room, int chapter);
    engine::Node* slots_ = nullptr;
    engine::Node* claim_ = nullptr;
    int room_ = 0;
    int phase_ = 0;
    bool claimed_ = false;
    bool resumed_ = false;
};

class HomeRoomCompletePopup : public HomePartsPopup {
public:
    // room: the room just finished (the stored record may already have moved on); -1 the screen's.
    static engine::RefPtr<HomeRoomCompletePopup> create(int room = -1);
    bool init(int room);
    const char* typeName() const override { return "HomeRoomCompletePopup"; }
    void onButton();
    engine::Node* button() const { return button_; }
    engine::Node* sceneRoot() const { return root(); }

private:
    friend class Popup;
    HomeRoomCompletePopup() = default;
    engine::Node* button_ = nullptr;
    int room_ = 0;
    bool done_ = false;
};

class HomeRoomRewardPopup : public HomePartsPopup {
public:
    static engine::RefPtr<HomeRoomRewardPopup> create(int room = -1);
    bool init(int room);
    const char* typeName() const override { return "HomeRoomRewardPopup"; }
    void onClaim();
    engine::Node* claimButton() const { return claim_; }
    engine::Node* sceneRoot() const { return root(); }

private:
    friend class Popup;
    HomeRoomRewardPopup() = default;
    void followUp();
    engine::Node* slots_ = nullptr;
    engine::Node* claim_ = nullptr;
    int room_ = 0;
    bool claimed_ = false;
};

}  // namespace game
