// Bingo's grand prize, event complete and help popups.
#pragma once
#include "game/app/popup.h"

namespace engine::ui {
class Button;
}

namespace game {

// Shows the grand prize the stage 12 claim already stored; its claim only flies it.
class BingoGrandPrizePopup : public Popup {
public:
    const char* typeName() const override { return "BingoGrandPrizePopup"; }
    bool init();
    void claim();
    engine::ui::Button* claimButton() const { return claim_; }

private:
    friend class Popup;
    BingoGrandPrizePopup() = default;
    engine::ui::Button* claim_ = nullptr;
    engine::Node* prizes_[3] = {nullptr, nullptr, nullptr};
};

// The road is done; its close lays the event panel's road out again on stage 1.
class BingoCompletePopup : public Popup {
public:
    const char* typeName() const override { return "BingoCompletePopup"; }
    bool init();
    void close() override;

private:
    friend class Popup;
    BingoCompletePopup() = default;
    engine::ui::Button* button_ = nullptr;
};

class BingoHelpPopup : public Popup {
public:
    const char* typeName() const override { return "BingoHelpPopup"; }
    bool init();

private:
    friend class Popup;
    BingoHelpPopup() = default;
};

}  // namespace game
