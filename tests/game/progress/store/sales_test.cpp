// Sales rotation: kind choice, start and expiry windows, payment of sale products, the sale popups and icon.
#include <algorithm>

#include "engine/nodes/scene.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/java_bridge.h"
#include "game/app/popup_routing.h"
#include "game/progress/store/coin_store_state.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/store/sale_popup.h"
#include "game/progress/store/sales_icon.h"
#include "game/progress/store/sales_state.h"
#include "game/progress/progress_test_util.h"
#include "support/ui_helpers.h"

namespace {

using namespace game;

// Moves a sale through its life: the rotation check picks a kind and stores its end time, the sale
// is shown and marked, its popup or icon sends a buy request, and checkPurchases pays a raised
// counter and opens a done or reward popup. Tests steer this through stored values (level, end
// time, shown mark, counts per kind) and the controlled clock. The rotation check has to run
// before a kind, an end time or a popup of a new sale can be expected. Helpers read the same
// stored keys back, so a test sees what was saved as well as what the functions answer.
class SalesTest : public progress_test::StateTest {
protected:
    // The base set-up comes first because it prepares the store that the level is written to. 19
    // is the lowest level at which a sale starts, so tests of the level gate must overwrite it.
    void SetUp() override {
        StateTest::SetUp();
        store().setInt("card_level", 19);
    }
    // The end time is kept as a double of whole seconds, so it is cast on the way in and back to
    // an integer on reading. A negative argument gives a sale that has already ended.
    void setEndIn(std::int64_t seconds) { store().setDouble("sales_endtime", static_cast<double>(now() + seconds)); }
    std::int64_t storedEnd() { return static_cast<std::int64_t>(store().getDouble("sales_endtime")); }
    int showTimes(int t) { return store().getInt("sales_show_times" + std::to_string(t)); }
    int requests(int n) {
        const auto m = java().messages();
        return static_cast<int>(std::count(m.begin(), m.end(), n));
    }
    // Gives null both when no child has the name and when the child is of another type, so a test
    // that needs the popup must assert it.
    template <class T>
    T* onScene(const char* name) {
        return dynamic_cast<T*>(scene()->getChildByName(name));
    }
};

TEST(SalesRotation, PicksTheLowestCountLowerKindOnATie) {
    struct Case {
        std::array<int, kSaleKindCount> counts;
        int kind;
    };
    // With 1,1,1,0,1,0,1 kinds 3 and 5 tie at 0 and the lower one, 3, wins. In the capped case
    // 20,000,000 counts as 10,000,000, which ties kind 0 with the rest, so 0 is picked; in the
    // last case kind 6 at 9,999,999 is lower than the others and wins alone.
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0, 0}, 0},
        {{1, 0, 0, 0, 0, 0, 0}, 1},
        {{3, 2, 2, 2, 2, 2, 2}, 1},
        {{1, 1, 1, 0, 1, 0, 1}, 3},
        {{2, 2, 2, 2, 2, 2, 1}, 6},
        {{20000000, 10000000, 10000000, 10000000, 10000000, 10000000, 10000000}, 0},  // kind 0 capped
        {{20000000, 10000001, 10000001, 10000001, 10000001, 10000001, 9999999}, 6},
    };
    for (const auto& c : cases) EXPECT_EQ(pickSaleKind(c.counts), c.kind) << c.counts[0] << "," << c.counts[1];
}

TEST_F(SalesTest, FirstSaleThenTheNextKindADayLater) {
    store().setInt("card_level", 18);
    EXPECT_FALSE(salesRotationCheckExpired()) << "below level 19";
    // -1 stands for no running sale, which keeps it apart from a real number of seconds.
    EXPECT_EQ(salesSecondsLeft(), -1);
    store().setInt("card_level", 19);
    ASSERT_TRUE(salesRotationCheckExpired());
    EXPECT_EQ(currentSaleKind(), 0);
    EXPECT_EQ(showTimes(0), 1);
    // The end is stored as a moment, not a duration: 1800 s, half an hour, after the check that
    // started the sale.
    EXPECT_EQ(storedEnd(), now() + 1800);
    EXPECT_EQ(salesSecondsLeft(), 1800);
    EXPECT_TRUE(salesCanShow());
    EXPECT_FALSE(salesRotationCheckExpired()) << "one sale at a time";

    // 1800 s bring the clock to the end and 86399 s leave it one second short of a full day after
    // it; the single second added below makes the next sale due.
    advanceClock(1800 + 86399);
    EXPECT_FALSE(salesRotationCheckExpired()) << "not before a whole day after the end";
    EXPECT_EQ(salesSecondsLeft(), -1);
    advanceClock(1);
    ASSERT_TRUE(salesRotationCheckExpired());
    // The counts are now 1 for kind 0 and 0 for the others, so the lowest-count rule moves on to
    // kind 1 and leaves the first count alone.
    EXPECT_EQ(currentSaleKind(), 1);
    EXPECT_EQ(showTimes(0), 1);
    EXPECT_EQ(showTimes(1), 1);
}

