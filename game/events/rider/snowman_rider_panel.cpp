// The snowman rider's run screen: start, the scrolling track, pick-ups, steering, guide pauses and the finish.
#include <algorithm>
#include <string>

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/fx/skeleton_node.h"
#include "engine/input/touch.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/input/touch_listener.h"
#include "engine/nodes/scene.h"
#include "engine/platform/audio.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/app/formats.h"
#include "game/app/node_helpers.h"
#include "game/app/popup_routing.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/events/rider/snowman_rider_screens.h"
#include "game/events/rider/snowman_rider_ui.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/items/item_icon.h"

namespace game {
namespace {

// Runs one snowman ride on screen: init wires the scene, startRun charges the run and starts the
// scrolling, and stepRun then checks each tick for guide pauses, hits and the finish. The rider
// stays near one x while the track moves under him; steer and moveLane change his height. Hits go
// through pick to the stored state, and finishRun plays the ending and opens the shop. The flags
// active_, busy_, over_, scrolling_ and locked_ decide which of these steps may act, so a change
// to one must be followed through all of them.
constexpr float kLaneY[kRiderLanes] = {450, 301, 152};
// Used twice: as the length of the scroll and by finishRun to work out how much of it is left.
constexpr float kRunSeconds = 34;
// Height between two rider lanes. Stored lanes run from -1 to 1 around y 333, so the rider stands
// at 178, 333 or 488.
constexpr float kLaneStep = 155;
constexpr engine::Vec2 kRiderStart{280, 333};
constexpr engine::Vec2 kRiderEnd{640, 333};
constexpr engine::Vec2 kHolderIconAt{77.5f, 63};

// Centre of a cell inside the scroll view: cell 0 lies at 178.9 and cell 3 at 1258.9.
float cellX(int cell) { return 178.9f + 360.0f * static_cast<float>(cell); }

engine::Node* under(const engine::Node* root, int entry) {
    return root ? root->getChildByName(poolString(entry)) : nullptr;
}

engine::ui::Button* buttonUnder(const engine::Node* root, int entry) {
    return dynamic_cast<engine::ui::Button*>(under(root, entry));
}

bool isCoin(int kind) { return kind == kRiderCoinPile || kind == kRiderCoinBag; }

// Both coin kinds are drawn as the bag. When no icon can be made an empty node is returned, so
// callers can place and add the result without a null check.
engine::RefPtr<engine::Node> iconFor(int kind, int amount) {
    auto icon = getItemIconNode(isCoin(kind) ? kRiderCoinBag : kind, amount, 0, true);
    return icon ? icon : engine::Node::create();
}

// The icon's amount label, plain or bitmap.
engine::Node* amountLabel(engine::Node* icon) {
    if (!icon) return nullptr;
    engine::Node* bitmap = icon->getChildByName(poolString(99));
    // A hidden bitmap label is passed over in favour of the plain "Text" child.
    if (bitmap && bitmap->isVisible()) return bitmap;
    return icon->getChildByName("Text");
}

TutorialGuideLayer* visibleGuide() {
    TutorialGuideLayer* g = TutorialGuideLayer::shared();
    return g && g->isVisible() ? g : nullptr;
}

// A one-shot effect scene at a point of parent, removed after seconds.
engine::Node* playEffect(engine::Node* parent, int entry, engine::Vec2 at, int lastFrame, float seconds) {
    if (!parent) return nullptr;
    auto loaded = engine::loadSceneWithTimeline(poolString(entry));
    if (!loaded) return nullptr;
    loaded.root->setPosition(at);
    parent->addChild(loaded.root.get(), 1001);
    loaded.timeline->gotoFrameAndPlay(0, lastFrame, false);
    // With seconds at 0 the effect is not removed here and the caller must do it, as pick does
    // with its jumping effect.
    if (seconds > 0)
        loaded.root->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::RemoveSelf::create()));
    return loaded.root.get();
}

}  // namespace

