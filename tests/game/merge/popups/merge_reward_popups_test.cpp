// The merge welcome, pink chest, reward item and build overview popups, and the gifts a relaunch must not lose.
#include "game/merge/popups/merge_reward_popups.h"

#include "../../progress/progress_test_util.h"
#include "engine/core/director.h"
#include "engine/core/notifications.h"
#include "engine/nodes/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/app/game_clock.h"
#include "game/app/home_scene.h"
#include "game/merge/builds/merge_build.h"
#include "game/merge/builds/merge_build_popup.h"
#include "game/merge/builds/merge_build_v2.h"
#include "game/merge/builds/merge_build_v2_popup.h"
#include "game/merge/board/merge_chests.h"
#include "game/merge/event/merge_event_screen.h"
#include "game/merge/event/merge_event_state.h"
#include "game/merge/board/merge_side_widgets.h"
#include "game/merge/popups/merge_small_popups.h"
#include "game/merge/items/merge_state.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/items/coins.h"
#include "support/ui_helpers.h"

namespace {

using game::MergeItemData;

// Runs the popups on a real home scene. The tests imitate a relaunch by removing the merge screen
// and opening it again, while the store and the merge record carry on.
class MergeRewardPopupsTest : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        allowLog("is not built yet");
        allowLog("missing from catalog");
        // These values put the player past the level and guide conditions, so the screen opens
        // without the welcome in front. The welcome test sets merge_guide back to 1 to make it
        // due.
        store().setInt("card_level", 40);
        store().setInt("merge_guide", 3);
        store().setInt("merge_storage_guide", 2);
        store().setInt("merge_order_guide", 9);
        store().setInt("merge_build_guide", 9);
        store().setInt("daily_time_day", 165);
        game::mergeEventSecondsLeft();
        home = game::createHomeScene();
        // Swaps the scene at once, so home is already running when the test body starts.
        engine::Director::instance().replaceSceneNow(home);
    }
    void openScreen() {
        // A failed assertion here leaves only this helper, not the calling test, which then goes
        // on without a screen.
        ASSERT_NE(game::openMergeEventScreen(home.get()), nullptr);
        advance(1.2);
    }
    // The screen goes as a relaunch would take it: nothing in it runs on.
    void dropScreen() {
        // Removes the screen directly and skips its closing steps. It does nothing when no screen
        // is open.
        if (engine::Node* screen = home->getChildByName(game::kMergeScreenName)) screen->removeFromParent();
        advance(0.1);
    }
    // Returns null both when the child is missing and when the screen itself is gone, so a null
    // result alone does not show that the screen is open.
    engine::Node* screenChild(const char* name) {
        engine::Node* screen = home->getChildByName(game::kMergeScreenName);
        return screen ? screen->getChildByName(name) : nullptr;
    }
    engine::RefPtr<game::HomeScene> home;
};

TEST_F(MergeRewardPopupsTest, WelcomeComesFirstOnceAndOnlyStartOpensTheScreen) {
    store().setInt("merge_guide", 1);
    ASSERT_TRUE(game::mergeWelcomeDue());
    engine::Node* welcome = game::openMergeEntry(home.get());
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(home->getChildByName(game::kMergeWelcomeName), welcome);
    // The slot is marked as soon as the welcome is shown, before any button, so closing it also
    // counts as having seen it.
    EXPECT_EQ(game::getMergeConfig(game::kMergeGuideDoneSlot), 1);
    advance(1);
    ASSERT_TRUE(testsupport::tapNode("LayerMergeWelcome/Panel_Bg/Button_Close", welcome));
    advance(1);
    EXPECT_EQ(home->getChildByName(game::kMergeWelcomeName), nullptr);
    EXPECT_EQ(home->getChildByName(game::kMergeScreenName), nullptr);

    // Seen once: the entry goes straight to the screen.
    EXPECT_FALSE(game::mergeWelcomeDue());
    // Both targets come back as a plain node, so the cast tells whether the entry led to the
    // screen or to the welcome.
    EXPECT_NE(dynamic_cast<game::MergeEventScreen*>(game::openMergeEntry(home.get())), nullptr);
    dropScreen();

    // A new event's record: the start button opens the screen, and its help pages follow.
    game::resetMergeConfig();
    // The reset clears the merge record, including the done slot, but merge_guide is a separate
    // key and is set again here.
    store().setInt("merge_guide", 1);
    welcome = game::openMergeEntry(home.get());
    ASSERT_NE(dynamic_cast<game::MergeWelcomePopup*>(welcome), nullptr);
    advance(1);
    ASSERT_TRUE(testsupport::tapNode("LayerMergeWelcome/Panel_Bg/Button_Start", welcome));
    advance(1.5);
    EXPECT_EQ(home->getChildByName(game::kMergeWelcomeName), nullptr);
    ASSERT_NE(home->getChildByName(game::kMergeScreenName), nullptr);
    EXPECT_NE(screenChild("LayerMergeHelp"), nullptr);
}

