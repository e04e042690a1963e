// The Santa event screen: the staircase run, the gifts, the pack with its purchase bar and lock.
#include "game/events/santa/santa_panel.h"

#include <algorithm>
#include <string>

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/skeleton_node.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/input/touch_listener.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/sprite_frame.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/loading_bar_action.h"
#include "game/app/formats.h"
#include "game/app/java_bridge.h"
#include "game/app/node_helpers.h"
#include "game/app/random_helpers.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/events/santa/santa_popups.h"
#include "game/events/santa/santa_state.h"
#include "game/events/santa/santa_ui.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/item_inventory.h"

namespace game {

// Runs a staircase game on a popup screen: a run costs tickets, stages slide in from the left, a
// tap makes Santa jump, and each fixed tick checks whether he meets the next stage. A catch moves
// the board down one step and may add gold or a gift; a miss ends the run and leads to a reward
// popup or a redraw. Progress is written to the stored event state at each landing, while the
// fields here mirror it for drawing. busy_ blocks input during animations and running_ marks a
// live run. The same screen drives a purchasable pack, whose bar leads to a bonus and which can be
// locked for a time.
bool SantaEventPanel::checkLevelReward = false;

namespace {

// The five gift buttons take tags 4 to 8, counted up from kGift0, so kInfo has to stay at 9 or
// above.
enum Tag { kClose = 0, kHelp = 1, kBuy = 2, kGo = 3, kGift0 = 4, kInfo = 9 };
// Height of the gift row inside the strip, indexed by gifts already held (0 to 3). The values are
// multiples of the 65 between stages: 780 is 12 steps, 1235 is 19. With all gifts held there is no
// entry, so readers check gifts_ first.
constexpr float kRowHeights[] = {780, 1235, 1755, 2340};
// Shared by Santa's drop and the strip's drop in land(), so both finish together.
constexpr float kLandTime = 0.14545f;
// Indexed by tier 0 to 4, one more than the four gifts, because a tier also exists after the last
// gift.
constexpr float kTierBubbleScale[] = {0.42f, 0.40f, 0.40f, 0.40f, 0.38f};
const char* const kGiftBoxFiles[] = {"device/interpreter/post_sweater.csb", "device/interpreter/post_cever.csb",
                                     "device/interpreter/post_impossible.csb", "device/interpreter/post_scope.csb"};

engine::Node* sub(const engine::Node* parent, int entry) { return poolChildOf(parent, entry); }
engine::Node* subNamed(const engine::Node* parent, const std::string& name) { return namedChildOf(parent, name); }

// Returns a raw pointer while the local reference ends here, so the timeline lives on through the
// node that runs it. Stopping that node's actions would put the pointer at risk. Null comes back
// for a missing node or file, which play() and hold() accept.
engine::Timeline* runTimeline(engine::Node* node, const std::string& file) {
    if (!node) return nullptr;
    auto t = engine::loadTimeline(file);
    if (!t) return nullptr;
    node->runAction(t);
    t->gotoFrameAndPause(0);
    return t.get();
}

void play(engine::Timeline* t, int from, int to) {
    if (t) t->gotoFrameAndPlay(from, to, false);
}
void hold(engine::Timeline* t, int frame) {
    if (t) t->gotoFrameAndPause(frame);
}
void show(engine::Node* n, bool v) { setShown(n, v); }

// Language index 0 uses a ready-made picture; other languages hide it and write the string into
// the text node.
void titlePair(engine::Node* picture, engine::Node* text, const std::string& s) {
    const bool first = storedLanguageIndex() == 0;
    show(picture, first);
    show(text, !first);
    if (!first) setTextFromString(text, s);
}

}  // namespace

SantaEventPanel* openSantaEventPanel(engine::Node* home) {
    // The node name doubles as the guard against a second screen: if home already has a child
    // under it, nothing is created and null is returned.
    if (!home || home->getChildByName(poolString(kSantaPanelName))) return nullptr;
    auto panel = Popup::create<SantaEventPanel>();
    if (!panel) return nullptr;
    home->addChild(panel.get(), 0, poolString(kSantaPanelName));
    return panel.get();
}

bool SantaEventPanel::init() {
    PopupFrame frame;
    frame.openFrom = 0;
    frame.openTo = 50;
    frame.closeFrom = 120;
    frame.closeTo = 150;
    // Matches the closing animation: frames 120 to 150 are 30 frames, or 0.5 s at 60 per second.
    frame.removeDelay = 0.5f;
    if (!Popup::init(poolString(kSantaPanelScene), frame)) return false;
    busy_ = false;
    infoBubbleShown_ = giftBubbleShown_ = running_ = hintShown_ = false;
    checkLevelReward = false;
    // The stored step runs one ahead of the bar: a stored 1 draws an empty bar, and a stored 4
    // gives 3, which advanceSantaPurchaseBar() treats as complete.
    purchaseBarStep_ = santaPurchaseStep() - 1;
    gifts_ = santaTier();
    stage_ = santaStageIndex();
    // A gift reached in a run whose reward never showed (the app stopped first) is offered now.
    const bool unpaidGift = santaGiftsReached() > santaGiftsCelebrated() && !santaBarBonusDue();
    // Levels the two counts, so that a later difference means a gift won since this screen opened.
    // fail() relies on that to choose between a reward and a plain redraw.
    if (!unpaidGift) santaSetGiftsCelebrated(santaGiftsReached());
    packLocked_ = santaPackLockTimeLeft() >= 1;
    // A lock that ended while the screen was closed is over now.
    if (!packLocked_) clearSantaPackLock();
    // Must precede the show and hold calls below, as it finds the nodes and timelines they act on.
    buildLayout();
    if (packLocked_) {
        show(buyButton_, false);
        show(infoButton_, false);
        show(priceArea_, false);
        show(lockCountdown_, true);
        // Frame 25 is where startSantaPackLock() ends its locking animation, so the lock appears
        // already closed.
        hold(lockTimeline_, 25);
        // Called once by hand, since otherwise the countdown would keep its old text until the
        // first one-second callback.
        tickSantaPackLock();
        schedule([this](float) { tickSantaPackLock(); }, 1.0f, "santa lock");
    }
    drawSantaPanel();
    // Every frame: the run advances by whole 0.009 s steps of the frame's time.
    schedule([this](float dt) { step(dt); }, "santa step");

    auto listener = engine::TouchListener::create();
    // Returning true claims the touch; without that the end event, which triggers the jump, would
    // not arrive.
    listener->onTouchBegan = [](engine::Touch*) { return true; };
    listener->onTouchEnded = [this](engine::Touch*) { santaJump(); };
    engine::TouchDispatcher::instance().addListener(listener, root());

    // Input stays blocked while the screen opens: frames 0 to 50 at 60 per second take 0.8333 s,
    // and the first guide step waits for the same moment.
    busy_ = true;
    runAfterDelay(this, [this] {
        busy_ = false;
        if (auto* guide = TutorialGuideLayer::shared()) guide->showSantaGuideStep1(goArea_);
    }, 0.8333f);
    // The zero delay matters: during init the panel has no parent yet, and openRunReward() puts
    // its popup on the parent. By the time the callback runs, the opener has added the panel.
    if (unpaidGift) runAfterDelay(this, [this] { openRunReward(); }, 0);
    // A third purchase delivered while the screen was closed still owes its bonus.
    if (santaBarBonusDue()) {
        // Set after drawSantaPanel(), which wraps a bar step of 3 round to 0 and would show the
        // finished bar as empty.
        setBarPercent(barLoading_, 100);
        runAfterDelay(this, [this] { openBonus(); }, 0);
    }
    return true;
}

// Looks up the nodes the other methods use and wires the buttons. Most pointers may stay null when
// a scene lacks a node, hence the many checks elsewhere. buildPack() has to run before the loops
// near the end, because it fills giftButtons_ and infoButton_.
void SantaEventPanel::buildLayout() {
    engine::Node* r = root();
    const float off = static_cast<float>(layoutShiftX());
    engine::Node* body = sub(r, 3);
    if (engine::Node* top = sub(body, 321)) {
        top->setPositionX(off);
        closeButton_ = dynamic_cast<engine::ui::Button*>(sub(top, 7));
        if (closeButton_) {
            closeButton_->setTag(kClose);
            styleCloseButton(closeButton_);
        }
        if (engine::Node* help = sub(top, 327)) {
            help->setTag(kHelp);
            // Takes the parent's shift back out, so help keeps its place while the close button
            // moves with the edge.
            help->setPositionX(help->getPositionX() - off);
        }
    }
    if (engine::Node* side = sub(body, 2703)) {
        side->setPositionX(-off);
        packArea_ = sub(side, 322);
        buildPack(packArea_);
    }
    board_ = sub(body, 324);
    if (engine::Node* progress = sub(body, 2706)) {
        progress->setPositionX(off);
        engine::Node* holder = sub(progress, 694);
        for (int n = 1; n <= 4; ++n) progressIcons_[static_cast<std::size_t>(n - 1)] = subNamed(holder, "gift_" + std::to_string(n));
        progressBar_ = sub(holder, 229);
    }
    jumpHint1_ = sub(body, 2708);
    jumpHint2_ = sub(body, 2066);
    showJumpHints(false);
    if (screenSize > 1280)
        if (engine::Node* bg = subNamed(body, "bg_1")) bg->setScale(1.2f);
    goArea_ = sub(body, 2735);
    goTimeline_ = runTimeline(goArea_, poolString(kSantaGoTimeline));
    goButton_ = dynamic_cast<engine::ui::Button*>(sub(goArea_, 1144));
    if (goButton_) {
        goButton_->setTag(kGo);
        styleDeafButton(goButton_);
        goText_ = goButton_->getChildByName("Text");
    }
    ticketText_ = sub(sub(goArea_, 2738), 2739);
    // These three tags go through the popup's own routing; the gift and info buttons get touch
    // listeners further down and reach the same handler.
    onTags({kHelp, kBuy, kGo}, [this](int tag) { onSantaPanelButton(tag); });

    if (engine::Node* boxes = sub(packArea_, 1195)) {
        for (int n = 1; n <= 4; ++n) {
            auto i = static_cast<std::size_t>(n - 1);
            giftBoxes_[i] = subNamed(boxes, poolStringWith(2722, n));
            giftBoxTimelines_[i] = runTimeline(giftBoxes_[i], kGiftBoxFiles[i]);
        }
    }
    hint_ = sub(board_, 2740);
    hintTimeline_ = runTimeline(hint_, poolString(kSantaHintTimeline));
    setTextFromString(sub(hint_, 2742), localizedFromCatalog(kSantaCatalog, 15));
    strip_ = sub(board_, 2743);
    if (strip_) {
        show(strip_->getChildByName("block"), false);
        auto& frames = engine::SpriteFrameCache::instance();
        if (!frames.isSpriteFramesWithFileLoaded(kSantaStageSheet)) frames.addSpriteFramesWithFile(kSantaStageSheet);
        // Inclusive bound: stage 0 is the step Santa starts on, so there is one sprite more than
        // kSantaTopStage.
        for (int i = 0; i <= kSantaTopStage; ++i) {
            auto s = engine::Sprite::createWithSpriteFrameName(kSantaStageFrame);
            s->setName("stage_" + std::to_string(i));
            strip_->addChild(s);
            stages_[static_cast<std::size_t>(i)] = s.get();
        }
        // The row is a child of the strip, so it scrolls down with the stages and needs moving
        // just when the next gift is due.
        giftRow_ = sub(strip_, 2744);
        giftRowTimeline_ = runTimeline(giftRow_, poolString(kSantaGiftRowTimeline));
    }
    anchor_ = sub(board_, 477);
    if (anchor_) {
        auto skel = engine::SkeletonNode::create(kSantaSkeleton, kSantaAtlas, 1);
        // If the skeleton fails to load, santa_ stays null and the methods that use it test for
        // that.
        if (skel) {
            anchor_->addChild(skel.get(), 2, 107);
            santa_ = skel.get();
            setSantaAnimation(JollySantaType::Start);
        }
    }
    for (std::size_t i = 0; i < giftButtons_.size(); ++i) {
        auto* b = dynamic_cast<engine::ui::Button*>(giftButtons_[i]);
        if (!b) continue;
        b->setTag(kGift0 + static_cast<int>(i));
        b->setTouchEnabled(true);
        // The index is captured by value, so each button keeps its own tier after the loop has
        // ended.
        b->addTouchEventListener([this, i](engine::Ref*, engine::ui::Widget::TouchEventType t) {
            if (t == engine::ui::Widget::TouchEventType::Ended) onSantaPanelButton(kGift0 + static_cast<int>(i));
        });
    }
    if (auto* info = dynamic_cast<engine::ui::Button*>(infoButton_)) {
        info->setTag(kInfo);
        info->setTouchEnabled(true);
        info->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType t) {
            if (t == engine::ui::Widget::TouchEventType::Ended) onSantaPanelButton(kInfo);
        });
    }
}