TEST_F(SalesTest, StartWindowByStoredEnd) {
    struct Case {
        std::int64_t endIn;
        bool starts;
        std::int64_t left;  // after the check
    };
    // A stored end may lie at most 1800 s ahead. 1801 cannot belong to a sale just started, so it
    // is replaced by a fresh one, and 100000 likewise. From 0 down to -86399 the sale is over but
    // the day's wait is not, so nothing starts and -1 is read; at -86400 a new sale begins.
    const Case cases[] = {
        {1800, false, 1800}, {1801, true, 1800}, {1, false, 1},       {0, false, -1},
        {-86399, false, -1}, {-86400, true, 1800}, {100000, true, 1800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.endIn);
        // Each case needs clean state, because a sale started by the case before would leave its
        // kind, count and end behind. It also wipes the level, which is why that is written again.
        freshState();
        store().setInt("card_level", 19);
        store().setInt("sales_show_times0", 1);
        // The stored value works the opposite way to its name: 1 means already shown, and
        // salesCanShow then answers false. Starting a sale clears it.
        store().setInt("sales_canshow", 1);
        setEndIn(c.endIn);
        // This check must come before the two reads, since it may replace the end time they depend
        // on.
        EXPECT_EQ(salesRotationCheckExpired(), c.starts);
        EXPECT_EQ(salesSecondsLeft(), c.left);
        EXPECT_EQ(salesCanShow(), c.starts) << "a new sale clears the shown mark";
    }
}

// The level gates only the start of a sale: at level 5 nothing new begins, yet the stored 600 s
// are still reported.
TEST_F(SalesTest, BelowLevelARunningSaleKeepsCounting) {
    setEndIn(600);
    store().setInt("card_level", 5);
    EXPECT_FALSE(salesRotationCheckExpired());
    EXPECT_EQ(salesSecondsLeft(), 600);
}

TEST_F(SalesTest, ShowCurrentSaleMarksShownAndOpensItsLayer) {
    ASSERT_TRUE(salesRotationCheckExpired());
    // The recorder is created after the sale has started, so its count covers only what showing
    // posts.
    testsupport::NotificationRecorder posts;
    showCurrentSale();
    EXPECT_FALSE(salesCanShow());
    EXPECT_EQ(storedLayerId(), 7);
    EXPECT_EQ(posts.count("show_layer"), 1u);
    const int layers[] = {7, 8, 9, 10, 11, 21, 25};
    for (int kind = 0; kind < kSaleKindCount; ++kind) EXPECT_EQ(saleLayerId(kind), layers[kind]);
    // Kinds run from 0 to 6, so 9 has no layer. The recorder is cleared first, or the earlier post
    // would still be counted.
    store().setInt("sales_type", 9);
    posts.clear();
    openCurrentSalePopup();
    EXPECT_EQ(posts.count("show_layer"), 0u) << "a stray kind opens nothing";
}

