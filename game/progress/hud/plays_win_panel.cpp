// The level-win panel of the events whose tickets buy plays.
#include "game/progress/hud/plays_win_panel.h"

#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "game/app/node_helpers.h"
#include "game/app/text_setters.h"
#include "game/progress/hud/win_panel_bar.h"

namespace game {

namespace {
// Builds a win panel from a spec: it loads the layout, shows the state before the level's tickets,
// banks them and runs the bar to the state after. The figures come from the spec's callback and
// are read again after banking, so the panel keeps no ticket count of its own. The texts hold the
// old figures until the bar run ends, when showTexts replaces them.
std::string fraction(const PlaysNow& p) {
    return std::to_string(static_cast<int>(p.toward)) + "/" + std::to_string(static_cast<int>(p.cost));
}
}  // namespace

engine::RefPtr<PlaysWinPanel> PlaysWinPanel::create(PlaysWinPanelSpec spec) {
    engine::RefPtr<PlaysWinPanel> p(new PlaysWinPanel());
    return p->initPanel(std::move(spec)) ? p : nullptr;
}

PlaysNow PlaysWinPanel::playsNow() const {
    PlaysNow p = spec_.now ? spec_.now() : PlaysNow{};
    // Cost divides in both percent calculations, so a 0 is replaced before anyone uses it.
    if (p.cost == 0) p.cost = 1;
    return p;
}

bool PlaysWinPanel::initPanel(PlaysWinPanelSpec spec) {
    spec_ = std::move(spec);
    auto loaded = engine::loadSceneWithTimeline(spec_.layout);
    if (!loaded) return false;
    root_ = loaded.root;
    addChild(root_.get());
    if (loaded.timeline) loaded.timeline->gotoFrameAndPlay(0, 275, false);
    engine::Node* box = poolDescendant(root_.get(), 297);
    if (!box) return false;
    setTextFromString(poolDescendant(box, 400), spec_.title);
    progress_ = poolDescendant(box, 402);
    bar_ = poolDescendant(box, 404);
    badge_ = poolDescendant(box, 238);
    badgeText_ = badge_ ? badge_->getChildByName("Text") : nullptr;
    if (engine::Node* holder = poolDescendant(box, 408)) marker_ = poolDescendant(holder, 230);

    if (badge_) badge_->setVisible(spec_.canPlay && spec_.canPlay());
    // Must be read before the bank call, which may change what the callback returns.
    const PlaysNow before = playsNow();
    setLabelText(badgeText_, std::to_string(static_cast<int>(before.plays)));
    setLabelText(progress_, fraction(before));
    // With 3 toward a cost of 4 the bar starts at 75; barFromEmpty starts it at 0 while the text
    // still reads 3/4.
    p0_ = spec_.barFromEmpty ? 0 : before.toward / before.cost * 100;
    setBarPercent(bar_, p0_);
    if (marker_) marker_->setPositionX(p0_ / 100 * kWinBarWidth);

    // Banked once, here, and zeroed: a second panel of the same level banks nothing.
    const int level = spec_.pending ? *spec_.pending : 0;
    // The count was copied to level first, since bank gets its number after this zeroing; bank is
    // called even for 0.
    if (spec_.pending) *spec_.pending = 0;
    if (spec_.bank) spec_.bank(level);
    const PlaysNow after = playsNow();
    p1_ = after.toward / after.cost * 100;
    // From 75 to 25 the bar runs to 100 and then from 0 to 25; equal percents give no legs, and
    // the texts are set at once.
    const auto legs = progressLegs(p0_, p1_);
    moves_ = !legs.empty();
    if (legs.empty()) showTexts();
    else runProgressLegs(this, bar_, marker_, p0_, legs, 0.5f, [this] { showTexts(); });
    return true;
}

void PlaysWinPanel::showTexts() {
    if (badge_) badge_->setVisible(spec_.canPlay && spec_.canPlay());
    const PlaysNow now = playsNow();
    setLabelText(progress_, fraction(now));
    setLabelText(badgeText_, std::to_string(static_cast<int>(now.plays)));
}

}  // namespace game
