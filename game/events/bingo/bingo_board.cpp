// The bingo board: the stage's cards, the draw button with automatic drawing, the ball strip and the
// draw chain of balls, marks and bingos.
#include "game/events/bingo/bingo_board.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/core/director.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/skeleton_node.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/sprite_frame.h"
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
#include "game/events/bingo/bingo_panel.h"
#include "game/events/bingo/bingo_popups.h"
#include "game/events/bingo/bingo_shop.h"
#include "game/events/bingo/bingo_state.h"
#include "game/events/bingo/bingo_ui.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/items/coin_counter.h"
#include "game/progress/items/curve_points.h"

namespace game {
namespace {

// Builds the board popup from the stored stage and runs its draws. A tap, a released hold or
// continueAutoDraw leads into startDraw, which pays for and stores the number and its marks at
// once; addDrawnBall, showMarks and markCellAndCheckBingo then show them in turn. busy_ holds back
// new input while a step plays, though a tap can still stop automatic drawing, and marksLeft_
// tells when the last mark has landed. Once the stage is complete, closeOnStageEnd has the event
// panel pay the reward and removes the board.
enum Tag { kClose = 0, kHelp = 1, kDraw = 2 };
constexpr float kBallStep = 57;
constexpr float kHoldSeconds = 1.4f;

// Stands the timeline still at one frame. The returned pointer is bare: the local reference ends
// here, so it is good only while the node keeps running the action. Null means a missing node or
// file, which the callers test for.
engine::Timeline* runOwnTimeline(engine::Node* node, const std::string& file, int frame) {
    if (!node) return nullptr;
    auto t = engine::loadTimeline(file);
    if (!t) return nullptr;
    node->runAction(t);
    t->gotoFrameAndPlay(frame, frame, false);
    return t.get();
}

}  // namespace

const char* bingoBallPicture(int n) {
    if (n >= 61) return "device/praise/clean/plur_cairo.png";
    if (n >= 46) return "device/praise/clean/plur_xsd.png";
    if (n >= 31) return "device/praise/clean/plur_aloud.png";
    if (n >= 16) return "device/praise/clean/plur_granularity.png";
    return "device/praise/clean/plur_motion.png";
}

// ---- ball ----

engine::RefPtr<BingoBallPanel> BingoBallPanel::create(int number) {
    engine::RefPtr<BingoBallPanel> ball(new BingoBallPanel());
    if (!ball->init()) return nullptr;
    // Comes after init, which finds the holder and the text that the number is put into.
    ball->setBallNumber(number);
    return ball;
}

bool BingoBallPanel::init() {
    root_ = engine::loadSceneFile(poolString(kBingoBallScene));
    if (!root_) return false;
    addChild(root_.get());
    holder_ = poolDescendant(root_.get(), 5419);
    text_ = poolDescendant(root_.get(), 5420);
    if (engine::Node* ball = root_->findDescendantByName("ball")) ball->setVisible(false);
    return true;
}

void BingoBallPanel::setBallNumber(int n) {
    number_ = n;
    if (holder_) {
        auto sprite = engine::Sprite::createWithSpriteFrameName(bingoBallPicture(n));
        if (sprite) {
            holder_->addChild(sprite.get(), 1);
            sprite_ = sprite.get();
        }
    }
    setLabelText(text_, std::to_string(n));
}

// ---- board ----

bool BingoBoardPanel::init() {
    loadBingoRecord();
    holdRunning_ = false;
    holdTime_ = 0;
    stageComplete_ = false;
    // A static flag outlives the board, so one left on by the last completed stage is cleared
    // here.
    BingoCardModel::s_isComplete = false;
    PopupFrame frame;
    // The opening range is empty because init ends by playing frames 0 to 45 itself.
    frame.openFrom = 0;
    frame.openTo = 0;
    frame.closeFrom = 100;
    frame.closeTo = 130;
    frame.removeDelay = 0.5f;
    if (!Popup::init(poolString(kBingoBoardScene), frame)) return false;
    engine::Node* r = root();
    shiftX_ = layoutShiftX();
    const float h = static_cast<float>(shiftX_);

    const auto visible = engine::Director::instance().getVisibleSize();
    // The larger ratio is taken so that the background covers both directions: at 1600 by 768 the
    // ratios are 1.154 and 1, and the scale is 1.154.
    if (visible.width > 1386 || visible.height > 768) {
        if (engine::Node* bg = r->getChildByName(poolString(317)))
            bg->setScale(std::max(visible.width / 1386.0f, visible.height / 768.0f));
    }
    engine::Node* panel = r->getChildByName(poolString(3));
    if (!panel) return false;
    engine::Node* top = poolDescendant(panel, 322);
    engine::Node* play = poolDescendant(panel, 323);
    engine::Node* cardArea = poolDescendant(panel, 324);
    if (!top || !play || !cardArea) return false;
    top->setPositionX(-h);
    play->setPositionX(h);

    if (engine::Node* coins = poolDescendant(top, 354)) attachCoinCounter(coins, top, true);
    if (engine::Node* box = poolDescendant(top, 3607)) {
        if (engine::Node* count = poolDescendant(box, 356)) {
            ticketText_ = count->getChildByName("Text");
            styleCountButton(dynamic_cast<engine::ui::Button*>(poolDescendant(count, 186)));
        }
    }
    styleCoinCountText(dynamic_cast<engine::ui::Text*>(ticketText_));
    refreshBoardTickets();

    closeButton_ = dynamic_cast<engine::ui::Button*>(poolDescendant(play, 7));
    styleCloseButton(closeButton_);
    auto* help = dynamic_cast<engine::ui::Button*>(poolDescendant(play, 327));
    engine::Node* drawBox = poolDescendant(play, 5437);
    draw_ = drawBox ? dynamic_cast<engine::ui::Button*>(poolDescendant(drawBox, 5438)) : nullptr;
    if (!draw_ || !help) return false;
    help->setTag(kHelp);
    draw_->setTag(kDraw);
    styleButton85(draw_);
    for (engine::ui::Button* b : {help, draw_}) {
        b->setTouchEnabled(true);
        b->setPressedActionEnabled(true);
        b->setPressedScale(0.95f);
        b->setPressedColor({180, 180, 180});
        const int tag = b->getTag();
        // Every touch phase is passed on, since the hold on the draw button starts with the press
        // and not with the release.
        b->addTouchEventListener([this, tag](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            onBoardButton(tag, static_cast<int>(type));
        });
    }
    drawLabel_ = poolDescendant(draw_, 5439);
    setTextFromString(drawLabel_, localizedFromCatalog(kBingoCatalog, 9));
    setTextFromString(poolDescendant(drawBox, 377), localizedFromCatalog(kBingoCatalog, 11));
    manualMark_ = poolDescendant(draw_, 647);
    autoMark_ = poolDescendant(draw_, 1105);
    if (manualMark_) manualMark_->setVisible(true);
    if (autoMark_) autoMark_->setVisible(false);

    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(kBingoStageSheet);

    setCardCount(bingoCardCount(bingoStage()));
    panels_[0] = poolDescendant(cardArea, 5444);
    panels_[1] = poolDescendant(cardArea, 5445);
    // Both card panels must exist even on a stage with one card, where the second is just hidden.
    for (int c = 0; c < 2; ++c) {
        engine::Node* p = panels_[static_cast<std::size_t>(c)];
        if (!p) return false;
        engine::Node* banner = p->getChildByName(poolString(5446));
        if (banner) {
            banner->setVisible(false);
            banner->setLocalZOrder(10);
            if (auto win = engine::SkeletonNode::create("wit_plwomen/wit_pepper/win.skel", "wit_plwomen/wit_pepper/win.atlas", 0.98f)) {
                win->setName("win");
                banner->addChild(win.get());
            }
        }
        banners_[static_cast<std::size_t>(c)] = banner;
    }
    if (cardCount() == 1) {
        panels_[0]->setPositionX(0);
        panels_[1]->setVisible(false);
    } else {
        panels_[0]->setPositionX(-220);
        panels_[1]->setPositionX(220);
        panels_[1]->setVisible(true);
    }
    rebuildDrawState();
    makeBingoCards(cardCount());
    for (int c = 0; c < cardCount(); ++c)
        if (findBingoLines(c) && banners_[static_cast<std::size_t>(c)]) banners_[static_cast<std::size_t>(c)]->setVisible(true);
    clearLineCells();
    for (int c = 0; c < cardCount(); ++c) buildCells(c);

    if (engine::Node* area = poolDescendant(top, 5457)) {
        drawTimeline_ = engine::loadTimeline(poolString(5458));
        if (drawTimeline_) {
            area->runAction(drawTimeline_);
            drawTimeline_->gotoFrameAndPlay(0, 0, false);
        }
        engine::Node* inner = area->getChildByName("Node");
        auto* scroll = inner ? dynamic_cast<engine::ui::ScrollView*>(inner->getChildByName(poolString(426))) : nullptr;
        if (scroll) {
            scroll->setScrollBarWidth(0);
            strip_ = scroll->getChildByName(poolString(5446));
        }
    }
    // Searches back from the last of 75 calls for the highest one in use. A last number in slot 18
    // is call 11 counted from 0, so drawn becomes 12.
    int drawn = 0;
    for (int slot = 81; slot >= 7; --slot)
        if (bingoCalledNumber(slot - 7) != 0) {
            drawn = slot - 6;
            break;
        }
    // Newest first: call 12 of 12 stands at 0, call 11 at 57 and call 1 at 627, and balls_ keeps
    // the same order with the newest at the front.
    for (int k = drawn; k >= 1 && strip_; --k) {
        const int n = bingoCalledNumber(k - 1);
        if (n == 0) continue;
        auto ball = BingoBallPanel::create(n);
        if (!ball) continue;
        ball->setPosition(kBallStep * static_cast<float>(drawn - k), 0);
        if (drawn > 10 && drawn - k > 10) ball->setVisible(false);
        strip_->addChild(ball.get(), 2);
        balls_.push_back(ball);
    }

    hint1_ = panel->getChildByName(poolString(2066));
    hint2_ = panel->getChildByName(poolString(5407));
    for (engine::Node* n : {hint1_, hint2_})
        if (n) n->setVisible(false);

    schedule([this](float dt) { tickHoldTimer(dt); }, "bingo_hold");
    // Stays set until the opening has played, about 0.88 seconds, so a tap makes no draw before
    // the board is in place.
    busy_ = true;
    runAction(engine::Sequence::create(
        engine::DelayTime::create(0.05f), engine::CallFunc::create([this] { timeline()->gotoFrameAndPlay(0, 45, false); }),
        engine::DelayTime::create(0.8333f), engine::CallFunc::create([this] {
            if (bingoGuideStep() == 3 && hint1_ && hint2_) {
                hint2_->setVisible(true);
                hint1_->setVisible(true);
                if (auto* guide = TutorialGuideLayer::shared()) guide->showBingoGuideStep3(hint1_);
            }
            busy_ = false;
        })));
    return true;
}

// Places 25 scenes row by row; cell 13 is row 2, column 3. The centre has a scene of its own
// without number or timeline. Numbered cells stand at frame 60, and their timeline is kept for
// flashCell to play when a mark lands.
void BingoBoardPanel::buildCells(int card) {
    engine::Node* panel = panels_[index(card)];
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            const int cell = row * 5 + column;
            Cell& entry = cells_[index(card)][static_cast<std::size_t>(cell)];
            entry = {card, row, column, nullptr};
            engine::RefPtr<engine::Node> node;
            if (cell == kBingoCentreCell) {
                node = engine::loadSceneFile(poolString(5456));
            } else {
                const bool marked = bingoCellMark(card, cell) != 0;
                const int file = marked ? 5448 : 5452;
                node = engine::loadSceneFile(poolString(file));
                if (node) {
                    if (engine::Node* box = poolDescendant(node.get(), marked ? 5449 : 5453))
                        setLabelText(poolDescendant(box, 5450), std::to_string(number(card, cell)));
                    entry.timeline = runOwnTimeline(node.get(), poolString(file), 60);
                }
            }
            if (!node || !panel) continue;
            node->setPosition(cellPosition(row, column));
            node->setScale(cardScale());
            panel->addChild(node.get());
        }
    }
}

