// Farm orders board in a running home scene: delivery, the level-up hold, refresh and layout.
#include "game/farm/farm_orders_popup.h"

#include "../progress/progress_test_util.h"
#include "engine/core/director.h"
#include "game/app/home_scene.h"
#include "game/app/string_pool.h"
#include "game/farm/farm_map_state.h"
#include "game/farm/farm_state.h"
#include "game/progress/items/coins.h"
#include "game/progress/guide/guide_overlay.h"
#include "engine/ui/button.h"
#include "support/ui_helpers.h"

namespace {

using Row = std::vector<std::int32_t>;

// Fixture that puts the orders board into a running home scene. Tests write orders and barn counts
// straight into the farm state, then act through the board's buttons and read the state back.
class FarmOrdersTest : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        game::HomeScene::setEntryKind(0);
        home_ = game::createHomeScene();
        engine::Director::instance().replaceSceneNow(home_);
        game::initFarmData();
        game::setFarmFactoryOpened(0);
    }
    // Taps made during the board's first moments would be ignored, so time passes before it is
    // handed out.
    game::FarmOrdersPopup* open() {
        auto* board = game::openFarmOrdersPopup(home_.get());
        advance(0.6);  // past the busy start
        return board;
    }
    // Looked up by name each time and null once the board has closed, so no test keeps a pointer
    // to a removed board.
    game::FarmOrdersPopup* board() const {
        return dynamic_cast<game::FarmOrdersPopup*>(home_->getChildByName("FarmLayerOrders"));
    }
    // Needs an open board. Names such as Button_Deliver repeat in the rows, so the search starts
    // from the row's own node.
    engine::Node* rowPart(int o, const std::string& name) const {
        engine::Node* row = board()->findDescendantByName("Node_Order" + std::to_string(o));
        return row ? row->findDescendantByName(name) : nullptr;
    }
    // A missing node counts as a failed tap, so an assertion reports it instead of the test
    // crashing.
    bool tap(engine::Node* node) { return node && testsupport::tapNode(node); }
    // A stored order is the line count, a product and amount pair for each line, the reward count,
    // then a type and amount pair for each reward. The row is taken by value and filled with zeros
    // to the stored length, which leaves the caller's constant unchanged.
    void setOrder(int o, Row row) {
        row.resize(game::kFarmOrderLength, 0);
        game::saveFarmOrder(o, row);
    }
    engine::RefPtr<game::HomeScene> home_;
};

// Three products, three rewards: experience, coins, farm cash.
const Row kThreeLines{3, 0, 2, 1, 1, 3, 4, 3, game::kFarmRewardExp, 10, game::kFarmRewardCoins, 500,
                      game::kFarmRewardCash, 5};

TEST_F(FarmOrdersTest, DeliveryTakesItsPairsAndPaysEachRewardOnce) {
    setOrder(0, kThreeLines);
    game::addFarmBarnItem(0, 3);
    game::addFarmBarnItem(1, 1);
    game::addFarmBarnItem(3, 4);
    game::addFarmBarnItem(5, 7);  // not asked for
    const int coins = game::getCoins();
    progress_test::PostRecorder exp({"farm_exp_change"});
    open();
    ASSERT_TRUE(rowPart(0, "Button_Deliver")->isVisible());
    ASSERT_TRUE(tap(rowPart(0, "Button_Deliver")));
    // No time has passed since the tap, so these checks prove that the goods are taken at once: 3
    // - 2 = 1 of product 0 stays, products 1 and 3 go to 0, and product 5 is untouched.
    EXPECT_EQ(game::farmBarnItemCount(0), 1);
    EXPECT_EQ(game::farmBarnItemCount(1), 0);
    EXPECT_EQ(game::farmBarnItemCount(3), 0);
    EXPECT_EQ(game::farmBarnItemCount(5), 7);
    // Paid and replaced with the products it took; the icons only show the rewards' way.
    EXPECT_EQ(game::farmExp(), 10);
    EXPECT_EQ(game::getCoins(), coins + 500);
    EXPECT_EQ(game::farmCash(), 105);
    // While it flies the button is gone: nothing more can be taken.
    EXPECT_FALSE(rowPart(0, "Button_Deliver")->isVisibleInTree());
    EXPECT_EQ(game::farmBarnItemCount(0), 1);
    EXPECT_EQ(game::farmBarnItemCount(1), 0);

    // Long enough for the icons to land. The totals must be the same as before the flight, since a
    // landing that paid again would double them.
    advance(3);
    EXPECT_EQ(game::farmExp(), 10);
    EXPECT_EQ(exp.posts.size(), 1u);
    EXPECT_EQ(game::getCoins(), coins + 500);
    EXPECT_EQ(game::farmCash(), 105);
    Row delivered = kThreeLines;
    // Both rows need the same length, or a difference in size alone could satisfy the check below.
    delivered.resize(game::kFarmOrderLength, 0);
    EXPECT_NE(game::farmOrder(0), delivered) << "replaced after the delivery";
    EXPECT_FALSE(board()->isDelivering());
}

