// HomeScreen: the home decoration board of covered blocks over the hidden piece.
#include "game/home/decoration/home_screen.h"

#include "game/home/decoration/home_completion_state.h"

#include "game/home/decoration/home_completion_popups.h"

#include <algorithm>
#include <cstdio>

#include "engine/actions/actions.h"
#include "engine/core/notifications.h"
#include "engine/fx/skeleton_node.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/sprite_frame.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/scene_loader.h"
#include "game/app/formats.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/home/decoration/home_collect_popups.h"
#include "game/home/decoration/home_popups.h"
#include "game/home/decoration/home_rewards.h"
#include "game/home/decoration/home_ui.h"
#include "game/home/decoration/room_build_panel.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/items/coins.h"

namespace game {
namespace {

// Runs the board on which tickets uncover blocks until the hidden piece is found. init binds the
// scene's widgets once, and buildHomeBoard then lays the blocks out from stored state. A touch
// selects a block when it begins and opens it when it ends; the outcome is stored at once and
// timed actions show it. While busy_ is set, touches, buttons and closing are ignored. A found
// piece goes through resumeFoundPiece, both after an opening and at screen start, so an
// interrupted find continues. Popups go to the screen's parent under fixed names, which keeps each
// single.
constexpr const char* kCatalog = "fat_decorate_home.csv";
constexpr const char* kShopRequest = "show_layer_panda_home_shop";
constexpr const char* kItemSheet = "device/deaf/hot/decorate_home_item.plist";
constexpr int kSceneEntry = 2018;
constexpr int kNameEntry = 88;

// For "cloth", 2 and "skel" the name ends in christmas_box_cloth_2.skel. The number is the block
// kind, 1 to 4.
std::string skeletonName(const char* what, int k, const char* ext) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "wit_plwomen/wit_support/christmas_box_%s_%d.%s", what, k, ext);
    return buf;
}

std::string blockPicture(int kind) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "device/deaf/cake/decorate_home_ui_box_U_%d.png", kind);
    return buf;
}

}  // namespace

engine::RefPtr<HomeScreen> HomeScreen::create() { return Popup::create<HomeScreen>(); }

std::string HomeScreen::nodeName() { return poolString(kNameEntry); }

HomeScreen* HomeScreen::find(const engine::Node* parent) {
    if (!parent) return nullptr;
    return dynamic_cast<HomeScreen*>(parent->getChildByName(nodeName()));
}

HomeScreen::~HomeScreen() = default;

// Returns the screen already open under this parent, if there is one, before looking at the time,
// so an open board is found even after the event has ended. A new one is refused once the seconds
// left are negative; 0 still opens.
HomeScreen* openHomeScreen(engine::Node* parent) {
    if (!parent) return nullptr;
    if (HomeScreen* open = HomeScreen::find(parent)) return open;
    if (homeEventSecondsLeft() < 0) return nullptr;
    auto screen = HomeScreen::create();
    if (!screen) return nullptr;
    parent->addChild(screen, 0, HomeScreen::nodeName());
    return screen.get();
}

bool HomeScreen::init() {
    // Comes before the room index is read, since the restart can change which room and piece the
    // lines below see.
    restartFinishedDiningRoom();
    busy_ = true;
    m_index = homeRoomIndex();
    n_ = homeGridSide(m_index, homeItemsFound());
    s_ = homeBoardScale(n_);

    PopupFrame frame;
    frame.openTo = 50;
    if (!Popup::init(poolString(kSceneEntry), frame)) return false;
    panel_ = homeChild(root(), 3);
    if (!panel_) return false;
    layoutForWidth();

    // Loaded before buildHomeBoard, which sets the hidden piece's sprite frame by name.
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(kItemSheet);
    bindWidgets();

    buildHomeBoard();
    // buildHomeBoard clears busy_, so it is raised again to hold off input until the opening
    // sequence below ends.
    busy_ = true;
    refreshHomeScreen();
    schedule([this](float) { homeCountdownTick(); }, 1.0f, "home_countdown");
    homeCountdownTick();
    observe(kShopRequest, [this](engine::Ref*) { onHomeShopRequest(); });
    setupTouch();

    // The guide step comes 25 frames in, and the board frees itself after 35, about 0.58 s. busy_
    // is cleared before resumeFoundPiece, because that call sets it again when a found piece is
    // waiting.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(25.0f / 60), engine::CallFunc::create([this] {
            if (homeGuideStep2() == 0) {
                showGuideNodes(true);
                if (auto* guide = TutorialGuideLayer::shared()) guide->showDecorateHomeGuideText2(guide1_);
            }
        }),
        engine::DelayTime::create(10.0f / 60), engine::CallFunc::create([this] {
            busy_ = false;
            resumeFoundPiece();
        })));
    return true;
}