// Collects the pack's nodes: picture strip, purchase bar, gift buttons, anchors for bubbles and
// effects, and lock. It sets up the unlocked look; init() switches to the locked one afterwards if
// a lock is still running.
void SantaEventPanel::buildPack(engine::Node* pack) {
    if (!pack) return;
    packStrip_ = sub(pack, 2718);
    packTimeline_ = runTimeline(packStrip_, poolString(kSantaPackTimeline));
    if (engine::Node* info = sub(packStrip_, 1195)) {
        for (int n = 1; n <= 4; ++n) packPictures_[static_cast<std::size_t>(n - 1)] = subNamed(info, "more_" + std::to_string(n));
        titlePair(sub(info, 1540), sub(info, 11), localizedString(416));
    }
    engine::Node* bar = sub(pack, 2712);
    barTimeline_ = runTimeline(bar, poolString(kSantaBarTimeline));
    if (engine::Node* barBody = sub(bar, 2714)) {
        marks_[0] = subNamed(barBody, poolStringWith(2715, 1));
        marks_[1] = subNamed(barBody, poolStringWith(2715, 2));
        barLoading_ = sub(barBody, 229);
        if (engine::Node* holder = sub(barBody, 226)) {
            if (auto icon = getItemIconNode(kItemWildCard, 2, 18, false)) {
                icon->setScale(0.48f);
                if (engine::Node* t = icon->getChildByName("Text")) {
                    t->setScale(1.2f);
                    t->setPositionX(t->getPositionX() + 10);
                }
                holder->addChild(icon.get());
            }
        }
    }
    // Five buttons for four gifts: showGiftButton() shows the one whose index equals the tier, and
    // tier 4 needs the fifth.
    if (engine::Node* buttons = sub(pack, 2728))
        for (int n = 1; n <= 5; ++n) giftButtons_[static_cast<std::size_t>(n - 1)] = subNamed(buttons, poolStringWith(2729, n));
    effectAnchor_ = sub(pack, 2730);
    bubbleAnchor_ = sub(pack, 2731);
    buyButton_ = dynamic_cast<engine::ui::Button*>(sub(pack, 15));
    if (buyButton_) {
        buyButton_->setTag(kBuy);
        styleDeafButton(buyButton_);
    }
    infoAnchor_ = sub(pack, 2733);
    infoButton_ = sub(pack, 327);
    priceArea_ = sub(pack, 2747);
    if (engine::Node* lock = sub(pack, 2748)) {
        titlePair(sub(lock, 5), sub(lock, 6), localizedFromCatalog(kSantaCatalog, 0));
        if (engine::Node* picture = sub(lock, 2751)) {
            lockTimeline_ = runTimeline(picture, poolString(kSantaLockTimeline));
            picture->setPositionX(startupFlag() ? 209.0f : 210.66f);
            picture->setScale(1.06f);
        }
        lockCountdown_ = sub(lock, 2753);
        lockText_ = sub(lockCountdown_, 1030);
        // Hidden by default; init() or startSantaPackLock() brings it back when the pack is
        // locked.
        show(lockCountdown_, false);
    }
}

