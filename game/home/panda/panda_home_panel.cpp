// The panda home's main screen: the board of blocks over the hidden item, prize, phases, buttons.
#include "game/home/panda/panda_home_panel.h"
#include "game/progress/guide/guide_overlay.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/core/director.h"
#include "engine/core/notifications.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/input/touch_listener.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/sprite_frame.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/platform/log.h"
#include "engine/ui/button.h"
#include "game/app/formats.h"
#include "game/app/node_helpers.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/home/decoration/home_ui.h"
#include "game/home/panda/panda_home_found.h"
#include "game/home/panda/panda_home_popups.h"
#include "game/home/panda/panda_home_shop.h"
#include "game/home/panda/panda_home_state.h"
#include "game/home/panda/panda_home_ui.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/items/reward_flight.h"

namespace game {
namespace {

// Runs the event's main screen, where plays are spent to open blocks until the hidden item is
// uncovered. init builds the scene, board and touch listener, then either resumes an unfinished
// find or claim or frees the board. A touch picks a block when it begins and opens it when it
// ends; the block's gold and the find are recorded at once, and popups and flights follow as show.
// busy_ locks the board and buttons during those waits, and buildPandaHomeBoard releases it.
// blocks_ holds the blocks still closed, while cells_ tells whether the item is free.
enum Tag { kClose = 0, kHelp = 1, kRewardList = 2, kShop = 3, kCollection = 4 };
constexpr const char* kCatalog = "fat_decorate_home.csv";

// Does nothing when the slot or the icon is missing, so a reward without an icon leaves its slot
// empty.
void setIcon(engine::Node* slot, engine::RefPtr<engine::Node> icon, float scale) {
    if (!slot || !icon) return;
    icon->setScale(scale);
    slot->addChild(icon.get());
}

// Finds the child named "Text" inside the icon and sizes or hides it; an icon without one is left
// as it is.
void scaleText(engine::Node* icon, float scale, bool visible = true) {
    if (!icon) return;
    if (engine::Node* t = engine::findChild(icon, "Text")) {
        t->setScale(scale);
        t->setVisible(visible);
    }
}

}  // namespace

float pandaShift() { return static_cast<float>(layoutShiftX()); }

// Null means no home, a panel already open under this name, or a failed init. The pointer returned
// does not own the panel: the local RefPtr ends with this function.
PandaHomeEventPanel* openPandaHomePanel(engine::Node* home) {
    if (!home || home->getChildByName(poolString(kPandaPanelName))) return nullptr;
    auto panel = Popup::create<PandaHomeEventPanel>();
    if (!panel) return nullptr;
    addPopupOnce(home, panel.get(), poolString(kPandaPanelName));
    return panel.get();
}

// Fails when the popup scene or the board node is missing; most other nodes are tested before use.
// The block count per side and the scale are set first and worked out again by
// buildPandaHomeBoard, which follows the item found last.
bool PandaHomeEventPanel::init() {
    n_ = pandaBlockRowCol(pandaHomeItemsFound());
    s_ = pandaHomeBoardScale(n_);
    PopupFrame frame;
    frame.openTo = 50;
    frame.closeFrom = 70;
    if (!Popup::init(poolString(kPandaPanelScene), frame)) return false;
    engine::Node* r = root();
    const float shift = pandaShift();
    if (shift > 0) {
        if (engine::Node* bg = homeChild(r, 317)) bg->setScale(1.2f);
    }
    if (engine::Node* holder = homeChild(r, 2027)) {
        // The close button moves right with its holder on a wide screen, as the help holder below
        // moves left by the same shift.
        holder->setPositionX(holder->getPositionX() + shift);
        closeButton_ = homeChildPath(holder, {2028, 7});
    }
    if (auto* close = dynamic_cast<engine::ui::Button*>(closeButton_)) {
        close->setTag(kClose);
        styleCloseButton(close);
    }
    if (engine::Node* holder = homeChild(r, 2030)) {
        // Shifted once, with its holder, to the screen's left edge: shifted again it lies off a wide screen.
        holder->setPositionX(holder->getPositionX() - shift);
        if (engine::Node* help = homeChild(holder, 327)) help->setTag(kHelp);
    }
    content_ = homeChild(r, 3);
    engine::Node* header = content_ ? homeChildPath(content_, {321, 328}) : nullptr;
    if (header) {
        if (engine::Node* list = homeChild(header, 2039)) {
            list->setTag(kRewardList);
            setTextFromString(engine::findChild(list, "text"), localizedFromCatalog(kCatalog, 18));
        }
        if (engine::Node* shop = homeChild(header, 19)) shop->setTag(kShop);
        homeShowTitle(homeChild(header, 5), homeChild(header, 6));
        setTextFromId(homeChild(header, 6), 640);
        for (int i = 0; i < 3; ++i) {
            HomeReward prize = pandaTopReward(i);
            auto icon = getItemIconNode(prize.kind, prize.count, 20, false);
            // The first prize is drawn smaller and with its own number hidden, because its amount
            // stands in a separate label below, written with thousands separators.
            setIcon(homeChild(header, 334, i + 1), icon, i == 0 ? 0.32f : 0.4f);
            scaleText(icon.get(), 1.2f, i != 0);
        }
        homeSetText(homeChild(header, 2038), formatThousands(pandaTopReward(0).count));
        plays_ = homeChild(header, 479);
    }
    if (engine::Node* second = content_ ? homeChildPath(content_, {321, 352}) : nullptr) {
        // Carries the same tag as the header's shop button, so both reach the same case in
        // onButton.
        second->setTag(kShop);
        shopIcon_ = homeChild(second, 3353);
        if (shopIcon_) setTextFromString(homeChild(shopIcon_, 1381), localizedFromCatalog(kCatalog, 22));
    }
    if (engine::Node* right = homeChild(r, 694)) {
        float w = static_cast<float>(screenSize);
        // From a width of 1200 up the node follows the shift. Below that it moves left by half of
        // what is missing from 1280: at 1100 it is 100 - 180 / 2 = 10.
        right->setPositionX(w >= 1200 ? shift : 100.0f - (1280.0f - w) / 2.0f);
        if (engine::Node* collect = homeChild(right, 2054)) {
            collect->setTag(kCollection);
            homeShowTitle(homeChild(collect, 3364), homeChild(collect, 3365));
            setTextFromIdArg(homeChild(collect, 3365), 658, 2);
            collected_ = homeChild(collect, 2057);
        }
    }
    strip_ = homeChildPath(r, {322, 2047});
    if (strip_) {
        setTextFromId(homeChild(strip_, 2051), 641);
        phaseBar_ = homeChild(strip_, 229);
        phaseCount_ = homeChild(strip_, 2053);
        for (int i = 0; i < kPandaPhases; ++i) {
            setTextFromString(homeChild(strip_, 2049, i + 1), localizedString(257) + " " + std::to_string(i + 1));
        }
    }
    board_ = homeChildPath(r, {324, 2058});
    if (!board_) return false;
    for (int e = 2059; e <= 2062; ++e) {
        if (engine::Node* mark = board_->getChildByName(poolString(e))) mark->setVisible(false);
    }
    // The sheet has to be in the cache before the next line asks for a frame by name.
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(kPandaItemSheet);
    item_ = engine::Sprite::createWithSpriteFrameName(pandaItemBoardFrame(pandaHomeItemsFound()));
    // An empty sprite stands in when the frame is not found, so the lines below and later board
    // builds have a node to work on.
    if (!item_) item_ = engine::Sprite::create();
    item_->setAnchorPoint({0.5f, 0.5f});
    board_->addChild(item_.get());

    onTags({kClose, kHelp, kRewardList, kShop, kCollection}, [this](int tag) { onButton(tag); });
    buildPandaHomeBoard();
    // Must come after buildPandaHomeBoard, which sets busy_ to false; the other way round the
    // board would take touches during the opening.
    busy_ = true;  // until the opening settles
    refreshPandaHomePanel();
    // Shop button, a tap without plays and the last play spent all post this request, so the shop
    // opens from one place.
    engine::Notifications::instance().observe(this, kPandaShopRequest, [this](engine::Ref*) { openPandaHomeShop(); });

    listener_ = engine::TouchListener::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](engine::Touch* t) { return onBoardTouchBegan(t->getLocation()); };
    listener_->onTouchEnded = [this](engine::Touch*) { onBoardTouchEnded(); };
    // On the dimming layer, behind every button of the panel: the board hears only the touches that
    // no button took, so the close, help and shop buttons keep theirs.
    engine::Node* dim = child(poolString(2)) ? child(poolString(2))->getChildByName("PopupBackdrop") : nullptr;
    engine::TouchDispatcher::instance().addListener(listener_, dim ? dim : board_);