// Call this just once per screen: the help button is moved relative to its current position, so a
// second call would shift it again.
void HomeScreen::layoutForWidth() {
    const float width = static_cast<float>(screenSize);
    const float shift = static_cast<float>(layoutShiftX());
    // At a width of 1100 the left group goes to 90 and the right one to -90. From 1200 up the
    // right group alone moves: 15 at 1250, -60 at 1400.
    if (width < 1200) {
        if (auto* left = homeChild(panel_, 322)) left->setPositionX((1280 - width) / 2);
        if (auto* right = homeChild(panel_, 694)) right->setPositionX((width - 1280) / 2);
    } else {
        if (auto* right = homeChild(panel_, 694)) right->setPositionX((1280 - width) / 2);
        if (width > 1280) {
            if (auto* bg = homeChild(panel_, 317)) bg->setScale(1.2f);
        }
    }
    if (auto* holder = homeChild(panel_, 2028)) holder->setPositionX(shift);
    if (auto* help = homeChildPath(panel_, {2030, 327})) help->setPositionX(help->getPositionX() - shift);
}

// Looks up the widgets once and keeps the ones that change later. A node missing from the scene
// stays null, and the code that uses it tests for that.
void HomeScreen::bindWidgets() {
    auto handler = [this](int tag) { onHomeButton(tag); };
    closeButton_ = homeChildPath(panel_, {2028, 7});
    bindTagged(closeButton_, kClose, handler);
    homeStyleCloseButton(closeButton_);
    bindTagged(homeChildPath(panel_, {2030, 327}), kHelp, handler);
    engine::Node* sign = homeChild(panel_, 2039);
    bindTagged(sign, kSignBoard, handler);
    if (sign) setTextFromString(homeChildNamed(sign, "text"), localizedFromCatalog(kCatalog, 18));
    engine::Node* tickets = homeChild(panel_, 19);
    bindTagged(tickets, kTickets, handler);
    ticketText_ = tickets ? homeChild(tickets, 479) : nullptr;
    engine::Node* getTickets = homeChild(panel_, 352);
    bindTagged(getTickets, kTickets, handler);
    if (getTickets) {
        // Order 2 keeps this in front of the board and the item layer, which are both given order
        // 1 below.
        getTickets->setLocalZOrder(2);
        setTextFromString(homeChild(getTickets, 353), localizedFromCatalog(kCatalog, 15));
    }
    engine::Node* build = homeChild(panel_, 2054);
    bindTagged(build, kBuild, handler);
    if (build) {
        homeShowTitle(homeChild(build, 2055), homeChild(build, 2056));
        setTextFromString(homeChild(build, 2056), localizedFromCatalog(kCatalog, 21));
        foundText_ = homeChild(build, 2057);
    }
    engine::Node* offer = homeChild(panel_, 2044);
    bindTagged(offer, kOffer, handler);
    if (offer) {
        offer->setLocalZOrder(2);
        setTextFromString(homeChild(offer, 1381), localizedFromCatalog(kCatalog, 22));
        countdown_ = homeChild(offer, 193);
    }
    phaseStrip_ = homeChild(panel_, 2047);
    if (phaseStrip_) {
        setTextFromId(homeChild(phaseStrip_, 2051), 641);
        progressBar_ = homeChild(phaseStrip_, 229);
        progressText_ = homeChild(phaseStrip_, 2053);
    }
    if (auto* frame = homeChild(panel_, 2063)) frame->setLocalZOrder(2);
    // Both rooms' reward boxes are filled here, once, because fillRoomRewards adds icons without
    // clearing the slots. showRoomNodes then shows just the current room's box.
    for (int room = 0; room < 2; ++room) fillRoomRewards(homeChild(panel_, 2036, room + 1), room);
    guide1_ = homeChild(root(), 2066);
    guide2_ = homeChild(root(), 2067);
    showGuideNodes(false);

    board_ = homeChild(panel_, 2058);
    if (board_) {
        board_->setScale(0.98f);
        board_->setLocalZOrder(1);
        for (int e = 2059; e <= 2062; ++e)
            if (auto* mark = homeChild(board_, e)) mark->setVisible(false);
        // The piece keeps the default order 0 in the board, under the blocks at 1 and the bonus
        // coins at 2, so the blocks hide it.
        item_ = engine::Sprite::create();
        item_->setAnchorPoint({0.5f, 0.5f});
        board_->addChild(item_);
    }
    itemLayer_ = homeChild(panel_, 2065);
    if (itemLayer_) {
        itemLayer_->setScale(0.98f);
        itemLayer_->setLocalZOrder(1);
        // One scissor and one cloth animation per block kind, made once and reused for each
        // opening. They sit in the item layer, not in the board, so afterOpen can raise them on
        // their own.
        for (int k = 1; k <= 4; ++k) {
            scissors_[k - 1] = engine::SkeletonNode::create(skeletonName("scissor", k, "skel"),
                                                            skeletonName("scissor", k, "atlas"));
            cloths_[k - 1] = engine::SkeletonNode::create(skeletonName("cloth", k, "skel"),
                                                          skeletonName("cloth", k, "atlas"));
            for (auto* sk : {scissors_[k - 1].get(), cloths_[k - 1].get()}) {
                if (!sk) continue;
                sk->setVisible(false);
                itemLayer_->addChild(sk, 3, sk == scissors_[k - 1].get() ? "box_scissor" : "box_cloth");
            }
        }
    }
}

