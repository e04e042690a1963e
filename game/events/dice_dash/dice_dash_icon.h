// The dice dash's home icon and its level-win status panel.
#pragma once
#include "engine/base/ref.h"
#include "engine/nodes/node.h"
#include "game/app/event_icon_base.h"
#include "game/progress/hud/win_ticket_panel.h"

namespace game {

class DiceDashEventIcon : public EventIconBase {
public:
    static engine::RefPtr<DiceDashEventIcon> create();
    const char* typeName() const override { return "DiceDashEventIcon"; }
    // The board once the level map's guide was shown, else the map.
    void onTouch();

protected:
    void onRefresh(std::int64_t left) override;

private:
    DiceDashEventIcon() = default;
};

// Dice the badge counts: held dice plus 3 for each 12 tickets.
int diceDashBadgeDice(int tickets, int dice);

class DiceDashStatusPanel : public WinTicketPanel {
public:
    static constexpr float kWait = 0.783f;
    // The tickets the next panel banks (the level-win screen sets 3 per won level).
    static int startCount;
    static engine::RefPtr<DiceDashStatusPanel> create();
    const char* typeName() const override { return "DiceDashStatusPanel"; }
    void refreshLanguage() { refreshTitle(); }

private:
    DiceDashStatusPanel() = default;
};

}  // namespace game
