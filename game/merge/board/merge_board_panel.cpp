// The merge board: 9 x 7 board items, drags and drops, merges, taps, placements, hints and its records.
#include "game/merge/board/merge_board_panel.h"

#include <set>
#include <string>

#include "engine/actions/actions.h"
#include "engine/base/process_state.h"
#include "engine/actions/ease_actions.h"
#include "engine/core/notifications.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "engine/scenefiles/scene_loader.h"
#include "game/app/game_clock.h"
#include "game/app/node_helpers.h"
#include "game/app/random_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/merge/items/merge_assets.h"
#include "game/merge/board/merge_board_links.h"
#include "game/merge/board/merge_bubbles.h"
#include "game/merge/event/merge_event_screen.h"
#include "game/merge/popups/merge_info_popups.h"
#include "game/merge/board/merge_side_widgets.h"
#include "game/merge/popups/merge_small_popups.h"
#include "game/merge/items/merge_state.h"
#include "game/progress/items/coins.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/items/reward_flight.h"

namespace game {
namespace {

// Runs the merge board: it owns the grid of items, turns drops and taps into merges, swaps, feeds,
// copies and payouts, and keeps the stored records in step. An item reports a drop, the drop is
// classified on plain cell copies, the items are changed, and saveBoard() then rebuilds the
// counts, records and hint pairs from one snapshot. Placements are written before their animation
// starts, so an animation only shows what is already true. The panel in use, the item counts and
// the hooks to other screens live in one shared static object. Code that changes items must end in
// saveBoard(), or the counts and hints go stale.
struct BoardStatics {
    MergeBoardPanel* instance = nullptr;
    std::vector<MergeItemCountData> counts;
    MergeBoardLinks links;
    std::set<std::string> logged;
};
BoardStatics& statics() {
    static BoardStatics s;
    // A static initialiser runs once, so the reset hook is registered a single time, on first use.
    static const bool registered = [] {
        // The links are the program's own registrations: a reset keeps them.
        engine::addResetHook("merge board", [] {
            s.instance = nullptr;
            s.counts.clear();
            s.logged.clear();
        });
        return true;
    }();
    (void)registered;
    return s;
}

// In the panel's own coordinates, like the cell positions it is combined with.
constexpr engine::Vec2 kFlyInStart{708, 100};

// Flattens an item and its generator state into the plain struct used by the drop rules, the
// placement picks and the records, so none of them touch nodes.
MergeCell cellOf(const MergeBoardItem& item) {
    const auto& g = item.generatorState();
    MergeCell c;
    c.kind = item.kind();
    c.level = item.level();
    c.bubble = item.inBubble();
    c.charged = g.charged;
    c.charges = g.charges;
    c.readyTime = g.readyTime;
    c.fed = g.fed;
    c.feed0 = g.feedCounts[0];
    c.feed1 = g.feedCounts[1];
    return c;
}

// Adds to the list without clearing it, one entry of count 1 per stored item. Equal items are not
// combined, so readers have to sum them.
void appendStoredItems(std::vector<MergeItemCountData>& counts) {
    if (MergeStorageHost* storage = MergeStorageHost::current())
        for (const auto& item : storage->storedItems()) counts.push_back({item.kind, item.level, 1});
}

}  // namespace

MergeBoardLinks& mergeBoardLinks() { return statics().links; }

void mergeLinkMissing(const char* name) {
    // insert() reports true only for a new name, so later calls with the same name stay silent
    // until a reset clears the set.
    if (statics().logged.insert(name).second) ENGINE_LOG_INFO("merge board: %s is not built yet", name);
}

// A reference to the live list, which saveBoard() clears and refills. Don't hold iterators into it
// across a board change.
std::vector<MergeItemCountData>& mergeItemCountList() { return statics().counts; }

engine::RefPtr<MergeBoardPanel> MergeBoardPanel::create(engine::Node* screen) {
    engine::RefPtr<MergeBoardPanel> p(new MergeBoardPanel());
    if (!p->init(screen)) return nullptr;
    return p;
}

MergeBoardPanel* MergeBoardPanel::instance() { return statics().instance; }

MergeBoardPanel::~MergeBoardPanel() {
    // The check against this matters when a new panel has registered before the old one is
    // destroyed: the old one must not wipe out the new registration.
    if (statics().instance == this) statics().instance = nullptr;
    if (MergeBoardHost::current() == this) MergeBoardHost::setCurrent(nullptr);
}

// Builds all cells empty, registers the panel, and only then fills the cells from the record or as
// a new board. Failure to create any item fails the whole panel, because other code reads items_
// without null checks.
bool MergeBoardPanel::init(engine::Node* screen) {
    screen_ = screen;
    setName("MergeBoardPanel");
    if (auto loaded = engine::loadSceneWithTimeline(poolString(kPoolMergeSelection))) {
        frame_ = loaded.root;
        loaded.timeline->gotoFrameAndPlay(0, 60, true);
        frame_->setVisible(false);
        addChild(frame_, 50);
    }
    for (int r = 0; r < kMergeRows; ++r) {
        for (int c = 0; c < kMergeColumns; ++c) {
            auto item = MergeBoardItem::create(0, 0, c, r, this);
            if (!item) return false;
            item->setName("Item_" + std::to_string(c) + "_" + std::to_string(r));
            addChild(item);
            // A plain pointer: the child list keeps the item alive, and the same node serves this
            // cell for as long as the panel exists.
            items_[static_cast<std::size_t>(mergeCellIndex(c, r))] = item.get();
        }
    }
    // Set first: the items' refreshes and the daily chest ask the board that is up.
    statics().instance = this;
    MergeBoardHost::setCurrent(this);
    if (!loadBoard()) newBoard();
    // Also needed after a successful load: it writes back a board without the items whose bubbles
    // ran out, and works out the first hint pairs.
    saveBoard();
    auto& links = statics().links;
    if (links.clearBuildLists) links.clearBuildLists();
    else mergeLinkMissing("build icon lists");
    if (links.refreshBuildMarks) links.refreshBuildMarks();
    selected_ = {};
    hintRounds_ = 0;
    idle_ = 0;
    schedule([this](float) { boardTick(); }, 1.0f, "board_tick");
    return true;
}

// Null for a position off the grid. A cell on the grid may still be unusable for items, which
// isUsableMergeCell() decides separately.
MergeBoardItem* MergeBoardPanel::itemAt(int column, int row) const {
    if (!isMergeGridCell(column, row)) return nullptr;
    return items_[static_cast<std::size_t>(mergeCellIndex(column, row))];
}

// The array index follows mergeCellIndex(). The result is a copy, so later changes to the items
// don't show in it.
MergeCells MergeBoardPanel::snapshot() const {
    MergeCells cells{};
    for (int i = 0; i < kMergeCellCount; ++i) cells[static_cast<std::size_t>(i)] = cellOf(*items_[static_cast<std::size_t>(i)]);
    return cells;
}

// An empty hook counts as no, so no build check appears.
bool MergeBoardPanel::isOpenBuildSlot(MergeItemData item) const {
    const auto& links = statics().links;
    return links.isOpenBuildSlot && links.isOpenBuildSlot(item);
}

// A bubbled item occupies its cell like any other.
int MergeBoardPanel::freeCellCount() const {
    int n = 0;
    for (const auto* item : items_)
        if (item->kind() == 0 && isUsableMergeCell(item->column(), item->row())) ++n;
    return n;
}

void MergeBoardPanel::markFound(MergeItemData item) {
    if (statics().links.markCollectionFound) statics().links.markCollectionFound(item);
    else mergeLinkMissing("collection");
}

// ---- drag and drop ----

void MergeBoardPanel::onItemDragged(MergeBoardItem& item, engine::Vec2 world) {
    // Moves arrive many times per drag; the flag limits the sound to the first one, and the drop
    // resets it.
    if (!dragSound_) {
        dragSound_ = true;
        playSoundEffect("glassIsLan_con_stream");
    }
    const engine::Vec2 p = convertToNodeSpace(world);
    if (!isInMergeBoardArea(p)) {
        item.hideSelection();
        if (MergeStorageButton* storage = MergeStorageButton::current()) storage->itemDragged(world);
        return;
    }
    const MergeCellRef cell = mergePointToCell(p);
    MergeBoardItem* target = itemAt(cell.column, cell.row);
    const bool other = target && !(cell.column == item.column() && cell.row == item.row());
    // The highlight is on the dragged item, not on the one below it. Over its own cell neither
    // branch runs, so the highlight stays as it was.
    if (other && mergeHighlightOnDrag(cellOf(item), cellOf(*target))) item.showSelection();
    else if (other) item.hideSelection();
}

void MergeBoardPanel::onItemDropped(MergeBoardItem& source, engine::Vec2 world) {
    // Kept because select() overwrites selected_, and the tap test below needs the selection from
    // before this touch.
    const MergeCellRef previous = selected_;
    const engine::Vec2 p = convertToNodeSpace(world);
    dragSound_ = false;
    if (!isInMergeBoardArea(p)) {
        MergeStorageButton* storage = MergeStorageButton::current();
        // The bubble test comes first, so a bubbled item is never offered to the storage.
        if (!source.inBubble() && storage && storage->acceptDrop(world, source)) {
            playSoundEffect("glassIsLan_dht_unchecked");
            // The storage holds it now: the cell empties in the same step.
            source.clear();
            clearSelection();
            saveBoard();
        } else {
            select({source.column(), source.row()});
            source.snapBack();
        }
        return;
    }
    const MergeCellRef cell = mergePointToCell(p);
    if (cell.column == source.column() && cell.row == source.row()) {
        source.snapBack();
        select(cell);
        // A release on the item's own cell is a tap. The first tap selects it, and a second one on
        // the selected cell uses it. That path saves for itself, so afterBoardDrop() is not
        // needed.
        if (previous == cell) tapSelected(source);
        return;
    }
    if (!isUsableMergeCell(cell.column, cell.row)) {
        source.snapBack();
        select({source.column(), source.row()});
        return;
    }
    select(cell);
    dropOnCell(source, *itemAt(cell.column, cell.row));
    afterBoardDrop();
}

// Rules are decided on copies of both cells and then carried out on the items. The feed test
// passes commit as false, so nothing is counted unless the drop really turns out to be a feed.
void MergeBoardPanel::dropOnCell(MergeBoardItem& source, MergeBoardItem& target) {
    const MergeCell s = cellOf(source);
    const MergeCell t = cellOf(target);
    const bool feeds = target.acceptFeed(source.kind(), source.level(), false);
    switch (classifyMergeDrop(s, t, feeds)) {
    case MergeDropAction::Merge:
        // A failed step leaves the target as it was, and the source must keep its item.
        if (!target.levelUp()) {
            source.snapBack();
            return;
        }
        markFound(target.item());
        playSoundEffect("canbig");
        source.clear();
        idle_ = 0;
        // Runs after the source is emptied, so the snapshot used to pick the bubble's cell already
        // shows that cell as empty.
        if (isMergeBubbleItem(target.item())) addBubbleItem(target.kind(), target.level(), {target.column(), target.row()});
        return;
    case MergeDropAction::Swap: swapItems(source, target); return;
    case MergeDropAction::Feed:
        target.acceptFeed(source.kind(), source.level(), true);
        source.clear();
        return;
    case MergeDropAction::Copy: {
        // The source becomes a second item like the target, generator state included. set() alone
        // would give it a fresh state, so the copied one is put in afterwards.
        const MergeGeneratorState state = target.generatorState();
        source.set(target.kind(), target.level(), false);
        source.setGeneratorState(state);
        markFound(source.item());
        source.snapBack();
        return;
    }
    case MergeDropAction::SpringBack: source.snapBack(); return;
    }
}

// Runs after every drop on another usable cell, a spring-back included. The selection is refreshed
// because the item in the selected cell may have changed, for example by going up a level.
void MergeBoardPanel::afterBoardDrop() {
    saveBoard();
    if (statics().links.refreshBuildMarks) statics().links.refreshBuildMarks();
    refreshSelection();
}

void MergeBoardPanel::tapSelected(MergeBoardItem& item) {
    if (item.kind() == 22) {
        const int coins = mergeCoinsItemReward(item.level());
        // Taken before clear(), which moves the node back to its cell centre.
        const engine::Vec2 from = item.convertToWorldSpace({0, 0});
        // Paid and emptied in one step; the coins only show their way to the counter.
        addCoins(coins);
        item.clear();
        clearSelection();
        saveBoard();
        // Without a target or screen only the flight is left out; the coins are already paid.
        if (coinTarget_ && screen_) {
            const engine::Vec2 to = coinTarget_->convertToWorldSpace({0, 0});
            showCoinsShownFlight(screen_, screen_->convertToNodeSpace(from),
                                 screen_->convertToNodeSpace({to.x - 84, to.y}), coins);
        }
        return;
    }
    // Checked before the generator is asked, so a full board costs no charge.
    if (freeCellCount() < 1) return;
    // This may have emptied the item if it was the last charge of a generator that doesn't
    // recharge. Its column, row and position can still be read below.
    const MergeItemData product = item.takeGeneratorOutput();
    // No product still leads to a save, since a charge may have been spent.
    if (product.kind <= 0) {
        saveBoard();
        return;
    }
    MergeBoardItem* placed = placeItemRandomly(product.kind, product.level, {item.column(), item.row()});
    if (!placed) return;
    const engine::Vec2 from = item.getPosition();
    const engine::Vec2 to = placed->cellPosition();
    // The product is already in its cell and saved. From here on only its picture travels,
    // starting small at the generator.
    placed->stopAllActions();
    placed->setPosition(from);
    placed->setScale(0.2f);
    playSoundEffect("glassIsLan_inc_active");
    placed->runAction(engine::Sequence::create(
        engine::EaseSineOut::create(engine::Spawn::create(
            engine::BezierTo::create(0.5f, fixedCurveControlPoint(from, to, 0.3f, 0.6f),
                                     fixedCurveControlPoint(from, to, 0.3f, 0.6f), to),
            engine::ScaleTo::create(0.5f, 1.2f))),
        engine::ScaleTo::create(0.3f, 1.0f)));
}

// Every selection change reaches the frame and the info bar, a plain tap included.
void MergeBoardPanel::select(MergeCellRef cell) {
    selected_ = cell;
    refreshSelection();
}

void MergeBoardPanel::clearSelection() {
    selected_ = {};
    refreshSelection();
}

// Looks at the cell as it is now: if it is empty or off the grid, the selection is dropped, the
// frame is hidden and the listener gets kind 0 with cell -1, -1. It is therefore safe to call
// after any change.
void MergeBoardPanel::refreshSelection() {
    MergeBoardItem* item = itemAt(selected_.column, selected_.row);
    auto& links = statics().links;
    if (item && item->kind() != 0) {
        if (frame_) {
            frame_->setPosition(item->cellPosition());
            frame_->setVisible(true);
        }
        if (links.selectionChanged) links.selectionChanged(item->item(), selected_.column, selected_.row);
        return;
    }
    selected_ = {};
    if (frame_) frame_->setVisible(false);
    if (links.selectionChanged) links.selectionChanged({}, -1, -1);
}

// ---- swaps and placements ----

void MergeBoardPanel::swapItems(MergeBoardItem& a, MergeBoardItem& b) {
    const bool bubbleA = a.inBubble(), bubbleB = b.inBubble();
    int seconds = 0;
    if (bubbleA != bubbleB) {
        MergeBoardItem& from = bubbleA ? a : b;
        MergeBoardItem& to = bubbleA ? b : a;
        // Read before the record is removed, or the remaining time would be lost.
        seconds = bubbleSecondsLeft(from.column(), from.row());
        from.setBubble(false, false, 0);
        removeBubbleRecord(from.column(), from.row(), false);
        // The record has to be in place before the states are set below: setGeneratorState()
        // refreshes, and a bubbled item with no seconds left is cleared by that refresh.
        addBubbleRecord(to.column(), to.row(), seconds, true);
        to.setBubble(true, false, seconds);
    }
    // Both sides are copied first, because writing to a would otherwise destroy what b is to
    // receive.
    const MergeItemData ia = a.item(), ib = b.item();
    const MergeGeneratorState ga = a.generatorState(), gb = b.generatorState();
    // Each keeps the state it carries: a swap never refills a generator.
    a.set(ib.kind, ib.level, false);
    a.setGeneratorState(gb);
    b.set(ia.kind, ia.level, false);
    b.setGeneratorState(ga);
    a.snapBack();
    b.snapBack();
}

// Null means that no cell was found, and nothing has changed then. Otherwise the item is placed,
// marked as found and saved before this returns, and callers add only the animation.
MergeBoardItem* MergeBoardPanel::placeItemRandomly(int kind, int level, MergeCellRef excluded) {
    const MergeCellRef cell = pickPlacementCell(snapshot(), excluded);
    MergeBoardItem* item = itemAt(cell.column, cell.row);
    if (!item) return nullptr;
    item->set(kind, level, true);
    item->setScale(1.0f);
    markFound(item->item());
    saveBoard();
    return item;
}

MergeBoardItem* MergeBoardPanel::addItemFlyingIn(int kind, int level, float delay) {
    MergeBoardItem* item = placeItemRandomly(kind, level, {});
    if (item) flyInItem(*item, delay);
    return item;
}

// Takes the first free usable cell, going along each row in turn. False means there was no room,
// so the caller still has to keep the item.
bool MergeBoardPanel::addItemWithState(int kind, int level, int birthCount, std::int64_t readyTime, bool isPutIn,
                                       int putIn0, int putIn1) {
    for (int r = 0; r < kMergeRows; ++r) {
        for (int c = 0; c < kMergeColumns; ++c) {
            MergeBoardItem* item = itemAt(c, r);
            if (item->kind() != 0 || !isUsableMergeCell(c, r)) continue;
            item->set(kind, level, false);
            MergeGeneratorState state = item->generatorState();
            // Only a generator takes the passed state. With a birthCount of 0 and a readyTime
            // still ahead, the refresh shows the cooldown; once that time has passed, it refills
            // the charges.
            if (item->generatorRow()) state = {true, birthCount, readyTime, isPutIn, {putIn0, putIn1}};
            item->setGeneratorState(state);
            saveBoard();
            return true;
        }
    }
    return false;
}

bool MergeBoardPanel::removeFirstItem(int kind, int level) {
    for (int r = 0; r < kMergeRows; ++r) {
        for (int c = 0; c < kMergeColumns; ++c) {
            MergeBoardItem* item = itemAt(c, r);
            // Bubbled items are passed over, which matches the counts, where they are left out
            // too.
            if (item->kind() != kind || item->level() != level || item->inBubble()) continue;
            const bool selected = selected_ == MergeCellRef{c, r};
            item->clear();
            if (selected) clearSelection();
            saveBoard();
            return true;
        }
    }
    return false;
}

bool MergeBoardPanel::removeItemAt(int column, int row) {
    MergeBoardItem* item = itemAt(column, row);
    if (!item || !isUsableMergeCell(column, row) || item->kind() == 0) return false;
    // The bubble and its record go first, because clear() leaves both alone.
    item->setBubble(false, true, 0);
    item->clear();
    if (selected_ == MergeCellRef{column, row}) clearSelection();
    saveBoard();
    return true;
}

// Doesn't save the board itself. In a merge, afterBoardDrop() does that; another caller has to do
// it.
MergeBoardItem* MergeBoardPanel::addBubbleItem(int kind, int level, MergeCellRef from) {
    const MergeCellRef cell = pickBubbleCell(snapshot());
    MergeBoardItem* item = itemAt(cell.column, cell.row);
    if (!item) return nullptr;
    item->set(kind, level, false);
    item->setBubble(true, true, kMergeBubbleSeconds);
    item->refreshDisplay();
    const engine::Vec2 to = item->cellPosition();
    item->stopAllActions();
    item->setPosition(mergeCellCentre(from.column, from.row));
    item->setScale(0);
    // The callback holds a reference, so the item can't be destroyed before it runs. Clearing the
    // item in mid-flight stops its actions, and then neither the selection nor the guide follows.
    engine::RefPtr<MergeBoardItem> keep(item);
    item->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::JumpTo::create(0.5f, to, 100, 1), engine::ScaleTo::create(0.5f, 1.0f)),
        engine::CallFunc::create([this, keep] {
            select({keep->column(), keep->row()});
            if (TutorialGuideLayer* guide = TutorialGuideLayer::shared()) guide->showMergeBuyItemGuide(keep.get(), nullptr);
        })));
    return item;
}