void BingoBoardPanel::refreshBoardTickets() { setLabelText(ticketText_, std::to_string(bingoTickets())); }

// The event panel is a sibling under the same parent. Without a parent the result is null, which
// the dynamic_cast at the call sites passes on to their tests.
engine::Node* BingoBoardPanel::eventPanel() const {
    engine::Node* parent = getParent();
    return parent ? parent->getChildByName(poolString(kBingoPanelName)) : nullptr;
}

// Tells a long press from a tap. A press starts the hold timer; if it runs past the limit,
// automatic drawing goes on, and the release then makes the first draw. With automatic drawing on,
// a new press starts no hold, and its release is the tap that stops it.
void BingoBoardPanel::onBoardButton(int tag, int touchEvent) {
    using Type = engine::ui::Widget::TouchEventType;
    const auto type = static_cast<Type>(touchEvent);
    if (tag == kDraw && !autoDraw_ && !busy_ && !holdRunning_ && type != Type::Canceled) {
        holdRunning_ = true;
        holdTime_ = 0;
    }
    // A cancelled touch made no draw: its hold must not switch automatic drawing on.
    if (tag == kDraw && type == Type::Canceled) holdRunning_ = false;
    if (type != Type::Ended) return;
    // The release ending the long press still has holdRunning_ set and passes through to the draw.
    // The test stands before busy_ so that drawing can be stopped while marks are in flight.
    if (tag == kDraw && autoDraw_ && !holdRunning_) {
        stopAutoDraw();
        return;
    }
    if (busy_) return;
    switch (tag) {
    case kHelp:
        playSoundEffect(kClickSound);
        if (engine::Node* parent = getParent()) {
            if (auto help = Popup::create<BingoHelpPopup>()) parent->addChild(help.get(), 0, kBingoHelpName);
        }
        break;
    case kDraw:
        // Disabled before the call, because startDraw turns the button on again itself on the
        // paths that make no draw.
        draw_->setEnabled(false);
        startDraw();
        holdRunning_ = false;
        break;
    default: close(); break;
    }
}