TEST_F(MergeRewardPopupsTest, PinkChestIsPaidOnceOnArrivalAndOfferedAgainAfterARelaunch) {
    openScreen();
    const int chests = game::mergeChestCount(3);
    ASSERT_TRUE(game::openMergePinkChestReward());
    // The debt is recorded when the popup opens, not when it is claimed; that lets the next screen
    // offer it again.
    EXPECT_TRUE(game::mergePinkChestOwed());
    engine::Node* pink = screenChild(game::kMergePinkChestName);
    ASSERT_NE(pink, nullptr);
    advance(0.5);
    // Not claimed before the relaunch: the next screen shows it again.
    dropScreen();
    EXPECT_EQ(game::mergeChestCount(3), chests);
    openScreen();
    pink = screenChild(game::kMergePinkChestName);
    ASSERT_NE(pink, nullptr);
    ASSERT_TRUE(testsupport::tapNode("LayerMergePinkChestReward/Panel_Bg/Button_Claim", pink));
    // The second tap comes while the chest is still on its way and must be refused, or it could
    // pay twice.
    testsupport::tapRefusedNode("LayerMergePinkChestReward/Panel_Bg/Button_Claim", pink);
    // The chest is credited on arrival, between 2.3 and 2.6 seconds after the tap; the two checks
    // bracket that moment.
    advance(2.3);
    EXPECT_EQ(game::mergeChestCount(3), chests);  // still flying
    advance(0.3);
    EXPECT_EQ(game::mergeChestCount(3), chests + 1);
    EXPECT_FALSE(game::mergePinkChestOwed());
    advance(1);
    EXPECT_EQ(screenChild(game::kMergePinkChestName), nullptr);
    EXPECT_EQ(game::mergeChestCount(3), chests + 1);
    // A step run again after a relaunch finds it paid: nothing to show.
    EXPECT_FALSE(game::openMergePopup(game::kMergePinkChestName));

    // Claimed and cut short by the screen going: paid at once, once.
    ASSERT_TRUE(game::openMergePinkChestReward());
    pink = screenChild(game::kMergePinkChestName);
    advance(0.5);
    ASSERT_TRUE(testsupport::tapNode("LayerMergePinkChestReward/Panel_Bg/Button_Claim", pink));
    // 0.8 seconds is well before the arrival, so the payment seen next comes from the screen's
    // removal and not from the finished flight.
    advance(0.8);
    dropScreen();
    EXPECT_EQ(game::mergeChestCount(3), chests + 2);
    openScreen();
    EXPECT_EQ(screenChild(game::kMergePinkChestName), nullptr);
    // Opening the screen again must add nothing, since the cut short claim has already settled the
    // debt.
    EXPECT_EQ(game::mergeChestCount(3), chests + 2);
}

TEST_F(MergeRewardPopupsTest, ThemeOneIslandClaimEarnsThePinkChestOnTheFirstIslandsOnly) {
    game::setMergeSeasonOverride(1);
    for (const auto& [island, owed] : std::vector<std::pair<int, bool>>{{0, true}, {1, true}, {2, false}}) {
        // Clears the debt left by the previous island; without this, island 2 would still read as
        // owed from island 1.
        store().setInt("merge_pink_chest", 0);
        game::setCurrentIslandIndex(island);
        game::claimIslandReward(100);
        EXPECT_EQ(game::mergePinkChestOwed(), owed) << island;
    }
}

