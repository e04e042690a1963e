// Merge orders, build version 1 and the collection: their records and rules, and their screens on the merge screen.
#include "game/merge/builds/merge_build.h"

#include <functional>
#include <set>

#include "../../progress/progress_test_util.h"
#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/app/home_scene.h"
#include "game/app/random_helpers.h"
#include "game/app/text_tables.h"
#include "game/merge/board/merge_board_panel.h"
#include "game/merge/builds/merge_build_popup.h"
#include "game/merge/board/merge_chests.h"
#include "game/merge/collection/merge_collection.h"
#include "game/merge/collection/merge_collection_popup.h"
#include "game/merge/event/merge_event_screen.h"
#include "game/merge/event/merge_event_state.h"
#include "game/merge/orders/merge_order_popup.h"
#include "game/merge/orders/merge_orders.h"
#include "game/merge/board/merge_side_widgets.h"
#include "game/merge/items/merge_state.h"
#include "game/merge/stores/merge_storage.h"
#include "game/progress/items/coins.h"
#include "engine/platform/random.h"
#include "game/progress/guide/guide_overlay.h"
#include "support/ui_helpers.h"

namespace {

using game::MergeItemData;

// The fixture sets the level high and the guides as done, so that tests meet the orders, the
// builds and the collection without a guide in the way. Rule tests work on the stored records
// alone, while screen tests write the board with storeBoard, call openScreen, and then tap an icon
// to get its popup. Orders, builds and collection share the unlocked items, the board record, the
// storage and the coins, so a step in one test often prepares the next. Boards and orders must be
// stored before the screen opens.
class MergeBuildTest : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        allowLog("is not built yet");
        allowLog("missing from catalog");
        store().setInt("card_level", 40);
        store().setInt("merge_guide", 3);
        store().setInt("merge_storage_guide", 2);
        store().setInt("merge_order_guide", 9);
        store().setInt("merge_build_guide", 9);
        game::mergeEventSecondsLeft();
    }
    // Each entry is column, row, kind, level; the other cells stay empty. It writes only the
    // stored record, so a board that is already open does not take part.
    void storeBoard(std::initializer_list<std::array<int, 4>> cells) {
        game::MergeCells all{};
        for (const auto& c : cells) {
            auto& cell = all[static_cast<std::size_t>(game::mergeCellIndex(c[0], c[1]))];
            cell.kind = c[2];
            cell.level = c[3];
        }
        store().setString("merge_plate", game::formatBoardRecord(all));
    }
    // Returns null when the opened node is not the event screen. The 1.2 s let it finish opening,
    // and home keeps the scene alive for the rest of the test.
    game::MergeEventScreen* openScreen() {
        home = game::createHomeScene();
        engine::Director::instance().replaceSceneNow(home);
        auto* screen = dynamic_cast<game::MergeEventScreen*>(game::openMergeEventScreen(home.get()));
        advance(1.2);
        return screen;
    }
    game::MergeBoardPanel* board() { return game::MergeBoardPanel::instance(); }
    // Looks only among the direct children of the merge screen. Null means that no screen is open,
    // that no such popup is there, or that it has another type.
    template <class T>
    T* popup(const char* name) {
        auto* screen = home ? home->getChildByName(game::kMergeScreenName) : nullptr;
        return screen ? dynamic_cast<T*>(screen->getChildByName(name)) : nullptr;
    }
    // Searches the whole tree below root, going down into each child before its next sibling, and
    // returns the first match. The root itself is not compared, and a null root gives null. The
    // std::function is there because the lambda calls itself.
    static engine::Node* deep(engine::Node* root, const std::string& name) {
        std::function<engine::Node*(engine::Node*)> walk = [&](engine::Node* n) -> engine::Node* {
            for (const auto& c : n->getChildren()) {
                if (c->getName() == name) return c.get();
                if (engine::Node* f = walk(c.get())) return f;
            }
            return nullptr;
        };
        return root ? walk(root) : nullptr;
    }
    static std::string textOf(engine::Node* n) {
        auto* t = dynamic_cast<engine::ui::Text*>(n);
        return t ? t->getString() : "?";
    }
    // Walks the 9 by 7 cells and counts exact matches of kind and level. Items in the storage are
    // not included, which is how the tests tell the two places apart.
    int boardCount(MergeItemData item) {
        int n = 0;
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 9; ++c) n += board()->itemAt(c, r)->item() == item;
        return n;
    }
    engine::RefPtr<game::HomeScene> home;
};

