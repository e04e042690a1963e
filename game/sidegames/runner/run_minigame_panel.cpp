// The run mini-game panel: the stage track with its chests, balance, cost, countdown, play, shop and help.
#include "game/sidegames/runner/run_minigame_panel.h"

#include <algorithm>
#include <string>

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/fx/particle_system.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/formats.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/progress/chests/reward_chest_popup.h"
#include "game/sidegames/runner/run_game_state.h"
#include "game/sidegames/runner/run_minigame_popups.h"
#include "game/sidegames/runner/run_minigame_ui.h"

namespace game {

namespace {

// Drives the stage track, the steps from a finished stage to the next one and the way from the
// play button into a run. A refresh sets the track to the stored stage; if that stage is finished,
// it locks the panel, advances the stored stage and moves the marker, by way of a chest after an
// even stage. One flag for advancing and one for playing keep the two sequences from overlapping
// and hold off closing. A tick once a second redraws the countdown, balance, cost and hint from
// the stored state.
constexpr const char* kCurtainSkel = "wit_plwomen/wit_waikiki/curtain_red.skel";
constexpr const char* kCurtainAtlas = "wit_plwomen/wit_waikiki/curtain_red.atlas";
constexpr const char* kAdvanceParticle = "happily/hot_healthily.plist";
// Marks the marker's move, so that a new move can stop the one still running.
constexpr int kMarkerMoveTag = 0x4d4b;

}  // namespace

// ---- track ----

bool RunStageTrack::bind(engine::Node* root) {
    // Fills the arrays first and checks them at the end, so a false result may leave the track
    // partly filled. The panel's init gives up in that case.
    if (!root) return false;
    for (int i = 0; i < 8; ++i) slots_[static_cast<std::size_t>(i)] = root->findDescendantByName(poolStringWith(kRunStageSlot, i));
    for (int j = 0; j < 4; ++j) chests_[static_cast<std::size_t>(j)] = root->findDescendantByName(poolStringWith(kRunChest, j));
    if (engine::Node* group = poolDescendant(root, kRunMarkerGroup)) marker_ = poolDescendant(group, kRunMarker);
    // Only the first slot and the first chest are checked for a timeline here; later uses test
    // each timeline for null.
    for (engine::Timeline* tl : {slotTimeline(0), chestTimeline(0)})
        if (!tl) return false;
    return marker_ && std::all_of(slots_.begin(), slots_.end(), [](auto* n) { return n; }) &&
           std::all_of(chests_.begin(), chests_.end(), [](auto* n) { return n; });
}

// An index outside 0..7 gives null, and slotTimeline passes that null on, so callers can ask for
// stage - 1 without a range check of their own.
engine::Node* RunStageTrack::slot(int i) const { return i >= 0 && i < 8 ? slots_[static_cast<std::size_t>(i)] : nullptr; }
engine::Node* RunStageTrack::chest(int j) const { return j >= 0 && j < 4 ? chests_[static_cast<std::size_t>(j)] : nullptr; }
engine::Timeline* RunStageTrack::slotTimeline(int i) const { return slot(i) ? engine::timelineOf(slot(i)) : nullptr; }
engine::Timeline* RunStageTrack::chestTimeline(int j) const { return chest(j) ? engine::timelineOf(chest(j)) : nullptr; }

// Slots, chests and the marker may have different parents, so the position goes through world
// space into the marker's parent. Without a parent on either side there is no such conversion and
// the result is 0.
float RunStageTrack::markerX(const engine::Node* n) const {
    if (!n || !marker_ || !marker_->getParent() || !n->getParent()) return 0;
    return marker_->getParent()->convertToNodeSpace(n->getParent()->convertToWorldSpace(n->getPosition())).x;
}
// Clamped rather than refused: slotX(8) gives the x of slot 7, so the marker stays on the track
// past the last stage.
float RunStageTrack::slotX(int i) const { return markerX(slot(std::clamp(i, 0, 7))); }
float RunStageTrack::chestX(int j) const { return markerX(chest(std::clamp(j, 0, 3))); }

// Frame 40 is the done or open look, frame 0 the untouched one. For stage 5, slots 0 to 3 are
// done, chests 0 and 1 are open (2 <= 4 and 4 <= 4, but 6 > 4), and the marker stands at slot 4.
void RunStageTrack::show(int stage) {
    for (int i = 0; i < 8; ++i)
        if (engine::Timeline* tl = slotTimeline(i)) tl->gotoFrameAndPause(i < stage - 1 ? 40 : 0);
    for (int j = 0; j < 4; ++j)
        if (engine::Timeline* tl = chestTimeline(j)) tl->gotoFrameAndPause(2 * (j + 1) <= stage - 1 ? 40 : 0);
    if (marker_) marker_->setPositionX(slotX(stage - 1));
}

// ---- panel ----

RunMiniGamePanel* findRunMiniGamePanel(engine::Node* parent) {
    return parent ? dynamic_cast<RunMiniGamePanel*>(parent->getChildByName(poolString(kRunPanelName))) : nullptr;
}

// Returns null when a panel is already there, not the existing one; findRunMiniGamePanel gets
// that.
RunMiniGamePanel* openRunMiniGamePanel(engine::Node* parent) {
    if (!parent || parent->getChildByName(poolString(kRunPanelName))) return nullptr;
    auto panel = Popup::create<RunMiniGamePanel>();
    if (!panel) return nullptr;
    parent->addChild(panel.get(), 0, poolString(kRunPanelName));
    return panel.get();
}

bool RunMiniGamePanel::init() {
    markRunMiniGameShown();
    setRunMiniGameRestartPending(false);
    PopupFrame frame;
    frame.closeFrom = 340;
    frame.closeTo = 360;
    if (!Popup::init(poolString(kRunPanelScene), frame)) return false;
    setQueued(true);
    engine::Node* r = root();
    if (!track_.bind(r)) return false;
    close_ = dynamic_cast<engine::ui::Button*>(poolDescendant(r, 7));
    play_ = dynamic_cast<engine::ui::Button*>(poolDescendant(r, kRunPlayButton));
    // Both buttons are required, because the tick and play() use them without a null check. The
    // labels, hint and curtain are optional.
    if (!play_ || !close_) return false;
    styleCloseButton(close_);
    styleButton85(play_);
    setTextFromId(play_->getChildByName("Text"), 350);
    if (auto* b = dynamic_cast<engine::ui::Button*>(poolDescendant(r, kRunHelpButton))) b->setTag(kHelp);
    if (auto* b = dynamic_cast<engine::ui::Button*>(poolDescendant(r, kRunShopButton))) b->setTag(kShop);
    hint_ = poolDescendant(r, kRunHint);
    setTextFromIdArg(hint_, 367, 3);
    // Language index 0 shows the title drawn as a picture; for other indexes the text node takes
    // its place.
    const bool picture = storedLanguageIndex() == 0;
    if (engine::Node* t = poolDescendant(r, 5)) t->setVisible(picture);
    if (engine::Node* t = poolDescendant(r, 6)) {
        t->setVisible(!picture);
        setTextFromId(t, 349);
    }
    if (engine::Node* b = poolDescendant(r, kRunBalance)) balance_ = b->getChildByName("Text");
    cost_ = poolDescendant(r, kRunCost);
    countdown_ = poolDescendant(r, kRunCountdown);
    if (engine::Node* holder = poolDescendant(r, kRunCurtainHolder)) {
        curtain_ = engine::SkeletonNode::create(kCurtainSkel, kCurtainAtlas, 1);
        if (curtain_) {
            holder->addChild(curtain_.get(), 0, poolString(kRunCurtainName));
            curtain_->setAnimation(0, "idle", true);
        }
    }
    onTags({kPlay, kHelp, kShop}, [this](int tag) { onButton(tag); });
    // Runs only after the buttons and labels are found, since it ticks them. It may already start
    // an advance, whose later steps look up the parent when they run, not now.
    refreshRunMiniGamePanel();
    schedule([this](float) { tickRunMiniGamePanel(); }, 1.0f, "run_panel_tick");
    return true;
}

// Closing is refused while a sequence runs, as its delayed steps still work on this panel.
void RunMiniGamePanel::close() {
    if (advancing_ || playing_) return;
    Popup::close();
}

void RunMiniGamePanel::tickRunMiniGamePanel() {
    const int left = runMiniGameTimeLeft();
    setLabelText(countdown_, formatDurationCompact(left < 0 ? 0 : left));
    // The hint needs both conditions: too few tickets for the stage, and a play button that is
    // enabled, so it stays hidden during an advance or the way into a run.
    if (hint_) hint_->setVisible(!hasRunMiniGameTicketsForStage() && play_->isEnabled());
    setLabelText(balance_, std::to_string(runMiniGameTickets()));
    setLabelText(cost_, localizedString(351) + " " + std::to_string(runMiniGameStageCost()));
}

// Safe to call again during an advance: the call returns at once, so the track isn't reset under a
// moving marker and the stage isn't advanced twice.
void RunMiniGamePanel::refreshRunMiniGamePanel() {
    if (advancing_) return;
    const int stage = runMiniGameLevel();
    track_.show(stage);
    if (!isRunMiniGameStageFinished()) {
        play_->setEnabled(!playing_);
        tickRunMiniGamePanel();
        return;
    }
    // Set before the delay, so that close, play and a second refresh are held off from this moment
    // on.
    advancing_ = true;
    play_->setEnabled(false);
    tickRunMiniGamePanel();
    if (engine::Timeline* tl = track_.slotTimeline(stage - 1)) tl->gotoFrameAndPlay(0, 40, false);
    // Two thirds of a second is the length of the 40 frames above at 60 frames a second.
    runAfterDelay(this, [this, stage] { advance(stage); }, 2.0f / 3.0f);
}

// Moves the marker in half a second and then calls done; without a marker, done is called at once
// so the sequence still ends. Stopping an earlier move also drops that move's done, because it is
// part of the same action.
void RunMiniGamePanel::moveMarker(float x, std::function<void()> done) {
    engine::Node* m = track_.marker();
    if (!m) {
        done();
        return;
    }
    m->stopActionByTag(kMarkerMoveTag);
    auto move = engine::Sequence::create(engine::MoveTo::create(0.5f, {x, m->getPositionY()}),
                                         engine::CallFunc::create(std::move(done)));
    move->setTag(kMarkerMoveTag);
    m->runAction(move);
}

// Here stage is the one just finished, taken before the stored stage moves on. Its slot has index
// stage - 1, and the slot of the next stage has index stage.
void RunMiniGamePanel::advance(int stage) {
    if (engine::Node* s = track_.slot(stage - 1))
        if (auto fx = engine::ParticleSystem::create(kAdvanceParticle)) {
            fx->setPosition({-5, -5});
            fx->setAnchorPoint({0.5f, 0.5f});
            fx->setAutoRemoveOnFinish(true);
            s->addChild(fx.get(), 100);
        }
    playSoundEffect("glassIsLan_app_email");
    // The stage moves on and its chest is paid in one step; the rest only shows it.
    const RunStageAdvance done = advanceRunMiniGameStage();
    // Ends the lock set by refreshRunMiniGamePanel. Each path through this method has to reach it,
    // or the panel could be neither closed nor played.
    const auto finish = [this] {
        advancing_ = false;
        play_->setEnabled(true);
        tickRunMiniGamePanel();
    };
    // Nothing was won, so there is no chest or marker move to show.
    if (done.stageWon == 0) {
        finish();
        return;
    }
    // An odd stage has no chest: after stage 3 the marker goes straight to slot 3, where stage 4
    // stands.
    if (stage % 2 == 1) {
        moveMarker(track_.slotX(stage), finish);
        return;
    }
    const std::vector<RunGoods> chest = done.chest;
    // An even stage stops at its chest first: stage 4 goes to chest 1, and after the popup's wait
    // to slot 4.
    moveMarker(track_.chestX(stage / 2 - 1), [this, stage, chest, finish] {
        if (engine::Timeline* tl = track_.chestTimeline(stage / 2 - 1)) tl->gotoFrameAndPlay(0, 40, false);
        engine::RefPtr<RewardChestPopup> popup;
        if (stage == 8) {
            auto p = RewardChestPopup3::create();
            if (p)
                for (const auto& g : chest) p->addRewardChest3Item(g.item, g.count, {-1000, -1000});
            popup = p;
        } else {
            auto p = RewardChestPopup2::create();
            if (p)
                for (const auto& g : chest) p->addRewardChest2Item(g.item, g.count);
            popup = p;
        }
        // The popup becomes a sibling one layer above the panel, so it needs a parent. Without
        // one, or without a popup, the wait below still runs and the sequence finishes.
        if (popup && getParent()) {
            popup->setShowOnly(true);
            getParent()->addChild(popup.get(), getLocalZOrder() + 1);
        }
        runAfterDelay(this, [this, stage, finish] {
            // After the last stage there is no next slot. The restart popup comes instead, and
            // finish clears advancing_, without which the refresh on that popup's closing would
            // return at once.
            if (stage >= kRunStages) {
                addOnParent(Popup::create<RunMiniGameRewardPopup>(), kRunRestartName);
                finish();
            } else {
                moveMarker(track_.slotX(stage), finish);
            }
        }, kChestPopupWait);
    });
}

void RunMiniGamePanel::addOnParent(engine::RefPtr<engine::Node> popup, const std::string& name) {
    if (popup && getParent()) addPopupOnce(getParent(), popup.get(), name, getLocalZOrder() + 1);
}

// Only a running start blocks the help and the shop. During an advance they still open, and play()
// does its own check.
void RunMiniGamePanel::onButton(int tag) {
    if (playing_) return;
    switch (tag) {
    case kPlay: play(); break;
    case kHelp: addOnParent(Popup::create<RunMiniGameHelpPopup>(), kRunHelpName); break;
    case kShop: addOnParent(Popup::create<RunMiniGameStagePopup>(), kRunShopName); break;
    default: break;
    }
}

void RunMiniGamePanel::play() {
    if (advancing_) return;
    // Payment comes before anything is locked, so a failed one leaves the panel usable and offers
    // the shop.
    if (!payRunMiniGameStage()) {
        addOnParent(Popup::create<RunMiniGameStagePopup>(), kRunShopName);
        return;
    }
    playing_ = true;
    tickRunMiniGamePanel();
    if (timeline()) timeline()->gotoFrameAndPlay(140, 300, false);
    close_->setEnabled(false);
    play_->setEnabled(false);
    playSoundEffect("glassIsLan_cas_session");
    // Keeps the panel alive through the nested delays, up to and after its removal from the
    // parent. The steps follow at 2 s, 3 s and about 3.33 s.
    engine::RefPtr<engine::Node> self(this);
    runAfterDelay(this, [this, self] {
        if (curtain_) curtain_->setAnimation(0, "open", false);
        playSoundEffect("glassIsLan_nea_host");
        runAfterDelay(this, [this, self] {
            if (timeline()) timeline()->gotoFrameAndPlay(80, 100, false);
            runAfterDelay(this, [self] {
                self->removeFromParent();
                startRunFromPanel();
            }, 1.0f / 3.0f);
        }, 1.0f);
    }, 2.0f);
}

}  // namespace game