void BingoBoardPanel::close() {
    // Shut while busy, the stage end too: the board's closing is what pays a completed stage.
    if (isClosing() || busy_) return;
    if (closeButton_) closeButton_->setEnabled(false);
    // eventPanel searches the parent of this popup, so the refresh is made before closing begins.
    if (auto* panel = dynamic_cast<BingoEventPanel*>(eventPanel())) panel->refreshBingoPanel();
    Popup::close();
}

void BingoBoardPanel::tickHoldTimer(float dt) {
    if (!holdRunning_) return;
    holdTime_ += dt;
    // Switches once per hold, as autoDraw_ then blocks the branch. Ticks of 0.5 seconds reach 1.5
    // at the third one and pass the 1.4 limit there. No draw is made here; the release does that.
    if (holdTime_ > kHoldSeconds && !autoDraw_) {
        draw_->setEnabled(true);
        if (manualMark_) manualMark_->setVisible(false);
        autoDraw_ = true;
        if (autoMark_) autoMark_->setVisible(true);
        setTextFromString(drawLabel_, localizedFromCatalog(kBingoCatalog, 10));
    }
}

// Touches neither a draw in progress nor a waiting delay: both run on, and continueAutoDraw finds
// autoDraw_ off and starts no further draw.
void BingoBoardPanel::stopAutoDraw() {
    setTextFromString(drawLabel_, localizedFromCatalog(kBingoCatalog, 9));
    autoDraw_ = false;
    if (manualMark_) manualMark_->setVisible(true);
    if (autoMark_) autoMark_->setVisible(false);
}

