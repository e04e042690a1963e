// The panda maze in levels: the HUD ticket counter and the level-win ticket panel.
#include "game/sidegames/maze/panda_maze_level.h"

#include <string>

#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "game/app/node_helpers.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/progress/hud/ticket_pool.h"
#include "game/progress/hud/win_panel_bar.h"
#include "game/sidegames/maze/panda_maze_state.h"
#include "game/sidegames/maze/panda_maze_ui.h"

namespace game {

// Counts tickets won during a level and turns them into plays when the level is won. The HUD pool
// and the win panel share this one counter: the pool holds its address, and the panel adds its
// value to the stored tickets and sets it back to 0. The panel must therefore be built after the
// level's last ticket is counted and before the counter is reset for another level.
int PandaMazeTicketPool::count = 0;

namespace {

bool windowOpen() {
    const int left = pandaMazeTimeLeft();
    // Open for 1 up to and including kMazeWindow: at left == kMazeWindow the test is kMazeWindow -
    // 1 < kMazeWindow, which holds, while 0 and negative values are closed.
    return left > 0 && left - 1 < kMazeWindow;
}

// The comma expression calls pool() for its side effect, so the pool is constructed during static
// initialization and not first when a level attaches it.
const bool kPoolMade = (PandaMazeTicketPool::pool(), true);

PandaMazePlays playsNow() {
    PandaMazePlays p = pandaMazeTicketPlays();
    // The win panel divides by cost, so 0 becomes 1 here; the texts then show 1 as well.
    if (p.cost == 0) p.cost = 1;
    return p;
}

}  // namespace

TicketPool& PandaMazeTicketPool::pool() {
    // A function-local static is built on the first call, so pool() works even when another file's
    // static initialization calls it first.
    static TicketPool p({kMazePoolTimeline, kMazeTicketScene, 451, windowOpen, &PandaMazeTicketPool::count});
    return p;
}

void attachPandaMazeTicketPool(engine::Node* counterNode, engine::Node* parent) {
    (void)kPoolMade;
    PandaMazeTicketPool::pool().attach(counterNode, parent);
}
void refreshPandaMazeTicketPool() { PandaMazeTicketPool::pool().refresh(); }
void refreshPandaMazeTicketPoolVisibility() { PandaMazeTicketPool::pool().refreshVisibility(); }
void flyPandaMazeTicketToPool(engine::Vec2 fromWorld, int n) { PandaMazeTicketPool::pool().fly(fromWorld, n); }

engine::RefPtr<PandaMazeWinTicketPanel> PandaMazeWinTicketPanel::create() {
    engine::RefPtr<PandaMazeWinTicketPanel> p(new PandaMazeWinTicketPanel());
    return p->init() ? p : nullptr;
}

bool PandaMazeWinTicketPanel::init() {
    auto loaded = engine::loadSceneWithTimeline(poolString(kMazeWinPanelScene));
    // Leaving here happens before the banking below, so a scene that fails to load neither adds
    // the tickets nor clears the counter.
    if (!loaded) return false;
    root_ = loaded.root;
    addChild(root_.get());
    loaded.timeline->gotoFrameAndPlay(0, 275, false);
    engine::Node* r = root_.get();
    setTextFromString(r->findDescendantByName("Text_Title"), localizedFromCatalog(kMazeCatalog, 14));
    plays_ = r->findDescendantByName("Text_Plays");
    progress_ = r->findDescendantByName("Text_Progress");
    ready_ = r->findDescendantByName("Image_Ready");
    bar_ = r->findDescendantByName("LoadingBar_Progress");
    marker_ = r->findDescendantByName("Image_Marker");

    // Must be read before the tickets are added, because the bar starts from this state.
    const PandaMazePlays before = playsNow();
    setLabelText(plays_, std::to_string(before.plays));
    setLabelText(progress_, std::to_string(before.rest) + "/" + std::to_string(before.cost));
    if (ready_) ready_->setVisible(hasPandaMazeTickets());
    // A rest of 4 at a cost of 10 gives 40, and the marker then sits at 0.4 of kWinBarWidth.
    p0_ = static_cast<float>(before.rest) / static_cast<float>(before.cost) * 100.0f;
    setBarPercent(bar_, p0_);
    if (marker_) marker_->setPositionX(p0_ / 100 * kWinBarWidth);

    // Banked once, here, and zeroed: a second panel of the same level banks nothing.
    pandaMazeAddTickets(PandaMazeTicketPool::count);
    PandaMazeTicketPool::count = 0;
    const PandaMazePlays after = playsNow();
    p1_ = static_cast<float>(after.rest) / static_cast<float>(after.cost) * 100.0f;
    auto legs = progressLegs(p0_, p1_);
    // A whole play completed wraps the bar even when the rest did not fall.
    if (after.plays != before.plays && p1_ >= p0_)
        legs = {{100, (100 - p0_) / 100, false}, {p1_, p1_ / 100, true}};
    // With no movement there is no animation to wait for, so the texts change at once; otherwise
    // the old numbers stay until the legs finish.
    if (legs.empty()) showTexts();
    else runProgressLegs(this, bar_, marker_, p0_, legs, 0.5f, [this] { showTexts(); });
    return true;
}

void PandaMazeWinTicketPanel::showTexts() {
    // Reads the state again, so it shows the banked totals only when called after the tickets are
    // added.
    const PandaMazePlays now = playsNow();
    setLabelText(plays_, std::to_string(now.plays));
    setLabelText(progress_, std::to_string(now.rest) + "/" + std::to_string(now.cost));
    if (ready_) ready_->setVisible(hasPandaMazeTickets());
}

}  // namespace game
