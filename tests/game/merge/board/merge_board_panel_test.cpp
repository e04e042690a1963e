// The merge board panel: its first board, its records over a rebuild, drops by real drags, taps, chests, bubbles.
#include "game/merge/board/merge_board_panel.h"

#include "../../progress/progress_test_util.h"
#include "engine/nodes/scene.h"
#include "engine/scenefiles/scene_loader.h"
#include "game/app/string_pool.h"
#include "game/merge/items/merge_assets.h"
#include "game/merge/board/merge_board_links.h"
#include "game/merge/board/merge_bubbles.h"
#include "game/merge/board/merge_side_widgets.h"
#include "game/progress/items/coins.h"
#include "merge_test_board.h"
#include "support/ui_helpers.h"

namespace {

using game::MergeItemData;

// Runs the whole board panel against a stored board and real touch input. A test writes its cells
// into the store, then opens the panel, which reads the store once while it is built; storing
// after that would not reach it. Drags and taps then go through world points as a player's would,
// and results are read from the items, the bubble list, the item count list and the store. The
// panel reports finds through board links shared by the program, so the fixture swaps in its own
// and puts the old ones back.
class MergeBoardPanelTest : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        allowLog("is not built yet");
        saved = game::mergeBoardLinks();
        // The function holds a pointer to this fixture, so TearDown must restore the saved links
        // before the fixture is gone.
        game::mergeBoardLinks().markCollectionFound = [this](MergeItemData item) { found.push_back(item); };
    }
    void TearDown() override {
        game::mergeBoardLinks() = saved;
        StateTest::TearDown();
    }
    // A stored board of the given cells (column, row, kind, level), the rest empty.
    void storeBoard(std::initializer_list<std::array<int, 4>> cells) {
        // Starts from 63 empty cells, so a cell not listed is written as 0*0 and the record keeps
        // its full length.
        game::MergeCells all{};
        for (const auto& c : cells) {
            auto& cell = all[static_cast<std::size_t>(game::mergeCellIndex(c[0], c[1]))];
            cell.kind = c[2];
            cell.level = c[3];
        }
        store().setString("merge_plate", game::formatBoardRecord(all));
    }
    game::MergeBoardPanel* open() {
        // Only lets go of the fixture's handle. A panel still attached to its screen lives on, so
        // a rebuild test calls removeFromParent first.
        panel.reset();
        screen = engine::Node::create();
        scene()->addChild(screen);
        panel = game::MergeBoardPanel::create(screen.get());
        screen->addChild(panel);
        return panel.get();
    }
    void dragCell(int c1, int r1, int c2, int r2) {
        const engine::Vec2 from = panel->itemAt(c1, r1)->convertToWorldSpace({0, 0});
        // The target comes from the grid and not from an item, so a drag can also aim at the
        // unusable corner.
        const engine::Vec2 to = panel->convertToWorldSpace(game::mergeCellCentre(c2, r2));
        testsupport::drag(from, to);
    }
    void dragTo(int c, int r, engine::Vec2 world) {
        testsupport::drag(panel->itemAt(c, r)->convertToWorldSpace({0, 0}), world);
    }
    void tapCell(int c, int r) { testsupport::tapAt(panel->itemAt(c, r)->convertToWorldSpace({0, 0})); }
    MergeItemData at(int c, int r) { return panel->itemAt(c, r)->item(); }
    engine::RefPtr<engine::Node> screen;
    engine::RefPtr<game::MergeBoardPanel> panel;
    std::vector<MergeItemData> found;
    game::MergeBoardLinks saved;
};

TEST_F(MergeBoardPanelTest, FirstBoardIsStoredAndReadBack) {
    open();
    EXPECT_EQ(game::MergeBoardPanel::instance(), panel.get());
    EXPECT_EQ(at(7, 1), MergeItemData(4, 1));
    EXPECT_EQ(at(8, 1), MergeItemData(4, 1));
    // The 9 by 7 grid has 63 cells, less the 2 by 2 corner makes 59, and a new board fills 31 of
    // them.
    EXPECT_EQ(panel->freeCellCount(), 59 - 31);
    // Finds are reported once per item, not once per cell, though the board holds several of the
    // same kind.
    EXPECT_EQ(found, (std::vector<MergeItemData>{{5, 1}, {2, 1}, {7, 1}, {8, 1}}));
    EXPECT_EQ(game::mergeItemCountList().size(), 31u);
    const std::string record = store().getString("merge_plate");
    panel->removeFromParent();
    panel.reset();
    EXPECT_EQ(game::MergeBoardPanel::instance(), nullptr);
    open();
    // The new board is partly random, so an equal record shows that it was read back and not dealt
    // again.
    EXPECT_EQ(store().getString("merge_plate"), record);
}

