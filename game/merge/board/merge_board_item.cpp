// One cell's item on the merge board: picture, drag, merge step, generator, feeding, bubble and marks.
#include "game/merge/board/merge_board_item.h"

#include <cmath>

#include "engine/actions/actions.h"
#include "engine/input/touch.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/input/touch_listener.h"
#include "engine/nodes/sprite.h"
#include "engine/scenefiles/scene_loader.h"
#include "game/app/game_clock.h"
#include "game/app/node_helpers.h"
#include "game/app/random_helpers.h"
#include "game/app/string_pool.h"
#include "game/merge/items/merge_assets.h"
#include "game/merge/board/merge_board_host.h"
#include "game/merge/board/merge_bubbles.h"
#include "game/merge/builds/merge_cooldown_ring.h"
#include "game/merge/board/merge_side_widgets.h"

namespace game {
namespace {

// Runs one board cell: it draws the item, follows the finger and keeps the generator, feeding and
// bubble state. A node stays in its cell, and set() and clear() change what it holds. Touches are
// reported to the board, which decides what a drop means and calls back into levelUp(),
// acceptFeed(), set() or snapBack(). State changes end in refreshDisplay(), which also runs once a
// second, so overlays are derived from the current state and time-based changes need no timer of
// their own.
constexpr const char* kLight = "light";
constexpr const char* kRotateLight = "nodeRotateLight";
constexpr const char* kGroupMark = "groupMark";
constexpr const char* kBuildCheck = "buildCheck";
constexpr const char* kCooldown = "cooldownRing";
// Above the resting items at 0 and the panel's selection frame at 50, so a dragged item covers
// both.
constexpr int kDragZ = 100;

// Starts the timeline looping between the two frames before handing over the root. Gives null when
// the scene does not load, so callers test the result.
engine::RefPtr<engine::Node> loopingScene(int poolEntry, int from, int to) {
    auto loaded = engine::loadSceneWithTimeline(poolString(poolEntry));
    if (!loaded) return nullptr;
    loaded.timeline->gotoFrameAndPlay(from, to, true);
    return loaded.root;
}

}  // namespace

engine::RefPtr<MergeBoardItem> MergeBoardItem::create(int kind, int level, int column, int row, MergeBoardHost* board) {
    engine::RefPtr<MergeBoardItem> item(new MergeBoardItem());
    if (!item->init(kind, level, column, row, board)) return nullptr;
    return item;
}

MergeBoardItem::~MergeBoardItem() = default;

// The board and the cell come first, because hits, drags and snapBack() all work from
// cellPosition(). The picture must exist before set() runs, since its refresh writes into
// picture_.
bool MergeBoardItem::init(int kind, int level, int column, int row, MergeBoardHost* board) {
    board_ = board;
    column_ = column;
    row_ = row;
    picture_ = engine::Sprite::create();
    picture_->setScale(kMergeItemPictureScale);
    addChild(picture_);

    touch_ = engine::TouchListener::create();
    touch_->setSwallowTouches(true);
    touch_->onTouchBegan = [this](engine::Touch* t) {
        // An empty cell refuses the touch, so it can't be dragged and the touch stays open to
        // other listeners.
        if (kind_ == 0 || !hits(t->getLocation())) return false;
        dragStart_ = t->getLocation();
        if (board_) board_->hideHint();
        return true;
    };
    touch_->onTouchMoved = [this](engine::Touch* t) {
        if (!getParent()) return;
        // Both points go into the parent's space, and the offset is added to the cell's home, not
        // to the last position. The item keeps the distance to the finger it had at the start:
        // pressed 10 right of centre, it stays 10 left of the finger, with no drift over many
        // moves.
        const engine::Vec2 a = getParent()->convertToNodeSpace(dragStart_);
        const engine::Vec2 b = getParent()->convertToNodeSpace(t->getLocation());
        const engine::Vec2 home = cellPosition();
        setPosition(home.x + b.x - a.x, home.y + b.y - a.y);
        if (getLocalZOrder() != kDragZ) setLocalZOrder(kDragZ);
        if (kind_ != 0 && board_) board_->onItemDragged(*this, t->getLocation());
    };
    touch_->onTouchEnded = [this](engine::Touch* t) {
        setLocalZOrder(0);
        if (kind_ != 0 && board_) board_->onItemDropped(*this, t->getLocation());
    };
    touch_->onTouchCancelled = [this](engine::Touch*) {
        // A cancelled touch is no drop: the board isn't told, and the item only returns to its
        // cell.
        setLocalZOrder(0);
        snapBack();
    };
    engine::TouchDispatcher::instance().addListener(touch_, this);
    schedule([this](float) { tick(); }, 1.0f, "board_item_tick");
    set(kind, level, true);
    setPosition(cellPosition());
    return true;
}

void MergeBoardItem::setCell(int column, int row) {
    column_ = column;
    row_ = row;
}

engine::Vec2 MergeBoardItem::cellPosition() const {
    return board_ ? board_->cellPosition(column_, row_) : engine::Vec2{};
}

bool MergeBoardItem::hits(engine::Vec2 world) const {
    const engine::Vec2 p = convertToNodeSpace(world);
    return std::fabs(p.x) <= kMergeItemTouchHalf && std::fabs(p.y) <= kMergeItemTouchHalf;
}

// Resets the generator state completely, so a caller that wants to keep charges or feed counts
// must pass them to setGeneratorState() afterwards. Passing refresh as false in that case avoids
// drawing the fresh state in between.
void MergeBoardItem::set(int kind, int level, bool refresh) {
    kind_ = kind;
    level_ = level;
    genRow_ = generatorData(kind, level);
    gen_ = {};
    if (genRow_) {
        if (genRow_->startsCharged) {
            gen_.charged = true;
            gen_.charges = genRow_->charges;
        } else {
            // Starts empty and waiting. With a cooldown of 60 set at second 1000, readyTime is
            // 1060, and refreshCooldown() fills the charges at the first refresh from then on.
            gen_.readyTime = gameClockSeconds() + genRow_->cooldown;
        }
    }
    if (refresh) refreshDisplay();
}

void MergeBoardItem::setGeneratorState(const MergeGeneratorState& state) {
    gen_ = state;
    refreshDisplay();
}

// The fields are emptied before the refresh, so the refresh takes the marks down. Stopping the
// actions and restoring scale and position matters because the node is reused: a half-finished
// drag or animation would carry over to the next item. The bubble overlay is not touched here, so
// a bubbled item needs setBubble(false, ...) first, as in removeItemAt().
void MergeBoardItem::clear() {
    kind_ = 0;
    level_ = 0;
    genRow_ = nullptr;
    gen_ = {};
    refreshDisplay();
    hideSelection();
    stopAllActions();
    setScale(1);
    setPosition(cellPosition());
}

// Returns false and changes nothing when there is no next step, and the board then springs the
// dragged item back. Past the end of a chain, some kinds may move on to a longer chain instead.
bool MergeBoardItem::levelUp() {
    bool changed = false;
    if (level_ < mergeChainMaxLevel(kind_)) {
        set(kind_, level_ + 1, true);
        changed = true;
    } else if (canLevelPastMax(kind_)) {
        const int n = unlockedChainCount();
        const int r = randomInt();
        const int own = mergeChainMaxLevel(kind_);
        for (int i = 0; i < n && !changed; ++i) {
            // Walks all unlocked chains once from a random start. With r = 7 and n = 5, j runs 2,
            // 3, 4, 0, 1, which tries kinds 3, 4, 5, 1, 2. The wide sum keeps r + i from
            // overflowing.
            const int j = static_cast<int>((static_cast<long long>(r) + i) % n);
            // Only a chain longer than the current one qualifies, so that the next level exists in
            // it.
            if (mergeChainMaxLevel(j + 1) > own) {
                set(j + 1, level_ + 1, true);
                changed = true;
            }
        }
    }
    if (changed) {
        runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.2f), engine::ScaleTo::create(0.2f, 1.0f)));
    }
    return changed;
}

