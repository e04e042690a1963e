// The level-win panel of the ten-ticket events.
#include "game/progress/hud/ten_ticket_win_panel.h"

#include <algorithm>
#include <vector>

#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "game/app/node_helpers.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/progress/hud/win_panel_bar.h"

namespace game {

namespace {
// Builds the win panel of a count that wraps at ten: it shows the stored tickets, banks the
// pending ones and runs bar and counter text side by side to the new state. The bar shows the last
// digit times ten, so 23 tickets give 30 percent, while the tens go to the badge. Reading the
// stored count before and after banking gives both ends of the run.
float tenPercent(int tickets) { return static_cast<float>(tickets % 10) * 10.0f; }
}  // namespace

engine::RefPtr<TenTicketWinPanel> TenTicketWinPanel::create(TenTicketPanelSpec spec) {
    engine::RefPtr<TenTicketWinPanel> p(new TenTicketWinPanel());
    return p->init(std::move(spec)) ? p : nullptr;
}

bool TenTicketWinPanel::init(TenTicketPanelSpec spec) {
    spec_ = std::move(spec);
    // Both callbacks are called below without another check, so a spec lacking either is refused
    // before anything is loaded.
    if (!spec_.tickets || !spec_.add) return false;
    auto loaded = engine::loadSceneWithTimeline(spec_.layout);
    if (!loaded) return false;
    root_ = loaded.root;
    addChild(root_.get());
    if (loaded.timeline) loaded.timeline->gotoFrameAndPlay(0, 275, false);
    engine::Node* box = poolDescendant(root_.get(), 4);
    if (!box) return false;
    setTextFromString(poolDescendant(box, 400), spec_.title);
    counter_ = poolDescendant(box, 402);
    bar_ = poolDescendant(box, 404);
    badge_ = poolDescendant(box, 238);
    badgeText_ = badge_ ? poolDescendant(badge_, 194) : nullptr;
    if (engine::Node* holder = poolDescendant(box, 408)) marker_ = poolDescendant(holder, 230);

    // A negative count would leave a negative remainder and a bar below 0, so it is raised to 0.
    const int before = std::max(0, spec_.tickets());
    showTickets(before);
    h_ = tenPercent(before);
    setBarPercent(bar_, h_);
    if (marker_) marker_->setPositionX(h_ / 100 * kWinBarWidth);

    // Banked once, here, and zeroed: a second panel of the same level banks nothing.
    const int collected = spec_.pending ? *spec_.pending : 0;
    if (spec_.pending) *spec_.pending = 0;
    if (collected != 0) spec_.add(collected);
    const int after = std::max(0, spec_.tickets());
    w_ = tenPercent(after);

    if (collected == 0) return true;
    // From 3 tickets, 4 more go from 30 to 70 and rise. 14 more also end at 70 but pass a full
    // ten, which the test on collected catches; 8 plus 5 falls from 80 to 30 and wraps as well.
    motion_ = collected <= 9 && w_ > h_ ? Motion::Rise : Motion::Wrap;
    const float h = h_, w = w_;
    // On a wrap the counter climbs to 10/10 and does not restart; showTickets writes the real
    // digit when the bar run ends.
    const float top = motion_ == Motion::Rise ? w : 100.0f;
    runStepCounter(this, counter_, kStartDelay, [h, top](int k) { return tenTicketCounterText(h, top, k); });
    const auto legs = motion_ == Motion::Rise ? std::vector<ProgressLeg>{{w, 1.0f, false}} : oneSecondWrapLegs(h, w);
    runProgressLegs(this, bar_, marker_, h_, legs, kStartDelay, [this, after] { showTickets(after); });
    return true;
}

void TenTicketWinPanel::showTickets(int tickets) {
    // The badge appears from 10 tickets on; 23 tickets show 2 on it and 3/10 on the counter.
    if (badge_) badge_->setVisible(tickets > 9);
    setLabelText(badgeText_, std::to_string(tickets / 10));
    setLabelText(counter_, std::to_string(tickets % 10) + "/10");
}

}  // namespace game
