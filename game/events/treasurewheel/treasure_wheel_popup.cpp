// The treasure wheel popup.
#include "game/events/treasurewheel/treasure_wheel_popup.h"

#include <string>

#include "engine/actions/ease_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/fx/particle_system.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/java_bridge.h"
#include "game/app/node_helpers.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/events/countdown/event_countdown_label.h"
#include "game/events/treasurewheel/treasure_wheel_popups.h"
#include "game/events/treasurewheel/treasure_wheel_state.h"
#include "game/events/treasurewheel/treasure_wheel_ui.h"
#include "game/progress/items/coin_counter.h"

namespace game {
namespace {

// Shows the wheel popup and plays back spins whose result is already stored. Setup looks up the
// layout nodes, and refreshTreasureWheel then matches them to the saved state. A spin is stored
// first, then both wheels turn to its slots and the complete popup opens. Closing that popup posts
// kTreasureClaimed, which flies a new mark to its slot when there is one and ends in claimDone.
// From the stored spin until claimDone, spinning_ blocks the buttons, the close and a second spin.
enum Tag { kClose = 0, kBuy = 1, kHelp = 2, kSpin = 3 };
constexpr int kBuyRequest = 62;
constexpr float kTurnSeconds = 3.9f;

std::string text(int id) { return localizedFromCatalog(kTreasureCatalog, id); }

// Language 0 sees the picture, the others see the text. Either node may be absent, and the text is
// filled even while it is hidden.
void languagePair(engine::Node* parent, int pictureEntry, int textEntry, int textId) {
    if (!parent) return;
    const bool picture = storedLanguageIndex() == 0;
    if (engine::Node* p = poolDescendant(parent, pictureEntry)) p->setVisible(picture);
    if (engine::Node* t = poolDescendant(parent, textEntry)) {
        t->setVisible(!picture);
        setTextFromString(t, text(textId));
    }
}

// Loads a timeline for this one node and loops it from frame 0 to the given frame. A missing node
// or timeline is skipped, so decorations stay optional.
void loopOwnTimeline(engine::Node* node, int entry, int to) {
    if (!node) return;
    if (auto t = engine::loadTimeline(poolString(entry))) {
        node->runAction(t);
        t->gotoFrameAndPlay(0, to, true);
    }
}

// The rfind at position 0 is a starts-with test: children whose name begins with the prefix loop
// one timeline, the rest loop the other. A holder can thus mix two kinds of lights.
void lights(engine::Node* holder, const char* prefix, int prefixed, int other) {
    if (!holder) return;
    for (const auto& c : holder->getChildren())
        loopOwnTimeline(c.get(), c->getName().rfind(prefix, 0) == 0 ? prefixed : other, 60);
}

// Twelve full turns (4320 degrees) less 45 degrees per slot. Slot 3 gives 4320 - 135 = 4185
// degrees, which leaves the wheel 135 degrees short of a full circle. The turn is relative, so
// callers set the rotation to 0 first. The doubled ease gives a fast start and a long slow end: at
// half time about 90% of the angle is done.
engine::RefPtr<engine::ActionInterval> turn(int slot) {
    using namespace engine;
    return EaseSineOut::create(EaseSineOut::create(RotateBy::create(kTurnSeconds, 4320.0f - 45.0f * static_cast<float>(slot))));
}

// The effect removes itself when it finishes, so no pointer is kept. Order 100 puts it above
// siblings with a lower order.
void addParticle(engine::Node* parent, const char* file, engine::Vec2 at, float scale) {
    if (!parent) return;
    auto p = engine::ParticleSystem::create(file);
    if (!p) return;
    p->setPosition(at);
    p->setScale(scale);
    p->setAutoRemoveOnFinish(true);
    parent->addChild(p.get(), 100);
}

}  // namespace

// Returns false when a node the popup can't work without is missing: the content, side groups,
// info block, wheel groups, wheels or spin button. Other nodes may stay null, and later code
// checks them before direct use.
bool TreasureWheelPopup::init() {
    PopupFrame frame;
    frame.openTo = 50;
    frame.openSound = "glassIsLan_ano_northern";
    if (!Popup::init(poolString(kTreasurePopupScene), frame)) return false;
    setQueued(true);  // its close asks the home scene for the next popup
    engine::Node* content = child(poolString(3));
    if (!content) return false;
    engine::Node* left = poolDescendant(content, 322);
    panel_ = poolDescendant(content, 5620);
    engine::Node* right = poolDescendant(content, 694);
    if (!left || !panel_ || !right) return false;
    const float shift = static_cast<float>(layoutShiftX());
    left->setPositionX(-shift);
    right->setPositionX(shift);
    // Below 1280 the timeline goes straight to frame 50, the end of the opening set in the frame
    // above, and the panel is shrunk to 85%.
    if (screenSize < 1280) {
        timeline()->gotoFrameAndPlay(50, 50, false);
        panel_->setScale(0.85f);
    }
    if (engine::Node* coins = poolDescendant(left, 354)) attachCoinCounter(coins, left, true);

    engine::Node* info = poolDescendant(left, 51);
    if (!info) return false;
    if (auto* buy = dynamic_cast<engine::ui::Button*>(poolDescendant(info, 15))) {
        buy->setTag(kBuy);
        styleButton85(buy);
        buy_ = buy;
    }
    if (engine::Node* help = poolDescendant(info, 327)) help->setTag(kHelp);
    offerText_ = poolDescendant(info, 5626);
    boughtText_ = poolDescendant(info, 5627);
    caption_ = poolDescendant(info, 5628);
    noMark_ = poolDescendant(info, 5629);
    marksPanel_ = poolDescendant(info, 5630);
    setTextFromString(offerText_, text(1));
    setTextFromString(boughtText_, text(2));
    setTextFromString(noMark_, text(4));
    if (marksPanel_) {
        setTextFromString(poolDescendant(marksPanel_, 270), text(18));
        setTextFromString(poolDescendant(marksPanel_, 5632), text(19));
        counter_ = poolDescendant(marksPanel_, 479);
    }
    languagePair(panel_, 5, 6, 0);

    countdown_ = EventCountdownLabel::create();
    countdown_->setupCountdownLabel(poolDescendant(panel_, 21), this, "device/attack/thre_bearborn.csb");
    // Filled once here because the scheduled tick first comes a second later.
    countdown_->updateCountdownLabel(getTreasureWheelTimeLeft());

    hint_ = poolDescendant(panel_, 5635);
    loopOwnTimeline(hint_, 5636, 120);
    if (hint_) {
        if (engine::Node* holder = poolDescendant(hint_, 227)) {
            const bool picture = storedLanguageIndex() == 0;
            if (engine::Node* p = poolDescendant(holder, 5638)) p->setVisible(picture);
            if (engine::Node* t = poolDescendant(holder, 5640)) {
                t->setVisible(!picture);
                setTextFromString(t, text(24));
            }
        }
    }
    engine::Node* leftGroup = poolDescendant(panel_, 5641);
    engine::Node* rightGroup = poolDescendant(panel_, 5648);
    if (!leftGroup || !rightGroup) return false;
    leftWheel_ = poolDescendant(leftGroup, 5092);
    rightWheel_ = poolDescendant(rightGroup, 5092);
    leftLights_ = {poolDescendant(leftGroup, 230), poolDescendant(leftGroup, 1489)};
    rightLights_ = {poolDescendant(rightGroup, 230), poolDescendant(rightGroup, 1489)};
    lights(poolDescendant(leftGroup, 105), "NodeWheelLight0", 5647, 5646);
    lights(poolDescendant(rightGroup, 105), "NodeWheelLight2", 5112, 5111);
    auto* spin = dynamic_cast<engine::ui::Button*>(poolDescendant(rightGroup, 3266));
    // These three are used without null checks in the refresh and the spin, so the popup must not
    // come up without them.
    if (!spin || !leftWheel_ || !rightWheel_) return false;
    spin->setTag(kSpin);
    spin_ = spin;
    loopOwnTimeline(poolDescendant(spin, 5108), 5660, 120);
    faceIdle_ = poolDescendant(spin, 2402);
    faceBought_ = poolDescendant(spin, 5103);
    // Both faces carry the same pair of child entries, so one call per face sets the language; a
    // missing face is skipped.
    for (engine::Node* face : {faceIdle_, faceBought_}) languagePair(face, 5104, 5105, 20);
    fly_ = poolDescendant(rightGroup, 5667);
    engine::Node* markHolder = poolDescendant(rightWheel_, 5655);
    // Eight slots of 45 degrees make the circle, and index i here is the slot number of the stored
    // spin. Labels sit under the wheel itself, marks under a separate holder; one that isn't found
    // stays null.
    for (int i = 0; i < 8; ++i) {
        if (engine::Node* l = rightWheel_->findDescendantByName(poolStringWith(427, i))) labels_[static_cast<std::size_t>(i)] = l->getChildByName("Text");
        if (markHolder) marks_[static_cast<std::size_t>(i)] = markHolder->findDescendantByName(poolStringWith(1452, i));
    }
    if (auto* close = dynamic_cast<engine::ui::Button*>(poolDescendant(right, 7))) {
        styleCloseButton(close);
        close_ = close;
    }
    onTags({kBuy, kHelp, kSpin}, [this](int tag) { onButton(tag); });
    // Must come after the lookups above, since it uses spin_ and the label and mark arrays.
    refreshTreasureWheel();
    schedule([this](float) { tickTreasureWheelCountdown(); }, 1.0f, "treasure_wheel_countdown");
    // Posted when the complete popup has closed; it starts the last stage of a spin.
    observe(kTreasureClaimed, [this](engine::Ref*) { onTreasureWheelClaimed(); });
    return true;
}

void TreasureWheelPopup::tickTreasureWheelCountdown() {
    if (countdown_) countdown_->updateCountdownLabel(getTreasureWheelTimeLeft());
}

// Redraws everything that depends on the stored state, so it can be called again after a purchase
// or a claim. It also hides the lights and the flying icon that a spin turned on.
void TreasureWheelPopup::refreshTreasureWheel() {
    const bool bought = isTreasureWheelBought();
    if (buy_) buy_->setVisible(!bought);
    if (offerText_) offerText_->setVisible(!bought);
    if (boughtText_) boughtText_->setVisible(bought);
    if (bought) {
        setTextFromStringArg(caption_, text(3), 3);
        // The pulse repeats forever, so it starts only when the button has no running action;
        // otherwise each refresh would stack another one. The looping timeline set up earlier runs
        // on a child and doesn't count here.
        if (!spinning_ && spin_->getNumberOfRunningActions() == 0) {
            using namespace engine;
            spin_->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.5f, 1.1f), ScaleTo::create(0.5f, 1.0f))));
        }
    } else {
        setTextFromStringArg(caption_, text(17), 2);
        // Stopping can catch the pulse anywhere between 1.0 and 1.1, hence the scale reset.
        spin_->stopAllActions();
        spin_->setScale(1);
    }
    for (auto* n : {leftLights_[0], leftLights_[1], rightLights_[0], rightLights_[1], fly_})
        if (n) n->setVisible(false);
    if (faceIdle_) faceIdle_->setVisible(!bought);
    if (faceBought_) faceBought_->setVisible(bought);
    for (int i = 0; i < 8; ++i) {
        const bool marked = isTreasureWheelSlotMarked(i);
        if (engine::Node* m = marks_[static_cast<std::size_t>(i)]) m->setVisible(marked);
        setLabelText(labels_[static_cast<std::size_t>(i)], "x" + std::to_string(treasureWheelBoosterCount(i)));
    }
    const int m = countTreasureWheelMarks();
    setLabelText(counter_, std::to_string(m));
    // With a bought spin, 0 or 1 marks show the hint text and 2 or more show the panel with the
    // count. Without a bought spin both are hidden.
    if (noMark_) noMark_->setVisible(bought && m < 2);
    if (marksPanel_) marksPanel_->setVisible(bought && m >= 2);
}