void MergeBoardPanel::addRandomItems(int count, int maxLevel) {
    const auto placements = chestItemPlacements(snapshot(), count, maxLevel);
    if (placements.empty()) return;
    // All items are placed and saved before any of them flies, so the record never holds half a
    // chest.
    for (const auto& p : placements) {
        itemAt(p.cell.column, p.cell.row)->set(p.item.kind, p.item.level, true);
        markFound(p.item);
    }
    saveBoard();
    const std::size_t n = placements.size();
    for (std::size_t i = 0; i < n; ++i) {
        MergeBoardItem* item = itemAt(placements[i].cell.column, placements[i].cell.row);
        // The last placement leaves first. With three items the delays are about 0.53, 0.43 and
        // 0.33 seconds.
        flyInItem(*item, 1.0f / 3 + 0.1f * static_cast<float>(n - 1 - i));
    }
    if (statics().links.refreshBuildMarks) statics().links.refreshBuildMarks();
}

void MergeBoardPanel::flyInItem(MergeBoardItem& item, float delay) {
    const engine::Vec2 to = item.cellPosition();
    const engine::Vec2 control = fixedCurveControlPoint(kFlyInStart, to, 0.3f, 0.6f);
    item.stopAllActions();
    item.setPosition(kFlyInStart);
    item.setScale(0.2f);
    // Hidden during the delay, or the item would be seen waiting at the start point.
    item.setVisible(false);
    item.runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::Show::create(),
        engine::CallFunc::create([] { playSoundEffect("glassIsLan_inc_active"); }),
        engine::Spawn::create(engine::BezierTo::create(0.5f, control, control, to), engine::ScaleTo::create(0.5f, 1.1f)),
        engine::ScaleTo::create(0.2f, 1.0f)));
}

