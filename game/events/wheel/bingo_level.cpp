// Bingo in levels: the HUD ticket pool and the level-win ticket panel.
#include "game/events/wheel/bingo_level.h"

#include <string>

#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "game/app/node_helpers.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/events/wheel/bingo_state.h"
#include "game/events/wheel/bingo_ui.h"
#include "game/progress/hud/ticket_pool.h"
#include "game/progress/hud/win_panel_bar.h"

namespace game {

// Carries a level's bingo tickets from the cleared cards to the bingo record. This one counter is
// shared by the HUD pool, which is handed its address, and by the win panel, which banks it and
// sets it to zero. While it is built, the panel reads the progress before and after banking, and
// those two percentages are the ends of the bar's run.
int BingoTicketPool::count = 0;

namespace {

// A time left above the window length also counts as closed.
bool windowOpen() {
    const int left = bingoEventTimeLeft();
    return left > 0 && left <= kBingoWindowSeconds;
}

// Makes the pool during static initialisation instead of at the first ticket.
const bool kPoolMade = (BingoTicketPool::pool(), true);

struct Progress {
    float draws, leftover, cost;
};
Progress progressNow() {
    // A cost of 0 is raised to 1 because the panel divides by it.
    BingoDraws d = bingoDrawsAffordable();
    if (d.cost == 0) d.cost = 1;
    return {d.draws, d.leftover, d.cost};
}

}  // namespace

TicketPool& BingoTicketPool::pool() {
    // Built once and shared by every caller; windowOpen is passed as a function, so the pool can
    // ask again whenever it needs to.
    static TicketPool p({kBingoPoolTimeline, kBingoTicketScene, 451, windowOpen, &BingoTicketPool::count});
    return p;
}

void setBingoTicketRoot(engine::Node* root, engine::Node* parent) {
    (void)kPoolMade;
    BingoTicketPool::pool().attach(root, parent);
}

void showBingoTicketPool() { BingoTicketPool::pool().refresh(); }

void addBingoTicket(engine::Vec2 position, int n) { BingoTicketPool::pool().fly(position, n); }

engine::RefPtr<BingoWinPopup> BingoWinPopup::create() {
    engine::RefPtr<BingoWinPopup> p(new BingoWinPopup());
    // A panel whose scene or box is not found comes back as null.
    return p->init() ? p : nullptr;
}

bool BingoWinPopup::init() {
    auto loaded = engine::loadSceneWithTimeline(poolString(kBingoWinPanelScene));
    if (!loaded) return false;
    root_ = loaded.root;
    addChild(root_.get());
    loaded.timeline->gotoFrameAndPlay(0, 275, false);
    engine::Node* box = poolDescendant(root_.get(), 297);
    // Leaving here happens before the banking, so the level's tickets stay in the counter.
    if (!box) return false;
    setTextFromString(poolDescendant(box, 400), localizedFromCatalog(kBingoCatalog, 5));
    progress_ = poolDescendant(box, 402);
    bar_ = poolDescendant(box, 404);
    badge_ = poolDescendant(box, 238);
    badgeText_ = badge_ ? badge_->getChildByName("Text") : nullptr;
    if (engine::Node* holder = poolDescendant(box, 408)) marker_ = poolDescendant(holder, 230);

    if (badge_) badge_->setVisible(canAffordBingoDraw());
    // Must be read before addBingoTickets, or the bar would have no old position to start from.
    const Progress before = progressNow();
    setLabelText(badgeText_, std::to_string(static_cast<int>(before.draws)));
    setLabelText(progress_, std::to_string(static_cast<int>(before.leftover)) + "/" + std::to_string(static_cast<int>(before.cost)));
    // A leftover of 30 at a cost of 40 gives 75 percent, and the marker then stands at three
    // quarters of kWinBarWidth.
    p0_ = before.leftover / before.cost * 100;
    setBarPercent(bar_, p0_);
    if (marker_) marker_->setPositionX(p0_ / 100 * kWinBarWidth);

    // Banked once, here, and zeroed: a second panel of the same level banks nothing.
    addBingoTickets(BingoTicketPool::count);
    BingoTicketPool::count = 0;
    const Progress after = progressNow();
    p1_ = after.leftover / after.cost * 100;
    const auto legs = progressLegs(p0_, p1_);
    // With no legs there is nothing to animate and the new texts appear at once; otherwise the old
    // ones stay until the bar has finished.
    if (legs.empty()) showTexts();
    else runProgressLegs(this, bar_, marker_, p0_, legs, 0.5f, [this] { showTexts(); });
    return true;
}

void BingoWinPopup::showTexts() {
    if (badge_) badge_->setVisible(canAffordBingoDraw());
    // Read again from the record, so the texts show what is stored at the moment the bar ends.
    const Progress now = progressNow();
    setLabelText(progress_, std::to_string(static_cast<int>(now.leftover)) + "/" + std::to_string(static_cast<int>(now.cost)));
    setLabelText(badgeText_, std::to_string(static_cast<int>(now.draws)));
}

}  // namespace game
