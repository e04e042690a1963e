// The run mini-game in levels: the HUD ticket pool and the level-win ticket panel.
#pragma once
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/nodes/node.h"

namespace game {

class TicketPool;

// Tickets collected in the running level; banked by the win panel, lost otherwise.
struct RunMiniGameTicketPool {
    static int collectedRunTickets;
    static TicketPool& pool();
};

void setupRunMiniGameTicketPool(engine::Node* poolNode, engine::Node* hud);
void refreshRunMiniGameTicketPool();
// A cleared card's n tickets from its world position; counted at once.
void addRunMiniGameTicket(engine::Vec2 worldPos, int count);

// Banks the level's tickets once, when built, and runs the bar from the old to the new forecast.
class RunMiniGameWinTicketPanel : public engine::Node {
public:
    static engine::RefPtr<RunMiniGameWinTicketPanel> create();
    const char* typeName() const override { return "RunMiniGameWinTicketPanel"; }
    float oldPercent() const { return p0_; }
    float newPercent() const { return p1_; }
    engine::Node* progressText() const { return progress_; }
    engine::Node* readyBadge() const { return ready_; }
    engine::Node* bar() const { return bar_; }

private:
    RunMiniGameWinTicketPanel() = default;
    bool init();
    void showTexts();
    engine::RefPtr<engine::Node> root_;
    engine::Node* progress_ = nullptr;
    engine::Node* ready_ = nullptr;
    engine::Node* bar_ = nullptr;
    engine::Node* marker_ = nullptr;
    float p0_ = 0, p1_ = 0;
};

}  // namespace game
