// The open-box event screen: the board of boxes, tickets and cost, board progress and rewards, its
// buttons, the pixel tap on a box, the opening and the boards after a key box.
#include "game/events/openbox/open_box_panel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/core/director.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/render_texture.h"
#include "engine/input/touch.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/input/touch_listener.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/sprite.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/loading_bar_action.h"
#include "game/app/node_helpers.h"
#include "game/app/random_helpers.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/events/openbox/open_box_level.h"
#include "game/events/openbox/open_box_popups.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/items/coin_counter.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/items/reward_flight.h"

namespace game {
namespace {

// Runs the event screen: init looks up the layout's nodes once and keeps them, and later steps
// redraw them from the stored open box state. A tap goes through hitOpenBox to openBoxOpen, whose
// result is kept in last_ and drives the animations that follow. A plain box ends by flying its
// reward; a key box goes on to payBoard, which leaves the box to add in toAdd_ for
// startNextOpenBoxBoard. busy_ keeps further box taps out while a sequence runs, so each path that
// sets it must also clear it.
enum Tag { kClose = 0, kHelp = 1, kInfo = 2, kPass = 3, kSale = 4 };
constexpr engine::Vec2 kCoinsTarget{43, 683};
constexpr int kRewardTag = 102;

engine::Node* sub(const engine::Node* parent, int entry) { return poolChildOf(parent, entry); }
engine::Node* subNamed(const engine::Node* parent, const std::string& name) { return namedChildOf(parent, name); }
void show(engine::Node* n, bool v) { setShown(n, v); }
// Leaves the timeline attached to the node and paused on frame 0, ready to be played later. The
// returned pointer owns nothing: it is usable only while the node's running action keeps the
// timeline. A null node or a failed load gives null.
engine::Timeline* runTimeline(engine::Node* node, const std::string& file) {
    if (!node) return nullptr;
    auto t = engine::loadTimeline(file);
    if (!t) return nullptr;
    node->runAction(t);
    t->gotoFrameAndPause(0);
    return t.get();
}
// A node's position is expressed in its parent's space, so the parent does the conversion. A null
// or detached node gives the origin.
engine::Vec2 worldOf(const engine::Node* n) {
    if (!n || !n->getParent()) return {0, 0};
    return n->getParent()->convertToWorldSpace(n->getPosition());
}
// Language index 0 uses the drawn title, other languages the text node. The string is set only
// when the text is the one shown.
void titlePair(engine::Node* picture, engine::Node* text, const std::string& s) {
    const bool first = storedLanguageIndex() == 0;
    show(picture, first);
    show(text, !first);
    if (!first) setTextFromString(text, s);
}
// A negative item means no reward and draws nothing. Coins take their own flight, which ignores
// scale and bitmap. This only draws; the amounts were granted when the box was opened.
void flyShown(engine::Node* parent, const OpenBoxReward& r, engine::Vec2 from, float scale, bool bitmap) {
    if (!parent || r.item < 0) return;
    if (r.item == kItemCoins) showCoinsShownFlight(parent, from, kCoinsTarget, r.count);
    else showItemShownFlight(r.item, parent, from, kCoinsTarget, r.count, scale, bitmap);
}
engine::RefPtr<engine::Node> rewardIcon(const OpenBoxReward& r, float scale, bool bitmap) {
    auto icon = getItemIconNode(r.item, r.count, 12, bitmap);
    if (!icon) return icon;
    icon->setScale(scale);
    if (engine::Node* label = icon->getChildByName(bitmap ? poolString(99) : std::string("Text"))) label->setScale(bitmap ? 1.5f : 1.25f);
    return icon;
}

}  // namespace

// Adds at most one panel to home, because a child already carrying the panel's name makes it
// return null. Null also comes back for a missing home or a failed creation, so callers must check
// the result.
OpenBoxEventPanel* openOpenBoxEventPanel(engine::Node* home) {
    if (!home || home->getChildByName(poolString(kOpenBoxPanelName))) return nullptr;
    auto panel = Popup::create<OpenBoxEventPanel>();
    if (!panel) return nullptr;
    home->addChild(panel.get(), 0, poolString(kOpenBoxPanelName));
    return panel.get();
}

engine::Node* OpenBoxEventPanel::boxNode(int i) const { return i >= 0 && i < kOpenBoxBoxes ? boxes_[static_cast<std::size_t>(i)].node : nullptr; }
engine::Node* OpenBoxEventPanel::boxPicture(int i) const {
    return i >= 0 && i < kOpenBoxBoxes ? boxes_[static_cast<std::size_t>(i)].picture : nullptr;
}
engine::Node* OpenBoxEventPanel::background(int i) const { return i >= 0 && i < 3 ? backgrounds_[static_cast<std::size_t>(i)] : nullptr; }

bool OpenBoxEventPanel::init() {
    PopupFrame frame;
    frame.openTo = 0;
    frame.closeFrom = 180;
    frame.closeTo = 210;
    frame.removeDelay = 0.5f;
    if (!Popup::init(poolString(3005), frame)) return false;
    engine::Node* r = root();
    timeline()->gotoFrameAndPause(0);
    // In both fields -1 means none: selected_ counts boxes from 0, toAdd_ counts them from 1.
    selected_ = -1;
    toAdd_ = -1;
    shownBoard_ = openBoxBoardIndex();
    const float off = static_cast<float>(layoutShiftX());

    if (engine::Node* bgs = sub(r, 3008)) {
        const auto visible = engine::Director::instance().getVisibleSize();
        for (int i = 0; i < 3; ++i) {
            engine::Node* bg = subNamed(bgs, poolStringWith(3009, i + 1));
            backgrounds_[static_cast<std::size_t>(i)] = bg;
            if (!bg) continue;
            // The larger of the two ratios makes the picture cover both directions. A visible area
            // of 1386 by 900 gives max(1, 1.17), so it grows by 1.17 and overflows sideways
            // instead of leaving a gap.
            if (visible.width > 1386 || visible.height > 768) bg->setScale(std::max(visible.width / 1386, visible.height / 768));
            if (screenSize > 1280) bg->setScale(1.2f);
        }
        showBackground();
    }
    engine::Node* content = sub(r, 3);
    engine::Node* right = sub(content, 323);
    // The right column moves outwards by the layout shift, and the left one moves by the same
    // amount the other way, so both follow the screen edges.
    if (right) right->setPositionX(right->getPositionX() + off);
    if (auto* close = dynamic_cast<engine::ui::Button*>(sub(right, 7))) styleCloseButton(close);
    if (engine::Node* help = sub(right, 327)) help->setTag(kHelp);
    if (engine::Node* pass = sub(right, 3023)) {
        pass->setTag(kPass);
        titlePair(sub(pass, 1994), sub(pass, 3025), localizedFromCatalog(kOpenBoxCatalog, 27));
        redDot_ = sub(pass, 3026);
        if (engine::Timeline* t = runTimeline(redDot_, poolString(3027))) t->gotoFrameAndPlay(0, 75, true);
    }
    if (engine::Node* sale = sub(right, 2044)) {
        sale->setTag(kSale);
        titlePair(sub(sale, 3029), sub(sale, 1381), localizedFromCatalog(kOpenBoxCatalog, 28));
    }
    engine::Node* left = sub(content, 322);
    if (left) left->setPositionX(left->getPositionX() - off);
    if (engine::Node* coins = sub(left, 354)) attachCoinCounter(coins, left, true);
    ticketBox_ = sub(left, 3019);
    if (engine::Node* info = sub(ticketBox_, 3020)) info->setTag(kInfo);
    tickets_ = sub(ticketBox_, 3021);
    board_ = sub(content, 324);
    tipAnchor_ = sub(board_, 3022);
    // The tip belongs to the ticket box in the left column but hangs under the board, which is not
    // shifted, so it needs the left column's shift applied by hand.
    if (tipAnchor_) tipAnchor_->setPositionX(tipAnchor_->getPositionX() - off);
    flyingTicket_ = sub(board_, 3060);
    show(flyingTicket_, false);
    engine::Node* infoHolder = sub(content, 321);
    boardInfo_ = sub(infoHolder, 3031);
    boardTitle_ = sub(boardInfo_, 331);
    boardNumber_ = sub(boardInfo_, 3034);
    setTextFromString(sub(boardInfo_, 438), localizedFromCatalog(kOpenBoxCatalog, 13) + ":");
    cost_ = sub(boardInfo_, 3036);
    progress_ = sub(infoHolder, 328);
    progressBar_ = sub(progress_, 229);
    boardLabel_ = sub(progress_, 3038);
    setLabelText(boardLabel_, std::to_string(openBoxBoardIndex()) + "/20");
    // Progress runs over 20 boards: index 7 shows 7/20 and fills the bar to 35 percent.
    setBarPercent(progressBar_, static_cast<float>(openBoxBoardIndex()) / 20.0f * 100.0f);
    rewardArea_ = sub(sub(content, 325), 3039);
    crown_ = subNamed(rewardArea_, "crown");
    rewardSlots_ = {sub(rewardArea_, 3040), sub(rewardArea_, 3041)};
    rewardTimeline_ = runTimeline(sub(rewardArea_, 3042), poolString(3043));
    refreshOpenBoxBoardRewards();

    for (int i = 0; i < kOpenBoxBoxes; ++i) {
        Box& b = boxes_[static_cast<std::size_t>(i)];
        // Node names count boxes from 1 while the array counts from 0. The timelines are separate
        // pool entries, one per box, starting at 3045.
        b.node = subNamed(board_, poolStringWith(3044, i + 1));
        if (!b.node) continue;
        b.timeline = runTimeline(b.node, poolString(3045 + i));
        engine::Node* inner = sub(b.node, 1956);
        b.rewardAnchor = sub(inner, 3054);
        b.ticketTarget = sub(inner, 3056);
        b.picture = dynamic_cast<engine::Sprite*>(sub(inner, 3058));
        b.appear = b.picture ? sub(b.picture, 3059) : nullptr;
        if (b.picture) {
            const auto size = b.picture->getContentSize();
            // This hidden canvas, as large as the picture, is where hitOpenBox redraws the box to
            // test a pixel. Without it the box can't be tapped.
            auto rt = engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
            rt->setAnchorPoint({0.5f, 0});
            // The picture's position is in inner's space, but the canvas becomes a child of the
            // box node, so the point is converted through world space.
            const engine::Vec2 at = inner->convertToWorldSpace(b.picture->getPosition());
            rt->setPosition(b.node->convertToNodeSpace(at) + engine::Vec2{0, size.height / 2});
            rt->setVisible(false);
            b.node->addChild(rt.get(), 2);
            b.texture = rt.get();
        }
        showBoxByState(i, openBoxBoxState(i));
    }

    onTags({kHelp, kInfo, kPass, kSale}, [this](int tag) { onOpenBoxPanelButton(tag); });
    refreshOpenBoxPanel();
    // Box taps stay blocked until the entrance has played, 0.03 + 0.5833 = 0.6133 seconds in all.
    // The first guide step is offered at that moment, just before taps are let through.
    busy_ = true;
    runAction(engine::Sequence::create(
        engine::DelayTime::create(0.03f), engine::CallFunc::create([this] {
            timeline()->gotoFrameAndPlay(0, 30, false);
            refreshOpenBoxPanel();
        }),
        engine::DelayTime::create(0.5833f), engine::CallFunc::create([this] {
            if (auto* guide = TutorialGuideLayer::shared()) guide->showOpenBoxGuideStep1(ticketBox_);
            busy_ = false;
        })));

    auto listener = engine::TouchListener::create();
    listener->onTouchBegan = [this](engine::Touch* t) { return onOpenBoxTouchBegan(t->getLocation()); };
    listener->onTouchEnded = [this](engine::Touch*) { onOpenBoxTouchEnded(); };
    engine::Node* backdrop = sub(r, 2);
    engine::Node* dim = backdrop ? backdrop->getChildByName("PopupBackdrop") : nullptr;
    engine::TouchDispatcher::instance().addListener(listener, dim ? dim : r);
    return true;
}

// The three backgrounds repeat in turn: board index 7 gives 7 % 3 = 1, the second picture.
void OpenBoxEventPanel::showBackground() {
    const int shown = openBoxBoardIndex() % 3;
    for (int i = 0; i < 3; ++i) show(backgrounds_[static_cast<std::size_t>(i)], i == shown);
}

// State 0 hides the box, 2 parks it on frame 100 and other values park it on frame 0. The state is
// also noted in mirror_, even when the node is missing, because startNextOpenBoxBoard picks its
// animations from what was last shown, not from the record.
void OpenBoxEventPanel::showBoxByState(int i, int state) {
    Box& b = boxes_[static_cast<std::size_t>(i)];
    mirror_[static_cast<std::size_t>(i)] = state;
    if (!b.node) return;
    b.node->setVisible(state != 0);
    if (b.timeline) b.timeline->gotoFrameAndPause(state == 2 ? 100 : 0);
}

void OpenBoxEventPanel::refreshOpenBoxPanel() {
    shownBoard_ = openBoxBoardIndex();
    setTextFromString(boardTitle_, localizedString(38));
    // The title counts boards from 1, while the progress label shows the bare index: index 4 reads
    // as board 5 here and as 4/20 there.
    setLabelText(boardNumber_, std::to_string(openBoxBoardIndex() + 1));
    setLabelText(tickets_, std::to_string(openBoxTickets()));
    setLabelText(cost_, std::to_string(openBoxTicketsNeeded()));
    if (openBoxStage() == 2 && openBoxGuideStep() == 5) {
        if (boardInfo_) boardInfo_->setScale(1.0f);
        if (auto* guide = TutorialGuideLayer::shared()) guide->showOpenBoxGuideStep5(boardInfo_);
    }
    const int keys = openBoxKeys();
    // The dot shows while either reward row lags behind the keys. With 3 keys, 3 rows claimed and
    // 2 extra rows claimed it is on; with 3 in both it goes off.
    show(redDot_, keys != openBoxPassRowsClaimed() || keys != openBoxPassExtraRowsClaimed());
}

void OpenBoxEventPanel::refreshOpenBoxBoardRewards() {
    shownBoard_ = openBoxBoardIndex();
    const auto rewards = openBoxBoardRewards(shownBoard_);
    for (std::size_t i = 0; i < 2; ++i) {
        engine::Node* slot = rewardSlots_[i];
        if (!slot) continue;
        // The old icon is found by its tag and removed first; otherwise each refresh would stack
        // another icon in the slot.
        slot->removeChildByTag(kRewardTag);
        if (auto icon = rewardIcon(rewards[i], 0.39f, false)) slot->addChild(icon.get(), 0, kRewardTag);
    }
}

// Step 2 has its own overlay, and any other stored step leads to step 4, which points at the
// progress area.
void OpenBoxEventPanel::openBoxShowGuide() {
    auto* guide = TutorialGuideLayer::shared();
    if (!guide) return;
    if (openBoxGuideStep() == 2) guide->showOpenBoxGuideStep2(nullptr);
    else guide->showOpenBoxGuideStep4(progress_);
}

// The popup becomes a sibling of this panel. The name doubles as the guard against a second copy,
// so repeated taps open it once, and nothing is created when the panel has no parent.
template <class T>
void OpenBoxEventPanel::openOnParent(const std::string& name, int z) {
    engine::Node* parent = getParent();
    if (!parent || parent->getChildByName(name)) return;
    if (auto p = Popup::create<T>()) parent->addChild(p.get(), z, name);
}

void OpenBoxEventPanel::onOpenBoxPanelButton(int tag) {
    switch (tag) {
    case kHelp:
        playSoundEffect(kClickSound);
        // As the screen always did, each tap adds a help page (only pass, sale and rules open once).
        if (engine::Node* parent = getParent())
            if (auto help = Popup::create<OpenBoxHelpPopup>()) parent->addChild(help.get(), 0, kOpenBoxHelpName);
        break;
    case kInfo: {
        // Box taps are blocked while the tip is up, and a failed load must lift the block again at
        // once.
        busy_ = true;
        auto tip = engine::loadSceneWithTimeline(poolString(3061));
        if (!tip || !tipAnchor_) {
            busy_ = false;
            break;
        }
        tipAnchor_->addChild(tip.root.get(), 5);
        tip.timeline->gotoFrameAndPlay(0, 100, false);
        setTextFromStringArg(sub(sub(tip.root.get(), 3063), 377), localizedFromCatalog(kOpenBoxCatalog, 14), 2);
        // The captured reference keeps the tip alive until the callback removes it. The delay of
        // 1.6667 seconds equals the 100 frames of the tip at sixty frames a second.
        engine::RefPtr<engine::Node> node = tip.root;
        runAfterDelay(this, [this, node] {
            busy_ = false;
            node->removeFromParent();
        }, 1.6667f);
        break;
    }
    case kPass: openOnParent<OpenBoxPassPanel>(poolString(kOpenBoxPassName)); break;
    case kSale: openOnParent<OpenBoxSaleOfferPopup>(kOpenBoxSaleName); break;
    default: break;
    }
}

// Returns the index of the first closed box, in array order, whose picture is opaque enough under
// the point, or -1. Boxes in a state other than 1, hidden boxes and boxes without a canvas are
// passed over. The rectangle test comes before the drawing, so a box is rendered only when the
// point lies inside it.
int OpenBoxEventPanel::hitOpenBox(engine::Vec2 world) {
    for (int i = 0; i < kOpenBoxBoxes; ++i) {
        Box& b = boxes_[static_cast<std::size_t>(i)];
        if (!b.picture || !b.texture || !b.node || !b.node->isVisibleInTree() || openBoxBoxState(i) != 1) continue;
        const engine::Vec2 origin = b.picture->convertToWorldSpace({0, 0});
        const auto size = b.picture->getContentSize();
        if (world.x < origin.x || world.y < origin.y || world.x > origin.x + size.width || world.y > origin.y + size.height) continue;
        // A fresh sprite is drawn rather than the picture itself, which keeps its place in the
        // tree. The picture may come from a named frame or from a texture of its own, and an empty
        // frame name tells which.
        auto sprite = b.picture->getSpriteFrameName().empty() ? engine::Sprite::create(b.picture->getTextureName())
                                                                : engine::Sprite::createWithSpriteFrameName(b.picture->getSpriteFrameName());
        sprite->setPosition(size.width / 2, size.height / 2);
        b.texture->beginWithClear({0, 0, 0, 0});
        b.texture->visit(sprite.get());
        b.texture->end();
        // In the picture's own space the tapped point matches the canvas, since the copy is
        // centred on a canvas of the same size.
        const engine::Vec2 p = b.picture->convertToNodeSpace(world);
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        // Only the tapped pixel is read back. Counted from the top it is row height - 1 - y: the
        // picture's bottom row is a hit (row height - y read one row past the image).
        if (b.texture->readAlpha(x, y) > 50) return i;
        // An alpha of 50 or less counts as a hole in the picture, so the search goes on and a box
        // whose rectangle overlaps this one can still take the tap.
        b.texture->clear({0, 0, 0, 0});
    }
    return -1;
}

bool OpenBoxEventPanel::onOpenBoxTouchBegan(engine::Vec2 world) {
    if (busy_) return false;
    // A miss stores -1 and the touch is still claimed, so the end handler has to check the value.
    selected_ = hitOpenBox(world);
    return true;
}

void OpenBoxEventPanel::onOpenBoxTouchEnded() {
    // busy_ is tested again because a sequence may have started between press and release. The box
    // is the one found at the press; where the finger lifts plays no part.
    if (busy_ || selected_ < 0) return;
    // Too few tickets lead to the sale offer, and openBoxOpen is not called.
    if (openBoxTickets() < openBoxTicketsNeeded()) {
        openOnParent<OpenBoxSaleOfferPopup>(kOpenBoxSaleName);
        return;
    }
    const int box = selected_;
    // Paid, decided and granted at once: a stop during the animation loses nothing.
    last_ = openBoxOpen(box, randomInt() % 100, randomInt() % 100);
    // A refused opening stops here, before busy_ is set and before anything is animated.
    if (!last_.opened) return;
    playSoundEffect("glassIsLan_cre_bcl");
    busy_ = true;
    setLabelText(tickets_, std::to_string(openBoxTickets()));
    // Notes the box as opened at once, so the next board plays the right closing frames for it
    // even though its own timeline has not moved yet.
    mirror_[static_cast<std::size_t>(box)] = 2;
    const float off = static_cast<float>(layoutShiftX());
    const engine::Vec2 start{-548.55f - off, -288};
    Box& b = boxes_[static_cast<std::size_t>(box)];
    // Ticket and target live under different parents, so the target is converted into the board's
    // space. If it is missing, the ticket flies to its own start.
    const engine::Vec2 target = board_ && b.ticketTarget ? board_->convertToNodeSpace(worldOf(b.ticketTarget)) : start;
    // The flight covers 1000 units a second: 600 units take 0.6 seconds. The lower limit of 0.05
    // keeps the duration above zero when start and target coincide.
    const float d = std::max(0.05f, pointDistance(start, target) / 1000.0f);
    if (auto p = engine::ParticleSystem::create("device/write_ahead/two/plur_coff.plist")) {
        p->setPosition(start);
        board_->addChild(p.get());
        p->runAction(engine::Sequence::create(engine::JumpTo::create(d, target, 150, 1), engine::DelayTime::create(1.0f),
                                              engine::RemoveSelf::create()));
    }
    // Without the ticket node the flight is skipped and the opening starts directly; otherwise
    // busy_ would never be cleared.
    if (!flyingTicket_) return playOpenBoxOpening(box);
    flyingTicket_->setLocalZOrder(1);
    // The previous flight left the ticket at scale 0.8, so it is reset before each new one.
    flyingTicket_->setScale(1);
    flyingTicket_->setPosition(start);
    // Jump, spin and shrink end together: the shrink waits d / 3 and lasts 2 * d / 3. For d = 0.6
    // that is 0.2 seconds of waiting and 0.4 of shrinking.
    flyingTicket_->runAction(engine::Sequence::create(
        engine::Show::create(),
        engine::Spawn::create(engine::JumpTo::create(d, target, 150, 1), engine::RotateBy::create(d, 360),
                              engine::Sequence::create(engine::DelayTime::create(d / 3), engine::ScaleTo::create(2 * d / 3, 0.8f))),
        engine::Hide::create(), engine::DelayTime::create(0.1f), engine::CallFunc::create([this, box] {
            playSoundEffect("glassIsLan_two_web");
            playOpenBoxOpening(box);
        })));
}

// Starts the lid frames, adds the effect after 0.16667 seconds and shows the contents 0.5 seconds
// later. The effect is optional: if it fails to load, the contents still appear, which matters
// because the later steps are the ones that clear busy_.
void OpenBoxEventPanel::playOpenBoxOpening(int box) {
    Box& b = boxes_[static_cast<std::size_t>(box)];
    if (b.timeline) b.timeline->gotoFrameAndPlay(70, 95, false);
    show(b.rewardAnchor, false);
    const engine::Vec2 at = worldOf(b.rewardAnchor);
    runAfterDelay(this, [this, box, at] {
        auto effect = engine::loadSceneWithTimeline(poolString(3068));
        if (effect) {
            effect.root->setPosition(convertToNodeSpace(at));
            addChild(effect.root.get(), 3);
            effect.timeline->gotoFrameAndPlay(0, false);
        }
        engine::RefPtr<engine::Node> node = effect ? effect.root : nullptr;
        runAfterDelay(this, [this, box, node] {
            showOpenBoxContents(box);
            if (node) node->removeFromParent();
        }, 0.5f);
    }, 0.16667f);
}

// Shows what last_ holds and then splits: a plain box flies its reward and ends, a key box flies
// reward and key and passes on to payBoard.
void OpenBoxEventPanel::showOpenBoxContents(int box) {
    auto contents = engine::loadSceneWithTimeline(poolString(3069));
    const engine::Vec2 at = worldOf(boxes_[static_cast<std::size_t>(box)].rewardAnchor);
    if (!contents) {
        // The chain ends here without the scene, so input must be given back; the reward itself
        // was already granted.
        busy_ = false;
        return;
    }
    addChild(contents.root.get(), 4);
    contents.timeline->gotoFrameAndPlay(0, 105, false);
    if (engine::Node* bg = sub(contents.root.get(), 2)) {
        auto dim = engine::LayerColor::create({0, 0, 0, 170}, bg->getContentSize().width, bg->getContentSize().height);
        dim->setScale(1.2f);
        bg->addChild(dim.get(), -1);
    }
    engine::Node* plain = sub(contents.root.get(), 3072);
    engine::Node* key = sub(contents.root.get(), 3073);
    show(plain, false);
    show(key, false);
    engine::Node* layout = contents.root.get();
    // The flights are drawn on the parent, and the reference captured by the callbacks keeps it
    // alive until they have run.
    engine::RefPtr<engine::Node> home(getParent());
    // A copy, because last_ is overwritten by the next opening, which can begin while delayed
    // callbacks of this one are pending.
    const OpenBoxOpening o = last_;
    if (!o.keyBox) {
        if (plain) {
            plain->setPosition(layout->convertToNodeSpace(at));
            plain->setVisible(true);
        }
        engine::Node* holder = sub(plain, 9);
        if (auto icon = holder ? rewardIcon(o.reward, 0.8f, true) : nullptr) holder->addChild(icon.get());
        layout->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.8333f), engine::CallFunc::create([this, holder, home, o, at] {
                show(holder, false);
                flyShown(home.get(), o.reward, {at.x, at.y + 40}, 0.6f, true);
                // Input returns as soon as the reward takes off, so another box can be opened
                // during the flight. The labels are refreshed only later, after 1.5 seconds for
                // coins and 1 second for other items.
                busy_ = false;
                runAfterDelay(this, [this] { refreshOpenBoxPanel(); }, o.reward.item == kItemCoins ? 1.5f : 1.0f);
            }),
            engine::DelayTime::create(1.0f), engine::RemoveSelf::create()));
        return;
    }
    if (key) {
        key->setPosition(layout->convertToNodeSpace(at));
        key->setVisible(true);
    }
    engine::Node* coinHolder = sub(key, 854);
    engine::Node* keyHolder = sub(key, 855);
    if (auto icon = coinHolder ? rewardIcon(o.reward, 0.8f, true) : nullptr) coinHolder->addChild(icon.get());
    if (auto icon = keyHolder ? rewardIcon({kItemOpenBoxKeys, 1}, 0.8f, true) : nullptr) keyHolder->addChild(icon.get());
    const float off = static_cast<float>(layoutShiftX());
    // A key box keeps busy_ set for the whole sequence. The reward leaves at 0.5 seconds, the key
    // at 0.8333, the crown pulses at 1.5 and payBoard runs at about 1.6667.
    layout->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.5f), engine::CallFunc::create([coinHolder, home, o] {
            show(coinHolder, false);
            flyShown(home.get(), o.reward, worldOf(coinHolder), 0.6f, true);
        }),
        engine::DelayTime::create(0.3333f), engine::CallFunc::create([keyHolder, home, off] {
            show(keyHolder, false);
            const engine::Vec2 from = worldOf(keyHolder);
            // The single key is drawn flying to two places at once; the second target is measured
            // from the right edge of the screen.
            showItemShownFlight(kItemOpenBoxKeys, home.get(), from, {off + 497, 36.9f}, 1, 0.8f, false);
            showItemShownFlight(kItemOpenBoxKeys, home.get(), from, {static_cast<float>(screenSize) - 56, 236}, 1, 0.8f, false);
        }),
        engine::DelayTime::create(0.6667f), engine::CallFunc::create([this] {
            if (crown_)
                crown_->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1333f, 1.05f), engine::DelayTime::create(0.75f),
                                                           engine::ScaleTo::create(0.1667f, 0.95f)));
            if (auto sparkle = engine::loadSceneWithTimeline(poolString(3065)); sparkle && rewardArea_ && crown_) {
                sparkle.root->setPosition(crown_->getPosition() + engine::Vec2{-1, 0});
                sparkle.root->setScale(0.45f);
                rewardArea_->addChild(sparkle.root.get());
                sparkle.timeline->gotoFrameAndPlay(0, 45, false);
                sparkle.root->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::RemoveSelf::create()));
            }
        }),
        engine::DelayTime::create(0.16667f), engine::CallFunc::create([this] { payBoard(); }), engine::RemoveSelf::create()));
}