// Presses during a spin are dropped. A purchase is only requested here; the bought state changes
// later, in payTreasureWheelPurchase, which refreshes this popup.
void TreasureWheelPopup::onButton(int tag) {
    if (spinning_) return;
    switch (tag) {
    case kBuy:
        playSoundEffect(kClickSound);
        sendJavaMessage(kBuyRequest);
        break;
    case kHelp:
        playSoundEffect(kClickSound);
        if (engine::Node* parent = getParent()) {
            if (auto help = Popup::create<TreasureWheelHelpPopup>()) addPopupOnce(parent, help.get(), kTreasureHelpName);
        }
        break;
    case kSpin:
        playSoundEffect(kClickSound);
        // Without a bought spin, the spin button acts as a second buy button.
        if (isTreasureWheelBought()) {
            spinTreasureWheel();
        } else {
            playSoundEffect(kClickSound);
            sendJavaMessage(kBuyRequest);
        }
        break;
    default:
        break;
    }
}

// Ignored during a spin or while already closing. With 2 or more marks the first press opens the
// buy popup, with 0 or 1 the rewards popup. closeAsked_ is not cleared afterwards, so each later
// press really closes, even if a spin came in between.
void TreasureWheelPopup::close() {
    if (spinning_ || isClosing()) return;
    playSoundEffect(kClickSound);
    if (closeAsked_) {
        Popup::close();
        return;
    }
    closeAsked_ = true;
    engine::Node* parent = getParent();
    if (!parent) return;
    if (countTreasureWheelMarks() > 1) {
        if (auto buy = Popup::create<TreasureWheelBuyPopup>()) addPopupOnce(parent, buy.get(), poolString(kTreasureBuyName));
    } else if (auto rewards = Popup::create<TreasureWheelRewardsPopup>()) {
        addPopupOnce(parent, rewards.get(), poolString(kTreasureRewardsName));
    }
}