void HomeScreen::showRoomNodes() {
    const bool living = homeRoomIndex() == 0;
    const bool dining = homeRoomIndex() == 1;
    engine::Node* livingTitle = homeChild(panel_, 2033);
    engine::Node* diningTitle = homeChild(panel_, 2034);
    engine::Node* titleText = homeChild(panel_, 6);
    // Language index 0 uses titles drawn as pictures; the others hide the pictures and show
    // catalog text.
    const bool pictures = storedLanguageIndex() == 0;
    if (livingTitle) livingTitle->setVisible(pictures && living);
    if (diningTitle) diningTitle->setVisible(pictures && dining);
    if (titleText) {
        titleText->setVisible(!pictures);
        setTextFromString(titleText, localizedFromCatalog(kCatalog, dining ? 16 : 17));
    }
    for (int room = 0; room < 2; ++room) {
        if (engine::Node* box = homeChild(panel_, 2036, room + 1)) box->setVisible(homeRoomIndex() == room);
    }
    if (engine::Node* build = homeChild(panel_, 2054)) {
        if (auto* icon = homeChildNamed(build, "Image_RoomIcon1")) icon->setVisible(living);
        if (auto* icon = homeChildNamed(build, "Image_RoomIcon2")) icon->setVisible(!living);
    }
}

void HomeScreen::fillRoomRewards(engine::Node* box, int room) {
    if (!box) return;
    for (int i = 0; i < 3; ++i) {
        engine::Node* slot = homeChild(box, 334, i + 1);
        HomeReward r = homeTopReward(room, i);
        auto icon = homeItemIcon(r.kind, r.count, 20);
        // A missing slot or icon skips that reward alone and the loop goes on.
        if (!slot || !icon) continue;
        slot->addChild(icon);
        icon->setScale(i == 0 ? 0.34f : 0.38f);
        if (auto* text = icon->getChildByName("Text")) {
            text->setScale(1.2f);
            // The first reward's amount goes to the box's own larger label below, so the icon's
            // count is hidden.
            if (i == 0) text->setVisible(false);
        }
        if (i == 0) homeSetText(homeChild(box, 2038), formatThousandsText(std::to_string(r.count)));
    }
}

