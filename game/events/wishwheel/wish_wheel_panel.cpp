// The wish wheel panel.
#include "game/events/wishwheel/wish_wheel_panel.h"

#include <string>

#include "engine/actions/ease_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/fx/particle_system.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/formats.h"
#include "game/app/java_bridge.h"
#include "game/app/node_helpers.h"
#include "game/app/popup_routing.h"
#include "game/app/random_helpers.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/events/wishwheel/wish_wheel_ui.h"

namespace game {
namespace {

// Builds the wish wheel panel from its scene, shows the stored tickets, bonus and pack counts, and
// plays the spin. A tap reaches onButton, which starts spinWishWheel; that takes the result first,
// and everything after it only animates that result. The wheel's stop calls afterStop, which leads
// to popAt and at last to finishSpin, each from an action's callback. spinning_ is set for that
// whole chain and keeps taps, closing and a second spin out until finishSpin clears it.
enum Tag { kClose = 0, kSpin = 1, kBuy = 2 };
constexpr int kBuyRequest = 81;
// Seconds during which further taps on the buy button are ignored after one request is sent.
constexpr float kBuyTapHold = 1.0f;

std::string contentPath() { return poolString(3) + "/" + poolString(4); }

// An end frame below the start frame means a still picture: 0 to -1 pauses on frame 0, while 0 to
// 60 plays. The pointer handed back does not own the timeline, so it is good only while the
// timeline lives on elsewhere.
engine::Timeline* runOwnTimeline(engine::Node* node, int entry, int from, int to, bool loop) {
    if (!node) return nullptr;
    auto t = engine::loadTimeline(poolString(entry));
    if (!t) return nullptr;
    node->runAction(t);
    if (to >= from) t->gotoFrameAndPlay(from, to, loop);
    else t->gotoFrameAndPause(from);
    return t.get();
}

// 1.1 in 0.2 s, `low` in 7/30 s, `mid` in 0.3 s, 1 in 0.1 s; `atLow` runs at the low point.
engine::RefPtr<engine::Sequence> pop(float low, float mid, std::function<void()> atLow, std::function<void()> done,
                                     float peak = 1.1f) {
    using namespace engine;
    // The whole run takes 0.2 + 7/30 + 0.3 + 0.1, about 0.83 seconds, and atLow comes after about
    // 0.43. With a low of 0 the node has no size at that moment, so a text changed there swaps
    // unseen.
    return Sequence::create(ScaleTo::create(0.2f, peak), ScaleTo::create(7.0f / 30.0f, low),
                            CallFunc::create([atLow] { if (atLow) atLow(); }), ScaleTo::create(0.3f, mid),
                            ScaleTo::create(0.1f, 1.0f), CallFunc::create([done] { if (done) done(); }));
}

}  // namespace

// The name given to the child is also the test for an open panel, so a second call on the same
// home returns null. The returned pointer is borrowed; the panel lives as a child of home.
WishWheelPanel* openWishWheelPanel(engine::Node* home) {
    if (!home || home->getChildByName(poolString(kWishPanelName))) return nullptr;
    auto panel = Popup::create<WishWheelPanel>();
    if (!panel) return nullptr;
    home->addChild(panel.get(), 0, poolString(kWishPanelName));
    return panel.get();
}

// Content, wheel area, reward box, wheel and spin button are required, and without one of them the
// panel is not made. Nodes such as the lights, the flag and the badge are optional, and the later
// steps test for them.
bool WishWheelPanel::init() {
    PopupFrame frame;
    frame.openTo = 325;
    frame.closeFrom = 500;
    frame.closeTo = 531;
    // The closing part runs from frame 500 to 531, which is 31 frames, or 31/60 of a second at 60
    // frames a second.
    frame.removeDelay = 31.0f / 60.0f;
    if (!Popup::init(poolString(kWishPanelScene), frame)) return false;
    engine::Node* content = child(contentPath());
    if (!content) return false;
    // Only screens taller than 1280 stretch the content; its width stays 720.
    if (screenSize > 1280) content->setContentSize({720, static_cast<float>(screenSize)});
    if (engine::Node* corner = poolDescendant(child(poolString(3)), 694)) {
        corner->setPositionX(static_cast<float>(layoutShiftX()));
        if (auto* close = dynamic_cast<engine::ui::Button*>(poolDescendant(corner, 7))) {
            styleCloseButton(close);
            close_ = close;
        }
    }
    engine::Node* area = poolDescendant(content, kWishWheelArea);
    rewardBox_ = poolDescendant(content, kWishRewardBox);
    if (!area || !rewardBox_) return false;
    wheel_ = poolDescendant(area, kWishWheel);
    if (!wheel_) return false;
    wheel_->setRotation(static_cast<float>(wishWheelBonusAngle()));

    if (engine::Node* lights = poolDescendant(area, kWishLights)) {
        int i = 0;
        for (const auto& c : lights->getChildren()) {
            // Both loops are 120 frames long but start 60 frames apart, so neighbouring lights run
            // half a cycle out of step.
            if (i % 2) runOwnTimeline(c.get(), kWishLightTimeline, 60, 180, true);
            else runOwnTimeline(c.get(), kWishLightTimeline, 0, 120, true);
            ++i;
        }
    }
    if (engine::Node* more = poolDescendant(area, kWishMoreLights)) {
        for (const auto& c : more->getChildren()) {
            c->setScale(0.6f);
            // rfind with position 0 can match only at the start, so this tests the name's prefix.
            const bool second = c->getName().rfind("NodeWheelLight2", 0) == 0;
            runOwnTimeline(c.get(), second ? kWishLightTimelineC : kWishLightTimelineB, 0, 60, true);
        }
    }
    light_ = poolDescendant(area, kWishWinLight);
    if (light_) light_->setVisible(false);
    if (engine::Node* holder = poolDescendant(area, kWishBurstHolder)) burstOrigin_ = poolDescendant(holder, kWishBurstOrigin);
    if (burstOrigin_) {
        // From here on the node serves only as a position: bursts and sparks are placed at its
        // point but added to burstParent().
        burstOrigin_->removeAllChildren();
        burstOrigin_->setVisible(false);
    }
    flag_ = poolDescendant(area, kWishFlag);

    auto* spin = dynamic_cast<engine::ui::Button*>(poolDescendant(area, kWishSpinButton));
    if (!spin) return false;
    spin_button_ = spin;
    spin->setTag(kSpin);
    ready_ = poolDescendant(spin, kWishReady);
    short_ = poolDescendant(spin, kWishShort);
    if (engine::Node* label = poolDescendant(spin, kWishSpinLabel)) {
        // Language index 0 shows the label as a picture; the others show the catalog text in its
        // place.
        const bool picture = storedLanguageIndex() == 0;
        if (engine::Node* p = poolDescendant(label, kWishLabelPicture)) p->setVisible(picture);
        if (engine::Node* t = poolDescendant(label, kWishLabelText)) {
            t->setVisible(!picture);
            setTextFromString(t, localizedFromCatalog(kSalesCatalog, 18));
        }
        tickets_ = poolDescendant(label, 194);
    }
    runOwnTimeline(poolDescendant(spin, kWishShine), kWishShineTimeline, 0, 60, true);
    setTextFromStringArg(poolDescendant(area, 20), localizedFromCatalog(kTreasureWheelCatalog, 25), 2);
    setTextFromStringArg(poolDescendant(rewardBox_, 20), localizedFromCatalog(kTreasureWheelCatalog, 26), 2);

    badge_ = poolDescendant(rewardBox_, kWishBonusBadge);
    if (badge_) {
        bonus_ = poolDescendant(badge_, kWishBonusText);
        badgeLabel_ = poolDescendant(badge_, 11);
        setTextFromString(badgeLabel_, localizedFromCatalog(kSalesCatalog, 1));
        if (engine::Node* glow = poolDescendant(badge_, kWishBadgeGlow)) {
            glow->setScale(1.3f);
            // Rests on frame 0 and is remembered, so that popAt can play it when the bonus rises.
            glowTimeline_ = runOwnTimeline(glow, kWishBadgeGlowTimeline, 0, -1, false);
        }
    }
    // The count labels are consecutive pool entries, so the pack entry is simply added to the
    // first one.
    for (int e = 0; e < kWishWheelPackEntries; ++e) counts_[static_cast<std::size_t>(e)] = poolDescendant(rewardBox_, kWishFirstCount + e);

    auto* buy = dynamic_cast<engine::ui::Button*>(poolDescendant(rewardBox_, kWishBuyButton));
    if (buy) {
        buy->setTag(kBuy);
        styleButton85(buy);
        setTextFromString(buy->getChildByName("Text"), localizedFromCatalog(kTreasureWheelCatalog, 27));
        using namespace engine;
        // Only the width breathes, between 0.97 and 1.03 in a cycle of one second; the height
        // stays at 1.
        buy->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.5f, 0.97f, 1.0f), ScaleTo::create(0.5f, 1.03f, 1.0f))));
        buy_ = buy;
    }
    onTags({kSpin, kBuy}, [this](int tag) { onButton(tag); });
    // Has to follow the lookups above, since it writes through the pointers they filled.
    refreshWishWheelPanel();
    return true;
}

