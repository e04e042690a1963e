// The level's end: win screen with its event panels, lose, out-of-cards video, quit and give-up.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/app/popup.h"

namespace engine::ui {
class Text;
}

namespace game {

class LevelScene;

// The level-win screen. Built after the win is booked (winLevel).
class WinStreakPanel : public Popup {
public:
    const char* typeName() const override { return "WinStreakPanel"; }
    bool init(LevelScene* scene, int coins);
    int eventPanelCount() const { return panels_; }

    // An event's level-win panel: added at z 10 in the next slot while its time left is above 0,
    // replacing a child of the same name.
    struct EventPanel {
        std::string name;
        std::function<std::int64_t()> timeLeft;
        std::function<engine::RefPtr<engine::Node>()> create;
        // A panel with a place of its own: at ((W - 1280) / 2 + x, y), taking no slot of the column.
        bool fixed = false;
        float x = 0, y = 0;
    };
    static bool registerEventPanel(int order, EventPanel panel);
    // Credits of a won level that come without a panel (car race, magical sale star, …).
    static bool registerWinCredit(int order, std::string name, std::function<void()> credit);
    // The names of the registered panels and credits, in order.
    static std::vector<std::string> eventPanelNames();
    static std::vector<std::string> winCreditNames();
    // Tests: set the registrations aside, and bring them back.
    static void setRegistrationsAside();
    static void restoreRegistrations();
    // Slot s of the column: ((W - 1280) / 2 + 652, 655 - 110 s).
    static engine::Vec2 slotPosition(int slot);

private:
    friend class Popup;
    WinStreakPanel() = default;
    int panels_ = 0;
};

// Lowers the lives and books the loss when it opens; retry or go home.
class LevelLosePopup : public Popup {
public:
    const char* typeName() const override { return "LevelLosePopup"; }
    bool init(LevelScene* scene);

private:
    friend class Popup;
    LevelLosePopup() = default;
};

// The out-of-cards video offer: +3 cards once a level, else +5 cards once a day.
class ExtraCardsVideoPopup : public Popup {
public:
    const char* typeName() const override { return "ExtraCardsVideoPopup"; }
    bool init(LevelScene* scene);
    int cards() const { return cards_; }
    int videoKind() const;

private:
    friend class Popup;
    ExtraCardsVideoPopup() = default;
    int cards_ = 3;
};

// Something collected in the level would be lost: quit anyway or stay.
class QuitConfirmPopup : public Popup {
public:
    const char* typeName() const override { return "QuitConfirmPopup"; }
    bool init(LevelScene* scene);

private:
    friend class Popup;
    QuitConfirmPopup() = default;
};

class GiveUpLevelPopup : public Popup {
public:
    const char* typeName() const override { return "GiveUpLevelPopup"; }
    bool init(LevelScene* scene);

private:
    friend class Popup;
    GiveUpLevelPopup() = default;
};

constexpr const char* kWinStreakPanelName = "LayerWinStreak";
constexpr const char* kLevelLoseName = "LayerLevelLose";
constexpr const char* kQuitConfirmName = "LayerConfirmQuitLevel";
constexpr const char* kGiveUpName = "LayerQuitLevel";
constexpr int kExtraCardsPoolEntry = 5232;

}  // namespace game