TEST_F(SalesTest, PaidSaleClosesItsPopupAndShowsTheDonePopup) {
    // The popup is opened first so that payment has something to remove from the scene.
    ASSERT_TRUE(openPopupLayer(scene(), 7));
    ASSERT_TRUE(onScene<SalePopup>("LayerSale"));
    // Product 17 is paid ahead of 13, so the lower number does not decide; 13 keeps its counter
    // for the next pass.
    markItemBought(17, true);
    markItemBought(13, true);
    const int coins = getCoins(), b5 = getItemCount(5), extra = getItemCount(kItemExtraCards);
    checkPurchases(scene());
    EXPECT_EQ(getCoins(), coins + 70000);
    EXPECT_EQ(getItemCount(5), b5 + 2);
    EXPECT_EQ(getItemCount(kItemExtraCards), extra + 2);
    EXPECT_FALSE(scene()->getChildByName("LayerSale")) << "the bought sale's popup goes";
    auto* done = onScene<SaleDonePopup>(SaleDonePopup::kNodeName);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->doneKind(), 0);
    EXPECT_EQ(done->getLocalZOrder(), 10);
    EXPECT_TRUE(isItemBought(13)) << "one sale product per pass";
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Ok", done->root()));
    // The first done popup needs time to leave. Both use one name, so a lookup made while it was
    // still there could return the old popup with kind 0 instead of 4.
    advance(0.5);
    checkPurchases(scene());
    EXPECT_EQ(getCoins(), coins + 70000 + 135000);
    ASSERT_TRUE(onScene<SaleDonePopup>(SaleDonePopup::kNodeName));
    EXPECT_EQ(onScene<SaleDonePopup>(SaleDonePopup::kNodeName)->doneKind(), 4);
}

TEST_F(SalesTest, BundleSaleGoodsAreStoredWithTheCounter) {
    markItemBought(53, true);
    const int coins = getCoins(), wild = getItemCount(kItemWildCard), b3 = getItemCount(3);
    checkPurchases(scene());
    EXPECT_FALSE(isItemBought(53));
    // Coins and items are already in place when the check returns, with the reward popup still on
    // screen; the popup only displays them.
    EXPECT_EQ(getCoins(), coins + 555000);
    EXPECT_EQ(getItemCount(kItemWildCard), wild + 11);
    EXPECT_EQ(getItemCount(3), b3 + 10);
    auto* reward = onScene<PurchaseRewardPopup>(PurchaseRewardPopup::kNodeName);
    ASSERT_TRUE(reward);
    // The layout holds one panel for each slot count, and the product chooses: 53 uses the
    // seven-slot panel, and 50 below uses the four-slot one and hides the other.
    EXPECT_EQ(reward->panel()->getName(), "Panel_Slots7");
    auto* amount = dynamic_cast<engine::ui::TextBMFont*>(engine::findChild(reward->panel(), "Text_Coins"));
    ASSERT_TRUE(amount);
    EXPECT_EQ(amount->getString(), "555,000");
    ASSERT_TRUE(engine::findChild(reward->panel(), "Node_Slot1/item"));
    EXPECT_FLOAT_EQ(engine::findChild(reward->panel(), "Node_Slot1/item")->getScale(), 0.7f);
    // Taking the popup away early must neither lose nor repeat the goods. The pointer is not used
    // again until it is assigned the next popup.
    reward->removeFromParent();
    EXPECT_EQ(getCoins(), coins + 555000) << "the popup pays nothing more";

    markItemBought(50, true);
    checkPurchases(scene());
    reward = onScene<PurchaseRewardPopup>(PurchaseRewardPopup::kNodeName);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->panel()->getName(), "Panel_Slots4");
    EXPECT_FALSE(engine::findChild(reward->root(), "Panel_Main/Panel_Slots7")->isVisible());
}

TEST_F(SalesTest, EverySalePopupBuysItsProductAndAsksForTheNextOnClose) {
    struct Case {
        int layer;
        const char* node;
        int request;
    };
    // The request numbers all differ, so a count of 1 holds in each round although messages pile
    // up through the loop. Layer 25 has several buy buttons and is tested on its own.
    const Case cases[] = {{7, "LayerSale", 67},           {8, "LayerSalePack", 66},        {10, "LayerRushSale", 64},
                          {11, "LayerFirstPurchaseSale", 63}, {21, "LayerCoinsExtraSale", 98}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        auto* popup = dynamic_cast<SaleOfferPopup*>(openPopupLayer(scene(), c.layer));
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->getName(), c.node);
        // Opening is refused while a popup of that name is on the scene, and the refusal shows as
        // a null result.
        EXPECT_FALSE(openPopupLayer(scene(), c.layer)) << "once per name";
        auto* buy = engine::findChild(popup->root(), "Panel_Main/Button_Buy");
        ASSERT_TRUE(testsupport::tapNode(buy));
        ASSERT_TRUE(testsupport::tapNode(buy));
        EXPECT_EQ(requests(c.request), 1) << "first tap only";
        EXPECT_EQ(popup->getParent(), scene()) << "buying leaves it open";
        // Created after the buy taps and anew in each round, so it records only what closing
        // posts.
        testsupport::NotificationRecorder posts;
        ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Close", popup->root()));
        // The post waits for the closing to finish: nothing after 0.25 s, exactly one after 0.45
        // s, when the popup is gone too. Posting sooner would let the next layer open over one
        // still leaving.
        advance(0.25);
        EXPECT_FALSE(posts.saw("check_show_layer"));
        advance(0.2);
        EXPECT_FALSE(scene()->getChildByName(c.node));
        EXPECT_EQ(posts.count("check_show_layer"), 1u);
    }
}