// Returns false when a node the run can't do without is missing, such as the track area, the
// scroll view or the start button. Optional parts are stored as null and tested wherever they are
// used, so a new use of one needs the same test.
bool SnowmanRiderPanel::init() {
    PopupFrame frame;
    frame.openTo = 30;
    frame.closeFrom = 70;
    frame.closeTo = 100;
    frame.removeDelay = 0.5f;
    if (!Popup::init(poolString(kRiderPanelScene), frame)) return false;
    const float shift = static_cast<float>(layoutShiftX());

    if (engine::Node* scenery = under(root(), kRiderScenery)) {
        if (auto tl = engine::loadTimeline(poolString(kRiderSceneryTimeline))) {
            scenery->runAction(tl);
            tl->gotoFrameAndPause(0);
            sceneryTimeline_ = tl.get();
        }
    }
    trackArea_ = under(root(), kRiderTrackArea);
    engine::Node* rewardBar = under(root(), kRiderRewardBar);
    engine::Node* topBar = under(root(), kRiderTopBar);
    engine::Node* control = under(root(), kRiderControlArea);
    if (!trackArea_ || !rewardBar || !topBar || !control) return false;
    topBar->setPositionX(shift);
    rewardBar->setPositionX(-shift / 2);
    trackArea_->setPositionX(trackArea_->getPositionX() - shift);

    // Reward bar.
    if (engine::Node* title = poolDescendant(rewardBar, kRiderRewardTitle)) {
        // Language index 0 shows the title as a picture; the others hide it and show text 614
        // instead.
        const bool picture = storedLanguageIndex() == 0;
        if (engine::Node* p = under(title, kRiderTitlePicture)) p->setVisible(picture);
        if (engine::Node* t = under(title, kRiderTitleText)) {
            t->setVisible(!picture);
            setTextFromId(t, 614);
        }
        bar_ = under(title, kRiderProgressBar);
        setBarPercent(bar_, 0);
    }
    engine::Node* holders = poolDescendant(rewardBar, kRiderRewardHolders);
    // A missing holder leaves null in its slot, which showReward and showRewards both check for.
    for (int k = 0; k < kRiderRewardSlots; ++k)
        holders_[static_cast<std::size_t>(k)] = holders ? holders->getChildByName(poolStringWith(kRiderRewardHolder, k)) : nullptr;
    buy_ = buttonUnder(holders, kRiderBuyButton);

    // Control area.
    fewTickets_ = under(control, kRiderFewTickets);
    if (fewTickets_) {
        fewTickets_->setPositionX(fewTickets_->getPositionX() - shift);
        setTextFromIdArg(under(fewTickets_, kRiderTipText), 615, 5);
        play_ = buttonUnder(fewTickets_, kRiderPlayButton);
    }
    startBox_ = under(control, kRiderStartBox);
    if (startBox_) {
        if (engine::Node* count = under(startBox_, kRiderTicketCount)) ticketCount_ = count->getChildByName("Text");
        if (auto tl = engine::loadTimeline(poolString(kRiderStartBoxTimeline))) {
            startBox_->runAction(tl);
            tl->gotoFrameAndPlay(20, 140, true);
            startBoxTimeline_ = tl.get();
        }
    }
    start_ = buttonUnder(control, kRiderStartButton);
    next_ = buttonUnder(control, kRiderNextButton);
    closeButton_ = buttonUnder(topBar, kRiderCloseButton);
    auto* help = buttonUnder(topBar, kRiderHelpButton);
    // Help and play are left out of this test because they may be absent; the wiring loop skips a
    // null button.
    if (!start_ || !next_ || !buy_ || !closeButton_) return false;

    // One handler serves all the buttons and tells them apart by tag, so the tags given below must
    // match the cases in onSnowmanRiderPanelTouch.
    auto handler = [this](int tag) { onSnowmanRiderPanelTouch(tag); };
    struct Wired {
        engine::ui::Button* button;
        int tag;
    };
    for (const Wired& w : {Wired{closeButton_, 0}, Wired{help, 1}, Wired{buy_, 2}, Wired{play_, 3}, Wired{start_, 4},
                           Wired{next_, 5}}) {
        if (!w.button) continue;
        w.button->setTag(w.tag);
        bindButton(w.button, handler);
    }
    styleCloseButton(closeButton_);
    styleToggleButton(buy_);
    if (play_) {
        styleButton41(play_);
        setTextFromId(play_->getChildByName("Text"), 302);
    }
    styleButton85(start_);
    setTextFromId(start_->getChildByName("Text"), 616);
    styleButton85(next_);
    setTextFromId(next_->getChildByName("Text"), 617);

    // Rider: where the stored lane puts it, so the lane guards match what is seen.
    const bool finished = snowmanRiderRunFinished();
    if (auto rider = engine::SkeletonNode::create(kRiderSkeleton, kRiderAtlas)) {
        rider_ = rider.get();
        // For example, stored lane 1 gives y = 333 + 155 = 488. A finished run puts the rider at
        // the end point whatever his lane.
        rider_->setPosition(finished ? kRiderEnd
                                     : engine::Vec2{kRiderStart.x, kRiderStart.y + kLaneStep * static_cast<float>(snowmanRiderLane())});
        rider_->setAnimation(0, finished ? "end" : "start", true);
        trackArea_->addChild(rider_, 1000);
    } else {
        return false;
    }

    scroll_ = dynamic_cast<engine::ui::ScrollView*>(under(trackArea_, kRiderScroll));
    if (!scroll_) return false;
    scroll_->setScrollBarWidth(0);
    // The track moves by itself; a finger on it steers the rider.
    scroll_->setTouchEnabled(false);
    // Lays a second piece of track 1076 to the right of the first, at the same height and draw
    // order. The screen still opens if the copy can't be loaded.
    if (engine::Node* piece = poolDescendant(scroll_, kRiderTrackPiece)) {
        if (auto copy = engine::loadSceneFile(poolString(kRiderTrackCopy))) {
            copy->setName("NodeTrack_19_Copy");
            copy->setPosition(piece->getPositionX() + 1076, piece->getPositionY());
            piece->getParent()->addChild(copy.get(), piece->getLocalZOrder());
        }
    }

    // At guide step 1 the start button is handed to the guide at its normal size; otherwise it
    // pops in from 0.1 through 1.1 to 1.
    if (snowmanRiderGuideStep() == 1) {
        if (auto* guide = TutorialGuideLayer::shared()) guide->showRiderGuideStep1(start_);
    } else {
        start_->setScale(0.1f);
        start_->runAction(engine::Sequence::create(engine::DelayTime::create(0.02f), engine::ScaleTo::create(0.25f, 1.1f),
                                                   engine::ScaleTo::create(0.15f, 1.0f)));
    }

    buildTrack();
    refreshSnowmanRiderPanel();
    // The step function is scheduled from the start but returns at once until startRun sets
    // active_.
    schedule([this](float dt) { stepRun(dt); }, "snowman_rider_run");

    listener_ = engine::TouchListener::create();
    // onTouchBegan returns true and touches are swallowed, so a drag stays with this listener and
    // its vertical movement reaches steer.
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](engine::Touch*) {
        touchBegan();
        return true;
    };
    listener_->onTouchMoved = [this](engine::Touch* t) { steer(t->getDelta().y); };
    engine::Node* backdropHolder = under(root(), kRiderBackdropHolder);
    engine::Node* backdrop = backdropHolder ? backdropHolder->getChildByName("PopupBackdrop") : nullptr;
    // Attached to the backdrop if there is one, then to its holder, and to the panel itself as the
    // last choice.
    engine::TouchDispatcher::instance().addListener(listener_, backdrop ? backdrop : backdropHolder ? backdropHolder : this);
    return true;
}