    // The checks run from the earliest unfinished step to the latest: a find whose popup is still
    // due, then a claim for an earlier phase, then the last phase. Each one returns with busy_
    // still true, so the board stays locked until a rebuild frees it.
    if (pandaHomePendingFind(nullptr)) {
        // A find the app stopped after: its popup and the album come again (the coins are paid).
        busy_ = true;
        runAfterDelay(this, [this] { openItemFound(false); }, 0.583f);
        return true;
    }
    // The last phase is left out here because the next check handles it. A negative result means
    // no claim is waiting.
    if (const int phase = pandaHomePendingPhaseClaim(); phase >= 0 && phase < kPandaPhases - 1) {
        // A finished phase left unclaimed: its claim is offered again.
        busy_ = true;
        runAfterDelay(this, [this] { openPandaHomeCongrats(getParent()); }, 0.583f);
        return true;
    }
    if (pandaHomePhase() >= kPandaPhases) {
        // All 30 found but the last phase never claimed (the app stopped in between): offer the
        // claim again, which pays the phase and the grand prize and restarts the board.
        busy_ = true;
        runAfterDelay(this, [this] { openPandaHomeCongrats(getParent()); }, 0.583f);
        return true;
    }
    // The ordinary opening: the board is freed after 0.583 s, the same wait the resumed steps use
    // before their popup.
    runAfterDelay(this, [this] {
        busy_ = false;
        if (pandaHomeGuideStep() == 1) {
            for (const auto& b : blocks_)
                if (b.row == 0 && b.column == 1)
                    if (auto* guide = TutorialGuideLayer::shared()) guide->showPandaHomeGuideStep1(b.node.get());
        }
        startShopIconLoop();
    }, 0.583f);
    return true;
}

