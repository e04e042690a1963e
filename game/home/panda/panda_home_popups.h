// The panda home's phase-complete, reward list, complete, grand-prize, info and help popups.
#pragma once
#include <array>

#include "game/app/popup.h"

namespace engine {
class Timeline;
}

namespace game {

// Opened by the album when a recorded item completes a phase; its claim pays the phase's rewards.
class PandaHomeCongratsPopup : public Popup {
public:
    const char* typeName() const override { return "PandaHomeCongratsPopup"; }
    bool init();

private:
    friend class Popup;
    PandaHomeCongratsPopup() = default;
    void claim();
    engine::Node* content_ = nullptr;
    engine::Node* button_ = nullptr;
    int phase_ = 1;
};

class PandaHomeRewardListPopup : public Popup {
public:
    const char* typeName() const override { return "PandaHomeRewardListPopup"; }
    bool init();
    void refreshPandaHomeRewardList();       // the countdown
    void refreshPandaHomeRewardListPlays();  // the plays text
    int stateFrame(int phase) const;         // the state node's frame of phase i

private:
    friend class Popup;
    PandaHomeRewardListPopup() = default;
    void onButton(int tag);
    engine::Node* frame4_ = nullptr;
    engine::Node* plays_ = nullptr;
    engine::Node* countdown_ = nullptr;
    engine::Node* closeButton_ = nullptr;
    std::array<engine::Timeline*, 4> states_{};
    bool active_ = false;
};

class PandaHomeCompletePopup : public Popup {
public:
    const char* typeName() const override { return "PandaHomeCompletePopup"; }
    bool init();

private:
    friend class Popup;
    PandaHomeCompletePopup() = default;
};

class PandaHomeFoundAllPopup : public Popup {
public:
    const char* typeName() const override { return "PandaHomeFoundAllPopup"; }
    bool init();

private:
    friend class Popup;
    PandaHomeFoundAllPopup() = default;
    void claim();
    engine::Node* prizes_ = nullptr;
    engine::Node* button_ = nullptr;
};

class PandaHomeInfoPopup : public Popup {
public:
    const char* typeName() const override { return "PandaHomeInfoPopup"; }
    bool init();

private:
    friend class Popup;
    PandaHomeInfoPopup() = default;
};

class PandaHomeHelpPopup : public Popup {
public:
    const char* typeName() const override { return "PandaHomeHelpPopup"; }
    bool init();

private:
    friend class Popup;
    PandaHomeHelpPopup() = default;
};

// Each adds its popup to parent under its name, once; null when one is open.
PandaHomeCongratsPopup* openPandaHomeCongrats(engine::Node* parent);
PandaHomeRewardListPopup* openPandaHomeRewardList(engine::Node* parent);
// At z-order z (0 over the panel); an opener above the panel passes its own, so the help lies over it.
PandaHomeHelpPopup* openPandaHomeHelp(engine::Node* parent, int z = 0);

}  // namespace game
