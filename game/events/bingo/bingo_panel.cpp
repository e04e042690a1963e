// The bingo event panel: the road of 12 stages, its buttons and the payout of a finished stage.
#include "game/events/bingo/bingo_panel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/fx/particle_system.h"
#include "engine/nodes/sprite_frame.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/app/node_helpers.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/events/bingo/bingo_board.h"
#include "game/events/bingo/bingo_cards.h"
#include "game/events/bingo/bingo_gifts.h"
#include "game/events/bingo/bingo_shop.h"
#include "game/events/bingo/bingo_popups.h"
#include "game/events/bingo/bingo_state.h"
#include "game/events/bingo/bingo_ui.h"
#include "game/progress/items/coin_counter.h"
#include "game/progress/items/curve_points.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/reward_flight.h"

namespace game {
namespace {

// Runs the stage road: init finds and caches the nodes of each stage, layoutBingoRoad draws them
// from the stored stage, and the buttons open the shop, gifts or board beside the panel on its
// parent. When the stored cards are done, claimBingoStageReward pays at once and then only
// animates, ending in showStageDone, which lights the next stage or opens the grand prize. busy_
// blocks buttons and closing during the opening and after a restart. Stage numbers count from 1 in
// the stored state and from 0 in stages_.
enum Tag { kClose = 0, kHelp = 1, kShop = 2, kGifts = 3, kPlay = 4 };
constexpr float kOpenWait = 0.05f;
constexpr float kOpenRest = 0.75f;

void moveX(engine::Node* n, float x) {
    if (n) n->setPositionX(x);
}

// A node's position is in its parent's space, so the parent converts it. A null or detached node
// gives the world origin, which lets callers animate without a check of their own.
engine::Vec2 worldOf(engine::Node* n) {
    if (!n || !n->getParent()) return {0, 0};
    return n->getParent()->convertToWorldSpace(n->getPosition());
}

void placeIcon(engine::Node* slot, const BingoReward& r, float size, float scale, float textScale, bool hideText) {
    // A negative item marks an entry with nothing to show, so its slot stays empty.
    if (!slot || r.item < 0) return;
    auto icon = getItemIconNode(r.item, r.count, size, false);
    if (!icon) return;
    icon->setScale(scale);
    if (engine::Node* t = icon->getChildByName("Text")) {
        t->setScale(textScale);
        if (hideText) t->setVisible(false);
    }
    slot->addChild(icon.get());
}

void setSheetPicture(engine::Node* holder, const std::string& frame) {
    if (!holder) return;
    if (engine::Node* year = holder->getChildByName("year")) setNodePicture(year, frame);
}

}  // namespace

BingoEventPanel* openBingoEventPanel(engine::Node* home) {
    // The name doubles as a guard against a second panel: while a child of that name is on the
    // home node, nothing opens and the caller gets null.
    if (!home || home->getChildByName(poolString(kBingoPanelName))) return nullptr;
    auto panel = Popup::create<BingoEventPanel>();
    if (!panel) return nullptr;
    home->addChild(panel.get(), 0, poolString(kBingoPanelName));
    return panel.get();
}

bool BingoEventPanel::init() {
    // Clamping comes before the shift to a zero-based index, so a stored stage outside the road
    // still gives a valid one: 0 gives index 0, and 13 gives index 11.
    stageIndex_ = std::clamp(bingoStage(), 1, kBingoStages) - 1;
    PopupFrame frame;
    frame.openFrom = 0;
    frame.openTo = 0;
    frame.closeFrom = 90;
    frame.closeTo = 120;
    frame.removeDelay = 0.5f;
    frame.shift = false;
    if (!Popup::init(poolString(kBingoPanelScene), frame)) return false;
    engine::Node* r = root();
    // Holds the opening animation on its first frame until the delayed action further down plays
    // it.
    timeline()->gotoFrameAndPause(0);

    // The side groups move apart by the same distance, left ones by -d and right ones by d. moveX
    // sets an absolute x, while the hints below add to the x they already have.
    const float d = static_cast<float>(layoutShiftX());
    if (screenSize > 1280) {
        if (engine::Node* bg = poolDescendant(r, 317)) bg->setScale(1.2f);
    }
    engine::Node* header = poolDescendant(r, 322);
    moveX(header, -d);
    moveX(poolDescendant(r, 323), d);
    engine::Node* bottomLeft = poolDescendant(r, 5396);
    engine::Node* bottomRight = poolDescendant(r, 5397);
    moveX(bottomLeft, -d);
    moveX(bottomRight, d);
    hint1_ = poolDescendant(r, 2066);
    hint2_ = poolDescendant(r, 5407);
    for (engine::Node* h : {hint1_, hint2_})
        if (h) h->setPositionX(h->getPositionX() - d);

    // The counter joins the header beside its node: a counter inside the node it holds would keep it alive.
    if (engine::Node* coins = poolDescendant(r, 354)) attachCoinCounter(coins, header ? header : r, true);
    if (engine::Node* box = poolDescendant(r, 3607)) {
        // Stays null when the count node is absent.
        if (engine::Node* count = poolDescendant(box, 356)) ticketText_ = count->getChildByName("Text");
        styleCountButton(dynamic_cast<engine::ui::Button*>(poolDescendant(box, 186)));
    }
    styleCoinCountText(dynamic_cast<engine::ui::Text*>(ticketText_));

    closeButton_ = poolDescendant(r, 7);
    if (auto* close = dynamic_cast<engine::ui::Button*>(closeButton_)) {
        close->setTag(kClose);
        styleCloseButton(close);
    }
    if (engine::Node* help = poolDescendant(r, 327)) help->setTag(kHelp);

    if (engine::Node* area = poolDescendant(r, 321)) {
        // Prize entries 0 to 2 go to the slots tool_1 to tool_3, with their count text hidden.
        for (int i = 0; i < 3; ++i)
            placeIcon(area->findDescendantByName("tool_" + std::to_string(i + 1)), bingoGrandPrize()[static_cast<std::size_t>(i)],
                      15, 0.4f, 1.0f, true);
    }

    road_ = dynamic_cast<engine::ui::ScrollView*>(poolDescendant(r, 426));
    if (road_) {
        road_->setScrollBarWidth(0);
        road_->setContentSize({static_cast<float>(screenSize), 420});
    }
    // Loaded before the stages are built, because buildStage sets their pictures by frame name.
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(kBingoStageSheet);
    for (int i = 0; i < kBingoStages; ++i) buildStage(i);

    if (engine::Node* shop = bottomLeft ? poolDescendant(bottomLeft, 352) : nullptr) {
        shop->setTag(kShop);
        setTextFromString(poolDescendant(shop, 353), localizedFromCatalog("fat_decorate_home.csv", 15));
    }
    if (engine::Node* gifts = bottomRight ? poolDescendant(bottomRight, 2044) : nullptr) {
        gifts->setTag(kGifts);
        setTextFromString(poolDescendant(gifts, 1381), localizedFromCatalog("fat_decorate_home.csv", 22));
    }
    play_ = poolDescendant(r, 2626);
    if (auto* play = dynamic_cast<engine::ui::Button*>(play_)) {
        play->setTag(kPlay);
        styleButton85(play);
        playIconA_ = poolDescendant(play, 647);
        playIconB_ = poolDescendant(play, 1106);
        playText_ = poolDescendant(play, 1378);
    }
    // These four tags share one handler, which also covers the stage buttons, since buildStage
    // gives them the play tag.
    onTags({kHelp, kShop, kGifts, kPlay}, [this](int tag) { onButton(tag); });

    for (engine::Node* h : {hint1_, hint2_})
        if (h) h->setVisible(false);
    // Needs the stages built above, as it only changes cached nodes. It also draws a finished but
    // unpaid stage as the current one, which is the state the claim at the end of init animates
    // away from.
    layoutBingoRoad();
    refreshBingoPanel();

    // Set before the action starts and cleared in its last step, after 0.05 + 0.75 = 0.8 seconds.
    // Until then onButton and close return at once.
    busy_ = true;
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kOpenWait), engine::CallFunc::create([this] { timeline()->gotoFrameAndPlay(0, 45, false); }),
        engine::DelayTime::create(kOpenRest), engine::CallFunc::create([this] {
            // The hints appear only on guide step 1 and only as a pair; hideBingoHint later hides
            // both and moves the guide on.
            if (bingoGuideStep() == 1 && hint1_ && hint2_) {
                hint2_->setVisible(true);
                hint1_->setVisible(true);
                if (auto* guide = TutorialGuideLayer::shared()) guide->showBingoGuideStep1(hint1_);
            }
            busy_ = false;
            offerBingoToShow();
        })));

    // A stage finished on the board but never paid (the app stopped before the claim) pays now.
    if (bingoStoredStageDone()) claimBingoStageReward();
    return true;
}