void SantaEventPanel::close() {
    // busy_ also keeps the screen open during jumps, landings and falls, whose callbacks still
    // have results to show.
    if (busy_ || isClosing()) return;
    if (closeButton_) closeButton_->setEnabled(false);
    // The home scene may open its next popup once the screen has gone.
    setQueued(true);
    Popup::close();
}

// Gives null outside 0 to kSantaTopStage, so callers can ask for stage_ + 1 or stage_ + 2 near the
// top without checking the array bound. One stage below the top, stage_ + 2 is already out of
// range.
engine::Node* SantaEventPanel::stageNode(int i) const {
    return i >= 0 && i <= kSantaTopStage ? stages_[static_cast<std::size_t>(i)] : nullptr;
}
engine::Node* SantaEventPanel::santa() const { return santa_; }

// Jump1 and Miss queue the idle loop behind themselves. Jump, Fail1 and Fail2 queue nothing, so
// the next animation has to come from a landing, a failure or a redraw.
void SantaEventPanel::setSantaAnimation(JollySantaType type) {
    if (!santa_) return;
    switch (type) {
    case JollySantaType::Start: santa_->setAnimation(0, "start", true); break;
    case JollySantaType::Jump: santa_->setAnimation(0, "jump", false); break;
    case JollySantaType::Jump1:
        santa_->setAnimation(0, "jump1", false);
        santa_->addAnimation(0, "start", true);
        break;
    case JollySantaType::Fail1: santa_->setAnimation(0, "fail1", false); break;
    case JollySantaType::Fail2: santa_->setAnimation(0, "fail2", false); break;
    case JollySantaType::Miss:
        santa_->setAnimation(0, "miss", false);
        santa_->addAnimation(0, "start", true);
        break;
    }
}