SnowmanRiderPanel::~SnowmanRiderPanel() {
    // The listener's callbacks hold this panel's pointer, so it must leave the dispatcher before
    // the panel is gone.
    if (listener_) engine::TouchDispatcher::instance().removeListener(listener_.get());
    // A paused loop would otherwise outlive its screen.
    if (runSound_ >= 0) engine::Audio::instance().stopEffect(runSound_);
}

// Gives null for a position outside the track as well as for a cell that has no icon.
engine::Node* SnowmanRiderPanel::itemNode(int lane, int cell) const {
    if (lane < 0 || lane >= kRiderLanes || cell < 0 || cell >= kRiderCells) return nullptr;
    return items_[static_cast<std::size_t>(lane)][static_cast<std::size_t>(cell)];
}

// Rebuilds the icons for the current run number, so a new run must be stored before this is
// called. items_ holds plain pointers and the scroll view keeps the icons alive.
void SnowmanRiderPanel::buildTrack() {
    for (auto& lane : items_)
        for (engine::Node*& n : lane) {
            // Old icons are removed and their slots cleared first; a pointer left over would be
            // read by stepRun on its next pass.
            if (n) n->removeFromParent();
            n = nullptr;
        }
    track_ = snowmanRiderTrack(snowmanRiderRunNumber());
    for (int a = 0; a < kRiderLanes; ++a)
        for (int c = 0; c < kRiderCells; ++c) {
            const RiderCell& cell = track_[static_cast<std::size_t>(a)][static_cast<std::size_t>(c)];
            // Empty cells have a negative kind. The finish cell gets no icon either, because
            // stepRun finds the finish by its position.
            if (cell.kind < 0 || cell.kind == kRiderFinishKind) continue;
            auto icon = iconFor(cell.kind, cell.amount);
            icon->setPosition(cellX(c), kLaneY[a]);
            scroll_->addChild(icon.get());
            items_[static_cast<std::size_t>(a)][static_cast<std::size_t>(c)] = icon.get();
        }
}

