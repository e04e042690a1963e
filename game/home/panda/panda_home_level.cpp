// The panda home's level side: the HUD ticket pool and the level-win ticket panel.
#include "game/home/panda/panda_home_level.h"

#include <string>

#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/loading_bar.h"
#include "game/app/node_helpers.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/home/decoration/home_ui.h"
#include "game/home/panda/panda_home_state.h"
#include "game/home/panda/panda_home_ui.h"
#include "game/progress/hud/ticket_pool.h"
#include "game/progress/hud/win_panel_bar.h"

namespace game {

// Carries a level's event tickets from cleared cards to the event state. The HUD attaches its slot
// to one shared pool, tickets fly into it, and PandaHomeTicketPool::count holds what is gathered
// but not yet banked. Building the win panel reads the plays for its first texts, banks the count
// and zeroes it, then reads the plays again for the bar's end. The two reads must stay on either
// side of the banking, or the panel has no change to show.
int PandaHomeTicketPool::count = 0;

namespace {

// The last second still shows the pool; 0, a negative value or more than kPandaWindowSeconds does
// not.
bool windowShowsPool() {
    std::int64_t left = pandaHomeTimeLeft();
    return left >= 1 && left <= kPandaWindowSeconds;
}

// Built on the first call and kept from then on, so attach, refresh and fly share one pool, which
// holds the address of count.
TicketPool& pool() {
    static TicketPool p({kPandaPoolTimeline, kPandaTicketScene, 451, windowShowsPool, &PandaHomeTicketPool::count});
    return p;
}

// Its initialiser makes the pool during static initialisation instead of at the first attach.
const bool kPoolMade = (pool(), true);

}  // namespace

void attachPandaHomeTicketPool(engine::Node* slotNode, engine::Node* hud) {
    (void)kPoolMade;
    // The slot already sits in the HUD's tree; the pool adds no node of its own.
    pool().attach(slotNode, hud);
}

void refreshPandaHomeTicketPool() { pool().refresh(); }

void refreshPandaHomePoolVisibility() { pool().refreshVisibility(); }

void flyPandaHomeTicketToPool(engine::Vec2 from, int n) { pool().fly(from, n); }

engine::RefPtr<PandaHomeWinTicketPanel> PandaHomeWinTicketPanel::create() {
    engine::RefPtr<PandaHomeWinTicketPanel> p(new PandaHomeWinTicketPanel());
    return p->init() ? p : nullptr;
}

bool PandaHomeWinTicketPanel::init() {
    auto loaded = engine::loadSceneWithTimeline(poolString(kPandaWinPanelScene));
    if (!loaded) return false;
    root_ = loaded.root;
    addChild(root_.get());
    loaded.timeline->gotoFrameAndPlay(0, 275, false);
    engine::Node* box = homeChild(root_.get(), 297);
    // Leaving here keeps the level's count as it was, because the banking comes further down.
    if (!box) return false;
    setTextFromId(homeChild(box, 400), 639);
    progress_ = homeChild(box, 402);
    bar_ = homeChild(box, 404);
    badge_ = homeChild(box, 238);
    if (engine::Node* holder = homeChild(box, 408)) marker_ = homeChild(holder, 230);

    if (badge_) badge_->setVisible(pandaHomeHasTicketsForStep());
    PandaHomePlays before = pandaHomePlays();
    // A next cost of 0 is taken as 1, here for the text and below as the divisor of the
    // percentage.
    int cost = before.nextCost == 0 ? 1 : before.nextCost;
    start_ = 0;
    if (badge_) homeSetText(engine::findChild(badge_, "Text"), std::to_string(before.plays));
    homeSetText(progress_, std::to_string(before.one) + "/" + std::to_string(cost));
    homeSetPercent(bar_, static_cast<float>(start_));
    if (marker_) marker_->setPositionX(static_cast<float>(start_) / 100.0f * kWinBarWidth);

    // Banked here, once: the panel is built once per won level.
    pandaHomeAddTickets(PandaHomeTicketPool::count);
    PandaHomeTicketPool::count = 0;

    PandaHomePlays after = pandaHomePlays();
    int costAfter = after.nextCost == 0 ? 1 : after.nextCost;
    // Whole percent, rounded down: 3 towards a cost of 8 gives 300 / 8 = 37.
    end_ = after.one * 100 / costAfter;
    const auto legs = progressLegs(static_cast<float>(start_), static_cast<float>(end_));
    if (!legs.empty()) runProgressLegs(this, bar_, marker_, static_cast<float>(start_), legs, 0.5f, [this] { showTexts(); });
    return true;
}

// Handed to runProgressLegs as its callback. It reads the plays afresh, so the badge and the text
// move on from the figures init drew before banking.
void PandaHomeWinTicketPanel::showTexts() {
    PandaHomePlays now = pandaHomePlays();
    int cost = now.nextCost == 0 ? 1 : now.nextCost;
    if (badge_) {
        badge_->setVisible(pandaHomeHasTicketsForStep());
        homeSetText(engine::findChild(badge_, "Text"), std::to_string(now.plays));
    }
    homeSetText(progress_, std::to_string(now.one) + "/" + std::to_string(cost));
}

}  // namespace game