// ---- records ----

void MergeBoardPanel::saveBoard() {
    auto& counts = statics().counts;
    counts.clear();
    const MergeCells cells = snapshot();
    // Bubbled items are not counted. The list is complete before the notification goes out, so a
    // listener that reads it gets the new state.
    for (const auto& c : cells)
        if (c.kind != 0 && !c.bubble) counts.push_back({c.kind, c.level, 1});
    appendStoredItems(counts);
    engine::Notifications::instance().post("merge_plate_data_change");
    auto& store = engine::Settings::instance();
    // Both records come from the same snapshot, so the birth entries match the items they belong
    // to.
    store.setString(mergeBoardKey(), formatBoardRecord(cells));
    store.setString("merge_plate_birth", formatBirthRecord(cells));
    hints_ = mergeHintPairs(cells);
}

// Without a readable record it returns false before touching any item, and init() then starts a
// new board. Otherwise the order matters: bubbles, items, generator states, overlays, and a full
// refresh last.
bool MergeBoardPanel::loadBoard() {
    auto& store = engine::Settings::instance();
    auto& counts = statics().counts;
    counts.clear();
    const auto record = parseBoardRecord(store.getString(mergeBoardKey()));
    if (!record) return false;
    // Loaded first, because the loop below asks for the seconds left in each cell.
    loadBubbles();
    for (int i = 0; i < kMergeCellCount; ++i) {
        const MergeItemData item = (*record)[static_cast<std::size_t>(i)];
        items_[static_cast<std::size_t>(i)]->set(item.kind, item.level, false);
        // Turns the index back into a cell. With 9 columns, index 16 gives column 7, row 1.
        const int c = i % kMergeColumns, r = i / kMergeColumns;
        if (item.kind != 0 && bubbleSecondsLeft(c, r) < 1) counts.push_back({item.kind, item.level, 1});
    }
    for (const auto& b : parseBirthRecord(store.getString("merge_plate_birth"))) {
        MergeBoardItem* item = itemAt(b.column, b.row);
        // An entry whose cell no longer holds a generator is ignored.
        if (!item || !item->generatorRow()) continue;
        item->setGeneratorState({true, b.charges, b.readyTime, b.fed, {b.feed0, b.feed1}});
    }
    appendStoredItems(counts);
    // The loop runs over a copy, so changes to the live bubble list can't disturb it.
    const auto bubbles = mergeBubbles();
    for (const auto& b : bubbles) {
        MergeBoardItem* item = itemAt(b.column, b.row);
        if (!item) continue;
        // A bubble that ended while the board was closed takes its item with it, just as it does
        // on an open board.
        if (bubbleSecondsLeft(b.column, b.row) < 1) item->clear();
        else item->setBubble(true, false, 0);
    }
    pruneBubbles();
    for (auto* item : items_) item->refreshDisplay();
    return true;
}