bool BingoBoardPanel::hideBingoBoardHint() {
    for (engine::Node* n : {hint1_, hint2_})
        if (n) n->setVisible(false);
    auto* guide = TutorialGuideLayer::shared();
    return guide && guide->showBingoGuideStep4(draw_);
}

void BingoBoardPanel::startDraw() {
    const int cost = bingoDrawCost();
    // A tap that makes no draw leaves the draw button as it was before the tap: enabled.
    if (bingoTickets() < cost) {
        stopAutoDraw();
        draw_->setEnabled(true);
        engine::Node* parent = getParent();
        if (parent && !parent->getChildByName(poolString(kBingoShopName))) {
            if (auto shop = Popup::create<BingoShopPopup>()) parent->addChild(shop.get(), 0, poolString(kBingoShopName));
        }
        return;
    }
    // A stage whose cards are all done takes no more tickets until the panel has paid it.
    if (stageComplete_ || s_numbersCalled >= kBingoCalls || bingoStoredStageDone()) {
        draw_->setEnabled(true);
        return;
    }
    playSoundEffect("greathundred");
    // The draw is stored with its payment: the number, its call slot and the cards' marks. The
    // ball, the flights and the bingo only show them.
    addBingoTickets(-cost);
    pendingNumber_ = drawBingoNumber();
    // balls_ holds the balls on the strip, so its size is the next call slot: 12 balls give slot
    // 12, counted from 0.
    storeBingoCall(static_cast<int>(balls_.size()), pendingNumber_);
    // Holds for each card the cell just marked, or a negative value for none; showMarks starts one
    // flight per marked cell.
    pendingMarks_ = daubNumber(pendingNumber_);
    refreshBoardTickets();
    busy_ = true;
    if (drawTimeline_) drawTimeline_->gotoFrameAndPlay(0, 180, false);
    // The ball enters the strip 3.3 seconds after the draw. The button is enabled at that point
    // while busy_ is still set, so a tap can stop automatic drawing but not begin another draw.
    runAction(engine::Sequence::create(engine::DelayTime::create(2.8f), engine::DelayTime::create(0.5f),
                                       engine::CallFunc::create([this] {
                                           draw_->setEnabled(true);
                                           addDrawnBall();
                                       })));
}

