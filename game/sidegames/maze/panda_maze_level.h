// The panda maze in levels: the HUD ticket counter and the level-win ticket panel.
#pragma once
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/nodes/node.h"

namespace game {

class TicketPool;

// Tickets of the running level's cleared cards; banked by the win panel, lost otherwise.
struct PandaMazeTicketPool {
    static int count;
    static TicketPool& pool();
};

void attachPandaMazeTicketPool(engine::Node* counterNode, engine::Node* parent);
void refreshPandaMazeTicketPool();
void refreshPandaMazeTicketPoolVisibility();
// A cleared card's n tickets from its world position; counted at once.
void flyPandaMazeTicketToPool(engine::Vec2 fromWorld, int n);

// The level-win panel: banks the level's tickets once, when it is built, and fills the bar.
class PandaMazeWinTicketPanel : public engine::Node {
public:
    static engine::RefPtr<PandaMazeWinTicketPanel> create();
    const char* typeName() const override { return "PandaMazeWinTicketPanel"; }
    float oldPercent() const { return p0_; }
    float newPercent() const { return p1_; }
    engine::Node* playsText() const { return plays_; }
    engine::Node* progressText() const { return progress_; }
    engine::Node* readyMark() const { return ready_; }
    engine::Node* bar() const { return bar_; }
    engine::Node* marker() const { return marker_; }

private:
    PandaMazeWinTicketPanel() = default;
    bool init();
    void showTexts();
    engine::RefPtr<engine::Node> root_;
    engine::Node* plays_ = nullptr;
    engine::Node* progress_ = nullptr;
    engine::Node* ready_ = nullptr;
    engine::Node* bar_ = nullptr;
    engine::Node* marker_ = nullptr;
    float p0_ = 0, p1_ = 0;
};

}  // namespace game
