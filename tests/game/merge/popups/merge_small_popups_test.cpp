// The island reward, waiting chests and items, welcome back, help pages and the daily chest's video.
#include "game/merge/popups/merge_small_popups.h"

#include "../../progress/progress_test_util.h"
#include "engine/core/director.h"
#include "engine/core/notifications.h"
#include "engine/nodes/scene.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/home_scene.h"
#include "game/app/java_bridge.h"
#include "game/merge/board/merge_board_panel.h"
#include "game/merge/builds/merge_build.h"
#include "game/merge/board/merge_chests.h"
#include "game/merge/event/merge_event_screen.h"
#include "game/merge/event/merge_event_state.h"
#include "game/merge/board/merge_side_widgets.h"
#include "game/merge/items/merge_state.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "support/ui_helpers.h"

namespace {

using game::MergeItemData;

// The tests share one fixture: openScreen builds the home scene with the merge screen on it, and
// screenChild then looks up a popup there by name. The home member stays null until a test creates
// the scene, and one welcome back test runs without it.
class MergePopupsTest : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        allowLog("is not built yet");
        allowLog("missing from catalog");
        store().setInt("card_level", 40);
        // The guide counters start high, so a test that wants a guide step must lower its own
        // counter first, as the help test does with merge_guide.
        store().setInt("merge_guide", 3);
        store().setInt("merge_storage_guide", 2);
        store().setInt("merge_order_guide", 9);
        store().setInt("merge_build_guide", 9);
        store().setInt("daily_time_day", 165);
        // Called for its side effect, with the result dropped: it opens the event window now, so
        // that no event reset later wipes what a test has stored.
        game::mergeEventSecondsLeft();
    }
    game::MergeEventScreen* openScreen() {
        home = game::createHomeScene();
        engine::Director::instance().replaceSceneNow(home);
        auto* screen = dynamic_cast<game::MergeEventScreen*>(game::openMergeEventScreen(home.get()));
        // Gives the screen time to finish opening before a test adds a popup or taps.
        advance(1.2);
        return screen;
    }
    // Looks at direct children of the merge screen. Null can mean that the popup has closed, but
    // also that home or the merge screen is absent, so a check for null proves a close just where
    // the screen is known to be up.
    engine::Node* screenChild(const char* name) {
        auto* screen = home ? home->getChildByName(game::kMergeScreenName) : nullptr;
        return screen ? screen->getChildByName(name) : nullptr;
    }
    engine::RefPtr<game::HomeScene> home;
};

TEST_F(MergePopupsTest, IslandRewardCountsUpPaysOnceAndMovesTheBuildOn) {
    // The values sit on the edges of the steps: 100000 is already drawn at 0.9, while 99999, one
    // coin less, keeps full size.
    for (const auto& [coins, scale] : std::vector<std::pair<int, float>>{{1000000, 0.7f}, {100000, 0.9f}, {99999, 1.0f}})
        EXPECT_FLOAT_EQ(game::islandRewardTextScale(coins), scale) << coins;

    store().setInt("merge_build_index", 3);
    openScreen();
    game::setMergeIslandRewardCoins(200000);
    ASSERT_TRUE(game::openMergePopup("LayerMergeIslandReward"));
    auto* reward = dynamic_cast<game::MergeIslandRewardPopup*>(screenChild("LayerMergeIslandReward"));
    ASSERT_NE(reward, nullptr);
    auto* claim = testsupport::nodeAs<engine::ui::Button>("LayerMergeIslandReward/Panel_Bg/Button_Claim", reward);
    ASSERT_NE(claim, nullptr);
    // The claim button stays locked while the amount counts up, and 2.5 seconds is enough for the
    // count to end at the full, comma-grouped sum.
    EXPECT_FALSE(claim->isEnabled());
    advance(2.5);
    EXPECT_TRUE(claim->isEnabled());
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(testsupport::nodeAt("LayerMergeIslandReward/Panel_Bg/Text_Coins", reward))->getString(),
              "200,000");
    // Read after the count-up and just before the tap, so the difference measured below comes from
    // the claim alone.
    const int coins = game::getCoins();
    testsupport::NotificationRecorder posts;
    ASSERT_TRUE(testsupport::tapNode(claim));
    // A second tap straight after the first must be refused. Otherwise the 200000 coins would be
    // paid twice and the build index would pass 4.
    testsupport::tapRefusedNode(claim);
    EXPECT_EQ(game::getCoins(), coins + 200000);
    EXPECT_EQ(store().getInt("merge_build_index"), 4);
    EXPECT_EQ(posts.count("merge_build_item_finish"), 1u);
    advance(3);
    EXPECT_EQ(game::getCoins(), coins + 200000);  // the coins only flew

    // At the last build: paid, not moved on.
    game::claimIslandReward(5);
    EXPECT_EQ(store().getInt("merge_build_index"), 4);
}