template <class T>
void SantaEventPanel::openOnParent(int nameEntry) {
    engine::Node* parent = getParent();
    if (!parent || parent->getChildByName(poolString(nameEntry))) return;
    if (auto p = Popup::create<T>()) parent->addChild(p.get(), 0, poolString(nameEntry));
}

void SantaEventPanel::onSantaPanelButton(int tag) {
    if (busy_) return;
    switch (tag) {
    case kHelp:
        playSoundEffect(kClickSound);
        openOnParent<SantaHelpPopup>(kSantaHelpName);
        break;
    case kBuy:
        if (packLocked_) return;
        playSoundEffect(kClickSound);
        // Just asks the Java side to start the purchase; nothing is granted here. Delivery comes
        // through the purchase group registered for the pack.
        sendJavaMessage(kSantaPackRequest);
        break;
    case kGo:
        if (running_) return;
        // With all gifts collected a run has nothing left to win, so the button opens the start
        // popup and takes no tickets.
        if (gifts_ >= kSantaGifts) {
            openOnParent<SantaStartPopup>(kSantaStartName);
        } else if (santaHasTicketsForMove()) {
            // The cost is taken before the run begins, so a run that is cut short has still been
            // paid for.
            santaAddTickets(-santaMoveCost());
            startSantaRun();
        } else {
            openOnParent<SantaNotEnoughTicketsPopup>(kSantaNotEnoughName);
        }
        break;
    case kInfo:
        if (infoBubbleShown_) return;
        playSoundEffect(kClickSound);
        showSantaPackInfo();
        break;
    default:
        // Tag 6, for example, is the third gift button and opens the bubble of tier 2. While one
        // bubble is up, further taps are ignored.
        if (tag >= kGift0 && tag < kGift0 + 5 && !giftBubbleShown_) showSantaGiftBubble(tag - kGift0);
        break;
    }
}

// Plays the start in three steps. After 0.5833 s the ticket label catches up with the price
// already paid; at 1 s the hint appears and input is released; 3.0833 s later, the length of 185
// frames at 60 per second, the stages begin to move. Until running_ is set there, taps do not make
// Santa jump.
void SantaEventPanel::startSantaRun() {
    playSoundEffect("glassIsLan_low_terrific");
    busy_ = true;
    play(goTimeline_, 0, 55);
    if (!goButton_) return;
    goButton_->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.5833f), engine::CallFunc::create([this] {
            playSoundEffect("glassIsLan_nam_snapshot");
            refreshSantaPanelTexts();
        }),
        engine::DelayTime::create(0.41667f), engine::CallFunc::create([this] {
            hintShown_ = true;
            play(hintTimeline_, 1, 185);
            busy_ = false;
        }),
        engine::DelayTime::create(3.0833f), engine::CallFunc::create([this] {
            running_ = true;
            guideTimer_ = 0;
            carry_ = 0;
            // Two stages ahead are visible at a time; land() reveals the following one at each
            // step.
            show(stageNode(stage_ + 1), true);
            show(stageNode(stage_ + 2), true);
            santaScrollStages(0);
        })));
}

// Controls the sliding of all stages: 0 starts it, 1 stops it for good, 2 pauses and 3 resumes.
// Whatever the mode, the jump hints are hidden first.
void SantaEventPanel::santaScrollStages(int mode) {
    showJumpHints(false);
    const float off = static_cast<float>(layoutShiftX());
    for (int i = 0; i <= kSantaTopStage; ++i) {
        engine::Node* s = stages_[static_cast<std::size_t>(i)];
        if (!s) continue;
        switch (mode) {
        case 0:
            if (i <= stage_) break;
            s->setPositionX(-420 - off);
            // Queues the whole run at once, 1.5 s apart. Starting from stage 3, stage 4 leaves at
            // once, stage 5 after 1.5 s and stage 6 after 3 s; each needs 2 s to reach the centre.
            s->runAction(engine::Sequence::create(engine::DelayTime::create(static_cast<float>(i - stage_ - 1) * 1.5f),
                                                  engine::MoveTo::create(2.0f, {0, s->getPositionY()})));
            break;
        // Stopping discards the slide, so mode 3 cannot bring it back; pausing keeps it.
        case 1: s->stopAllActions(); break;
        case 2: s->pause(); break;
        case 3: s->resume(); break;
        default: break;
        }
    }
}

// Begins a flight that tick() then moves and resolves. Setting busy_ prevents a second jump in the
// air; it is cleared when the flight ends or, after a catch, once the landing has settled.
void SantaEventPanel::santaJump() {
    if (busy_ || !running_) return;
    startSantaJump(flight_);
    busy_ = true;
    playSoundEffect("glassIsLan_ope_independent");
    setSantaAnimation(JollySantaType::Jump);
    if (hintShown_) {
        hintShown_ = false;
        play(hintTimeline_, 210, 230);
    }
}

void SantaEventPanel::step(float dt) {
    // carry_ keeps the time left over from a frame, so a short frame may give no tick and a long
    // one several. Game speed thus does not follow the frame rate.
    const int n = santaTicksIn(carry_, dt);
    for (int i = 0; i < n; ++i) tick();
}

engine::Vec2 SantaEventPanel::santaWorld() const {
    if (!santa_ || !anchor_) return {0, 0};
    // Santa's position is relative to the anchor, so the anchor does the conversion. tick() needs
    // world coordinates because the stages belong to another parent.
    return anchor_->convertToWorldSpace(santa_->getPosition());
}

