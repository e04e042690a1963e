// The monopoly board screen: 24 cells, token, plots, counters, roll, ticket panel, build card and overlays.
#include "game/events/monopoly/monopoly_board.h"

#include <algorithm>
#include <string>

#include "engine/actions/actions.h"
#include "engine/fx/skeleton_node.h"
#include "engine/nodes/layer.h"
#include "engine/platform/random.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/effect_helpers.h"
#include "game/app/formats.h"
#include "game/app/node_helpers.h"
#include "game/app/popup_routing.h"
#include "game/app/screen_metrics.h"
#include "game/app/shared_popups.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/events/monopoly/monopoly_popups.h"
#include "game/events/monopoly/monopoly_ui.h"
#include "game/progress/items/reward_flight.h"
#include "game/progress/items/reward_popup_frame.h"

namespace game {
namespace {

// Runs the board screen: it finds the layout's nodes, draws the stored state and plays rolls,
// landings, buildings and prizes on top of it. A roll is decided and stored whole in one call; the
// token then walks it step by step, with a plane flight in between if there is one, and
// showLanding ends it. Buildings and the big reward work alike, paid first and shown after. The
// flags for moving, building and overlays mark what is still being shown, and the refresh methods
// bring counters, build card and action panels back to the stored state.
constexpr const char* kDiceSkel = "wit_plwomen/wit_database/dice_white.skel";
constexpr const char* kDiceAtlas = "wit_plwomen/wit_database/dice_white.atlas";
constexpr const char* kGlowSkel = "wit_plwomen/wit_feedback/dq_doily_beenies.skel";
constexpr const char* kGlowAtlas = "wit_plwomen/wit_feedback/dq_doily_beenies.atlas";
constexpr engine::Vec2 kItemTarget{40, 600};
// Above the plane, which is added at 1, and below the notice that follows the big reward, at 10.
constexpr int kOverlayZ = 5;

// Loads an overlay scene, moves it by the layout shift and puts a dark layer into its background.
// The result is empty when the scene cannot be loaded, so callers must test it before using the
// root.
engine::LoadedScene loadOverlay(int entry) {
    auto loaded = engine::loadSceneWithTimeline(poolString(entry));
    if (!loaded) return loaded;
    loaded.root->setPositionX(loaded.root->getPositionX() + static_cast<float>(layoutShiftX()));
    if (engine::Node* bg = loaded.root->getChildByName(poolString(2))) {
        const auto& size = bg->getContentSize();
        auto dim = engine::LayerColor::create({0, 0, 0, 170}, size.width, size.height);
        // The layer has to follow its anchor for the centre position below to put it in the middle
        // of the background.
        dim->setIgnoreAnchorPointForPosition(false);
        dim->setAnchorPoint({0.5f, 0.5f});
        dim->setPosition(size.width / 2, size.height / 2);
        dim->setScale(1.2f);
        // The negative order keeps the dark layer under the background's other children.
        bg->addChild(dim.get(), -1);
    }
    return loaded;
}

}  // namespace

MonopolyBoardPanel* findMonopolyBoard(engine::Node* scene) {
    return scene ? dynamic_cast<MonopolyBoardPanel*>(scene->getChildByName(poolString(kMonoBoardName))) : nullptr;
}

// Gives null both when creation fails and when a board is already open, so a second call never
// stacks another one. findMonopolyBoard returns the open one.
MonopolyBoardPanel* openMonopolyBoard(engine::Node* home) {
    if (!home || home->getChildByName(poolString(kMonoBoardName))) return nullptr;
    auto board = Popup::create<MonopolyBoardPanel>();
    if (!board) return nullptr;
    home->addChild(board.get(), 0, poolString(kMonoBoardName));
    return board.get();
}

// Finds the nodes, builds token and dice, draws the state and then reopens whatever a stop left
// unfinished. Main panel, board layer, ticket panel, roll button, all cells and the token are
// required, because later methods use them without a test; other parts may be missing.
bool MonopolyBoardPanel::init() {
    PopupFrame frame;
    frame.openSound = "glassIsLan_tel_pity";
    frame.openTo = 75;
    frame.closeFrom = 200;
    frame.closeTo = 247;
    frame.closeSound.clear();
    frame.backdropAlpha = -1;
    frame.shift = false;
    frame.removeDelay = kCloseDelay;
    if (!Popup::init(poolString(kMonoBoardScene), frame)) return false;
    // The home queue looks for its next popup once the board is gone.
    setQueued(true);
    monopolyOnOpen();
    main_ = child("Panel_Main");
    boardLayer_ = child("Panel_Main/Node_BoardLayer");
    ticketPanel_ = child("Panel_Action/Node_TicketPanel");
    roll_ = childAs<engine::ui::Button>("Panel_Action/Button_Roll");
    diceText_ = child("Panel_Action/Button_Roll/Node_DiceCount/Text_Dice");
    if (!main_ || !boardLayer_ || !ticketPanel_ || !roll_) return false;
    // The 24 cells, Node_1 to Node_24, are spread over two parent nodes, so each name is looked up
    // in the first and then in the second. That is why placeToken may have to change the token's
    // parent.
    for (int i = 0; i < kMonopolyCells; ++i) {
        const std::string name = "Node_" + std::to_string(i + 1);
        engine::Node* c = engine::findChild(main_, "Node_Board")->getChildByName(name);
        if (!c) c = engine::findChild(main_, "Node_Board2/" + name);
        if (!c) return false;
        cells_[static_cast<std::size_t>(i)] = c;
    }
    for (int i = 0; i < kMonopolyBuildings; ++i) {
        built_[static_cast<std::size_t>(i)] = child("Panel_Main/Node_Plots/Image_Built" + std::to_string(i + 1));
        unbuilt_[static_cast<std::size_t>(i)] = child("Panel_Main/Node_Plots/Image_Unbuilt" + std::to_string(i + 1));
    }
    adaptToWidth(static_cast<float>(screenSize));
    onTags({kHelp, kClose, kRoll, kPlay, kShop}, [this](int tag) { onButton(tag); });
    if (auto* shop = childAs<engine::ui::Button>("Panel_Right/Button_Shop"))
        setTextFromString(engine::findChild(shop, "Text"), localizedFromCatalog("fat_open_box.csv", 28));
    rollTimeline_ = engine::loadTimeline(poolString(kMonoRollTimeline));
    if (rollTimeline_) roll_->runAction(rollTimeline_.get());
    ticketTimeline_ = engine::loadTimeline(poolString(kMonoTicketTimeline));
    if (ticketTimeline_) ticketPanel_->runAction(ticketTimeline_.get());
    auto token = engine::loadSceneWithTimeline(poolString(kMonoTokenScene));
    if (!token) return false;
    token_ = token.root;
    token_->setName("Node_Token");
    tokenTimeline_ = token.timeline;
    // A die whose skeleton cannot be created stays null, and roll() skips it.
    for (std::size_t d = 0; d < dice_.size(); ++d) {
        dice_[d] = engine::SkeletonNode::create(kDiceSkel, kDiceAtlas, 0.5f);
        if (!dice_[d]) continue;
        dice_[d]->setName("Skeleton_Dice" + std::to_string(d + 1));
        dice_[d]->setAnchorPoint({0.5f, 0.5f});
        dice_[d]->setVisible(false);
        if (engine::Node* holder = child("Panel_Main/Node_Dice")) holder->addChild(dice_[d].get(), 10);
    }
    // Needs the token created above, since refreshing the counters also puts it on its stored
    // cell.
    refreshMonopolyCounters();
    updateMonopolyBuildCard(0);
    // Roll button and ticket panel both start hidden, so the delayed refreshMonopolyActions sees a
    // difference and plays the entrance of whichever is available.
    roll_->setVisible(false);
    if (rollTimeline_) rollTimeline_->gotoFrameAndPause(0);
    if (ticketTimeline_) ticketTimeline_->gotoFrameAndPause(0);
    ticketPanel_->setVisible(false);
    runAfterDelay(this, [this] { refreshMonopolyActions(); }, 0.1f);
    // At most one of the three is opened, in this order: the big reward of a full board, an
    // unclaimed gift box, a lucky prize not fully shown.
    if (monopolyBuildingsBuilt() > kMonopolyBuildings - 1) showBigReward();
    // A gift box a stop left unclaimed opens again, as it was.
    else if (monopolyGiftBoxPending()) openGiftBox();
    // A lucky prize a stop kept from its overlay: shown again, paid already.
    else if (const int lucky = monopolyLuckyToShow(); lucky >= 0) showLucky(lucky, -1.0f);
    refreshCountdown();
    schedule([this](float) { refreshCountdown(); }, 1.0f, "monopoly_countdown");
    return true;
}

// Fits a layout 1280 wide to the screen. At 1480 the extra is 200: the root moves right by 100,
// the left panel moves back by 100 and the right and action panels go a further 100, so the side
// panels follow the screen edges. On a narrower screen only the main panel is centred, at 600 for
// a width of 1200.
void MonopolyBoardPanel::adaptToWidth(float width) {
    const float extra = width - 1280.0f;
    if (extra < 0) {
        main_->setPositionX(width / 2);
        return;
    }
    if (engine::Node* bg = child("Panel_Bg/Image_Bg")) bg->setScaleX(bg->getScaleX() * 1.44f);
    root()->setPositionX(root()->getPositionX() + extra / 2);
    if (engine::Node* left = child("Panel_Left")) left->setPositionX(left->getPositionX() - extra / 2);
    if (engine::Node* right = child("Panel_Right")) right->setPositionX(right->getPositionX() + extra / 2);
    if (engine::Node* action = child("Panel_Action")) action->setPositionX(action->getPositionX() + extra / 2);
}

engine::Vec2 MonopolyBoardPanel::shifted(engine::Vec2 p) const {
    return {p.x + static_cast<float>(layoutShiftX()), p.y};
}

void MonopolyBoardPanel::refreshCountdown() {
    const int left = monopolyTimeLeft();
    // A negative time, once the event is over, is shown as zero.
    setLabelText(child("Panel_Left/Text_Time"), formatDuration(std::max(0, left)));
}

// Also serves the build card's and the big reward's buttons, which are bound when those are
// created. The click sounds before the choice, so it is heard even when the board is busy and the
// action refuses.
void MonopolyBoardPanel::onButton(int tag) {
    playSoundEffect(kClickSound);
    switch (tag) {
    case kHelp:
        if (auto p = Popup::create<MonopolyHelpPopup>()) addPopupOnce(this, p.get(), poolString(kMonoHelpName), 1);
        break;
    case kClose: close(); break;
    case kRoll: roll(); break;
    case kPlay: showPopupLayer(kLayerPlayLevel); break;
    case kBuild: build(); break;
    case kClaim: claimBigReward(); break;
    case kShop:
        if (auto p = Popup::create<MonopolyPackShopPopup>()) addPopupOnce(this, p.get(), poolString(kMonoShopName), 1);
        break;
    default: break;
    }
}

// A close while the board is busy is dropped, not remembered; the player has to tap again
// afterwards.
void MonopolyBoardPanel::close() {
    // The steps of a spent die, a building or an overlay come first: nothing half done is dropped.
    if (isBusy()) return;
    if (ticketPanel_->isVisible()) ticketPanel_->setVisible(false);
    if (roll_->isVisible()) roll_->setVisible(false);
    Popup::close();
}

// Adds to the stored cash and redraws the label; 0 only redraws. During a walk the stored total
// already holds every step, so the label shows shownCash_ instead. A negative shownCash_ means no
// walk is being shown and the stored total is used.
void MonopolyBoardPanel::addMonopolyCash(int n) {
    addMonopolyCashStored(n);
    setLabelText(child("Panel_Top/Text_Cash"), std::to_string(shownCash_ >= 0 ? shownCash_ : monopolyCash()));
}

void MonopolyBoardPanel::addMonopolyExtraCoins(int n) {
    addMonopolyExtraCoinsStored(n);
    setLabelText(child("Panel_Top/Text_Extra"), std::string("+").append(std::to_string(monopolyExtraCoins())));
}

// Redraws texts, bars, plots and token from the stored state and pays nothing, so it can be
// repeated at any time. The zeros passed below only make the labels redraw.
void MonopolyBoardPanel::refreshMonopolyCounters() {
    setTextFromId(child("Panel_Action/Button_Roll/Text_Caption"), 299);
    setTextFromId(child("Panel_Action/Button_Roll/Text_Caption2"), 300);
    setTextFromIdArg(child("Panel_Action/Node_TicketPanel/Text_Hint"), 301, 3);
    if (auto* play = childAs<engine::ui::Button>("Panel_Action/Node_TicketPanel/Button_Play")) setTitleFromId(play, 302);
    const int t = monopolyTickets();
    setLabelText(child("Panel_Action/Node_TicketPanel/Text_Tickets"),
                 std::to_string(t % kMonopolyTicketsPerDice).append("/12"));
    setBarPercent(child("Panel_Action/Node_TicketPanel/LoadingBar_Tickets"),
                  static_cast<float>(std::min(t, kMonopolyTicketsPerDice)) * 100.0f / kMonopolyTicketsPerDice);
    updateMonopolyDiceText(0);
    addMonopolyExtraCoins(0);
    addMonopolyCash(0);
    const int built = monopolyBuildingsBuilt();
    // Plots are built in order, so the count alone says which picture each one shows: with 2
    // built, the first two are finished and the rest are not.
    for (int i = 0; i < kMonopolyBuildings; ++i) {
        if (built_[static_cast<std::size_t>(i)]) built_[static_cast<std::size_t>(i)]->setVisible(i < built);
        if (unbuilt_[static_cast<std::size_t>(i)]) unbuilt_[static_cast<std::size_t>(i)]->setVisible(i >= built);
    }
    // During a walk the stored position is already the final cell, and placing the token there
    // would make it jump ahead of its steps.
    if (!moving_) placeToken(monopolyPosition());
}

// Cells hang under two different parents and positions are relative to the parent, so the token
// first moves under the cell's parent and then takes its position. token_ holds a reference, which
// keeps the token alive while it has no parent. The idle loop starts here; the walk pauses it
// straight after.
void MonopolyBoardPanel::placeToken(int cellIndex) {
    engine::Node* c = cell(cellIndex);
    engine::Node* parent = c->getParent();
    if (token_->getParent() != parent) {
        token_->removeFromParent();
        parent->addChild(token_.get(), 5);
    }
    token_->setPosition(c->getPosition());
    if (tokenTimeline_) tokenTimeline_->gotoFrameAndPlay(0, 80, true);
}

void MonopolyBoardPanel::updateMonopolyDiceText(int mode) {
    const int dice = monopolyDiceCount();
    setLabelText(diceText_, std::to_string(dice));
    // A count of two digits is drawn smaller.
    if (diceText_) diceText_->setScale(dice > 9 ? 0.7f : 0.8f);
    // Only mode 1 with exactly one die updates the actions; other modes redraw the number alone.
    if (mode == 1 && dice == 1) refreshMonopolyActions();
}

// Puts the one build card over the next free plot and sets price and glow. State 0 plays the
// entrance, frames 0 to 15; state 1 the exit, 15 to 30; another value rests the card at frame 15.
// The card is created on first use and reused for later plots.
void MonopolyBoardPanel::updateMonopolyBuildCard(int state) {
    const int i = monopolyBuildingsBuilt();
    // With every plot built there is no next one to index, so the card goes. Timeline and glow
    // belong to it and are forgotten with it.
    if (i >= kMonopolyBuildings) {
        if (card_) card_->removeFromParent();
        card_ = nullptr;
        cardTimeline_ = nullptr;
        glow_ = nullptr;
        return;
    }
    if (!card_) {
        auto loaded = engine::loadSceneWithTimeline(poolString(kMonoBuildCardScene));
        if (!loaded) return;
        card_ = loaded.root;
        cardTimeline_ = loaded.timeline;
        card_->setName("Node_BuildCard");
        boardLayer_->addChild(card_.get(), 1);
        if (auto* button = engine::findChildAs<engine::ui::Button>(card_.get(), "Button_Build")) {
            button->setTag(kBuild);
            bindButton(button, [this](int tag) { onButton(tag); });
        }
    }
    if (engine::Node* plot = unbuilt_[static_cast<std::size_t>(i)]) {
        // Plot and card have different parents, so the plot's place goes through world space into
        // the board layer's own coordinates.
        const engine::Vec2 at = boardLayer_->convertToNodeSpace(plot->convertToWorldSpace({0, 0}));
        card_->setPosition(at.x, at.y + 20);
    }
    setTextFromId(engine::findChild(card_.get(), "Text_Title"), 304);
    const int price = buildCost(i);
    auto* priceText = engine::findChildAs<engine::ui::Text>(card_.get(), "Text_Price");
    setLabelText(priceText, formatThousands(price));
    const bool affordable = monopolyCash() >= price;
    if (priceText) priceText->setTextColor(affordable ? engine::Color4B{194, 114, 218, 255} : engine::Color4B{255, 0, 0, 255});
    // The glow exists only while the stored cash covers the price. Clearing the member lets it be
    // created again later, and the test for an existing glow keeps a second one from being added.
    if (!affordable) {
        if (glow_) glow_->removeFromParent();
        glow_ = nullptr;
    } else if (!glow_) {
        glow_ = engine::SkeletonNode::create(kGlowSkel, kGlowAtlas, 1.0f);
        if (glow_) {
            glow_->setName("Skeleton_Glow");
            glow_->setPosition(0, 139);
            glow_->setAnimation(0, "animation", true);
            card_->addChild(glow_.get(), -1);
        }
    }
    if (!cardTimeline_) return;
    if (state == 0) cardTimeline_->gotoFrameAndPlay(0, 15, false);
    else if (state == 1) cardTimeline_->gotoFrameAndPlay(15, 30, false);
    else cardTimeline_->gotoFrameAndPause(15);
    if (glow_) glow_->setVisible(state != 1);
}

// The panel keeps its visible flag until the exit has played. The 0.333 seconds fit the exit's 20
// frames at 60 a second.
void MonopolyBoardPanel::animateMonopolyTicketPanel(MonopolyPanelState state) {
    switch (state) {
    case MonopolyPanelState::Show:
        ticketPanel_->setVisible(true);
        if (ticketTimeline_) ticketTimeline_->gotoFrameAndPlay(0, 20, false);
        break;
    case MonopolyPanelState::Hide:
        if (ticketTimeline_) ticketTimeline_->gotoFrameAndPlay(50, 70, false);
        runAfterDelay(this, [this] { ticketPanel_->setVisible(false); }, 0.333f);
        break;
    case MonopolyPanelState::Hold:
    case MonopolyPanelState::HoldLoop:
        // Playing from frame 20 to 20 holds the panel fully shown.
        if (ticketTimeline_) ticketTimeline_->gotoFrameAndPlay(20, 20, state == MonopolyPanelState::HoldLoop);
        break;
    }
}

// Show plays the entrance, 25 frames or 0.4167 seconds at 60 a second, and then the idle loop from
// 155 to 430. Hide keeps the button visible for the length of its exit.
void MonopolyBoardPanel::animateMonopolyRollButton(MonopolyPanelState state) {
    switch (state) {
    case MonopolyPanelState::Show:
        roll_->setVisible(true);
        if (rollTimeline_) rollTimeline_->gotoFrameAndPlay(0, 25, false);
        runAfterDelay(this, [this] {
            // The button may have been hidden during the entrance; the loop then must not start.
            if (rollTimeline_ && roll_->isVisible()) rollTimeline_->gotoFrameAndPlay(155, 430, true);
        }, 0.4167f);
        break;
    case MonopolyPanelState::Hide:
        if (rollTimeline_) rollTimeline_->gotoFrameAndPlay(75, 100, false);
        runAfterDelay(this, [this] { roll_->setVisible(false); }, 0.4167f);
        break;
    case MonopolyPanelState::Hold:
        if (rollTimeline_) rollTimeline_->gotoFrameAndPause(25);
        break;
    case MonopolyPanelState::HoldLoop:
        if (rollTimeline_) rollTimeline_->gotoFrameAndPlay(155, 430, true);
        break;
    }
}

// Compares what the player can do now with what is visible and animates only a difference. Calling
// it again with nothing changed plays nothing, so each path that may alter dice or tickets can end
// with it.
void MonopolyBoardPanel::refreshMonopolyActions() {
    const MonopolyActions a = monopolyActions();
    if (a.tickets && !ticketPanel_->isVisible()) animateMonopolyTicketPanel(MonopolyPanelState::Show);
    if (!a.tickets && ticketPanel_->isVisible()) animateMonopolyTicketPanel(MonopolyPanelState::Hide);
    if (a.roll != roll_->isVisible()) animateMonopolyRollButton(a.roll ? MonopolyPanelState::Show : MonopolyPanelState::Hide);
}

// Starts a roll and its replay. monopolyPlayRoll gives the faces, the steps, the plane and the
// landing at once in play_; the dice are then thrown, and about 1.3 seconds later the first step
// starts. A call while the board is busy or closing does nothing.
void MonopolyBoardPanel::roll() {
    if (isBusy() || isClosing()) return;
    // The die, the walk, the plane, the landing's prize and a gift box are stored now; the rest replays.
    play_ = monopolyPlayRoll();
    // No roll took place, so nothing on the board has been touched yet.
    if (!play_.roll.rolled) return;
    stepIndex_ = 0;
    planeFlown_ = false;
    // The label starts from the cash before the roll and each step adds its share, although the
    // stored total is already final.
    shownCash_ = play_.cashBefore;
    moving_ = true;
    updateMonopolyDiceText(-1);
    playSoundEffect("glassIsLan_new_chant");
    updateMonopolyBuildCard(1);
    if (rollTimeline_) rollTimeline_->gotoFrameAndPause(25);
    // Stays disabled until showLanding enables it again.
    roll_->setEnabled(false);
    roll_->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 0.8f), engine::ScaleTo::create(0.1f, 1.0f)));
    if (engine::Node* group = child("Panel_Action/Button_Roll/Node_DiceCount")) {
        group->setScale(1.5f);
        group->runAction(engine::Sequence::create(engine::ScaleTo::create(0.18f, 1.9f), engine::DelayTime::create(0.02f),
                                                  engine::ScaleTo::create(0.18f, 1.5f)));
        playParticleAt(group, "geography/glassIsLan_ind_angle.plist", {0, 0});
        playParticleAt(group, "geography/glassIsLan_eve_operating.plist", {0, 0});
    }
    runAfterDelay(this, [this] {
        if (rollTimeline_) rollTimeline_->gotoFrameAndPlay(155, 430, true);
    }, 0.5f);
    const int faces[2] = {play_.roll.first, play_.roll.second};
    for (int d = 0; d < 2; ++d) {
        auto& die = dice_[static_cast<std::size_t>(d)];
        if (!die) continue;
        // The first die lands left of the middle and the second right of it, each 45 away with a
        // scatter of less than 20, so they stay on their own sides.
        const float x = d == 0 ? -static_cast<float>(engine::Random::next() % 20) - 45 : static_cast<float>(engine::Random::next() % 20) + 45;
        die->setPosition(x, static_cast<float>(engine::Random::next() % 30) - 10);
        die->setAnimation(0, "dice_throw" + std::to_string(faces[d]), false);
        // The roll before left the die faded out and hidden, so both visibility and opacity have
        // to be restored.
        die->setVisible(true);
        die->setOpacity(255);
        const float stay = d == 0 ? 2.3f : 2.3f;
        die->runAction(engine::Sequence::create(engine::DelayTime::create(d == 0 ? 0.0f : 0.04f + 0.01f + stay - 1.0f),
                                                engine::FadeOut::create(0.5f), engine::Hide::create()));
    }
    runAfterDelay(this, [this] { stepMonopolyToken(); }, 0.04f + 1.3f);
}

