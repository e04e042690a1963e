// The shell tower's home icon and its level-win ticket panel.
#include "game/events/tower/shell_tower_icon.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/formats.h"
#include "game/app/home_scene.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/theme_styler.h"
#include "game/events/tower/shell_tower_panel.h"
#include "game/events/tower/shell_tower_state.h"
#include "game/events/tower/shell_tower_ui.h"
#include "game/progress/hud/win_panel_bar.h"

namespace game {

// Provides the tower's home icon, which shows tickets and time left and opens the event panel, and
// the panel that plays a newly won ticket into a bar of ten. The win panel reads the count once,
// then its frame updates move the bar from one ticket below that count up to it.
engine::RefPtr<ShellTowerEventIcon> ShellTowerEventIcon::create() {
    engine::RefPtr<ShellTowerEventIcon> icon(new ShellTowerEventIcon());
    EventIconSpec spec;
    spec.layout = poolString(kShellIconScene);
    spec.timeLeft = [] { return static_cast<std::int64_t>(shellTowerTimeLeft()); };
    spec.window = kShellWindow;
    spec.loop = false;
    spec.boardEntry = 242;
    spec.screenName = kShellPanelName;
    spec.screenZ = 1;
    spec.createScreen = []() -> engine::RefPtr<engine::Node> {
        playSoundEffect(kClickSound);
        return createShellTowerEventPanel();
    };
    return icon->initIcon(std::move(spec)) ? icon : nullptr;
}

void ShellTowerEventIcon::onRefresh(std::int64_t left) {
    // The badge condition holds only at exactly 10 tickets, the full count.
    showBadge(shellTicketCount() == 10, shellTicketCount());
    setLabelText(countdownText(), formatDayClock(left));
}

engine::RefPtr<ShellTowerWinTicketPanel> ShellTowerWinTicketPanel::create() {
    engine::RefPtr<ShellTowerWinTicketPanel> p(new ShellTowerWinTicketPanel());
    return p->init() ? p : nullptr;
}

bool ShellTowerWinTicketPanel::init() {
    auto loaded = engine::loadSceneWithTimeline(poolString(kShellWinScene));
    if (!loaded) return false;
    root_ = loaded.root;
    addChild(root_.get());
    loaded.timeline->gotoFrameAndPlay(0, 35, false);
    engine::Node* box = poolDescendant(root_.get(), 140);
    // Without the box the build fails and create() gives null.
    if (!box) return false;
    setTextFromId(poolDescendant(box, 400), 254);
    progress_ = poolDescendant(box, 402);
    bar_ = poolDescendant(box, 404);
    full_ = poolDescendant(box, 238);
    if (engine::Node* holder = poolDescendant(box, 408)) marker_ = poolDescendant(holder, 230);
    // Already includes the won ticket, so the animation starts at tickets_ - 1.
    tickets_ = shellTicketCount();
    if (full_) full_->setVisible(tickets_ == 10);
    show(0);
    scheduleUpdate();
    return true;
}

void ShellTowerWinTicketPanel::show(float p) {
    // p runs from 0 to 1. With 4 tickets the text stays "3/10" until p reaches 1 and then turns to
    // "4/10", while the bar glides from 30 to 40 percent.
    setLabelText(progress_, std::to_string(tickets_ + static_cast<int>(std::floor(p)) - 1) + "/10");
    const float percent = (p + static_cast<float>(tickets_) - 1) / 10.0f * 100.0f;
    setBarPercent(bar_, percent);
    // Keeps the marker at the end of the bar's filled part.
    if (marker_) marker_->setPositionX(percent / 100 * kWinBarWidth);
}

void ShellTowerWinTicketPanel::update(float dt) {
    // Half a unit per second makes the move last two seconds. The cap makes p_ land on exactly 1,
    // which the text needs for its last step and the test below for stopping the updates.
    p_ = std::min(1.0f, p_ + dt * 0.5f);
    show(p_);
    if (p_ >= 1.0f) unscheduleUpdate();
}

}  // namespace game