// ---- orders ----

TEST_F(MergeBuildTest, OrderWindow) {
    // A stored end counts only if it lies ahead by no more than one window: 14400 s is kept, 14401
    // s is too far and -5 s is over. A fresh window answers with a negative number and stores its
    // end as now plus the window.
    struct Case {
        std::int64_t endFromNow;  // 0: none stored
        bool fresh;
    };
    for (const Case c : {Case{0, true}, Case{-5, true}, Case{14401, true}, Case{100, false}, Case{14400, false}}) {
        store().setInt("merge_order_end", c.endFromNow == 0 ? 0 : static_cast<int>(now() + c.endFromNow));
        const std::int64_t left = game::mergeOrderSecondsLeft();
        EXPECT_EQ(left < 0, c.fresh) << c.endFromNow;
        if (!c.fresh) EXPECT_EQ(left, c.endFromNow);
        else EXPECT_EQ(store().getInt("merge_order_end"), now() + game::kMergeOrderWindow);
    }
}

TEST_F(MergeBuildTest, GeneratedOrders) {
    game::setItemUnlocked(1, 7, true);
    EXPECT_EQ(game::mergeOrderCount(), 3);
    // Orders are drawn at random, so the rules are checked over many rounds instead of one lucky
    // draw.
    for (int round = 0; round < 20; ++round) {
        game::generateMergeOrders();
        const auto& list = game::mergeOrderList();
        ASSERT_EQ(list.size(), 3u);
        EXPECT_EQ(list[0].firstLevel, 7);
        EXPECT_EQ(list[2].firstLevel, 7);
        // The second order is the one that pays a chest. It follows its own level rule, which is
        // why the level checks leave index 1 out.
        EXPECT_EQ(list[1].rewardItem, 35);
        EXPECT_EQ(list[0].firstType, 1);  // the only chain unlocked at level 7
    }
    // Item (7, 14) lifts the number of orders from 3 to 7 and widens the levels they may ask for.
    game::setItemUnlocked(7, 14, true);
    EXPECT_EQ(game::mergeOrderCount(), 7);
    std::set<int> levels;
    // 200 rounds with six counted orders give 1200 draws, enough for each of the six levels to
    // turn up. The comparison is exact, so 12 or 13 must never appear.
    for (int round = 0; round < 200; ++round) {
        game::generateMergeOrders();
        ASSERT_EQ(game::mergeOrderList().size(), 7u);
        for (std::size_t i = 0; i < 7; ++i)
            if (i != 1) levels.insert(game::mergeOrderList()[i].firstLevel);
    }
    EXPECT_EQ(levels, (std::set<int>{7, 8, 9, 10, 11, 14}));
    // Below the first threshold nothing is made or stored.
    game::resetCollection();
    // The list and its record are emptied first, so the empty results below come from the
    // generation and not from old orders.
    game::resetMergeOrders();
    game::generateMergeOrders();
    EXPECT_TRUE(game::mergeOrderList().empty());
    EXPECT_EQ(store().getString("merge_order_datas"), "");
}

TEST_F(MergeBuildTest, StoredOrdersParse) {
    game::setItemUnlocked(1, 7, true);
    game::mergeOrderSecondsLeft();  // a window runs
    // Six numbers make one order: reward item, reward count, then type and level of the first and
    // of the second wanted item. These 21 numbers are three orders and three left over. The first
    // reads as 4000 of item 11 for (3, 7) and (5, 2).
    store().setString("merge_order_datas", "11*4000*3*7*5*2*35*1*8*9*4*1*11*600*6*6*6*6*2*5*1");
    game::loadMergeOrders();
    const auto& list = game::mergeOrderList();
    ASSERT_EQ(list.size(), 3u);  // the partial fourth group is ignored
    EXPECT_EQ(list[0].rewardCount, 4000);
    EXPECT_EQ(list[0].firstType, 3);
    EXPECT_EQ(list[0].firstLevel, 7);
    EXPECT_EQ(list[0].secondType, 5);
    EXPECT_EQ(list[0].secondLevel, 2);
    EXPECT_EQ(list[1].rewardItem, 35);
    // Writing the list back gives the 18 numbers that were used; the unfinished group is gone.
    EXPECT_EQ(game::formatMergeOrders(list), "11*4000*3*7*5*2*35*1*8*9*4*1*11*600*6*6*6*6");
    // One order alone (six pieces) or ten characters: too short, new orders.
    for (const char* shortText : {"11*4000*3*7*5*2", "1*2*3*4*5*"}) {
        store().setString("merge_order_datas", shortText);
        // Emptied by hand, so that the three orders counted below must come from this load.
        game::mergeOrderList().clear();
        game::loadMergeOrders();
        EXPECT_EQ(game::mergeOrderList().size(), 3u) << shortText;
    }
}