TEST_F(MergeRewardPopupsTest, RewardItemGoesToTheBoardQueueOrTheInventoryOnArrival) {
    struct Case {
        int kind, count;
        std::vector<MergeItemData> queued;
        int coins;
    };
    // Game item 38 is the level-1 box; 11 is coins.
    for (const Case& c : {Case{38, 2, {{26, 1}, {26, 1}}, 0}, Case{11, 500, {}, 500}}) {
        SCOPED_TRACE(c.kind);
        openScreen();
        // The box case leaves its two entries in the queue, which would otherwise show up in the
        // coins case.
        game::clearPendingMergeItems();
        // Coins are compared as a difference from here, so the starting balance does not matter.
        const int coins = game::getCoins();
        testsupport::NotificationRecorder posts;
        ASSERT_TRUE(game::openMergeRewardItem(c.kind, c.count));
        auto* popup = dynamic_cast<game::MergeRewardItemPopup*>(screenChild(game::kMergeRewardItemName));
        ASSERT_NE(popup, nullptr);
        advance(0.5);
        ASSERT_TRUE(testsupport::tapNode("LayerMergeRewardItem/Panel_Bg/Button_Claim", popup));
        testsupport::tapRefusedNode("LayerMergeRewardItem/Panel_Bg/Button_Claim", popup);
        // The item is still flying at 0.6 seconds and has landed by 0.8: until then there is no
        // post and nothing is queued.
        advance(0.6);
        EXPECT_EQ(posts.count("merge_reward_item_complete"), 0u);
        EXPECT_TRUE(game::pendingMergeItems().empty());
        advance(0.2);
        EXPECT_EQ(posts.count("merge_reward_item_complete"), 1u);
        EXPECT_EQ(game::pendingMergeItems(), c.queued);
        EXPECT_EQ(game::getCoins(), coins + c.coins);
        advance(1);
        EXPECT_EQ(screenChild(game::kMergeRewardItemName), nullptr);
        // The popup's own closing must not post a second time.
        EXPECT_EQ(posts.count("merge_reward_item_complete"), 1u);
        // A kind of -1 means that no reward item is owed any more.
        EXPECT_EQ(game::owedMergeRewardItem().kind, -1);
        dropScreen();
    }
}

TEST_F(MergeRewardPopupsTest, RewardItemSurvivesARelaunchAndACutShortFlight) {
    openScreen();
    game::clearPendingMergeItems();
    ASSERT_TRUE(game::openMergeRewardItem(38, 1));
    advance(0.3);
    dropScreen();  // killed before the claim
    // Nothing is paid for a popup that goes before its claim; the item stays owed instead.
    EXPECT_TRUE(game::pendingMergeItems().empty());
    openScreen();
    auto* popup = dynamic_cast<game::MergeRewardItemPopup*>(screenChild(game::kMergeRewardItemName));
    ASSERT_NE(popup, nullptr);
    // The new popup takes kind and count from the saved debt, as no one passes them in this time.
    EXPECT_EQ(popup->kind(), 38);
    EXPECT_EQ(popup->count(), 1);
    advance(0.5);
    testsupport::NotificationRecorder posts;
    ASSERT_TRUE(testsupport::tapNode("LayerMergeRewardItem/Panel_Bg/Button_Claim", popup));
    // Falls before the landing time of 0.6 to 0.8 seconds, so the removal itself has to deliver
    // the item and send the completion post.
    advance(0.2);
    dropScreen();  // the icon is cut short with the screen
    EXPECT_EQ(game::pendingMergeItems(), (std::vector<MergeItemData>{{26, 1}}));
    EXPECT_EQ(posts.count("merge_reward_item_complete"), 1u);
    openScreen();
    EXPECT_EQ(screenChild(game::kMergeRewardItemName), nullptr);
    // Still one entry: the reopened screen neither shows the reward nor queues it again.
    EXPECT_EQ(game::pendingMergeItems().size(), 1u);
}

