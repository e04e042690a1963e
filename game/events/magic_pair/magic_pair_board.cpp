// The magic pair board: face-down tiles in a level's slots, turned two at a time, pairs fly away.
#include "game/events/magic_pair/magic_pair_board.h"

#include <algorithm>
#include <climits>
#include <map>
#include <string>

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/sprite_frame.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "game/app/node_helpers.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/theme_styler.h"
#include "game/events/magic_pair/magic_pair_panel.h"
#include "game/events/magic_pair/magic_pair_popups.h"
#include "game/events/magic_pair/magic_pair_state.h"
#include "game/events/magic_pair/magic_pair_ui.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/items/coin_counter.h"

namespace game {
namespace {

// Runs one round of the pair game. deal() fills the level's slots with shuffled kinds,
// selectTile() turns tiles, checkSelectedPair() removes a match or turns a miss back, and
// refreshBoard() shows moves and boosters. Delayed callbacks chain these steps: locked_ refuses
// taps while one is pending, and ended_ refuses them once the round is over. After the last pair
// matchFollowUp() shows the win popup and later swaps the board for the event panel. Random
// numbers lose their sign bit here, so they can be used with % as an index.
int draw() { return engine::Random::next() & INT_MAX; }

// The hidden places have a negative y, so the two buttons slide up to appear and down to leave.
constexpr engine::Vec2 kGiveUpHidden{220, -132}, kGiveUpShown{220, 132};
constexpr engine::Vec2 kMoreHidden{641, -132}, kMoreShown{641, 124};

}  // namespace

MagicPairBoard* findMagicPairBoard(engine::Node* parent) {
    // Looks among the direct children by name; a null parent or a node of another type gives null.
    return parent ? dynamic_cast<MagicPairBoard*>(parent->getChildByName(poolString(kMagicPairBoardName))) : nullptr;
}

// ---- tile ----

engine::RefPtr<MagicPairTile> MagicPairTile::create() { return engine::makeRef<MagicPairTile>(); }

// The tile runs its own timeline on a slot that belongs to the level layout. With a null slot it
// stays unbound, and turning it then changes faceUp and nothing on screen.
void MagicPairTile::bindTile(engine::Node* slot, MagicPairBoard* board) {
    (void)board;
    slot_ = slot;
    if (!slot_) return;
    timeline_ = engine::loadTimeline(poolString(kMagicPairTileTimeline));
    if (timeline_) {
        slot_->runAction(timeline_.get());
        // Held on frame 1 until deal() plays frames 1 to 20 half a second later.
        timeline_->gotoFrameAndPause(1);
    }
    if (engine::Node* button = slot_->getChildByName("Button_Tile"))
        picture_ = dynamic_cast<engine::Sprite*>(button->getChildByName("Image_Picture"));
}

void MagicPairTile::refreshTilePicture() {
    // Kinds count from 0 and picture files from 1, so kind 4 shows item5.png. A kind outside 0 to
    // 14 leaves the layout's picture in place.
    if (picture_ && kind >= 0 && kind <= 14) picture_->setSpriteFrame("prize/task/item" + std::to_string(kind + 1) + ".png");
}

void MagicPairTile::playRange(int from, int to) {
    if (timeline_) timeline_->gotoFrameAndPlay(from, to, false);
}

void MagicPairTile::turnUp() {
    playRange(20, 40);
    // Set at once, not when the frames end, so useBooster() also finds a tile that is still
    // turning.
    faceUp = true;
}

void MagicPairTile::turnDown() {
    playRange(45, 65);
    faceUp = false;
}

void MagicPairTile::flyAwayTile(int direction) {
    faceUp = false;
    playRange(150, 168);
    engine::RefPtr<engine::Node> slot(slot_);
    if (!slot) return;
    // Direction is 1 for right and -1 for left: a slot at x 300 lands at 500 or at 100, below the
    // origin at y -200.
    const engine::Vec2 to{slot->getPositionX() + 200.0f * static_cast<float>(direction), -200};
    // The 0.3 second wait and the half-second flight make 0.8 seconds, so the slot is due to
    // remove itself just before the tile node goes at kRemoveAfter (0.833).
    slot->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.3f), engine::CallFunc::create([] { playSoundEffect("glassIsLan_top_factory"); }),
        engine::Spawn::create(engine::JumpTo::create(0.5f, to, 500, 1),
                              engine::RotateBy::create(0.5f, 360.0f * static_cast<float>(direction)),
                              engine::FadeTo::create(0.5f, 128)),
        engine::RemoveSelf::create()));
}

