// Welcome pack: when it is offered, its payment, and the popup's road into the coin store.
#include "engine/nodes/scene.h"
#include "engine/scenefiles/scene_loader.h"
#include "game/app/popup_routing.h"
#include "game/progress/store/coin_store_popup.h"
#include "game/progress/store/coin_store_state.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/app/java_bridge.h"
#include "game/progress/store/welcome_pack.h"
#include "game/progress/progress_test_util.h"
#include "support/ui_helpers.h"

namespace {

using namespace game;

// Follows the welcome pack through its stored stage: it is offered while the stage is never, a buy
// tap leads into the coin store, which raises the stage, and payment sets the last one. The offer
// popup only sets a request and posts a notification; the coin store popup uses that request when
// it is created. Payment goes through the same purchase counter and checkPurchases as other
// products, but pays a single time however often it is reported. Tests look the popup up by name
// on the scene, so they see its removal as a null result.
class WelcomePackTest : public progress_test::StateTest {
protected:
    // 10 is the lowest level at which the queue opens the offer, so tests can call
    // offerWelcomePack without further preparation.
    void SetUp() override {
        StateTest::SetUp();
        store().setInt("card_level", 10);
    }
    WelcomePackPopup* offer() {
        return dynamic_cast<WelcomePackPopup*>(scene()->getChildByName("LayerWelcomePack"));
    }
};

TEST_F(WelcomePackTest, OfferedAboveLevelSevenUntilBroughtIntoTheStore) {
    struct Case {
        int level, stage;
        bool can;
    };
    // Level 7 is refused and 8 accepted, so the limit is strict. At level 8 a stage of 1 is enough
    // to end the offer, and a high level does not bring it back.
    const Case cases[] = {{7, 0, false}, {8, 0, true}, {8, 1, false}, {30, 2, false}};
    for (const auto& c : cases) {
        store().setInt("card_level", c.level);
        setWelcomePackStage(c.stage);
        EXPECT_EQ(welcomePackCanShow(), c.can) << c.level << "/" << c.stage;
    }
}

TEST_F(WelcomePackTest, QueueOpensItOnlyOnAPlainFirstRun) {
    struct Case {
        int level, entryKind;
        bool shownBefore, opens;
    };
    // Each refused case breaks one condition: level 9, entry kind 1, or shown before. The accepted
    // case stands last because it leaves the popup on the scene, which would spoil the check at
    // the top of the loop.
    const Case cases[] = {{9, 0, false, false}, {10, 1, false, false}, {10, 0, true, false}, {10, 0, false, true}};
    for (const auto& c : cases) {
        EXPECT_FALSE(offer());
        store().setInt("card_level", c.level);
        EXPECT_EQ(offerWelcomePack({scene(), c.entryKind, c.shownBefore}), c.opens) << c.level << "/" << c.entryKind;
    }
    ASSERT_TRUE(offer());
    EXPECT_TRUE(offer()->isQueued());
    // The conditions are the same as in the accepted case; only the popup already on the scene
    // makes the answer false.
    EXPECT_FALSE(offerWelcomePack({scene(), 0, false})) << "not twice under one name";
}

TEST_F(WelcomePackTest, PaymentStoresGoodsAndShowsTheDonePopup) {
    markItemBought(kWelcomePackItem, true);
    const int coins = getCoins(), extra = getItemCount(kItemExtraCards);
    checkPurchases(scene());
    EXPECT_FALSE(isItemBought(kWelcomePackItem));
    // Payment sets the final stage directly, without needing the in-store stage in between, so a
    // purchase that never went through the store also ends the offer.
    EXPECT_EQ(welcomePackStage(), kWelcomePackBought) << "stored 2 even from 0";
    EXPECT_EQ(getCoins(), coins + 25000);
    EXPECT_EQ(getItemCount(kItemExtraCards), extra + 2);
    // The owning handle keeps the popup alive after it leaves the scene; with a plain pointer, the
    // getParent call at the end could read freed memory.
    engine::RefPtr<WelcomePackDonePopup> done(
        dynamic_cast<WelcomePackDonePopup*>(scene()->getChildByName(WelcomePackDonePopup::kNodeName)));
    ASSERT_TRUE(done);
    EXPECT_EQ(done->getLocalZOrder(), 10);
    checkPurchases(scene());
    EXPECT_EQ(getCoins(), coins + 25000) << "paid once";
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Panel_Content/Button_Action", done->root()));
    advance(0.5);
    EXPECT_FALSE(done->getParent());
}

TEST_F(WelcomePackTest, ReportedTwiceItPaysOnce) {
    allowLog("welcome pack reported again");
    java_reports::itemBought(kWelcomePackItem);
    java_reports::itemBought(kWelcomePackItem);
    const int coins = getCoins(), extra = getItemCount(kItemExtraCards);
    // Three passes for two reports: the counter is worked down to 0 with one pass to spare, while
    // coins and extra cards rise once.
    for (int pass = 0; pass < 3; ++pass) checkPurchases(scene());
    EXPECT_FALSE(isItemBought(kWelcomePackItem)) << "both reports are used up";
    EXPECT_EQ(getCoins(), coins + 25000);
    EXPECT_EQ(getItemCount(kItemExtraCards), extra + 2);
}

TEST_F(WelcomePackTest, ClosingKeepsItOnOffer) {
    ASSERT_TRUE(offerWelcomePack({scene(), 0, false}));
    testsupport::NotificationRecorder posts;
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Panel_Content/Button_Close", offer()->root()));
    advance(0.5);
    EXPECT_FALSE(offer());
    // Closing changes no stage, so the pack can be offered later, and the queue is told to go on
    // with its next layer.
    EXPECT_EQ(welcomePackStage(), kWelcomePackNever);
    EXPECT_TRUE(welcomePackCanShow());
    EXPECT_TRUE(posts.saw("check_show_layer"));
    EXPECT_FALSE(posts.saw("show_coins_store"));
}

TEST_F(WelcomePackTest, BuyOpensTheStoreWithTheCardOnce) {
    ASSERT_TRUE(offerWelcomePack({scene(), 0, false}));
    WelcomePackPopup* popup = offer();
    testsupport::NotificationRecorder posts;
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Panel_Content/Button_Action", popup->root()));
    // The second tap falls in the popup's closing time and must not post a second request to open
    // the store.
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Panel_Content/Button_Action", popup->root()));
    // The request is set at the tap itself, before the store is asked for, because the store looks
    // for it while it is being created.
    EXPECT_TRUE(showWelcomePackRequested());
    // Nothing is posted at 0.2 s, the store is asked for by 0.3 s, and the popup is gone by 0.4 s.
    advance(0.2);
    EXPECT_FALSE(posts.saw("show_coins_store"));
    advance(0.1);
    EXPECT_EQ(posts.count("show_coins_store"), 1u);
    advance(0.1);
    EXPECT_FALSE(offer()) << "gone 1/12 s after the store opened";
    // Unlike closing, buying does not call up the next layer, which would otherwise compete with
    // the store.
    EXPECT_FALSE(posts.saw("check_show_layer"));

    // Creating the store is what moves the stage from never to in-store; the tap alone only left
    // the request.
    auto storePopup = Popup::create<CoinStorePopup>();
    ASSERT_TRUE(storePopup);
    EXPECT_TRUE(storePopup->welcomeFrame()->isVisible());
    EXPECT_EQ(welcomePackStage(), kWelcomePackInStore);
    EXPECT_FALSE(welcomePackCanShow()) << "never offered again after a buy tap";
}

}  // namespace