void PandaHomeEventPanel::pandaHomeShowCollectGuide() {
    if (auto* guide = TutorialGuideLayer::shared()) guide->showPandaHomeGuideStep3(strip_);
}

void PandaHomeEventPanel::startShopIconLoop() {
    if (!shopIcon_) return;
    using namespace engine;
    // One round lasts about 8.67 s: four scale steps of 2 s, then a shake of 0.667 s. It ends at
    // scale 1 and angle 0, so the next round starts without a jump.
    auto loop = RepeatForever::create(Sequence::create(
        ScaleTo::create(2.0f, 1.04f), ScaleTo::create(2.0f, 1.0f), ScaleTo::create(2.0f, 1.04f),
        ScaleTo::create(2.0f, 1.0f), RotateTo::create(0.133f, -8.0f), RotateTo::create(0.2f, 6.0f),
        RotateTo::create(0.167f, -4.0f), RotateTo::create(0.1f, 2.0f), RotateTo::create(0.067f, 0.0f)));
    loop->setTag(1);
    shopIcon_->runAction(loop);
}

// Draws the board for the current item from the saved state, both at the opening and after a find.
// It clears busy_, so a caller that wants the board locked must set it again afterwards.
void PandaHomeEventPanel::buildPandaHomeBoard() {
    busy_ = false;
    const int item = pandaHomeItemsFound();
    n_ = pandaBlockRowCol(item);
    s_ = pandaHomeBoardScale(n_);
    for (auto& b : blocks_) {
        b.node->setVisible(false);
        b.node->removeFromParent();
    }
    blocks_.clear();
    if (item_) {
        item_->setSpriteFrame(pandaItemBoardFrame(item));
        // The new frame is set first, because the placing works from the sprite's content size.
        item_->setPosition(placePandaHomeItem(item_->getContentSize()));
    }
    auto [row, column] = pandaHomeItemCell();
    // The map of the item's shape on the board. Cells without a block are zeroed in the loop
    // below, and onBoardTouchEnded zeroes one more with each block it opens.
    cells_ = pandaHomeShapeMap(item, n_, row, column);
    for (int i = 0; i < n_; ++i) {
        for (int j = 0; j < n_; ++j) {
            // k numbers the cells row by row and is the key of the saved state. With 5 cells a
            // side, row 2 and column 3 give 2 * 5 + 3 = 13; the sum 5 is odd, so the kind is 4.
            // Neighbouring blocks thus alternate in look.
            const int k = i * n_ + j;
            const int kind = (i + j) % 2 == 0 ? 3 : 4;
            auto block = engine::Sprite::create(kind == 3 ? "device/lady/everything/conc_careless.png"
                                                          : "device/lady/everything/conc_guard.png");
            block->setAnchorPoint({0.5f, 0.5f});
            block->setPosition(pandaHomeCellCentre(i, j, n_));
            block->setScale(s_);
            block->setVisible(false);
            board_->addChild(block.get(), 1);
            if (pandaHomeBlockPresent(k)) {
                block->setVisible(true);
                // A block joins blocks_ only when the state says it is still closed, so an opened
                // cell cannot be touched.
                blocks_.push_back({block, k, i, j, kind});
            } else {
                cells_[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = 0;
            }
        }
    }
    showPhaseStrip();
}

void PandaHomeEventPanel::showPhaseStrip() {
    if (!strip_) return;
    const int p = pandaHomePhase();
    // The four reward icons are made again only when the phase has changed since the last drawing;
    // the titles below are set on each call.
    if (p != drawnPhase_) {
        for (int i = 0; i < 4; ++i) {
            engine::Node* slot = homeChild(strip_, 2050, i + 1);
            if (!slot) continue;
            slot->removeAllChildren();
            HomeReward r = pandaChapterReward(p, i);
            setIcon(slot, getItemIconNode(r.kind, r.count, 18, false), 0.42f);
        }
    }
    for (int i = 0; i < kPandaPhases; ++i) {
        engine::Node* picture = strip_->getChildByName(poolStringWith(2048, i + 1));
        engine::Node* text = strip_->getChildByName(poolStringWith(2049, i + 1));
        if (picture) picture->setVisible(false);
        if (text) text->setVisible(false);
        // Every picture and text is hidden first and the current phase's pair shown again. Once
        // the phase number reaches kPandaPhases no pair matches, and all stay hidden.
        if (i == p) homeShowTitle(picture, text);
    }
    drawnPhase_ = p;
}

void PandaHomeEventPanel::refreshPandaHomePlays() { homeSetText(plays_, std::to_string(pandaHomePlays().plays)); }

// Updates the numbers and the bar but not the blocks or the strip's icons, so it can follow a
// purchase in the middle of a board.
void PandaHomeEventPanel::refreshPandaHomePanel() {
    refreshPandaHomePlays();
    homeSetText(collected_, std::to_string(pandaHomeItemsFound()) + "/" + std::to_string(pandaHomeItemTotal()));
    const int size = pandaHomePhaseSize();
    const int done = pandaHomeItemsInPhase();
    // Integer division rounds down, so 2 of 7 shows 28 percent. A phase size of 0 shows an empty
    // bar instead of dividing by it.
    homeSetPercent(phaseBar_, size > 0 ? static_cast<float>(done * 100 / size) : 0.0f);
    homeSetText(phaseCount_, std::to_string(done) + "/" + std::to_string(size));
}

void PandaHomeEventPanel::rebuildPandaHomeBoard() {
    buildPandaHomeBoard();
    refreshPandaHomePanel();
}

// Returns true on every path, so with swallowing on, a touch that reaches the board goes no
// further, even while it is locked or misses the blocks.
bool PandaHomeEventPanel::onBoardTouchBegan(engine::Vec2 world) {
    if (busy_ || isClosing()) return true;
    picked_ = -1;
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        engine::Node* node = blocks_[i].node.get();
        engine::Vec2 corner = node->convertToWorldSpace({0, 0});
        engine::Size size = node->getContentSize();
        // The size is scaled by s_ by hand, since the content size is the unscaled one: a block
        // 100 wide at scale 0.8 covers 80. This holds while nothing above the block is scaled too.
        engine::Rect rect{corner, {size.width * s_, size.height * s_}};
        if (!rect.containsPoint(world)) continue;
        picked_ = static_cast<int>(i);
        if (pandaHomePlays().plays <= 0) {
            // The pick is dropped along with the shop request, so lifting the finger opens
            // nothing.
            picked_ = -1;
            engine::Notifications::instance().post(kPandaShopRequest);
        }
        break;
    }
    return true;
}