TEST_F(FarmOrdersTest, ABoardClosedMidFlightPaysTheRestOnceAndReplaces) {
    setOrder(0, kThreeLines);
    game::addFarmBarnItem(0, 2);
    game::addFarmBarnItem(1, 1);
    game::addFarmBarnItem(3, 4);
    // A recognisable figure for the old order; a replaced order must come with a different one.
    game::setFarmOrderNpc(0, 4);
    const int coins = game::getCoins();
    open();
    ASSERT_TRUE(tap(rowPart(0, "Button_Deliver")));
    advance(0.65);  // the first reward has landed
    EXPECT_EQ(game::farmExp(), 10);
    // Closes the board while later icons are still on their way, so the payment and the
    // replacement cannot depend on their landing.
    ASSERT_TRUE(testsupport::tapNode(board()->findDescendantByName("Button_Close")));
    advance(2);
    EXPECT_EQ(home_->getChildByName("FarmLayerOrders"), nullptr);
    EXPECT_EQ(game::farmExp(), 10);
    EXPECT_EQ(game::getCoins(), coins + 500);
    EXPECT_EQ(game::farmCash(), 105);
    EXPECT_NE(game::farmOrderNpc(0), 4);
    // Index 7 is the reward count, after the line count and three pairs: 1 + 3 * 2 = 7. It was 3
    // in the delivered order.
    EXPECT_NE(game::farmOrder(0)[7], 3) << "the delivered order stays";
}

TEST_F(FarmOrdersTest, ALevellingDeliveryWaitsForTheLevelUpOk) {
    setOrder(0, {1, 0, 1, 2, game::kFarmRewardExp, 10, game::kFarmRewardCoins, 700});
    game::addFarmBarnItem(0, 1);
    // 15 + 10 from the order makes 25, which passes the 20 needed, so this delivery raises the
    // level.
    game::addFarmExp(15);  // level 0 needs 20
    game::setFarmOrderNpc(0, 6);
    const int coins = game::getCoins();
    open();
    ASSERT_TRUE(tap(rowPart(0, "Button_Deliver")));
    EXPECT_EQ(game::farmLevel(), 1) << "levelled with the delivery's commit";
    EXPECT_EQ(game::getCoins(), coins + 700 + 1000);  // the order's and level 0's coins
    EXPECT_NE(game::farmOrderNpc(0), 6) << "the next order is stored with it";
    advance(3);
    ASSERT_NE(home_->getChildByName("FarmLayerLevelUp"), nullptr);
    EXPECT_TRUE(board()->isDelivering()) << "the row's end waits for the OK";

    // The OK lets the held row finish. It must pay nothing itself, so the coins are compared with
    // the same sum again.
    ASSERT_TRUE(testsupport::tapNode("FarmLayerLevelUp/FarmLevelUpRoot/NodeAction/ButtonOk"));
    advance(2);
    EXPECT_FALSE(board()->isDelivering());
    EXPECT_EQ(game::getCoins(), coins + 700 + 1000);

    // A level-up with no delivery held replaces nothing.
    const Row before = game::farmOrder(1);
    // One point more than the level asks for, given directly and without a delivery, so the popup
    // has no row to release.
    game::addFarmExp(game::farmUpgradeExp(game::farmLevel()) + 1);
    ASSERT_NE(home_->getChildByName("FarmLayerLevelUp"), nullptr);
    advance(2.5);
    ASSERT_TRUE(testsupport::tapNode("FarmLayerLevelUp/FarmLevelUpRoot/NodeAction/ButtonOk"));
    advance(2);
    EXPECT_EQ(game::farmOrder(1), before);
}

