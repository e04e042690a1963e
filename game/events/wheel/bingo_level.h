// Bingo in levels: the HUD ticket pool and the level-win ticket panel.
#pragma once
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/nodes/node.h"

namespace game {

class TicketPool;

// Tickets of the running level's cleared cards; banked by the win panel, lost otherwise.
struct BingoTicketPool {
    static int count;
    static TicketPool& pool();
};

// root: the pool's node (its layout), shown while the window runs; parent: the HUD.
void setBingoTicketRoot(engine::Node* root, engine::Node* parent);
void showBingoTicketPool();
// A cleared card's n tickets from its world position; counted at once.
void addBingoTicket(engine::Vec2 position, int n);

// The level-win panel: banks the level's tickets once, when it is built, and fills the bar.
class BingoWinPopup : public engine::Node {
public:
    static engine::RefPtr<BingoWinPopup> create();
    const char* typeName() const override { return "BingoWinPopup"; }
    float oldPercent() const { return p0_; }
    float newPercent() const { return p1_; }
    engine::Node* badge() const { return badge_; }
    engine::Node* badgeText() const { return badgeText_; }
    engine::Node* progressText() const { return progress_; }
    engine::Node* bar() const { return bar_; }
    engine::Node* marker() const { return marker_; }

private:
    BingoWinPopup() = default;
    bool init();
    void showTexts();
    engine::RefPtr<engine::Node> root_;
    engine::Node* progress_ = nullptr;
    engine::Node* bar_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::Node* badgeText_ = nullptr;
    engine::Node* marker_ = nullptr;
    float p0_ = 0, p1_ = 0;
};

}  // namespace game