TEST_F(MergeRewardPopupsTest, OverviewStartsOnTheSelectedBuildAndSwitchesTheBuildPopup) {
    // Items stand 574.43 apart and shrink from 1.0 at the centre to 0.8 one step away. With the
    // strip at -287, halfway between items 0 and 1, both come to about 0.9.
    EXPECT_NEAR(game::overviewItemScale(0, -287), 0.9f, 0.001f);
    EXPECT_NEAR(game::overviewItemScale(1, -287), 0.9f, 0.001f);
    EXPECT_NEAR(game::overviewItemScale(3, -574.43f * 3), 1.0f, 0.001f);  // x is truncated first
    // Item 0 is three steps from the centre here, and the scale stops at 0.8 instead of shrinking
    // further.
    EXPECT_FLOAT_EQ(game::overviewItemScale(0, -574.43f * 3), 0.8f);

    store().setInt("merge_build_index", 1);
    openScreen();
    ASSERT_TRUE(testsupport::tapNode("SceneMerge/SceneMerge/Node_Icons/Node_BuildIcon/ItemMergeBuildIcon/Button",
                                     home.get()));
    advance(1);
    auto* build = dynamic_cast<game::MergeBuildPopup*>(screenChild("LayerMergeBuild"));
    ASSERT_NE(build, nullptr);
    // Selects a build other than the current one, 1, so the checks below can tell the two apart.
    build->selectBuild(3, false);
    advance(0.6);
    ASSERT_TRUE(testsupport::tapNode("LayerMergeBuild/Panel_Bg/Button_Overview", build));
    auto* overview = dynamic_cast<game::MergeBuildOverviewPopup*>(screenChild(game::kMergeOverviewName));
    ASSERT_NE(overview, nullptr);
    auto* view = testsupport::nodeAs<engine::ui::ScrollView>("LayerMergeOverView/Panel_Bg/ScrollView_Builds", overview);
    ASSERT_NE(view, nullptr);
    // The strip opens centred on the selected build: 3 * 574.43 = 1723.29, negative because the
    // content moves left.
    EXPECT_NEAR(view->getInnerContainerPosition().x, -1723.29f, 0.01f);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(overview->item(i)->getScale(), i == 3 ? 1.0f : 0.8f) << i;
        // The marker follows the current build, 1, while the scale follows the selected one, 3.
        EXPECT_EQ(overview->item(i)->getChildByName("Node_Marker")->isVisible(), i == 1) << i;
    }
    view->setInnerContainerPosition({-287, 0});
    // Called directly, the handler rescales the items from the position just set, without waiting
    // for a frame.
    overview->onBuildOverviewScroll();
    EXPECT_NEAR(overview->item(0)->getScale(), 0.9f, 0.001f);
    EXPECT_FLOAT_EQ(overview->item(3)->getScale(), 0.8f);
    // Puts the strip back on build 3 before the close is tested.
    view->setInnerContainerPosition({-1723.29f, 0});
    advance(1.5);

    // Close leaves the build popup where it was.
    ASSERT_TRUE(testsupport::tapNode("LayerMergeOverView/Panel_Bg/Button_Close", overview));
    advance(1.0);
    EXPECT_NE(screenChild(game::kMergeOverviewName), nullptr);  // its closing frames
    advance(0.2);
    EXPECT_EQ(screenChild(game::kMergeOverviewName), nullptr);
    EXPECT_EQ(build->shownBuild(), 3);

    // The neighbour's button, at the strip's edge, switches the build popup to build 2.
    ASSERT_TRUE(testsupport::tapNode("LayerMergeBuild/Panel_Bg/Button_Overview", build));
    overview = dynamic_cast<game::MergeBuildOverviewPopup*>(screenChild(game::kMergeOverviewName));
    ASSERT_NE(overview, nullptr);
    // Lets the opening finish before the tap on an item inside the strip.
    advance(1.5);
    ASSERT_TRUE(testsupport::tapNode("LayerMergeOverView/Panel_Bg/ScrollView_Builds/Item_2/Button_Build2", overview));
    // The switch happens on the tap itself, before any time passes. It changes the shown and
    // selected build, while the current build stays 1.
    EXPECT_EQ(build->shownBuild(), 2);
    EXPECT_EQ(game::selectedBuildIndex(), 2);
    EXPECT_EQ(game::currentBuildIndex(), 1);
    advance(1.5);
    EXPECT_EQ(screenChild(game::kMergeOverviewName), nullptr);
}

