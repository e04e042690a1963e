// The jigsaw screen: three pictures with their pieces, milestone chests, ticket and page bars, the die.
#include "game/events/jigsaw/jigsaw_panel.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/core/notifications.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/loading_bar_action.h"
#include "game/app/node_helpers.h"
#include "game/app/popup_routing.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/events/countdown/event_countdown_label.h"
#include "game/events/jigsaw/jigsaw_popups.h"
#include "game/events/jigsaw/jigsaw_ui.h"
#include "game/progress/chests/reward_chest_popup.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/items/item_icon.h"

namespace game {
namespace {

// Runs the jigsaw screen, where the result of a roll is stored first and then shown in stages. A
// tap on the die leads through roll, startRoll and endRoll to a reward popup; showPlacedPiece then
// reveals the piece, and showMilestone opens a chest and may turn the page. displayed_ is the page
// being filled, browsed_ the one the arrows have reached. busy_ shuts out taps and closing during
// a roll or browse, and pendingPiece_ keeps a stored piece hidden until its animation.
// refreshJigsaw redraws from the stored state.
constexpr engine::Vec2 kChestTarget{65, 655};
constexpr float kPageBarWidth = 482.0f;
// Fixed tilt of the outer node, which leaves the model's own rotation free for the face angles.
constexpr engine::Vec3 kHolderTurn{280, 45, 55};

// Fades take 0.6 seconds with the short delay. Null nodes are skipped, so optional parts can be
// passed unchecked.
void fadeNodes(std::initializer_list<engine::Node*> nodes, bool in) {
    for (engine::Node* n : nodes) {
        if (!n) continue;
        // Stops a fade still running, which would otherwise fight the new one over opacity and
        // visibility.
        n->stopAllActions();
        if (in) {
            n->setVisible(true);
            n->setOpacity(0);
            n->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f), engine::FadeIn::create(0.5f)));
        } else {
            // Ends in Hide, so the node is out of view by visibility too and not just by opacity;
            // whoever shows it again must restore both.
            n->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f), engine::Show::create(),
                                                  engine::FadeOut::create(0.5f), engine::Hide::create()));
        }
    }
}

}  // namespace

JigsawPanel* findJigsawPanel(engine::Node* parent) {
    return parent ? dynamic_cast<JigsawPanel*>(parent->getChildByName(poolString(kJigsawPanelName))) : nullptr;
}

// Returns the panel only when this call opened it; null also covers a home that already has one.
// The home node keeps it alive, the caller just borrows the pointer.
JigsawPanel* openJigsawPanel(engine::Node* home) {
    if (!home || home->getChildByName(poolString(kJigsawPanelName))) return nullptr;
    auto panel = Popup::create<JigsawPanel>();
    if (!panel) return nullptr;
    home->addChild(panel.get(), 0, poolString(kJigsawPanelName));
    return panel.get();
}

