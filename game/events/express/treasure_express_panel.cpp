// The treasure express board, its help page and its result popup.
#include "game/events/express/treasure_express_panel.h"

#include <string>

#include "engine/actions/ease_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/core/notifications.h"
#include "engine/nodes/scene.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/formats.h"
#include "game/app/java_bridge.h"
#include "game/app/node_helpers.h"
#include "game/app/random_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/events/express/treasure_express_ui.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/store/coin_store_state.h"

namespace game {
namespace {

// Runs the board with two busy flags: running_ while the light circles and the prize flies,
// travelling_ while the train drives off and returns. A spin is stored first; the light steps and
// the flight only replay its result and end in a refresh. The refresh draws from stored state,
// except for a prize still on its way and a paid train kept as a copy. A purchase is paid first,
// then shown in the result popup, whose closing sends the train off. These tags route the button
// taps.
enum Tag { kClose = 0, kSpin = 1, kBuy = 2, kRestart = 3, kHelp = 4 };

std::string text(int id) { return localizedFromCatalog(kExpressCatalog, id); }

// Picture title for language 0, the text title otherwise.
void showTitle(engine::Node* area, int textId, int lines = 0) {
    if (!area) return;
    const bool picture = storedLanguageIndex() == 0;
    engine::Node* p = area->getChildByName(poolString(5));
    if (p) p->setVisible(picture);
    if (engine::Node* t = area->getChildByName(poolString(6))) {
        // The text also stands in for a missing picture, so language 0 still gets a title.
        t->setVisible(!picture || !p);
        if (lines > 0) setTextFromStringArg(t, text(textId), lines);
        else setTextFromString(t, text(textId));
    }
}

// Reuses a timeline the node already has, so a second call doesn't start another. The local
// reference ends on return; the raw pointer relies on the node that runs the timeline.
engine::Timeline* runTimeline(engine::Node* node, int entry) {
    if (!node) return nullptr;
    if (engine::Timeline* t = engine::timelineOf(node)) return t;
    auto t = engine::loadTimeline(poolString(entry));
    if (!t) return nullptr;
    node->runAction(t);
    return t.get();
}

// Null and nodes that aren't buttons are ignored, so callers can pass optional nodes unchecked.
void setEnabled(engine::Node* node, bool on) {
    if (auto* b = dynamic_cast<engine::ui::Button*>(node)) b->setEnabled(on);
}

// Board count labels: "X5" up to 100, grouped digits above.
std::string prizeLabel(int count) { return count < 101 ? "X" + std::to_string(count) : formatThousands(count); }

// Grows the node from its present scale, so the caller must set the scale to 0 first. Nothing
// follows the hold, so the node stays visible, unlike the toast.
engine::RefPtr<engine::Action> popIn(float hold) {
    using namespace engine;
    return Sequence::create(Hide::create(), Show::create(), EaseBackOut::create(ScaleTo::create(0.33f, 1.0f)),
                            DelayTime::create(hold));
}

}  // namespace

// Null means either that nothing could be opened or that a board is already there.
TreasureExpressPanel* openTreasureExpressPanel(engine::Node* home) {
    if (!home || home->getChildByName(poolString(kExpressBoardName))) return nullptr;
    auto board = Popup::create<TreasureExpressPanel>();
    if (!board) return nullptr;
    home->addChild(board.get(), 0, poolString(kExpressBoardName));
    return board.get();
}

// The panel, the board node and the spin button are required, and init fails without them. Parts
// such as the train, light, toast and hint may be absent and are checked where they are used.
bool TreasureExpressPanel::init() {
    PopupFrame frame;
    frame.openTo = 35;
    if (!Popup::init(poolString(kExpressBoardScene), frame)) return false;
    content_ = child(poolString(3));
    panel_ = content_ ? poolDescendant(content_, 4) : nullptr;
    if (!panel_) return false;

    const std::string trainPath = poolString(kExpressTrainHolder) + "/" + poolString(kExpressTrainFrame) + "/" +
                                  poolString(kExpressTrain);
    train_ = engine::findChild(content_, trainPath);
    if (train_) {
        trainTimeline_ = runTimeline(train_, kExpressTrainTimeline);
        if (trainTimeline_) trainTimeline_->gotoFrameAndPause(0);
        if (engine::Node* cars = train_->getChildByName(poolString(kExpressCarriages))) {
            for (int i = 0; i < kTreasureExpressCarriages; ++i) {
                engine::Node* car = cars->getChildByName(poolString(kExpressCarriage) + std::to_string(i));
                // A missing carriage leaves its slot and label null; showCarriage() and
                // stopLight() cope with that.
                if (!car) continue;
                slots_[static_cast<std::size_t>(i)] = car->getChildByName(poolString(kExpressCarriageSlot));
                labels_[static_cast<std::size_t>(i)] = car->getChildByName(poolString(kExpressCarriageLabel));
            }
        }
    }
    showTitle(panel_, 0);

    board_ = panel_->getChildByName(poolString(kExpressBoard));
    if (!board_) return false;
    light_ = board_->getChildByName(poolString(kExpressLight));
    lightTimeline_ = runTimeline(light_, kExpressLightTimeline);
    if (lightTimeline_) lightTimeline_->gotoFrameAndPause(0);

    ticketLine_ = board_->getChildByName(poolString(kExpressTicketLine));
    auto* spin = dynamic_cast<engine::ui::Button*>(board_->getChildByName(poolString(kExpressSpinButton)));
    if (!spin) return false;
    spin_ = spin;
    spin->setTag(kSpin);
    styleDeafButton(spin);
    setTextFromString(spin->getChildByName("Text"), text(3));
    {
        using namespace engine;
        spin->runAction(RepeatForever::create(
            Sequence::create(ScaleTo::create(0.5f, 0.98f, 1.02f), ScaleTo::create(0.5f, 1.02f, 0.98f))));
    }
    fullHint_ = board_->getChildByName(poolString(kExpressFullHint));
    if (fullHint_) {
        setTextFromStringArg(fullHint_->getChildByName("Text"), text(9), 3);
        // Shrunk rather than hidden, because popFullHint() grows it from 0.
        fullHint_->setScale(0);
    }
    toast_ = board_->getChildByName(poolString(kExpressToast));
    if (toast_) toast_->setVisible(false);

    // A missing position is logged but not fatal: the light stays where it was for that step, and
    // a prize won there arrives without a flight.
    for (int i = 0; i < kTreasureExpressPositions; ++i) {
        engine::Node* at = board_->getChildByName(poolString(kExpressPosition) + std::to_string(i));
        positions_[static_cast<std::size_t>(i)] = at;
        positionLabels_[static_cast<std::size_t>(i)] = at ? at->getChildByName(poolString(kExpressPositionLabel)) : nullptr;
        if (!at) ENGINE_LOG_WARN("treasure express: no board position %d", i);
    }

    auto* buy = dynamic_cast<engine::ui::Button*>(panel_->getChildByName(poolString(kExpressBuyButton)));
    if (buy) {
        buy->setTag(kBuy);
        styleButton85(buy);
        buy_ = buy;
    }
    if (engine::Node* help = panel_->getChildByName(poolString(kExpressHelpButton))) help->setTag(kHelp);
    restart_ = panel_->getChildByName(poolString(kExpressRestartButton));
    if (restart_) {
        restart_->setTag(kRestart);
        restartLabel_ = restart_->getChildByName(poolString(kExpressRestartLabel));
        restartFree_ = restart_->getChildByName(poolString(kExpressRestartFree));
        restartPrice_ = restart_->getChildByName(poolString(kExpressRestartPrice));
        setTextFromString(restartLabel_, text(11));
        setLabelText(restartPrice_, formatThousands(kTreasureExpressRestartCoins));
    }
    if (auto* close = dynamic_cast<engine::ui::Button*>(panel_->getChildByName(poolString(7)))) {
        styleCloseButton(close);
        close_ = close;
    }
    if (engine::Node* holder = child(poolString(kExpressTicketHolder)))
        ticketCount_ = holder->getChildByName(poolString(kExpressTicketCount));

    onTags({kSpin, kBuy, kRestart, kHelp}, [this](int tag) { onTreasureExpressTouch(tag); });
    refreshTreasureExpressPanel();
    runAfterDelay(this, [this] {
        if (auto* guide = TutorialGuideLayer::shared()) guide->showTreasureExpressGuideText2(spin_);
    }, 1.0f / 3.0f);
    return true;
}

// The remainder keeps the index inside the array for non-negative positions. This moves only the
// picture of the light, not the stored position.
void TreasureExpressPanel::placeLight(int position) {
    engine::Node* at = positions_[static_cast<std::size_t>(position % kTreasureExpressPositions)];
    if (light_ && at) light_->setPosition(at->getPosition());
}

void TreasureExpressPanel::showCarriage(int i, const ExpressPrize& prize) {
    engine::Node* slot = slots_[static_cast<std::size_t>(i)];
    engine::Node* label = labels_[static_cast<std::size_t>(i)];
    // Cleared before anything is added, otherwise repeated refreshes would stack icons in the
    // slot.
    if (slot) slot->removeAllChildren();
    // A negative item marks an empty carriage.
    if (prize.item < 0) {
        if (label) label->setVisible(false);
        return;
    }
    if (slot) {
        if (auto icon = getItemIconNode(prize.item, prize.count, 0, false)) {
            // The carriage has its own amount label, so the icon's text would show the number
            // twice.
            if (engine::Node* own = icon->getChildByName("Text")) own->setVisible(false);
            icon->setScale(0.6f);
            slot->addChild(icon.get());
        }
    }
    if (label) {
        label->setVisible(true);
        const std::string amount = formatThousands(prize.count);
        // Coin prizes show the bare amount, others get a prefix: three of an item read "x3".
        setLabelText(label, isTreasureExpressCoinPosition(prize.position) ? amount : "x" + amount);
    }
}

// Can be called in the middle of an animation: the two flags keep it from touching what the light
// run or the train trip controls at that moment.
void TreasureExpressPanel::refreshTreasureExpressPanel() {
    const int t = treasureExpressTickets();
    const int f = treasureExpressFreeRestarts();
    const int n = treasureExpressCollectedCount();
    setTextFromString(ticketLine_, text(12) + std::to_string(t) + "/10");
    setLabelText(ticketCount_, "x" + std::to_string(t));
    // During a run the steps place the light; moving it here would make it jump.
    if (!running_) placeLight(treasureExpressPosition());

    const bool full = n >= kTreasureExpressCarriages;
    // During a trip these two stay as setTripButtonsEnabled() left them.
    if (!travelling_) {
        setEnabled(buy_, full);
        setEnabled(restart_, full);
    }
    // A full train keeps its spin button: the press answers with the full-train toast.
    if (!running_ && !travelling_) setEnabled(spin_, true);

    // With no free restart the price shows; with one, the label and "1/1" take its place.
    if (restartPrice_) restartPrice_->setVisible(f < 1);
    if (restartLabel_) restartLabel_->setVisible(f > 0);
    if (restartFree_) {
        restartFree_->setVisible(f > 0);
        setLabelText(restartFree_, std::to_string(f) + "/1");
    }

    for (int i = 0; i < kTreasureExpressCarriages; ++i) {
        // The paid copy takes precedence, because the delivery has already emptied the stored
        // train.
        if (showingPaid_) {
            showCarriage(i, paid_[static_cast<std::size_t>(i)]);
            continue;
        }
        // The spin is stored before the light moves, so the collected count already includes the
        // new prize. Its carriage stays empty until the icon lands: while the third prize is on
        // its way, carriages 0 and 1 are filled and 2 is blank.
        const bool arriving = running_ && i == spinShown_.carriage;
        showCarriage(i, i < n && !arriving ? treasureExpressPrize(treasureExpressCollectedAt(i)) : ExpressPrize{});
    }
    for (int i = 0; i < kTreasureExpressPositions; ++i)
        setLabelText(positionLabels_[static_cast<std::size_t>(i)], prizeLabel(treasureExpressPrizeCount(i)));
    if (buy_) setLabelText(buy_->getChildByName("Text"), treasureExpressPrice());

    // The hint needs a full train and a resting light. During a trip with a full train neither
    // branch acts, so the hint isn't popped while the train is leaving.
    if (!full || running_) {
        if (fullHint_) {
            fullHint_->stopAllActions();
            fullHint_->setScale(0);
        }
    } else if (!travelling_) {
        popFullHint();
    }
}

void TreasureExpressPanel::popFullHint() {
    if (!fullHint_) return;
    // An earlier pop may still be scaling the node; two scale actions at once would fight over it.
    fullHint_->stopAllActions();
    fullHint_->setScale(0);
    fullHint_->runAction(popIn(1.5f));
}

void TreasureExpressPanel::showToast(int textId) {
    if (!toast_) return;
    using namespace engine;
    setTextFromStringArg(toast_->getChildByName("Text"), text(textId), 3);
    // A new tap cuts off the running toast and starts it afresh, so its old closing steps can't
    // hide the new text.
    toast_->stopAllActions();
    toast_->setVisible(false);
    toast_->setScale(0);
    toast_->runAction(Sequence::create(Show::create(), EaseBackOut::create(ScaleTo::create(0.33f, 1.0f)),
                                       DelayTime::create(1.5f), EaseBackOut::create(ScaleTo::create(0.33f, 0.0f)),
                                       Hide::create()));
}

void TreasureExpressPanel::onTreasureExpressTouch(int tag) {
    switch (tag) {
    case kSpin: {
        playSoundEffect(kClickSound);
        if (running_ || travelling_) return;
        // The result is settled and stored here, before any animation, so the light run decides
        // nothing.
        const ExpressSpin spin = spinTreasureExpressStored([] { return randomInt(); });
        if (spin.result == ExpressSpin::Result::Spun) {
            // Only the ticket texts are updated here. running_ is still false, so a full refresh
            // would put the new prize in its carriage and move the light before the run begins.
            setTextFromString(ticketLine_, text(12) + std::to_string(treasureExpressTickets()) + "/10");
            setLabelText(ticketCount_, "x" + std::to_string(treasureExpressTickets()));
            spinTreasureExpress(spin);
        } else {
            // A full train has its own message; any other refusal shows the second one.
            showToast(spin.result == ExpressSpin::Result::Full ? 14 : 15);
        }
        break;
    }
    case kBuy:
        // Only a full train can be bought. The tap just sends the request; the prizes are paid in
        // payTreasureExpressPurchases() once the item is marked as bought.
        if (running_ || travelling_ || treasureExpressCollectedCount() < kTreasureExpressCarriages) return;
        playSoundEffect(kClickSound);
        sendJavaMessage(treasureExpressPurchaseRequest());
        break;
    case kRestart:
        if (running_ || travelling_) return;
        switch (restartTreasureExpress()) {
        case ExpressRestart::NeedsCoins:
            engine::Notifications::instance().post("show_coins_store");
            break;
        case ExpressRestart::Done:
            playSoundEffect("glassIsLan_ice_parallel");
            // Cleared before the refresh, which would otherwise draw the paid copy over the
            // restarted train.
            showingPaid_ = false;
            refreshTreasureExpressPanel();
            break;
        case ExpressRestart::NotFull:
            break;
        }
        break;
    case kHelp:
        playSoundEffect(kClickSound);
        if (engine::Node* parent = getParent()) {
            if (auto help = Popup::create<TreasureExpressHelpPopup>()) addPopupOnce(parent, help.get(), kExpressHelpName);
        }
        break;
    default:
        break;
    }
}

// Buy and restart are left out because their taps are dropped while running_ is set.
void TreasureExpressPanel::setRunButtonsEnabled(bool on) {
    setEnabled(spin_, on);
    setEnabled(close_, on);
}

// The spin button is left out because its tap is dropped while travelling_ is set.
void TreasureExpressPanel::setTripButtonsEnabled(bool on) {
    setEnabled(buy_, on);
    setEnabled(close_, on);
    setEnabled(restart_, on);
}

void TreasureExpressPanel::spinTreasureExpress(const ExpressSpin& spin) {
    // Needs a result that was really spun; its carriage and stop are later used as array indexes.
    if (running_ || spin.result != ExpressSpin::Result::Spun) return;
    running_ = true;
    spinShown_ = spin;
    showingPaid_ = false;
    setRunButtonsEnabled(false);
    lightAt_ = spin.from;
    moves_ = 0;
    placeLight(lightAt_);
    // The count runs down to 0 inclusive, so the light makes offset + 25 moves: an offset of 3
    // starts at 27 and gives 28. stopLight() takes the prize from spin.stop, not from where the
    // light ended, so this count and the stored stop must agree.
    stepTreasureExpressLight(spin.offset + 24);
}

void TreasureExpressPanel::stepTreasureExpressLight(int stepsLeft) {
    // Without a light there is nothing to animate, but the run must still end through stopLight()
    // so that running_ is cleared.
    if (!light_) {
        lightAt_ = spinShown_.stop;
        stopLight();
        return;
    }
    lightAt_ = (lightAt_ + 1) % kTreasureExpressPositions;
    ++moves_;
    if (lightTimeline_) lightTimeline_->gotoFrameAndPlay(2, 10, false);
    // The last steps slow down. At 8 or more left d is 0.025 seconds, at 3 left 5 * 0.025 = 0.125,
    // at 0 left 0.2. One move takes 3 * d, from 0.075 up to 0.6 seconds.
    const float d = stepsLeft < 8 ? static_cast<float>(8 - stepsLeft) * 0.025f : 0.025f;
    const int at = lightAt_;
    using namespace engine;
    light_->runAction(Sequence::create(DelayTime::create(d), CallFunc::create([this, stepsLeft, at] {
                                           playSoundEffect(stepsLeft < 1 ? "glassIsLan_rev_matching" : "glassIsLan_chi_tool");
                                           placeLight(at);
                                       }),
                                       DelayTime::create(2 * d), CallFunc::create([this, stepsLeft] {
                                           if (stepsLeft > 0) stepTreasureExpressLight(stepsLeft - 1);
                                           else stopLight();
                                       })));
}

void TreasureExpressPanel::stopLight() {
    playSoundEffect("glassIsLan_son_would");
    if (lightTimeline_) lightTimeline_->gotoFrameAndPlay(2, 10, false);
    const ExpressPrize prize = treasureExpressPrize(spinShown_.stop);
    engine::Node* from = positions_[static_cast<std::size_t>(spinShown_.stop)];
    engine::Node* slot = slots_[static_cast<std::size_t>(spinShown_.carriage)];
    // Ends the run. running_ is cleared before the refresh so that the refresh fills the new
    // carriage and can pop the full-train hint.
    auto arrive = [this] {
        running_ = false;
        setRunButtonsEnabled(true);
        refreshTreasureExpressPanel();
        if (auto* guide = TutorialGuideLayer::shared()) guide->showTreasureExpressGuideText4(train_);
    };
    engine::RefPtr<engine::Node> icon = getItemIconNode(prize.item, prize.count, 5, false);
    // If any part of the flight is missing it is skipped, yet arrive() still runs; otherwise
    // running_ would stay set and the board would go on ignoring spins.
    if (!from || !from->getParent() || !slot || !slot->getParent() || !icon) {
        arrive();
        return;
    }
    engine::Node* parent = from->getParent();
    icon->setPosition(from->getPosition());
    icon->setScale(0.6f);
    parent->addChild(icon.get(), 10);
    // The icon hangs beside the board positions while the slot belongs to the train, so the target
    // goes through world space into the icon's parent.
    const engine::Vec2 to = parent->convertToNodeSpace(slot->getParent()->convertToWorldSpace(slot->getPosition()));
    using namespace engine;
    // The flying icon is hidden before arrive() draws the one in the carriage, and it is removed
    // only after arrive() has run.
    icon->runAction(Sequence::create(MoveTo::create(0.8f, to), Hide::create(), CallFunc::create(arrive),
                                     RemoveSelf::create()));
}

// Keeps a copy, since the delivery empties the stored train. It draws nothing itself; the caller
// has to refresh afterwards.
void TreasureExpressPanel::showPaidTrain(const std::array<ExpressPrize, kTreasureExpressCarriages>& paid) {
    paid_ = paid;
    showingPaid_ = true;
}

void TreasureExpressPanel::departTreasureExpressTrain() {
    if (travelling_ || !train_) return;
    travelling_ = true;
    if (fullHint_) {
        fullHint_->stopAllActions();
        // Hidden for the trip by visibility, and shown again once the train is back.
        fullHint_->setVisible(false);
    }
    setTripButtonsEnabled(false);
    if (trainTimeline_) trainTimeline_->gotoFrameAndPlay(60, 140, true);
    playSoundEffect("glassIsLan_she_but");
    const float y = train_->getPositionY();
    const float home = 431.0f;
    using namespace engine;
    // The train leaves on the left, waits half a second, jumps to the right edge and drives in to
    // its place: 4.5 seconds in all. The height stays the same throughout.
    train_->runAction(Sequence::create(
        MoveTo::create(2.0f, {-300.0f, y}), DelayTime::create(0.5f), CallFunc::create([this, y] {
            // The delivery stored the empty train; out of sight it shows empty too.
            showingPaid_ = false;
            refreshTreasureExpressPanel();
            playSoundEffect("glassIsLan_hot_cake");
            train_->setPosition(1300.0f, y);
        }),
        MoveTo::create(2.0f, {home, y}), CallFunc::create([this] {
            // From here the order matters. travelling_ must be false for the refresh to set the
            // buttons, and the refresh comes last because setTripButtonsEnabled(true) also enables
            // buy and restart, which an empty train must not offer.
            if (trainTimeline_) trainTimeline_->gotoFrameAndPause(0);
            travelling_ = false;
            setTripButtonsEnabled(true);
            if (fullHint_) fullHint_->setVisible(true);
            refreshTreasureExpressPanel();
        })));
}

bool TreasureExpressHelpPopup::init() {
    PopupFrame frame;
    frame.openTo = 108;
    frame.closeFrom = 120;
    frame.closeTo = 140;
    frame.backdropAlpha = 220;
    if (!Popup::init(poolString(kExpressHelpScene), frame)) return false;
    engine::Node* content = child(poolString(3));
    if (!content) return false;
    styleCloseButton(dynamic_cast<engine::ui::Button*>(content->getChildByName(poolString(7))));
    setTextFromStringArg(poolDescendant(content, 457), text(6), 3);
    setTextFromStringArg(poolDescendant(content, 458), text(7), 3);
    setTextFromStringArg(poolDescendant(content, 459), text(8), 3);
    // Language 0 uses the picture title, the others the text title.
    const bool picture = storedLanguageIndex() == 0;
    if (engine::Node* p = content->getChildByName(poolString(2697))) p->setVisible(picture);
    if (engine::Node* t = content->getChildByName(poolString(6))) {
        t->setVisible(!picture);
        setTextFromStringArg(t, text(5), 1);
    }
    return true;
}

bool TreasureExpressResultPopup::init(const std::array<ExpressPrize, kTreasureExpressCarriages>& paid) {
    if (!Popup::init(poolString(kExpressResultScene))) return false;
    engine::Node* content = child(poolString(3));
    engine::Node* panel = content ? content->getChildByName(poolString(4)) : nullptr;
    // The prizes are already paid at this point, so a failure here costs only the display.
    if (!panel) return false;
    if (auto* confirm = dynamic_cast<engine::ui::Button*>(panel->getChildByName(poolString(44)))) {
        confirm->setTag(0);
        styleButton85(confirm);
        setTextFromId(confirm->getChildByName("Text"), 3);
    }
    showTitle(panel, 13);
    setTextFromStringArg(panel->getChildByName(poolString(20)), text(10), 2);
    // The prizes were paid with the delivery; these only show them.
    for (int i = 0; i < kTreasureExpressCarriages; ++i) {
        const ExpressPrize& prize = paid[static_cast<std::size_t>(i)];
        if (prize.item < 0) continue;
        if (auto icon = getItemIconNode(prize.item, prize.count, 5, true)) {
            // Placed by carriage number at x = 113, 221, 329 and so on; a skipped carriage leaves
            // a gap instead of moving the others up.
            icon->setPosition(113.0f + 108.0f * static_cast<float>(i), 238.0f);
            icon->setScale(0.6f);
            panel->addChild(icon.get());
        }
    }
    return true;
}

void TreasureExpressResultPopup::close() {
    // A second close must not schedule another departure.
    if (isClosing()) return;
    if (engine::Node* parent = getParent()) {
        // The delay runs on the parent because this popup is about to go away. The board is looked
        // up only when the delay fires, so one that was closed meanwhile is simply skipped.
        runAfterDelay(parent, [parent] {
            if (auto* board = dynamic_cast<TreasureExpressPanel*>(parent->getChildByName(poolString(kExpressBoardName))))
                board->departTreasureExpressTrain();
        }, kPopupRemoveDelay);
    }
    Popup::close();
}

void payTreasureExpressPurchases(engine::Node* scene) {
    for (int item : {kTreasureExpressItemEven, kTreasureExpressItemOdd}) {
        if (!isItemBought(item)) continue;
        // The mark is cleared before paying, so a later call doesn't pay the same purchase again.
        markItemBought(item, false);
        const auto paid = payTreasureExpressTrain();
        // The payment doesn't depend on a scene; without one only the popup and the board update
        // are left out.
        if (!scene) continue;
        if (auto result = Popup::create<TreasureExpressResultPopup>(paid))
            addPopupOnce(scene, result.get(), kExpressResultName);
        if (auto* board = dynamic_cast<TreasureExpressPanel*>(scene->getChildByName(poolString(kExpressBoardName)))) {
            // The copy must be set before the refresh, or the board would already show the emptied
            // train behind the result popup.
            board->showPaidTrain(paid);
            board->refreshTreasureExpressPanel();
        }
    }
}

}  // namespace game
