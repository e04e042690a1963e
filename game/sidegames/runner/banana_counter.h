// The stored-banana counter widget and its twelve-icon fly-in.
#pragma once
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/nodes/node.h"

namespace game {

class BananaCounter : public engine::Node {
public:
    static int count();
    static void addBananas(int delta);

    // Plays the node's timeline at frame 0, adds the counter to parent at the node's place, shows
    // the count in the node's counter button "Text" and follows "banana_count_change".
    static engine::RefPtr<BananaCounter> bindToLayout(engine::Node* node, engine::Node* parent);
    const char* typeName() const override { return "BananaCounter"; }

    // Twelve icons fly from a world point to the counter, showing `amount` bananas already stored:
    // the count held back rises by amount / 12 per icon and the remainder at the end.
    void flyBananas(engine::Vec2 worldPoint, int amount);
    int shownCount() const;
    engine::Node* countText() const { return text_; }
    int iconsInFlight() const { return inFlight_; }

private:
    BananaCounter() = default;
    void refresh();
    void releaseShown(int n);
    engine::Node* node_ = nullptr;
    engine::Node* text_ = nullptr;
    int held_ = 0;
    int inFlight_ = 0;
};

}  // namespace game