// ---- board ----

bool MagicPairBoard::init() {
    PopupFrame frame;
    frame.openTo = 50;
    if (!Popup::init(poolString(kMagicPairBoardScene), frame)) return false;
    const float shift = static_cast<float>(layoutShiftX());
    if (engine::Node* left = child("Panel_Left")) left->setPositionX(left->getPositionX() - shift);
    if (engine::Node* right = child("Panel_Right")) right->setPositionX(right->getPositionX() + shift);
    if (engine::Node* bg = child("Image_Background")) {
        bg->setOpacity(0);
        bg->runAction(engine::FadeIn::create(0.5f));
        const auto visible = engine::Director::instance().getVisibleSize();
        // The larger ratio is used so that the picture covers both directions: at 1600 by 768 the
        // ratios are about 1.18 and 1, and the scale is 1.18.
        if (visible.width > 1356 || visible.height > 768) bg->setScale(std::max(visible.width / 1356, visible.height / 768));
    }
    cover_ = child("Node_Cover");
    // Parked far below until matchFollowUp() brings it to 0 over a won board.
    if (cover_) cover_->setPositionY(-1280);
    if (engine::Node* coins = child("Panel_Left/Node_CoinCounter")) attachCoinCounter(coins, child("Panel_Left"), true);
    setTextFromId(child("Panel_Left/Text_MovesLabel"), 500);
    movesText_ = child("Panel_Left/Text_Moves");
    giveUp_ = childAs<engine::ui::Button>("Panel_Left/Button_GiveUp");
    moreMoves_ = childAs<engine::ui::Button>("Button_MoreMoves");
    booster_ = childAs<engine::ui::Button>("Panel_Right/Button_Booster");
    // Later code uses these three buttons without a null check, so a layout that lacks one fails
    // here.
    if (!giveUp_ || !moreMoves_ || !booster_) return false;
    setTextFromId(engine::findChild(giveUp_, "Text"), 501);
    setTextFromId(engine::findChild(moreMoves_, "Text"), 502);
    styleButton85(giveUp_);
    if (auto* close = childAs<engine::ui::Button>("Panel_Right/Button_Close")) styleCloseButton(close);
    badge_ = engine::findChild(booster_, "Node_Badge");
    badgeText_ = badge_ ? badge_->getChildByName("Text") : nullptr;
    price_ = engine::findChild(booster_, "Node_Price");
    giveUp_->setVisible(false);
    giveUp_->setPosition(kGiveUpHidden);
    moreMoves_->setVisible(false);
    moreMoves_->setPosition(kMoreHidden);
    onTags({kGiveUp, kMoreMoves, kBooster, kShop}, [this](int tag) { onButton(tag); });
    // Dealing comes last because it ends in refreshBoard(), which needs the labels and buttons
    // found above.
    return deal();
}

