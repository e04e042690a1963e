// Chests, tickets, the daily chest and the widgets beside the board, tapped on a small test screen.
#include "game/merge/board/merge_chest_button.h"

#include "../../progress/progress_test_util.h"
#include "engine/nodes/scene.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/text.h"
#include "game/app/string_pool.h"
#include "game/app/text_tables.h"
#include "game/merge/items/merge_assets.h"
#include "game/merge/board/merge_chests.h"
#include "game/merge/board/merge_side_widgets.h"
#include "game/merge/items/merge_state.h"
#include "merge_test_board.h"
#include "engine/ui/button.h"
#include "game/progress/guide/guide_overlay.h"
#include "support/ui_helpers.h"

namespace {

using progress_test::PostRecorder;

// The fixture builds a bare screen node with a test board on it, and each test places the widgets
// it needs from their scene files. A widget is bound to its loaded node, reads chests, tickets,
// rubies and waiting items from the game state, and asks the current board for free cells. Tests
// change that state or tap a button, move the time on, and read the result from the node tree or
// from the calls the board recorded. The board has to exist before a widget is tapped, because the
// chest and plate buttons depend on its free cells.
class MergeWidgetsTest : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        screen = engine::Node::create();
        screen->setName("Screen");
        scene()->addChild(screen);
        board = merge_test::TestBoard::create();
        screen->addChild(board);
    }
    // Loads the scene named by the pool entry and renames its root, because the tests find nodes
    // by paths such as "Screen/Tips". Order 10 draws it above the board. The returned pointer is
    // borrowed; the screen owns the node.
    engine::Node* place(int pool, const std::string& name, engine::Vec2 pos) {
        auto loaded = engine::loadSceneWithTimeline(game::poolString(pool));
        loaded.root->setName(name);
        loaded.root->setPosition(pos);
        screen->addChild(loaded.root, 10);
        return loaded.root.get();
    }
    std::string text(const std::string& path) { return testsupport::nodeAs<engine::ui::Text>("Screen/" + path)->getString(); }
    engine::RefPtr<engine::Node> screen;
    engine::RefPtr<merge_test::TestBoard> board;
};

TEST_F(MergeWidgetsTest, TicketsBecomeChestsInLotsOfFifteen) {
    game::addMergeTickets(14);
    // 14 tickets are one short of a lot, so no chest is made and the tickets stay, as the 44 below
    // shows.
    EXPECT_EQ(game::convertTicketsToChestsNow(), 0);
    game::addMergeTickets(30);
    auto* chest = game::MergeChestButton::bind(place(game::kPoolMergeChestButton, "ItemBlueChest", {1000, 200}), 0);
    game::convertTicketsToChests(screen.get(), chest->sceneNode());
    EXPECT_EQ(game::mergeTicketCount(), 44);  // nothing before the 0.583 s
    advance(0.6);
    // 44 tickets are two lots of 15 with 14 left over. The two new chests join the two of a fresh
    // install, which makes 4, while the flying node shows only the new ones.
    EXPECT_EQ(game::mergeTicketCount(), 14);
    EXPECT_EQ(game::mergeChestCount(0), 4);
    EXPECT_EQ(testsupport::nodeAs<engine::ui::Text>("Screen/MergeChestFly/Text")->getString(), "x2");
    advance(1.3);
    EXPECT_EQ(testsupport::nodeAt("Screen/MergeChestFly"), nullptr);
    EXPECT_EQ(text("ItemBlueChest/Text"), "x4");
    // Taking more than there is stops at 0 and does not go negative.
    game::addMergeTickets(-100);
    EXPECT_EQ(game::mergeTicketCount(), 0);
}

TEST_F(MergeWidgetsTest, ChestCountsAndButtons) {
    auto* c0 = game::MergeChestButton::bind(place(game::kPoolMergeChestButton, "Chest0", {1000, 200}), 0);
    auto* c1 = game::MergeChestButton::bind(place(game::kPoolMergeChestButton, "Chest1", {1000, 200}), 1);
    EXPECT_EQ(text("Chest0/Text"), "x2");  // a fresh install owns two
    EXPECT_TRUE(c0->sceneNode()->isVisible());
    EXPECT_FALSE(c1->sceneNode()->isVisible());

    // The arguments are the change and then the kind. Two changes give four posts, and taking 5
    // from 2 stops at 0.
    PostRecorder rec({"daily_merge_reward_chest_times_change", "merge_chest_changed"});
    game::changeMergeChestCount(2, 1);
    game::changeMergeChestCount(-5, 1);
    EXPECT_EQ(game::mergeChestCount(1), 0);
    EXPECT_EQ(rec.posts.size(), 4u);
    game::changeMergeChestCount(1, 1);
    EXPECT_TRUE(c1->sceneNode()->isVisible());  // a higher kind shows first
    // The kind-0 button hides although two of its chests are still owned.
    EXPECT_FALSE(c0->sceneNode()->isVisible());

    game::resetChests();
    EXPECT_EQ(game::mergeChestCount(0), 2);
    EXPECT_EQ(game::mergeChestCount(1), 0);
}

