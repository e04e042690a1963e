// The dice journey's board panel (the 376-position path) and its building panel.
#include "game/events/dice_journey/dice_journey_board.h"

#include <algorithm>
#include <string>

#include "engine/actions/actions.h"
#include "engine/base/process_state.h"
#include "engine/core/notifications.h"
#include "engine/nodes/sprite.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/custom_data.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/app/effect_helpers.h"
#include "game/app/home_scene.h"
#include "game/app/node_helpers.h"
#include "game/app/popup_routing.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/events/dice_journey/dice_journey_icons.h"
#include "game/events/dice_journey/dice_journey_popups.h"
#include "game/events/dice_journey/dice_journey_shops.h"
#include "game/events/dice_journey/dice_journey_win.h"
#include "game/progress/chests/reward_chest_popup.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/items/reward_popup_frame.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/items/reward_flight.h"

namespace game {
namespace {

// Shows a dice roll that is already settled: the journey state functions store the whole outcome
// at the press, and the panels then replay it as dice, marker steps and flying bolts. On the
// board, control runs from roll() through startMove() and nextStep() to land(), or to sendBolts()
// when the roll gives bolts. heldAt_ lets the marker trail the stored position during the replay,
// and -1 means it follows that position. The building panel does the same for one building, with
// shown_ holding back the displayed progress. moving_ and busy_ refuse a second roll until the
// replay ends, and home touches stay off for the same span.
constexpr const char* kBoltPicture = "device/waste/mutex/trai_paris.png";
// Row numbers in the journey's text catalog, in label order: entry 0 fills Text_1 with row 30,
// entry 1 fills Text_2 with row 15. Reordering them changes which label gets which text.
constexpr std::array<int, 6> kBoardTexts{30, 15, 27, 34, 34, 28};
// The comma expression registers the hook during static initialization and leaves true in the
// constant. The hook puts buildingIndex back to 0.
const bool kIndexReset = (engine::addResetHook("dice journey building", [] { DiceJourneyBuildingPanel::buildingIndex = 0; }), true);

// Coins flying to the home counter after a pop; the coins were paid with the pop.
void showCoinPop(engine::Node* over, int coins) {
    if (!over || coins <= 0) return;
    auto label = engine::ui::Text::create("+" + std::to_string(coins), "", 28);
    label->setName("Text_CoinPop");
    label->setPosition(over->convertToWorldSpace({0, 40}));
    engine::Node* scene = over->getScene();
    // Without a scene the label has no parent to go to, so it is dropped and nothing flies.
    if (!scene) return;
    scene->addChild(label.get(), 50);
    const engine::Vec2 from = label->getPosition();
    // The action runs on the label, a child of the scene, so the raw scene pointer is used while
    // the scene still holds the label. The label stands for 1.25 s, then starts the coin flight
    // from its own spot and removes itself.
    label->runAction(engine::Sequence::create(engine::DelayTime::create(1.25f), engine::CallFunc::create([scene, from, coins] {
        showCoinsShownFlight(scene, from, reward_frame::coinCounterWorldPoint(), coins);
    }), engine::RemoveSelf::create()));
}

// The bolt picture jumping from `from` to `to` (world points) on parent.
void flyBolt(engine::Node* parent, engine::Vec2 from, engine::Vec2 to, float height, float delay, std::function<void()> arrive) {
    auto bolt = engine::Sprite::create(kBoltPicture);
    bolt->setName("Sprite_Bolt");
    bolt->setScale(0.3f);
    // Hidden until its delay has passed; otherwise all bolts of one roll would lie at the start
    // point from the beginning.
    bolt->setVisible(false);
    bolt->setPosition(parent->convertToNodeSpace(from));
    parent->addChild(bolt.get(), 30);
    // The two scale legs take 0.76 s, just inside the 0.7667 s jump: the bolt grows from 0.3 to
    // 0.5, then shrinks to 0.2 as it lands. arrive runs before the bolt removes itself.
    bolt->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::Show::create(), engine::CallFunc::create([] { playSoundEffect("somethingrecent"); }),
        engine::Spawn::create(engine::JumpTo::create(DiceJourneyPanel::kBoltFlight, parent->convertToNodeSpace(to), height, 1),
                              engine::Sequence::create(engine::ScaleTo::create(0.38f, 0.5f), engine::ScaleTo::create(0.38f, 0.2f))),
        engine::CallFunc::create(std::move(arrive)), engine::RemoveSelf::create()));
}

}  // namespace

