// The merge event's home icon, its ticket counter in the level screen and its level-win ticket panel.
#include "game/merge/event/merge_event_icon.h"

#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "engine/scenefiles/scene_loader.h"
#include "game/app/home_scene.h"
#include "game/app/formats.h"
#include "game/app/node_helpers.h"
#include "game/app/popup.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/merge/items/merge_assets.h"
#include "game/merge/board/merge_chests.h"
#include "game/merge/event/merge_event_screen.h"
#include "game/merge/event/merge_event_state.h"
#include "game/merge/popups/merge_reward_popups.h"
#include "game/progress/hud/ticket_pool.h"
#include "game/progress/hud/win_panel_bar.h"

namespace game {
namespace {

// Gives the merge event its home icon with a countdown, the level's ticket counter and the panel
// shown after a win. The counter's static calls all go to one shared pool, where the level's
// tickets wait. The win panel then moves that count into the stored tickets and runs its bar from
// the old progress to the new. The icon opens either the welcome or the event screen.
int gPending = 0;

TicketPool& pool() {
    // Built on first use and kept for the whole run, with the address of gPending. The time test
    // is a lambda, so the pool can ask for the event's state at the moment it needs it.
    static TicketPool p({kPoolMergeTicketHud, kPoolMergeTicket, 451, [] { return mergeEventSecondsLeft() > 0; }, &gPending});
    return p;
}

}  // namespace

std::string mergeIconTimeText(std::int64_t left) {
    // Exactly 86400 seconds still reads as a duration, while 86401 gives 1 + 1 = 2 before the
    // text.
    if (left <= 86400) return formatDuration(left);
    return std::to_string(left / 86400 + 1) + " " + localizedString(438);
}

engine::RefPtr<MergeEventIcon> MergeEventIcon::create() {
    engine::RefPtr<MergeEventIcon> icon(new MergeEventIcon());
    EventIconSpec spec;
    spec.layout = poolString(kPoolMergeIcon);
    spec.timeLeft = [] { return static_cast<std::int64_t>(mergeEventSecondsLeft()); };
    spec.window = kMergeEventSeconds;
    spec.screenName = kMergeScreenName;
    spec.createScreen = []() -> engine::RefPtr<engine::Node> {
        // The first entry goes through the welcome, which opens the screen itself.
        if (mergeWelcomeDue()) {
            // Without a home scene the running scene becomes the parent of the welcome.
            engine::Node* home = HomeScene::current();
            openMergeEntry(home ? home : engine::Director::instance().getRunningScene());
            return nullptr;
        }
        return Popup::create<MergeEventScreen>();
    };
    spec.screenZ = 50;
    // The spec is moved away here, so all its fields have to be set before this call.
    if (!icon->initIcon(std::move(spec))) return nullptr;
    if (icon->sceneRoot()) icon->sceneRoot()->setScale(1.2f);
    return icon;
}

void MergeEventIcon::onRefresh(std::int64_t left) { setLabelText(countdownText(), mergeIconTimeText(left)); }

// ---- ticket counter ----

int& MergeTicketCounter::count() { return pool().count(); }
void MergeTicketCounter::attach(engine::Node* holder, engine::Node* parent) { pool().attach(holder, parent); }
void MergeTicketCounter::flyTicketsFrom(engine::Vec2 world, int n) { pool().fly(world, n); }
void MergeTicketCounter::resetForLevel() { pool().resetForLevel(); }
engine::Node* MergeTicketCounter::holder() { return pool().holder(); }

// ---- win panel ----

engine::RefPtr<MergeTicketProgressPanel> MergeTicketProgressPanel::create() {
    engine::RefPtr<MergeTicketProgressPanel> p(new MergeTicketProgressPanel());
    if (!p->init()) return nullptr;
    return p;
}

bool MergeTicketProgressPanel::init() {
    root_ = engine::loadSceneFile(poolString(kPoolMergeTicketPanel));
    if (!root_) return false;
    addChild(root_);
    setTextFromString(engine::findChild(root_.get(), "Text_Title"), localizedString(389));
    badge_ = engine::findChild(root_.get(), "Node_Badge");
    badgeText_ = badge_ ? engine::findChild(badge_, "Text") : nullptr;
    progress_ = engine::findChild(root_.get(), "Text_Progress");
    bar_ = engine::findChild(root_.get(), "Bar_Progress");
    marker_ = engine::findChild(root_.get(), "Node_Marker");
    // Shows the totals before banking, so the texts agree with the bar's starting point while it
    // runs.
    showTexts();
    // Has to be read before the tickets are added, as afterwards the old progress is gone.
    p0_ = mergeTicketProgress().percent;
    // Banked once: the level's count is zeroed in the same step, so no second panel banks it.
    addMergeTickets(MergeTicketCounter::count());
    MergeTicketCounter::count() = 0;
    // The end can lie below the start: with 12 stored tickets and 5 new ones, p0_ is 80 and p1_
    // about 13.3, since 17 % 15 is 2 and a chest was filled on the way.
    p1_ = mergeTicketProgress().percent;
    auto legs = progressLegs(p0_, p1_);
    // With nothing to animate the texts are brought up to date at once; otherwise that waits for
    // the end of the run.
    if (legs.empty()) {
        showTexts();
        return true;
    }
    runProgressLegs(this, bar_, marker_, p0_, std::move(legs), 0.78333336f, [this] { showTexts(); });
    return true;
}

// Reads the stored totals on each call, so the same method shows the old numbers before banking
// and the new ones after. The badge is hidden at zero chests.
void MergeTicketProgressPanel::showTexts() {
    const MergeTicketProgress p = mergeTicketProgress();
    if (badge_) badge_->setVisible(p.chests > 0);
    setLabelText(badgeText_, std::to_string(p.chests));
    setLabelText(progress_, std::to_string(p.progress) + "/" + std::to_string(kMergeTicketsPerChest));
}

}  // namespace game