// Plays one step and calls itself again when the jump has ended. A plane splits the walk: with
// planeAt 3 and 7 steps, steps 0 to 2 are walked, land() flies the plane, and after it steps 3 to
// 6 follow. With no steps left, land() takes over.
void MonopolyBoardPanel::stepMonopolyToken() {
    const std::size_t legEnd = play_.planeAt >= 0 && !planeFlown_ ? static_cast<std::size_t>(play_.planeAt) : play_.steps.size();
    if (stepIndex_ >= legEnd) {
        land();
        return;
    }
    // Puts the token on the cell the step starts from: the roll's start for the first step,
    // otherwise the cell of the step before.
    placeToken(stepIndex_ == 0 ? play_.fromCell : play_.steps[stepIndex_ - 1].cell);
    if (tokenTimeline_) tokenTimeline_->gotoFrameAndPause(0);
    playSoundEffect("glassIsLan_bin_label");
    // Position and cash were stored with the roll; the jump and the label only show them.
    const MonopolyStep s = play_.steps[stepIndex_];
    ++stepIndex_;
    engine::Node* target = cell(s.cell);
    // The target cell may hang under the other parent. The jump runs in the coordinates of the
    // token's present parent, and placeToken in the callback then makes the change of parent.
    const engine::Vec2 to = token_->getParent()->convertToNodeSpace(target->convertToWorldSpace({0, 0}));
    token_->runAction(engine::Sequence::create(
        engine::JumpTo::create(kJumpTime, to, 25, 1), engine::CallFunc::create([this, s] {
            placeToken(s.cell);
            if (tokenTimeline_) tokenTimeline_->gotoFrameAndPause(0);
            if (auto label = engine::loadSceneWithTimeline(poolString(kMonoCashLabelScene))) {
                engine::Node* c = cell(s.cell);
                label.root->setPosition(c->getPositionX(), c->getPositionY() + 25);
                setLabelText(label.root->findDescendantByName("Text"), std::string("+").append(std::to_string(s.cash)));
                c->getParent()->addChild(label.root.get(), 6);
                label.timeline->gotoFrameAndPlay(0, 60, false);
                label.root->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::RemoveSelf::create()));
            }
            // Only the shown amount grows here. With 1000 before the roll and a step of 50, the
            // label reads 1050 while the stored cash already holds the whole walk.
            if (shownCash_ >= 0) shownCash_ += s.cash;
            addMonopolyCash(0);
            // The next step starts from the end of this one, so steps never overlap.
            stepMonopolyToken();
        })));
}