// Takes all its values from the stored state, so it can be called again after any change to that
// state.
void WishWheelPanel::refreshWishWheelPanel() {
    setLabelText(bonus_, std::to_string(wishWheelBonusPercent()) + "%");
    setLabelText(tickets_, std::to_string(wishWheelTickets()) + "/10");
    for (int e = 0; e < kWishWheelPackEntries; ++e)
        setLabelText(counts_[static_cast<std::size_t>(e)], "x" + formatThousands(packCount(e)));
    const bool ready = wishWheelTickets() >= kWishWheelSpinCost;
    if (ready_) ready_->setVisible(ready);
    if (short_) short_->setVisible(!ready);
    // A refresh inside a spin's sequence leaves its buttons off until the sequence ends.
    if (!spinning_) {
        if (auto* b = dynamic_cast<engine::ui::Button*>(spin_button_)) b->setEnabled(true);
    }
}

void WishWheelPanel::onButton(int tag) {
    if (spinning_) return;
    switch (tag) {
    case kSpin:
        if (wishWheelTickets() >= kWishWheelSpinCost) {
            spinWishWheel();
        } else {
            playSoundEffect(kClickSound);
            // Too few tickets turn the spin button into a way to the play layer.
            showPopupLayer(kLayerPlayLevel);
        }
        break;
    case kBuy:
        // The tap is held until the delayed release, so quick repeated taps send one request.
        if (!takeFirstTap(kBuy)) return;
        playSoundEffect(kClickSound);
        sendJavaMessage(kBuyRequest);
        runAfterDelay(this, [this] { releaseTap(kBuy); }, kBuyTapHold);
        break;
    default:
        break;
    }
}