// A null pointer passes through the cast as null, so a layout without a close button is fine.
void TreasureWheelPopup::setBusyButtons(bool enabled) {
    for (engine::Node* n : {spin_, close_})
        if (auto* b = dynamic_cast<engine::ui::Button*>(n)) b->setEnabled(enabled);
}

void TreasureWheelPopup::spinTreasureWheel() {
    if (spinning_) return;
    // The result is fixed and stored before anything moves. A negative right slot means no spin
    // took place, and the return comes before the popup is locked.
    const TreasureWheelSpin spin = spinTreasureWheelStored();
    if (spin.right < 0) return;
    spinning_ = true;
    spin_->stopAllActions();
    spin_->setScale(1);
    setBusyButtons(false);
    if (hint_) hint_->setVisible(false);
    if (faceBought_) faceBought_->setVisible(false);
    playSoundEffect("glassIsLan_int_functor");
    using namespace engine;
    rightWheel_->stopAllActions();
    // The last spin left the wheel at an angle, and the relative turn would add to it and stop at
    // the wrong slot.
    rightWheel_->setRotation(0);
    rightWheel_->runAction(Sequence::create(turn(spin.right), CallFunc::create([this] {
        playSoundEffect("glassIsLan_com_job");
        for (auto* n : rightLights_)
            if (n) n->setVisible(true);
    })));
    leftWheel_->stopAllActions();
    // The left wheel starts 0.5 s later and stops at 0.5 + 3.9 = 4.4 s, after the right one at 3.9
    // s. That is why the complete popup hangs on this sequence, one second on, at 5.4 s.
    leftWheel_->runAction(Sequence::create(
        DelayTime::create(0.5f), CallFunc::create([this] {
            playSoundEffect("glassIsLan_int_functor");
            // Reset after the delay, so the wheel keeps its old position until it starts to turn.
            leftWheel_->setRotation(0);
        }),
        turn(spin.left), CallFunc::create([this] {
            playSoundEffect("glassIsLan_com_job");
            for (auto* n : leftLights_)
                if (n) n->setVisible(true);
        }),
        DelayTime::create(1.0f), CallFunc::create([this] {
            engine::Node* parent = getParent();
            if (!parent) return;
            if (auto done = Popup::create<TreasureWheelCompletePopup>()) addPopupOnce(parent, done.get(), kTreasureCompleteName);
        })));
}