// One fixed step of the game, in order: the jump lesson, the flight, then contact with the next
// stage. Contact comes last so that it is judged at the height just computed.
void SantaEventPanel::tick() {
    if (running_ && santaGuideStep() == 2) {
        guideTimer_ += 0.01f;
        if (guideTimer_ >= kSantaJumpGuideAt) {
            // santaJump() refuses while busy_ is set, so it is cleared to let the guided tap work.
            busy_ = false;
            santaScrollStages(2);
            // Has to follow the pause, because santaScrollStages() hides the hints in every mode.
            showJumpHints(true);
            if (auto* guide = TutorialGuideLayer::shared()) guide->showSantaGuideStep2(jumpHint2_);
            // The step moves on only when the guide shows; without one the run must not stop here.
            if (santaGuideStep() == 2) {
                santaScrollStages(3);
                // Step 3 also makes the outer condition false, so the pause is not repeated on the
                // next tick.
                santaSetGuideStep(3);
            }
        }
    }
    if (flight_.inAir) {
        if (tickSantaFlight(flight_)) busy_ = false;
        if (santa_) santa_->setPositionY(flight_.y);
    }
    // At the top stage there is nothing left to meet, so the contact test is skipped.
    if (!running_ || stage_ > kSantaTopStage - 1) return;
    engine::Node* next = stageNode(stage_ + 1);
    // A stage still at x -110 or further left is too far away to count, which also covers those
    // waiting at their start position.
    if (!next || !strip_ || next->getPositionX() <= -110) return;
    const auto contact = santaStageContact(santaWorld(), strip_->convertToWorldSpace(next->getPosition()),
                                           static_cast<float>(layoutShiftX()));
    if (contact == SantaContact::None) return;
    if (contact == SantaContact::Fail) return fail();
    setSantaAnimation(contact == SantaContact::CatchLeft ? JollySantaType::Miss : JollySantaType::Jump1);
    // A catch counts as a landing only in mid-air.
    if (flight_.inAir) land();
}

// Turns a catch into progress: fixes the caught stage, rolls for gold, checks for a gift, stores
// the result and scrolls the board down one step.
void SantaEventPanel::land() {
    // Must run before stage_ is raised, or it would stop the stage after the caught one.
    if (engine::Node* caught = stageNode(stage_ + 1)) caught->stopAllActions();
    // Clearing the flight keeps tick() from writing Santa's height, which would fight the drop
    // started below.
    flight_ = {};
    stage_ += 1;
    show(stageNode(stage_ + 1), true);
    show(stageNode(stage_ + 2), true);
    rollSantaGold();
    // giftPer holds the stage at which each gift is won. The count is tested first, since with all
    // gifts held the index would lie past the last gift.
    if (gifts_ < kSantaGifts && stage_ == giftPer[static_cast<std::size_t>(gifts_)]) {
        // The stored count is raised first and the tier read back from it, so celebrateSantaGift()
        // sees the new value in gifts_.
        santaAddGiftsReached(1);
        gifts_ = santaTier();
        celebrateSantaGift();
    }
    // Stored with the landing's gold and gift: a run cut short ends where Santa stood.
    santaSetStage(stage_);
    refreshSantaGiftMarks();
    if (santa_) {
        santa_->stopAllActions();
        // Santa drops from 80 to 0 while the strip moves down 65, one stage height. He ends where
        // he stood before and the board has advanced beneath him.
        santa_->setPositionY(80);
        santa_->runAction(engine::MoveBy::create(kLandTime, {0, -80}));
    }
    if (!strip_) return;
    strip_->runAction(engine::Sequence::create(
        engine::MoveBy::create(kLandTime, {0, -65}), engine::CallFunc::create([this] {
            playSoundEffect("glassIsLan_lit_catalog");
            // After the last gift input stays blocked, so the screen cannot be closed before the
            // reward opens.
            if (gifts_ < kSantaGifts) busy_ = false;
        }),
        engine::DelayTime::create(2.0f), engine::CallFunc::create([this] {
            busy_ = false;
            // The 2 s wait outlasts the gift row's celebration, whose steps add up to about 1.58
            // s.
            if (gifts_ >= kSantaGifts) {
                running_ = false;
                openRunReward();
            }
        })));
}

void SantaEventPanel::fail() {
    // Cleared first, so the following ticks no longer test for contact.
    running_ = false;
    flight_ = {};
    playSoundEffect("glassIsLan_man_multi_thread");
    showJumpHints(false);
    santaScrollStages(1);
    if (santa_) santa_->stopAllActions();
    santaSetStage(stage_);
    if (hintShown_) {
        hintShown_ = false;
        play(hintTimeline_, 210, 230);
    }
    busy_ = true;
    if (!santa_) {
        busy_ = false;
        return;
    }
    setSantaAnimation(JollySantaType::Fail1);
    // Santa is pushed right for 0.5 s, then falls for 0.8 s while fading over the last 0.3 s. With
    // the two pauses after that, the outcome follows 2 s after the failure.
    santa_->runAction(engine::Sequence::create(
        engine::MoveBy::create(0.5f, {160, 0}), engine::CallFunc::create([this] { setSantaAnimation(JollySantaType::Fail2); }),
        engine::Spawn::create(engine::MoveBy::create(0.8f, {0, -60}),
                              engine::Sequence::create(engine::DelayTime::create(0.5f), engine::FadeOut::create(0.3f))),
        engine::DelayTime::create(0.2f), engine::CallFunc::create([this] { setSantaAnimation(JollySantaType::Start); }),
        engine::DelayTime::create(0.5f), engine::CallFunc::create([this] {
            busy_ = false;
            // With no gold held and no new gift there is nothing to show, so the board is simply
            // laid out again from the stage reached; otherwise the reward popup opens.
            if (santaGold() < 1 && santaGiftsReached() == santaGiftsCelebrated()) relaySantaStages();
            else openRunReward();
        })));
}

void SantaEventPanel::openRunReward() { openOnParent<SantaStageCongratsPopup>(kSantaStageCongratsName); }

