// CoinCounter: the balance widget bound to a scene-file node; the point coins fly to.
#pragma once
#include "engine/base/math.h"
#include "engine/nodes/node.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class CoinCounter : public engine::Node {
public:
    static engine::RefPtr<CoinCounter> create();  // initCoinCounter
    // Binds to root (a scene-file node), joins holder, follows "gold_count_change".
    void attach(engine::Node* root, engine::Node* holder, bool themed);
    void refresh();
    const char* typeName() const override { return "CoinCounter"; }

    // World point 84 units left of the last bound root's anchor; (0, 0) before any attach.
    static engine::Vec2 endPos;

    engine::Node* root() const { return root_.get(); }
    engine::ui::Text* text() const { return text_; }

private:
    engine::RefPtr<engine::Node> root_;
    engine::ui::Button* button_ = nullptr;
    engine::ui::Text* text_ = nullptr;
};

engine::RefPtr<CoinCounter> attachCoinCounter(engine::Node* root, engine::Node* holder, bool themed);

}  // namespace game
