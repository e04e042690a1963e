// The lives counter and the lives popups: display rules, the tap's choice of popup, and the refill.
#include "engine/core/director.h"
#include "engine/ui/text.h"
#include "game/app/home_scene.h"
#include "game/app/popup.h"
#include "game/app/screen_metrics.h"
#include "game/app/shared_popups.h"
#include "game/level/level_flow.h"
#include "game/level/level_links.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/lives/lives_counter.h"
#include "game/progress/lives/lives_popup.h"
#include "game/progress/lives/lives_state.h"
#include "game/progress/progress_test_util.h"
#include "support/ui_helpers.h"

namespace {

using progress_test::PostRecorder;

// Tests that need the real counter call buildHome(), which runs a whole home scene. The others put
// popups straight into the base fixture's scene.
class LivesScreensTest : public progress_test::StateTest {
protected:
    // Finds the counter by type among the scene's direct children and returns null if there is
    // none, so callers that use the pointer must assert it first.
    game::LivesCounter* buildHome() {
        home_ = game::createHomeScene();
        engine::Director::instance().runWithScene(home_);
        advance(0.1);
        for (const auto& c : home_->getChildren()) {
            if (auto* counter = dynamic_cast<game::LivesCounter*>(c.get())) return counter;
        }
        return nullptr;
    }
    // Where the counter's popups go: the scene, above the layout and the icon columns.
    engine::Node* popupHolder() { return home_.get(); }
    engine::RefPtr<game::HomeScene> home_;
};

TEST_F(LivesScreensTest, CounterStartsAStoppedClockAndShowsUnlimitedLives) {
    // Three lives and no stored clock: regeneration is due but nothing is counting yet, so the
    // counter has to start the clock itself.
    store().setInt("livesNum", 3);
    game::LivesCounter* counter = buildHome();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(store().getInt64("lose_lives_time"), now()) << "the clock starts at once";
    EXPECT_EQ(counter->timeText()->getString(), "30:00");
    EXPECT_EQ(counter->countText()->getString(), "3");
    EXPECT_FALSE(counter->boostBadge()->isVisible());

    game::addItemCount(game::kItemLivesPercent, 5);
    game::addUnlimitedLives(3600);
    advance(1.0);
    // Refreshes by hand, so the checks do not depend on when the counter last updated itself.
    counter->refresh();
    EXPECT_EQ(counter->countText()->getString(), "8");
    // An 8 turned by 90 degrees reads as the infinity sign, which is why the text is "8" while
    // lives are unlimited.
    EXPECT_FLOAT_EQ(counter->countText()->getRotation(), 90);
    EXPECT_EQ(counter->timeText()->getString(), "59:59") << "the unlimited time, not the lives clock";
    EXPECT_TRUE(counter->boostBadge()->isVisible());
}

TEST_F(LivesScreensTest, TapOpensTheInfoOrTheRefillPopupOnce) {
    // The width is a global shared by all tests, so it is saved here and put back once the
    // position has been checked.
    const int savedWidth = game::screenSize;
    game::screenSize = 1480;  // a wide screen: the layout sits 100 units right
    store().setInt("livesNum", 2);
    buildHome();
    ASSERT_TRUE(testsupport::tapNode("HomeLayout/Node_Lives/Button_Counter"));
    auto* popup = dynamic_cast<game::Popup*>(popupHolder()->getChildByName(game::kLivesPopupName));
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(popup->root()->convertToWorldSpace({0, 0}).x, 100) << "centred once, not twice";
    game::screenSize = savedWidth;
    // The popup covers the counter; a second open asked of the counter makes no second popup.
    EXPECT_TRUE(testsupport::tapCoveredNode(testsupport::nodeAt("HomeLayout/Node_Lives/Button_Counter"),
                                            game::kLivesPopupName));
    for (const auto& c : popupHolder()->getChildren())
        if (auto* counter = dynamic_cast<game::LivesCounter*>(c.get())) counter->openPopup();
    std::size_t named = 0;
    // Counts by name over all children, because a lookup by name would return one match and hide a
    // duplicate.
    for (const auto& c : popupHolder()->getChildren()) named += c->getName() == game::kLivesPopupName;
    EXPECT_EQ(named, 1u) << "one popup per name";

    popupHolder()->removeChildByName(game::kLivesPopupName);
    // The number of lives decides which popup opens: 2 lives gave the info popup above, none gives
    // the refill popup.
    store().setInt("livesNum", 0);
    for (const auto& c : popupHolder()->getChildren()) {
        if (auto* counter = dynamic_cast<game::LivesCounter*>(c.get())) counter->openPopup();
    }
    EXPECT_NE(popupHolder()->getChildByName(game::kLivesRefillPopupName), nullptr);
}

TEST_F(LivesScreensTest, LivesPopupShowsFullOrRegenerating) {
    store().setInt("livesNum", 5);
    auto full = game::Popup::create<game::LivesPopup>();
    ASSERT_TRUE(full);
    scene()->addChild(full);
    auto* time = dynamic_cast<engine::ui::Text*>(full->root()->getChildByName("Text_Time"));
    auto* status = full->root()->getChildByName("Text_Status");
    EXPECT_FALSE(time->isVisible());
    EXPECT_TRUE(status->isVisible());

    game::setLives(3);
    // setLives does not start the clock on a drop from 5 straight to 3, so the test stores one
    // that began 100 s ago.
    store().setInt64("lose_lives_time", now() - 100);
    // Just over one second, so the popup's own periodic refresh has run without a call from the
    // test.
    advance(1.1);
    EXPECT_TRUE(time->isVisible()) << "refreshed every second";
    EXPECT_FALSE(status->isVisible());
    full->refresh();
    // One period is 1800 s. 100 s had passed and the clock moved on by 1 more, leaving 1699 s,
    // which is 28 minutes and 19 seconds. This popup also prints the hours, unlike the counter.
    EXPECT_EQ(time->getString(), "00:28:19");
}

// One purchase: the stock and coins before it, and the expected state after it. storeAsked marks
// the case where nothing is paid and the player is sent to the coin store.
struct RefillCase {
    int items, coins;
    int itemsAfter, coinsAfter, livesAfter;
    bool storeAsked;
    const char* why;
};

TEST_F(LivesScreensTest, RefillPaysWithAnItemOrCoins) {
    // An item is used before coins, even when there are plenty of coins. The coin price is 5000,
    // as 6000 leaves 1000, so 4999 is one short and must change nothing.
    const RefillCase cases[] = {
        {1, 10000, 0, 10000, 5, false, "the item pays"},
        {0, 6000, 0, 1000, 5, false, "coins pay"},
        {0, 4999, 0, 4999, 0, true, "too few coins open the store"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        store().setInt("livesNum", 0);
        store().setInt("booster_count12", c.items);
        store().setInt("gold_count", c.coins);
        auto host = engine::Node::create();
        scene()->addChild(host);
        auto popup = game::Popup::create<game::LivesRefillPopup>();
        ASSERT_TRUE(popup);
        host->addChild(popup, 0, game::kLivesRefillPopupName);
        // The popup picks its panel from the stock when it is created, so the counts have to be
        // stored before that.
        EXPECT_EQ(popup->root()->getChildByName("Panel_Price")->isVisible(), c.items < 1);
        EXPECT_EQ(popup->root()->getChildByName("Panel_Item")->isVisible(), c.items >= 1);
        advance(0.5);
        PostRecorder posts({"show_coins_store"});
        popup->buy();
        popup->buy();  // a second tap of one flow does nothing
        EXPECT_EQ(game::getItemCount(game::kItemLivesRefill), c.itemsAfter);
        EXPECT_EQ(game::getCoins(), c.coinsAfter);
        EXPECT_EQ(game::livesCount(), c.livesAfter);
        // The guard against a second tap applies once a purchase went through. Without payment the
        // popup stays usable, so both calls ask for the store and two posts arrive.
        EXPECT_EQ(posts.posts.size(), c.storeAsked ? 2u : 0u);
        advance(0.5);
        // Looks for the notice beside the refill popup in the host, and requires layer 20 so that
        // it lies above the popup, which was added at 0.
        const bool noticeShown = [&] {
            for (const auto& ch : host->getChildren()) {
                if (dynamic_cast<game::NoticePopup*>(ch.get())) return ch->getLocalZOrder() == 20;
            }
            return false;
        }();
        EXPECT_EQ(noticeShown, !c.storeAsked);
        EXPECT_EQ(host->getChildByName(game::kLivesRefillPopupName) != nullptr, c.storeAsked) << "closes when paid";
        // Takes this case's popups out of the scene before the next case starts.
        host->removeFromParent();
    }
}

TEST_F(LivesScreensTest, LevelPlayChargesALossAndAsksForARefillWithoutLives) {
    auto& links = game::levelLinks();
    ASSERT_TRUE(links.chargeLifeOnLoss);
    // This also fills the lives to 5, which is where the 4 below comes from: a loss is charged
    // even while lives are unlimited.
    game::addUnlimitedLives(600);
    links.chargeLifeOnLoss();
    EXPECT_EQ(game::livesCount(), 4);
    EXPECT_TRUE(links.hasLifeToStart());
    store().setInt("livesNum", 0);
    EXPECT_TRUE(links.hasLifeToStart()) << "unlimited lives";
    // An end time of 0 ends the unlimited period, so the stored count of 0 decides again.
    store().setInt64("unlimitied_live_end_time", 0);
    EXPECT_FALSE(links.hasLifeToStart());
    ASSERT_TRUE(links.openLivesRefill);
    links.openLivesRefill();
    links.openLivesRefill();
    std::size_t refills = 0;
    // The refill was requested twice, and the second request must find the popup by its name and
    // not add another.
    for (const auto& c : scene()->getChildren()) refills += c->getName() == game::kLivesRefillPopupName;
    EXPECT_EQ(refills, 1u);
}

}  // namespace