void HomeScreen::showPhaseStrip() {
    if (!phaseStrip_) return;
    const int p = homePhaseIndex();
    const bool pictures = storedLanguageIndex() == 0;
    // The strip is redrawn with each board, but its reward icons are rebuilt only when the phase
    // number differs from the one shown last.
    if (p != shownPhase_) {
        for (int i = 0; i < 4; ++i) {
            engine::Node* slot = homeChild(phaseStrip_, 2050, i + 1);
            if (!slot) continue;
            // Takes out the previous phase's icon, which would otherwise stay under the new one.
            slot->removeAllChildren();
            HomeReward r = homeChapterReward(m_index, p, i);
            if (auto icon = homeItemIcon(r.kind, r.count, 18)) {
                icon->setScale(0.42f);
                slot->addChild(icon);
            }
        }
    }
    for (int i = 0; i < 5; ++i) {
        engine::Node* picture = homeChild(phaseStrip_, 2048, i + 1);
        engine::Node* text = homeChild(phaseStrip_, 2049, i + 1);
        // Phases are 0-based in storage and 1-based on screen: phase 0 shows as 1.
        if (text) setTextFromString(text, localizedString(257) + " " + std::to_string(i + 1));
        if (picture) picture->setVisible(i == p && pictures);
        if (text) text->setVisible(i == p && !pictures);
    }
    shownPhase_ = p;
}

// Rebuilds everything that depends on the room and the number of pieces found, and clears busy_; a
// caller that needs the board locked has to set it again afterwards.
void HomeScreen::buildHomeBoard() {
    busy_ = false;
    m_index = homeRoomIndex();
    const int found = homeItemsFound();
    n_ = homeGridSide(m_index, found);
    s_ = homeBoardScale(n_);
    showRoomNodes();

    // The sprites are detached before the list is cleared, or the old blocks would stay on the
    // board with no entry to open them.
    for (auto& b : blocks_)
        if (b.sprite) b.sprite->removeFromParent();
    blocks_.clear();

    if (item_) {
        // The frame is set first because the placement is worked out from the sprite's content
        // size. placeHomeItem also stores the row and column that homeShapeMap needs below.
        item_->setSpriteFrame(homeItemPicture());
        item_->setPosition(placeHomeItem(item_->getContentSize()));
    }
    for (auto& sk : scissors_)
        if (sk) sk->setScale(s_);
    for (auto& sk : cloths_)
        if (sk) sk->setScale(s_);

    map_ = homeShapeMap(m_index, found, n_, itemRow_, itemColumn_);

    // Block kinds cycle with the pieces found: 0 gives kind 1, 3 gives 4, 4 gives 1 again. The
    // second modulo keeps the result in 1..4 for a negative count too.
    const int kind = ((found % 4) + 4) % 4 + 1;
    int k = 0;
    // map_ is indexed up to kHomeShapeSide, so a larger grid side must not drive these loops past
    // it.
    const int side = std::min(n_, kHomeShapeSide);
    for (int r = 0; r < side; ++r) {
        // k counts cells row by row and is the index under which block states are stored. On a
        // side of 5, row 1 and column 2 give k 7.
        for (int c = 0; c < side; ++c, ++k) {
            if (homeBlockState(k) == 1) {
                auto sprite = engine::Sprite::create(blockPicture(kind));
                sprite->setAnchorPoint({0.5f, 0.5f});
                sprite->setPosition(homeCellCenter(r, c));
                sprite->setScale(s_);
                if (board_) board_->addChild(sprite, 1);
                blocks_.push_back({sprite, k, r, c, kind});
            } else {
                // A cell that is already open no longer hides its part of the piece, so the map
                // keeps nothing there. openBlock does the same for blocks opened later.
                map_[r][c] = 0;
            }
        }
    }
    showPhaseStrip();
}

void HomeScreen::rebuildHomeBoard() {
    buildHomeBoard();
    refreshHomeScreen();
}

void HomeScreen::refreshHomeTicketText() {
    homeSetText(ticketText_, std::to_string(homeTicketOpens().opens));
}

void HomeScreen::refreshHomeScreen() {
    refreshHomeTicketText();
    homeSetText(foundText_, std::to_string(homeItemsFound()) + "/" + std::to_string(homeRoomItemTotal()));
    const int done = homePhaseItemsDone();
    const int total = homePhaseItemTotal();
    homeSetText(progressText_, std::to_string(done) + "/" + std::to_string(total));
    // A phase with no items shows 0 percent instead of dividing by zero; 2 of 5 gives 40.
    homeSetPercent(progressBar_, total > 0 ? static_cast<float>(done) * 100.0f / static_cast<float>(total) : 0.0f);
}