void WishWheelPanel::close() {
    // The spin's callbacks still work on this panel's nodes, so it stays open until they are done.
    if (spinning_ || isClosing()) return;
    if (light_) light_->setVisible(false);
    Popup::close();
}

void WishWheelPanel::setButtonsEnabled(bool on) {
    // A button that was not found is null here; dynamic_cast passes null through and the test
    // skips it.
    for (engine::Node* n : {spin_button_, close_, buy_})
        if (auto* b = dynamic_cast<engine::ui::Button*>(n)) b->setEnabled(on);
}

void WishWheelPanel::spinWishWheel() {
    if (spinning_) return;
    const WishSpin spin = spinWishWheelStored();
    // A negative slot means there was no spin; it is checked before any state or node of the panel
    // changes.
    if (spin.slot < 0) return;
    spin_ = spin;
    spinning_ = true;
    // Ends a pop that may still be running and restores its size, so the button is not left at
    // some middle scale.
    spin_button_->stopAllActions();
    spin_button_->setScale(1);
    setButtonsEnabled(false);
    playSoundEffect("glassIsLan_unb_feature");
    using namespace engine;
    wheel_->stopAllActions();
    // The turn is relative, so it must start from 0 to end on the drawn slot, whatever angle the
    // bonus or the last spin left.
    wheel_->setRotation(0);
    // The ease is applied twice, which makes the slowing down towards the stop stronger than a
    // single one.
    wheel_->runAction(Sequence::create(
        EaseSineOut::create(EaseSineOut::create(RotateBy::create(kWishWheelTurnSeconds, wishWheelTurnDegrees(spin.slot)))),
        CallFunc::create([this] { afterStop(); })));
}