// Fails when a board, a piece slot, a chest or a die node is missing, since later code uses those
// without a check. Other nodes are optional and tested where they are used.
bool JigsawPanel::init() {
    PopupFrame frame;
    frame.openTo = 35;
    frame.closeFrom = 92;
    frame.closeTo = 120;
    frame.removeDelay = kCloseDelay;
    if (!Popup::init(poolString(kJigsawPanelScene), frame)) return false;
    // Comes before any dice count is read, so the labels, the stock animation and the guide see
    // the dice gained from tickets.
    convertJigsawTickets();
    displayed_ = browsed_ = jigsawPage();
    for (int p = 0; p < kJigsawPages; ++p) {
        Page& page = pages_[static_cast<std::size_t>(p)];
        const std::string base = "Panel_Main/Node_Pages/Page_" + std::to_string(p);
        page.board = child(base + "/Image_Board");
        page.pieces = child(base + "/Node_Pieces");
        page.frame = child(base + "/Node_Pieces/Node_Frame");
        if (!page.board || !page.pieces) return false;
        for (int i = 0; i < JigsawTables::s_maxPiece[static_cast<std::size_t>(p)]; ++i) {
            engine::Node* slot = page.pieces->getChildByName("Slot_" + std::to_string(i));
            // A piece number is an index into slots, so a gap would shift the later pieces; the
            // panel fails instead.
            if (!slot) return false;
            page.slots.push_back(slot);
        }
    }
    for (int m = 0; m < 3; ++m) {
        Chest& c = chests_[static_cast<std::size_t>(m)];
        c.root = child("Panel_Main/Node_Bar/Node_Chest_" + std::to_string(m + 1));
        if (!c.root) return false;
        c.button = engine::findChildAs<engine::ui::Button>(c.root, "Button_Chest");
        c.timeline = engine::timelineOf(c.root);
        // The lid has a timeline of its own, apart from the chest's, so it can swing open
        // separately.
        if (engine::Node* lid = engine::findChild(c.root, "Node_Lid")) c.lid = engine::timelineOf(lid);
        c.tip = engine::findChild(c.root, "Node_Tip");
        c.glow = engine::findChild(c.root, "Image_Glow");
        // onButton turns the tag back into the chest index by subtracting kChest1, so the three
        // tags must stay consecutive.
        if (c.button) c.button->setTag(kChest1 + m);
        if (c.tip) c.tip->setScale(0);
    }
    rollButton_ = childAs<engine::ui::Button>("Panel_Main/Button_Roll");
    next_ = childAs<engine::ui::Button>("Panel_Main/Button_Next");
    prev_ = childAs<engine::ui::Button>("Panel_Main/Button_Prev");
    infoTip_ = child("Panel_Main/Node_InfoTip");
    holder_ = child("Panel_Main/Node_DieHolder");
    shake_ = child("Panel_Main/Node_DieHolder/Node_DieShake");
    dieFrame_ = child("Panel_Main/Image_DieFrame");
    die2d_ = child("Panel_Main/Image_Die2D");
    ticketText_ = child("Panel_Main/Text_Tickets");
    ticketBar_ = child("Panel_Main/LoadingBar_Tickets");
    pageBar_ = child("Panel_Main/Node_Bar/LoadingBar_Page");
    dice1_ = child("Panel_Main/Node_DiceStock/Text_Dice");
    dice2_ = child("Panel_Main/Button_Roll/Text_Dice");
    overlay_ = child("Panel_Main/Node_PageTurn");
    complete_ = child("Panel_Main/Node_Complete");
    if (!rollButton_ || !holder_ || !shake_ || !die2d_) return false;
    if (engine::Node* stock = child("Panel_Main/Node_DiceStock")) stock_ = engine::timelineOf(stock);
    if (engine::Node* anim = child("Panel_Main/Button_Roll/Node_RollAnim")) rollAnim_ = engine::timelineOf(anim);
    if (infoTip_) infoTip_->setScale(0);
    if (overlay_) overlay_->setVisible(false);

    setTextFromString(child("Panel_Main/Text_Title"), localizedFromCatalog(kJigsawTexts, 23));
    if (auto* play = childAs<engine::ui::Button>("Panel_Main/Button_Play"))
        setTextFromString(engine::findChild(play, "Text"), localizedFromCatalog(kJigsawTexts, 18));
    if (infoTip_) setTextFromStringArg(engine::findChild(infoTip_, "Text"), localizedFromCatalog(kJigsawTexts, 22), 2);
    if (auto* shop = childAs<engine::ui::Button>("Panel_Main/Button_Shop")) {
        // Language index 0 uses the title drawn as a picture; the others hide it and show text.
        const bool picture = storedLanguageIndex() == 0;
        if (engine::Node* title = engine::findChild(shop, "Image_Title")) title->setVisible(picture);
        if (engine::Node* text = engine::findChild(shop, "Text")) {
            text->setVisible(!picture);
            setTextFromString(text, localizedFromCatalog("fat_decorate_home.csv", 15));
        }
    }
    holdStock();

    // Motion is split over three nested nodes: the holder tilts and jumps, the shake node wobbles,
    // the model turns. They can move at once without overwriting each other's rotation.
    holder_->setRotation3D(kHolderTurn);
    model_ = engine::ModelNode::create(kJigsawDieModel);
    if (model_) {
        model_->setTexture(kJigsawDieTexture);
        model_->setScale(kDieScale);
        model_->setRotation3D(JigsawTables::endRotations[static_cast<std::size_t>(jigsawLastFace())]);
        shake_->addChild(model_.get());
        die2d_->setVisible(false);
    } else {
        // The flat picture stands in for the die while the model does not load.
        setNodePicture(die2d_, jigsawFacePicture(jigsawLastFace()));
        die2d_->setVisible(true);
        if (dieFrame_) dieFrame_->setVisible(false);
    }

    auto label = EventCountdownLabel::create();
    countdown_ = label.get();
    countdown_->setupCountdownLabel(child("Panel_Main/Node_Countdown"), this, kJigsawCountdownScene);
    // Fills the label now, as the timer first fires after a second.
    refreshCountdown();
    schedule([this](float) { refreshCountdown(); }, 1.0f, "jigsaw_countdown");

    // While this is -1, onShow2dDice leaves the picture as it is.
    JigsawTables::rewardIndex = -1;
    refreshJigsaw();
    postShow3dDice();
    buildMilestoneIcons();
    observe(kShow3dDice, [this](engine::Ref*) { onShow3dDice(); });
    observe(kShow2dDice, [this](engine::Ref*) { onShow2dDice(); });
    runAfterDelay(this, [this] {
        // Counted when the half second is over; without a die the guide would point at a roll that
        // cannot happen.
        if (jigsawDiceCount() >= 1)
            if (auto* guide = TutorialGuideLayer::shared()) guide->showJigsawGuideStep1(rollButton_);
    }, 0.5f);

    onTags({kHelp, kShop, kInfo, kRoll, kNext, kPrev, kPlay, kChest1, kChest1 + 1, kChest1 + 2},
           [this](int tag) { onButton(tag); });
    return true;
}

