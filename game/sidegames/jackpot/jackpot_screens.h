// The jackpot drop's home icon and its level-win ticket panel.
#pragma once
#include "game/app/event_icon_base.h"

namespace engine {
class Timeline;
}

namespace game {

class JackpotEventIcon : public EventIconBase {
public:
    static engine::RefPtr<JackpotEventIcon> create();
    const char* typeName() const override { return "JackpotEventIcon"; }
    // The tap: the board scene replaces the home through the fade.
    void onJackpotEventIconTouch();

protected:
    void onRefresh(std::int64_t left) override;
};

// Shows the ticket bar rising from the old count to the new one in 2 s; the ticket itself and the
// free drop it may make are stored before it shows.
class JackpotWinTicketPanel : public engine::Node {
public:
    static engine::RefPtr<JackpotWinTicketPanel> create();
    const char* typeName() const override { return "JackpotWinTicketPanel"; }
    void refreshJackpotWinTicketPanel();
    void update(float dt) override;
    float progress() const { return progress_; }

private:
    JackpotWinTicketPanel() = default;
    bool init();
    void show(float percent, int shownTickets);

    engine::RefPtr<engine::Node> root_;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::Node *title_ = nullptr, *tickets_ = nullptr, *bar_ = nullptr, *marker_ = nullptr, *badge_ = nullptr,
                 *badgeText_ = nullptr;
    int from_ = 0;       // tickets before this win, 0..4
    bool turned_ = false;  // this win made a free drop
    float progress_ = 0;
};

}  // namespace game