TEST_F(MergePopupsTest, ChestsGrantedAwayFromTheBoardWaitAndThePlatePutsThemOnItAtTheNextVisit) {
    home = game::createHomeScene();
    engine::Director::instance().replaceSceneNow(home);
    const int chests1 = game::mergeChestCount(1);
    game::addItemCount(46, 2);  // a chest prize of another screen
    // The waiting slot follows the item number: item 46 adds to slot 53, and item 45 further down
    // belongs to slot 52.
    EXPECT_EQ(game::getMergeConfig(53), 2);
    EXPECT_EQ(game::mergeChestCount(1), chests1) << "waits for the board";
    game::openMergeEventScreen(home.get());
    // Kept short on purpose: the plate popup closes by itself, and after the 3 seconds below it is
    // gone.
    advance(0.2);
    EXPECT_NE(screenChild("LayerMergePlateAddChest"), nullptr) << "the visit shows the waiting chests";
    EXPECT_EQ(game::mergeChestCount(1), chests1 + 2);
    EXPECT_EQ(game::getMergeConfig(53), 0);
    advance(3);
    EXPECT_EQ(screenChild("LayerMergePlateAddChest"), nullptr);
    game::addItemCount(45, 1);  // with the board up the chest lands at once
    EXPECT_EQ(game::getMergeConfig(52), 0);
}

TEST_F(MergePopupsTest, WaitingChestsAndItemsReachTheBoard) {
    openScreen();
    // Set after the screen is open, so the visit itself finds nothing waiting and the popup opened
    // by hand is the one that takes the two chests.
    game::setMergeConfig(53, 2);
    const int chests1 = game::mergeChestCount(1);
    ASSERT_TRUE(game::openMergePopup("LayerMergePlateAddChest"));
    auto* add = dynamic_cast<game::MergePlateAddChestPopup*>(screenChild("LayerMergePlateAddChest"));
    ASSERT_NE(add, nullptr);
    // Two waiting chests of one sort are shown as a single node, and a lone node stands at x 0.
    ASSERT_EQ(add->chests().size(), 1u);
    EXPECT_EQ(add->chests()[0]->getName(), "Chest_1");
    EXPECT_EQ(add->chests()[0]->getPositionX(), 0);
    EXPECT_EQ(game::mergeChestCount(1), chests1 + 2);  // stored as the popup opens
    for (int slot : {52, 53, 54}) EXPECT_EQ(game::getMergeConfig(slot), 0);
    advance(3);
    EXPECT_EQ(screenChild("LayerMergePlateAddChest"), nullptr);

    // Three waiting, two free cells: two placed, one left in the queue.
    game::MergeBoardPanel* board = game::MergeBoardPanel::instance();
    // Fills empty cells (kind 0) until two are left. The count is kept by hand from freeCellCount,
    // and a cell that is not usable or already holds an item is passed over.
    int freeLeft = board->freeCellCount();
    for (int r = 0; r < 7 && freeLeft > 2; ++r)
        for (int c = 0; c < 9 && freeLeft > 2; ++c)
            if (game::isUsableMergeCell(c, r) && board->itemAt(c, r)->kind() == 0) {
                board->itemAt(c, r)->set(1, 1, true);
                --freeLeft;
            }
    board->saveBoard();
    for (const auto& item : {MergeItemData{26, 1}, MergeItemData{3, 2}, MergeItemData{4, 4}})
        game::queueMergeItemToAdd(item.kind, item.level);
    ASSERT_TRUE(game::openMergePopup("LayerMergePlateAddItem"));
    advance(2.2);
    EXPECT_EQ(board->freeCellCount(), 0);
    // Items leave the queue in the order they were added: 26 level 1 and 3 level 2 take the two
    // cells, and 4 level 4 stays.
    EXPECT_EQ(game::pendingMergeItems(), (std::vector<MergeItemData>{{4, 4}}));
    // The remainder must be in the store too, written as kind*level, or it would be lost when the
    // game is closed.
    EXPECT_NE(store().getString("merge_add_items").find("4*4"), std::string::npos);
    advance(2);
    EXPECT_EQ(screenChild("LayerMergePlateAddItem"), nullptr);
}