TEST_F(MergeBuildTest, OrderGuidesShowAboveTheScreenAndTheirTapsReachThem) {
    // Undoes the fixture's 9, so that the guide steps run in this test.
    store().setInt("merge_order_guide", 0);
    game::setItemUnlocked(1, 7, true);
    game::mergeOrderSecondsLeft();
    store().setString("merge_order_datas", "11*4000*3*7*5*2*35*2*8*9*4*1*11*600*6*6*6*6");
    openScreen();
    advance(1.0);  // the order icon's step comes 0.9 s after the screen
    auto* guide = game::TutorialGuideLayer::shared();
    ASSERT_NE(guide, nullptr);
    ASSERT_EQ(store().getInt("merge_order_guide", 0), 1) << "the icon's step is showing";
    ASSERT_TRUE(testsupport::tapNode("TutorialGuide/Button_Main", guide));
    advance(0.5);
    auto* icon = dynamic_cast<game::MergeOrderIcon*>(home->getChildByName(game::kMergeScreenName)->getChildByName("ItemOrderIcon"));
    ASSERT_NE(icon, nullptr);
    // The guide's tap may already have opened the popup through the icon below it. The icon is
    // tapped only if it did not, since a second tap would land on an open popup.
    if (!popup<game::MergeOrderPopup>("LayerMergeOrder")) {
        ASSERT_TRUE(testsupport::tapNode(engine::findChild(icon->root(), "Button")));
    }
    ASSERT_NE(popup<game::MergeOrderPopup>("LayerMergeOrder"), nullptr);
    advance(0.5);  // the order list's own step, over the popup
    // The stored step moves on from 1 to 2 when the popup shows its own guide, which again has to
    // take a tap above the popup.
    ASSERT_EQ(store().getInt("merge_order_guide", 0), 2);
    EXPECT_TRUE(testsupport::tapNode("TutorialGuide/Button_Main", guide));
}