// Reached at the end of each leg: the first time before a plane, if the roll has one, and at the
// end of the walk.
void MonopolyBoardPanel::land() {
    if (play_.planeAt >= 0 && !planeFlown_) {
        // Set before the flight, because flyPlane goes back to stepMonopolyToken, which must now
        // run through the remaining steps and not stop at the plane again.
        planeFlown_ = true;
        flyPlane();
        return;
    }
    showLanding();
}

// Ends the walk and shows the prize of the final cell, which is paid already. The walk's state is
// cleared first, as the refreshes at the end depend on it.
void MonopolyBoardPanel::showLanding() {
    const MonopolyLanding& l = play_.landing;
    const int pos = l.cell;
    // Makes the cash label follow the stored total again.
    shownCash_ = -1;
    // Lets refreshMonopolyCounters place the token again.
    moving_ = false;
    roll_->setEnabled(true);
    roll_->setColor({255, 255, 255});
    if (tokenTimeline_) tokenTimeline_->gotoFrameAndPlay(0, 80, true);
    engine::Node* c = cell(pos);
    const engine::Vec2 cellWorld = c->convertToWorldSpace({0, 0});
    switch (l.kind) {
    case MonopolyCellKind::StartCash:
        addMonopolyCash(0);
        if (auto anim = engine::loadSceneWithTimeline(poolString(kMonoCashAnimScene))) {
            anim.root->setPosition(c->getPosition());
            c->getParent()->addChild(anim.root.get(), 6);
            anim.timeline->gotoFrameAndPlay(0, 75, false);
            anim.root->runAction(engine::Sequence::create(engine::DelayTime::create(1.25f), engine::RemoveSelf::create()));
        }
        break;
    case MonopolyCellKind::Item:
        // Paid with the landing: the flight only shows it.
        showItemShownFlight(l.item, this, shifted(monopolyCell(pos).from), kItemTarget, l.count, 0.6f, false);
        playSoundEffect("thusactually");
        break;
    case MonopolyCellKind::Coins: {
        engine::Vec2 to = reward_frame::coinCounterWorldPoint();
        to.x -= 84;
        showCoinsShownFlight(this, shifted(monopolyCell(pos).from), to, l.count);
        break;
    }
    case MonopolyCellKind::Lucky: showLucky(l.lucky, l.offerDelay); break;
    case MonopolyCellKind::GiftBox: openGiftBox(); break;
    default: break;
    }
    (void)cellWorld;
    refreshMonopolyCounters();
    updateMonopolyBuildCard(0);
    refreshMonopolyActions();
    // A lucky cell is left out because showLucky takes the delay along and checks for the offer
    // once its overlay is gone. A negative delay means no check.
    if (l.kind != MonopolyCellKind::Lucky && l.offerDelay >= 0) checkMonopolyShopOffer(l.offerDelay);
}