// Caches the nodes of stage i and fills in what stays the same while the panel lives, such as
// pictures and reward icons. What depends on progress is left to layoutBingoRoad. Every lookup may
// fail and leave a null field, so users of Stage test each field first.
void BingoEventPanel::buildStage(int i) {
    Stage& s = stages_[static_cast<std::size_t>(i)];
    engine::Node* scope = road_ ? static_cast<engine::Node*>(road_) : root();
    s.node = scope->findDescendantByName(poolStringWith(427, i + 1));
    if (!s.node) {
        ENGINE_LOG_WARN("missing child %s in bingo road", poolStringWith(427, i + 1).c_str());
        // The stage keeps all its null fields, and layoutBingoRoad skips it because of the null
        // node.
        return;
    }
    s.timeline = engine::timelineOf(s.node);
    if (!s.timeline) {
        // Indexes 3, 7 and 11, that is stages 4, 8 and 12, use a different timeline from the rest.
        const bool big = i == 3 || i == 7 || i == 11;
        if (auto t = engine::loadTimeline(poolString(big ? 5380 : 5381))) {
            // A timeline loaded here has to run as an action on the node to advance. The plain
            // pointer kept next to it is used later to jump between frames.
            s.node->runAction(t);
            s.timeline = t.get();
        }
    }
    s.button = dynamic_cast<engine::ui::Button*>(poolDescendant(s.node, 50));
    if (s.button) {
        // Pressing a stage does the same as the play button, namely opening the board. Only the
        // current stage's button is enabled.
        s.button->setTag(kPlay);
        s.light = s.button->findDescendantByName("light");
    }
    if (engine::Node* label = poolDescendant(s.node, 2292)) {
        s.label = label;
        setTextFromId(label->getChildByName("Text"), 256);
    }
    s.dark = poolDescendant(s.node, 5384);
    s.lit = poolDescendant(s.node, 105);
    setSheetPicture(s.dark, bingoStagePicture(i, false));
    setSheetPicture(s.lit, bingoStagePicture(i, true));
    s.glow = poolDescendant(s.node, 5386);
    if (s.glow) {
        s.glowTimeline = engine::timelineOf(s.glow);
        if (!s.glowTimeline) {
            if (auto t = engine::loadTimeline(poolString(5387))) {
                s.glow->runAction(t);
                s.glowTimeline = t.get();
            }
        }
    }
    s.rewards3 = poolDescendant(s.node, 3041);
    s.rewards2 = poolDescendant(s.node, 3040);
    const int stage = i + 1;
    const int n = bingoStageRewardEntries(stage);
    // Icons go only into the row that matches the entry count; layoutBingoRoad hides the other
    // one.
    engine::Node* shown = shownRewards(s, stage);
    for (int j = 0; j < n && shown; ++j) {
        placeIcon(shown->findDescendantByName(poolStringWith(884, j + 1)), bingoStageRewards(stage)[static_cast<std::size_t>(j)], 18, 0.54f, 1.25f, false);
        // Both ray nodes behind a reward turn a full circle every 6 seconds, without end.
        for (int ray : {5391, 5392}) {
            if (engine::Node* n2 = shown->findDescendantByName(poolStringWith(ray, j + 1)))
                n2->runAction(engine::RepeatForever::create(engine::RotateBy::create(6.0f, 360)));
        }
    }
    // The waiting and done markers sit in two rows of the road, outside the stage node, and use
    // the same child name in each. The row therefore has to be found before the marker.
    if (engine::Node* waitRow = road_ ? poolDescendant(road_, 5374) : nullptr)
        s.waiting = waitRow->findDescendantByName(poolStringWith(5377, i + 1));
    if (engine::Node* doneRow = road_ ? poolDescendant(road_, 5375) : nullptr)
        s.done = doneRow->findDescendantByName(poolStringWith(5377, i + 1));
}

