// The monopoly board's home icon and its level-win ticket panel.
#pragma once
#include <vector>

#include "engine/base/ref.h"
#include "engine/nodes/node.h"
#include "game/app/event_icon_base.h"
#include "game/progress/hud/win_ticket_panel.h"

namespace game {

class MonopolyEventIcon : public EventIconBase {
public:
    static engine::RefPtr<MonopolyEventIcon> create();
    const char* typeName() const override { return "MonopolyEventIcon"; }

protected:
    void onRefresh(std::int64_t left) override;

private:
    MonopolyEventIcon() = default;
};

// Dice the badge counts: held dice plus 3 for each 12 tickets.
int monopolyBadgeDice(int tickets, int dice);
// The ticket text's 20 counts from percent `from` to `to` (wrapping through 12 when to < from).
std::vector<int> monopolyTicketCounts(float from, float to);

class MonopolyWinTicketPanel : public WinTicketPanel {
public:
    static constexpr float kWait = 0.783f;
    static engine::RefPtr<MonopolyWinTicketPanel> create();
    const char* typeName() const override { return "MonopolyWinTicketPanel"; }

private:
    MonopolyWinTicketPanel() = default;
};

}  // namespace game