// Ignored while busy_ is set, so a roll, a page browse or the info tip ends first.
void JigsawPanel::close() {
    if (busy_) return;
    Popup::close();
}

// Any index out of range gives null, including -1 for a roll without a piece.
engine::Node* JigsawPanel::pieceSlot(int page, int i) const {
    if (page < 0 || page >= kJigsawPages) return nullptr;
    const auto& slots = pages_[static_cast<std::size_t>(page)].slots;
    return i >= 0 && i < static_cast<int>(slots.size()) ? slots[static_cast<std::size_t>(i)] : nullptr;
}

void JigsawPanel::holdStock() {
    if (jigsawDiceCount() <= 0) {
        // These resting frames are the last frames of the clips endRoll plays when the stock runs
        // out, so both paths end in the same picture.
        if (stock_) stock_->gotoFrameAndPause(370);
        if (rollAnim_) rollAnim_->gotoFrameAndPause(20);
    } else {
        if (stock_) stock_->gotoFrameAndPlay(30, 310, true);
        if (rollAnim_) rollAnim_->gotoFrameAndPause(70);
    }
}

void JigsawPanel::refreshCountdown() {
    if (countdown_) countdown_->updateCountdownLabel(jigsawSecondsLeft());
}

// Rebuilds pieces, chests, bars and labels from the stored state and ends any half-shown look.
// Safe to repeat, as it changes no stored value.
void JigsawPanel::refreshJigsaw() {
    const int stored = jigsawPage();
    // A piece rolled but not yet placed on screen, and a page stored as turned before its turn shows.
    const auto shown = [&](int p, int i) {
        // The rolled piece is stored already but has to stay hidden until showPlacedPiece clears
        // pendingPiece_.
        if (roll_.piece == i && roll_.page == p && pendingPiece_) return false;
        // Ownership is stored for the current page alone. With page 1 stored, page 0 counts as
        // full, page 1 is looked up piece by piece and page 2 is empty.
        return p < stored || (p == stored && isJigsawPieceOwned(i));
    };
    for (int p = 0; p < kJigsawPages; ++p) {
        Page& page = pages_[static_cast<std::size_t>(p)];
        for (std::size_t i = 0; i < page.slots.size(); ++i)
            if (engine::Node* piece = page.slots[i]->getChildByName("Piece")) {
                piece->setVisible(shown(p, static_cast<int>(i)));
                // The placing animation starts from scale 0 and a tilt of 10, so both are put
                // back.
                piece->setScale(1);
                piece->setRotation(0);
            }
        page.board->setVisible(p == displayed_);
        page.pieces->setVisible(p == displayed_);
        // A fade-out leaves opacity at 0, and setVisible alone would then show an invisible page.
        page.board->setOpacity(255);
        page.pieces->setOpacity(255);
    }
    const int dice = jigsawDiceCount();
    setLabelText(dice1_, std::to_string(dice));
    if (dice1_) dice1_->setScale(0.95f);
    setLabelText(dice2_, std::to_string(dice));
    const int size = JigsawTables::s_maxPiece[static_cast<std::size_t>(displayed_)];
    int owned = 0;
    // Counts through shown, so a pending piece does not move the bar or open a chest ahead of its
    // animation.
    for (int i = 0; i < size; ++i) owned += shown(displayed_, i) ? 1 : 0;
    for (int m = 0; m < 3; ++m) {
        Chest& c = chests_[static_cast<std::size_t>(m)];
        const int mark = JigsawTables::progressRewardIndex[static_cast<std::size_t>(displayed_)][static_cast<std::size_t>(m)];
        // A chest opens once the owned pieces reach its mark: with a mark of 6, five pieces leave
        // it closed and six open it.
        const bool closed = owned < mark;
        if (c.timeline) c.timeline->gotoFrameAndPause(closed ? 105 : 240);
        if (c.lid) c.lid->gotoFrameAndPause(closed ? 0 : 5);
        if (c.glow) c.glow->setVisible(closed);
        // Places the chest over its mark on the bar: 6 of 12 pieces gives 4 + 0.5 * 482 = 245.
        c.root->setPositionX(4 + static_cast<float>(mark) / static_cast<float>(size) * kPageBarWidth);
    }
    const int tickets = jigsawTickets();
    setBarPercent(ticketBar_, static_cast<float>(tickets) / kJigsawTicketsPerRoll * 100.0f);
    setLabelText(ticketText_, std::to_string(tickets) + "/10");
    setBarPercent(pageBar_, static_cast<float>(owned) * 100.0f / static_cast<float>(size));
}