void BingoBoardPanel::addDrawnBall() {
    const int n = pendingNumber_;
    current_ = BingoBallPanel::create(n);
    if (!current_ || !strip_) {
        // Without a ball or strip the marks are still shown, since the draw is already paid and
        // stored. busy_ is released first because showMarks sets it again if a mark has to fly.
        busy_ = false;
        showMarks(n);
        return;
    }
    // Starts one step left of the strip and slides in together with the others, so the new ball
    // ends at 0 and the former first at 57.
    current_->setPosition(-kBallStep, 0);
    strip_->addChild(current_.get(), 2);
    for (std::size_t i = 0; i < balls_.size() && i < 10; ++i)
        balls_[i]->runAction(engine::MoveBy::create(0.5f, {kBallStep, 0}));
    clearLineCells();
    current_->runAction(engine::Sequence::create(engine::MoveBy::create(0.5f, {kBallStep, 0}), engine::CallFunc::create([this, n] {
        // Index 9 before the insertion becomes index 10 after it, so the ball hidden is the one
        // pushed to eleventh place.
        if (balls_.size() >= 10) balls_[9]->setVisible(false);
        balls_.insert(balls_.begin(), current_);
        busy_ = false;
        showMarks(n);
    })));
}

// Separates a number that is on no card from one that is there but took no new mark. The first
// waits 0.5 seconds before the next automatic draw, the second about 1.17; with marks, the last
// flight to land goes on with the chain.
void BingoBoardPanel::showMarks(int number) {
    int taken = 0;
    bool held = false;
    for (int c = 0; c < cardCount(); ++c) {
        if (findCellOfNumber(c, number) >= 0) held = true;
        if (pendingMarks_[static_cast<std::size_t>(c)] >= 0) ++taken;
    }
    marksLeft_ = taken;
    if (taken == 0) {
        if (!held) continueAutoDraw(0.5f);
        else runAfterDelay(this, [this] { continueAutoDraw(1.0f); }, 1.0f / 6.0f);
        return;
    }
    using namespace engine;
    for (int c = 0; c < cardCount(); ++c) {
        const int cell = pendingMarks_[static_cast<std::size_t>(c)];
        if (cell < 0) continue;
        Node* panel = panels_[static_cast<std::size_t>(c)];
        const int row = cell / 5, column = cell % 5;
        // Taking the panel's own position off makes the flights to both cards start at one point
        // of the board: with no shift, x is 5 in the left card at -220 and -435 in the right one
        // at 220.
        const Vec2 start{-215.0f - static_cast<float>(shiftX_) - panel->getPositionX(), -91.0f};
        const Vec2 end = cellPosition(row, column);
        const Vec2 c1 = randomCurveControlPoint(start, end);
        const Vec2 c2 = randomCurveControlPoint(start, end);
        RefPtr<Node> spark = ParticleSystem::create("device/praise/two/conc_difficult.plist");
        // An empty node takes the place of a missing effect, because the sequence it runs is what
        // marks the cell and counts marksLeft_ down.
        if (!spark) spark = Node::create();
        spark->setAnchorPoint({0.5f, 0.5f});
        spark->setPosition(start);
        spark->setScale(0.1f);
        panel->addChild(spark.get());
        playSoundEffect("glassIsLan_smt_receive");
        busy_ = true;
        // The straight distance sets the time, whatever the curve's length: 600 units take 0.5
        // seconds.
        const float d = pointDistance(start, end) / 1200.0f;
        // Stays usable during the flight because the unmarked cell's node is not removed; the
        // marked scene is laid over it.
        Timeline* cellTimeline = cells_[static_cast<std::size_t>(c)][static_cast<std::size_t>(cell)].timeline;
        spark->runAction(Sequence::create(
            ScaleTo::create(0.2f, 1.0f), BezierTo::create(d, c1, c2, end),
            CallFunc::create([this, cellTimeline, panel, end] { flashCell(cellTimeline, panel, end); }), Hide::create(),
            DelayTime::create(0.2f), CallFunc::create([this, c, row, column, cell] {
                markCellAndCheckBingo(c, row, column, cell);
                // With two cards marked, the first landing leaves 1 and the second 0, so the chain
                // goes on once per draw.
                if (--marksLeft_ == 0) continueAutoDraw(1.0f);
            }),
            RemoveSelf::create()));
    }
}

