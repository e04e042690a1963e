// The home scene's sale icon with the running sale's countdown.
#pragma once
#include "engine/nodes/node.h"

namespace engine::ui {
class Text;
}

namespace game {

class SalesEventIcon : public engine::Node {
public:
    static constexpr int kSceneEntry = 2557;
    static engine::RefPtr<SalesEventIcon> create();
    bool init();
    void refresh();
    // 1..4: the variant picture of a sale kind.
    static int variantOfKind(int kind);
    engine::Node* content() const { return content_.get(); }
    engine::ui::Text* countdown() const { return countdown_; }
    const char* typeName() const override { return "SalesEventIcon"; }

private:
    engine::RefPtr<engine::Node> content_;
    engine::ui::Text* countdown_ = nullptr;
};

}  // namespace game