// Two entries use the two-slot row, and any other count uses the three-slot row. The choice must
// match the one in layoutBingoRoad, or icons would land in a hidden row.
engine::Node* BingoEventPanel::shownRewards(const Stage& s, int stage) const {
    return bingoStageRewardEntries(stage) == 2 ? s.rewards2 : s.rewards3;
}

// Redraws the whole road from the stored stage, undoing whatever earlier animations left behind.
// With stage 4 stored, stageIndex_ is 3: indexes 0 to 2 are drawn done, 3 is lit and enabled, and
// 4 to 11 wait.
void BingoEventPanel::layoutBingoRoad() {
    stageIndex_ = std::clamp(bingoStage(), 1, kBingoStages) - 1;
    for (int i = 0; i < kBingoStages; ++i) {
        Stage& s = stages_[static_cast<std::size_t>(i)];
        if (!s.node) continue;
        // Each stage is first put in its waiting look, and the branch for passed stages then
        // overrides it. Without this reset, done marks would survive a restart of the road.
        if (s.waiting) s.waiting->setVisible(true);
        if (s.done) s.done->setVisible(false);
        if (s.label) s.label->setVisible(false);
        const bool two = bingoStageRewardEntries(i + 1) == 2;
        if (s.rewards2) s.rewards2->setVisible(two);
        if (s.rewards3) s.rewards3->setVisible(!two);
        const bool current = i == stageIndex_;
        if (s.glowTimeline) {
            // Only the current stage loops its glow; the others rest on frame 120, the end of that
            // loop.
            if (current) s.glowTimeline->gotoFrameAndPlay(0, 120, true);
            else s.glowTimeline->gotoFrameAndPause(120);
        }
        if (s.light) s.light->setVisible(current);
        if (s.button) s.button->setEnabled(current);
        if (i < stageIndex_) {
            if (s.waiting) s.waiting->setVisible(false);
            if (s.done) s.done->setVisible(true);
            // Frame 20 is where the claim animation stops, so a stage passed earlier looks the
            // same as one just paid.
            if (s.timeline) s.timeline->gotoFrameAndPause(20);
            if (s.label) s.label->setVisible(true);
            if (s.rewards2) s.rewards2->setVisible(false);
            if (s.rewards3) s.rewards3->setVisible(false);
        } else if (s.timeline) {
            s.timeline->gotoFrameAndPause(0);
        }
    }
    scrollBingoRoad();
}