TEST_F(MergeBoardPanelTest, GeneratorStateAndBubblesOverARebuild) {
    storeBoard({{0, 0, 17, 1}, {1, 0, 3, 2}, {2, 0, 5, 5}, {3, 0, 6, 6}, {4, 0, 13, 6}});
    // Seven numbers per generator, starting with column, row and charges; the fifth is the fed
    // flag. The second record names column 9 and fits no cell, the third names a cell whose item
    // generates nothing, and neither may disturb the records around them.
    store().setString("merge_plate_birth", "0*0*4*0*0*0*0*9*0*1*0*0*0*0*1*0*7*0*0*0*0*4*0*6*0*1*1*0*");
    game::addBubbleRecord(2, 0, 30, false);
    game::addBubbleRecord(3, 0, 61, true);
    expectLog("stored record merge_bubbles:");
    store().setString("merge_bubbles", store().getString("merge_bubbles") + "*9*0*" + std::to_string(now() + 30));
    open();
    EXPECT_EQ(panel->itemAt(0, 0)->generatorState().charges, 4);
    EXPECT_EQ(panel->itemAt(1, 0)->generatorState().charges, 0);  // no generator: its record is skipped
    EXPECT_TRUE(panel->itemAt(4, 0)->generatorState().fed);
    EXPECT_TRUE(panel->itemAt(2, 0)->inBubble());
    EXPECT_EQ(at(3, 0), MergeItemData());  // 61 s ahead: gone with its bubble
    EXPECT_EQ(game::mergeBubbles().size(), 1u);
}

TEST_F(MergeBoardPanelTest, DropsByDrag) {
    storeBoard({{0, 0, 1, 4}, {1, 0, 1, 4}, {2, 0, 26, 4}, {3, 0, 26, 4}, {4, 0, 3, 2}, {5, 0, 3, 5}, {0, 1, 29, 3},
                {1, 1, 13, 6}, {2, 1, 23, 4}, {3, 1, 7, 8}, {6, 6, 2, 2}});
    open();
    // Equal items: one level more, marked found, and a bubbled copy of a bubble item.
    found.clear();
    dragCell(0, 0, 1, 0);
    EXPECT_EQ(at(0, 0), MergeItemData());
    EXPECT_EQ(at(1, 0), MergeItemData(1, 5));
    EXPECT_EQ(found, (std::vector<MergeItemData>{{1, 5}}));
    ASSERT_EQ(game::mergeBubbles().size(), 1u);
    // Kept as a copy because the later drops and the swap can change the list. The bubbled item's
    // landing cell isn't fixed, so the checks go by this record.
    const auto bubble = game::mergeBubbles()[0];
    EXPECT_EQ(at(bubble.column, bubble.row), MergeItemData(1, 5));
    EXPECT_TRUE(panel->itemAt(bubble.column, bubble.row)->inBubble());
    EXPECT_EQ(game::bubbleSecondsLeft(bubble.column, bubble.row), 60);
    // The top level of a box: nothing changes.
    dragCell(2, 0, 3, 0);
    EXPECT_EQ(at(2, 0), MergeItemData(26, 4));
    EXPECT_EQ(at(3, 0), MergeItemData(26, 4));
    // Same chain, other level: a swap.
    dragCell(4, 0, 5, 0);
    EXPECT_EQ(at(4, 0), MergeItemData(3, 5));
    EXPECT_EQ(at(5, 0), MergeItemData(3, 2));
    // A feed is taken; a copy item copies a level-8 item with power 1.
    dragCell(0, 1, 1, 1);
    EXPECT_EQ(at(0, 1), MergeItemData());
    EXPECT_TRUE(panel->itemAt(1, 1)->generatorState().feedCounts[0] == 1);
    // The copy item turns into what it was dropped on, so both cells end up as (7, 8).
    dragCell(2, 1, 3, 1);
    EXPECT_EQ(at(2, 1), MergeItemData(7, 8));
    EXPECT_EQ(at(3, 1), MergeItemData(7, 8));
    // The corner and outside with no storage: back where it was.
    dragCell(6, 6, 8, 6);
    EXPECT_EQ(at(6, 6), MergeItemData(2, 2));
    EXPECT_EQ(at(8, 6), MergeItemData());
    dragTo(6, 6, panel->convertToWorldSpace({900, 300}));
    EXPECT_EQ(at(6, 6), MergeItemData(2, 2));
    // Every drop is stored.
    EXPECT_EQ(store().getString("merge_plate"), game::formatBoardRecord(panel->snapshot()));
    // A swap carries the bubble to the other cell with its time.
    advanceClock(10);
    panel->swapItems(*panel->itemAt(bubble.column, bubble.row), *panel->itemAt(6, 6));
    EXPECT_TRUE(panel->itemAt(6, 6)->inBubble());
    EXPECT_FALSE(panel->itemAt(bubble.column, bubble.row)->inBubble());
    EXPECT_EQ(game::bubbleSecondsLeft(6, 6), 50);
}