TEST_F(MergeWidgetsTest, OpeningAChest) {
    game::MergeChestButton::bind(place(game::kPoolMergeChestButton, "ItemBlueChest", {1000, 200}), 0);
    game::MergeTipsBar::bind(place(game::kPoolMergeTipsBar, "Tips", {640, 360}));
    game::MergeStorageButton::bind(place(game::kPoolMergeStorageButton, "ItemButtonStorage", {1150, 500}));

    // Too few free cells: the tip, nothing spent.
    board->freeOverride = 5;
    // A chest needs six free cells, as many as the items it hands out, so 5 refuses and 6 below
    // lets it open.
    testsupport::tapNode("Screen/ItemBlueChest/Button");
    EXPECT_EQ(game::mergeChestCount(0), 2);
    EXPECT_EQ(text("Tips/ItemTips/Text"), game::localizedString(446));
    EXPECT_TRUE(board->randomCalls.empty());

    // A double tap opens one chest: spent at the first tap.
    board->freeOverride = 6;
    testsupport::tapNode("Screen/ItemBlueChest/Button");
    // The second tap comes with no time between and has to be refused, or it would spend the last
    // chest too.
    testsupport::tapRefusedNode("Screen/ItemBlueChest/Button");
    EXPECT_EQ(game::mergeChestCount(0), 1);
    ASSERT_EQ(board->randomCalls.size(), 1u);
    // Six items of level 3 at most, in the board's (count, highest level) order.
    EXPECT_EQ(board->randomCalls[0], game::MergeItemData(6, 3));
    // After this wait the button takes taps again, and the last chest can be opened.
    advance(1.9);
    testsupport::tapNode("Screen/ItemBlueChest/Button");
    EXPECT_EQ(game::mergeChestCount(0), 0);

    // Generators: one of 17..19, or the build's pair.
    game::changeMergeChestCount(1, 3);
    game::MergeChestButton::bind(place(game::kPoolMergeChestButton, "Chest3", {900, 200}), 3);
    // Index 1 fixes the outcome to the pair (17, 1) and (18, 1), so the test does not depend on a
    // random generator.
    game::setMergeConfig(game::kMergeBuildV2IndexSlot, 1);
    testsupport::tapNode("Screen/Chest3/Button");
    EXPECT_EQ(board->added, (std::vector<game::MergeItemData>{{17, 1}, {18, 1}}));
    EXPECT_EQ(game::mergeChestCount(3), 0);
}

TEST_F(MergeWidgetsTest, DailyChest) {
    // Spends the two chests of a fresh install, since a kind-0 chest would keep the daily one
    // hidden.
    game::changeMergeChestCount(-2, 0);
    auto* daily = game::MergeDailyRewardChest::bind(place(game::kPoolMergeDailyChest, "Daily", {900, 200}));
    EXPECT_FALSE(daily->isShowing());  // the 21 s wait starts now
    // The wait ends at exactly 21 s: hidden after 20, shown after one more.
    advanceClock(20);
    daily->refresh();
    EXPECT_FALSE(daily->isShowing());
    advanceClock(1);
    daily->refresh();
    EXPECT_TRUE(daily->isShowing());
    EXPECT_EQ(text("Daily/Text_Count"), game::localizedFromCatalog("fat_merge.csv", 66) + " 0/10");
    EXPECT_TRUE(game::mergeChestRefreshDone());

    game::changeMergeChestCount(1, 0);  // a kind-0 chest hides it
    // No refresh is called here, so the widget must follow the change of the chest count by
    // itself.
    EXPECT_FALSE(daily->isShowing());
    game::changeMergeChestCount(-1, 0);
    // 10 of 10 are used up for the day. The 30 s that follow are longer than the wait, so only the
    // limit can hide the chest.
    game::setMergeConfig(game::kMergeDailyChestCountSlot, 10);
    advanceClock(30);
    daily->refresh();
    EXPECT_FALSE(daily->isShowing());

    // A new day: the count starts again, the day stored before the count's posts.
    setClock(dateTime(2026, 6, 16, 9));
    // The question itself starts the new day: it clears the count, stores the day and begins a new
    // wait, hence false now and true 21 s later.
    EXPECT_FALSE(game::canShowDailyChest());
    EXPECT_EQ(game::getMergeConfig(game::kMergeDailyChestCountSlot), 0);
    EXPECT_EQ(game::getMergeConfig(game::kMergeDailyChestDaySlot), game::clockDayOfYear());
    advanceClock(21);
    EXPECT_TRUE(game::canShowDailyChest());
}

