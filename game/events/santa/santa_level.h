// Santa outside its screen: the home icon, the level HUD ticket pool and the level-win panel.
#pragma once
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/nodes/node.h"
#include "game/progress/hud/plays_win_panel.h"
#include "game/app/event_icon_base.h"

namespace game {

class TicketPool;

class SantaEventIcon : public EventIconBase {
public:
    static engine::RefPtr<SantaEventIcon> create();
    const char* typeName() const override { return "SantaEventIcon"; }
    void refreshSantaEventIcon() { refreshIcon(); }

protected:
    void onRefresh(std::int64_t left) override;

private:
    SantaEventIcon() = default;
};

// The tickets of the running level's cleared cards; banked by the win panel, lost otherwise.
struct SantaTicketPool {
    static int santaLevelTickets;
    static TicketPool& pool();
};
void attachSantaTicketPool(engine::Node* widget, engine::Node* hud);
void refreshSantaTicketPool();
void flySantaTicketToPool(engine::Vec2 worldPosition, int n);

// The level-win panel: banks the level's tickets once, when it is built, and fills the bar.
class SantaWinTicketPanel : public PlaysWinPanel {
public:
    static engine::RefPtr<SantaWinTicketPanel> create();
    engine::Node* fractionText() const { return progressText(); }

private:
    SantaWinTicketPanel() = default;
};

}  // namespace game