// Used by a landing and also by init, for a box left unclaimed.
void MonopolyBoardPanel::openGiftBox() {
    if (auto box = Popup::create<MonopolyGiftBoxPopup>()) addPopupOnce(this, box.get(), poolString(kMonoGiftBoxName), 1);
}

// Flies the plane over the board and then resumes the walk. The overlay flag is up for the whole
// flight.
void MonopolyBoardPanel::flyPlane() {
    overlay_ = true;
    auto loaded = engine::loadSceneWithTimeline(poolString(kMonoPlaneScene));
    if (!loaded) {
        overlay_ = false;
        // Without the scene the walk still goes on, or the roll would never reach its landing.
        stepMonopolyToken();
        return;
    }
    engine::RefPtr<engine::Node> plane = loaded.root;
    plane->setName("Node_Plane");
    plane->setPosition(640.0f + static_cast<float>(layoutShiftX()), 360);
    addChild(plane.get(), 1);
    loaded.timeline->gotoFrameAndPlay(0, 131, false);
    playSoundEffect("languageface");
    const bool picture = storedLanguageIndex() == 0;
    if (engine::Node* title = plane->findDescendantByName("Image_Title")) title->setVisible(picture);
    if (engine::Node* caption = plane->findDescendantByName("Text_Caption")) {
        caption->setVisible(!picture);
        setTextFromString(caption, localizedFromCatalog("fat_super_roulette.csv", 12));
    }
    runAfterDelay(plane.get(), [] { playSoundEffect("glassIsLan_com_across"); }, 1.567f);
    // The callback holds its own reference to the plane. Its 2.184 seconds match the 131 frames of
    // the flight at 60 a second.
    runAfterDelay(this, [this, plane] {
        overlay_ = false;
        plane->removeFromParent();
        stepMonopolyToken();
    }, 1.567f + 0.617f);
}