TEST_F(MergeWidgetsTest, PlateButtonShowsTheNextWaitingItem) {
    // The index shown is queued - 1 - free, but at least 0, and -1 when nothing waits. With 3
    // queued, 1 free cell gives 1, none gives 2, and 3 give 0.
    const struct {
        int queued, free, shown;
    } rows[] = {{3, 1, 1}, {3, 0, 2}, {3, 3, 0}, {2, 5, 0}, {1, 4, 0}, {0, 0, -1}, {0, 3, -1}};
    for (const auto& r : rows) EXPECT_EQ(game::mergePlateShownItem(r.queued, r.free), r.shown) << r.queued << r.free;

    game::queueMergeItemToAdd(3, 1);
    game::queueMergeItemToAdd(4, 2);
    game::queueMergeItemToAdd(5, 3);
    board->freeOverride = 1;
    auto* plate = game::MergePlateAddItemButton::bind(place(game::kPoolMergePlateAddItem, "Plate", {200, 600}));
    EXPECT_EQ(plate->shownItem(), 1);
    EXPECT_TRUE(plate->sceneNode()->isVisible());
    EXPECT_EQ(text("Plate/Node_Badge/Text"), "3");
    board->freeOverride = 3;
    // Nothing tells the button about the new room; it has to notice by itself within this time.
    // The shown item moves from 1 to 0.
    advance(1.05);
    ASSERT_TRUE(plate->sceneNode()->isVisible()) << "room on the board: the waiting items can be placed";
    EXPECT_EQ(plate->shownItem(), 0);
    ASSERT_TRUE(testsupport::tapNode("Screen/Plate/Button"));
    EXPECT_NE(scene()->getChildByName("LayerMergePlateAddItem"), nullptr);
}

TEST_F(MergeWidgetsTest, StorageDropSquare) {
    // Registers itself as the current storage and takes itself out again when the test ends.
    merge_test::TestStorage storage;
    game::MergeTipsBar::bind(place(game::kPoolMergeTipsBar, "Tips", {640, 360}));
    auto* button = game::MergeStorageButton::bind(place(game::kPoolMergeStorageButton, "ItemButtonStorage", {1150, 500}));
    auto* item = board->at(0, 0);
    item->set(4, 2, true);
    // Offsets from the button's position. The square reaches just under 70 to each side: 69.5 is
    // taken, while 70 is refused on both axes.
    const struct {
        float dx, dy;
        bool taken;
    } rows[] = {{69, 0, true}, {70, 0, false}, {-70, 0, false}, {0, 69.5f, true}, {0, -70, false}};
    for (const auto& r : rows) {
        // Filled up again for each row, so that a refusal comes from the position and never from a
        // full storage.
        storage.free = 5;
        EXPECT_EQ(button->acceptDrop({1150 + r.dx, 500 + r.dy}, *item), r.taken) << r.dx << "," << r.dy;
    }
    EXPECT_EQ(storage.stored.size(), 2u);
    // The middle of the square is a good position, so only the full storage can refuse here, and
    // it says so with a tip.
    storage.free = 0;
    EXPECT_FALSE(button->acceptDrop({1150, 500}, *item));
    EXPECT_EQ(text("Tips/ItemTips/Text"), game::localizedString(424));
}

TEST_F(MergeWidgetsTest, RubyCounterOpensTheStore) {
    game::MergeRubyCounter::bind(place(game::kPoolMergeRubyCounter, "Rubies", {300, 650}));
    // Added after the counter was bound, so the text has to follow the change.
    game::addMergeRubies(1250);
    EXPECT_EQ(text("Rubies/Text"), "1,250");
    // The counter opens the store with rubies.
    testsupport::tapNode("Screen/Rubies/Button");
    EXPECT_NE(scene()->getChildByName("LayerMergeStore"), nullptr);
}

}  // namespace

namespace {

TEST_F(MergeWidgetsTest, TheFirstFullBoardChestTapShowsTheStorageGuideOnce) {
    auto overlay = game::TutorialGuideLayer::create();
    ASSERT_TRUE(overlay);
    // The guide has to be in the scene before the tap that needs it. Order 20 and a place beside
    // the screen node put it above the widgets.
    scene()->addChild(overlay.get(), 20, "TutorialGuideLayer");
    game::MergeChestButton::bind(place(game::kPoolMergeChestButton, "ItemBlueChest", {1000, 200}), 0);
    auto* storage = game::MergeStorageButton::bind(place(game::kPoolMergeStorageButton, "ItemButtonStorage", {1150, 500}));
    ASSERT_NE(storage, nullptr);
    // One cell short of the six a chest needs, which is what brings up the guide.
    board->freeOverride = 5;
    ASSERT_TRUE(testsupport::tapNode("Screen/ItemBlueChest/Button"));
    ASSERT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->bubbleText()->getString().substr(0, 10), game::localizedString(400).substr(0, 10));
    // The step is stored as soon as it shows, and 2 is stored when the guide ends, which is what
    // keeps it from starting again.
    EXPECT_EQ(store().getInt("merge_storage_guide"), 1);
    // The first tap shows how to drag into storage; the second ends the guide.
    ASSERT_TRUE(testsupport::tapNode(overlay->catcher()));
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_NE(overlay->getChildByName("fingerMove"), nullptr);
    ASSERT_TRUE(testsupport::tapNode(overlay->catcher()));
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(store().getInt("merge_storage_guide"), 2);
    // Once: the next full-board tap only shows the tip.
    ASSERT_TRUE(testsupport::tapNode("Screen/ItemBlueChest/Button"));
    EXPECT_FALSE(overlay->isVisible());
    // Neither of the two refused taps spent a chest.
    EXPECT_EQ(game::mergeChestCount(0), 2);
}

}  // namespace