void offerJourneyGuide(int step, engine::Node* target) {
    // A call for any step but the current one does nothing, so callers may offer their step on
    // each opening. With the guide at 3, an offer of step 4 is ignored.
    if (journeyGuideStep() != step) return;
    bool shown = false;
    if (auto* guide = TutorialGuideLayer::shared(); guide && target) {
        // A step outside 0 to 5 leaves shown false and is counted below like one without an
        // overlay. So is a null target: offering step 5 with nullptr while it is current moves the
        // guide to 6.
        switch (step) {
        case 0: shown = guide->showJourneyGuideStep0(target); break;
        case 1: shown = guide->showJourneyGuideStep1(target); break;
        case 2: shown = guide->showJourneyGuideStep2(target); break;
        case 3: shown = guide->showJourneyGuideStep3(target); break;
        case 4: shown = guide->showJourneyGuideStep4(target); break;
        case 5: shown = guide->showJourneyGuideStep5(target); break;
        default: break;
        }
    }
    // Without an overlay the step still counts, so the journey never waits on a guide it cannot show.
    if (!shown && journeyGuideStep() == step) setJourneyGuideStep(step + 1);
}

int DiceJourneyBuildingPanel::buildingIndex = 0;

DiceJourneyPanel* findDiceJourneyPanel(engine::Node* scene) {
    // The cast guards against a node of another type under the same name; that gives null, as does
    // a missing scene.
    return scene ? dynamic_cast<DiceJourneyPanel*>(scene->getChildByName(poolString(kJourneyBoardName))) : nullptr;
}

DiceJourneyPanel* openDiceJourneyPanel(engine::Node* home) {
    // At most one board hangs under this name. A second call returns null, not the open board;
    // findDiceJourneyPanel() is the way to reach that one.
    if (!home || home->getChildByName(poolString(kJourneyBoardName))) return nullptr;
    auto panel = Popup::create<DiceJourneyPanel>();
    if (!panel) return nullptr;
    // Below the home guide overlay (depth 1), whose steps teach on this board.
    home->addChild(panel.get(), 0, poolString(kJourneyBoardName));
    return panel.get();
}

bool DiceJourneyPanel::init() {
    (void)kIndexReset;
    PopupFrame f;
    f.openTo = 35;
    f.closeFrom = 102;
    // The closing stretch of the timeline, 102 to 136, is 34 frames, which is 0.5667 s at 60
    // frames a second: the panel is removed as it ends.
    f.closeTo = 136;
    f.removeDelay = 0.5667f;
    if (!Popup::init(poolString(kJourneyBoardScene), f)) return false;
    journeyOnOpen();
    scroll_ = childAs<engine::ui::ScrollView>("Panel_Main/ScrollView_Path");
    path_ = scroll_ ? scroll_->getInnerContainer()->getChildByName("Node_Path") : nullptr;
    marker_ = path_ ? path_->getChildByName("Image_Marker") : nullptr;
    // These three are required, so the other methods use scroll_, path_ and marker_ without
    // checking them.
    if (!scroll_ || !path_ || !marker_) return false;
    // All three vectors are indexed by board position, 0 to kJourneyLast inclusive, hence the + 1.
    cells_.assign(kJourneyLast + 1, nullptr);
    kinds_.assign(kJourneyLast + 1, -1);
    cellTimelines_.assign(kJourneyLast + 1, nullptr);
    for (int p = 0; p <= kJourneyLast; ++p) {
        engine::Node* c = path_->getChildByName("cell_" + std::to_string(p));
        // One missing cell fails the whole panel. In return, cell(p) gives a real node for each
        // valid position.
        if (!c) {
            ENGINE_LOG_ERROR("journey board: missing cell %d", p);
            return false;
        }
        cells_[static_cast<std::size_t>(p)] = c;
        // Position 0 is the start and keeps kind -1; the other kinds come from the number stored
        // with the cell in the scene file.
        if (p > 0) kinds_[static_cast<std::size_t>(p)] = engine::customNumber(c->getCustomData());
        const int k = kinds_[static_cast<std::size_t>(p)];
        // Other kinds of cell, and cells whose timeline fails to load, keep a null entry, so each
        // use of cellTimelines_ has to check for null.
        if (k == kJourneyPlain || (k >= kJourneyBuildingFirst && k <= kJourneyBuildingLast)) {
            auto tl = engine::loadTimeline(poolString(k == kJourneyPlain ? kJourneyPlainCellScene : kJourneyBuildingCellScene));
            if (tl) {
                c->runAction(tl.get());
                cellTimelines_[static_cast<std::size_t>(p)] = tl;
            }
        }
    }
    for (std::size_t i = 0; i < kBoardTexts.size(); ++i)
        setTextFromString(child("Panel_Main/Node_Texts/Text_" + std::to_string(i + 1)),
                          localizedFromCatalog("fat_asia_journey.csv", kBoardTexts[i]));
    onTags({kRoll, kPlay, kBuild, kTip, kHand}, [this](int tag) { onButton(tag); });
    // While the building panel is open it shows the dice itself, and the board's text is left
    // alone. The board catches up when that panel's close callback calls refreshDiceJourney().
    engine::Notifications::instance().observe(this, "aisa_dice_changed", [this](engine::Ref*) {
        if (!getParent() || !getParent()->getChildByName(poolString(kJourneyBuildingName))) refreshDiceText();
    });
    // A roll turns home touches off; this turns them on again if the board goes before the replay
    // has done so.
    setOnClosed([] { setHomeTouchEnabled(true); });
    DiceJourneyTaskIcon::bind(child("Panel_Main/Node_TaskIcon"));
    DiceJourneySuperDiceIcon::bind(child("Panel_Main/Node_SuperIcon"));
    DiceJourneyExtraCoinsIcon::bind(child("Panel_Main/Node_ExtraIcon"));
    refreshDiceJourney();
    // A full goal whose big win a stop left uncollected is offered again.
    if (journeyBigWinDue()) runAfterDelay(this, [] { openJourneyBigWin(); }, 0.6f);
    // A landing chest a stop kept from the player: shown again, paid already.
    else if (journeyChestToShow().index >= 0) runAfterDelay(this, [this] { offerChestToShow(); }, 0.6f);
    return true;
}