// Puts an icon in reward slot k, replacing the one before it. The tag k + 3 marks the icon for
// later removal: slot 0 uses tag 3 and slot 4 uses tag 7.
void SnowmanRiderPanel::showReward(int k, int kind, int amount) {
    engine::Node* h = holders_[static_cast<std::size_t>(k)];
    if (!h) return;
    if (engine::Node* old = h->getChildByTag(k + 3)) old->removeFromParent();
    auto icon = iconFor(kind, amount);
    icon->setScale(0.68f);
    icon->setTag(k + 3);
    icon->setPosition(kHolderIconAt);
    h->addChild(icon.get());
    if (engine::Node* label = amountLabel(icon.get())) label->setScale(1.15f);
    // Slot 4 holds the coins. Its label went away with the old icon, so the pointer must be
    // renewed for later coin updates to reach a live node.
    if (k == 4) coinText_ = amountLabel(icon.get());
}

// Slots 0 to 3 show the picked items and slot 4 the coin total. A kind of -1 means an empty slot,
// whose old icon is taken out so that nothing from the previous run stays on screen.
void SnowmanRiderPanel::showRewards() {
    const auto rewards = snowmanRiderRewards();
    // Picks already stored show in their holders, also in a run reopened before its end.
    for (int k = 0; k < 4; ++k) {
        const RiderReward& r = rewards[static_cast<std::size_t>(k)];
        if (r.kind != -1) showReward(k, r.kind, r.amount);
        else if (engine::Node* h = holders_[static_cast<std::size_t>(k)]; h && h->getChildByTag(k + 3))
            h->getChildByTag(k + 3)->removeFromParent();
    }
    showReward(4, kRiderCoinBag, rewards[4].amount);
    // Must follow showReward, which sets coinText_ to the new icon's label.
    setLabelText(coinText_, formatThousands(rewards[4].amount));
}

// Brings buttons, boxes and rewards in line with the stored run, so it can be called after any
// change of state. A finished run offers next and buy; an unfinished one offers start, or the
// few-tickets box when the player can't pay.
void SnowmanRiderPanel::refreshSnowmanRiderPanel() {
    showRewards();
    const bool finished = snowmanRiderRunFinished();
    next_->setVisible(finished);
    if (finished) {
        if (fewTickets_) fewTickets_->setVisible(false);
        if (startBox_) startBox_->setVisible(false);
        start_->setVisible(false);
        buy_->setVisible(true);
        // The button stays visible after the rewards are bought but can't be pressed again.
        buy_->setEnabled(!snowmanRiderRunBought());
        // Moves the track to its end when a finished run is shown without having scrolled, as
        // after reopening. A run just played keeps its own scroll position.
        if (!scrolling_) scroll_->jumpToPercentHorizontal(100);
        setBarPercent(bar_, 100);
        return;
    }
    buy_->setVisible(false);
    // A run already paid for can be started without tickets, for example after the screen was
    // closed and opened again.
    const bool enough = hasSnowmanRiderTickets() || snowmanRiderRunPaid();
    if (fewTickets_) fewTickets_->setVisible(!enough);
    if (startBox_) startBox_->setVisible(enough);
    start_->setVisible(enough);
    setTextFromString(start_->getChildByName("Text"),
                      localizedString(508) + " " + std::to_string(snowmanRiderRunPrice()));
    setLabelText(ticketCount_, std::to_string(snowmanRiderTickets()));
}