// Chooses between the start and continue looks of the play button and rewrites the ticket count. A
// round counts as under way once any call slot holds a number from 1 to 75 and the cards are not
// complete.
void BingoEventPanel::refreshBingoPanel() {
    bool drawn = false;
    for (int i = 0; i < kBingoCalls && !drawn; ++i) {
        const int n = bingoCalledNumber(i);
        drawn = n >= 1 && n <= 75;
    }
    const bool goOn = drawn && !BingoCardModel::s_isComplete;
    if (playIconA_) playIconA_->setVisible(!goOn);
    if (playIconB_) playIconB_->setVisible(goOn);
    setTextFromId(playText_, goOn ? 116 : 247);
    setLabelText(ticketText_, std::to_string(bingoTickets()));
}

// Moves the road so the stored stage is in view; more negative x shows later stages. Stage 1 gives
// 0, stage 2 gives 238 - 294 = -56, and stage 9 gives 238 - 2352 = -2114. From stage 10 on the
// position is fixed at the far end, which is -2286 on a screen 1280 wide.
void BingoEventPanel::scrollBingoRoad() {
    refreshBingoPanel();
    stageIndex_ = std::clamp(bingoStage(), 1, kBingoStages) - 1;
    const int s = bingoStage();
    float x = 0;
    if (s >= 10) x = static_cast<float>(screenSize - 1280 - 2286);
    else if (s >= 2) x = 238.0f + static_cast<float>(1 - s) * 294.0f;
    if (road_) road_->setInnerContainerPosition({x, 0});
}

void BingoEventPanel::close() {
    if (busy_ || isClosing()) return;
    // Disabled before the base class starts closing, so the button takes no further press during
    // the closing animation.
    if (auto* b = dynamic_cast<engine::ui::Button*>(closeButton_)) b->setEnabled(false);
    Popup::close();
}

void BingoEventPanel::onButton(int tag) {
    if (busy_) return;
    switch (tag) {
    case kHelp: {
        playSoundEffect(kClickSound);
        if (engine::Node* parent = getParent()) {
            if (auto help = Popup::create<BingoHelpPopup>()) parent->addChild(help.get(), 0, kBingoHelpName);
        }
        break;
    }
    case kShop: openOnParent(kBingoShopName); break;
    case kGifts: openOnParent(kBingoGiftName); break;
    case kPlay: openOnParent(kBingoBoardName); break;
    default: close(); break;
    }
}