void DiceJourneyPanel::offerChestToShow() {
    const JourneyChestOpen stored = journeyChestToShow();
    // A popup already open under this name is not doubled. The moving_ test is why land() clears
    // that flag before it calls here.
    if (stored.index < 0 || !getParent() || moving_ || getParent()->getChildByName(kJourneyChestName)) return;
    // The preset is filled before the popup is created and cleared afterwards, even if creation
    // fails, so a later chest popup does not start with this one's prize.
    DiceJourneyChestPopup::preset = stored;
    if (auto chest = Popup::create<DiceJourneyChestPopup>()) addPopupOnce(getParent(), chest.get(), kJourneyChestName, getLocalZOrder());
    DiceJourneyChestPopup::preset.reset();
}

// The opening bubble leads to the tutorial hand, whose bubbles lead to the roll.
void DiceJourneyPanel::onOpened() {
    // The offer comes before showHand() because it may move the guide from 0 to 1 at once when no
    // overlay can show it, and the hand is visible from step 1.
    offerJourneyGuide(0, child("Panel_Main/Button_Hand"));
    showHand();
}

void DiceJourneyPanel::showHand() {
    if (engine::Node* hand = child("Panel_Main/Button_Hand")) hand->setVisible(journeyGuideStep() == 1 || journeyGuideStep() == 2);
}

void DiceJourneyPanel::onButton(int tag) {
    // No button acts during a replay, since the stored position is already ahead of the marker the
    // player sees.
    if (moving_) return;
    switch (tag) {
    case kRoll: roll(); break;
    case kPlay:
        playSoundEffect(kClickSound);
        showPopupLayer(kLayerPlayLevel);
        break;
    case kBuild: {
        // The kind is taken at the stored position. Building kinds are consecutive, so subtracting
        // the first gives the building's index from 0.
        const int k = kinds_[static_cast<std::size_t>(journeyPosition())];
        if (k >= kJourneyBuildingFirst && k <= kJourneyBuildingLast) openBuilding(k - kJourneyBuildingFirst);
        break;
    }
    case kTip:
        if (auto tip = Popup::create<DiceJourneyTipPopup>()) addPopupOnce(this, tip.get(), kJourneyTipName, 3);
        break;
    case kHand:
        // The first bubble leads back to this button, the second to the roll.
        if (journeyGuideStep() == 1) offerJourneyGuide(1, child("Panel_Main/Button_Hand"));
        else if (journeyGuideStep() == 2) offerJourneyGuide(2, child("Panel_Main/Button_Roll"));
        // Checked again here because the offer above may have moved the guide past the steps that
        // show the hand.
        showHand();
        break;
    default: break;
    }
}