void HomeScreen::homeCountdownTick() { homeSetText(countdown_, formatDuration(homeEventSecondsLeft())); }

engine::Vec2 HomeScreen::placeHomeItem(engine::Size itemSize) {
    // The game:: prefix is needed because the member function of the same name hides the free one.
    // The same holds for the three wrappers below.
    HomeItemPlacement p = game::placeHomeItem(itemSize);
    itemRow_ = p.row;
    itemColumn_ = p.column;
    return p.position;
}

std::string HomeScreen::homeItemPicture() const { return game::homeItemPicture(homeRoomIndex(), homeItemsFound()); }

engine::Vec2 HomeScreen::homeCellCenter(int row, int column) const { return game::homeCellCenter(row, column, n_); }

engine::Vec2 HomeScreen::homeCellCorner(int row, int column) const { return game::homeCellCorner(row, column, n_); }

// Returns true even while busy or when no block is hit. onHomeTouchEnded makes its own busy check,
// so such a touch opens nothing.
bool HomeScreen::onHomeTouchBegan(engine::Vec2 world) {
    if (busy_) return true;
    selected_ = -1;
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        const auto& b = blocks_[i];
        if (!b.sprite || !b.sprite->getParent()) continue;
        engine::Vec2 centre = b.sprite->getParent()->convertToWorldSpace(b.sprite->getPosition());
        // The hit box is one scaled grid cell around the sprite's centre, not the size of the
        // picture.
        const float w = kHomeCellWidth * s_, h = kHomeCellHeight * s_;
        engine::Rect hit{centre.x - w / 2, centre.y - h / 2, w, h};
        if (hit.containsPoint(world)) {
            selected_ = static_cast<int>(i);
            if (homeTicketOpens().opens <= 0) {
                // With no opens left the selection is dropped, so lifting the finger does nothing
                // and just the offer appears.
                selected_ = -1;
                runOutOfTicketsOffer();
            }
        }
    }
    return true;
}

// Either opens the moments offer directly or posts the shop request, which this screen itself
// observes and answers with the shop popup.
void HomeScreen::runOutOfTicketsOffer() {
    if (nextOutOfTicketsOffer() == HomeOutOfTicketsOffer::Moments) {
        openOnce(createHomePopup(HomePopupKind::MomentsOffer), 2073);
    } else {
        engine::Notifications::instance().post(kShopRequest);
    }
}

// Takes no position: the block selected when the touch began opens wherever the finger is lifted.
void HomeScreen::onHomeTouchEnded() {
    if (busy_ || homeTicketOpens().opens <= 0) return;
    if (selected_ < 0 || selected_ >= static_cast<int>(blocks_.size())) return;
    openBlock(static_cast<std::size_t>(selected_));
}

// Works on a copy of the entry. The order matters: the cell is cleared, the ticket spent and the
// open state stored before the piece is judged found and any animation is waited for.
void HomeScreen::openBlock(std::size_t index) {
    DecorateBlockData b = blocks_[index];
    if (b.sprite) b.sprite->setVisible(false);
    if (guide2_) guide2_->setVisible(false);
    playSoundEffect("glassIsLan_cli_prize");
    for (int k = 1; k <= 4; ++k) {
        for (auto* sk : {scissors_[k - 1].get(), cloths_[k - 1].get()}) {
            if (!sk) continue;
            // Just the pair matching the block's kind is moved and played; the others are hidden,
            // which also ends the show of an earlier opening.
            const bool mine = k == b.kind;
            sk->setVisible(mine);
            if (mine) {
                sk->setPosition(b.sprite ? b.sprite->getPosition() : homeCellCenter(b.row, b.column));
                sk->setAnimation(0, "up", false);
            }
        }
    }
    if (b.row >= 0 && b.row < kHomeShapeSide && b.column >= 0 && b.column < kHomeShapeSide) map_[b.row][b.column] = 0;
    spendHomeTicket();
    refreshHomeTicketText();
    openHomeBlock(b.k);
    // Rolled while the sprite is still on the board, because the bonus takes its world position
    // from it.
    const bool bonus = rollHomeCoinBonus(b);
    if (b.sprite) b.sprite->removeFromParent();
    blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(index));
    // Erasing shifts the indices of the later blocks, so the old selection would point to another
    // block.
    selected_ = -1;

    // Judged from map_, where the cell just opened was cleared above.
    const bool found = homeShapeFound(map_);
    // Stored at once, so an app stopped before the found-piece popups neither loses the piece nor
    // hides it again on a new cell.
    if (found) setHomeFoundState(kHomeFoundUnpaid);
    afterOpen(found, bonus);
}