// The pool entry serves both as the child name and as the choice of popup. A screen already on the
// parent under that name blocks a second one, and an entry outside the three known ones opens
// nothing.
void BingoEventPanel::openOnParent(int nameEntry) {
    engine::Node* parent = getParent();
    if (!parent || parent->getChildByName(poolString(nameEntry))) return;
    engine::RefPtr<engine::Node> screen;
    if (nameEntry == kBingoShopName) screen = Popup::create<BingoShopPopup>();
    else if (nameEntry == kBingoGiftName) screen = Popup::create<BingoRewardPopup>();
    else if (nameEntry == kBingoBoardName) screen = Popup::create<BingoBoardPanel>();
    if (screen) parent->addChild(screen.get(), 0, poolString(nameEntry));
}

void BingoEventPanel::claimBingoStageReward() {
    // Paid only while the stored cards are all done: the payout clears them, so a stage pays once.
    if (!bingoStoredStageDone()) return;
    // Read before the claim, and every later step uses this k. The animation thus stays on the
    // paid stage even if the claim changes the stored one.
    const int k = std::clamp(bingoStage(), 1, kBingoStages) - 1;
    stageIndex_ = k;
    // The payout happens here, before any animation. Closing the panel halfway loses only the
    // show, and the code below must not grant anything again.
    const BingoClaim claim = claimBingoStage();
    Stage& s = stages_[static_cast<std::size_t>(k)];
    engine::Node* shown = shownRewards(s, k + 1);
    for (std::size_t j = 0; j < claim.stageRewards.size(); ++j) {
        engine::Node* slot = shown ? shown->findDescendantByName(poolStringWith(884, static_cast<int>(j) + 1)) : nullptr;
        const BingoReward& rw = claim.stageRewards[j];
        // Flights start 0.2 seconds apart: the first at once, the second after 0.2, the third
        // after 0.4. A slot that was not found makes its flight start from the world origin.
        showGrantedFlight(rw.item, rw.count, this, convertToNodeSpace(worldOf(slot)), {45, 680}, {48, 625},
                          0.2f * static_cast<float>(j));
    }

    using namespace engine;
    const Vec2 from = convertToNodeSpace(worldOf(s.dark));
    const Vec2 to = convertToNodeSpace(worldOf(s.waiting));
    RefPtr<Node> carrier = ParticleSystem::create("device/praise/two/conc_difficult.plist");
    // The carrier's action also turns the markers and finishes the stage, so a plain node takes
    // over when the particle file gives nothing.
    if (!carrier) carrier = Node::create();
    carrier->setPosition(from);
    addChild(carrier.get(), 20);
    const Vec2 c1 = randomCurveControlPoint(from, to);
    const Vec2 c2 = randomCurveControlPoint(from, to);
    // Flight time grows with distance, at 1000 units per second: 500 units take 0.5 seconds.
    const float flight = pointDistance(from, to) / 1000.0f;
    Node* waiting = s.waiting;
    Node* done = s.done;
    // With a flight of 0.5 seconds, the marker changes at 0.2 + 0.5 + 0.1 = 0.8 seconds and
    // showStageDone runs at 1.8. The carrier is only hidden on arrival and removed last, because
    // it runs these steps itself and removal would cut them short.
    carrier->runAction(Sequence::create(
        DelayTime::create(0.2f), BezierTo::create(flight, c1, c2, to), Hide::create(), DelayTime::create(0.1f),
        CallFunc::create([this, waiting, done, to] {
            if (auto effect = loadSceneWithTimeline(poolString(5410))) {
                effect.root->setPosition(to);
                addChild(effect.root.get(), 21);
                effect.timeline->gotoFrameAndPlay(0, 40, false);
                effect.root->runAction(Sequence::create(DelayTime::create(0.75f), RemoveSelf::create()));
            }
            if (waiting) waiting->setVisible(false);
            if (done) done->setVisible(true);
        }),
        DelayTime::create(1.0f), CallFunc::create([this, k] { showStageDone(k); }), RemoveSelf::create()));

    // Runs alongside the carrier and fires at 0.2 seconds, as the flight begins. It switches the
    // paid stage off, while the next one is lit only later by showStageDone.
    runAfterDelay(this, [this, k] {
        playSoundEffect("glassIsLan_gam_crow");
        Stage& st = stages_[static_cast<std::size_t>(k)];
        if (auto effect = loadSceneWithTimeline(poolString(5413))) {
            effect.root->setPosition(convertToNodeSpace(worldOf(st.node)));
            addChild(effect.root.get(), 21);
            effect.timeline->gotoFrameAndPlay(0, 35, false);
            effect.root->runAction(Sequence::create(DelayTime::create(0.5833f), RemoveSelf::create()));
        }
        if (st.glowTimeline) st.glowTimeline->gotoFrameAndPause(120);
        if (st.light) st.light->setVisible(false);
        if (st.button) st.button->setEnabled(false);
        runAfterDelay(this, [this, k] {
            Stage& sk = stages_[static_cast<std::size_t>(k)];
            if (sk.timeline) sk.timeline->gotoFrameAndPlay(0, 20, false);
        }, 1.0f / 30.0f);
    }, 0.2f);
    // Updates the play button and ticket count at once, without waiting for the animation.
    refreshBingoPanel();
}

