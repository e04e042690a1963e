// The panda maze play popups: out of steps, pumpkin opening, card reveal, maze congratulation and rules.
#pragma once
#include <array>

#include "game/app/popup.h"
#include "game/sidegames/maze/panda_maze_play.h"

namespace engine::ui {
// Declares the maze popups, whose private constructors and friend declaration leave their creation
// to Popup. Callers create one, add it to a node and from then on it drives itself through its
// buttons or timers. The node and button members are plain pointers into the popup's own scene,
// set by init. Button is only named here because the header uses nothing but pointers to it.
class Button;
}

namespace game {

// Shows the filled bag slots in the layout for their count (the offer and the congratulation).
void showPandaMazeBagSlots(engine::Node* root);

// Stays open while the goods shop lies over it, so the refresh is public for the purchase delivery
// to call.
class PandaMazeOfferPopup : public Popup {
public:
    const char* typeName() const override { return "PandaMazeOfferPopup"; }
    bool init();
    void refreshPandaMazeOffer();
    int continuePrice() const { return price_; }
    engine::ui::Button* continueButton() const { return continue_; }
    engine::ui::Button* giveUpButton() const { return giveUp_; }

private:
    friend class Popup;
    PandaMazeOfferPopup() = default;
    void onContinue();
    void onGiveUp();
    // Replaced in init by the price for the current maze.
    int price_ = 5;
    engine::Node* tickets_ = nullptr;
    engine::ui::Button* continue_ = nullptr;
    engine::ui::Button* giveUp_ = nullptr;
};

// One popup serves several pumpkins in a row, rolling anew instead of being created again.
class PandaMazePumpkinPopup : public Popup {
public:
    const char* typeName() const override { return "PandaMazePumpkinPopup"; }
    bool init();
    void rollPandaMazePumpkin();
    const std::array<PandaMazeReward, 3>& roll() const { return roll_; }
    engine::ui::Button* openButton() const { return open_; }
    engine::ui::Button* openNextButton() const { return openNext_; }

private:
    friend class Popup;
    PandaMazePumpkinPopup() = default;
    void onOpen(int tag);
    // The rewards on show are the very ones handed over on opening, so what the player sees is
    // what gets stored.
    std::array<PandaMazeReward, 3> roll_{};
    // An entry is null when the scene lacks that slot, so users test it.
    std::array<engine::Node*, 3> slots_{};
    engine::ui::Button* open_ = nullptr;
    engine::ui::Button* openNext_ = nullptr;
    engine::Node* effect_ = nullptr;
};

// The card of a card cell turning over: its content was drawn and stored on arrival.
class PandaMazeBlockCardAnimation : public Popup {
public:
    const char* typeName() const override { return "PandaMazeBlockCardAnimation"; }
    // The cell is not kept in a member; it is handed back to the panel when the card ends.
    bool init(int row, int col);

private:
    friend class Popup;
    PandaMazeBlockCardAnimation() = default;
};

class PandaMazeCongratsPopup : public Popup {
public:
    const char* typeName() const override { return "PandaMazeCongratsPopup"; }
    bool init();
    engine::ui::Button* collectButton() const { return collect_; }
    engine::ui::Button* continueButton() const { return continue_; }
    int filledSlots() const { return filled_; }

private:
    friend class Popup;
    PandaMazeCongratsPopup() = default;
    void onCollect();
    void onContinue();
    // Counted at opening and not updated after the bag is collected.
    int filled_ = 0;
    engine::ui::Button* collect_ = nullptr;
    engine::ui::Button* continue_ = nullptr;
    // Its visibility decides whether onContinue accepts a tap.
    engine::Node* continueGroup_ = nullptr;
};

class PandaMazeHelpPopup : public Popup {
public:
    const char* typeName() const override { return "PandaMazeHelpPopup"; }
    bool init();

private:
    friend class Popup;
    PandaMazeHelpPopup() = default;
};

engine::RefPtr<PandaMazeHelpPopup> createPandaMazeHelpPopup();

}  // namespace game