// Shows prize k and lets its picture fly to its counter: 0 goes to the cash, 1 to the dice, 2 to
// the extra coins. The flight starts after 1 second, the exit 1.3 seconds later, and the overlay
// goes after another 0.367. init passes -1 as the delay, so a repeated prize brings no shop offer.
void MonopolyBoardPanel::showLucky(int k, float offerDelay) {
    auto loaded = loadOverlay(kMonoLuckyScene);
    if (!loaded) return;
    overlay_ = true;
    engine::RefPtr<engine::Node> lucky = loaded.root;
    addChild(lucky.get(), kOverlayZ, kMonoLuckyName);
    engine::RefPtr<engine::Timeline> tl = loaded.timeline;
    tl->gotoFrameAndPlay(0, 40, false);
    playSoundEffect("glassIsLan_pat_initialization");
    setTextFromId(lucky->findDescendantByName("Text_Caption"), 306 + k);
    static const char* kLabels[] = {"8000", "+1", "+5000"};
    setLabelText(lucky->findDescendantByName("Text_Label1"), kLabels[std::clamp(k, 0, 2)]);
    setLabelText(lucky->findDescendantByName("Text_Label2"), k == 2 ? kLabels[2] : "");
    // All three pictures start hidden; the chosen one appears only when it starts to fly.
    for (int i = 0; i < 3; ++i)
        if (engine::Node* img = lucky->findDescendantByName("Image" + std::to_string(i + 1))) img->setVisible(false);
    engine::Node* prize = lucky->findDescendantByName("Image" + std::to_string(std::clamp(k, 0, 2) + 1));
    // Paid with the landing; the prize only flies to its counter.
    engine::Node* counter = k == 0 ? child("Panel_Top/Text_Cash") : k == 1 ? diceText_ : child("Panel_Top/Text_Extra");
    runAfterDelay(lucky.get(), [this, prize, counter, lucky, tl, offerDelay] {
        playSoundEffect("glassIsLan_wit_link");
        if (prize && counter) {
            prize->setVisible(true);
            // The counter lies under another parent, so its place is brought into the coordinates
            // the picture moves in.
            const engine::Vec2 to = prize->getParent()->convertToNodeSpace(counter->convertToWorldSpace({0, 0}));
            prize->runAction(engine::Sequence::create(
                engine::Spawn::create(engine::MoveTo::create(0.8f, to), engine::ScaleTo::create(0.8f, 0.5f)), engine::Hide::create(),
                engine::CallFunc::create([this] {
                    playSoundEffect("glassIsLan_mob_everybody");
                    refreshMonopolyCounters();
                })));
        }
        runAfterDelay(lucky.get(), [this, lucky, tl, offerDelay] {
            tl->gotoFrameAndPlay(182, 204, false);
            // Run on the board and not on the overlay, which this step removes.
            runAfterDelay(this, [this, lucky, offerDelay] {
                updateMonopolyBuildCard(0);
                refreshMonopolyActions();
                lucky->removeFromParent();
                overlay_ = false;
                // Cleared only when the overlay has played to its end, so a stop before this shows
                // the prize again at the next opening.
                clearMonopolyLuckyToShow();
                if (offerDelay >= 0) checkMonopolyShopOffer(offerDelay);
            }, 0.367f);
        }, 0.8f + 0.5f);
    }, 1.0f);
}