// Flies the two board rewards 0.2 seconds apart, moves the progress bar and then opens the popup
// that continues the game. It works from last_, so it must run before another box is opened.
void OpenBoxEventPanel::payBoard() {
    engine::RefPtr<engine::Node> home(getParent());
    const OpenBoxOpening o = last_;
    flyShown(home.get(), o.boardRewards[0], worldOf(rewardSlots_[0]), 0.6f, false);
    // The slot's place is read now, so the delayed flight doesn't depend on where the slot is by
    // then.
    const engine::Vec2 second = worldOf(rewardSlots_[1]);
    runAfterDelay(this, [home, o, second] { flyShown(home.get(), o.boardRewards[1], second, 0.6f, false); }, 0.2f);
    animateOpenBoxBoardProgress();
    // The grand prize leads to the congratulations popup after 1.5 seconds and sets no box to add.
    // Other key boxes store one and open the chest popup after 1 second. Both paths clear busy_
    // even if the popup is already open.
    if (o.grandPrize) {
        runAfterDelay(this, [this] {
            openOnParent<OpenBoxCongratsPopup>(poolString(kOpenBoxCongratsName));
            busy_ = false;
        }, 1.5f);
    } else {
        toAdd_ = o.addedBox;
        runAfterDelay(this, [this] {
            openOnParent<OpenBoxChestOfFortunePopup>(poolString(kOpenBoxChestName));
            busy_ = false;
        }, 1.0f);
    }
}