void DiceJourneyPanel::refreshDiceText() { setLabelText(child("Panel_Main/Node_Dice/Text_DiceCount"), std::to_string(journeyDiceCount())); }

// Aims to put the marker, plus a 20 point margin, at mid screen. With a half width of 640 and a
// scroll range of 5000, a marker at 3120 gives (3120 + 20 - 640) / 5000 = 50 percent. The left
// half of the first screen gives 0, and the clamp holds the far end at 100.
float DiceJourneyPanel::scrollPercentFor(float markerX) const {
    const float half = static_cast<float>(screenSize) / 2;
    if (markerX + 20 <= half) return 0;
    const float range = scroll_->getInnerContainerSize().width - scroll_->getContentSize().width;
    // Content no wider than the view has nothing to scroll; returning 0 also avoids dividing by
    // zero.
    return range <= 0 ? 0 : std::clamp((markerX + 20 - half) / range * 100.0f, 0.0f, 100.0f);
}

void DiceJourneyPanel::scrollToMarker(float seconds) {
    const float pct = scrollPercentFor(marker_->getPositionX());
    // Zero or less jumps at once, as a full refresh wants; a positive time animates alongside the
    // marker.
    if (seconds <= 0) scroll_->jumpToPercentHorizontal(pct);
    else scroll_->scrollToPercentHorizontal(pct, seconds, true);
}

// Repaints the board from the stored state, so it can be called at any time and repeatedly. Only
// the marker's place respects heldAt_; cells, buttons and counters use the stored position.
void DiceJourneyPanel::refreshDiceJourney() {
    const int pos = journeyPosition();
    const int shown = heldAt_ >= 0 ? std::min(heldAt_, kJourneyLast) : pos;
    marker_->setPosition(cell(shown)->getPosition());
    // The marker is not drawn on the last cell, the goal.
    marker_->setVisible(shown < kJourneyLast);
    scrollToMarker(0);
    refreshDiceText();
    const int pieces = journeyPieces();
    // Only the part of a dozen is shown: 30 pieces give 6/12 and a bar at 50 percent.
    setBarPercent(child("Panel_Main/LoadingBar_Pieces"), static_cast<float>(pieces % 12) / 12 * 100);
    setLabelText(child("Panel_Main/Text_Pieces"), std::to_string(pieces % 12).append("/12"));
    const bool extra = extraCoinsSecondsLeft() > 0;
    for (int p = 1; p <= kJourneyLast; ++p) {
        const int k = kinds_[static_cast<std::size_t>(p)];
        engine::Timeline* tl = cellTimelines_[static_cast<std::size_t>(p)].get();
        if (!tl) continue;
        // Frame 20 is the end of the animation popJourneyCoins() plays, so during the extra coins
        // window plain cells rest in their popped state.
        if (k == kJourneyPlain) tl->gotoFrameAndPause(extra ? 20 : 0);
        else {
            const int b = k - kJourneyBuildingFirst;
            const bool built = buildingProgress(b) >= kJourneyBuildingFull;
            // Buildings behind the stored position show as finished whether built or not; the one
            // stood on does so once full. At position 40, a building on 38 shows frame 49, one on
            // 45 shows frame 0.
            tl->gotoFrameAndPause(p < pos || (p == pos && built) ? 49 : 0);
        }
    }
    setLabelText(child("Panel_Main/Text_Goal"), std::to_string(goalProgress()).append("/100"));
    setBarPercent(child("Panel_Main/LoadingBar_Goal"), static_cast<float>(goalProgress()));
    // Whole thousands, rounded down: a pot of 12900 reads +12K.
    const std::string pot = "+" + std::to_string(journeyPot() / 1000) + "K";
    setLabelText(child("Panel_Main/Text_Pot1"), pot);
    setLabelText(child("Panel_Main/Text_Pot2"), pot);
    // An unfinished building under the stored position swaps the roll button for the build button;
    // otherwise it is the other way round.
    const int k = kinds_[static_cast<std::size_t>(pos)];
    const bool unbuilt = k >= kJourneyBuildingFirst && k <= kJourneyBuildingLast &&
                         buildingProgress(k - kJourneyBuildingFirst) < kJourneyBuildingFull;
    if (engine::Node* r = child("Panel_Main/Button_Roll")) r->setVisible(!unbuilt);
    if (engine::Node* b = child("Panel_Main/Button_Build")) b->setVisible(unbuilt);
}