void JigsawPanel::postShow3dDice() { engine::Notifications::instance().post(kShow3dDice); }
void JigsawPanel::postShow2dDice() { engine::Notifications::instance().post(kShow2dDice); }

void JigsawPanel::onShow3dDice() {
    if (jigsawDiceCount() > 0)
        if (auto* guide = TutorialGuideLayer::shared()) guide->showJigsawGuideStep2(holder_);
    // Without a model the flat picture has to stay, so nothing is swapped; the guide step above
    // runs either way.
    if (!model_) return;
    holder_->setVisible(true);
    if (dieFrame_) dieFrame_->setVisible(true);
    die2d_->setVisible(false);
}

void JigsawPanel::onShow2dDice() {
    holder_->setVisible(false);
    die2d_->setVisible(true);
    if (JigsawTables::rewardIndex >= 0) setNodePicture(die2d_, jigsawFacePicture(JigsawTables::rewardIndex));
}

void JigsawPanel::playJigsawDiceOut() {
    if (stock_) stock_->gotoFrameAndPlay(0, 20, false);
    if (rollAnim_) rollAnim_->gotoFrameAndPlay(50, 70, false);
    // The 20 frames last a third of a second at 60 frames a second, after which the idle loop
    // takes over.
    runAfterDelay(this, [this] {
        if (stock_) stock_->gotoFrameAndPlay(30, 310, true);
    }, 1.0f / 3.0f);
}

