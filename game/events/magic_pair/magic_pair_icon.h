// The magic pair's home icon, its level ticket counter and its level-win progress panel.
#pragma once
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/nodes/node.h"
#include "game/app/event_icon_base.h"

namespace game {

class TicketPool;

class MagicPairEventIcon : public EventIconBase {
public:
    static engine::RefPtr<MagicPairEventIcon> create();  // initMagicPairEventIcon
    const char* typeName() const override { return "MagicPairEventIcon"; }
    void refreshMagicPairEventIcon() { refreshIcon(); }

protected:
    void onRefresh(std::int64_t left) override;

private:
    MagicPairEventIcon() = default;
};

// The level screen's counter of the magic pair tickets collected in the running level.
struct MagicPairHudIcon {
    // Tickets of the running level; banked (and zeroed) by the win panel, lost otherwise.
    static int levelTicketCount;
    static TicketPool& pool();
};
void attachTicketCounter(engine::Node* placeholder, engine::Node* hud);
void refreshTicketCounter();
// A cleared card's n tickets from its world position: counted at once, shown when they land.
void flyTicketsToCounter(engine::Vec2 point, int n);

class MagicPairProgressPopup : public engine::Node {
public:
    static engine::RefPtr<MagicPairProgressPopup> create();
    const char* typeName() const override { return "MagicPairProgressPopup"; }
    float oldPercent() const { return old_; }
    float newPercent() const { return new_; }
    engine::Node* badge() const { return badge_; }
    engine::Node* playsText() const { return plays_; }
    engine::Node* progressText() const { return progress_; }
    engine::Node* bar() const { return bar_; }
    engine::Node* marker() const { return marker_; }

private:
    MagicPairProgressPopup() = default;
    bool init();
    void showValues();
    engine::RefPtr<engine::Node> root_;
    engine::Node* badge_ = nullptr;
    engine::Node* plays_ = nullptr;
    engine::Node* progress_ = nullptr;
    engine::Node* bar_ = nullptr;
    engine::Node* marker_ = nullptr;
    float old_ = 0, new_ = 0;
};

}  // namespace game
