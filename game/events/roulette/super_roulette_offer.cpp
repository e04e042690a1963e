// The super roulette's 10x offer and its quit question.
#include "game/events/roulette/super_roulette_offer.h"

#include <string>

#include "engine/actions/ease_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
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
#include "game/events/roulette/super_roulette_panel.h"
#include "game/events/roulette/super_roulette_ui.h"
#include "game/progress/items/reward_list_popup.h"

namespace game {
namespace {

// Runs the paid 10x spin from the buy button to the prize list, and the question asked before the
// offer is dropped. A buy tap fixes the slot in the stored record and sends a request over the
// Java bridge; it grants nothing. The delivery enters through showSuperRoulette10xDelivery with a
// spin that is already decided, and the wheel only acts it out before the popup closes. The close
// button opens the quit popup instead, which finds the offer by name under the same parent, makes
// it leave and clears the progress.
enum OfferTag { kBuy = 0, kAsk = 2 };
enum QuitTag { kKeep = 0, kGiveUp = 1 };
constexpr int kBuyRequest = 97;
constexpr float kBuyTapHold = 1.0f;

std::string contentPath() { return poolString(3) + "/" + poolString(4); }

// The give-up frames, then gone; taps are no longer taken.
void leaveWithGiveUpFrames(Popup* popup) {
    if (!popup) return;
    if (popup->timeline()) popup->timeline()->gotoFrameAndPlay(120, 140, false);
    // This path does not go through Popup::close(), so an offer leaving this way is marked by
    // gaveUp_, not by the popup's own closing state.
    popup->runAction(engine::Sequence::create(engine::DelayTime::create(kPopupRemoveDelay), engine::RemoveSelf::create()));
}

// The panel is found by name on the shared parent, so nothing happens when it is not open there.
void refreshPanelOn(engine::Node* parent) {
    if (!parent) return;
    if (auto* panel = dynamic_cast<SuperRoulettePanel*>(parent->getChildByName(poolString(kRoulettePanelName))))
        panel->refreshSuperRoulettePanel();
}

}  // namespace

bool SuperRoulette10xPopup::init() {
    if (!Popup::init(poolString(kRouletteOfferScene))) return false;
    engine::Node* content = child(contentPath());
    if (!content) return false;
    const float shift = static_cast<float>(layoutShiftX());
    if (engine::Node* title = poolDescendant(content, 5))
        setTextFromString(title->getChildByName("Text"), localizedFromCatalog(kRouletteCatalog, 1));
    wheel_ = poolDescendant(content, kRouletteWheel);
    auto* buy = dynamic_cast<engine::ui::Button*>(poolDescendant(content, kRouletteSpinButton));
    // The wheel and the buy button are required: spinSuperRoulette10x uses wheel_ without a null
    // test. The light and the close button may be missing from the layout, and their uses are
    // guarded.
    if (!buy || !wheel_) return false;
    buy_ = buy;
    buy->setTag(kBuy);
    styleButton85(buy);
    // The price is literal text added to the catalog's label, so a price change must be made here
    // too.
    setTextFromString(buy->getChildByName("Text"), localizedFromCatalog(kRouletteCatalog, 3) + "  $1.99");
    light_ = poolDescendant(content, kRouletteWinLight);
    if (light_) {
        light_->setVisible(false);
        lightTimeline_ = engine::timelineOf(light_);
        // A light with no timeline of its own gets one loaded and run on it. Only a raw pointer is
        // kept, so the timeline depends on the light node that runs it to stay alive.
        if (!lightTimeline_) {
            if (auto t = engine::loadTimeline(poolString(kRouletteWinLightTimeline))) {
                light_->runAction(t);
                lightTimeline_ = t.get();
            }
        }
        if (lightTimeline_) lightTimeline_->gotoFrameAndPlay(0, 50, false);
    }
    engine::Node* right = poolDescendant(root(), 694);
    if (right) right->setPositionX(shift);
    if (engine::Node* left = poolDescendant(root(), 322)) left->setPositionX(-shift);
    if (auto* ask = right ? dynamic_cast<engine::ui::Button*>(poolDescendant(right, 7)) : nullptr) {
        ask->setTag(kAsk);
        styleCloseButton(ask);
        close_ = ask;
    }
    // Both routes end in onButton, which tells the buttons apart by the tags set above.
    bindButton(buy, [this](int tag) { onButton(tag); });
    onTags({kAsk}, [this](int tag) { onButton(tag); });
    return true;
}

void SuperRoulette10xPopup::onOpened() {
    runAfterDelay(this, [this] {
        // The callback runs later than onOpened, so it checks that the popup has not begun to
        // close; otherwise the idle loop would replace the closing frames.
        if (timeline() && !isClosing()) timeline()->gotoFrameAndPlay(25, 65, true);
    }, 0.0f);
}

void SuperRoulette10xPopup::onButton(int tag) {
    // giveUp() also sets spinning_, so this one test drops taps during a spin and during the
    // give-up frames.
    if (spinning_) return;
    switch (tag) {
    case kBuy:
        if (!takeFirstTap(kBuy)) return;
        playSoundEffect(kClickSound);
        askSuperRoulette10x();
        sendJavaMessage(kBuyRequest);
        // The buy tap is released after one second so that the player can press again if no
        // delivery came. A second press keeps the slot already asked for, because
        // askSuperRoulette10x does not draw over it.
        runAfterDelay(this, [this] { releaseTap(kBuy); }, kBuyTapHold);
        break;
    case kAsk:
        close();
        break;
    default:
        break;
    }
}

// Asks instead of closing: the offer stays open under the question until giveUp() is called.
// During a spin it does nothing, so the wheel cannot be interrupted by a close.
void SuperRoulette10xPopup::close() {
    if (spinning_ || isClosing()) return;
    playSoundEffect(kClickSound);
    engine::Node* parent = getParent();
    if (!parent) return;
    if (auto quit = Popup::create<SuperRouletteQuitPopup>()) addPopupOnce(parent, quit.get(), kRouletteQuitName);
}

// Called by the quit popup. gaveUp_ makes isLeaving() true while the frames still play, so a
// delivery arriving then is shown on a new offer and not on this one.
void SuperRoulette10xPopup::giveUp() {
    spinning_ = true;  // no more taps
    gaveUp_ = true;
    leaveWithGiveUpFrames(this);
}

void SuperRoulette10xPopup::spinSuperRoulette10x(const RouletteSpin& spin) {
    if (isLeaving()) return;
    spinning_ = true;
    if (auto* b = dynamic_cast<engine::ui::Button*>(buy_)) b->setEnabled(false);
    if (auto* b = dynamic_cast<engine::ui::Button*>(close_)) b->setEnabled(false);
    playSoundEffect("glassIsLan_con_drop");
    using namespace engine;
    // RotateBy is relative, so the wheel must start from 0 with no older turn running, or it would
    // stop at the wrong slot.
    wheel_->stopAllActions();
    wheel_->setRotation(0);
    // Copied because the last callback runs about seven seconds later (six of turning, one of
    // waiting), when the caller's spin may be gone.
    const RoulettePrize prize = spin.prize;
    wheel_->runAction(Sequence::create(
        EaseSineOut::create(EaseSineOut::create(RotateBy::create(kSuperRouletteTurnSeconds, superRouletteTurnDegrees(spin.slot)))),
        CallFunc::create([this] {
            playSoundEffect("glassIsLan_end_sea");
            if (light_) light_->setVisible(true);
            if (lightTimeline_) lightTimeline_->gotoFrameAndPlay(0, 55, false);
        }),
        DelayTime::create(1.0f), CallFunc::create([this, prize] {
            engine::Node* parent = getParent();
            // Stored with the delivery; the list only shows it.
            if (parent) {
                if (auto list = createRewardListPopup()) {
                    list->setShowOnly(true);
                    parent->addChild(list.get());
                    list->addRewardListItem(prize.item, prize.count);
                    list->showRewardList();
                }
            }
            if (auto* b = dynamic_cast<engine::ui::Button*>(buy_)) b->setEnabled(true);
            if (auto* b = dynamic_cast<engine::ui::Button*>(close_)) b->setEnabled(true);
            // The delivery has already set the stored progress to 0, so this brings the panel's
            // bar and tickets in line with the record.
            refreshPanelOn(parent);
            spinning_ = false;
            // The base close is named explicitly, since this class's own close() would open the
            // quit question.
            Popup::close();
        })));
}

bool SuperRouletteQuitPopup::init() {
    PopupFrame frame;
    frame.backdropAlpha = 220;
    if (!Popup::init(poolString(kRouletteQuitScene), frame)) return false;
    engine::Node* content = child(contentPath());
    if (!content) return false;
    setTextFromStringArg(poolDescendant(content, 471), localizedFromCatalog(kRouletteCatalog, 8), 3);
    auto* keep = dynamic_cast<engine::ui::Button*>(poolDescendant(content, 4439));
    auto* giveUp = dynamic_cast<engine::ui::Button*>(poolDescendant(content, 3802));
    if (!keep || !giveUp) return false;
    styleButton85(keep);
    styleButton85(giveUp);
    setTextFromStringArg(keep->getChildByName("Text"), localizedFromCatalog(kRouletteCatalog, 10), 1);
    setTextFromStringArg(giveUp->getChildByName("Text"), localizedFromCatalog(kRouletteCatalog, 9), 1);
    giveUp->setTag(kGiveUp);
    onTags({kGiveUp}, [this](int tag) { onButton(tag); });
    return true;
}

void SuperRouletteQuitPopup::onButton(int tag) {
    // The tap is never released here, so the give-up steps below run once for this popup.
    if (tag != kGiveUp || !takeFirstTap(kGiveUp)) return;
    playSoundEffect("glassIsLan_cop_parser");
    leaveWithGiveUpFrames(this);
    engine::Node* parent = getParent();
    if (parent) {
        if (auto* offer = dynamic_cast<SuperRoulette10xPopup*>(parent->getChildByName(poolString(kRouletteOfferName))))
            offer->giveUp();
    }
    // Must come before the refresh, which reads the stored progress to draw the bar.
    setSuperRouletteProgress(0);
    refreshPanelOn(parent);
}

void showSuperRoulette10xDelivery(engine::Node* scene, const RouletteSpin& spin) {
    if (!scene) return;
    auto* offer = dynamic_cast<SuperRoulette10xPopup*>(scene->getChildByName(poolString(kRouletteOfferName)));
    // A leaving offer ignores spinSuperRoulette10x, so it is treated like a missing one and a new
    // popup is made.
    if (!offer || offer->isLeaving()) {
        auto made = Popup::create<SuperRoulette10xPopup>();
        // Only the show is lost here; the prize was granted when the spin was stored.
        if (!made) return;
        scene->addChild(made.get(), 0, poolString(kRouletteOfferName));
        // The scene holds the popup from addChild on, so the raw pointer stays usable after made
        // goes out of scope.
        offer = made.get();
    }
    offer->spinSuperRoulette10x(spin);
}

}  // namespace game