TEST_F(MergeBuildTest, OrderDeliveryOnTheScreen) {
    game::setItemUnlocked(1, 7, true);
    game::mergeOrderSecondsLeft();
    // A coin order for (3, 7) + (5, 2), a chest order paying two for (8, 9) + (4, 1).
    store().setString("merge_order_datas", "11*4000*3*7*5*2*35*2*8*9*4*1*11*600*6*6*6*6");
    storeBoard({{0, 0, 3, 7}, {1, 0, 8, 9}, {2, 0, 4, 1}, {3, 0, 6, 6}});
    // Kind and level come first, and the zeros leave the rest of the record unset. (5, 2) goes
    // into the first storage slot and (6, 6) into the second, and both slots are checked below.
    game::storeItemValues({5, 2, 0, 0, 0, 0, 0});
    game::storeItemValues({6, 6, 0, 0, 0, 0, 0});
    openScreen();
    auto* icon = dynamic_cast<game::MergeOrderIcon*>(home->getChildByName(game::kMergeScreenName)->getChildByName("ItemOrderIcon"));
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(testsupport::tapNode(engine::findChild(icon->root(), "Button")));
    auto* orders = popup<game::MergeOrderPopup>("LayerMergeOrder");
    ASSERT_NE(orders, nullptr);
    advance(0.5);
    EXPECT_EQ(textOf(orders->row(0)->countText(1)), "0");  // storage does not count

    // Chest order with one free cell: tip 423, nothing removed.
    int lastC = 0, lastR = 0;
    // Fills the empty usable cells with (1, 1) and remembers the last one, which is then emptied
    // again. That leaves exactly one free cell, whatever the shape of the board.
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 9; ++c)
            if (game::isUsableMergeCell(c, r) && board()->itemAt(c, r)->kind() == 0) {
                board()->itemAt(c, r)->set(1, 1, true);
                lastC = c;
                lastR = r;
            }
    board()->removeItemAt(lastC, lastR);
    // The order pays two chests and there is room for one. The refusal has to come before the
    // removal, or (8, 9) and (4, 1) would be lost without pay.
    ASSERT_TRUE(testsupport::tapNode(orders->row(1)->deliverButton()));
    EXPECT_EQ(game::mergeTipText(), game::localizedFromCatalog("fat_merge.csv", 423));
    EXPECT_EQ(boardCount({8, 9}), 1);
    EXPECT_EQ(boardCount({4, 1}), 1);

    // The coin order: (5, 2) only in storage; once it is on the board, both go and the coins come.
    const int coins = game::getCoins();
    // Lands in the one free cell. Now (5, 2) is both on the board and in the storage, so the test
    // can see which one is taken.
    board()->addItemWithState(5, 2, 0, 0, false, 0, 0);
    advance(0.2);
    ASSERT_TRUE(testsupport::tapNode(orders->row(0)->deliverButton()));
    EXPECT_EQ(game::getCoins(), coins + 4000);
    EXPECT_EQ(boardCount({3, 7}), 0);
    EXPECT_EQ(boardCount({5, 2}), 0);
    EXPECT_EQ(game::storedItemAt(0).kind, 5);  // the board's one went first
    EXPECT_EQ(game::mergeOrderList().size(), 3u);  // the order stays

    // The same items wanted twice, one on the board and one stored: both leave, board first.
    board()->removeItemAt(0, 1);
    // The cell emptied above has to reach the stored record too.
    board()->saveBoard();
    // Lets time pass after the last delivery, so that the next button can be tapped.
    advance(1.1);
    ASSERT_TRUE(testsupport::tapNode(orders->row(2)->deliverButton()));
    // 4000 from the first order and 600 from this one.
    EXPECT_EQ(game::getCoins(), coins + 4600);
    EXPECT_EQ(boardCount({6, 6}), 0);
    EXPECT_EQ(game::storedItemAt(1).kind, 0);

    // Nothing left for the coin order: a tap closes the popup and pays nothing.
    advance(1.1);
    // The tap is accepted although nothing can be delivered; its only effect is that the popup
    // closes.
    ASSERT_TRUE(testsupport::tapNode(orders->row(0)->deliverButton()));
    EXPECT_EQ(game::getCoins(), coins + 4600);
    EXPECT_TRUE(orders->isClosing());
}

TEST_F(MergeBuildTest, StaleCountPaysNothingAndRefreshKeepsTheWindow) {
    game::setItemUnlocked(1, 7, true);
    game::mergeOrderSecondsLeft();
    store().setString("merge_order_datas", "11*4000*3*7*5*2*35*1*8*9*4*1*11*10*1*1*1*1");
    storeBoard({{0, 0, 3, 7}, {1, 0, 5, 2}});
    openScreen();
    game::loadMergeOrders();
    // The counts are taken when the orders are loaded, while (3, 7) and (5, 2) are both on the
    // board.
    ASSERT_TRUE(game::mergeOrderList()[0].ready());
    // The items leave behind the popup's back: the counts it holds are stale.
    const int coins = game::getCoins();
    store().setString("merge_plate", store().getString("merge_plate"));
    board()->itemAt(0, 0)->clear();
    // Delivery looks at the board again and does not rely on the loaded counts. It also finds the
    // missing (3, 7) before it takes anything, so (5, 2) stays where it is.
    EXPECT_EQ(game::deliverMergeOrder(0), game::OrderDelivery::ItemsMissing);
    EXPECT_EQ(game::getCoins(), coins);
    EXPECT_EQ(boardCount({5, 2}), 1);

    const int end = store().getInt("merge_order_end");
    auto orders = game::Popup::create<game::MergeOrderPopup>();
    ASSERT_TRUE(orders);
    home->getChildByName(game::kMergeScreenName)->addChild(orders, 100);
    advance(0.5);
    // Brings the coins to exactly 500, the price of a refresh, so a balance of 0 shows that it was
    // paid once. The end of the window must not move with the new orders.
    game::addCoins(500 - game::getCoins());
    ASSERT_TRUE(testsupport::tapNode(deep(orders.get(), "Button_Refresh")));
    EXPECT_EQ(game::getCoins(), 0);
    EXPECT_EQ(store().getInt("merge_order_end"), end);
    EXPECT_GE(orders->contentHeight(), 0);
}