void SantaEventPanel::openBonus() {
    engine::Node* parent = getParent();
    // Both reward popups use the same name, so the bonus does not open on top of a run reward. The
    // due check is repeated because time has passed since the call was scheduled.
    if (!parent || parent->getChildByName(poolString(kSantaStageCongratsName)) || !santaBarBonusDue()) return;
    // The flag is up just while the popup is being created, which lets it tell a bonus from a run
    // reward. Lowering it straight after keeps the next popup from being taken for a bonus.
    checkLevelReward = true;
    auto p = Popup::create<SantaStageCongratsPopup>();
    checkLevelReward = false;
    if (p) parent->addChild(p.get(), 0, poolString(kSantaStageCongratsName));
}

void SantaEventPanel::rollSantaGold() {
    // For a non-negative draw, 86 to 99 pass, which is 14 in 100 landings. One win in four then
    // pays 2000 and the others 1000, about 175 a landing on average.
    if (randomInt() % 100 < 86) return;
    playSoundEffect("glassIsLan_ran_understand");
    santaAddGold(randomInt() % 4 == 0 ? 2000 : 1000);
    playSantaEffectNode(anchor_, {0, 140}, "device/interpreter/post_lake.csb", 50);
}

// Shows a short effect and removes it again. The animation loops, so its end comes from the delay
// below: 50 frames at 60 per second last about 0.83 s.
void SantaEventPanel::playSantaEffectNode(engine::Node* parent, engine::Vec2 position, const std::string& file, int frames) {
    if (!parent) return;
    auto loaded = engine::loadSceneWithTimeline(file);
    if (!loaded) return;
    loaded.root->setPosition(position);
    parent->addChild(loaded.root.get());
    loaded.timeline->gotoFrameAndPlay(0, frames, true);
    // This scene alone contains a caption, which follows the language rule of titlePair().
    if (file == "device/interpreter/post_lake.csb") {
        if (engine::Node* holder = loaded.root->getChildByName("Node")) {
            const bool first = storedLanguageIndex() == 0;
            show(sub(holder, 2770), first);
            engine::Node* text = sub(holder, 377);
            show(text, !first);
            setTextFromString(text, localizedFromCatalog(kSantaCatalog, 0));
        }
    }
    loaded.root->runAction(engine::Sequence::create(engine::DelayTime::create(static_cast<float>(frames) / 60.0f),
                                                    engine::RemoveSelf::create()));
}

void SantaEventPanel::celebrateSantaGift() {
    playSoundEffect(gifts_ >= kSantaGifts ? "glassIsLan_ang_happily" : "glassIsLan_out_boston");
    play(giftRowTimeline_, 0, 60);
    if (!giftRow_) return;
    // Copied because gifts_ may change, for instance with a new board, before the last callback
    // runs.
    const int gifts = gifts_;
    giftRow_->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.25f), engine::CallFunc::create([this] {
            if (auto p = engine::ParticleSystem::create("device/interpreter/two/nort_bb.plist")) {
                p->setPosition(0.34f, -55);
                giftRow_->addChild(p.get());
                p->runAction(engine::Sequence::create(engine::DelayTime::create(2.0f), engine::RemoveSelf::create()));
            }
        }),
        engine::DelayTime::create(0.41667f),
        engine::CallFunc::create([this] { playSantaEffectNode(giftRow_, {0, -55}, "device/interpreter/post_immutability.csb", 55); }),
        engine::DelayTime::create(0.91667f), engine::CallFunc::create([this, gifts] {
            // Shows the next gift to win. After the first gift, gifts is 1, so gift_2 appears and
            // the row moves to 1235; after the fourth no name matches and the row stays where it
            // is.
            for (int n = 1; n <= 4; ++n) show(giftRow_->getChildByName("gift_" + std::to_string(n)), n == gifts + 1);
            if (gifts < kSantaGifts) {
                giftRow_->setPositionY(kRowHeights[gifts]);
                hold(giftRowTimeline_, 0);
            }
        })));
}

// Brings the screen up to date after a reward: opens the newly won boxes, lays the stages out
// afresh, then changes the pack picture and presents the next gift.
void SantaEventPanel::finishSantaCelebration() {
    playSoundEffect("glassIsLan_fre_supermarket");
    // Boxes below the celebrated count are left alone. With 1 celebrated and tier 2, box index 1
    // plays its opening while 2 and 3 rest at frame 0. A count of 4 skips the loop.
    const int k = std::clamp(santaGiftsCelebrated(), 0, kSantaGifts);
    for (int j = k; j <= 3; ++j) {
        engine::Timeline* t = giftBoxTimelines_[static_cast<std::size_t>(j)];
        if (!t) continue;
        // Read before the pause below resets the frame to 0.
        const int frameBefore = t->getCurrentFrame();
        t->gotoFrameAndPause(0);
        if (j < santaTier() && frameBefore <= 49) t->gotoFrameAndPlay(0, 50, false);
    }
    // Has to come after the loop, which started from the old celebrated count.
    santaSetGiftsCelebrated(santaGiftsReached());
    relaySantaStages();
    refreshSantaPanelTexts();
    runAction(engine::Sequence::create(
        engine::DelayTime::create(0.9167f), engine::CallFunc::create([this] {
            play(packTimeline_, 0, 35);
            showPackPicture(santaTier());
        }),
        engine::DelayTime::create(0.6667f),
        engine::CallFunc::create([this] { playSantaEffectNode(effectAnchor_, {0, 0}, "device/interpreter/post_cream.csb", 50); }),
        engine::DelayTime::create(0.9167f), engine::CallFunc::create([this] {
            showGiftButton(santaTier());
            if (!giftBubbleShown_) showSantaGiftBubble(santaTier());
        })));
}

void SantaEventPanel::startNewSantaBoard(bool clearRecord) {
    // The record is cleared before the fields are read again, so they start from the emptied
    // board. Without clearing, the same steps redraw the stored state. The pack lock is not
    // touched.
    if (clearRecord) santaClearBoard();
    busy_ = infoBubbleShown_ = giftBubbleShown_ = running_ = hintShown_ = false;
    checkLevelReward = false;
    flight_ = {};
    purchaseBarStep_ = santaPurchaseStep() - 1;
    gifts_ = santaTier();
    stage_ = santaStageIndex();
    drawSantaPanel();
    refreshSantaPanelTexts();
}

