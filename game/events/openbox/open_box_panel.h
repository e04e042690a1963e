// The open-box event screen: the board of boxes, tickets and cost, board progress and rewards, its
// buttons, the pixel tap on a box, the opening and the boards after a key box.
#pragma once
#include <array>

#include "game/app/popup.h"
#include "game/events/openbox/open_box_state.h"

namespace engine {
class RenderTexture;
class Sprite;
class Timeline;
class Touch;
}  // namespace engine

namespace game {

class OpenBoxEventPanel : public Popup {
public:
    const char* typeName() const override { return "OpenBoxEventPanel"; }
    bool init();

    void refreshOpenBoxPanel();
    void refreshOpenBoxBoardRewards();
    void openBoxShowGuide();
    void onOpenBoxPanelButton(int tag);

    bool onOpenBoxTouchBegan(engine::Vec2 world);
    void onOpenBoxTouchEnded();
    // The box under a world point whose picture is visible there and that is closed, or -1.
    int hitOpenBox(engine::Vec2 world);
    void playOpenBoxOpening(int box);
    void showOpenBoxContents(int box);
    void startNextOpenBoxBoard();
    void redrawOpenBoxBoards();
    void animateOpenBoxBoardProgress();

    bool isBusy() const { return busy_; }
    int selectedBox() const { return selected_; }
    engine::Node* boxNode(int i) const;
    engine::Node* boxPicture(int i) const;
    engine::Node* redDot() const { return redDot_; }
    engine::Node* ticketsLabel() const { return tickets_; }
    engine::Node* costLabel() const { return cost_; }
    engine::Node* boardLabel() const { return boardLabel_; }
    engine::Node* background(int i) const;
    const OpenBoxOpening& lastOpening() const { return last_; }

private:
    friend class Popup;
    OpenBoxEventPanel() = default;
    void showBackground();
    void showBoxByState(int i, int state);
    void payBoard();
    template <class T>
    void openOnParent(const std::string& name, int z = 0);

    struct Box {
        engine::Node* node = nullptr;
        engine::Timeline* timeline = nullptr;
        engine::Node* rewardAnchor = nullptr;
        engine::Node* ticketTarget = nullptr;
        engine::Sprite* picture = nullptr;
        engine::Node* appear = nullptr;
        engine::RenderTexture* texture = nullptr;
    };
    bool busy_ = true;
    int selected_ = -1;
    int toAdd_ = -1;
    int shownBoard_ = 0;
    std::array<int, kOpenBoxBoxes> mirror_{};
    std::array<Box, kOpenBoxBoxes> boxes_{};
    std::array<engine::Node*, 3> backgrounds_{};
    OpenBoxOpening last_;
    engine::Node* board_ = nullptr;
    engine::Node* tipAnchor_ = nullptr;
    engine::Node* flyingTicket_ = nullptr;
    engine::Node* boardInfo_ = nullptr;
    engine::Node* boardTitle_ = nullptr;
    engine::Node* boardNumber_ = nullptr;
    engine::Node* cost_ = nullptr;
    engine::Node* progress_ = nullptr;
    engine::Node* progressBar_ = nullptr;
    engine::Node* boardLabel_ = nullptr;
    engine::Node* rewardArea_ = nullptr;
    engine::Node* crown_ = nullptr;
    std::array<engine::Node*, 2> rewardSlots_{};
    engine::Timeline* rewardTimeline_ = nullptr;
    engine::Node* ticketBox_ = nullptr;
    engine::Node* tickets_ = nullptr;
    engine::Node* redDot_ = nullptr;
};

// Adds the screen to home under pool entry 94 unless one is open; the screen or null.
OpenBoxEventPanel* openOpenBoxEventPanel(engine::Node* home);

}  // namespace game