// Opens the block picked when the touch began, wherever the finger is lifted. The index is checked
// again because blocks_ may have changed in between.
void PandaHomeEventPanel::onBoardTouchEnded() {
    if (busy_ || isClosing() || picked_ < 0 || picked_ >= static_cast<int>(blocks_.size())) return;
    if (pandaHomePlays().plays <= 0) return;
    // A copy, not a reference: the entry is erased from blocks_ below, and the copy's RefPtr keeps
    // the node alive until it has left the board.
    Block b = blocks_[static_cast<std::size_t>(picked_)];
    picked_ = -1;
    b.node->setVisible(false);
    cells_[static_cast<std::size_t>(b.row)][static_cast<std::size_t>(b.column)] = 0;
    pandaHomeAddTickets(-1);
    refreshPandaHomePlays();
    breakBlock(b);
    pandaHomeOpenBlock(b.k);
    // Must run while the block is still on the board, because the glow starts from the block's
    // place in the world.
    const bool gold = tryPandaHomeGold(b.node.get());
    blocks_.erase(std::find_if(blocks_.begin(), blocks_.end(), [&](const Block& x) { return x.k == b.k; }));
    b.node->removeFromParent();

    if (!pandaHomeItemUncovered(cells_)) {
        // With the item still covered and no plays left, the board locks for 1.2 s so the break
        // can be seen, then frees itself and asks for the shop.
        if (pandaHomePlays().plays <= 0) {
            busy_ = true;
            runAfterDelay(this, [this] {
                busy_ = false;
                engine::Notifications::instance().post(kPandaShopRequest);
            }, 1.2f);
        } else if (pandaHomeGuideStep() == 2) {
            runAfterDelay(this, [this] {
                auto* guide = TutorialGuideLayer::shared();
                // The parent of the count label is the collection button, which is what the guide
                // points at.
                if (guide && collected_) guide->showPandaHomeGuideStep2(collected_->getParent());
            }, 1.0f);
        }
        return;
    }
    busy_ = true;
    // The find is settled now, in the step that opened its last block: coins paid, reward kept.
    pandaHomeRecordFind(rollPandaHomeFoundReward(pandaHomeItemsFound()));
    // The popup waits 3.08 s after gold instead of 1 s, since the coin shower only starts about
    // 1.2 s after the block opens.
    runAfterDelay(this, [this, gold] { openItemFound(gold); }, gold ? 3.08f : 1.0f);
    pandaHomeSetItemCell(-1, -1);
}