// Draws the whole screen from gifts_, stage_ and purchaseBarStep_ without replaying any wins, so
// these must be current before the call.
void SantaEventPanel::drawSantaPanel() {
    refreshSantaPanelTexts();
    drawPurchaseBar();
    for (int n = 1; n <= 4; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        show(packPictures_[i], gifts_ == n);
        // Frame 50 is the last frame of the opening animation, so boxes already won appear open.
        hold(giftBoxTimelines_[i], n <= gifts_ ? 50 : 0);
        if (progressIcons_[i]) progressIcons_[i]->setColor(n <= gifts_ ? engine::Color3B{255, 255, 255} : engine::Color3B{150, 150, 150});
    }
    // The bar is full at stage 30; stage 15 gives 50 percent.
    setBarPercent(progressBar_, static_cast<float>(stage_) / 30.0f * 100.0f);
    showGiftButton(gifts_);
    relaySantaStages();
    if (giftRow_) {
        for (int n = 1; n <= 4; ++n) show(giftRow_->getChildByName("gift_" + std::to_string(n)), n == gifts_ + 1);
        if (gifts_ < kSantaGifts) giftRow_->setPositionY(kRowHeights[gifts_]);
    }
    refreshSantaGiftMarks();
}

void SantaEventPanel::relaySantaStages() {
    hold(goTimeline_, 0);
    if (santa_) {
        // Undoes what a failure leaves behind, when Santa is shifted to the right, lowered and
        // faded out.
        santa_->stopAllActions();
        santa_->setPosition(0, 0);
        santa_->setOpacity(255);
        setSantaAnimation(JollySantaType::Start);
    }
    const float off = static_cast<float>(layoutShiftX());
    for (int i = 0; i <= kSantaTopStage; ++i) {
        engine::Node* s = stages_[static_cast<std::size_t>(i)];
        if (!s) continue;
        s->stopAllActions();
        s->setVisible(false);
        s->setPosition(0, 65.0f * static_cast<float>(i));
        // Stages not yet reached wait hidden beyond the left edge, at the same x from which mode 0
        // starts them.
        if (i > stage_) s->setPositionX(-420 - off);
        else s->setVisible(true);
    }
    if (strip_) {
        // Also drops a landing sequence still waiting on the strip, together with its callbacks.
        strip_->stopAllActions();
        // The stage Santa stands on always ends up at height 170: stage 10 lies at 650 in the
        // strip and the strip at -480. land() keeps to this by moving 65 per stage.
        strip_->setPositionY(170.0f - 65.0f * static_cast<float>(stage_));
        strip_->setOpacity(0);
        strip_->runAction(engine::FadeIn::create(0.6f));
    }
    if (santa_) {
        santa_->setOpacity(0);
        santa_->runAction(engine::FadeIn::create(0.6f));
    }
}

void SantaEventPanel::refreshSantaGiftMarks() {
    for (int n = 1; n <= 4; ++n)
        if (engine::Node* icon = progressIcons_[static_cast<std::size_t>(n - 1)])
            icon->setColor(gifts_ >= n ? engine::Color3B{255, 255, 255} : engine::Color3B{150, 150, 150});
    if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(progressBar_)) {
        // Two landings close together would otherwise leave two animations pulling at the same
        // bar.
        bar->stopAllActions();
        bar->runAction(engine::ui::LoadingBarTo::create(0.5f, static_cast<float>(stage_) / 30.0f * 100.0f));
    }
}

void SantaEventPanel::refreshSantaPanelTexts() {
    setLabelText(ticketText_, std::to_string(santaTickets()));
    setTextFromId(goText_, gifts_ >= kSantaGifts ? 617 : 616);
}

void SantaEventPanel::showJumpHints(bool visible) {
    show(jumpHint1_, visible);
    show(jumpHint2_, visible);
}

// ---- the pack ----

void SantaEventPanel::showGiftButton(int tier) {
    for (std::size_t i = 0; i < giftButtons_.size(); ++i) show(giftButtons_[i], static_cast<int>(i) == tier);
}

void SantaEventPanel::showPackPicture(int n) {
    // Pictures count from 1, unlike the gift buttons, so 0 hides them all.
    for (int k = 1; k <= 4; ++k) show(packPictures_[static_cast<std::size_t>(k - 1)], k == n);
}

void SantaEventPanel::drawPurchaseBar() {
    hold(barTimeline_, 0);
    show(marks_[0], purchaseBarStep_ >= 1);
    show(marks_[1], purchaseBarStep_ >= 2);
    // Wraps the step into 0 to 2, negative values included: step 1 shows 32 percent, step 2 shows
    // 66 and step 3 shows 0 again.
    const int m = ((purchaseBarStep_ % 3) + 3) % 3;
    setBarPercent(barLoading_, m == 1 ? 32.0f : m == 2 ? 66.0f : 0.0f);
    hold(packTimeline_, 0);
    if (gifts_ > 0) hold(packTimeline_, 120);
}