void MergeBoardPanel::newBoard() {
    for (const auto& p : newBoardPlacements()) itemAt(p.cell.column, p.cell.row)->set(p.item.kind, p.item.level, true);
    // These are marked as found whatever the placements contain.
    for (int kind : {5, 2, 7, 8}) markFound({kind, 1});
    saveBoard();
}

// Empties both board keys, whichever one mergeBoardKey() names at the moment. Items on an open
// panel stay as they are, so a later saveBoard() would write them back.
void MergeBoardPanel::resetBoardRecords() {
    auto& store = engine::Settings::instance();
    store.setString("merge_plate", "");
    store.setString("merge_plate2", "");
    clearBubbles();
}

// Reads the stored record and not the items, so it reports the board as last saved. Items with
// bubble time left are passed over.
void MergeBoardPanel::markBuildTargetsOnBoard() {
    const auto record = parseBoardRecord(engine::Settings::instance().getString(mergeBoardKey()));
    if (!record) return;
    auto& links = statics().links;
    if (!links.markBuildItemPresent) {
        mergeLinkMissing("build icon marks");
        return;
    }
    for (int i = 0; i < kMergeCellCount; ++i) {
        const MergeItemData item = (*record)[static_cast<std::size_t>(i)];
        if (item.kind != 0 && bubbleSecondsLeft(i % kMergeColumns, i / kMergeColumns) < 1) links.markBuildItemPresent(item);
    }
}