// Pops the plain cells one after another along the path. k counts the cells that really start, so
// they begin two sixtieths of a second apart without gaps for other kinds: the third starts after
// 4/60 s.
void DiceJourneyPanel::popJourneyCoins() {
    int k = 0;
    for (int p = 1; p <= kJourneyLast; ++p) {
        if (kinds_[static_cast<std::size_t>(p)] != kJourneyPlain) continue;
        engine::RefPtr<engine::Timeline> tl = cellTimelines_[static_cast<std::size_t>(p)];
        // Cells already at frame 20 have popped and are left alone. The lambda below holds its own
        // reference to the timeline until its turn comes.
        if (!tl || tl->getCurrentFrame() >= 20) continue;
        runAfterDelay(this, [tl] { tl->gotoFrameAndPlay(1, 20, false); }, static_cast<float>(k++) * 2.0f / 60.0f);
    }
}

bool DiceJourneyPanel::extraShopMarkShown() const {
    engine::Node* mark = child("Panel_Main/Image_ExtraShopMark");
    return mark && mark->isVisible();
}

void DiceJourneyPanel::openNoDiceShop() { openJourneyNoDiceShop(); }

void DiceJourneyPanel::roll() {
    if (moving_ || isClosing()) return;
    // The die, the side, the move and its landing (or the goal's bolts) are stored now; the dice,
    // the marker and the bolts only replay them.
    heldAt_ = journeyPosition();
    // heldAt_ had to be read before this call, which stores the landing. For a move of four steps
    // from 10 the stored position becomes 14 while the marker still waits on 10.
    play_ = journeyPlayRoll(kinds_);
    // Nothing was rolled, so the hold is released and moving_ was not yet set; the player gets the
    // shop instead.
    if (!play_.rolled) {
        heldAt_ = -1;
        openNoDiceShop();
        return;
    }
    if (play_.bolts) heldAt_ = -1;  // the marker stays at the goal
    // Cleared for each roll, otherwise land() could hold the marker for an earlier chest's
    // balloon.
    chest_ = {};
    if (play_.landing.chest) chest_ = journeyOpenChest(kinds_, true);
    playSoundEffect("glassIsLan_ref_adadvertisement");
    // From here the panel is locked. land() or the last bolt releases it, so a new way for a
    // replay to end must do the same.
    moving_ = true;
    setHomeTouchEnabled(false);
    engine::Node* dice = child("Panel_Main/Node_Dice");
    if (dice) {
        playParticleAt(dice, "geography/glassIsLan_ind_angle.plist", {0, 0});
        playParticleAt(dice, "geography/glassIsLan_eve_operating.plist", {0, 0});
        if (engine::Timeline* tl = engine::timelineOf(dice)) {
            // The super dice has its own stretch of the timeline: frames 40 to 58 while the pack
            // runs, 0 to 18 otherwise.
            const int from = superPackSecondsLeft() > 0 ? 40 : 0;
            tl->gotoFrameAndPlay(from, from + 18, false);
        }
        // A jump by zero rises 150 and comes down in place, while the scale goes to 1.5 and back.
        // Both last 0.6 s, the same as the wait before the marker or the bolts start.
        dice->runAction(engine::Spawn::create(engine::JumpBy::create(0.6f, {0, 0}, 150, 1),
                                              engine::Sequence::create(engine::ScaleTo::create(0.3f, 1.5f), engine::ScaleTo::create(0.3f, 1.0f))));
    }
    runAfterDelay(this, [this] {
        value_ = play_.value;
        refreshDiceText();
        if (play_.bolts) sendBolts(play_.sent);
        else startMove();
    }, 0.6f);
}

void DiceJourneyPanel::startMove() {
    move_ = play_.move;
    jumpsLeft_ = move_.jumps;
    slidesLeft_ = move_.slides;
    nextStep();
}

