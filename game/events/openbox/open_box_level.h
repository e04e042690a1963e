// Open box outside its screen: the home icon, the level HUD ticket pool and the level-win panel.
#pragma once
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/nodes/node.h"
#include "game/progress/hud/plays_win_panel.h"
#include "game/app/event_icon_base.h"

namespace game {

class TicketPool;

enum OpenBoxEntry : int {
    kOpenBoxPanelName = 94,
    kOpenBoxPoolName = 2488,
    kOpenBoxWinPanelScene = 3085,
    kOpenBoxIconScene = 3098,
    kOpenBoxTicketScene = 3180,
    kOpenBoxPoolTimeline = 3181,
    kOpenBoxWinPanelName = 4331,
};
constexpr const char* kOpenBoxCatalog = "fat_open_box.csv";

// The icon: countdown and the openings the tickets pay for.
class OpenBoxEventIcon : public EventIconBase {
public:
    static engine::RefPtr<OpenBoxEventIcon> create();
    const char* typeName() const override { return "OpenBoxEventIcon"; }
    void refreshOpenBoxEventIcon() { refreshIcon(); }

protected:
    void onRefresh(std::int64_t left) override;

private:
    OpenBoxEventIcon() = default;
};

// The tickets of the running level's cleared cards; banked by the win panel, lost otherwise.
struct OpenBoxTicketPool {
    static int count;
    static TicketPool& pool();
};
void attachOpenBoxTicketPool(engine::Node* poolNode, engine::Node* parent);
void refreshOpenBoxTicketPool();
void flyOpenBoxTicketToPool(engine::Vec2 worldPoint, int amount);

// The level-win panel: banks the level's tickets once, when it is built, and runs the bar.
class OpenBoxWinTicketPanel : public PlaysWinPanel {
public:
    static engine::RefPtr<OpenBoxWinTicketPanel> create();

private:
    OpenBoxWinTicketPanel() = default;
};

}  // namespace game