// Spends one charge per call and returns an item of kind 0 when nothing can be taken. An item that
// still has feed outstanding gives nothing and keeps its charge.
MergeItemData MergeBoardItem::takeGeneratorOutput() {
    if (!gen_.charged || gen_.charges < 1) return {};
    if (canBeFed()) return {};
    // Drawn before the charge is spent, because the last charge may clear the item, and kind_ and
    // level_ would then be 0.
    const MergeGeneratorOutputs* outputs = generatorOutputs(kind_, level_);
    const MergeItemData out = outputs ? drawGeneratorOutput(*outputs) : MergeItemData{};
    // On the last charge a recharging generator starts its cooldown, and any other one leaves the
    // board. Callers must expect the item to be empty after this call.
    if (--gen_.charges <= 0) {
        if (!genRow_) genRow_ = generatorData(kind_, level_);
        if (genRow_ && genRow_->recharges) {
            gen_.readyTime = gameClockSeconds() + genRow_->cooldown;
            refreshDisplay();
        } else {
            clear();
        }
    }
    return out;
}

int MergeBoardItem::feedRequirementCount() const {
    const MergeGeneratorOutputs* feed = generatorFeedData(kind_, level_);
    // Capped at the size of feedCounts, so an index below this count is valid in both the table
    // and the counters. Without feed data it is 0, and the loops over it do nothing.
    return feed ? static_cast<int>(std::min<std::size_t>(feed->items.size(), gen_.feedCounts.size())) : 0;
}