// Makes one step and calls itself again when that step's action ends, jumps first and slides
// after. With two jumps and three slides from 10, the marker jumps to 11 and 12, slides to 13, 14
// and 15, and the sixth call lands.
void DiceJourneyPanel::nextStep() {
    if (jumpsLeft_ <= 0 && slidesLeft_ <= 0) {
        land();
        return;
    }
    // A released hold of -1 counts as the start, and the goal caps the step.
    const int p = std::min(std::max(heldAt_, 0) + 1, kJourneyLast);
    // Advanced before the motion begins, so a refresh during the step puts the marker on the cell
    // it is heading for, not behind it.
    heldAt_ = p;
    const engine::Vec2 to = cell(p)->getPosition();
    if (jumpsLeft_ > 0) {
        --jumpsLeft_;
        playSoundEffect("glassIsLan_put_terrible");
        // The slide sound starts with the last jump when slides follow. Its id is kept so that
        // land() can stop it.
        if (jumpsLeft_ == 0 && slidesLeft_ > 0) slideSound_ = playSoundEffect("glassIsLan_pri_grandma", true);
        marker_->runAction(engine::Sequence::create(engine::JumpTo::create(kJumpTime, to, 60, 1),
                                                    engine::CallFunc::create([this] {
                                                        scrollToMarker(0.5f);
                                                        nextStep();
                                                    })));
        return;
    }
    --slidesLeft_;
    marker_->runAction(engine::Sequence::create(engine::MoveTo::create(move_.slideSeconds, to), engine::CallFunc::create([this] {
        scrollToMarker(move_.slideSeconds);
        nextStep();
    })));
}

void DiceJourneyPanel::land() {
    if (slideSound_ >= 0) stopSoundEffect(slideSound_);
    slideSound_ = -1;
    playSoundEffect("glassIsLan_sho_screen");
    playTimelineOnce(path_, poolString(kJourneyLandingScene), marker_->getPosition(), 132, 0.3333f);
    // The wait leaves time for the landing effect before popups cover the board.
    runAfterDelay(this, [this] {
        // Must come before offerChestToShow(), which returns early while moving_ is set.
        moving_ = false;
        // A balloon that carries the marker forward is already in the stored position. For a
        // flight from 50 to 60 the marker is held on 50 until showBalloon() lets go; without one
        // it follows the stored position again.
        heldAt_ = chest_.balloon.to > chest_.balloon.from ? chest_.balloon.from : -1;
        // Home touches come back with the landing, not only with a last bolt.
        setHomeTouchEnabled(true);
        const JourneyLanding& l = play_.landing;
        if (l.coins > 0) showCoinPop(marker_, l.coins);
        if (l.chest) offerChestToShow();
        bool guided = false;
        if (l.building >= 0) {
            // At this guide step the building is not opened for the player. The guide points at
            // the build button, which the refresh below makes visible before the 0.5 s are over.
            if (journeyGuideStep() == 3) {
                guided = true;
                runAfterDelay(this, [this] { offerJourneyGuide(3, child("Panel_Main/Button_Build")); }, 0.5f);
            } else {
                openBuilding(l.building);
            }
        }
        refreshDiceJourney();
        // The shop stays away when the guide is about to speak, so the two do not overlap.
        if (!guided && journeyDiceCount() < 1) openNoDiceShop();
    }, kLandingWait);
}

void DiceJourneyPanel::sendBolts(const JourneyBoltsSent& sent) {
    engine::Node* dice = child("Panel_Main/Node_Dice");
    engine::Node* goal = cell(kJourneyLast);
    const engine::Vec2 from = dice ? dice->convertToWorldSpace({0, 0}) : engine::Vec2{640, 100};
    const engine::Vec2 to = goal->convertToWorldSpace({0, 0});
    const int n = sent.n;
    const bool completed = sent.completed;
    for (int i = 0; i < n; ++i) {
        const bool last = i == n - 1;
        // The bolts are children of this panel and their actions run on them, which is why
        // capturing this works here. Each arrival refreshes the board; only the last one unlocks
        // it.
        flyBolt(this, from, to, 80, journeyBoltDelay(i, n), [this, last, goal, completed] {
            playSoundEffect("glassIsLan_mes_sweater");
            goal->runAction(engine::Sequence::create(engine::ScaleTo::create(0.05f, 1.05f), engine::ScaleTo::create(0.05f, 1.0f)));
            refreshDiceJourney();
            if (!last) return;
            moving_ = false;
            setHomeTouchEnabled(true);
            if (completed) {
                playSoundEffect("greatcareer");
                if (engine::Timeline* tl = cellTimelines_[kJourneyLast].get()) tl->gotoFrameAndPlay(0, 101, false);
                // 101 frames at 60 a second are 1.6833 s, so the big win opens as the goal's
                // animation ends.
                runAfterDelay(this, [] { openJourneyBigWin(); }, 1.6833f);
            } else if (journeyDiceCount() < 1) {
                openNoDiceShop();
            }
        });
    }
    // With no bolts there is no last arrival to release the lock, so it is released here.
    if (n <= 0) {
        moving_ = false;
        setHomeTouchEnabled(true);
    }
}