TEST_F(FarmOrdersTest, KilledDuringALevellingDeliveryItIsWhole) {
    // Set before the order and the barn are written, as the relaunch below reads them from the
    // file.
    useStoreFile();
    setOrder(0, {1, 0, 1, 2, game::kFarmRewardExp, 10, game::kFarmRewardCoins, 700});
    game::addFarmBarnItem(0, 1);
    game::addFarmExp(15);  // level 0 needs 20
    game::setFarmOrderNpc(0, 6);
    const int coins = game::getCoins();
    open();
    ASSERT_TRUE(tap(rowPart(0, "Button_Deliver")));
    advance(0.3);  // the icons in flight, the level-up popup over them
    // Neither the landing nor the OK has happened yet. Whatever the relaunch finds must therefore
    // have been stored by the tap itself.
    home_ = nullptr;
    relaunch();
    EXPECT_EQ(game::farmBarnItemCount(0), 0);
    EXPECT_EQ(game::farmLevel(), 1);
    EXPECT_EQ(game::getCoins(), coins + 700 + 1000);
    EXPECT_NE(game::farmOrderNpc(0), 6) << "a held delivery's order is replaced all the same";
    // Index 5 is the first reward's amount: line count, one pair, reward count, reward type, then
    // the 10.
    EXPECT_NE(game::farmOrder(0)[5], 10);
}

TEST_F(FarmOrdersTest, RefreshCostsTwoThousandCoins) {
    game::setFarmOrderNpc(2, 3);
    const Row before = game::farmOrder(2);
    // Adds the difference, which may be negative, to reach exactly 1999, one coin below the price.
    game::addCoins(1999 - game::getCoins());
    open();
    ASSERT_TRUE(tap(rowPart(2, "Button_Draw")));
    ASSERT_NE(home_->getChildByName("FarmLayerRefreshTips"), nullptr);
    progress_test::PostRecorder store({"show_coins_store"});
    auto* confirm = home_->getChildByName("FarmLayerRefreshTips")->findDescendantByName("Button_Confirm");
    ASSERT_TRUE(tap(confirm));
    EXPECT_EQ(store.posts.size(), 1u);
    EXPECT_EQ(game::getCoins(), 1999);
    EXPECT_EQ(game::farmOrder(2), before);
    // The coin store opened by the refusal would cover the confirm button, which is tapped again
    // below.
    if (auto* coinStore = home_->getChildByName("LayerStoreCoins")) coinStore->removeFromParent();

    game::addCoins(1);
    ASSERT_TRUE(tap(confirm));
    EXPECT_EQ(game::getCoins(), 0);
    EXPECT_NE(game::farmOrderNpc(2), 3);
    // With 0 coins left, a tap that got through would ask for the coin store again, so the post
    // count at the end must still be 1.
    tap(confirm);  // the first tap only
    EXPECT_EQ(game::getCoins(), 0);
    advance(1);
    EXPECT_EQ(home_->getChildByName("FarmLayerRefreshTips"), nullptr);
    EXPECT_EQ(store.posts.size(), 1u);
}