MergeItemData MergeBoardItem::feedRequirementItem(int i) const {
    if (i < 0 || i >= feedRequirementCount()) return {};
    const auto& t = generatorFeedData(kind_, level_)->items[static_cast<std::size_t>(i)];
    return {t.kind, t.level};
}

int MergeBoardItem::feedRequirementAmount(int i) const {
    if (i < 0 || i >= feedRequirementCount()) return 0;
    return generatorFeedData(kind_, level_)->items[static_cast<std::size_t>(i)].weight;
}

// Comparing totals is enough because acceptFeed() stops each counter at its own amount. For
// amounts 3 and 2, counts of 3 and 1 give 4 < 5, so one more fits; at 5 it is full. With no
// requirements, 0 < 0 is false.
bool MergeBoardItem::canBeFed() const {
    int have = 0, need = 0;
    for (int i = 0; i < feedRequirementCount(); ++i) {
        have += gen_.feedCounts[static_cast<std::size_t>(i)];
        need += feedRequirementAmount(i);
    }
    return have < need;
}

bool MergeBoardItem::needsFeed() const { return kind_ == 13 && !gen_.fed && canBeFed(); }

// With commit false this only answers whether the item would be taken, which the board asks before
// it classifies a drop. With commit true the count goes up, and the caller empties the source.
bool MergeBoardItem::acceptFeed(int kind, int level, bool commit) {
    if (kind_ != 13 || gen_.fed) return false;
    for (int i = 0; i < feedRequirementCount(); ++i) {
        const MergeItemData want = feedRequirementItem(i);
        auto& count = gen_.feedCounts[static_cast<std::size_t>(i)];
        // A requirement that is already full is passed over, so a later one wanting the same item
        // can still take it.
        if (want.kind != kind || want.level != level || count >= feedRequirementAmount(i)) continue;
        if (commit) {
            ++count;
            // The mark updates its counts first; the display refresh then removes it if this was
            // the last item needed.
            if (auto* mark = dynamic_cast<MergeItemGroupMark*>(getChildByName(kGroupMark))) mark->refresh();
            refreshDisplay();
        }
        return true;
    }
    return false;
}

// ---- bubbles ----

void MergeBoardItem::setBubble(bool on, bool save, int seconds) {
    if (on) {
        if (!bubble_) {
            auto overlay = loopingScene(kPoolMergeBubble, 0, 9);
            // A plain node stands in when the scene fails to load, because inBubble() is read from
            // this pointer and the item must still count as bubbled.
            if (!overlay) overlay = engine::Node::create();
            bubble_ = overlay.get();
            addChild(overlay, 5, "bubble");
        }
        // The seconds matter only here. Loading a board passes save as false, since the record
        // already exists.
        if (save) addBubbleRecord(column_, row_, seconds, true);
        return;
    }
    removeBubbleRecord(column_, row_, save);
    if (bubble_) {
        bubble_->removeFromParent();
        bubble_ = nullptr;
    }
}

void MergeBoardItem::fadeOutItemMark() {
    if (!bubble_) return;
    bubble_->runAction(engine::Sequence::create(engine::FadeOut::create(0.3f), engine::RemoveSelf::create()));
    // The pointer is dropped at once, so inBubble() turns false while the overlay is still fading.
    // The overlay removes itself at the end of its sequence.
    bubble_ = nullptr;
    removeBubbleRecord(column_, row_, true);
}

// ---- effects ----

void MergeBoardItem::snapBack() {
    // An earlier move or scale would otherwise keep running and pull against the way home.
    stopAllActions();
    runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(0.15f, cellPosition()), engine::ScaleTo::create(0.15f, 0.8f)),
        engine::ScaleTo::create(0.1f, 1.1f), engine::ScaleTo::create(0.07f, 1.0f)));
}

void MergeBoardItem::pulse() {
    runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.2f), engine::ScaleTo::create(0.2f, 1.0f),
                                       engine::ScaleTo::create(0.2f, 1.2f), engine::ScaleTo::create(0.2f, 1.0f)));
}

void MergeBoardItem::showSelection() {
    // Built on first use, then only shown and hidden. If the scene can't be loaded, the next call
    // tries again.
    if (!selection_) {
        auto effect = loopingScene(kPoolMergeSelection, 0, 100);
        if (!effect) return;
        selection_ = effect.get();
        addChild(effect, -1, "selection");
    }
    selection_->setVisible(true);
}

