// The home decoration event's icon among the home scene's event icons.
#pragma once
#include "engine/nodes/node.h"

namespace game {

// Node that wraps a loaded scene and keeps itself current through refreshHomeEventIcon.
// Construction and init are private, so create is the way to get a fully set up icon.
class HomeEventIcon : public engine::Node {
public:
    static engine::RefPtr<HomeEventIcon> create();
    const char* typeName() const override { return "HomeEventIcon"; }
    void refreshHomeEventIcon();
    void onHomeEventIconTouch();
    engine::Node* sceneRoot() const { return root_.get(); }
    engine::Node* button() const { return button_; }
    engine::Node* countdown() const { return countdown_; }
    engine::Node* badge() const { return badge_; }
    engine::Node* badgeText() const { return badgeText_; }

private:
    HomeEventIcon() = default;
    bool init();
    engine::RefPtr<engine::Node> root_;
    // Non-owning pointers into the tree under root_; the countdown and badge ones may be null.
    engine::Node* button_ = nullptr;
    engine::Node* countdown_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::Node* badgeText_ = nullptr;
};

}  // namespace game