bool MagicPairBoard::deal() {
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(kMagicPairTileSheet);
    const int level = magicPairLevel();
    // Levels are held to 1 to 10 and mapped to consecutive entries: level 3 gives
    // kMagicPairLevelScene1 + 2, and level 14 uses the scene of level 10.
    const int entry = kMagicPairLevelScene1 + std::clamp(level, 1, 10) - 1;
    engine::RefPtr<engine::Node> layout = engine::loadSceneFile(poolString(entry));
    if (!layout) return false;
    layout_ = layout.get();
    layout->setPositionX(static_cast<float>(layoutShiftX()));
    addChild(layout.get(), 1);
    std::vector<engine::Node*> slots;
    for (const auto& c : layout->getChildren()) slots.push_back(c.get());
    const int n = static_cast<int>(slots.size());
    std::vector<int> kinds;
    // Kinds go in two at a time so that each has a partner: 6 slots give 0, 0, 1, 1, 2, 2. Seven
    // slots give the same six and leave one over, and a single slot gets no tile.
    if (n > 1)
        for (int k = 0; k < std::max(1, n / 2); ++k) kinds.insert(kinds.end(), {k, k});
    if (n % 2 != 0)
        ENGINE_LOG_WARN("magic pair level %d: %d slots, the last one stays empty", level, n);
    for (int i = 0; i < n; ++i) {
        if (kinds.empty()) {
            // An odd layout: no partner is left for this slot.
            slots[static_cast<std::size_t>(i)]->setVisible(false);
            continue;
        }
        auto tile = MagicPairTile::create();
        tile->bindTile(slots[static_cast<std::size_t>(i)], this);
        // On level 1 the first two slots both take index 0. The first takes one 0, erasing it
        // moves the other 0 to the front, and the second takes that, so the guide below can point
        // at a sure match.
        const std::size_t pick = level == 1 && i < 2 ? 0 : static_cast<std::size_t>(draw()) % kinds.size();
        tile->kind = kinds[pick];
        // Erases a single copy, so the partner stays in the pool for a later slot.
        kinds.erase(std::find(kinds.begin(), kinds.end(), tile->kind));
        tile->refreshTilePicture();
        addChild(tile.get());
        tiles_.push_back(tile);
        // The callbacks below share this reference, so the tile lives as long as one of them does,
        // even after it has left tiles_.
        engine::RefPtr<MagicPairTile> held = tile;
        runAfterDelay(tile.get(), [held] {
            held->playRange(1, 20);
            held->faceUp = false;
        }, 0.5f);
        if (auto* button = dynamic_cast<engine::ui::Button*>(slots[static_cast<std::size_t>(i)]->getChildByName("Button_Tile")))
            bindButton(button, [this, held](int) {
                if (!locked_) selectTile(held.get());
            });
    }
    if (level == 1 && tiles_.size() >= 2) {
        engine::RefPtr<engine::Node> a(tiles_[0]->slot()), b(tiles_[1]->slot());
        runAfterDelay(this, [a, b] {
            if (auto* guide = TutorialGuideLayer::shared()) guide->showPairTurnGuide(a.get(), b.get());
        }, 1.0f);
    }
    first_ = nullptr;
    second_ = nullptr;
    locked_ = false;
    // The moves must be set before the refresh: at 0 with tiles on the board, refreshBoard() would
    // lock it and slide in the out-of-moves buttons.
    moves_ = magicPairMovesForLevel();
    refreshBoard();
    return true;
}

void MagicPairBoard::close() {
    // Once the round has ended the request is dropped, so the quit popup does not open over a won
    // board.
    if (ended_) return;
    playSoundEffect(kClickSound);
    addOnParent(Popup::create<LayerMagicPairQuit>(), kMagicPairQuitName);
}

void MagicPairBoard::closeBoard() {
    // Set before the popup closes, so a tap or delayed follow-up that still arrives finds the
    // round over.
    ended_ = true;
    Popup::close();
}

void MagicPairBoard::addOnParent(engine::RefPtr<engine::Node> popup, const std::string& name) {
    engine::Node* parent = getParent();
    // The popup goes one layer above the board, as its sibling; if the board has no parent, it is
    // dropped.
    if (popup && parent) addPopupOnce(parent, popup.get(), name, getLocalZOrder() + 1);
}

// The first tap fills first_, and a tap on another tile fills second_ and locks the board until
// the check. Tapping the first tile again plays the sound and changes nothing.
void MagicPairBoard::selectTile(MagicPairTile* tile) {
    if (locked_ || !tile || ended_) return;
    playSoundEffect("glassIsLan_tra_mum");
    if (!first_) {
        first_ = tile;
        tile->turnUp();
    } else if (!second_ && tile != first_.get()) {
        second_ = tile;
        tile->turnUp();
        locked_ = true;
        // The board's last pair: the clear is stored with the tap that finds it.
        if (tiles_.size() == 2 && first_->kind == tile->kind) clearMagicPairBoard();
        runAfterDelay(this, [this] { checkSelectedPair(true); }, kCheckDelay);
    }
}