TEST_F(FarmOrdersTest, LinesAndRewardsCentreBetweenTheThreePlaces) {
    // Goods stand 130 apart and rewards 100 apart, centred on 0: place j of n is at (j - (n - 1) /
    // 2) times the spacing. For two goods, j = 0 gives -0.5 * 130 = -65.
    const struct {
        Row row;
        std::vector<float> goodsX, rewardsX;
        const char* why;
    } cases[] = {
        {{1, 0, 1, 2, 67, 1, 11, 1}, {0}, {-50, 50}, "one line, two rewards"},
        {{2, 0, 1, 3, 1, 2, 67, 1, 11, 1}, {-65, 65}, {-50, 50}, "two lines"},
        {{3, 0, 1, 3, 1, 6, 1, 3, 67, 1, 11, 1, 5, 1}, {-130, 0, 130}, {-100, 0, 100}, "three lines, three rewards"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        setOrder(1, c.row);
        auto* b = board() ? board() : open();
        // The board is opened once and reused, so it has to be told that the stored order changed.
        b->refreshFarmOrdersPopup();
        for (int j = 0; j < 3; ++j) {
            engine::Node* goods = rowPart(1, "Node_Goods" + std::to_string(j));
            EXPECT_EQ(goods->isVisible(), j < static_cast<int>(c.goodsX.size()));
            if (j < static_cast<int>(c.goodsX.size())) {
                EXPECT_FLOAT_EQ(goods->getPositionX(), c.goodsX[j]);
            }
        }
        for (int i = 0; i < 3; ++i) {
            // Reward nodes are numbered from 1, while goods nodes are numbered from 0.
            engine::Node* slot = rowPart(1, "Node_Reward" + std::to_string(i + 1));
            EXPECT_EQ(slot->isVisible(), i < static_cast<int>(c.rewardsX.size()));
            if (i < static_cast<int>(c.rewardsX.size())) {
                EXPECT_FLOAT_EQ(slot->getPositionX(), c.rewardsX[i]);
                EXPECT_NE(slot->getChildByName("item"), nullptr);
            }
        }
    }
    // Not covered: the shortage count shows, the deliver button does not.
    EXPECT_TRUE(rowPart(1, "Button_NotReady")->isVisible());
    EXPECT_FALSE(rowPart(1, "Button_Deliver")->isVisible());
    EXPECT_TRUE(rowPart(1, "Node_Goods0")->findDescendantByName("Text_HaveShort")->isVisible());
}

TEST_F(FarmOrdersTest, StoredCountsStayInTheRowAndAnEmptyOrderIsDeliverable) {
    setOrder(0, {9, 0, 1, 1, 1, 2, 1, 3, 1});     // n past 3 reads three lines
    setOrder(1, {1, 4, 5, 0, 67, 1, 11, 1});      // k below 2 reads two rewards
    setOrder(2, {0, 0, 0, 0, 0, 0, 0, 0});        // no lines
    EXPECT_EQ(game::readFarmOrder(0).lines.size(), 3u);
    EXPECT_EQ(game::readFarmOrder(1).rewards.size(), 2u);
    // An order without lines asks for nothing, so an empty barn already covers it.
    EXPECT_TRUE(game::isFarmOrderReady(2));
    EXPECT_TRUE(game::FarmOrdersPopup::canDeliverAnyFarmOrder());
    setOrder(2, {1, 4, 1, 2, 67, 1, 11, 1});
    EXPECT_FALSE(game::FarmOrdersPopup::canDeliverAnyFarmOrder());
    // One piece of product 4 covers order 2 but not order 1, which wants five of the same product.
    game::addFarmBarnItem(4, 1);
    EXPECT_TRUE(game::FarmOrdersPopup::canDeliverAnyFarmOrder());
    // A barn emptied behind the board's back: the take refuses, nothing goes below 0.
    game::addFarmBarnItem(4, -1);
    EXPECT_FALSE(game::takeFarmOrderProducts(2));
    EXPECT_EQ(game::farmBarnItemCount(4), 0);
}

TEST_F(FarmOrdersTest, GuideTenShowsHalfASecondAfterOpening) {
    game::setFarmGuideStep(10);
    ASSERT_NE(game::TutorialGuideLayer::shared(), nullptr);
    // Opened directly, because open() lets 0.6 seconds pass and would skip the moment before the
    // guide appears.
    game::openFarmOrdersPopup(home_.get());
    advance(0.3);
    EXPECT_EQ(game::getFarmGuideStep(), 10);
    // 0.7 seconds in all, past the half second. The step moves on when the guide is shown, not
    // when it is tapped.
    advance(0.4);
    EXPECT_EQ(game::getFarmGuideStep(), 11);
    // Its tap (action 28) reaches the board by name; step 11 waits for a deliver button to point at.
    ASSERT_TRUE(testsupport::tapNode(game::TutorialGuideLayer::shared()->catcher()));
    EXPECT_EQ(game::getFarmGuideStep(), 11) << "the first order is not ready";
    EXPECT_FALSE(game::TutorialGuideLayer::shared()->isVisible());
    game::addFarmBarnItem(0, 1);
    // The refresh comes first, so that the row shows the deliver button the guide needs to point
    // at.
    board()->refreshFarmOrdersPopup();
    board()->showFarmOrdersGuide();
    EXPECT_EQ(game::getFarmGuideStep(), 12);
    EXPECT_TRUE(game::TutorialGuideLayer::shared()->isVisible());
}

}  // namespace
