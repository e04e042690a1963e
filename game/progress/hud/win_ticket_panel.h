// The level-win row of a dice event: banks the won level's tickets and runs the bar towards the next 3 dice.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/nodes/node.h"

namespace engine {
class Timeline;
}

namespace game {

constexpr int kWinTicketsPerDice = 12;

// Held dice plus 3 for each 12 tickets.
int winTicketBadgeDice(int tickets, int dice);
// The ticket text's 20 counts from percent `from` to `to` (up to 12 when the bar wraps, to < from).
std::vector<int> winTicketCounts(float from, float to);

struct WinTicketPanelSpec {
    std::string layout;
    std::function<int()> tickets;
    std::function<void(int)> addTickets;
    std::function<int()> dice;
    int earned = 0;
    // The ticket text counts in 20 steps while the bar runs (else it jumps at the end).
    bool countSteps = true;
    float wait = 0.783f;
    std::function<void(engine::Node* title)> title;
};

// Layout nodes under "Panel_Main": Text_Title, Text_Tickets, LoadingBar_Tickets, Image_Marker, Node_Badge (with "Text").
class WinTicketPanel : public engine::Node {
public:
    static engine::RefPtr<WinTicketPanel> create(WinTicketPanelSpec spec);
    const char* typeName() const override { return "WinTicketPanel"; }
    engine::Node* ticketText() const { return tickets_; }
    engine::Node* bar() const { return bar_; }
    engine::Node* marker() const { return marker_; }
    engine::Node* badge() const { return badge_; }
    engine::Node* root() const { return root_.get(); }
    // Visible, with its opening frames 0..35.
    void show();
    void refreshTitle();

protected:
    WinTicketPanel() = default;
    bool initPanel(WinTicketPanelSpec spec);

private:
    void showTexts(int tickets);
    WinTicketPanelSpec spec_;
    engine::RefPtr<engine::Node> root_;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::Node* tickets_ = nullptr;
    engine::Node* bar_ = nullptr;
    engine::Node* marker_ = nullptr;
    engine::Node* badge_ = nullptr;
};

}  // namespace game
