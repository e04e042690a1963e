// The coin counter: bound text follows every balance change, its tap asks for the store, its end point.
#include "game/progress/items/coin_counter.h"

#include "engine/core/director.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/home_scene.h"
#include "game/level/level_flow.h"
#include "game/progress/items/coins.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/items/reward_flight.h"
#include "game/progress/progress_test_util.h"
#include "support/ui_helpers.h"

namespace {

using progress_test::PostRecorder;

// Checks that the coin counter's text follows the balance and that its buttons lead to the coin
// store. The first test attaches a counter to a small scene and flies coins to it; the others
// build the home scene and use the counter there. Balance, player level and the counter's end
// point are shared state, so each test sets the level it needs before it builds the home.
class CoinCounterTest : public progress_test::StateTest {};

TEST_F(CoinCounterTest, FollowsTheBalanceAndOpensTheStore) {
    EXPECT_EQ(game::CoinCounter::endPos, (engine::Vec2{0, 0}));
    // The node and child names matter: the counter finds its text inside this tree, and the tap
    // below uses the same path.
    auto root = engine::loadSceneFromMemory(
        R"({"root":{"type":"Node","name":"Node_Coins","pos":[300,200],"size":[200,60],"children":[
            {"type":"Button","name":"Button_Counter","pos":[100,30],"size":[200,60],"children":[
              {"type":"Text","name":"Text","text":""}]}]}})");
    scene()->addChild(root);
    auto counter = game::attachCoinCounter(root.get(), scene(), false);
    ASSERT_NE(counter->text(), nullptr);
    EXPECT_EQ(counter->text()->getString(), "5,000");
    // Attaching sets the shared end point from the root's position, so it has to come before the
    // flight that aims at it.
    EXPECT_EQ(game::CoinCounter::endPos, root->convertToWorldSpaceAR({-84, 0}));

    game::showCoinsFlyEffect(scene(), {0, 0}, game::CoinCounter::endPos, 1200);
    advance(1.6);
    const std::string midway = counter->text()->getString();
    // Coins arrive in portions, so at 1.6 s the text must have left 5,000 without having reached
    // 6,200.
    EXPECT_NE(midway, "5,000");
    EXPECT_NE(midway, "6,200") << "the text moves with each portion";
    advance(1);
    EXPECT_EQ(counter->text()->getString(), "6,200");

    PostRecorder posts({"show_coins_store"});
    ASSERT_TRUE(testsupport::tapNode("Node_Coins/Button_Counter"));
    EXPECT_EQ(posts.posts, std::vector<std::string>{"show_coins_store"});

    root->removeFromParent();
    counter->removeFromParent();
    // Drops the test's own reference after both nodes left the scene, so that the balance change
    // below would reach a stale observer if one were still registered.
    counter = nullptr;
    game::addCoins(1);  // no observer of a removed counter is left to run
}

TEST_F(CoinCounterTest, HomeSceneBindsItsCoinNode) {
    game::setPlayerLevel(31);
    auto home = game::createHomeScene();
    ASSERT_TRUE(home);
    engine::Node* coins = home->layout()->findDescendantByName("Node_Coins");
    ASSERT_NE(coins, nullptr);
    auto* text = dynamic_cast<engine::ui::Text*>(coins->findDescendantByName("Text"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "5,000");
    EXPECT_TRUE(store().has("activities_config")) << "the rotation ran in the build";
    EXPECT_EQ(game::runningActivities().size(), 4u);
}

// The home's coin counter: both the balance and the plus beside it open the coin store, and its
// close leaves it.
TEST_F(CoinCounterTest, TheHomeCountersPlusAndBalanceOpenTheCoinStore) {
    game::setPlayerLevel(4);  // before the daily harvest, which would open over the home
    game::HomeScene::setEntryKind(0);
    auto home = game::createHomeScene();
    ASSERT_TRUE(home);
    // The home must be the running scene before its buttons are tapped.
    engine::Director::instance().replaceSceneNow(home);
    for (const char* button : {"HomeLayout/Node_Coins/Button_AddCoins", "HomeLayout/Node_Coins/Button_Counter"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(testsupport::tapNode(button, home.get()));
        ASSERT_NE(home->getChildByName("LayerStoreCoins"), nullptr);
        ASSERT_TRUE(testsupport::tapNode("LayerStoreCoins/CoinStore/Panel_Main/Button_Close", home.get()));
        // Gives the closing layer time to go, so that the second button starts with no store open.
        advance(1);
        EXPECT_EQ(home->getChildByName("LayerStoreCoins"), nullptr);
    }
}

}  // namespace