void SnowmanRiderPanel::onSnowmanRiderPanelTouch(int tag) {
    // While locked_ is set by the guide every button is ignored, including close.
    if (locked_ || isClosing()) return;
    switch (tag) {
    case 0: closePanel(true); break;
    case 1:
        playSoundEffect(kClickSound);
        // The child's name serves as the check that the help popup isn't open already.
        if (!getChildByName(kRiderHelpName))
            if (auto help = Popup::create<SnowmanRiderHelpPopup>()) addChild(help.get(), 100, kRiderHelpName);
        break;
    case 2:
        if (engine::Scene* scene = engine::Director::instance().getRunningScene()) openSnowmanRiderShop(scene);
        break;
    case 3:
        playSoundEffect(kClickSound);
        showPopupLayer(kLayerPlayLevel);
        break;
    case 4: startRun(); break;
    case 5: {
        playSoundEffect(kClickSound);
        // The next button acts on a finished run alone, so an unfinished one can't be skipped.
        if (!snowmanRiderRunFinished()) return;
        startNextSnowmanRiderRun();
        // The screen starts over for the new run.
        stopAllActions();
        // busy_ is set while the other flags are cleared, which blocks steering until the
        // countdown in startRun lets the rider go.
        over_ = scrolling_ = active_ = false;
        busy_ = true;
        // Cell numbers begin at 0, so -1 matches none and the first hit of the new run counts.
        lastPicked_ = -1;
        scroll_->stopAutoScroll();
        scroll_->jumpToPercentHorizontal(0);
        setBarPercent(bar_, 0);
        rider_->stopAllActions();
        rider_->setPosition(kRiderStart);
        rider_->setAnimation(0, "start", true);
        // Undoes what the last start left on this button: startRun disabled it and its action
        // sequence ended by hiding it. The refresh below makes it visible again if the run can be
        // paid for.
        start_->stopAllActions();
        start_->setScale(1);
        start_->setEnabled(true);
        if (startBoxTimeline_) startBoxTimeline_->gotoFrameAndPlay(20, 140, true);
        // Comes after startNextSnowmanRiderRun, since the track is looked up by the stored run
        // number.
        buildTrack();
        refreshSnowmanRiderPanel();
        break;
    }
    default: closePanel(false); break;
    }
}

void SnowmanRiderPanel::close() { closePanel(false); }

// With shrinkStart the start button shrinks away as the popup closes. The isClosing test keeps a
// second call from running the closing steps twice.
void SnowmanRiderPanel::closePanel(bool shrinkStart) {
    if (isClosing()) return;
    if (shrinkStart) {
        closeButton_->setEnabled(false);
        start_->runAction(engine::Sequence::create(engine::DelayTime::create(0.02f), engine::ScaleTo::create(0.15f, 1.1f),
                                                   engine::ScaleTo::create(0.25f, 0.1f)));
    }
    // The loop is paused here and stopped for good in the destructor. A negative handle means that
    // no loop is playing.
    if (runSound_ >= 0) engine::Audio::instance().pauseEffect(runSound_);
    Popup::close();
}

