// The panda home's level side: the HUD ticket pool and the level-win ticket panel.
#pragma once
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/nodes/node.h"

namespace engine {
class Timeline;
}

namespace game {

// Tickets of the running level's cleared cards; banked by the win panel, dropped otherwise.
struct PandaHomeTicketPool {
    static int count;
};

// The HUD binds its slot node (its child of pool entry 2482) when it is built.
void attachPandaHomeTicketPool(engine::Node* slotNode, engine::Node* hud);
void refreshPandaHomeTicketPool();
void refreshPandaHomePoolVisibility();
// A cleared card's n tickets fly from its world position into the pool; counted at once.
void flyPandaHomeTicketToPool(engine::Vec2 from, int n);

// The level-win panel: banks the level's tickets once, when it is built, and fills the bar.
class PandaHomeWinTicketPanel : public engine::Node {
public:
    static engine::RefPtr<PandaHomeWinTicketPanel> create();
    const char* typeName() const override { return "PandaHomeWinTicketPanel"; }
    int startPercent() const { return start_; }
    int endPercent() const { return end_; }

private:
    bool init();
    void showTexts();
    engine::RefPtr<engine::Node> root_;
    engine::Node* progress_ = nullptr;
    engine::Node* bar_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::Node* marker_ = nullptr;
    int start_ = 0;
    int end_ = 0;
};

}  // namespace game