// ---- build ----

TEST_F(MergeBuildTest, BuildFlagsAndReadyList) {
    EXPECT_EQ(game::filledSlotCount(), 0);
    EXPECT_EQ(game::buildSlotCount(), 13);
    // Level 4 never, two equal items one entry.
    storeBoard({{0, 0, 1, 5}, {1, 0, 1, 5}, {2, 0, 1, 4}, {3, 0, 3, 6}});
    // Works from the stored record, with no screen open. The two (1, 5) give one entry, and (1, 4)
    // gives none.
    game::rescanReadyBuildItems();
    EXPECT_EQ(game::readyBuildItems(), (std::vector<MergeItemData>{{1, 5}, {3, 6}}));
    EXPECT_FALSE(game::isOpenBuildSlot(1, 4));
    // A stored build index outside 0..4 reads clamped.
    store().setInt("merge_build_index", 9);
    EXPECT_EQ(game::currentBuildIndex(), 4);
    // The clamp holds at both ends: 9 reads as 4 and -3 reads as 0.
    store().setInt("merge_build_index", -3);
    EXPECT_EQ(game::currentBuildIndex(), 0);
    EXPECT_EQ(game::readyEntryX(0, 1), 0);
    // Entries are 200 apart and centred while up to three fit: two stand at -100 and 100. From
    // three on the first stays at -200, so entry 3 of 4 is at -200 + 3 * 200 = 400.
    EXPECT_EQ(game::readyEntryX(1, 2), 100);
    EXPECT_EQ(game::readyEntryX(3, 4), 400);
}