// Keeps the board busy while the opening plays. After a plain opening it is free again after 0.7 +
// 0.1 + 0.4 = 1.2 s; after a find busy_ stays set and resumeFoundPiece takes over.
void HomeScreen::afterOpen(bool found, bool bonus) {
    busy_ = true;
    using namespace engine;
    auto raise = CallFunc::create([this] {
        if (itemLayer_) itemLayer_->setLocalZOrder(2);
    });
    auto sound = CallFunc::create([] { playSoundEffect("glassIsLan_lon_member"); });
    RefPtr<FiniteTimeAction> tail;
    if (found) {
        // A bonus coin starts its shower 1.2 s after the opening. The extra 1.38 s puts the popup
        // at 2.18 s, so the shower is seen first.
        tail = Sequence::create(DelayTime::create(bonus ? 1.38f : 0.0f), CallFunc::create([this] {
                                    if (itemLayer_) itemLayer_->setLocalZOrder(1);
                                    resumeFoundPiece();
                                }));
    } else {
        tail = Sequence::create(DelayTime::create(0.4f), CallFunc::create([this] {
                                    if (itemLayer_) itemLayer_->setLocalZOrder(1);
                                    busy_ = false;
                                    if (homeTicketOpens().opens <= 0) {
                                        runOutOfTicketsOffer();
                                    } else if (homeGuideStep2() == 1) {
                                        showGuideNodes(true);
                                        if (auto* guide = TutorialGuideLayer::shared())
                                            guide->showDecorateHomeGuideText3(guide1_);
                                    }
                                }));
    }
    runAction(Sequence::create(DelayTime::create(0.7f), raise, DelayTime::create(0.1f), sound, tail));
}

// A found piece not yet built: its popups take over (again, after an app stop) and the board stays
// busy until a build panel records it.
void HomeScreen::resumeFoundPiece() {
    // A chapter earned but not claimed when the app stopped: its congratulation comes first (its
    // rewards are already stored); after a room's last chapter the board then deals the next room.
    if (pendingHomeClaim().room >= 0) {
        // Its chapter's congratulation shows the piece's end: nothing more waits for a panel.
        if (homeFoundState() == kHomeFoundRecorded) setHomeFoundState(kHomeFoundNone);
        engine::Node* parent = getParent();
        // Tested before create, so no second congratulation is built while one is open.
        if (!parent || parent->getChildByName(poolString(2218))) return;
        if (auto popup = HomeCongratsPopup::create()) {
            popup->setResumed(true);
            addPopupOnce(parent, popup.get(), poolString(2218));
        }
        return;
    }
    const int state = homeFoundState();
    // With nothing waiting busy_ is left as it was, so at screen start the board stays open to
    // touches.
    if (state == kHomeFoundNone) return;
    busy_ = true;
    engine::Node* parent = getParent();
    if (!parent) return;
    if (state == kHomeFoundUnpaid) {
        // The congratulation's name is checked as well, so the collect popup does not reopen
        // behind it.
        if (!parent->getChildByName(poolString(2075)) && !parent->getChildByName(poolString(2189)))
            addPopupOnce(parent, HomeCollectItemPopup::create().get(), poolString(2075));
    } else if (!parent->getChildByName(poolString(2189))) {
        addPopupOnce(parent, HomeCollectCongratsPopup::create().get(), poolString(2189));
    }
}

