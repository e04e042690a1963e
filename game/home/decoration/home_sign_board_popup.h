// The home event's chapter board, its rules page and the notice after the dining room's rewards.
#pragma once
#include <functional>
#include <vector>

#include "game/app/popup.h"

namespace engine::ui {
class Button;
}

namespace game {

// Shared by the three popups: a scene button under its tag with the popup's press feedback.
class HomePartsPopup : public Popup {
protected:
    void bindTagged(engine::Node* node, int tag, std::function<void(int)> fn);
};

class HomeSignBoardPopup : public HomePartsPopup {
public:
    enum Tag { kClose = 0, kHelp = 1, kShop = 2, kRow = 3 };
    static engine::RefPtr<HomeSignBoardPopup> create();
    // The board in `parent` under its node name (pool entry 2070), or null.
    static HomeSignBoardPopup* find(const engine::Node* parent);
    bool init();
    const char* typeName() const override { return "HomeSignBoardPopup"; }

    void onSignBoardButton(int tag);
    void refreshSignBoardCountdown();
    void refreshSignBoardTickets();

    bool isActive() const { return active_; }
    engine::Node* sceneRoot() const { return root(); }
    engine::Node* closeButton() const { return close_; }
    engine::Node* rowNode(int c) const;  // 0-based; null past the room's rows
    engine::Node* list() const { return list_; }

private:
    friend class Popup;
    HomeSignBoardPopup() = default;
    void buildRewards(engine::Node* panel, int room);
    void buildRows(int room);
    void stepA();
    void stepB();

    struct Row {
        engine::Node* node = nullptr;
        engine::Node* box = nullptr;
        engine::Node* lock = nullptr;
        engine::Node* panel = nullptr;  // runs the row's own timeline
    };
    std::vector<Row> rows_;
    engine::Node* list_ = nullptr;
    engine::Node* close_ = nullptr;
    engine::Node* tickets_ = nullptr;
    engine::Node* countdown_ = nullptr;
    bool active_ = false;
    bool congrats_ = false;
};

class HomeHelpPopup : public HomePartsPopup {
public:
    static engine::RefPtr<HomeHelpPopup> create();
    bool init();
    const char* typeName() const override { return "HomeHelpPopup"; }
    void onHomeHelpButton();
    engine::Node* sceneRoot() const { return root(); }

private:
    friend class Popup;
    HomeHelpPopup() = default;
};

class HomeUnlockPopup : public HomePartsPopup {
public:
    static engine::RefPtr<HomeUnlockPopup> create();
    bool init();
    const char* typeName() const override { return "HomeUnlockPopup"; }
    void onHomeUnlockButton();
    engine::Node* okButton() const { return ok_; }
    engine::Node* sceneRoot() const { return root(); }

private:
    friend class Popup;
    HomeUnlockPopup() = default;
    engine::Node* ok_ = nullptr;
    bool done_ = false;
};

// Closes the open build panel of room `room` in parent (dining under entry 2072, living under 91).
void closeHomeBuildPanel(engine::Node* parent, int room);

}  // namespace game
