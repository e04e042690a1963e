// The magic pair event panel: the track of eight levels and four chests, balance, cost, countdown, play.
#include "game/events/magic_pair/magic_pair_panel.h"

#include <algorithm>
#include <string>

#include "engine/actions/actions.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/loading_bar_action.h"
#include "game/app/formats.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/events/magic_pair/magic_pair_board.h"
#include "game/events/magic_pair/magic_pair_popups.h"
#include "game/events/magic_pair/magic_pair_state.h"
#include "game/events/magic_pair/magic_pair_ui.h"
#include "game/progress/chests/reward_chest_popup.h"

namespace game {
namespace {

// Drives the event panel from opening to the handover to the board. init() binds the scene's
// nodes, then refreshMagicPairPanel() draws the track from the stored state while a one-second
// tick keeps the labels current. When the stored level is marked cleared, the refresh starts
// animateClearedLevel(), a chain of delayed steps that advances the level, shows its chest and may
// offer the next round. play() pays the tickets, runs its own delayed chain, adds the board and
// removes the panel. The flags animating_ and playing_ keep the two chains apart and hold off
// close() while either runs.
constexpr const char* kCurtainSkel = "wit_plwomen/wit_globe/curtain_purple.skel";
constexpr const char* kCurtainAtlas = "wit_plwomen/wit_globe/curtain_purple.atlas";

}  // namespace

MagicPairEventPanel* findMagicPairPanel(engine::Node* parent) {
    return parent ? dynamic_cast<MagicPairEventPanel*>(parent->getChildByName(poolString(kMagicPairPanelName))) : nullptr;
}

// Returns null when there is no parent, when the name is already taken or when creation fails. The
// pointer handed back does not own the panel.
MagicPairEventPanel* openMagicPairPanel(engine::Node* parent) {
    if (!parent || parent->getChildByName(poolString(kMagicPairPanelName))) return nullptr;
    auto panel = Popup::create<MagicPairEventPanel>();
    if (!panel) return nullptr;
    parent->addChild(panel.get(), 0, poolString(kMagicPairPanelName));
    return panel.get();
}

bool MagicPairEventPanel::init() {
    PopupFrame frame;
    frame.closeFrom = 340;
    frame.closeTo = 360;
    if (!Popup::init(poolString(kMagicPairPanelScene), frame)) return false;
    // The home queue may show its next popup once the panel is gone.
    setQueued(true);
    // The loop over frames 20 to 140 starts a third of a second after init. By then the player may
    // have closed the panel or pressed play, which runs its own frame range, so both cases skip
    // the loop.
    runAfterDelay(this, [this] {
        if (!isClosing() && !playing_ && timeline()) timeline()->gotoFrameAndPlay(20, 140, true);
    }, 0.333f);
    closeButton_ = childAs<engine::ui::Button>("Panel_Main/Button_Close");
    if (closeButton_) styleCloseButton(closeButton_);
    play_ = childAs<engine::ui::Button>("Panel_Main/Button_Play");
    bar_ = child("Panel_Main/LoadingBar_Progress");
    balance_ = child("Panel_Main/Text_Balance");
    cost_ = child("Panel_Main/Text_Cost");
    hint_ = child("Panel_Main/Text_Hint");
    countdown_ = child("Panel_Main/Text_Countdown");
    // play(), moveBar() and animateClearedLevel() use these two without a null check, so a scene
    // lacking either one must fail here.
    if (!play_ || !bar_) return false;
    styleButton85(play_);
    setTextFromId(engine::findChild(play_, "Text"), 507);
    for (int i = 0; i < 8; ++i) markers_[static_cast<std::size_t>(i)] = child("Panel_Main/Node_Marker_" + std::to_string(i + 1));
    for (int j = 0; j < 4; ++j) chests_[static_cast<std::size_t>(j)] = child("Panel_Main/Node_Chest_" + std::to_string(j + 1));
    const bool picture = storedLanguageIndex() == 0;
    if (engine::Node* t = child("Panel_Main/Image_Title")) t->setVisible(picture);
    if (engine::Node* t = child("Panel_Main/Text_Title")) {
        t->setVisible(!picture);
        setTextFromId(t, 499);
    }
    setTextFromIdArg(hint_, 515, 2);
    skeleton_ = engine::SkeletonNode::create(kCurtainSkel, kCurtainAtlas, 1);
    if (skeleton_)
        if (engine::Node* holder = child("Panel_Main/Node_Skeleton")) {
            holder->addChild(skeleton_.get());
            skeleton_->setPosition({0, 0});
            skeleton_->setAnimation(0, "idle", true);
        }
    onTags({kPlay, kHelp, kShop}, [this](int tag) { onButton(tag); });
    refreshMagicPairPanel();
    schedule([this](float) { tickMagicPairPanel(); }, 1.0f, "magic_pair_tick");
    // openMagicPairPanel() attaches the panel after init, and addOnParent() does nothing without a
    // parent, so the offer for a round left complete has to come a moment later.
    if (isMagicPairRoundComplete()) runAfterDelay(this, [this] { offerStart(); }, 0.1f);
    return true;
}

// Index i counts from 0, so level 1 has marker 0. An index outside 0..7 or a marker the scene
// lacks gives null, which callers test for.
engine::Timeline* MagicPairEventPanel::markerTimeline(int i) const {
    return i >= 0 && i < 8 && markers_[static_cast<std::size_t>(i)] ? engine::timelineOf(markers_[static_cast<std::size_t>(i)]) : nullptr;
}

engine::Timeline* MagicPairEventPanel::chestTimeline(int j) const {
    return j >= 0 && j < 4 && chests_[static_cast<std::size_t>(j)] ? engine::timelineOf(chests_[static_cast<std::size_t>(j)]) : nullptr;
}

// playing_ is not cleared once set, so after a paid play the panel leaves through play()'s
// removeFromParent() and not through here.
void MagicPairEventPanel::close() {
    if (animating_ || playing_) return;
    Popup::close();
}

void MagicPairEventPanel::tickMagicPairPanel() {
    const int left = magicPairSecondsLeft();
    setLabelText(countdown_, formatDurationCompact(left < 0 ? 0 : left));
    setLabelText(balance_, std::to_string(magicPairTickets()));
    if (hint_) hint_->setVisible(magicPairTickets() < magicPairTicketsNeeded());
    setLabelText(cost_, localizedString(508) + " " + std::to_string(magicPairTicketsNeeded()));
}

void MagicPairEventPanel::refreshMagicPairPanel() {
    // Keeps the indexes derived from the level inside the eight markers, even if the stored value
    // lies outside 1..8.
    const int level = std::clamp(magicPairLevel(), 1, kMagicPairLevels);
    tickMagicPairPanel();
    // A refresh can arrive mid-animation, for example from payMagicPairPurchases(). The labels are
    // updated by then, but resetting markers and bar would disturb the running chain.
    if (animating_) return;
    const bool complete = isMagicPairRoundComplete();
    for (int i = 0; i < 8; ++i) {
        engine::Timeline* tl = markerTimeline(i);
        if (!tl) continue;
        // At level 3, markers 0 and 1 go to frame 40 and markers 3 to 7 to frame 0. Marker 2 is
        // left to the end of the method, where a cleared level animates it.
        if (complete || i < level - 1) tl->gotoFrameAndPause(40);
        else if (i > level - 1) tl->gotoFrameAndPause(0);
    }
    setBarPercent(bar_, complete ? 100.0f : magicPairMarkerPercent(level));
    // Chest j belongs to level 2j + 2 and goes to frame 40 once the level is past it: chest 0 from
    // level 3, chest 1 from level 5. Chest 3 would need level 9, which the clamp rules out, so it
    // depends on the complete flag.
    for (int j = 0; j < 4; ++j)
        if (engine::Timeline* tl = chestTimeline(j)) tl->gotoFrameAndPause(complete || level - 1 >= 2 * j + 2 ? 40 : 0);
    if (complete) return;
    if (isMagicPairLevelCleared()) animateClearedLevel(level);
    else if (engine::Timeline* tl = markerTimeline(level - 1)) tl->gotoFrameAndPause(0);
}

// Stopping the bar's actions first drops an unfinished move, so two moves never pull at the bar
// together. The new move starts from the percentage now shown.
void MagicPairEventPanel::moveBar(float to, float seconds, std::function<void()> done) {
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(bar_);
    const float from = bar ? bar->getPercent() : to;
    bar_->stopAllActions();
    bar_->runAction(engine::Sequence::create(engine::ui::LoadingBarFromTo::create(seconds, from, to),
                                             engine::CallFunc::create(std::move(done))));
}

void MagicPairEventPanel::animateClearedLevel(int level) {
    if (animating_) return;
    // Until done() runs, play and close() are blocked. An odd level takes about 1.5 seconds; an
    // even one below 8 takes about 7.85, from 0.333 + 0.667 + 1.0 + 5.35 + 0.5.
    animating_ = true;
    play_->setEnabled(false);
    runAfterDelay(this, [this, level] {
        if (engine::Timeline* tl = markerTimeline(level - 1)) tl->gotoFrameAndPlay(0, 40, false);
        playSoundEffect("glassIsLan_app_email");
        runAfterDelay(this, [this, level] {
            // The level moves on and its chest is paid in one step; the rest only shows it.
            const MagicPairLevelEnd end = finishMagicPairLevel();
            // Each branch below has to end in done(), or the play button would stay disabled and
            // the panel could not be closed.
            const auto done = [this] {
                play_->setEnabled(true);
                animating_ = false;
                tickMagicPairPanel();
            };
            if (level % 2 == 1) {
                setBarPercent(bar_, magicPairMarkerPercent(level));
                moveBar(magicPairMarkerPercent(level + 1), 0.5f, done);
                return;
            }
            const std::vector<MagicPairGoods> chest = end.chest;
            // No callback is needed: the next step is timed at one second, after this half-second
            // move.
            moveBar(magicPairChestPercent(level), 0.5f, [] {});
            runAfterDelay(this, [this, level, chest, done] {
                // Level 2 gives chest index 0 and level 8 gives index 3.
                if (engine::Timeline* tl = chestTimeline(level / 2 - 1)) tl->gotoFrameAndPlay(0, 40, false);
                engine::Node* parent = getParent();
                engine::RefPtr<RewardChestPopup> popup;
                if (level == 8) {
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
                if (popup && parent) {
                    // finishMagicPairLevel() has already paid these goods, so the popup is marked
                    // show-only.
                    popup->setShowOnly(true);
                    parent->addChild(popup.get(), getLocalZOrder() + 1);
                }
                runAfterDelay(this, [this, level, done] {
                    // done() follows in the same step as the offer, so animating_ is already false
                    // when the start popup closes and calls refreshMagicPairPanel(), which would
                    // otherwise skip the track.
                    if (level >= 8) {
                        offerStart();
                        done();
                    } else {
                        moveBar(magicPairMarkerPercent(level + 1), 0.5f, done);
                    }
                }, kChestPopupWait);
            }, 1.0f);
        }, 0.667f);
    }, 0.333f);
}

void MagicPairEventPanel::offerStart() {
    addOnParent(MagicPairStartPopup::create(), kMagicPairStartName);
}

void MagicPairEventPanel::addOnParent(engine::RefPtr<engine::Node> popup, const std::string& name) {
    engine::Node* parent = getParent();
    if (popup && parent) addPopupOnce(parent, popup.get(), name, getLocalZOrder() + 1);
}

void MagicPairEventPanel::onButton(int tag) {
    // play() makes its own animating_ check, so help and shop stay available during the
    // cleared-level animation.
    if (playing_) return;
    switch (tag) {
    case kPlay: play(); break;
    case kHelp: addOnParent(Popup::create<LayerMagicPairHelp>(), kMagicPairHelpName); break;
    case kShop: addOnParent(Popup::create<LayerMagicPairShop>(), kMagicPairShopName); break;
    default: break;
    }
}

void MagicPairEventPanel::play() {
    if (animating_) return;
    if (isMagicPairRoundComplete()) {
        offerStart();
        return;
    }
    // A complete round was handled above, so a refusal here means the balance is short, and the
    // shop opens instead.
    if (!payMagicPairPlay()) {
        addOnParent(Popup::create<LayerMagicPairShop>(), kMagicPairShopName);
        return;
    }
    playing_ = true;
    tickMagicPairPanel();
    if (timeline()) timeline()->gotoFrameAndPlay(140, 300, false);
    if (closeButton_) closeButton_->setEnabled(false);
    play_->setEnabled(false);
    playSoundEffect("glassIsLan_cas_session");
    engine::RefPtr<engine::Node> self(this);
    runAfterDelay(this, [this, self] {
        if (skeleton_) skeleton_->setAnimation(0, "open", false);
        playSoundEffect("glassIsLan_nea_host");
        runAfterDelay(this, [this, self] {
            if (timeline()) timeline()->gotoFrameAndPlay(80, 100, false);
            if (engine::Node* parent = getParent())
                if (!findMagicPairBoard(parent))
                    if (auto board = Popup::create<MagicPairBoard>())
                        parent->addChild(board.get(), getLocalZOrder(), poolString(kMagicPairBoardName));
            // close() refuses while playing_ is set, so the panel removes itself directly. The
            // captured self keeps the object alive until this last step.
            runAfterDelay(this, [self] { self->removeFromParent(); }, 0.333f);
        }, 1.0f);
    }, 2.0f);
}

}  // namespace game