// Shows what a tier contains for 1.6667 s, the length of 100 frames at 60 per second.
void SantaEventPanel::showSantaGiftBubble(int tier) {
    tier = std::clamp(tier, 0, 4);
    auto loaded = engine::loadSceneWithTimeline(poolString(kSantaGiftBubbleScene));
    // Checked before the flag is set; otherwise a failed load would leave the flag up and block
    // later bubbles.
    if (!loaded || !bubbleAnchor_) return;
    giftBubbleShown_ = true;
    bubbleAnchor_->addChild(loaded.root.get(), 1);
    if (engine::Node* pages = sub(loaded.root.get(), 2761)) {
        // Pages are numbered from 1, so tier 2 shows page 3.
        for (int p = 1; p <= 5; ++p) show(subNamed(pages, poolStringWith(427, p)), p == tier + 1);
        engine::Node* page = pages->getChildByName(poolStringWith(427, tier + 1));
        const auto& row = shopRewardItems(tier);
        for (int j = 0; j < shopRewardItemsCount(tier); ++j) {
            engine::Node* slot = subNamed(page, poolStringWith(2036, j + 1));
            auto icon = slot ? getItemIconNode(row[static_cast<std::size_t>(j)].item, row[static_cast<std::size_t>(j)].count, 15, true)
                             : engine::RefPtr<engine::Node>();
            // A missing slot or icon is passed over and the other rewards still appear.
            if (!icon) continue;
            icon->setScale(kTierBubbleScale[tier]);
            if (engine::Node* amount = icon->getChildByName(poolString(99))) amount->setScale(1.1f);
            slot->addChild(icon.get());
        }
    }
    playSoundEffect("glassIsLan_bla_serialization");
    loaded.timeline->gotoFrameAndPlay(0, 100, false);
    // The captured reference keeps the bubble alive until the callback has removed it.
    engine::RefPtr<engine::Node> bubble = loaded.root;
    runAfterDelay(this, [this, bubble] {
        playSoundEffect("glassIsLan_los_noisy");
        giftBubbleShown_ = false;
        bubble->removeFromParent();
    }, 1.6667f);
}

void SantaEventPanel::showSantaPackInfo() {
    auto loaded = engine::loadSceneWithTimeline(poolString(kSantaInfoBubbleScene));
    if (!loaded || !infoAnchor_) return;
    // Blocks a second info bubble; the callback clears it when this one goes. It is separate from
    // the gift bubble's flag, so the two can be open together.
    infoBubbleShown_ = true;
    infoAnchor_->addChild(loaded.root.get(), 1);
    setTextFromStringArg(engine::findChild(loaded.root.get(), poolString(2767) + "/txDes"), localizedFromCatalog(kSantaCatalog, 7), 2);
    loaded.timeline->gotoFrameAndPlay(0, 100, false);
    engine::RefPtr<engine::Node> bubble = loaded.root;
    runAfterDelay(this, [this, bubble] {
        infoBubbleShown_ = false;
        bubble->removeFromParent();
    }, 1.6667f);
}

void SantaEventPanel::advanceSantaPurchaseBar() {
    hold(barTimeline_, 0);
    // Reads the stored step again, so the purchase must be recorded before this is called.
    purchaseBarStep_ = santaPurchaseStep() - 1;
    // Step 1 gives about 33 percent and step 2 about 67; from step 3 on it is capped at 100.
    const float to = std::min(100.0f, static_cast<float>(purchaseBarStep_) / 3.0f * 100.0f);
    if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(barLoading_)) {
        bar->stopAllActions();
        bar->runAction(engine::ui::LoadingBarTo::create(0.6f, to));
    }
    // Waits as long as the bar takes to fill, so a mark lights up when the bar arrives.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.6f), engine::CallFunc::create([this] {
        show(marks_[0], purchaseBarStep_ >= 1);
        show(marks_[1], purchaseBarStep_ >= 2);
    }),
                                       engine::DelayTime::create(0.5f), engine::CallFunc::create([this] {
                                           // The third purchase opens the bonus, 1.1 s after the
                                           // bar began to move.
                                           if (purchaseBarStep_ > 2) openBonus();
                                       })));
}

void SantaEventPanel::startSantaPackLock() {
    setBarPercent(barLoading_, 0);
    if (barLoading_) barLoading_->stopAllActions();
    play(timeline(), 60, 80);
    play(barTimeline_, 60, 80);
    play(lockTimeline_, 0, 25);
    // A lock already running keeps its end time; a new one is stored just when none is left.
    if (santaPackLockTimeLeft() < 1) storeSantaPackLock();
    packLocked_ = true;
    schedule([this](float) { tickSantaPackLock(); }, 1.0f, "santa lock");
    if (lockCountdown_) {
        // Fills in the time now, half a second before the countdown becomes visible.
        tickSantaPackLock();
        lockCountdown_->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::Show::create(),
                                                           engine::ScaleTo::create(0.1333f, 1.1f),
                                                           engine::ScaleTo::create(0.0833f, 1.0f)));
    }
    if (buyButton_)
        buyButton_->runAction(engine::Sequence::create(engine::DelayTime::create(0.0333f), engine::ScaleTo::create(0.0833f, 1.1f),
                                                       engine::ScaleTo::create(0.1333f, 0.1f), engine::Hide::create()));
    show(infoButton_, false);
    show(priceArea_, false);
}

void SantaEventPanel::tickSantaPackLock() {
    const int left = santaPackLockTimeLeft();
    // Zero is still displayed, and the lock ends on the first tick below zero. The timer is
    // removed first, so the unlocking runs once.
    if (left < 0) {
        unschedule("santa lock");
        endSantaPackLock();
        return;
    }
    setLabelText(lockText_, formatDuration(left));
}

void SantaEventPanel::endSantaPackLock() {
    // Clears the stored lock along with the field, so that reopening the screen does not find it
    // again.
    clearSantaPackLock();
    packLocked_ = false;
    show(infoButton_, true);
    show(priceArea_, true);
    play(timeline(), 90, 110);
    play(barTimeline_, 90, 110);
    play(lockTimeline_, 40, 55);
    if (lockCountdown_)
        lockCountdown_->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f / 60.0f), engine::ScaleTo::create(0.1333f, 1.1f),
                                                           engine::ScaleTo::create(0.0833f, 0.1f), engine::Hide::create()));
    if (buyButton_)
        buyButton_->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f / 6.0f), engine::Show::create(),
                                                       engine::ScaleTo::create(0.1333f, 1.1f), engine::ScaleTo::create(0.0833f, 1.0f)));
}

}  // namespace game