// Pays for the next building at once and then shows it: the card leaves, the plot's animation runs
// from 0.25 seconds, the finished picture comes at kBuildShown and the reward popup at
// kRewardPopupAt. building_ stays set until that popup.
void MonopolyBoardPanel::build() {
    if (isBusy() || isClosing()) return;
    // Read before the purchase, so it names the plot being built whatever the count says
    // afterwards.
    const int plot = monopolyBuildingsBuilt();
    const MonopolyBuild b = monopolyBuildNext();
    if (!b.built) return;
    building_ = true;
    updateMonopolyBuildCard(1);
    // For the last building the card update above has already dropped the glow, hence the test.
    if (glow_) glow_->removeFromParent();
    glow_ = nullptr;
    // Adds nothing; it redraws the cash now that the price is paid.
    addMonopolyCash(0);
    engine::Node* unbuilt = unbuilt_[static_cast<std::size_t>(plot)];
    engine::Node* built = built_[static_cast<std::size_t>(plot)];
    runAfterDelay(this, [unbuilt] {
        playSoundEffect("timeheat");
        if (!unbuilt) return;
        unbuilt->setVisible(false);
        if (auto anim = engine::loadSceneWithTimeline(poolString(kMonoBuildingScene))) {
            // The next delayed step finds the animation by this name to remove it.
            anim.root->setName("nodeBuilding");
            anim.root->setPosition(unbuilt->getPosition());
            unbuilt->getParent()->addChild(anim.root.get(), 3);
            anim.timeline->gotoFrameAndPlay(0, 210, false);
        }
    }, 0.25f);
    runAfterDelay(this, [unbuilt, built] {
        if (unbuilt && unbuilt->getParent())
            if (engine::Node* anim = unbuilt->getParent()->getChildByName("nodeBuilding")) anim->removeFromParent();
        if (built) {
            built->setVisible(true);
            built->setOpacity(0);
            built->runAction(engine::FadeIn::create(0.5f));
            // The finished building springs up: stretched to 1.5 of its height, pressed to 0.8,
            // then 1.05 and back to 1.
            built->runAction(engine::Sequence::create(engine::ScaleTo::create(0.3f, 1.0f, 1.5f), engine::ScaleTo::create(0.2f, 1.1f, 0.8f),
                                                      engine::ScaleTo::create(0.1f, 1.0f, 1.05f), engine::ScaleTo::create(0.1f, 1.0f, 1.0f)));
        }
        playSoundEffect("glassIsLan_mai_underground");
    }, kBuildShown);
    // Copied into the callback, because b is gone when the delay ends.
    const auto rewards = b.rewards;
    runAfterDelay(this, [this, rewards] {
        building_ = false;
        setMonopolyIsMonopoly(true);
        if (auto popup = Popup::create<MonopolyRewardItemsPopup>(rewards))
            addPopupOnce(this, popup.get(), poolString(kMonoRewardItemsName), 1);
    }, kRewardPopupAt);
}