// Returns true when coins were paid, even if there is no board to show them on. openBlock passes
// the result to afterOpen, which lengthens its wait.
bool HomeScreen::rollHomeCoinBonus(const DecorateBlockData& block) {
    const int amount = rollHomeCoinBonusAmount(homeGuideStep2());
    if (amount <= 0) return false;
    // Paid with the block's opening; the coin and its shower only show it.
    addCoins(amount);
    if (!board_) return true;
    // The coin node is placed in board space, while the shower needs a world position, so the two
    // points are worked out separately.
    engine::Vec2 origin = block.sprite ? block.sprite->getPosition() : homeCellCenter(block.row, block.column);
    engine::Vec2 corner = block.sprite ? block.sprite->convertToWorldSpace({0, 0}) : board_->convertToWorldSpace(origin);
    // The offset is given for full size and scaled with the block: at a scale of 0.5 it becomes
    // 81.5 and 67.25.
    engine::Vec2 screenFrom = corner + engine::Vec2{163, 134.5f} * s_;
    auto coin = HomeBonusCoins::create(amount, 15);
    coin->setScale(s_);
    coin->setPosition(origin);
    board_->addChild(coin, 2);
    // The callback holds a counted reference to the screen, so getParent is called on a live
    // object even if the screen has been removed by then.
    coin->startAfter(1.2f, [screen = engine::RefPtr<engine::Node>(this)] { return screen->getParent(); }, screenFrom,
                     {60, 610});
    return true;
}

void HomeScreen::onHomeButton(int tag) {
    if (busy_) return;
    engine::Node* parent = getParent();
    switch (tag) {
    case kHelp:
        openOnce(createHomePopup(HomePopupKind::Help), 2069);
        break;
    case kSignBoard:
        openOnce(createHomePopup(HomePopupKind::SignBoard), 2070);
        break;
    case kTickets:
        engine::Notifications::instance().post(kShopRequest);
        break;
    case kBuild:
        if (!parent) break;
        // Room 0 opens the living room's panel and any other room the dining room's. The name test
        // comes first, so no panel is built when one is already open.
        if (m_index == 0) {
            if (!parent->getChildByName(poolString(91)))
                addPopupOnce(parent, LivingRoomBuildPanel::create().get(), poolString(91));
        } else if (!parent->getChildByName(poolString(2072))) {
            addPopupOnce(parent, DiningRoomBuildPanel::create().get(), poolString(2072));
        }
        break;
    case kOffer:
        openOnce(createHomePopup(HomePopupKind::MomentsOffer), 2073);
        break;
    case kClose:
    default:
        close();
        break;
    }
}

void HomeScreen::close() {
    // A close request during an opening or a running close is dropped. busy_ is then set and not
    // cleared here, so no block or button reacts while the screen goes away.
    if (busy_ || isClosing()) return;
    busy_ = true;
    homeSetEnabled(closeButton_, false);
    Popup::close();
}

void HomeScreen::onHomeShopRequest() { openOnce(createHomePopup(HomePopupKind::Shop), 2068); }

// The caller has already built the popup; when one of that name is open, the new one is just not
// added.
void HomeScreen::openOnce(const engine::RefPtr<engine::Node>& popup, int nameEntry) {
    engine::Node* parent = getParent();
    if (!parent || parent->getChildByName(poolString(nameEntry))) return;
    if (!popup) return;  // not built yet: createHomePopup logged it
    addPopupOnce(parent, popup.get(), poolString(nameEntry));
}

bool HomeScreen::showHomeChapterIntro() {
    showGuideNodes(false);
    auto* guide = TutorialGuideLayer::shared();
    // False when there is no shared guide layer or when the guide does not show the step.
    return guide && guide->showDecorateHomeGuideText4(phaseStrip_);
}

void HomeScreen::startHomeFlow() {
    if (auto* guide = TutorialGuideLayer::shared()) guide->showDecorateHomeGuideText5(homeChild(panel_, 2054));
}

void HomeScreen::setupTouch() {
    auto listener = engine::TouchListener::create();
    // The location is passed on as a world point, the space in which onHomeTouchBegan builds its
    // hit boxes.
    listener->onTouchBegan = [this](engine::Touch* t) { return onHomeTouchBegan(t->getLocation()); };
    listener->onTouchEnded = [this](engine::Touch*) { onHomeTouchEnded(); };
    // On the board, in front of the popup's own modal listener.
    engine::TouchDispatcher::instance().addListener(listener, board_ ? board_ : this);
}

void HomeScreen::showGuideNodes(bool visible) {
    if (guide1_) guide1_->setVisible(visible);
    if (guide2_) guide2_->setVisible(visible);
}

}  // namespace game
