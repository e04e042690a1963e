// Home tickets in levels: the HUD counter, the card fly-in and the level-win progress panel.
#pragma once
#include <vector>

#include "engine/base/math.h"
#include "engine/nodes/node.h"
#include "game/progress/hud/win_panel_bar.h"

namespace engine {
class Timeline;
}

namespace game {

// The win panel's legs and percent are the shared bar's (game/progress/win_panel_bar.h).
using HomeProgressLeg = ProgressLeg;
inline float homeProgressPercent(int progress, int cost) { return progressPercent(progress, cost); }
// The counter shows while 1 <= end - now <= the event window.
bool homeTicketHudShows();

class HomeTicketHudIcon : public engine::Node {
public:
    static int count;  // tickets of the current level; not stored
    static HomeTicketHudIcon* current();
    ~HomeTicketHudIcon() override;
    const char* typeName() const override { return "HomeTicketHudIcon"; }
    engine::Node* sceneNode() const { return node_.get(); }
    engine::Node* countText() const { return text_; }

private:
    friend void attachHomeTicketHud(engine::Node* node, engine::Node* holder);
    friend void flyHomeTicketToHud(engine::Vec2 worldPoint, int n);
    HomeTicketHudIcon() = default;
    engine::RefPtr<engine::Node> node_;
    engine::Node* text_ = nullptr;
};

// node: the counter's scene node; holder: the level's bar the counter adds itself to.
void attachHomeTicketHud(engine::Node* node, engine::Node* holder);
void refreshHomeTicketHud();
// A cleared ticket card at worldPoint: n tickets counted at once, shown when the flight lands.
void flyHomeTicketToHud(engine::Vec2 worldPoint, int n);

// The level-win panel: banks the level's tickets when built and fills the bar.
class HomeProgressPopup : public engine::Node {
public:
    static engine::RefPtr<HomeProgressPopup> create();
    const char* typeName() const override { return "HomeProgressPopup"; }
    float shownPercent() const { return old_; }
    float newPercent() const { return new_; }
    engine::Node* badge() const { return badge_; }
    engine::Node* badgeText() const { return badgeText_; }
    engine::Node* progressText() const { return progress_; }
    engine::Node* bar() const { return bar_; }
    engine::Node* marker() const { return marker_; }

private:
    HomeProgressPopup() = default;
    bool init();
    void showState();
    engine::RefPtr<engine::Node> root_;
    engine::Node* title_ = nullptr;
    engine::Node* progress_ = nullptr;
    engine::Node* bar_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::Node* badgeText_ = nullptr;
    engine::Node* marker_ = nullptr;
    float old_ = 0, new_ = 0;
};

}  // namespace game