TEST_F(SalesTest, BundleSaleButtonsSendTheirOwnRequests) {
    auto* popup = openPopupLayer(scene(), 25);
    // The checked cast comes before the static casts below, which verify nothing at run time.
    ASSERT_TRUE(dynamic_cast<BundleSalePopup*>(popup));
    // Bundle 4 sends 103 and bundle 1 sends 100, so the request is 99 plus the bundle's number.
    // Tapping 4 first shows that one bundle's tap does not block another's.
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Panel_Bundle4/Button_Buy", static_cast<Popup*>(popup)->root()));
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Node_Bundle1/Button_Buy", static_cast<Popup*>(popup)->root()));
    EXPECT_EQ(requests(103), 1);
    EXPECT_EQ(requests(100), 1);
}

TEST_F(SalesTest, FirstPurchaseSaleLoopsItsMiddleAfterOpening) {
    auto* popup = dynamic_cast<FirstPurchaseSalePopup*>(openPopupLayer(scene(), 11));
    ASSERT_TRUE(popup);
    // The opening still plays at 5.8 s and has ended by 6.1 s; from then on only frames 115 to 355
    // repeat, so the entrance is not shown again.
    advance(5.8);
    EXPECT_FALSE(popup->timeline()->isLooping());
    advance(0.3);
    EXPECT_TRUE(popup->timeline()->isLooping());
    EXPECT_EQ(popup->timeline()->getStartFrame(), 115);
    EXPECT_EQ(popup->timeline()->getEndFrame(), 355);
}

TEST_F(SalesTest, IconCountsDownHidesAtTheEndAndReopensTheSale) {
    // Several kinds share a picture, and 9, which is no valid kind, falls back to picture 1
    // instead of failing.
    const std::pair<int, int> variants[] = {{0, 4}, {1, 2}, {2, 2}, {3, 1}, {4, 3}, {5, 2}, {6, 1}, {9, 1}};
    for (auto [kind, v] : variants) EXPECT_EQ(SalesEventIcon::variantOfKind(kind), v) << kind;

    ASSERT_TRUE(salesRotationCheckExpired());
    // This marks the sale as shown, the state in which the icon has to stay visible and able to
    // open the sale again.
    showCurrentSale();
    auto icon = SalesEventIcon::create();
    ASSERT_TRUE(icon);
    scene()->addChild(icon.get());
    EXPECT_TRUE(icon->isVisible());
    EXPECT_FLOAT_EQ(icon->getScale(), 1.15f);
    // 1800 s read as minutes and seconds give 30:00, and kind 0 selects picture 4 as in the table
    // above.
    EXPECT_EQ(icon->countdown()->getString(), "30:00");
    EXPECT_TRUE(engine::findChild(icon->content(), "Image_Variant4")->isVisible());
    EXPECT_FALSE(engine::findChild(icon->content(), "Image_Variant1")->isVisible());

    testsupport::NotificationRecorder posts;
    ASSERT_TRUE(testsupport::tapNode("Button_Icon", icon->content()));
    EXPECT_EQ(posts.count("show_layer"), 1u) << "the icon reopens a sale already shown";
    EXPECT_EQ(store().getInt("sales_canshow"), 1);

    // Two clocks are involved: advanceClock moves the time the countdown is computed from, and
    // advance runs the scene so that the label is refreshed. 1800 - 1799 leaves 1 s, shown as
    // 00:01; one more second reaches 0 and hides the icon.
    advanceClock(1799);
    advance(1.0);
    EXPECT_EQ(icon->countdown()->getString(), "00:01");
    advanceClock(1);
    advance(1.0);
    EXPECT_FALSE(icon->isVisible());
}

}  // namespace
