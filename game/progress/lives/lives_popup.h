// LivesPopup (lives and the next life) and LivesRefillPopup (refill with an item or 5,000 coins).
#pragma once
#include "game/app/popup.h"

namespace engine::ui {
// Declares the two popups that a tap on the lives counter can open, and functions that create them
// as plain nodes. In each class init stores pointers to widgets of the loaded scene and refresh
// rewrites those widgets; the pointers are raw and do not keep the widgets alive.
class Text;
}

namespace game {

// The counter searches its holder for these names before opening a popup, so no other child of the
// holder may use them.
constexpr const char* kLivesPopupName = "LayerLives";
constexpr const char* kLivesRefillPopupName = "LayerLivesRefill";

class LivesPopup : public Popup {
public:
    enum Tag { kClose = 0, kOk = 1 };
    bool init();
    void refresh();
    const char* typeName() const override { return "LivesPopup"; }

private:
    // Lets Popup::create reach the private constructor.
    friend class Popup;
    LivesPopup() = default;
    engine::ui::Text* label_ = nullptr;
    engine::ui::Text* time_ = nullptr;
    engine::ui::Text* status_ = nullptr;
    engine::ui::Text* count_ = nullptr;
    engine::Node* boost_ = nullptr;
};

class LivesRefillPopup : public Popup {
public:
    enum Tag { kClose = 0, kBuy = 1 };
    bool init();
    void refresh();
    // The buy button's release.
    void buy();
    const char* typeName() const override { return "LivesRefillPopup"; }

private:
    friend class Popup;
    LivesRefillPopup() = default;
    engine::ui::Text* label_ = nullptr;
    engine::ui::Text* time_ = nullptr;
    engine::ui::Text* count_ = nullptr;
    engine::Node* pricePanel_ = nullptr;
    engine::ui::Text* price_ = nullptr;
    engine::Node* itemPanel_ = nullptr;
    engine::ui::Text* itemCount_ = nullptr;
};

engine::RefPtr<engine::Node> createLivesPopup();
engine::RefPtr<engine::Node> createLivesRefillPopup();

}  // namespace game
