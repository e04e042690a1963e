// The stored-banana counter widget and its twelve-icon fly-in.
#include "game/sidegames/runner/banana_counter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/actions/actions.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "game/app/node_helpers.h"
#include "game/app/random_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/sidegames/runner/run_banana_state.h"

namespace game {

namespace {

// Shows the stored banana count and lets newly stored bananas appear to arrive with flying icons.
// The stored number is the truth and is not changed by the animation: flyBananas() raises held_,
// the label shows the count minus held_, and releaseShown() gives the held part back as icons
// land. A change notification refreshes the label as well, so both paths meet in refresh().
// Bananas must be stored before they are flown, or the label drops below the old count first.
constexpr int kCounterTimeline = 6062, kCounterButton = 186, kIconScene = 6064;
constexpr int kIcons = 12;
constexpr float kFlight = 1.5f;

}  // namespace

int BananaCounter::count() { return storedBananas(); }
void BananaCounter::addBananas(int delta) { addStoredBananas(delta); }

engine::RefPtr<BananaCounter> BananaCounter::bindToLayout(engine::Node* node, engine::Node* parent) {
    if (!node || !parent) return nullptr;
    engine::RefPtr<BananaCounter> c(new BananaCounter());
    c->node_ = node;
    if (auto tl = engine::loadTimeline(poolString(kCounterTimeline))) {
        node->runAction(tl);
        tl->gotoFrameAndPause(0);
    }
    // The node may sit under a different parent than the counter, so its place goes through world
    // space before it is set in the new parent's space.
    if (node->getParent()) c->setPosition(parent->convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition())));
    parent->addChild(c.get());
    if (engine::Node* button = poolDescendant(node, kCounterButton)) c->text_ = button->getChildByName("Text");
    c->refresh();
    engine::Node* self = c.get();
    c->observe(kBananaCountChanged, [self](engine::Ref*) { static_cast<BananaCounter*>(self)->refresh(); });
    return c;
}

// With 50 stored and 20 still flying the label reads 30; the floor covers bananas being spent
// during a flight.
int BananaCounter::shownCount() const { return std::max(0, count() - held_); }

void BananaCounter::refresh() { setLabelText(text_, std::to_string(shownCount())); }

void BananaCounter::releaseShown(int n) {
    held_ = std::max(0, held_ - n);
    refresh();
}

// For 30 bananas each icon releases 2 and the last step releases the other 6; below 12 the icons
// release nothing and the whole amount comes at the end. Overlapping flights simply add to held_.
void BananaCounter::flyBananas(engine::Vec2 worldPoint, int amount) {
    if (amount <= 0) return;
    playSoundEffect("glassIsLan_bui_inspector");
    held_ += amount;
    refresh();
    const engine::Vec2 from = convertToNodeSpace(worldPoint);
    const engine::Vec2 to{-50, 0};
    float longest = 0;
    for (int i = 0; i < kIcons; ++i) {
        auto loaded = engine::loadSceneWithTimeline(poolString(kIconScene));
        if (!loaded) {
            // An icon that cannot be loaded gives its share back at once; otherwise that part
            // would stay held and the label would remain too low.
            releaseShown(amount / kIcons);
            continue;
        }
        engine::RefPtr<engine::Node> icon = loaded.root;
        loaded.timeline->gotoFrameAndPlay(0, 11, true);
        icon->setPosition(from);
        icon->setRotation(static_cast<float>(randomInt() % 360));
        icon->setVisible(false);
        addChild(icon.get());
        ++inFlight_;
        // Icons start 0.04 s apart with up to 0.04 s of jitter, so the latest possible start is
        // 0.48 s.
        const float wait = static_cast<float>(i) * 0.04f + static_cast<float>(randomInt() % 3) * 0.02f;
        longest = std::max(longest, wait);
        const float k = 0.3f + static_cast<float>(randomInt() % 5) * 0.1f;
        const engine::Vec2 side = fixedCurveControlPoint(from, to, k, 0.5f);
        const int share = amount / kIcons;
        const bool first = i == 0;
        engine::Node* self = this;
        engine::Node* raw = icon.get();
        icon->runAction(engine::Sequence::create(
            engine::DelayTime::create(wait), engine::Show::create(),
            engine::BezierTo::create(kFlight, side, side, to), engine::CallFunc::create([self, raw, share, first] {
                auto* c = static_cast<BananaCounter*>(self);
                --c->inFlight_;
                if (first) playSoundEffect("glassIsLan_tab_argument");
                c->releaseShown(share);
                raw->removeFromParent();
            })));
    }
    // The division remainder is released 0.1 s after the last icon lands, which brings the
    // released total to exactly the amount.
    const int rest = amount % kIcons;
    runAfterDelay(this, [this, rest] { releaseShown(rest); }, longest + 0.1f + kFlight);
}

}  // namespace game