void SnowmanRiderPanel::startRun() {
    if (active_ || over_ || snowmanRiderRunFinished()) return;
    // If the charge fails nothing has started, and the refresh shows what the player can do now.
    if (!chargeSnowmanRiderRun()) {
        refreshSnowmanRiderPanel();
        return;
    }
    playSoundEffect("glassIsLan_cas_session");
    // Set before the countdown, so a second call returns at the first line and can't charge again.
    active_ = true;
    start_->setEnabled(false);
    setLabelText(ticketCount_, std::to_string(snowmanRiderTickets()));
    if (startBoxTimeline_) startBoxTimeline_->gotoFrameAndPlay(140, 290, false);
    start_->runAction(engine::Sequence::create(
        engine::DelayTime::create(2.0f), engine::CallFunc::create([] { playSoundEffect("glassIsLan_nea_host"); }),
        engine::DelayTime::create(0.7f), engine::CallFunc::create([this] {
            playSoundEffect("glassIsLan_bee_jeep");
            // From here on steer accepts drags.
            busy_ = false;
            rider_->setAnimation(0, "run", true);
        }),
        engine::DelayTime::create(0.1f), engine::CallFunc::create([this] {
            if (sceneryTimeline_) sceneryTimeline_->gotoFrameAndPlay(0, 2500, true);
            if (startBox_) startBox_->setVisible(false);
            // The target is 100 percent after 34 seconds. scrolling_ is set right after, and until
            // then stepRun takes the progress as 0 and doesn't look for the finish.
            scroll_->scrollToPercentHorizontal(100, kRunSeconds, false);
            scrolling_ = true;
        }),
        engine::DelayTime::create(0.2f), engine::CallFunc::create([this] {
            if (isSoundOn()) runSound_ = engine::Audio::instance().playEffect(kRiderRunSound, true, 1.0f);
        }),
        engine::Hide::create()));
}

// Track and scenery stop together so that they stay in step; resumeTrack is the counterpart.
void SnowmanRiderPanel::pauseTrack() {
    scroll_->pause();
    if (sceneryTimeline_) sceneryTimeline_->pause();
}

void SnowmanRiderPanel::resumeTrack() {
    scroll_->resume();
    if (sceneryTimeline_) sceneryTimeline_->resume();
}

// One tick of an active run, in a fixed order: guide pause, progress bar, hits, finish. The guide
// comes first because its pause must end the tick before anything is picked up.
void SnowmanRiderPanel::stepRun(float dt) {
    if (!active_) return;
    const int step = snowmanRiderGuideStep();
    if (!over_ && step >= 2 && step <= 4) {
        // Buttons stay dead through steps 2 to 4; touchBegan releases them at step 5.
        locked_ = true;
        guideTimer_ += dt;
        if (guideTimer_ > guideThreshold_) {
            guideTimer_ = 0;
            // Clearing active_ stops this function until resumeFromGuide sets it again, so the
            // timer doesn't run during a pause.
            active_ = false;
            guidePaused_ = true;
            pauseTrack();
            TutorialGuideLayer* guide = TutorialGuideLayer::shared();
            if (step == 2) {
                // Sets the wait before the next hint: 1.0 second after this one, then 2.5 seconds
                // after the hint of step 3.
                guideThreshold_ = 1.0f;
                if (guide) guide->showRiderGuideStep2(rider_);
            } else if (step == 3) {
                guideThreshold_ = 2.5f;
                if (guide) guide->showRiderGuideStep3(rider_);
            } else if (guide) {
                guide->showRiderGuideStep4(rider_);
            }
            return;
        }
    }
    const float percent = scrolling_ ? scroll_->getScrolledPercentHorizontal() : 0.0f;
    // Placed before the over_ test so that the bar keeps filling while the rider glides to the
    // end.
    if (scrolling_) setBarPercent(bar_, percent);
    if (over_) return;

    // Rider and icons have different parents, so both are converted to world space before they are
    // compared.
    const engine::Vec2 r = trackArea_->convertToWorldSpace(rider_->getPosition());
    // The box spans 50 to each side of the rider and reaches 50 below his position. With the
    // item's half width of 40, the two meet when their x positions are about 90 apart.
    const engine::Rect riderBox{r.x - 50, r.y - 50, 100, 50};
    for (int a = 0; a < kRiderLanes && !over_; ++a)
        for (int c = 0; c < kRiderCells && !over_; ++c) {
            engine::Node* item = items_[static_cast<std::size_t>(a)][static_cast<std::size_t>(c)];
            // Lane and cell are folded into one number, lane times kRiderCells plus cell, to skip
            // the item taken last.
            if (!item || !item->isVisible() || a * kRiderCells + c == lastPicked_) continue;
            const engine::Vec2 p = item->getParent()->convertToWorldSpace(item->getPosition());
            // pick can end the run by setting over_, which is why both loops test it.
            if (engine::Rect{p.x - 40, p.y - 40, 80, 80}.intersects(riderBox)) pick(a, c);
        }
    if (over_ || !scrolling_) return;
    // The finish line or the end of the track ends a run that found fewer than four items.
    const float finishX = scroll_->getInnerContainer()->convertToWorldSpace({cellX(kRiderFinishCell), 0}).x;
    // The second test covers a scroll that has stopped at its end before the line reached the
    // rider; 99.99 allows for float rounding.
    if (finishX <= r.x || (!scroll_->isAutoScrolling() && percent >= 99.99f)) {
        // The run is stored as finished before finishRun, whose later refresh reads that state.
        finishSnowmanRiderRun();
        finishRun();
    }
}