void JigsawPanel::addOnParent(engine::RefPtr<engine::Node> popup, const std::string& name) {
    engine::Node* parent = getParent();
    if (!popup || !parent) return;
    // Added beside this panel and one layer above it, not inside it, so the popup does not share
    // the panel's own movement or removal.
    addPopupOnce(parent, popup.get(), name, getLocalZOrder() + 1);
}

void JigsawPanel::onButton(int tag) {
    if (busy_) return;
    switch (tag) {
    case kHelp:
        playSoundEffect(kClickSound);
        postShow2dDice();
        addOnParent(Popup::create<JigsawHelpPopup>(), kJigsawHelpName);
        break;
    case kShop:
        playSoundEffect(kClickSound);
        postShow2dDice();
        addOnParent(Popup::create<JigsawShopPopup>(), poolString(kJigsawShopName));
        break;
    case kInfo:
        playSoundEffect(kClickSound);
        // The info tip locks the whole panel until it has shrunk again, about 2.4 seconds later.
        busy_ = true;
        showTip(infoTip_, [this] { busy_ = false; });
        break;
    case kRoll: roll(); break;
    case kPlay:
        playSoundEffect(kClickSound);
        postShow2dDice();
        showPopupLayer(kLayerPlayLevel);
        break;
    case kNext:
        playSoundEffect(kClickSound);
        browse((browsed_ + 1) % kJigsawPages, false);
        break;
    case kPrev:
        playSoundEffect(kClickSound);
        // With three pages, adding 2 steps back by one without going negative: page 0 leads to
        // page 2.
        browse((browsed_ + 2) % kJigsawPages, false);
        break;
    default:
        if (tag >= kChest1 && tag < kChest1 + 3) {
            Chest& c = chests_[static_cast<std::size_t>(tag - kChest1)];
            playSoundEffect(kClickSound);
            // A chest tip blocks just its own button, so the other chests and buttons keep working
            // meanwhile.
            if (c.button) c.button->setEnabled(false);
            engine::ui::Button* button = c.button;
            showTip(c.tip, [button] {
                if (button) button->setEnabled(true);
            });
        }
        break;
    }
}

// Grows the tip, holds it for two seconds, shrinks it and then calls done. A missing tip calls
// done at once, because callers rely on it to unlock busy_ or a button.
void JigsawPanel::showTip(engine::Node* tip, std::function<void()> done) {
    if (!tip) {
        if (done) done();
        return;
    }
    // This also drops an earlier tip's done call, so callers keep the same tip from being started
    // twice.
    tip->stopAllActions();
    tip->setScale(0);
    tip->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.0f), engine::DelayTime::create(2.0f),
                                            engine::ScaleTo::create(0.2f, 0.0f),
                                            engine::CallFunc::create(std::move(done))));
}

void JigsawPanel::roll() {
    // Pieces land on displayed_, so a browsed page is first turned back; browse then starts the
    // roll itself.
    if (browsed_ != displayed_) {
        browse(displayed_, true);
        return;
    }
    startRoll();
}

