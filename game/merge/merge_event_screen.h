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

private:
    friend class Popup;
    MergeEventScreen() = default;
    void bindWidgets();
    void onButton(int tag);
    MergeBoardPanel* board_ = nullptr;  // a child of the screen
    bool leaving_ = false;
};

// A new screen under "SceneMerge" in parent (the home scene); null when one is open or it fails.
engine::Node* openMergeEventScreen(engine::Node* parent);

}  // namespace game
