// LivesCounter: the lives widget of the home scene; its tap opens the lives or the refill popup.
#pragma once
#include "engine/nodes/node.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class LivesCounter : public engine::Node {
public:
    static engine::RefPtr<LivesCounter> create();
    void attach(engine::Node* root, engine::Node* holder);
    void refresh();
    // The release of its button: the popup that fits the lives held, once by name.
    void openPopup();
    const char* typeName() const override { return "LivesCounter"; }

    engine::ui::Text* timeText() const { return time_; }
    engine::ui::Text* countText() const { return count_; }
    engine::Node* boostBadge() const { return badge_; }

private:
    engine::Node* holder_ = nullptr;
    engine::ui::Text* time_ = nullptr;
    engine::ui::Text* count_ = nullptr;
    engine::Node* badge_ = nullptr;
};

engine::RefPtr<LivesCounter> attachLivesCounter(engine::Node* root, engine::Node* holder);

// Shows "8" turned a quarter (the infinity sign) or the count upright.
void showLivesCount(engine::ui::Text* text, bool unlimited, int lives);

}  // namespace game