// A pair turned by the player costs a move even when it matches; a booster's pair is checked with
// spendMove false and costs none.
void MagicPairBoard::checkSelectedPair(bool spendMove) {
    if (!first_ || !second_) return;
    if (spendMove) --moves_;
    // The local references keep both tiles alive while first_ and second_ are emptied for the next
    // turn.
    engine::RefPtr<MagicPairTile> a = first_, b = second_;
    first_ = nullptr;
    second_ = nullptr;
    if (a->kind == b->kind) {
        playSoundEffect("glassIsLan_del_carelessly");
        const float ax = a->slot() ? a->slot()->convertToWorldSpace({0, 0}).x : 0;
        const float bx = b->slot() ? b->slot()->convertToWorldSpace({0, 0}).x : 0;
        // The tile further right flies right and the other left, so they part: with ax 500 and bx
        // 200, a gets 1 and b gets -1. World positions are compared, and equal ones send a to the
        // left.
        a->flyAwayTile(ax > bx ? 1 : -1);
        b->flyAwayTile(ax > bx ? -1 : 1);
        // The pair leaves the list at once although its nodes stay for the flight, so the checks
        // on tiles_ below already see the new count.
        tiles_.erase(std::remove(tiles_.begin(), tiles_.end(), a), tiles_.end());
        tiles_.erase(std::remove(tiles_.begin(), tiles_.end(), b), tiles_.end());
        // The clear is stored with the last pair; the win popup and the panel follow.
        if (tiles_.empty()) clearMagicPairBoard();
        runAfterDelay(this, [a] { a->removeFromParent(); }, MagicPairTile::kRemoveAfter);
        // The follow-up hangs on the second tile only, so it runs once a pair; until then the
        // board stays locked.
        runAfterDelay(this, [this, b] {
            b->removeFromParent();
            matchFollowUp();
        }, MagicPairTile::kRemoveAfter);
        refreshBoard();
        return;
    }
    a->turnDown();
    b->turnDown();
    // The refresh goes first: if the miss took the last move, it offers more moves, and the lock
    // then stays on.
    runAfterDelay(this, [this] {
        refreshBoard();
        if (moves_ > 0) locked_ = false;
    }, kCheckDelay);
}

void MagicPairBoard::matchFollowUp() {
    // With no moves left the lock holds until more are bought, unless this was the last pair,
    // which ends the round below.
    if (moves_ > 0) locked_ = false;
    if (!tiles_.empty() || ended_) return;
    ended_ = true;
    locked_ = true;
    if (cover_) cover_->setPositionY(0);
    engine::Node* parent = getParent();
    if (parent)
        if (auto win = LayerMagicPairWin::create()) parent->addChild(win.get(), getLocalZOrder() + 1, kMagicPairWinName);
    // Keeps the board alive through both delays, about 3.333 seconds in all, until the inner
    // callback has removed it.
    engine::RefPtr<engine::Node> self(this);
    runAfterDelay(this, [this, self] {
        if (timeline()) timeline()->gotoFrameAndPlay(80, 100, false);
        runAfterDelay(this, [self] {
            engine::Node* parent = self->getParent();
            // The panel is opened before the board is removed, while the board's parent is still
            // at hand.
            if (parent) openMagicPairPanel(parent);
            self->removeFromParent();
        }, 0.333f);
    }, kWinClose);
}

void MagicPairBoard::showOutOfMoves(bool shown) {
    outOfMoves_ = shown;
    for (auto [button, from, to] : {std::tuple{static_cast<engine::Node*>(giveUp_), kGiveUpHidden, kGiveUpShown},
                                    std::tuple{static_cast<engine::Node*>(moreMoves_), kMoreHidden, kMoreShown}}) {
        // Stops a slide still under way, so that moving in and moving out do not pull on the same
        // button.
        button->stopAllActions();
        if (shown) {
            button->setVisible(true);
            button->setPosition(from);
            button->runAction(engine::MoveTo::create(0.3f, to));
        } else {
            button->runAction(engine::MoveTo::create(0.3f, from));
        }
    }
}

void MagicPairBoard::refreshBoard() {
    const int boosters = magicPairBoosters();
    // The count badge and the price exclude each other: with 1 booster or more the badge shows,
    // with none the price does.
    if (badge_) badge_->setVisible(boosters > 0);
    setLabelText(badgeText_, std::to_string(boosters));
    if (price_) price_->setVisible(boosters < 1);
    if (moves_ < 1) {
        moves_ = 0;
        // An empty board is a win even on the last move, so nothing is offered then. outOfMoves_
        // keeps a repeated refresh from starting the slide again.
        if (!tiles_.empty()) {
            locked_ = true;
            if (!outOfMoves_) showOutOfMoves(true);
        }
    }
    setLabelText(movesText_, std::to_string(moves_));
}