void DiceJourneyPanel::showBalloon(const JourneyBalloonMove& move) {
    // Released first, so that even a move that goes nowhere frees the marker, and the refresh on
    // arrival reads the stored position.
    heldAt_ = -1;
    if (move.to <= move.from) return;
    // A motion still running on the marker would pull against the flight.
    marker_->stopAllActions();
    marker_->setPosition(cell(move.from)->getPosition());
    const int coins = move.coins;
    marker_->runAction(engine::Sequence::create(engine::MoveTo::create(1.0f, cell(move.to)->getPosition()), engine::CallFunc::create([this, coins] {
        scrollToMarker(0.5f);
        refreshDiceJourney();
        if (coins > 0) showCoinPop(marker_, coins);
    })));
}

void DiceJourneyPanel::openBuilding(int b) {
    engine::Node* parent = getParent() ? getParent() : this;
    if (parent->getChildByName(poolString(kJourneyBuildingName))) return;
    // Set before create, because the new panel's init() reads it to learn which building it shows.
    DiceJourneyBuildingPanel::buildingIndex = std::clamp(b, 0, kJourneyBuildings - 1);
    auto panel = Popup::create<DiceJourneyBuildingPanel>();
    if (!panel) return;
    // At the board's own z (the icon opens it at 1): over the board, under the guide.
    parent->addChild(panel.get(), getLocalZOrder(), poolString(kJourneyBuildingName));
}

// ---- the building panel ----

bool DiceJourneyBuildingPanel::init() {
    // Clamped again since buildingIndex is public and can be set by others. The copy in building_
    // keeps this panel on its building if the static changes later.
    building_ = std::clamp(buildingIndex, 0, kJourneyBuildings - 1);
    PopupFrame f;
    f.openTo = 35;
    f.closeFrom = 600;
    f.closeTo = 620;
    if (!Popup::init(poolString(kJourneyBuildingScene), f)) return false;
    onTags({kHelp, kRoll, kPlay}, [this](int tag) {
        if (tag == kRoll) roll();
        else if (tag == kPlay) {
            playSoundEffect(kClickSound);
            showPopupLayer(kLayerPlayLevel);
        } else if (auto help = Popup::create<DiceJourneyHelpPopup>()) {
            addPopupOnce(this, help.get(), kJourneyHelpName, 3);
        }
    });
    // Called without a progress, so a dice change while bolts fly updates the dice count and
    // leaves the bar where the bolts have brought it.
    engine::Notifications::instance().observe(this, "aisa_dice_changed", [this](engine::Ref*) { refresh(); });
    DiceJourneyTaskIcon::bind(child("Panel_Main/Node_TaskIcon"));
    DiceJourneyCountdownNode::bind(child("Panel_Main/Node_Countdown"), building_);
    // The board skipped dice changes while this panel was open, and its building cell and buttons
    // may have changed too, so it is repainted now.
    setOnClosed([] {
        setHomeTouchEnabled(true);
        if (DiceJourneyPanel* board = findDiceJourneyPanel(HomeScene::current())) board->refreshDiceJourney();
    });
    refresh();
    return true;
}

void DiceJourneyBuildingPanel::onOpened() { offerJourneyGuide(4, child("Panel_Main/Button_Roll")); }

void DiceJourneyBuildingPanel::refresh(int shownProgress) {
    // A given progress wins; otherwise shown_ is kept while bolts fly, and the stored value is
    // used when idle. Reading the stored value during a replay would jump the bar to the end
    // before the first bolt lands.
    const int progress = shownProgress >= 0 ? shownProgress : busy_ ? shown_ : buildingProgress(building_);
    shown_ = progress;
    setLabelText(child("Panel_Main/Text_DiceCount"), std::to_string(journeyDiceCount()));
    setBarPercent(child("Panel_Main/LoadingBar_Progress"), static_cast<float>(progress) * 100 / kJourneyBuildingFull);
    setLabelText(child("Panel_Main/Text_Progress"), std::to_string(progress).append("/60"));
}