// Settles the board after a building: a free plot left brings the check for a shop offer, a full
// board the big reward. Counters, card and actions are then redrawn from the stored state.
void MonopolyBoardPanel::finishMonopolyBuilding() {
    if (monopolyBuildingsBuilt() < kMonopolyBuildings) checkMonopolyShopOffer(0.2f);
    else showBigReward();
    refreshMonopolyCounters();
    updateMonopolyBuildCard(0);
    if (rollTimeline_) rollTimeline_->gotoFrameAndPause(0);
    if (ticketTimeline_) ticketTimeline_->gotoFrameAndPause(0);
    refreshMonopolyActions();
}

// Whether an offer is due is asked after the delay, so what changes in the meantime counts.
void MonopolyBoardPanel::checkMonopolyShopOffer(float delay) {
    runAfterDelay(this, [this] {
        if (!monopolyShopOfferDue()) return;
        if (auto p = Popup::create<MonopolyPackShopPopup>()) addPopupOnce(this, p.get(), poolString(kMonoShopName), 1);
    }, delay);
}

void MonopolyBoardPanel::showBigReward() {
    // Found by name, so a second call while the reward is open adds nothing.
    if (getChildByName(kMonoBigRewardName)) return;
    auto loaded = loadOverlay(kMonoBigRewardScene);
    if (!loaded) return;
    // Set only after the scene has loaded, because claiming from that overlay is what clears it.
    overlay_ = true;
    addChild(loaded.root.get(), kOverlayZ, kMonoBigRewardName);
    loaded.timeline->gotoFrameAndPlay(0, 40, false);
    playSoundEffect("glassIsLan_res_throughout");
    engine::Node* r = loaded.root.get();
    const bool picture = storedLanguageIndex() == 0;
    if (engine::Node* p = engine::findChild(r, "Panel_Main/Image_Title")) p->setVisible(picture);
    if (engine::Node* t = engine::findChild(r, "Panel_Main/Text_Title")) {
        t->setVisible(!picture);
        setTextFromId(t, 312);
    }
    setTextFromIdArg(engine::findChild(r, "Panel_Main/Text_Body"), 313, 2);
    // The amount is the fixed reward plus the extra coins collected on this board.
    setLabelText(engine::findChild(r, "Panel_Main/Text_Amount"), formatThousands(kMonopolyBigRewardCoins + monopolyExtraCoins()));
    playParticleAt(engine::findChild(r, "Panel_Main"), "geography/glassIsLan_hea_authorization.plist", {160, -70});
    if (auto* claim = engine::findChildAs<engine::ui::Button>(r, "Panel_Main/Button_Claim")) {
        claim->setTag(kClaim);
        setTitleFromId(claim, 248);
        bindButton(claim, [this](int tag) { onButton(tag); });
    }
}

