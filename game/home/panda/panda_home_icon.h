// The panda home's event icon on the home screen: countdown, plays badge, opens the panel.
#pragma once
#include "engine/base/ref.h"
#include "engine/nodes/node.h"

namespace engine::ui {
class Button;
}

namespace game {

class PandaHomeEventIcon : public engine::Node {
public:
    static engine::RefPtr<PandaHomeEventIcon> create();
    const char* typeName() const override { return "PandaHomeEventIcon"; }
    void refresh();  // refreshPandaHomeEventIcon
    engine::ui::Button* button() const { return button_; }

private:
    bool init();
    void openPanel();
    engine::RefPtr<engine::Node> root_;
    engine::Node* countdown_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::ui::Button* button_ = nullptr;
};

}  // namespace game
