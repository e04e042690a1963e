// Farm level-up popup: opened by a level gained, pays the level left, hands the delivery back.
#include "game/farm/farm_level_popup.h"

#include "../progress/progress_test_util.h"
#include "engine/core/director.h"
#include "engine/nodes/layer.h"
#include "engine/ui/text.h"
#include "game/app/home_scene.h"
#include "game/farm/farm_state.h"
#include "game/progress/items/coins.h"
#include "support/ui_helpers.h"

namespace {

// Gains farm levels through addFarmExp and checks the popup and the pay that follow. With home
// running, the popup opens within that call as a child of the scene; with no home, the level and
// the pay come all the same. The pay is taken from the row of the level left, while the label
// counts from 1 and names the level reached, so leaving stored level 0 shows "Lv.2". When it
// closes, the popup calls an orders board if the scene has one.
class FarmLevelPopupTest : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        game::HomeScene::setEntryKind(0);
        home_ = game::createHomeScene();
        engine::Director::instance().replaceSceneNow(home_);
    }
    std::string text(engine::Node* popup, const std::string& name) {
        auto* t = dynamic_cast<engine::ui::Text*>(popup->findDescendantByName(name));
        return t ? t->getString() : "<missing>";
    }
    engine::RefPtr<game::HomeScene> home_;
};

// Being a layer lets it hang on the scene under the orders board's name; being a delivery target
// lets it count the popup's calls.
class OrdersBoard : public engine::Layer, public game::FarmOrderDeliveryTarget {
public:
    void finishFarmOrderDelivery() override { ++finished; }
    int finished = 0;
};

TEST_F(FarmLevelPopupTest, LevelUpOpensOnceAndPaysTheLevelLeft) {
    game::initFarmData();
    const int coins = game::getCoins();
    // 21 points are enough for exactly one level, from 0 to 1.
    game::addFarmExp(21);
    auto* popup = dynamic_cast<game::FarmLevelRewardPopup*>(home_->getChildByName("FarmLayerLevelUp"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), 1);
    EXPECT_TRUE(game::isFarmLevelUp());
    EXPECT_EQ(text(popup, "TextLevel"), "Lv.2");  // stored level 0
    EXPECT_EQ(text(popup, "TextTitle"), "Farm level up!");
    // Level 0's row: 1000 coins, 10 cash, product 1.
    EXPECT_EQ(game::getCoins(), coins + 1000);
    EXPECT_EQ(game::farmCash(), 110);
    EXPECT_TRUE(game::isFarmProductUnlocked(1));
    EXPECT_TRUE(popup->findDescendantByName("NodeUnlocked")->isVisible());
    EXPECT_EQ(game::farmLevel(), 1);

    // Added after the popup has opened, so the popup has to look for the board when it closes.
    auto board = engine::makeRef<OrdersBoard>();
    home_->addChild(board.get(), 0, "FarmLayerOrders");
    advance(2.5);
    ASSERT_TRUE(testsupport::tapNode("FarmLayerLevelUp/FarmLevelUpRoot/NodeAction/ButtonOk"));
    EXPECT_FALSE(game::isFarmLevelUp());
    advance(1.0);
    EXPECT_EQ(board->finished, 1);
    EXPECT_EQ(home_->getChildByName("FarmLayerLevelUp"), nullptr);
    EXPECT_EQ(game::getCoins(), coins + 1000);  // paid once
}

TEST_F(FarmLevelPopupTest, LastLevelUnlocksNothingAndClosesWithoutABoard) {
    game::initFarmData();
    game::setFarmConfigValue(game::kFarmLevel, 16);
    // One point past the threshold of level 16 stores level 17, shown as 18.
    game::addFarmExp(game::farmUpgradeExp(16) + 1);
    auto* popup = home_->getChildByName("FarmLayerLevelUp");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup, "TextLevel"), "Lv.18");
    EXPECT_FALSE(popup->findDescendantByName("NodeUnlocked")->isVisible());
    // With no product to show, the rewards move to the middle.
    EXPECT_EQ(popup->findDescendantByName("NodeRewards")->getPositionX(), 0);
    EXPECT_EQ(game::farmCash(), 125);
    advance(2.5);
    ASSERT_TRUE(testsupport::tapNode("FarmLayerLevelUp/FarmLevelUpRoot/NodeAction/ButtonOk"));
    advance(1.0);
    EXPECT_EQ(home_->getChildByName("FarmLayerLevelUp"), nullptr);
}

using FarmLevelAwayTest = progress_test::StateTest;

// This fixture makes no home scene, so no popup opens and the level-up flag stays down. Cash goes
// from 100 to 110 as it does at home.
TEST_F(FarmLevelAwayTest, ALevelGainedAwayFromHomeStillPays) {
    game::initFarmData();
    const int coins = game::getCoins();
    game::addFarmExp(21);
    EXPECT_EQ(game::farmLevel(), 1);
    EXPECT_EQ(game::getCoins(), coins + 1000);
    EXPECT_EQ(game::farmCash(), 110);
    EXPECT_TRUE(game::isFarmProductUnlocked(1));
    EXPECT_FALSE(game::isFarmLevelUp());
}

}  // namespace