void DiceJourneyBuildingPanel::roll() {
    if (busy_ || isClosing()) return;
    // The die, the side, every bolt and a completed building's pay are stored now; the bolts only show.
    shown_ = buildingProgress(building_);
    // Set before the roll is stored, with shown_ already taken, so a refresh set off during the
    // call below still shows the old progress.
    busy_ = true;
    const JourneyRollPlay play = journeyPlayBuildingRoll(building_);
    if (!play.rolled) {
        busy_ = false;
        openJourneyNoDiceShop();
        return;
    }
    setHomeTouchEnabled(false);
    playSoundEffect("glassIsLan_ref_adadvertisement");
    const JourneyBoltsSent sent = play.sent;
    runAfterDelay(this, [this, sent] {
        engine::Node* dice = child("Panel_Main/Node_Dice");
        engine::Node* target = child("Panel_Main/Image_Building");
        const engine::Vec2 from = dice ? dice->convertToWorldSpace({0, 0}) : engine::Vec2{640, 100};
        const engine::Vec2 to = target ? target->convertToWorldSpace({0, 0}) : engine::Vec2{640, 400};
        const int n = sent.n;
        for (int i = 0; i < n; ++i) {
            const bool last = i == n - 1;
            // The bolts fly on the home scene; what they count was stored with the roll.
            engine::Node* parent = getParent() ? getParent() : this;
            flyBolt(parent, from, to, 130, journeyBoltDelay(i, n), [sent, last, i] {
                playSoundEffect("glassIsLan_mes_sweater");
                // Looked up by name on each arrival rather than captured: the bolts belong to the
                // parent scene and can land after this panel has closed.
                auto* panel = dynamic_cast<DiceJourneyBuildingPanel*>(
                    HomeScene::current() ? HomeScene::current()->getChildByName(poolString(kJourneyBuildingName)) : nullptr);
                // Counts up from the progress before the roll: from 10, the first bolt shows 11
                // and the second 12. The cap keeps surplus bolts from showing more than a full
                // building.
                if (panel) panel->refresh(std::min(sent.before + i + 1, kJourneyBuildingFull));
                if (!last) return;
                setHomeTouchEnabled(true);
                // Cleared after the refresh, so from now on refresh() reads the stored progress
                // again.
                if (panel) panel->busy_ = false;
                if (sent.completed) {
                    // With the panel gone there is no celebration, but guide step 5 is still
                    // counted, since the null target makes the offer advance it.
                    if (panel) panel->completed(sent);
                    else offerJourneyGuide(5, nullptr);
                } else if (journeyDiceCount() < 1) {
                    openJourneyNoDiceShop();
                }
            });
        }
        if (n <= 0) {
            busy_ = false;
            setHomeTouchEnabled(true);
        }
    }, 0.6f);
}

void DiceJourneyBuildingPanel::completed(const JourneyBoltsSent& sent) {
    playSoundEffect("glassIsLan_ord_feel");
    if (timeline()) timeline()->gotoFrameAndPlay(420, 570, false);
    const int b = building_;
    // The coins and the bonus items were stored with the roll; the pop and the chest only show them.
    const int coins = sent.coins;
    const bool bonus = sent.bonus;
    const auto rewards = journeyBuildingRewards(b);
    // The two delayed steps run on the parent and capture locals, not members, because close()
    // below ends this panel before they are due.
    engine::Node* home = getParent();
    runAfterDelay(home, [home, coins] { showCoinPop(home, coins); }, 2.1667f);
    runAfterDelay(home, [home, bonus, rewards] {
        // The items are already in the player's stock, so the chest is marked as show only before
        // they are added to it.
        if (bonus) {
            if (auto chest = RewardChestPopup3::create()) {
                chest->setShowOnly(true);
                for (const auto& r : rewards) chest->addRewardChest3Item(r.kind, r.count, {-1000, -1000});
                home->addChild(chest.get(), 5);
            }
        }
        DiceJourneyPanel* board = findDiceJourneyPanel(home);
        if (board) board->refreshDiceJourney();
        // The last guide step points at the board's play button: more dice come from levels.
        offerJourneyGuide(5, board ? board->playButton() : nullptr);
    }, 2.5f);
    close();
}

}  // namespace game