// Takes one item: hides its icon, plays the effects, then lets the stored state decide what it was
// worth. The icon is hidden and not removed, so its pointer in items_ stays valid until
// buildTrack.
void SnowmanRiderPanel::pick(int lane, int cell) {
    engine::Node* item = items_[static_cast<std::size_t>(lane)][static_cast<std::size_t>(cell)];
    lastPicked_ = lane * kRiderCells + cell;
    item->setVisible(false);
    const RiderCell& what = track_[static_cast<std::size_t>(lane)][static_cast<std::size_t>(cell)];
    // The effects are children of the track area, so the icon's position is converted into that
    // node's space and they don't scroll away with the track.
    const engine::Vec2 at = trackArea_->convertToNodeSpace(item->getParent()->convertToWorldSpace(item->getPosition()));
    // The effect was made with no removal time, so this sequence removes it after the half-second
    // jump.
    if (engine::Node* fx = playEffect(trackArea_, kRiderPickEffect, at, 30, 0))
        fx->runAction(engine::Sequence::create(engine::JumpBy::create(0.5f, {100, 0}, 300, 1), engine::RemoveSelf::create()));
    if (isCoin(what.kind)) playEffect(trackArea_, kRiderCoinEffect, at, 31, 0.51666665f);

    const RiderPick result = pickSnowmanRiderItem(what);
    // With None the icon and effect have already played, but no reward display changes.
    if (result == RiderPick::None) return;
    if (result == RiderPick::Coins) {
        playSoundEffect("glassIsLan_or_pennypence");
        setLabelText(coinText_, formatThousands(snowmanRiderRewards()[4].amount));
        return;
    }
    playSoundEffect("glassIsLan_abs_directive");
    const auto rewards = snowmanRiderRewards();
    // Searches downwards for the highest filled slot and redraws that one alone. With slots 0 and
    // 1 filled, 3 and 2 are skipped and slot 1 is shown.
    for (int s = 3; s >= 0; --s) {
        if (rewards[static_cast<std::size_t>(s)].kind == -1) continue;
        showReward(s, rewards[static_cast<std::size_t>(s)].kind, rewards[static_cast<std::size_t>(s)].amount);
        break;
    }
    if (result == RiderPick::LastItem) finishRun();
}

