// The shell tower's home icon and its level-win ticket panel.
#pragma once
#include "engine/base/ref.h"
#include "engine/nodes/node.h"
#include "game/app/event_icon_base.h"

namespace engine::ui {
class Button;
}

namespace game {

class ShellTowerEventIcon : public EventIconBase {
public:
    static engine::RefPtr<ShellTowerEventIcon> create();
    const char* typeName() const override { return "ShellTowerEventIcon"; }

protected:
    void onRefresh(std::int64_t left) override;

private:
    ShellTowerEventIcon() = default;
};

// Shows the ticket a won level added (the win screen adds it first).
class ShellTowerWinTicketPanel : public engine::Node {
public:
    static engine::RefPtr<ShellTowerWinTicketPanel> create();
    const char* typeName() const override { return "ShellTowerWinTicketPanel"; }
    engine::Node* progressText() const { return progress_; }
    engine::Node* bar() const { return bar_; }
    engine::Node* fullMark() const { return full_; }
    void update(float dt) override;

private:
    ShellTowerWinTicketPanel() = default;
    bool init();
    void show(float p);
    engine::RefPtr<engine::Node> root_;
    engine::Node* progress_ = nullptr;
    engine::Node* bar_ = nullptr;
    engine::Node* full_ = nullptr;
    engine::Node* marker_ = nullptr;
    int tickets_ = 0;
    float p_ = 0;
};

}  // namespace game
