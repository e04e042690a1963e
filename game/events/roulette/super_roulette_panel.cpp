// The super roulette panel and its help page.
#include "game/events/roulette/super_roulette_panel.h"

#include <string>

#include "engine/actions/ease_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/fx/particle_system.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/node_helpers.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/events/roulette/super_roulette_offer.h"
#include "game/events/roulette/super_roulette_ui.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/hud/win_panel_bar.h"
#include "game/progress/items/curve_points.h"
#include "game/progress/items/reward_list_popup.h"

namespace game {
namespace {

// Runs the main wheel: a press stores the whole spin at once, then the wheel, the light, the
// particle trail, the bar and the reward list show it in turn. The path is onButton,
// spinSuperRoulette, flySuperRouletteTrail, arrive and checkOffer, with spin_ carrying the result
// between the delayed steps. spinning_ blocks a second spin and the close button until arrive or
// checkOffer clears it. When the stored progress reaches 2, checkOffer opens the 10x offer beside
// the panel on the same parent. The help page only fills in its texts.
enum Tag { kSpin = 0, kHelp = 1, kClose = 2 };

std::string contentPath() { return poolString(3) + "/" + poolString(4); }

// Language index 0 shows the title as a picture; the others hide it and show a text node filled
// from the catalog.
void showTitle(engine::Node* area, int textId) {
    if (!area) return;
    const bool picture = storedLanguageIndex() == 0;
    if (engine::Node* p = area->getChildByName(poolString(5))) p->setVisible(picture);
    if (engine::Node* t = area->getChildByName(poolString(6))) {
        t->setVisible(!picture);
        setTextFromString(t, localizedFromCatalog(kRouletteCatalog, textId));
    }
}

// Gives the node's existing timeline, or loads one and starts it on the node. The returned raw
// pointer depends on that node, and is null when the node is missing or loading fails.
engine::Timeline* runOwnTimeline(engine::Node* node, int entry) {
    if (!node) return nullptr;
    if (engine::Timeline* t = engine::timelineOf(node)) return t;
    auto t = engine::loadTimeline(poolString(entry));
    if (!t) return nullptr;
    node->runAction(t);
    return t.get();
}

}  // namespace

SuperRoulettePanel* openSuperRoulettePanel(engine::Node* home) {
    // Null also means that a panel is already open, unlike openSuperRouletteOffer, which hands
    // back the open node.
    if (!home || home->getChildByName(poolString(kRoulettePanelName))) return nullptr;
    auto panel = Popup::create<SuperRoulettePanel>();
    if (!panel) return nullptr;
    home->addChild(panel.get(), 0, poolString(kRoulettePanelName));
    return panel.get();
}

engine::Node* openSuperRouletteOffer(engine::Node* parent) {
    if (!parent) return nullptr;
    if (engine::Node* open = parent->getChildByName(poolString(kRouletteOfferName))) return open;
    auto offer = Popup::create<SuperRoulette10xPopup>();
    if (!offer) return nullptr;
    parent->addChild(offer.get(), 0, poolString(kRouletteOfferName));
    return offer.get();
}

bool SuperRoulettePanel::init() {
    if (!Popup::init(poolString(kRoulettePanelScene))) return false;
    content_ = child(contentPath());
    if (!content_) return false;
    const int shift = layoutShiftX();
    // On small screens the content shrinks to 85 % and the two side holders move by the layout
    // shift in opposite directions. Otherwise they keep their places from the scene.
    if (screenSize < 1200) {
        content_->setScale(0.85f);
        if (engine::Node* n = poolDescendant(root(), 322)) n->setPositionX(static_cast<float>(-shift));
        if (engine::Node* n = poolDescendant(root(), 694)) n->setPositionX(static_cast<float>(shift));
    }
    showTitle(content_, 0);
    wheel_ = poolDescendant(content_, kRouletteWheel);
    target_ = poolDescendant(content_, kRouletteTrailTarget);
    tickets_ = poolDescendant(content_, kRouletteTicketText);
    bar_ = poolDescendant(content_, 229);
    setTextFromString(poolDescendant(content_, kRouletteBarLabel), localizedFromCatalog(kRouletteCatalog, 1));
    setTextFromStringArg(poolDescendant(content_, 20), localizedFromCatalog(kRouletteCatalog, 2), 3);
    bubble_ = poolDescendant(content_, kRouletteBubble);
    if (bubble_) {
        bubble_->setVisible(false);
        setTextFromStringArg(bubble_->getChildByName("Text"), localizedFromCatalog(kRouletteCatalog, 11), 2);
    }
    light_ = poolDescendant(content_, kRouletteWinLight);
    if (light_) {
        light_->setVisible(false);
        lightTimeline_ = runOwnTimeline(light_, kRouletteWinLightTimeline);
        if (lightTimeline_) lightTimeline_->gotoFrameAndPlay(0, 50, false);
    }
    auto* spin = dynamic_cast<engine::ui::Button*>(poolDescendant(content_, kRouletteSpinButton));
    // Without a spin button or a wheel the panel is not made. The other nodes found here may be
    // null, and their uses allow for that.
    if (!spin || !wheel_) return false;
    spin_button_ = spin;
    spin->setTag(kSpin);
    styleButton85(spin);
    setTextFromString(spin->getChildByName("Text"), localizedFromCatalog(kRouletteCatalog, 3));
    if (engine::Node* holder = poolDescendant(root(), 322)) {
        if (engine::Node* help = poolDescendant(holder, 327)) help->setTag(kHelp);
    }
    if (engine::Node* holder = poolDescendant(root(), 694)) {
        if (auto* close = dynamic_cast<engine::ui::Button*>(poolDescendant(holder, 7))) {
            close->setTag(kClose);
            styleCloseButton(close);
            close_button_ = close;
        }
    }
    bindButton(spin, [this](int tag) { onButton(tag); });
    onTags({kHelp, kClose}, [this](int tag) { onButton(tag); });
    // Fills the tickets and the bar during init, so the panel does not wait for the delayed
    // callback to show its stored state.
    refreshSuperRoulettePanel();
    runAfterDelay(this, [this] {
        if (timeline()) timeline()->gotoFrameAndPlay(25, 65, true);
        // The guide points at the spin button without covering it or the panel's other buttons.
        if (auto* guide = TutorialGuideLayer::shared(); guide && guide->showRouletteGuideStep0(spin_button_)) {
            // Remembered in guideShown_ because the first button tap has to end this guide step.
            guide->letTouchesThrough();
            guideShown_ = true;
        }
        // A player who left with the progress at 2 gets the offer again on reopening the panel.
        checkOffer();
    }, 1.0f / 3.0f);
    return true;
}

// Nothing to do here: the idle frames are started by the delayed callback in init.
void SuperRoulettePanel::onOpened() {}

void SuperRoulettePanel::refreshSuperRoulettePanel() {
    setLabelText(tickets_, std::to_string(superRouletteTickets()));
    // Steps 0, 1 and 2 fill the bar to 0, 50 and 100 %.
    setBarPercent(bar_, static_cast<float>(superRouletteProgress() * 50));
}

void SuperRoulettePanel::onButton(int tag) {
    // Any tap handled here ends the guide, help and close included, and even one that the checks
    // below then ignore.
    if (guideShown_) {
        guideShown_ = false;
        if (auto* guide = TutorialGuideLayer::shared()) guide->endTouchThroughStep();
    }
    switch (tag) {
    case kSpin:
        if (spinning_) return;
        playSoundEffect(kClickSound);
        // The price is 30, so 29 tickets bring up the bubble and 30 start the wheel.
        if (superRouletteTickets() < kSuperRouletteSpinCost) showTooFew();
        else spinSuperRoulette();
        break;
    case kHelp:
        playSoundEffect(kClickSound);
        if (engine::Node* parent = getParent()) {
            if (auto help = Popup::create<SuperRouletteHelpPopup>()) addPopupOnce(parent, help.get(), kRouletteHelpName);
        }
        break;
    case kClose:
        if (!spinning_) close();
        break;
    default:
        break;
    }
}

void SuperRoulettePanel::showTooFew() {
    if (!bubble_) return;
    using namespace engine;
    // A repeated press restarts the bubble from nothing: the running sequence is stopped and the
    // scale set back to 0. It then grows in 0.33 s, stays 1.5 s and shrinks away in 0.33 s.
    bubble_->stopAllActions();
    bubble_->setVisible(false);
    bubble_->setScale(0);
    bubble_->runAction(Sequence::create(Show::create(), EaseBackOut::create(ScaleTo::create(0.33f, 1.5f)),
                                        DelayTime::create(1.5f), EaseBackOut::create(ScaleTo::create(0.33f, 0.0f)),
                                        Hide::create()));
}

// The cast gives null for a button that was not found, so a panel without a close button passes
// through.
void SuperRoulettePanel::setButtonsEnabled(bool on) {
    if (auto* b = dynamic_cast<engine::ui::Button*>(spin_button_)) b->setEnabled(on);
    if (auto* b = dynamic_cast<engine::ui::Button*>(close_button_)) b->setEnabled(on);
}

void SuperRoulettePanel::spinSuperRoulette() {
    if (spinning_) return;
    // Tickets, prize and progress change in this call, before anything moves. If the panel goes
    // away during the animation, the result stands.
    const RouletteSpin spin = spinSuperRouletteStored();
    // The method is public and can be called without onButton's ticket check; slot -1 means that
    // nothing was taken.
    if (spin.slot < 0) {
        showTooFew();
        return;
    }
    // Kept in the member because arrive() needs the prize and progress seconds later.
    spin_ = spin;
    spinning_ = true;
    setButtonsEnabled(false);
    // Only the ticket label is updated now. A full refresh would move the bar too, ahead of the
    // trail that is meant to reach it first.
    setLabelText(tickets_, std::to_string(superRouletteTickets()));
    playSoundEffect("glassIsLan_con_drop");
    using namespace engine;
    wheel_->stopAllActions();
    // The turn is relative, so it has to begin at 0 for the wheel to rest on the drawn slot.
    wheel_->setRotation(0);
    wheel_->runAction(Sequence::create(
        EaseSineOut::create(EaseSineOut::create(RotateBy::create(kSuperRouletteTurnSeconds, superRouletteTurnDegrees(spin.slot)))),
        CallFunc::create([this] {
            playSoundEffect("glassIsLan_end_sea");
            if (light_) light_->setVisible(true);
            if (lightTimeline_) lightTimeline_->gotoFrameAndPlay(0, 55, false);
            flySuperRouletteTrail();
        })));
}

void SuperRoulettePanel::flySuperRouletteTrail() {
    engine::Node* r = root();
    if (!r || !wheel_) return;
    using namespace engine;
    // Wheel and target sit under different parents, so both points are converted through world
    // space into the root's space, where the trail is added.
    const Vec2 from = r->convertToNodeSpace(wheel_->convertToWorldSpace({185.5f, 185.5f}));
    // With no target the trail ends where it began, and arrive() still runs.
    Vec2 to = from;
    if (target_ && target_->getParent()) to = r->convertToNodeSpace(target_->getParent()->convertToWorldSpace(target_->getPosition()));
    RefPtr<Node> trail = ParticleSystem::create("happily/hot_pool.plist");
    // A plain node stands in when the particle file cannot be loaded, because the sequence below
    // also carries arrive() and checkOffer(), which unlock the buttons.
    if (!trail) trail = Node::create();
    trail->setPosition(from);
    r->addChild(trail.get(), 10);
    // The flight takes 0.8 s, arrive() runs at 1.3 s and checkOffer() at 2.8 s, leaving the bar
    // and reward list time to show before the offer opens. The trail removes itself last.
    trail->runAction(Sequence::create(
        BezierTo::create(0.8f, randomCurveControlPoint(from, to), randomCurveControlPoint(from, to), to),
        DelayTime::create(0.5f), CallFunc::create([this] { arrive(); }), DelayTime::create(1.5f),
        CallFunc::create([this] { checkOffer(); }), RemoveSelf::create()));
}

void SuperRoulettePanel::arrive() {
    playSoundEffect("glassIsLan_mot_classical");
    // Here the bar still has a step to go, for example from 50 to 100 % when the progress goes
    // from 1 to 2. With 2 before the spin the bar is already full, and the buttons stay locked
    // until checkOffer() runs.
    if (spin_.progressBefore <= 1) {
        runProgressLegs(this, bar_, nullptr, static_cast<float>(spin_.progressBefore * 50),
                        {{static_cast<float>(spin_.progressAfter * 50), 0.5f, false}}, 0, nullptr);
        setButtonsEnabled(true);
        spinning_ = false;
    }
    // The prize went in with the press; the list only shows it.
    if (engine::Node* parent = getParent()) {
        if (auto list = createRewardListPopup()) {
            list->setShowOnly(true);
            parent->addChild(list.get());
            list->addRewardListItem(spin_.prize.item, spin_.prize.count);
            list->showRewardList();
        }
    }
}

void SuperRoulettePanel::checkOffer() {
    if (superRouletteProgress() < 2) return;
    // Needed for a spin that started at progress 2, which arrive() leaves locked.
    setButtonsEnabled(true);
    spinning_ = false;
    playSoundEffect(kClickSound);
    // An offer already open on the parent is returned and not doubled.
    openSuperRouletteOffer(getParent());
}

bool SuperRouletteHelpPopup::init() {
    PopupFrame frame;
    // The frame ranges and backdrop must be set before Popup::init, which receives them with the
    // scene.
    frame.openTo = 108;
    frame.closeFrom = 120;
    frame.closeTo = 140;
    frame.backdropAlpha = 220;
    if (!Popup::init(poolString(kRouletteHelpScene), frame)) return false;
    engine::Node* main = child(poolString(3));
    if (!main) return false;
    styleCloseButton(dynamic_cast<engine::ui::Button*>(main->getChildByName(poolString(7))));
    setTextFromStringArg(poolDescendant(main, 457), localizedFromCatalog(kRouletteCatalog, 6), 2);
    setTextFromStringArg(poolDescendant(main, 458), localizedFromCatalog(kRouletteCatalog, 7), 2);
    setTextFromStringArg(poolDescendant(main, 459), localizedFromCatalog(kRouletteCatalog, 8), 3);
    // Same picture-or-text rule as showTitle, but written out because the text comes from another
    // catalog and is set by another setter.
    const bool picture = storedLanguageIndex() == 0;
    if (engine::Node* p = main->getChildByName(poolString(5))) p->setVisible(picture);
    if (engine::Node* t = main->getChildByName(poolString(6))) {
        t->setVisible(!picture);
        setTextFromStringArg(t, localizedFromCatalog("fat_treasure_express.csv", 5), 1);
    }
    return true;
}

}  // namespace game