TEST_F(MergePopupsTest, WelcomeBackWaitsForTheGuideTap) {
    openScreen();
    const int chests = game::mergeChestCount(0);
    ASSERT_TRUE(game::openMergePopup("LayerMergeWelcomeBack"));
    auto* back = dynamic_cast<game::MergeWelcomeBackPopup*>(screenChild("LayerMergeWelcomeBack"));
    ASSERT_NE(back, nullptr);
    advance(3);
    // Time alone does not start the popup when the guide is up: after 3 seconds nothing has been
    // paid, and the guide_taped post is what sets it going.
    EXPECT_FALSE(back->started());
    EXPECT_EQ(game::mergeChestCount(0), chests);
    engine::Notifications::instance().post("guide_taped");
    advance(1.6);
    // The payment has a delay: 1.6 seconds after the tap the count is unchanged, and by 1.8
    // seconds the two chests are in and the popup is gone.
    EXPECT_EQ(game::mergeChestCount(0), chests);
    advance(0.2);
    EXPECT_EQ(game::mergeChestCount(0), chests + 2);
    EXPECT_EQ(screenChild("LayerMergeWelcomeBack"), nullptr);
    // A late second post must find no listener that pays again.
    engine::Notifications::instance().post("guide_taped");
    advance(2);
    EXPECT_EQ(game::mergeChestCount(0), chests + 2);
}

TEST_F(MergePopupsTest, WelcomeBackWithoutAGuideRunsAtOnce) {
    const int chests = game::mergeChestCount(0);
    // The popup is added to the plain test scene, with no merge screen and no guide to wait for,
    // so it should start within the first tenth of a second.
    auto back = game::Popup::create<game::MergeWelcomeBackPopup>();
    ASSERT_TRUE(back);
    scene()->addChild(back);
    advance(0.1);
    EXPECT_TRUE(back->started());
    advance(2);
    EXPECT_EQ(game::mergeChestCount(0), chests + 2);
}

TEST_F(MergePopupsTest, HelpCloseStartsTheFirstMergeGuide) {
    openScreen();
    // Lowered after the screen has opened, so the step from 2 to 3 checked at the end is made by
    // closing the help.
    store().setInt("merge_guide", 2);
    ASSERT_TRUE(game::openMergePopup("LayerMergeHelp"));
    engine::Node* help = screenChild("LayerMergeHelp");
    ASSERT_NE(help, nullptr);
    advance(2);
    ASSERT_TRUE(testsupport::tapNode("LayerMergeHelp/Panel_Bg/Button_Close", help));
    advance(0.5);
    EXPECT_EQ(screenChild("LayerMergeHelp"), nullptr);
    EXPECT_EQ(store().getInt("merge_guide"), 3);  // the board's first guide took its step
}

TEST_F(MergePopupsTest, DailyChestVideoPaysOnce) {
    openScreen();
    ASSERT_TRUE(game::openMergePopup("LayerMergeDailyChest"));
    engine::Node* daily = screenChild("LayerMergeDailyChest");
    ASSERT_NE(daily, nullptr);
    advance(0.5);
    ASSERT_TRUE(testsupport::tapNode("LayerMergeDailyChest/Panel_Bg/Button_Video", daily));
    // The tap just records which video was asked for. The reward comes with the report that the
    // video was watched.
    EXPECT_EQ(game::videoRequestKind(), game::kMergeDailyChestVideo);
    // Both counts are taken between the tap and the report, so the checks below measure what the
    // report pays.
    const int chests = game::mergeChestCount(0);
    const int today = game::getMergeConfig(game::kMergeDailyChestCountSlot);
    game::java_reports::videoWatched();
    advance(1.2);
    EXPECT_EQ(game::mergeChestCount(0), chests + 1);
    EXPECT_EQ(game::getMergeConfig(game::kMergeDailyChestCountSlot), today + 1);
    // A report with no request pays nothing.
    game::java_reports::videoWatched();
    advance(1.2);
    EXPECT_EQ(game::mergeChestCount(0), chests + 1);
}

}  // namespace
