// The merge event's full-screen layer "SceneMerge": the board, the widgets around it and its buttons.
#pragma once

#include "game/app/popup.h"

namespace game {

class MergeBoardPanel;

constexpr const char* kMergeScreenName = "SceneMerge";

class MergeEventScreen : public Popup {
public:
    const char* typeName() const override { return "MergeEventScreen"; }
    bool init();
    void close() override;
    MergeBoardPanel* board() const { return board_; }
    // The running screen, or null.
    static MergeEventScreen* current();
    ~MergeEventScreen() override;
    void onEnter() override;
    void onExit() override;
    // A merge guide step just shown goes above the screen and its popups, where it can be tapped.
    static void raiseGuide();

private:
    friend class Popup;
    MergeEventScreen() = default;
    void bindWidgets();
    void onButton(int tag);
    MergeBoardPanel* board_ = nullptr;  // a child of the screen
    bool leaving_ = false;
    int guideZ_ = 0;
    bool guideRaised_ = false;
    bool guideWanted_ = false;  // asked for before the screen was added
};

// A new screen under "SceneMerge" in parent (the home scene); null when one is open or it fails.
engine::Node* openMergeEventScreen(engine::Node* parent);

}  // namespace game
