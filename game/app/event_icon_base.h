// The shared frame of the home scene's event icons: layout, themed countdown board, 1.0 s refresh, one screen per tap.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/ref.h"
#include "engine/nodes/node.h"
#include "engine/scenefiles/timeline.h"

namespace engine::ui {
class Button;
}

namespace game {

struct EventIconSpec {
    std::string layout;                        ///< scene file with its timeline
    std::function<std::int64_t()> timeLeft;    ///< -1 outside the window
    std::int64_t window = 86400;               ///< shown at build while 0 < left <= window
    bool loop = true;                          ///< play loopFrom..loopTo looping; else hold frame 0
    int loopFrom = 0, loopTo = 110;
    int buttonEntry = 50;                      ///< pool entries of the button, board and badge
    int boardEntry = 51;
    int badgeEntry = 238;
    std::string screenName;                    ///< the screen's name in the home scene
    std::function<engine::RefPtr<engine::Node>()> createScreen;
    int screenZ = 0;
};

class EventIconBase : public engine::Node {
public:
    ~EventIconBase() override;
    const char* typeName() const override { return "EventIconBase"; }
    engine::Node* sceneRoot() const { return root_.get(); }
    engine::ui::Button* button() const { return button_; }
    engine::Node* countdownBoard() const { return board_; }
    engine::Node* countdownText() const { return countdown_; }
    engine::Node* badge() const { return badge_; }
    engine::Node* badgeText() const { return badgeText_; }
    engine::Timeline* timeline() const { return timeline_.get(); }

    // Hidden while the time left is below 0; else the countdown, then the event's own refresh.
    void refreshIcon();
    // Adds the screen to the home scene under its name, unless a screen of that name is open.
    // Returns the screen opened, or null.
    engine::Node* openScreen();

protected:
    EventIconBase() = default;
    // Loads the layout, finds the nodes, themes the board, wires the button, refreshes and
    // schedules the refresh every 1.0 s. False when the layout or its button is missing.
    bool initIcon(EventIconSpec spec);
    virtual void onRefresh(std::int64_t /*left*/) {}
    // The badge shown with number, or hidden.
    void showBadge(bool show, int number);

private:
    EventIconSpec spec_;
    engine::RefPtr<engine::Node> root_;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::ui::Button* button_ = nullptr;
    engine::Node* board_ = nullptr;
    engine::Node* countdown_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::Node* badgeText_ = nullptr;
};

}  // namespace game