void JigsawPanel::startRoll() {
    if (jigsawDiceCount() <= 0) {
        // Nothing to roll: the shop, and nothing changes.
        postShow2dDice();
        addOnParent(Popup::create<JigsawShopPopup>(), poolString(kJigsawShopName));
        return;
    }
    // The outcome is fixed here and the animation merely leads to roll_.face. The call returns
    // before busy_ is set if nothing was rolled, so the panel stays usable.
    roll_ = rollJigsawDie();
    if (!roll_.rolled) return;
    // Must be set before refreshJigsaw below, which would otherwise reveal the new piece before
    // the die has stopped.
    pendingPiece_ = roll_.prize == JigsawPrize::Piece && roll_.piece >= 0;
    busy_ = true;
    refreshJigsaw();
    playSoundEffect("glassIsLan_ali_scared");
    rollButton_->setEnabled(false);
    // The die comes to rest on the face's own angles only if kRollTurns is made of whole turns.
    const engine::Vec3 end = kRollTurns + JigsawTables::endRotations[static_cast<std::size_t>(roll_.face)];
    if (model_) model_->runAction(engine::EaseSineOut::create(engine::RotateTo3D::create(kRollTime, end)));
    holder_->runAction(engine::Sequence::create(engine::JumpBy::create(1.0f, {0, 0}, 300, 1),
                                                engine::JumpBy::create(0.4f, {0, 0}, 70, 1)));
    // Waits for the spin to end, then wobbles by -10, 20 and -10 degrees, which sum to zero and
    // leave the node as it was.
    shake_->runAction(engine::Sequence::create(engine::DelayTime::create(kRollTime),
                                               engine::RotateBy3D::create(0.13333334f, {0, -10, 0}),
                                               engine::RotateBy3D::create(0.18333334f, {0, 20, 0}),
                                               engine::RotateBy3D::create(0.13333334f, {0, -10, 0})));
    // The three wobbles last 0.45 seconds together, so endRoll comes just as they finish.
    runAfterDelay(this, [this] { endRoll(); }, kRollTime + 0.45f);
}

void JigsawPanel::endRoll() {
    // The die just used is already gone from the count, so after the last one the stock plays its
    // emptying clip.
    if (jigsawDiceCount() <= 0) {
        if (stock_) stock_->gotoFrameAndPlay(350, 370, false);
        if (rollAnim_) rollAnim_->gotoFrameAndPlay(0, 20, false);
    } else {
        if (stock_) stock_->gotoFrameAndPlay(30, 310, true);
        if (rollAnim_) rollAnim_->gotoFrameAndPause(70);
    }
    rollButton_->setEnabled(true);
    postShow2dDice();
    if (!model_) setNodePicture(die2d_, jigsawFacePicture(JigsawTables::rewardIndex));
    // The convert prize has a popup of its own; the other prizes pass roll_ on so the reward popup
    // knows the result.
    if (roll_.prize == JigsawPrize::Convert)
        addOnParent(Popup::create<JigsawConvertPopup>(), kJigsawConvertName);
    else
        addOnParent(Popup::create<JigsawRewardPopup>(roll_), kJigsawRewardName);
    busy_ = false;
}

// Turns to target and, if asked, rolls afterwards. busy_ and the disabled arrows hold off input
// for kBrowseTime, so a second turn cannot start from a page half faded.
void JigsawPanel::browse(int target, bool thenRoll) {
    busy_ = true;
    for (auto* arrow : {next_, prev_})
        if (arrow) arrow->setEnabled(false);
    if (overlay_) {
        overlay_->setVisible(true);
        if (engine::Timeline* tl = engine::timelineOf(overlay_)) tl->gotoFrameAndPlay(0, 30, false);
    }
    const Page& from = pages_[static_cast<std::size_t>(browsed_)];
    const Page& to = pages_[static_cast<std::size_t>(target)];
    // Fading a page out and in at once would leave it hidden or flickering, so the same page is
    // left alone.
    if (target != browsed_) {
        fadeNodes({from.board, from.pieces}, false);
        fadeNodes({to.board, to.pieces}, true);
    }
    runAfterDelay(this, [this, target, thenRoll] {
        browsed_ = target;
        if (overlay_) overlay_->setVisible(false);
        for (auto* arrow : {next_, prev_})
            if (arrow) arrow->setEnabled(true);
        // Cleared before startRoll, which sets it again for the roll; the other order would unlock
        // the panel while the die is moving.
        busy_ = false;
        if (thenRoll) startRoll();
    }, kBrowseTime);
}

