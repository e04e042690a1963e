// The jackpot drop's home icon and level-win ticket panel.
#include "game/sidegames/jackpot/jackpot_screens.h"

#include <algorithm>

#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/formats.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_tables.h"
#include "game/sidegames/jackpot/jackpot_board.h"
#include "game/sidegames/jackpot/jackpot_state.h"

namespace game {

namespace {
// Builds the home icon that opens the drop board and the panel that animates one won ticket. Both
// go through the jackpot state functions for their counts and keep no copy of the free drops. The
// icon turns leftover tickets into a drop before its first refresh, then updates badge and
// countdown in onRefresh. The panel stores its ticket in init and afterwards only animates, from
// the old count up to the new one, in update.
constexpr int kIconLayout = 1084, kPanelLayout = 1070;
// Distance the marker travels between 0 and 100 percent: at 60 percent it stands at x = 133.2.
constexpr float kMarkerWidth = 222;
}  // namespace

engine::RefPtr<JackpotEventIcon> JackpotEventIcon::create() {
    // Tickets left at five by a stopped level-win turn into their drop here.
    turnJackpotTicketsIntoDrop();
    engine::RefPtr<JackpotEventIcon> icon(new JackpotEventIcon());
    EventIconSpec spec;
    spec.layout = poolString(kIconLayout);
    spec.timeLeft = [] { return static_cast<std::int64_t>(jackpotSecondsLeft()); };
    // The same 172800 that jackpotSecondsLeft passes to activityTimeLeft.
    spec.window = 172800;
    spec.loop = false;
    spec.boardEntry = 242;
    if (!icon->initIcon(std::move(spec))) return nullptr;
    if (auto* b = icon->button()) {
        // A plain pointer, because a counted reference kept by the icon's own button would form a
        // cycle and keep both alive.
        JackpotEventIcon* self = icon.get();
        b->addTouchEventListener([self, b](engine::Ref*, engine::ui::Widget::TouchEventType t) {
            using T = engine::ui::Widget::TouchEventType;
            if (t == T::Began) {
                b->setScale(0.95f);
                b->setColor({180, 180, 180});
            } else if (t == T::Canceled || t == T::Ended) {
                // A cancelled touch restores the look too, otherwise the button would stay small
                // and grey after the finger slides off.
                b->setScale(1);
                b->setColor({255, 255, 255});
                if (t == T::Ended) self->onJackpotEventIconTouch();
            }
        });
    }
    return icon;
}

void JackpotEventIcon::onJackpotEventIconTouch() {
    playSoundEffect("glassIsLan_cop_parser");
    // A tap during a running transition plays the sound but starts no second scene change.
    if (engine::Director::instance().isInTransition()) return;
    if (auto scene = createJackpotDropScene()) engine::Director::instance().replaceScene(scene);
}

void JackpotEventIcon::onRefresh(std::int64_t left) {
    showBadge(jackpotFreeDrops() > 0, jackpotFreeDrops());
    setLabelText(countdownText(), formatDayClock(left));
}

engine::RefPtr<JackpotWinTicketPanel> JackpotWinTicketPanel::create() {
    engine::RefPtr<JackpotWinTicketPanel> p(new JackpotWinTicketPanel());
    // If init fails the panel is released and null returned, but the ticket added in init stays
    // stored.
    return p->init() ? p : nullptr;
}

bool JackpotWinTicketPanel::init() {
    // The win's ticket, and the drop five of them make, are stored before anything shows.
    from_ = std::clamp(jackpotTicketCount(), 0, 4);
    // Must follow the read of from_, which needs the count before this win. From 4 tickets this
    // stores 5, so the next line turns them into a drop and leaves 0.
    addJackpotTickets(1);
    turned_ = turnJackpotTicketsIntoDrop();

    auto loaded = engine::loadSceneWithTimeline(poolString(kPanelLayout));
    if (!loaded) return false;
    root_ = loaded.root;
    timeline_ = loaded.timeline;
    addChild(root_.get());
    timeline_->gotoFrameAndPlay(0, 275, false);
    engine::Node* variant = poolDescendant(root_.get(), 140);
    title_ = poolDescendant(variant, 400);
    tickets_ = poolDescendant(variant, 402);
    bar_ = poolDescendant(variant, 404);
    marker_ = poolDescendant(poolDescendant(variant, 408), 230);
    badge_ = poolDescendant(variant, 238);
    badgeText_ = poolDescendant(badge_, 194);
    refreshJackpotWinTicketPanel();
    scheduleUpdate();
    return true;
}

void JackpotWinTicketPanel::show(float percent, int shownTickets) {
    setLabelText(tickets_, std::to_string(shownTickets) + "/5");
    setBarPercent(bar_, percent);
    // Same scale as the bar, so the marker stays at its tip.
    if (marker_) marker_->setPositionX(percent / 100.0f * kMarkerWidth);
}

void JackpotWinTicketPanel::refreshJackpotWinTicketPanel() {
    setLabelText(title_, localizedString(319));
    if (badge_) badge_->setVisible(jackpotFreeDrops() > 0);
    setLabelText(badgeText_, std::to_string(jackpotFreeDrops()));
    // Starts from the old count, 3 giving "3/5" and 60 percent, although the badge above already
    // includes a drop made by this win.
    show(static_cast<float>(from_) / 5.0f * 100.0f, from_);
}

void JackpotWinTicketPanel::update(float dt) {
    progress_ = std::min(1.0f, progress_ + dt * 0.5f);
    const float tickets = static_cast<float>(from_) + progress_;
    // The cast gives 0 until progress_ reaches 1, so the bar glides while the number waits: from
    // 3, halfway through, the bar is at 70 percent and the text still says "3/5".
    show(tickets / 5.0f * 100.0f, from_ + static_cast<int>(progress_));
    if (progress_ >= 1.0f) {
        unscheduleUpdate();
        // A full bar stands for the drop already stored: the panel leaves.
        if (turned_) setVisible(false);
    }
}

}  // namespace game
