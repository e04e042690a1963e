// The level-win panel of the ten-ticket events: banks the level's tickets once and shows the ten-ticket bar.
#pragma once
#include <functional>
#include <string>

#include "engine/base/ref.h"
#include "engine/nodes/node.h"

namespace game {

struct TenTicketPanelSpec {
    const char* typeName = "TenTicketWinPanel";
    std::string layout;                 ///< scene file with its timeline
    std::string title;                  ///< shown on the title text
    std::function<int()> tickets;       ///< the stored tickets
    std::function<void(int)> add;       ///< banks the level's count (never below 0)
    int* pending = nullptr;             ///< the pool's count of this level; zeroed once banked
};

class TenTicketWinPanel : public engine::Node {
public:
    enum class Motion { None, Rise, Wrap };
    static constexpr float kStartDelay = 47.0f / 60.0f;

    static engine::RefPtr<TenTicketWinPanel> create(TenTicketPanelSpec spec);
    const char* typeName() const override { return spec_.typeName; }

    float oldPercent() const { return h_; }
    float newPercent() const { return w_; }
    Motion motion() const { return motion_; }
    engine::Node* counter() const { return counter_; }
    engine::Node* bar() const { return bar_; }
    engine::Node* badge() const { return badge_; }
    engine::Node* badgeText() const { return badgeText_; }
    engine::Node* marker() const { return marker_; }

private:
    TenTicketWinPanel() = default;
    bool init(TenTicketPanelSpec spec);
    void showTickets(int tickets);

    TenTicketPanelSpec spec_;
    engine::RefPtr<engine::Node> root_;
    engine::Node* counter_ = nullptr;
    engine::Node* bar_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::Node* badgeText_ = nullptr;
    engine::Node* marker_ = nullptr;
    float h_ = 0, w_ = 0;
    Motion motion_ = Motion::None;
};

}  // namespace game