// Last step of the claim animation: it gives stage k its done look and passes the light on. It
// changes only what is on screen.
void BingoEventPanel::showStageDone(int k) {
    Stage& s = stages_[static_cast<std::size_t>(k)];
    if (s.label) s.label->setVisible(true);
    if (s.rewards2) s.rewards2->setVisible(false);
    if (s.rewards3) s.rewards3->setVisible(false);
    // Indexes up to 10 have a successor, so k + 1 is at most 11, the last valid index. Only k = 11
    // goes on to the grand prize.
    if (k <= 10) {
        Stage& next = stages_[static_cast<std::size_t>(k + 1)];
        if (next.glowTimeline) next.glowTimeline->gotoFrameAndPlay(0, 120, true);
        if (next.light) next.light->setVisible(true);
        if (next.button) next.button->setEnabled(true);
        return;
    }
    engine::Node* parent = getParent();
    // offerBingoToShow can open the same popup under this name, so whichever comes second finds it
    // there and stops.
    if (!parent || parent->getChildByName(poolString(kBingoGrandPrizeName))) return;
    // The grand prize was stored with the claim; the popup shows it.
    if (auto prize = Popup::create<BingoGrandPrizePopup>()) parent->addChild(prize.get(), 0, poolString(kBingoGrandPrizeName));
}

// A grand prize or road end that a kill or a closed panel kept from the player's eyes (it was paid
// with the claim): shown again, paying nothing.
void BingoEventPanel::offerBingoToShow() {
    // Each branch checks for both popup names, so the grand prize and the completion popup are
    // never offered on top of each other.
    engine::Node* parent = getParent();
    if (!parent || isClosing()) return;
    const BingoToShow what = bingoToShow();
    if (what == BingoToShow::GrandPrize && !parent->getChildByName(poolString(kBingoGrandPrizeName)) &&
        !parent->getChildByName(poolString(kBingoCompleteName))) {
        if (auto prize = Popup::create<BingoGrandPrizePopup>()) parent->addChild(prize.get(), 0, poolString(kBingoGrandPrizeName));
    } else if (what == BingoToShow::Complete && !parent->getChildByName(poolString(kBingoCompleteName)) &&
               !parent->getChildByName(poolString(kBingoGrandPrizeName))) {
        if (auto done = Popup::create<BingoCompletePopup>()) parent->addChild(done.get(), 0, poolString(kBingoCompleteName));
    }
}

void BingoEventPanel::restartBingoPanel() {
    playSoundEffect("glassIsLan_ano_northern");
    // Blocks buttons and closing for a third of a second while the road is redrawn from the stored
    // stage.
    busy_ = true;
    runAfterDelay(this, [this] { busy_ = false; }, 1.0f / 3.0f);
    layoutBingoRoad();
    refreshBingoPanel();
}

// Hides both hints and moves the guide on to step 2, which points at the play button. Without a
// shared guide layer, only the hints change.
void BingoEventPanel::hideBingoHint() {
    for (engine::Node* h : {hint1_, hint2_})
        if (h) h->setVisible(false);
    if (auto* guide = TutorialGuideLayer::shared()) guide->showBingoGuideStep2(play_);
}

}  // namespace game