// Reveals the piece a roll has stored, then moves the page bar and goes on to the milestone. The
// steps are chained by delays: 0.8 seconds for the piece, then 0.8 more if the picture is
// complete.
void JigsawPanel::showPlacedPiece(const JigsawRoll& roll) {
    pendingPiece_ = false;
    Page& page = pages_[static_cast<std::size_t>(std::clamp(roll.page, 0, kJigsawPages - 1))];
    // Looked up with the unclamped page, so a page out of range gives no slot and the piece steps
    // are skipped.
    engine::Node* slot = pieceSlot(roll.page, roll.piece);
    engine::Node* piece = slot ? slot->getChildByName("Piece") : nullptr;
    if (piece) {
        piece->setVisible(true);
        piece->setScale(0);
        piece->setRotation(10);
        piece->runAction(engine::ScaleTo::create(0.8f, 1.0f));
        // Runs beside the scaling: 0.4 + 0.2 + 0.1 seconds, so the piece is upright before it
        // reaches full size at 0.8.
        piece->runAction(engine::Sequence::create(engine::DelayTime::create(0.4f), engine::RotateTo::create(0.2f, -10),
                                                  engine::RotateTo::create(0.1f, 0)));
    }
    const int size = static_cast<int>(page.slots.size());
    // Milestones count from 0, so 2 is the third chest, the one that completes the picture.
    const bool complete = roll.milestone == 2;
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(pageBar_);
    // Starts from what the bar shows now, which still leaves out the new piece.
    const float from = bar ? bar->getPercent() : 0.0f;
    int owned = 0;
    // If the roll completed the page, the stored page has moved on and ownership describes the
    // next one. The finished page then counts as full, and the bar runs to 100.
    for (int i = 0; i < size; ++i)
        owned += (roll.page < jigsawPage() || isJigsawPieceOwned(i)) ? 1 : 0;
    const float to = static_cast<float>(owned) * 100.0f / static_cast<float>(std::max(size, 1));
    // Points into pages_, which lives as long as the panel, so the delayed call can use it after
    // this method has returned.
    Page* pg = &page;
    runAfterDelay(this, [this, slot, piece, pg, from, to, complete, roll] {
        Page& page = *pg;
        playSoundEffect("glassIsLan_bas_pick");
        for (engine::Node* s : page.slots) {
            // Other slots go to 5, the frame to 4 and the new slot to 2, so the frame covers the
            // new piece but stays under its neighbours.
            s->setLocalZOrder(5);
            if (engine::Node* p = s->getChildByName("Piece")) p->setLocalZOrder(5);
        }
        if (slot) slot->setLocalZOrder(2);
        if (piece) piece->setLocalZOrder(3);
        if (page.frame && slot) {
            page.frame->setLocalZOrder(4);
            page.frame->setPosition(slot->getPosition());
            page.frame->setContentSize(slot->getContentSize());
            if (engine::Timeline* tl = engine::timelineOf(page.frame)) tl->gotoFrameAndPlay(0, 35, false);
        }
        if (pageBar_) pageBar_->runAction(engine::ui::LoadingBarFromTo::create(0.6f, from, to));
        if (complete && complete_)
            if (engine::Timeline* tl = engine::timelineOf(complete_)) tl->gotoFrameAndPlay(0, 35, false);
        runAfterDelay(this, [this, roll] { showMilestone(roll); }, complete ? 0.8f : 0.0f);
    }, 0.8f);
}