TEST_F(MergeBuildTest, BuildPopupFillsFromBoardThenStorage) {
    // Four of these items are wanted by the build, and the stored (3, 8) is the fifth. (1, 4) is
    // on the board but never wanted.
    storeBoard({{0, 0, 1, 5}, {1, 0, 1, 7}, {2, 0, 3, 6}, {3, 0, 3, 7}, {4, 0, 1, 4}});
    game::storeItemValues({3, 8, 0, 0, 0, 0, 0});
    openScreen();
    auto* icon = dynamic_cast<game::MergeBuildIcon*>(home->getChildByName(game::kMergeScreenName)->getChildByName("ItemMergeBuildIcon"));
    ASSERT_NE(icon, nullptr);
    // Brings the ready list up to date with both places, the board and the storage, before the
    // popup is built from it.
    game::rescanReadyBuildItems();
    ASSERT_EQ(game::readyBuildItems().size(), 5u);
    ASSERT_TRUE(testsupport::tapNode(engine::findChild(icon->root(), "Button")));
    auto* build = popup<game::MergeBuildPopup>("LayerMergeBuild");
    ASSERT_NE(build, nullptr);
    advance(0.7);
    engine::Node* row = build->readyRow();
    ASSERT_EQ(row->getChildrenCount(), 5u);
    // The first three positions fill the visible part of the row. The fourth entry exists at 400
    // but stays hidden until the row moves up.
    const float xs[] = {-200, 0, 200, 400};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(row->getChildren()[static_cast<std::size_t>(k)]->getPositionX(), xs[k]);
        EXPECT_EQ(row->getChildren()[static_cast<std::size_t>(k)]->isVisible(), k < 3);
    }
    // Three fills: the first from the board, the stored (3, 8) from the storage.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(testsupport::tapNode(engine::findChild(row->getChildren()[0].get(), "Button")));
    // Both taps went to the first entry: once (1, 5) is filled its entry leaves the row, and (1,
    // 7) takes its place.
    EXPECT_EQ(boardCount({1, 5}), 0);
    EXPECT_EQ(boardCount({1, 7}), 0);
    // The row needs this time to settle before an entry is looked up again. It is found by its
    // tag, which is the slot number, because positions change with each fill.
    advance(0.6);
    engine::Node* stored = nullptr;
    for (const auto& e : row->getChildren())
        if (e->getTag() == 4) stored = e.get();  // slot 4 asks for (3, 8)
    ASSERT_NE(stored, nullptr);
    ASSERT_TRUE(testsupport::tapNode(engine::findChild(stored, "Button")));
    // (3, 8) was never on the board, so the fill had to empty the storage slot.
    EXPECT_EQ(game::storedItemAt(0).kind, 0);
    const std::string flags = store().getString("merge_build_finished0");
    // 28 separators mean 29 flags, more than the 13 slots of this build; the progress text counts
    // against the 13.
    EXPECT_EQ(std::count(flags.begin(), flags.end(), '*'), 28);
    EXPECT_EQ(std::count(flags.begin(), flags.end(), '1'), 3);
    EXPECT_EQ(game::filledSlotCount(), 3);
    EXPECT_EQ(textOf(engine::findChild(icon->root(), "Text_Progress")), "3/13");

    // An entry whose item went meanwhile fills nothing and the row is rebuilt.
    board()->removeItemAt(2, 0);
    // The first entry is still the one for (3, 6), which has just left the board. The fill looks
    // for the item again and does not rely on the row.
    ASSERT_TRUE(testsupport::tapNode(engine::findChild(row->getChildren()[0].get(), "Button")));
    EXPECT_EQ(game::filledSlotCount(), 3);
    EXPECT_EQ(row->getChildrenCount(), 1u);  // (3, 7) is still ready

    // Browsing to another build and filling after it writes the current build's flags only.
    advance(1);
    ASSERT_TRUE(testsupport::tapNode(deep(build, "Button_Next")));
    // The popup only shows build 1 while build 0 stays the current one. Slots and ready items
    // belong to the current build, so both are absent here.
    EXPECT_EQ(build->shownBuild(), 1);
    EXPECT_FALSE(deep(build, "Node_Slots")->isVisible());
    EXPECT_EQ(build->readyRow()->getChildrenCount(), 0u);
    // Fills with (3, 7), the last ready item. The flag must land in build 0, which goes from 3 to
    // 4, while the record of build 1 stays empty.
    EXPECT_TRUE(game::fillBuildSlot(3));
    EXPECT_EQ(store().getString("merge_build_finished1"), "");
    EXPECT_EQ(game::filledSlotCount(0), 4);
}

TEST_F(MergeBuildTest, LastBuildDoneOnce) {
    store().setInt("merge_build_index", 4);
    std::string all;
    // Builds "1*1*...*1" with 29 flags, so the last build is complete before the popup opens.
    for (int i = 0; i < 29; ++i) all += i ? "*1" : "1";
    store().setString("merge_build_finished4", all);
    openScreen();
    // The popup shows the selected build, which is kept apart from the current one, so both are
    // set to 4 before it is created.
    game::setSelectedBuildIndex(4);
    auto build = game::Popup::create<game::MergeBuildPopup>();
    ASSERT_TRUE(build);
    home->getChildByName(game::kMergeScreenName)->addChild(build, 100, "LayerMergeBuild");
    clearLog();
    advance(0.5);
    // Index 4 is the highest there is, so the end is kept in a mark of its own and the index does
    // not move on.
    EXPECT_EQ(store().getInt("merge_build_all"), 1);
    EXPECT_EQ(store().getInt("merge_build_index"), 4);
    engine::Node* screen = home->getChildByName(game::kMergeScreenName);
    engine::Node* reward = screen->getChildByName("LayerMergeIslandReward");
    ASSERT_NE(reward, nullptr);
    // Takes the reward away by hand, so that finding one after the refresh could only mean it was
    // offered again.
    reward->removeFromParent();
    build->refreshBuildPopup();
    advance(0.5);
    EXPECT_EQ(screen->getChildByName("LayerMergeIslandReward"), nullptr);  // not offered again
}

// ---- collection ----