// ---- popups, guide, hints ----

bool MergeBoardPanel::checkWelcomeBack() {
    const int last = getMergeConfig(56);
    const std::int64_t now = gameClockSeconds();
    auto& store = engine::Settings::instance();
    // Owed from the return on, until the popup gives it: a relaunch before that shows it again.
    if (last > 0 && now - last > 172800) store.setInt(kMergeWelcomeBackKey, 1);
    setMergeConfig(56, static_cast<int>(now));
    if (store.getInt(kMergeWelcomeBackKey, 0) == 1) return openMergePopup("LayerMergeWelcomeBack");
    return false;
}

void MergeBoardPanel::openPlateAddChestPopup() {
    if (getMergeConfig(52) > 0 || getMergeConfig(53) > 0 || getMergeConfig(54) > 0) openMergePopup("LayerMergePlateAddChest");
}

// Needs a free cell as well as a waiting item, so the popup doesn't open on a full board.
void MergeBoardPanel::openPlateAddItemPopup() {
    if (!pendingMergeItems().empty() && freeCellCount() > 0) openMergePopup("LayerMergePlateAddItem");
}

void MergeBoardPanel::openItemInfo(MergeItemData item) {
    openMergeItemInfo(item, 100);
}

void MergeBoardPanel::showStartGuide() {
    MergeBoardItem* a = itemAt(7, 1);
    MergeBoardItem* b = itemAt(8, 1);
    TutorialGuideLayer* guide = TutorialGuideLayer::shared();
    if (!guide || !guide->showMergeGuide(a, b)) return;
    a->setScale(0.9999f);
    b->setScale(0.9999f);
}

void MergeBoardPanel::hideHint() { idle_ = 0; }

void MergeBoardPanel::showHint() {
    if (hints_.empty()) return;
    // The empty test above keeps this from dividing by zero. The pairs date from the last
    // saveBoard(), so they match the board only if each change was saved.
    const auto& pair = hints_[static_cast<std::size_t>(randomInt()) % hints_.size()];
    for (const auto& cell : {pair.first, pair.second})
        if (MergeBoardItem* item = itemAt(cell.column, cell.row)) item->pulse();
}

// Counts seconds without a touch or merge. The fifth one allows five hint rounds and restarts the
// count. After that, hints come at counts 1 and 3, and count 5 sets the rounds back to five, so on
// an idle board two items pulse twice in every five seconds.
void MergeBoardPanel::boardTick() {
    idle_ += 1;
    if (idle_ >= 5) {
        hintRounds_ = 5;
        idle_ = 0;
    } else if (hintRounds_ >= 1 && static_cast<int>(idle_) % 2 == 1) {
        --hintRounds_;
        showHint();
    }
}

}  // namespace game