// Ends a run in two stages: the rider glides to the end for as long as the track still scrolls,
// then the effects play and the shop opens. over_ stops further hits and steering at once, while
// active_ stays set so that stepRun keeps moving the bar.
void SnowmanRiderPanel::finishRun() {
    over_ = true;
    busy_ = true;
    const float percent = scrolling_ ? scroll_->getScrolledPercentHorizontal() : 100.0f;
    // At 25 percent this gives 75 * 34 / 100 = 25.5 seconds. A run that never scrolled counts as
    // 100 percent and takes no time.
    const float seconds = std::max(0.0f, (100 - percent) * kRunSeconds / 100);
    // Also drops a lane change still under way, whose callback would clear busy_ again.
    rider_->stopAllActions();
    rider_->runAction(engine::Sequence::create(
        engine::MoveBy::create(seconds, {360, 0}), engine::CallFunc::create([this] {
            rider_->setAnimation(0, "end", true);
            playSoundEffect("glassIsLan_fat_abstraction");
            const engine::Vec2 at = rider_->getPosition();
            playEffect(trackArea_, kRiderFinishEffect, at, 145, 2.4166667f);
            const engine::Vec2 bursts[3] = {{-80, 80}, {250, 80}, {50, 150}};
            // The three bursts follow each other at 0, 0.5 and 1.0 seconds, before the shop opens
            // at about 1.7.
            for (int i = 0; i < 3; ++i) {
                const engine::Vec2 p = at + bursts[i];
                runAfterDelay(this, [this, p] { playEffect(trackArea_, kRiderBurstEffect, p, 60, 2.0f); },
                              0.5f * static_cast<float>(i));
            }
        }),
        engine::DelayTime::create(1.7166667f), engine::CallFunc::create([this] {
            active_ = false;
            if (runSound_ >= 0) engine::Audio::instance().stopEffect(runSound_);
            // Marks the sound as gone, so that neither closePanel nor the destructor touches the
            // old handle.
            runSound_ = -1;
            refreshSnowmanRiderPanel();
            if (engine::Scene* scene = engine::Director::instance().getRunningScene()) openSnowmanRiderShop(scene);
        })));
}

// Ends a guide pause in whichever way it was left: the overlay is removed if still visible, then
// stepRun and the track go on.
void SnowmanRiderPanel::resumeFromGuide() {
    if (TutorialGuideLayer* guide = visibleGuide()) guide->removeRiderGuide();
    guidePaused_ = false;
    active_ = true;
    resumeTrack();
}

void SnowmanRiderPanel::touchBegan() {
    // The guide's own tap may have hidden it already; the pause it made still ends here.
    if ((!visibleGuide() && !guidePaused_) || snowmanRiderGuideStep() != 5) return;
    resumeFromGuide();
    locked_ = false;
}

// Turns the vertical part of one touch movement into a lane change. Less than 8 units in a single
// event is ignored, and so is everything during a jump, after the end or at guide step 2.
void SnowmanRiderPanel::steer(float dy) {
    const int step = snowmanRiderGuideStep();
    if (busy_ || over_ || step == 2) return;
    const int lane = snowmanRiderLane();
    TutorialGuideLayer* guide = visibleGuide();
    if (!guide && step != 3 && step != 4) {
        // The lane tests keep the stored lane within -1 to 1: a drag up from 1 or down from -1
        // does nothing.
        if (dy >= 8 && lane < 1) moveLane(1);
        else if (dy <= -8 && lane >= 0) moveLane(-1);
        return;
    }
    // The guide teaches one direction at a time: step 3 accepts an upward drag and step 4 a
    // downward one.
    const bool up = step == 3 && dy >= 8 && lane < 1;
    const bool down = step == 4 && dy <= -8 && lane >= 0;
    if (!up && !down) return;
    // The right drag also ends the pause, so the track moves again before the rider jumps.
    if (guide || guidePaused_) resumeFromGuide();
    moveLane(up ? 1 : -1);
}

void SnowmanRiderPanel::moveLane(int delta) {
    busy_ = true;
    // Stored at once, before the rider gets there, so a screen reopened in mid-jump places him in
    // the new lane.
    setSnowmanRiderLane(snowmanRiderLane() + delta);
    playSoundEffect("glassIsLan_wel_suspend");
    rider_->setAnimation(0, "jump", false);
    // Queued behind the jump, so the running loop returns by itself when the jump ends.
    rider_->addAnimation(0, "run", true);
    rider_->runAction(engine::Sequence::create(engine::MoveBy::create(0.666f, {0, kLaneStep * static_cast<float>(delta)}),
                                               engine::CallFunc::create([this] { busy_ = false; })));
}

}  // namespace game
