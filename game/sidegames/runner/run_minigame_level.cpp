// The run mini-game in levels: the HUD ticket pool and the level-win ticket panel.
#include "game/sidegames/runner/run_minigame_level.h"

#include <string>

#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "game/app/node_helpers.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/progress/hud/ticket_pool.h"
#include "game/progress/hud/win_panel_bar.h"
#include "game/sidegames/runner/run_game_state.h"
#include "game/sidegames/runner/run_minigame_ui.h"

namespace game {

// Carries the tickets collected in a level from the HUD to the win panel. One shared counter holds
// them: the pool is built with its address, and the panel banks it and sets it to zero. The panel
// takes the old forecast and draws it, then banks, then takes the new forecast and runs the bar
// between the two percentages. The final texts come when the bar arrives, or at once when there is
// no leg to run.
int RunMiniGameTicketPool::collectedRunTickets = 0;

namespace {

// Builds the pool while the program's statics are set up, before a level asks for it.
const bool kPoolMade = (RunMiniGameTicketPool::pool(), true);

RunMiniGameStageForecast forecastNow() {
    RunMiniGameStageForecast f = forecastRunMiniGameStages();
    // percentOf divides by nextCost, so a cost of 0 is raised to 1 here.
    if (f.nextCost == 0) f.nextCost = 1;
    return f;
}

// Share of the next cost already covered: rest 3 of cost 4 gives 75.
float percentOf(const RunMiniGameStageForecast& f) {
    return static_cast<float>(f.rest) / static_cast<float>(f.nextCost) * 100.0f;
}

}  // namespace

TicketPool& RunMiniGameTicketPool::pool() {
    static TicketPool p({kRunPoolTimeline, kRunTicketScene, kRunPoolCountBox, [] { return runMiniGameTimeLeft() > 0; },
                         &RunMiniGameTicketPool::collectedRunTickets});
    return p;
}

void setupRunMiniGameTicketPool(engine::Node* poolNode, engine::Node* hud) {
    (void)kPoolMade;
    RunMiniGameTicketPool::pool().attach(poolNode, hud);
}
void refreshRunMiniGameTicketPool() { RunMiniGameTicketPool::pool().refresh(); }
void addRunMiniGameTicket(engine::Vec2 worldPos, int count) { RunMiniGameTicketPool::pool().fly(worldPos, count); }

engine::RefPtr<RunMiniGameWinTicketPanel> RunMiniGameWinTicketPanel::create() {
    engine::RefPtr<RunMiniGameWinTicketPanel> p(new RunMiniGameWinTicketPanel());
    return p->init() ? p : nullptr;
}

bool RunMiniGameWinTicketPanel::init() {
    auto loaded = engine::loadSceneWithTimeline(poolString(kRunWinPanelScene));
    if (!loaded) return false;
    root_ = loaded.root;
    addChild(root_.get());
    loaded.timeline->gotoFrameAndPlay(0, 275, false);
    engine::Node* board = poolDescendant(root_.get(), 297);
    if (!board) return false;
    setTextFromId(poolDescendant(board, 400), 349);
    progress_ = poolDescendant(board, 402);
    bar_ = poolDescendant(board, 404);
    ready_ = poolDescendant(board, 238);
    // The marker is optional, so its absence doesn't fail init, unlike a missing board.
    if (engine::Node* holder = poolDescendant(board, 408)) marker_ = poolDescendant(holder, 230);

    // Must be read before the banking below, or the bar would start at its end position.
    const RunMiniGameStageForecast before = forecastNow();
    p0_ = percentOf(before);
    setLabelText(progress_, std::to_string(before.rest) + "/" + std::to_string(before.nextCost));
    setBarPercent(bar_, p0_);
    if (marker_) marker_->setPositionX(p0_ / 100 * kWinBarWidth);
    if (ready_) ready_->setVisible(false);

    // Banked once, here, and zeroed: a second panel of the same level banks nothing.
    setRunMiniGameTickets(RunMiniGameTicketPool::collectedRunTickets);
    RunMiniGameTicketPool::collectedRunTickets = 0;
    p1_ = percentOf(forecastNow());
    const auto legs = progressLegs(p0_, p1_);
    if (legs.empty()) showTexts();
    else runProgressLegs(this, bar_, marker_, p0_, legs, 0.5f, [this] { showTexts(); });
    return true;
}

// Reads the forecast again, after banking, so the text and the badge count show the new state
// rather than the one drawn in init.
void RunMiniGameWinTicketPanel::showTexts() {
    const RunMiniGameStageForecast now = forecastNow();
    setLabelText(progress_, std::to_string(now.rest) + "/" + std::to_string(now.nextCost));
    if (ready_) {
        ready_->setVisible(hasRunMiniGameTicketsForStage());
        setLabelText(ready_->getChildByName("Text"), std::to_string(now.count));
    }
}

}  // namespace game