// The single place that clears spinning_, so each way through the claim has to end here or the
// popup stays locked.
void TreasureWheelPopup::claimDone() {
    refreshTreasureWheel();
    spinning_ = false;
    setBusyButtons(true);
    if (hint_) hint_->setVisible(true);
}

void TreasureWheelPopup::onTreasureWheelClaimed() {
    const TreasureWheelSpin& spin = lastTreasureWheelSpin();
    const int r = spin.right;
    // Nothing new to mark: the slot is outside 0 to 7, was marked before the spin, or is marked by
    // now. The range test also guards the array accesses below.
    if (r < 0 || r > 7 || spin.rightWasMarked || isTreasureWheelSlotMarked(r)) {
        claimDone();
        return;
    }
    playSoundEffect("glassIsLan_inf_give");
    engine::Node* mark = marks_[static_cast<std::size_t>(r)];
    // Without the nodes for the flight, the mark is stored at once and the animation is skipped.
    if (!fly_ || !fly_->getParent() || !mark || !mark->getParent()) {
        markTreasureWheelSlot(r);
        claimDone();
        return;
    }
    using namespace engine;
    engine::Node* flyParent = fly_->getParent();
    // The icon and the mark have different parents, so the mark's position goes through world
    // space into the icon parent's space, which MoveTo works in.
    const Vec2 target = flyParent->convertToNodeSpace(mark->getParent()->convertToWorldSpace(mark->getPosition()));
    fly_->setVisible(true);
    fly_->setScale(1.3f);
    fly_->setPosition({-269.13f, -141.14f});
    // The icon waits 0.6 s, flies for 0.5 s, shrinks for 0.1 s and hides; the mark appears in its
    // place.
    fly_->runAction(Sequence::create(
        DelayTime::create(0.6f), MoveTo::create(0.5f, target), ScaleTo::create(0.1f, 1.0f), Hide::create(),
        CallFunc::create([this, r, mark] {
            playSoundEffect("askfigure");
            mark->setVisible(true);
            // Display only at this point; the mark itself is stored later, with the counter.
            setLabelText(labels_[static_cast<std::size_t>(r)], "x100");
            addParticle(fly_->getParent(), "happily/cake_history.plist", fly_->getPosition() + Vec2{0, 130}, 1.0f);
        }),
        DelayTime::create(1.0f), CallFunc::create([this, r] {
            // The panel is shown here even for a first mark. The refresh in claimDone then decides
            // again from the bought state and the count.
            if (noMark_) noMark_->setVisible(false);
            if (marksPanel_) marksPanel_->setVisible(true);
            // With no counter to animate, the mark still has to be stored and the popup unlocked.
            if (!counter_) {
                markTreasureWheelSlot(r);
                claimDone();
                return;
            }
            addParticle(counter_->getParent(), "happily/cake_more.plist", counter_->getPosition(), 0.3f);
            counter_->runAction(Sequence::create(
                ScaleTo::create(0.2f, 3.0f), CallFunc::create([this, r] {
                    // Stored at the peak of the counter's growth and before the text is set,
                    // because the count is read back from the stored marks: the second mark turns
                    // 1 into 2.
                    markTreasureWheelSlot(r);
                    setLabelText(counter_, std::to_string(countTreasureWheelMarks()));
                }),
                ScaleTo::create(0.4f, 0.3f), DelayTime::create(1.0f), CallFunc::create([this] { claimDone(); })));
        })));
}

}  // namespace game