TEST_F(MergeBoardPanelTest, StorageTakesADropOutsideTheBoard) {
    storeBoard({{0, 0, 5, 3}});
    merge_test::TestStorage storage;
    open();
    auto node = engine::loadSceneWithTimeline(game::poolString(game::kPoolMergeStorageButton)).root;
    node->setPosition(1100, 400);
    scene()->addChild(node);
    game::MergeStorageButton::bind(node.get());
    // The drop lands 30 units beside the button's position, on the button but off the board.
    dragTo(0, 0, {1130, 400});
    EXPECT_EQ(storage.stored, (std::vector<MergeItemData>{{5, 3}}));
    EXPECT_EQ(at(0, 0), MergeItemData());
    // Storing an item also takes it off the list of items counted on the board.
    EXPECT_EQ(game::mergeItemCountList().size(), 0u);
}

TEST_F(MergeBoardPanelTest, TapsOnASelectedItem) {
    storeBoard({{0, 0, 22, 3}, {2, 2, 17, 1}});
    open();
    const int coins = game::getCoins();
    tapCell(0, 0);
    EXPECT_EQ(panel->selectedColumn(), 0);
    EXPECT_EQ(game::getCoins(), coins);  // the first tap selects
    // The second tap on the selected coins pays 80, empties the cell and drops the selection.
    tapCell(0, 0);
    EXPECT_EQ(game::getCoins(), coins + 80);
    EXPECT_EQ(at(0, 0), MergeItemData());
    EXPECT_EQ(panel->selectedColumn(), -1);

    tapCell(2, 2);
    tapCell(2, 2);
    // One of the 18 charges is spent. The item it gave takes a cell of its own, so two cells are
    // filled and the count list holds two entries.
    EXPECT_EQ(panel->itemAt(2, 2)->generatorState().charges, 17);
    EXPECT_EQ(panel->freeCellCount(), 59 - 2);
    EXPECT_EQ(game::mergeItemCountList().size(), 2u);
}

TEST_F(MergeBoardPanelTest, ChestItemsNeedRoom) {
    // A stored board of empty cells is still a board. With no record the panel would deal its 31
    // starting items.
    storeBoard({});
    open();
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 9; ++c)
            if (game::isUsableMergeCell(c, r) && !(r == 0 && c < 6)) panel->itemAt(c, r)->set(1, 1, true);
    // One item more than there is room for: none is placed, rather than six of the seven.
    panel->addRandomItems(7, 3);
    EXPECT_EQ(panel->freeCellCount(), 6);
    panel->addRandomItems(6, 3);
    EXPECT_EQ(panel->freeCellCount(), 0);
    // The corner must stay empty even when the rest of the board is full.
    EXPECT_EQ(at(8, 6), MergeItemData());
    EXPECT_EQ(at(7, 5), MergeItemData());
    // The items hold their cells as soon as they are added, which is why no cell was free above,
    // while their nodes are still on the way.
    advance(1.5);  // the fly-ins end on their cells
    EXPECT_EQ(panel->itemAt(0, 0)->getPosition(), game::mergeCellCentre(0, 0));
    EXPECT_TRUE(panel->itemAt(0, 0)->isVisible());
}

}  // namespace