// Show only: it changes no saved state, and a missing scene costs just the effect. The pieces take
// the place and scale of the block, so they cover the same cell.
void PandaHomeEventPanel::breakBlock(const Block& b) {
    playSoundEffect("glassIsLan_arb_application");
    auto loaded = engine::loadSceneWithTimeline(poolString(kPandaBlockBreakScene));
    if (!loaded) return;
    board_->addChild(loaded.root.get(), 1);
    loaded.root->setScale(s_);
    loaded.root->setPosition(b.node->getPosition());
    loaded.timeline->gotoFrameAndPlay(0, 50, false);
    engine::Node* a = homeChild(loaded.root.get(), 3381);
    engine::Node* c = homeChild(loaded.root.get(), 3382);
    // One of the two sets of pieces is shown, matching the block's own look: the first for kind 3,
    // the second for kind 4.
    if (a) a->setVisible(b.kind != 4);
    if (c) c->setVisible(b.kind == 4);
    // The effect removes itself after 0.833 s, which is 50 frames at 60 a second.
    loaded.root->runAction(engine::Sequence::create(engine::DelayTime::create(0.833f), engine::RemoveSelf::create()));
}

// Returns whether gold was paid, not whether it was shown: a missing glow or parent still gives
// true, so the caller waits the longer time.
bool PandaHomeEventPanel::tryPandaHomeGold(engine::Node* block) {
    const int amount = rollPandaHomeGold(pandaHomeGuideStep());
    if (amount == 0) return false;
    // Paid with the block's opening; the glow and the coin shower only show it.
    addCoins(amount);
    engine::Node* parent = getParent();
    auto glow = getItemGlowNode(kItemCoins, amount, 15, true, false, 1.0f);
    if (!glow || !parent) return true;
    glow->setScale(0.1f);
    glow->setVisible(false);
    engine::Vec2 corner = block->convertToWorldSpace({0, 0});
    engine::Size size = block->getContentSize();
    // The world corner plus half the scaled size is the block's centre: corner x 300, width 100
    // and scale 0.8 give 340. It is then turned into the panel's own space, where the glow is
    // added.
    glow->setPosition(convertToNodeSpace({corner.x + size.width * s_ / 2, corner.y + size.height * s_ / 2}));
    addChild(glow.get());
    const float shift = pandaShift();
    // The callback holds its own reference, so the parent still exists when the shower starts on
    // it.
    engine::RefPtr<engine::Node> home(parent);
    // The glow waits 0.1 s, jumps to the middle for 0.6 s and rests 0.5 s; then the sound and the
    // shower start together and it is removed.
    glow->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.1f), engine::Show::create(),
        engine::Spawn::create(engine::JumpTo::create(0.6f, {640 + shift, 340}, 150, 1), engine::ScaleTo::create(0.6f, 1.0f)),
        engine::DelayTime::create(0.5f), engine::CallFunc::create([home, amount, shift] {
            playSoundEffect("thusactually");
            showCoinsShownFlight(home.get(), {640 + shift, 330}, {65, 600}, amount);
        }),
        engine::RemoveSelf::create()));
    return true;
}