// The burst comes at once, the sparks after 0.5 seconds if the spin improved the bonus, and popAt
// one second after that.
void WishWheelPanel::afterStop() {
    using namespace engine;
    showWishWheelBurst();
    if (light_) light_->setVisible(true);
    // The flag stays turned until popAt brings it back to 0.
    if (spin_.improved && flag_) flag_->runAction(RotateTo::create(0.5f, 90));
    runAction(Sequence::create(
        DelayTime::create(0.5f), CallFunc::create([this] {
            engine::Node* parent = burstParent();
            // Leaves only this callback; the sequence goes on to popAt without the sparks.
            if (!spin_.improved || !parent || !badgeLabel_) return;
            RefPtr<Node> sparks = ParticleSystem::create("happily/cake_matrix.plist");
            // If the particle file does not load, an empty node makes the same jump, so the steps
            // below need no case of their own.
            if (!sparks) sparks = Node::create();
            sparks->setPosition(burstOrigin_->getPosition());
            parent->addChild(sparks.get());
            playSoundEffect("thusactually");
            // The label and the sparks have different parents, so the target goes through world
            // space into the coordinates of the sparks' parent.
            const Vec2 to = parent->convertToNodeSpace(badgeLabel_->convertToWorldSpace({30, 30}));
            sparks->runAction(Sequence::create(JumpTo::create(1.0f, to, 100, 1), RemoveSelf::create()));
        }),
        DelayTime::create(1.0f), CallFunc::create([this] { popAt(1.5f); })));
}

void WishWheelPanel::popAt(float) {
    using namespace engine;
    const bool improved = spin_.improved;
    // Copied into the callbacks, so the label shows the count that belongs to this spin when the
    // button is at scale 0.
    const int left = spin_.ticketsAfter;
    // Without an improvement, the end of this pop is also the end of the spin.
    spin_button_->runAction(pop(0, 1.1f, [this, left] { setLabelText(tickets_, std::to_string(left) + "/10"); },
                                [this, improved] { if (!improved) finishSpin(); }));
    if (!improved) return;
    if (flag_) flag_->runAction(RotateTo::create(0.5f, 0));
    if (badge_) {
        // The refresh runs while the badge is at scale 0, so the new percentage is there when it
        // grows back. spinning_ is still set then, so the refresh does not turn the spin button on
        // early.
        badge_->runAction(pop(0, 1.1f, [this] {
            if (glowTimeline_) glowTimeline_->gotoFrameAndPlay(0, 19, false);
            if (auto sparkle = loadSceneFile(poolString(kWishSparkleScene))) {
                rewardBox_->addChild(sparkle.get());
                sparkle->runAction(Sequence::create(DelayTime::create(2.0f), RemoveSelf::create()));
            }
            refreshWishWheelPanel();
        }, [this] {
            finishSpin();
            if (light_) light_->setVisible(false);
        }));
    }
    // A low of 1 keeps the box from shrinking below its normal size; it only swells a little
    // twice.
    rewardBox_->runAction(pop(1.0f, 1.05f, {}, {}));
    for (int e = 0; e < kWishWheelPackEntries; ++e) {
        // The first count dips to 0.3 and the others to 0.7, all from a higher peak of 1.15.
        if (engine::Node* c = counts_[static_cast<std::size_t>(e)]) c->runAction(pop(e == 0 ? 0.3f : 0.7f, 1.05f, {}, {}, 1.15f));
    }
}

// The flag is cleared and the buttons come back together; until this runs, the panel can be
// neither used nor closed.
void WishWheelPanel::finishSpin() {
    spinning_ = false;
    setButtonsEnabled(true);
}

void WishWheelPanel::showWishWheelBurst() {
    engine::Node* parent = burstParent();
    if (!parent) return;
    auto burst = engine::loadSceneFile(poolString(kWishBurstScene));
    if (!burst) return;
    using namespace engine;
    burst->setPosition(burstOrigin_->getPosition());
    parent->addChild(burst.get());
    if (engine::Node* pieces = poolDescendant(burst.get(), 8)) {
        for (const auto& c : pieces->getChildren()) {
            // Each piece drifts by -80 to 79 on both axes: a random 200 leaves 40, which becomes
            // -40.
            const Vec2 offset{static_cast<float>(randomInt() % 160 - 80), static_cast<float>(randomInt() % 160 - 80)};
            // Start sizes run from 2.0 to 2.9 in steps of 0.1, and each piece shrinks to 0.3 while
            // it flies.
            c->setScale(2.0f + static_cast<float>(randomInt() % 10) / 10.0f);
            c->setRotation(static_cast<float>(randomInt() % 360));
            const float turn = static_cast<float>(randomInt() % 1800 - 900);
            c->runAction(Sequence::create(Spawn::create(RotateBy::create(2.0f, turn), MoveBy::create(2.0f, offset),
                                                        ScaleTo::create(2.0f, 0.3f), FadeTo::create(2.0f, 50)),
                                          RemoveSelf::create()));
        }
    }
    // The delay equals the pieces' two seconds of flight, so the burst's own node goes when they
    // have finished.
    burst->runAction(Sequence::create(DelayTime::create(2.0f), RemoveSelf::create()));
}

}  // namespace game