// Claims the reward, plays the overlay's exit and shows the new board 0.333 seconds later. The tap
// is taken at the start and released in that last step, and the button is disabled as well, so the
// reward is not claimed twice.
void MonopolyBoardPanel::claimBigReward() {
    engine::Node* overlay = getChildByName(kMonoBigRewardName);
    if (!overlay || !takeFirstTap(kClaim)) return;
    // Coins and the new board in one step; the shower only shows them.
    const int coins = monopolyClaimBigReward();
    showCoinsShownFlight(this, {640.0f + static_cast<float>(layoutShiftX()), 360}, reward_frame::coinCounterWorldPoint(), coins);
    if (auto* claim = engine::findChildAs<engine::ui::Button>(overlay, "Panel_Main/Button_Claim")) claim->setEnabled(false);
    if (engine::Timeline* tl = engine::timelineOf(overlay)) tl->gotoFrameAndPlay(262, 284, false);
    // Keeps the overlay alive until the delayed step has removed it.
    engine::RefPtr<engine::Node> held(overlay);
    runAfterDelay(this, [this, held] {
        if (auto notice = initNoticePopup("independent/woul_translation.csb", 303, 305, 302, 2, 0)) addChild(notice.get(), 10);
        refreshMonopolyCounters();
        updateMonopolyBuildCard(0);
        // Hidden without an exit, so that refreshMonopolyActions plays the entrance anew if the
        // new board allows a roll.
        roll_->setVisible(false);
        if (rollTimeline_) rollTimeline_->gotoFrameAndPause(0);
        if (ticketTimeline_) ticketTimeline_->gotoFrameAndPause(0);
        refreshMonopolyActions();
        held->removeFromParent();
        overlay_ = false;
        releaseTap(kClaim);
    }, 0.333f);
}

}  // namespace game