void OpenBoxEventPanel::animateOpenBoxBoardProgress() {
    shownBoard_ = openBoxBoardIndex();
    setLabelText(boardLabel_, std::to_string(openBoxBoard()) + "/20");
    // The clamp holds the bar between 0 and 100 percent: 13 boards give 65. The text above it
    // shows the unclamped number.
    const float to = static_cast<float>(std::clamp(openBoxBoard(), 0, 20)) / 20.0f * 100.0f;
    if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(progressBar_))
        bar->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::ui::LoadingBarTo::create(0.3f, to)));
}

// Moves the screen to the next board and must follow payBoard, which sets toAdd_. The labels and
// background change at once, while the reward icons wait 0.6667 seconds behind their own
// animation.
void OpenBoxEventPanel::startNextOpenBoxBoard() {
    playSoundEffect("glassIsLan_ano_northern");
    busy_ = true;
    timeline()->gotoFrameAndPlay(95, 115, false);
    if (rewardTimeline_) rewardTimeline_->gotoFrameAndPlay(0, 114, false);
    for (int i = 0; i < kOpenBoxBoxes; ++i) {
        Box& b = boxes_[static_cast<std::size_t>(i)];
        if (!b.timeline) continue;
        const int m = mirror_[static_cast<std::size_t>(i)];
        // Opened boxes play frames 100 to 136 and count as closed from here on; boxes that were
        // still closed play 160 to 196. State 0 plays nothing, so a box not yet on the board stays
        // hidden.
        if (m == 2) b.timeline->gotoFrameAndPlay(100, 136, false);
        else if (m == 1) b.timeline->gotoFrameAndPlay(160, 196, false);
        if (m == 2) mirror_[static_cast<std::size_t>(i)] = 1;
    }
    const int k = toAdd_;
    runAfterDelay(this, [this, k] {
        refreshOpenBoxBoardRewards();
        // With no box to add, for instance when toAdd_ is still -1, the board is complete after
        // the reward refresh and input is released.
        if (k < 1 || k > kOpenBoxBoxes) {
            busy_ = false;
            return;
        }
        // The record already holds the new box (stored with the key box); here it appears.
        Box& b = boxes_[static_cast<std::size_t>(k - 1)];
        // toAdd_ counts from 1, so the value 4 reveals boxes_[3]. The mirror must say closed, or
        // the next change of board would play no frames for it.
        mirror_[static_cast<std::size_t>(k - 1)] = 1;
        show(b.node, true);
        if (b.timeline) b.timeline->gotoFrameAndPlay(5, 27, false);
        if (auto sparkle = engine::loadSceneWithTimeline(poolString(3065)); sparkle && b.appear) {
            sparkle.root->setScale(0.9f);
            b.appear->addChild(sparkle.root.get());
            sparkle.timeline->gotoFrameAndPlay(0, 45, false);
            engine::Node* area = rewardArea_;
            sparkle.root->runAction(engine::Sequence::create(
                engine::DelayTime::create(0.6667f), engine::CallFunc::create([area] {
                    if (auto* guide = TutorialGuideLayer::shared()) guide->showOpenBoxGuideStep3(area);
                }),
                engine::RemoveSelf::create()));
        }
        // Input comes back 0.6667 + 0.8333 = 1.5 seconds after the start. Clearing toAdd_ keeps a
        // later call from revealing the same box again.
        runAfterDelay(this, [this] {
            busy_ = false;
            toAdd_ = -1;
        }, 0.8333f);
    }, 0.6667f);
    refreshOpenBoxPanel();
    showBackground();
}

// Jumps straight to the stored state without animation. Each box is first shown and rewound, then
// showBoxByState has the last word on visibility and frame and brings mirror_ back in line with
// the record.
void OpenBoxEventPanel::redrawOpenBoxBoards() {
    for (int i = 0; i < kOpenBoxBoxes; ++i) {
        Box& b = boxes_[static_cast<std::size_t>(i)];
        show(b.node, true);
        if (b.timeline) b.timeline->gotoFrameAndPause(0);
        showBoxByState(i, openBoxBoxState(i));
    }
    shownBoard_ = openBoxBoardIndex();
    setLabelText(boardLabel_, std::to_string(openBoxBoardIndex()) + "/20");
    setBarPercent(progressBar_, static_cast<float>(openBoxBoardIndex()) / 20.0f * 100.0f);
    refreshOpenBoxBoardRewards();
    refreshOpenBoxPanel();
}

}  // namespace game