// Without a milestone it just redraws. Otherwise it shows the chest popup, waits five seconds,
// opens the chest on the bar, turns the page if the roll did, and redraws last.
void JigsawPanel::showMilestone(const JigsawRoll& roll) {
    if (roll.milestone < 0) {
        refreshJigsaw();
        return;
    }
    engine::RefPtr<RewardChestPopup> popup;
    const engine::Vec2 start{-1000, -1000};
    // The popup is picked by the number of goods: none or one, two, or three and more.
    if (roll.chest.size() <= 1) {
        auto p = RewardChestPopup1::create();
        if (p) {
            for (const auto& g : roll.chest) p->addRewardChest1Item(g.item, g.count);
            p->setRewardChest1Target(kChestTarget);
        }
        popup = p;
    } else if (roll.chest.size() == 2) {
        auto p = RewardChestPopup2::create();
        if (p) {
            for (const auto& g : roll.chest) p->addRewardChest2Item(g.item, g.count);
            p->setRewardChest2Target(kChestTarget);
        }
        popup = p;
    } else {
        auto p = RewardChestPopup3::create();
        if (p) {
            for (const auto& g : roll.chest) p->addRewardChest3Item(g.item, g.count, start);
            p->setRewardChest3Target(kChestTarget);
        }
        popup = p;
    }
    if (popup) {
        // Stored with the piece: the chest only shows it.
        popup->setShowOnly(true);
        addChild(popup.get(), 20);
    }
    postShow2dDice();
    Chest& c = chests_[static_cast<std::size_t>(roll.milestone)];
    // The delay below runs on this node, with the chest root standing in where there is no glow.
    engine::Node* glow = c.glow ? c.glow : c.root;
    const bool last = roll.milestone == 2;
    const bool turned = roll.pageTurned;
    const int next = roll.page + 1;
    Chest* cp = &c;
    runAfterDelay(glow, [this, cp, last, turned, next] {
        Chest& c = *cp;
        postShow3dDice();
        if (c.timeline) c.timeline->gotoFrameAndPause(240);
        if (c.lid) c.lid->gotoFrameAndPlay(10, 23, false);
        // Comes before the delayed steps below, as buildMilestoneIcons and refreshJigsaw both read
        // displayed_ and must find the new page there.
        if (turned) showNextPage(next);
        runAfterDelay(this, [this, cp, last] {
            if (cp->glow) cp->glow->setVisible(false);
            runAfterDelay(this, [this, last] {
                // The goods in the tips depend on the page, which can change only with the last
                // chest.
                if (last) buildMilestoneIcons();
                refreshJigsaw();
            }, 0.36666667f);
        }, 0.083333336f);
    }, 5.0f);
}

void JigsawPanel::showNextPage(int page) {
    // After the last picture there is no further page, so the clamp keeps the panel on it.
    page = std::clamp(page, 0, kJigsawPages - 1);
    if (overlay_) {
        overlay_->setVisible(true);
        if (engine::Timeline* tl = engine::timelineOf(overlay_)) tl->gotoFrameAndPlay(0, 30, false);
    }
    const Page& old = pages_[static_cast<std::size_t>(displayed_)];
    const Page& fresh = pages_[static_cast<std::size_t>(page)];
    old.board->setVisible(false);
    old.pieces->stopAllActions();
    old.pieces->runAction(engine::Sequence::create(engine::FadeOut::create(0.5f), engine::Hide::create()));
    fadeNodes({fresh.board, fresh.pieces}, true);
    // Both indexes move together, so the next tap on the die rolls at once instead of browsing
    // back.
    displayed_ = browsed_ = page;
    runAfterDelay(this, [this] {
        if (overlay_) overlay_->setVisible(false);
    }, 0.5f);
}

void JigsawPanel::buildMilestoneIcons() {
    // The row is chosen by the number of goods, so the icons stay spread over the tip: two goods
    // stand at 58 and 126.
    static constexpr float kX[3][3] = {{92, 0, 0}, {58, 126, 0}, {36, 92, 148}};
    for (int m = 0; m < 3; ++m) {
        Chest& c = chests_[static_cast<std::size_t>(m)];
        engine::Node* holder = c.tip ? engine::findChild(c.tip, "Node_Icons") : nullptr;
        if (!holder) continue;
        // This runs again after a page is finished, and without clearing the new icons would pile
        // onto the old.
        holder->removeAllChildren();
        const auto goods = jigsawMilestoneRewards(displayed_, m);
        const std::size_t n = std::min<std::size_t>(goods.size(), 3);
        // With no goods the loop does not run, so the row index n - 1 is never taken from zero.
        for (std::size_t i = 0; i < n; ++i) {
            auto icon = getItemIconNode(goods[i].item, goods[i].count, 0, true);
            if (!icon) continue;
            icon->setScale(0.36f);
            if (engine::Node* label = icon->findDescendantByName("Text")) label->setScale(1.23f);
            icon->setPosition({kX[n - 1][i], 36});
            holder->addChild(icon.get());
        }
    }
}

}  // namespace game