TEST_F(MergeBuildTest, CollectionFlagsAndPayouts) {
    // Has to exist before the first unlock, or that post would be missed.
    testsupport::NotificationRecorder posts;
    game::setItemUnlocked(3, 6, true);
    EXPECT_EQ(posts.count("merge_chest_count_change"), 1u);
    const std::string stored = store().getString("merge_item_unlock");
    EXPECT_EQ(std::count(stored.begin(), stored.end(), '*'), 271);
    game::setItemUnlocked(3, 6, true);
    // Unlocking an item that is already unlocked changes nothing and must not post again.
    EXPECT_EQ(posts.count("merge_chest_count_change"), 1u);
    // Kinds past the chains write nothing.
    game::setItemUnlocked(20, 1, true);
    // Chain 15 is the last one and its levels end at 16, so this is one level too far and must not
    // spill into a neighbouring flag.
    game::setItemUnlocked(15, 17, true);
    EXPECT_EQ(store().getString("merge_item_unlock"), stored);

    struct Pay {
        int level, item, count;
    };
    // Levels 2 and 4 pay the same 500 coins, while level 5 breaks the row of coins and pays one
    // item 45.
    for (const Pay p : {Pay{2, 11, 500}, Pay{4, 11, 500}, Pay{5, 45, 1}, Pay{6, 11, 1800}, Pay{16, 11, 600000}}) {
        EXPECT_EQ(game::collectionPayout(p.level).item, p.item) << p.level;
        EXPECT_EQ(game::collectionPayout(p.level).count, p.count) << p.level;
    }
    const int coins = game::getCoins();
    const int chests = game::mergeChestCount(0);
    game::setItemUnlocked(3, 5, true);
    EXPECT_TRUE(game::claimCollectionChest(3, 6));
    EXPECT_FALSE(game::claimCollectionChest(3, 6));
    EXPECT_TRUE(game::claimCollectionChest(3, 5));
    // Only level 6 pays coins; level 5 pays its item and adds nothing here. The refused second
    // claim must not pay another 1800.
    EXPECT_EQ(game::getCoins(), coins + 1800);
    // Item 45 and the chest beside it; with no board up here the item's chest waits for the plate.
    EXPECT_EQ(game::mergeChestCount(0) + game::getMergeConfig(game::kMergeWaitingChestSlot), chests + 2);
    EXPECT_FALSE(game::claimCollectionChest(3, 3));     // no chest on level 3
}

TEST_F(MergeBuildTest, CollectionPopupBadgeCountsTheChestsItShows) {
    // Seven levels of one chain are unlocked, but levels 1 and 3 carry no chest, which leaves five
    // to claim.
    for (int level = 1; level <= 7; ++level) game::setItemUnlocked(1, level, true);
    openScreen();
    auto* icon = dynamic_cast<game::MergeCollectionIcon*>(home->getChildByName(game::kMergeScreenName)->getChildByName("ItemSetIcon"));
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(testsupport::tapNode(engine::findChild(icon->root(), "Button")));
    auto* set = popup<game::MergeCollectionPopup>("LayerMergeSet");
    ASSERT_NE(set, nullptr);
    advance(0.5);
    int open = 0;
    // Goes over the 15 chains and their 16 levels. A level without a chest gives null and is
    // skipped, and an enabled button marks a chest that can still be claimed.
    for (int chain = 1; chain < 16; ++chain)
        for (int level = 1; level <= 16; ++level)
            if (auto* chest = set->chest(chain, level)) open += dynamic_cast<engine::ui::Button*>(chest->button())->isEnabled();
    // Three counts must agree: the buttons in the popup, the rule function and the number on the
    // icon.
    EXPECT_EQ(open, game::unclaimedChestCount());
    EXPECT_EQ(open, 5);  // levels 2, 4 .. 7 of the first chain
    EXPECT_EQ(textOf(deep(icon->root(), "Text")), "5");
    const int coins = game::getCoins();
    ASSERT_TRUE(testsupport::tapNode(set->chest(1, 6)->button()));
    EXPECT_TRUE(game::isChestClaimed(1, 6));
    EXPECT_EQ(game::getCoins(), coins + 1800);  // paid with the claim
    // The badge drops with the claim, before any time passes.
    EXPECT_EQ(textOf(deep(icon->root(), "Text")), "4");
    advance(6);
    EXPECT_EQ(game::getCoins(), coins + 1800);  // the chest popup only shows it
    EXPECT_FLOAT_EQ(dynamic_cast<engine::ui::ScrollView*>(deep(set, "ScrollView_Chains"))->getInnerContainerSize().height, 3229);
}

}  // namespace