TEST_F(MergeRewardPopupsTest, OverviewInThemeOneCentresTheIslandMapOnTheChosenBuild) {
    game::setMergeSeasonOverride(1);
    openScreen();
    ASSERT_TRUE(testsupport::tapNode("SceneMerge/SceneMerge/Node_Icons/Node_BuildIcon/ItemMergeBuildIcon/Button", home.get()));
    advance(1);
    // This season opens the island map popup in place of the build popup, and the test reaches it
    // through its shared pointer.
    auto* map = game::MergeBuildV2Popup::current();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(testsupport::tapNode("LayerMergeBuildV2/Panel_Bg/Button_Overview", map));
    auto* overview = dynamic_cast<game::MergeBuildOverviewPopup*>(screenChild(game::kMergeOverviewName));
    ASSERT_NE(overview, nullptr);
    advance(1.5);
    ASSERT_TRUE(testsupport::tapNode("LayerMergeOverView/Panel_Bg/ScrollView_Builds/Item_1/Button_Build1", overview));
    EXPECT_EQ(game::selectedBuildIndex(), 1);
    engine::Node* mapNode = testsupport::nodeAt("LayerMergeBuildV2/Panel_Bg/Node_MapHolder/Node_Map", map);
    ASSERT_NE(mapNode, nullptr);
    const engine::Vec2 atIsland1 = mapNode->getPosition();
    map->centerMapOnIsland(1);
    // Centring on island 1 again moves nothing, so the overview's tap had already brought the map
    // there.
    EXPECT_EQ(mapNode->getPosition(), atIsland1);
    map->centerMapOnIsland(3);
    // The counter-check: another island gives another position, so the equality above is not just
    // a map that stays still.
    EXPECT_NE(mapNode->getPosition(), atIsland1);
}

TEST_F(MergeRewardPopupsTest, WelcomeBackGiftIsOwedUntilTheGuideTapGivesIt) {
    // Puts the stored time one second beyond two days, as 2 * 86400 = 172800, which makes the
    // welcome back popup due.
    game::setMergeConfig(56, static_cast<int>(now() - 172801));
    const int chests = game::mergeChestCount(0);
    openScreen();
    ASSERT_NE(screenChild("LayerMergeWelcomeBack"), nullptr);
    // The gift is noted as owed when the popup is shown. This key, and not the time away, brings
    // it back after the drop below.
    EXPECT_EQ(store().getInt(game::kMergeWelcomeBackKey), 1);
    // Gone before the tap (a relaunch): the next screen shows it again, though the return is now recent.
    dropScreen();
    openScreen();
    ASSERT_NE(screenChild("LayerMergeWelcomeBack"), nullptr);
    // The guide's step sits above the screen and its popup: the player's tap reaches it.
    auto* guide = game::TutorialGuideLayer::shared();
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(testsupport::tapNode("TutorialGuide/Button_Main", guide));
    // Gives the chests time to arrive before they are counted.
    advance(1.8);
    EXPECT_EQ(game::mergeChestCount(0), chests + 2);
    // The key is cleared with the payment, so the next screen shows no popup and the count stays
    // at two more.
    EXPECT_EQ(store().getInt(game::kMergeWelcomeBackKey), 0);
    dropScreen();
    openScreen();
    EXPECT_EQ(screenChild("LayerMergeWelcomeBack"), nullptr);
    EXPECT_EQ(game::mergeChestCount(0), chests + 2);
}

}  // namespace