void MagicPairBoard::onButton(int tag) {
    if (ended_) return;
    switch (tag) {
    case kGiveUp: close(); break;
    case kMoreMoves:
        if (buyMagicPairMoves() == MagicPairBuy::Short) {
            addOnParent(Popup::create<LayerMagicPairShop>(), kMagicPairShopName);
            return;
        }
        playSoundEffect("nearlygarden");
        // The moves are raised before the refresh, which would otherwise lock the board again.
        // Hiding the buttons also clears outOfMoves_, so they can return the next time moves run
        // out.
        moves_ += 3;
        locked_ = false;
        refreshBoard();
        showOutOfMoves(false);
        break;
    case kBooster: {
        // Only while a pair can still be turned and no check is pending.
        if (tiles_.size() <= 1 || locked_) return;
        // Off for 2 seconds, a little longer than the booster's longest course of 0.55 + 0.5 +
        // 0.833 = 1.883 seconds.
        booster_->setEnabled(false);
        engine::ui::Button* booster = booster_;
        runAfterDelay(this, [booster] { booster->setEnabled(true); }, 2.0f);
        playSoundEffect(kClickSound);
        // Spent only after the checks above, so a refused press costs nothing.
        if (spendMagicPairBooster() == MagicPairBuy::Short) {
            addOnParent(Popup::create<LayerMagicPairShop>(), kMagicPairShopName);
            return;
        }
        useBooster();
        break;
    }
    case kShop: addOnParent(Popup::create<LayerMagicPairShop>(), kMagicPairShopName); break;
    default: break;
    }
}

void MagicPairBoard::useBooster() {
    // The pair is chosen with the press, and a last pair's clear is stored with what the booster cost;
    // the turns that follow only show it.
    const auto pair = chooseBoosterPair();
    if (pair.first && tiles_.size() == 2) clearMagicPairBoard();
    bool anyUp = false;
    for (const auto& t : tiles_)
        if (t->faceUp) {
            t->turnDown();
            anyUp = true;
        }
    // A tile the player had already turned is forgotten as well as turned down, so it cannot be
    // matched with the booster's pair.
    first_ = nullptr;
    second_ = nullptr;
    locked_ = true;
    // The pair waits 0.55 seconds if a tile must turn down first, otherwise 0.05, and is checked
    // half a second after it shows. Without a pair the board is just unlocked if moves remain.
    runAfterDelay(this, [this, pair] {
        if (pair.first && pair.second) {
            first_ = pair.first;
            second_ = pair.second;
            first_->turnUp();
            second_->turnUp();
        }
        runAfterDelay(this, [this] {
            if (first_ && second_) checkSelectedPair(false);
            else if (moves_ > 0) locked_ = false;
        }, 0.5f);
    }, anyUp ? 0.55f : 0.05f);
}

MagicPairBoard::TilePair MagicPairBoard::chooseBoosterPair() {
    // Every tile is turned down before the pair shows, so every tile may be chosen.
    TilePair pair;
    std::map<int, int> counts;
    for (const auto& t : tiles_) ++counts[t->kind];
    const bool pairLeft = std::any_of(counts.begin(), counts.end(), [](const auto& e) { return e.second >= 2; });
    // Needed for the loop below to end, since it repeats until two tiles of one kind are found.
    if (!pairLeft) return pair;
    while (!pair.second) {
        for (const auto& t : tiles_) {
            // Draws of 0 to 29 let a tile through, a chance of 30 in 100 on each pass, so the
            // choice is not tied to the order of the list.
            if (t == pair.first || draw() % 100 > 29) continue;
            if (!pair.first) {
                // A first tile must have a partner left, or the search for the second would never
                // finish.
                if (counts[t->kind] < 2) continue;
                pair.first = t;
            } else if (t->kind == pair.first->kind) {
                pair.second = t;
                break;
            }
        }
    }
    return pair;
}

}  // namespace game