void MergeBoardItem::hideSelection() {
    if (selection_) selection_->setVisible(false);
}

bool MergeBoardItem::selectionShown() const { return selection_ && selection_->isVisible(); }

MergeCooldownRing* MergeBoardItem::cooldownRing() const {
    return dynamic_cast<MergeCooldownRing*>(getChildByName(kCooldown));
}

// ---- display ----

void MergeBoardItem::tick() {
    ++seconds_;
    refreshDisplay();
}

void MergeBoardItem::refreshPicture() {
    const std::string name = mergeItemPictureName(kind_, level_);
    // Refreshes come every second, so the picture is set only when its name has changed.
    if (name == pictureName_) return;
    pictureName_ = name;
    setNodePicture(picture_.get(), name);
}

void MergeBoardItem::refreshDisplay() {
    refreshPicture();
    if (bubble_ && bubbleSecondsLeft(column_, row_) < 1) {
        // The bubble ran out: the item goes with it.
        fadeOutItemMark();
        const bool wasSelected = board_ && board_->selectedColumn() == column_ && board_->selectedRow() == row_;
        clear();
        if (wasSelected) board_->clearSelection();
        return;
    }
    refreshMarks();
    refreshCooldown();
}

// For each mark, the wanted state is compared with the child that is there, and only a difference
// adds or removes a node. Repeated calls therefore change nothing, and a new mark should follow
// the same pattern.
void MergeBoardItem::refreshMarks() {
    const bool light = genRow_ && gen_.charged && gen_.charges > 0;
    engine::Node* lightNode = getChildByName(kLight);
    if (light && !lightNode) {
        auto sprite = engine::Sprite::create();
        setNodePicture(sprite.get(), "everybody/end_to_end/light.png");
        sprite->setScale(kMergeItemPictureScale);
        addChild(sprite, -2, kLight);
    } else if (!light && lightNode) {
        lightNode->removeFromParent();
    }

    engine::Node* rotate = getChildByName(kRotateLight);
    const bool rotating = kind_ == 7 || kind_ == 8;
    if (rotating && !rotate) {
        if (auto node = loopingScene(kPoolMergeRotateLight, 0, 80)) addChild(node, -3, kRotateLight);
    } else if (!rotating && rotate) {
        rotate->removeFromParent();
    }

    engine::Node* mark = getChildByName(kGroupMark);
    const bool wantsFeed = needsFeed();
    if (wantsFeed && !mark) {
        if (auto gm = MergeItemGroupMark::create(this)) {
            gm->setScale(kMergeItemPictureScale);
            addChild(gm, 3, kGroupMark);
        }
    } else if (!wantsFeed && mark) {
        mark->removeFromParent();
    }

    engine::Node* check = getChildByName(kBuildCheck);
    // An item still waiting for feed shows the group mark and not the check, even if a build slot
    // wants it.
    const bool needed = !wantsFeed && kind_ != 0 && board_ && board_->isOpenBuildSlot(item());
    if (needed && !check) {
        auto sprite = engine::Sprite::create();
        setNodePicture(sprite.get(), "mobile/chain/beau_header.png");
        sprite->setPosition(20, -25);
        addChild(sprite, 4, kBuildCheck);
    } else if (!needed && check) {
        check->removeFromParent();
    }
}

void MergeBoardItem::refreshCooldown() {
    const std::int64_t now = gameClockSeconds();
    // A cooldown of 0 has no wait to show.
    const bool cooling = gen_.charges == 0 && genRow_ && genRow_->charges > 0 && genRow_->cooldown > 0 &&
                         now < gen_.readyTime;
    engine::Node* ring = getChildByName(kCooldown);
    if (cooling) {
        if (!ring) {
            if (auto r = MergeCooldownRing::create(this)) {
                r->setScale(0.5f);
                r->setPosition(35, 35);
                addChild(r, 6, kCooldown);
            }
        }
        return;
    }
    if (ring) ring->removeFromParent();
    // The refill happens here, as part of a refresh, and compares clock times. Time spent away
    // from the board therefore counts: a readyTime passed long ago gives one full set of charges,
    // not several.
    if (genRow_ && genRow_->charges > 0 && gen_.charges == 0 && now >= gen_.readyTime) {
        gen_.charged = true;
        gen_.charges = genRow_->charges;
        gen_.readyTime = 0;
        // The marks were drawn before the refill, so the light has to be brought up to date.
        refreshMarks();
    }
}

}  // namespace game