// The popup is a child of the panel itself, unlike the album and the claim, and its name keeps a
// second one from opening.
void PandaHomeEventPanel::openItemFound(bool /*gold*/) {
    if (getChildByName(poolString(kPandaFoundName))) return;
    if (auto popup = Popup::create<PandaHomeItemFoundPopup>()) {
        addChild(popup.get(), 1);
        popup->setName(poolString(kPandaFoundName));
    }
}

// Start and target are both brought into the space of content_, since the item's position counts
// from its own parent and the target is a point on the screen.
void PandaHomeEventPanel::flyFoundItemToCollection() {
    if (!content_ || !item_) return;
    engine::Vec2 start = content_->convertToNodeSpace(item_->getParent()->convertToWorldSpace(item_->getPosition()));
    engine::Vec2 target = content_->convertToNodeSpace({1000 + pandaShift(), 282});
    auto sprite = engine::Sprite::createWithSpriteFrameName(pandaItemBoardFrame(pandaHomeItemsFound()));
    if (!sprite) sprite = engine::Sprite::create();
    engine::Size size = item_->getContentSize();
    sprite->setPosition({start.x + 0.45f * size.width, start.y + 0.45f * size.height});
    sprite->setScale(0.9f);
    content_->addChild(sprite.get(), 1);
    // The time follows the distance at 460 units a second, so the speed is the same from any cell:
    // 690 units take 1.5 s.
    float t = std::hypot(target.x - start.x, target.y - start.y) / 460.0f;
    sprite->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::JumpTo::create(t, target, 120, 1), engine::ScaleTo::create(t, 0.35f)),
        engine::Hide::create(), engine::DelayTime::create(0.5f), engine::CallFunc::create([this] {
            // Set before the album is opened, so that it is already true while the album is being
            // built.
            PandaHomeStatics::bCollectBlock = true;
            openPandaHomeCollection(getParent());
        }),
        engine::RemoveSelf::create()));
}

void PandaHomeEventPanel::openOnParent(engine::RefPtr<engine::Node> popup, int nameEntry) {
    engine::Node* parent = getParent();
    if (!parent || !popup) return;
    addPopupOnce(parent, popup.get(), poolString(nameEntry), 1);
}

void PandaHomeEventPanel::openPandaHomeShop() { openPandaHomeShopOn(getParent()); }

// While busy_ is set no button works, the close button included. Any tag without a case of its own
// closes the panel, which is how kClose is handled.
void PandaHomeEventPanel::onButton(int tag) {
    if (busy_) return;
    switch (tag) {
    case kHelp:
        playSoundEffect(kClickSound);
        openPandaHomeHelp(getParent());
        break;
    case kRewardList: openPandaHomeRewardList(getParent()); break;
    case kShop: engine::Notifications::instance().post(kPandaShopRequest); break;
    case kCollection: openPandaHomeCollection(getParent()); break;
    default: close(); break;
    }
}

// A second call does nothing. The listener is removed before the base class closes, so the board
// hears no touch while the panel goes away.
void PandaHomeEventPanel::close() {
    if (isClosing()) return;
    homeSetEnabled(closeButton_, false);
    if (shopIcon_) shopIcon_->stopAllActions();
    if (listener_) engine::TouchDispatcher::instance().removeListener(listener_.get());
    Popup::close();
}

}  // namespace game