// Tests the state twice, as a tap, a completed stage or a closing popup can come in during the
// delay. The draw then goes the same way as a tap: button off, then startDraw.
void BingoBoardPanel::continueAutoDraw(float delay) {
    if (stageComplete_ || !autoDraw_) return;
    runAfterDelay(this, [this] {
        if (stageComplete_ || !autoDraw_ || isClosing()) return;
        draw_->setEnabled(false);
        startDraw();
    }, delay);
}

void BingoBoardPanel::flashCell(engine::Timeline* cell, engine::Node* panel, engine::Vec2 at) {
    if (cell) cell->gotoFrameAndPlay(0, 23, false);
    if (!panel) return;
    if (auto flash = engine::ParticleSystem::create("device/praise/two/good_green.plist")) {
        flash->setAnchorPoint({0.5f, 0.5f});
        flash->setPosition(at);
        panel->addChild(flash.get());
    }
}

// Shows a mark that startDraw has already stored. Without a line the marked scene plays up to
// frame 60 and busy_ is freed; with one it jumps straight to frame 60, the cells of the line light
// up and the banner follows after 1.6 seconds.
void BingoBoardPanel::markCellAndCheckBingo(int card, int row, int column, int cell) {
    using namespace engine;
    Node* panel = panels_[index(card)];
    RefPtr<Node> marked = loadSceneFile(poolString(5448));
    Timeline* markedTimeline = nullptr;
    if (marked && panel) {
        marked->setPosition(cellPosition(row, column));
        marked->setScale(cardScale());
        if (Node* box = poolDescendant(marked.get(), 5449)) setLabelText(poolDescendant(box, 5450), std::to_string(number(card, cell)));
        panel->addChild(marked.get(), 1);
        markedTimeline = runOwnTimeline(marked.get(), poolString(5448), 0);
    }
    if (!findBingoLines(card)) {
        busy_ = false;
        if (markedTimeline) markedTimeline->gotoFrameAndPlay(0, 60, false);
        return;
    }
    if (markedTimeline) markedTimeline->gotoFrameAndPlay(60, 60, false);
    for (int i = 0; i < kBingoCells && panel; ++i) {
        if (!lineCell(card, i)) continue;
        if (auto light = loadSceneWithTimeline(poolString(5468))) {
            light.root->setPosition(cellPosition(i / 5, i % 5));
            panel->addChild(light.root.get(), 2);
            light.timeline->gotoFrameAndPlay(0, 32, false);
            light.root->runAction(Sequence::create(DelayTime::create(0.5833f), RemoveSelf::create()));
        }
    }
    // Runs before the banner sequence, whose last step reads stageComplete_: an ordinary bingo
    // frees busy_ after 3.9 seconds, while a completed stage leaves that to closeOnStageEnd.
    checkStageComplete();
    Node* banner = banners_[index(card)];
    runAction(Sequence::create(
        DelayTime::create(0.3f), CallFunc::create([] { playSoundEffect("glassIsLan_fla_beach"); }), DelayTime::create(1.3f),
        CallFunc::create([banner] {
            if (!banner) return;
            banner->setVisible(true);
            if (auto* win = dynamic_cast<SkeletonNode*>(banner->getChildByName("win"))) win->setAnimation(0, "win", false);
        }),
        DelayTime::create(2.3f), CallFunc::create([this] {
            if (!stageComplete_) busy_ = false;
        })));
    // One number can bring both cards a bingo, and stageEndRun_ keeps the second from starting the
    // ending again.
    if (stageComplete_ && !stageEndRun_) {
        stageEndRun_ = true;
        closeOnStageEnd();
    }
}

// Ends the board without close(), which refuses while busy_ is set. After 4.2 seconds, later than
// the 3.9 of the banner, frames 100 to 130 play and the panel scrolls its road; 0.67 seconds on,
// the panel is told to claim the reward. Removal comes last, since eventPanel needs the parent to
// find the panel.
void BingoBoardPanel::closeOnStageEnd() {
    using namespace engine;
    runAction(Sequence::create(
        DelayTime::create(4.2f), CallFunc::create([this] {
            BingoCardModel::s_isComplete = true;
            timeline()->gotoFrameAndPlay(100, 130, false);
            if (auto* panel = dynamic_cast<BingoEventPanel*>(eventPanel())) panel->scrollBingoRoad();
        }),
        DelayTime::create(0.6667f), CallFunc::create([this] {
            if (auto* panel = dynamic_cast<BingoEventPanel*>(eventPanel())) panel->claimBingoStageReward();
            busy_ = false;
        }),
        DelayTime::create(0.0833f), RemoveSelf::create()));
}

}  // namespace game
