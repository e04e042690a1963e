// Coin store: purchase counters, payment of packs and bundles, the store's pages, buys and welcome card.
#include <algorithm>

#include "engine/nodes/scene.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/app/base_game_scene.h"
#include "game/app/java_bridge.h"
#include "game/app/popup_routing.h"
#include "game/app/shared_popups.h"
#include "game/progress/store/coin_store_popup.h"
#include "game/progress/store/coin_store_state.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/progress_test_util.h"
#include "support/ui_helpers.h"

namespace {

using namespace game;

// Drives the coin store from both ends: raised purchase counters are turned into coins, items and
// popups by checkPurchases, and taps on the store's buttons are checked by the messages they send
// to Java. The two halves stay apart, since a tap sends a request and changes no coins, while
// payment needs a counter above zero. The counters, coins and welcome stage sit in shared stored
// state, so tests read a baseline first and compare differences. Welcome card tests set the stage
// or the request before they create the popup, because the card is already placed when create
// returns.
class CoinStoreTest : public progress_test::StateTest {
protected:
    int counter(int n) { return store().getInt(purchaseCounterKey(n), 0); }
    // Looks at direct children only, so a popup nested inside another node is not found. The
    // pointers are borrowed from the parent and must not outlive their place in it.
    template <class T>
    std::vector<T*> childrenOf(engine::Node* parent) {
        std::vector<T*> out;
        for (const auto& c : parent->getChildren())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // EXPECT_TRUE does not stop the function, hence the separate null return, and callers must
    // assert the result. The scene keeps the popup alive once the local handle is gone. The 0.7 s
    // lets the opening run before a test taps anything.
    CoinStorePopup* openStore() {
        auto popup = Popup::create<CoinStorePopup>();
        EXPECT_TRUE(popup);
        if (!popup) return nullptr;
        scene()->addChild(popup.get(), 1, CoinStorePopup::kNodeName);
        advance(0.7);
        return popup.get();
    }
    // Counts over the whole message list, so results add up within a test: a second request 53
    // reads as 2, not 1.
    int requests(int n) {
        const auto m = java().messages();
        return static_cast<int>(std::count(m.begin(), m.end(), n));
    }
};

TEST_F(CoinStoreTest, MarkItemBoughtNeverGoesBelowZero) {
    struct Case {
        int start;
        bool add;
        int after;
    };
    // The last case starts from a damaged counter: -3 less one would be -4, and the result must be
    // 0, not merely no lower than before.
    const Case cases[] = {{0, true, 1}, {2, true, 3}, {0, false, 0}, {1, false, 0}, {5, false, 4}, {-3, false, 0}};
    for (const auto& c : cases) {
        // The start value is written straight to the store, since marking could not produce the
        // negative start.
        store().setInt(purchaseCounterKey(5), c.start);
        markItemBought(5, c.add);
        EXPECT_EQ(counter(5), c.after) << c.start << (c.add ? " +1" : " -1");
        EXPECT_EQ(isItemBought(5), c.after > 0);
    }
}

TEST(CoinStoreTables, PricesAmountsAndBundles) {
    EXPECT_EQ(coinPackPriceLabel(1), "$1.99");
    EXPECT_EQ(coinPackPriceLabel(6), "$99.99");
    EXPECT_EQ(coinPackPriceLabel(0), "");
    EXPECT_EQ(storeCoinAmount(3), 100000);
    EXPECT_EQ(storeCoinAmount(6), 1500000);
    // 11 is the last product with an amount; 0 and 12, just outside on either side, give 0 instead
    // of reading past the table.
    EXPECT_EQ(storeCoinAmount(11), 487500);
    EXPECT_EQ(storeCoinAmount(0), 0);
    EXPECT_EQ(storeCoinAmount(12), 0);
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas.
    EXPECT_EQ(bundleItemCounts(9), (std::array<int, 8>{2, 2, 2, 6, 2, 2, 2, 2}));
    EXPECT_EQ(bundleItemCounts(12), (std::array<int, 8>{}));
}

TEST_F(CoinStoreTest, TwoReportsOfOnePackPayOnePerCheck) {
    java_reports::itemBought(3);
    java_reports::itemBought(3);
    // Read after both reports, so the differences below measure checkPurchases alone.
    const int coins = getCoins();
    checkPurchases(scene());
    EXPECT_EQ(counter(3), 1) << "both reports counted, one paid";
    EXPECT_EQ(getCoins(), coins + 100000);
    auto notices = childrenOf<NoticePopup>(scene());
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0]->getLocalZOrder(), 10);
    auto* message = dynamic_cast<engine::ui::Text*>(notices[0]->root()->findDescendantByName("Text_Message"));
    ASSERT_TRUE(message);
    // The notice shows the bare number, without the thousands comma that the bundle popup uses.
    EXPECT_EQ(message->getString(), "100000");
    advance(1.0);
    // The counter goes 2, 1, 0 over two checks with 100000 coins for each step; a third check
    // finds 0 and must leave the coins as they are.
    checkPurchases(scene());
    EXPECT_EQ(counter(3), 0);
    EXPECT_EQ(getCoins(), coins + 200000);
    checkPurchases(scene());
    EXPECT_EQ(getCoins(), coins + 200000) << "nothing left to pay";
}

TEST_F(CoinStoreTest, PackAndBundleTogetherPayInOneCheckGoodsFirst) {
    // Bundle 8 is marked before bundle 7, so paying 7 first cannot come from the order of marking.
    markItemBought(1, true);
    markItemBought(8, true);
    markItemBought(7, true);
    const int coins = getCoins();
    const int lives = getItemCount(kItemLivesRefill), undo = getItemCount(kItemUndo);
    const int b6 = getItemCount(kItemBooster6);
    checkPurchases(scene());
    EXPECT_EQ(counter(1), 0);
    EXPECT_EQ(counter(7), 0) << "the lower bundle first";
    EXPECT_EQ(counter(8), 1);
    // One pass pays a coin pack and a bundle together: 15000 from pack 1 and 15000 from bundle 7,
    // while bundle 8 waits with its counter at 1.
    EXPECT_EQ(getCoins(), coins + 15000 + 15000);
    EXPECT_EQ(getItemCount(kItemLivesRefill), lives + 1);
    EXPECT_EQ(getItemCount(kItemUndo), undo + 3);
    EXPECT_EQ(getItemCount(kItemBooster6), b6) << "bundle 1 holds no booster 6";
    auto done = childrenOf<PurchaseCompletePopup>(scene());
    ASSERT_EQ(done.size(), 1u);
    auto* coinsText = dynamic_cast<engine::ui::TextBMFont*>(engine::findChild(done[0]->root(), "Panel_Main/Text_Coins"));
    ASSERT_TRUE(coinsText);
    EXPECT_EQ(coinsText->getString(), "15,000");
    // This bundle fills slots 0 to 3, and the other four must be hidden, not left showing the
    // layout's contents.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(done[0]->slot(i)->isVisible(), i < 4) << "slot " << i;
    auto* count = dynamic_cast<engine::ui::TextBMFont*>(engine::findChild(done[0]->slot(3), "Text_Count"));
    ASSERT_TRUE(count);
    EXPECT_EQ(count->getString(), "x3");

    checkPurchases(scene());
    EXPECT_EQ(getItemCount(kItemBooster6), b6 + 1) << "bundle 2 on the next pass";
}

TEST_F(CoinStoreTest, ShowCoinsStoreOpensOneStoreOnTheBaseScene) {
    auto base = BaseGameScene::create();
    ASSERT_TRUE(base);
    base->openCoinStore();
    // The second call comes while the first store is still a child of the scene and must not add
    // another.
    base->openCoinStore();
    auto stores = childrenOf<CoinStorePopup>(base.get());
    ASSERT_EQ(stores.size(), 1u);
    EXPECT_EQ(stores[0]->getName(), "LayerStoreCoins");
    EXPECT_EQ(stores[0]->getLocalZOrder(), 1);
}

TEST_F(CoinStoreTest, PagesAndBuyRequests) {
    CoinStorePopup* s = openStore();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->showsCoinsPage());
    EXPECT_FALSE(s->welcomeFrame()->isVisible());
    auto* buy3 = dynamic_cast<engine::ui::Button*>(engine::findChild(s->root(), "Panel_Main/Panel_Coins/Node_Pack3/Button_Buy"));
    ASSERT_TRUE(buy3);
    EXPECT_EQ(buy3->getTitleText(), "$9.99");
    // The tag carries the product number, and the request sent is 50 above it: pack 3 sends 53,
    // and bundle 7 further down sends 57.
    EXPECT_EQ(buy3->getTag(), 3);
    EXPECT_FALSE(engine::findChild(s->root(), "Panel_Main/Panel_Coins/Node_Pack3/Image_Marker")->isVisible());

    ASSERT_TRUE(testsupport::tapNode(buy3));
    ASSERT_TRUE(testsupport::tapNode(buy3));
    EXPECT_EQ(requests(53), 1) << "a second tap at once asks nothing";
    // The 1.1 s outlasts the button's pause after a tap, so the next tap counts again and the
    // total becomes 2.
    advance(1.1);
    ASSERT_TRUE(testsupport::tapNode(buy3));
    EXPECT_EQ(requests(53), 2);
    EXPECT_EQ(getCoins(), kStartCoins) << "a buy tap pays nothing by itself";

    ASSERT_TRUE(testsupport::tapNode(engine::findChild(s->root(), "Panel_Main/Button_TabBundles")));
    EXPECT_FALSE(s->showsCoinsPage());
    auto* bundleBuy = dynamic_cast<engine::ui::Button*>(engine::findChild(s->bundleNode(0), "Button_Buy"));
    ASSERT_TRUE(bundleBuy);
    EXPECT_EQ(bundleBuy->getTag(), 7);
    // Bundle nodes count from 0 and their products from 7, so node 4 carries 7 + 4 = 11.
    EXPECT_EQ(dynamic_cast<engine::ui::Button*>(engine::findChild(s->bundleNode(4), "Button_Buy"))->getTag(), 11);
    ASSERT_TRUE(testsupport::tapNode(bundleBuy));
    EXPECT_EQ(requests(57), 1);
    ASSERT_TRUE(testsupport::tapNode(engine::findChild(s->root(), "Panel_Main/Button_TabCoins")));
    EXPECT_TRUE(s->showsCoinsPage());
    EXPECT_EQ(s->getParent(), scene()) << "buying leaves the store open";
}

TEST_F(CoinStoreTest, WelcomeCardByStoredStage) {
    struct Case {
        int stage;
        bool card;
        float shift;
    };
    // Only the middle stage shows the card and moves the bundles 200 to the right to make room;
    // before and after it the list keeps its plain layout.
    for (const Case c : {Case{kWelcomePackNever, false, 0}, Case{kWelcomePackInStore, true, 200},
                         Case{kWelcomePackBought, false, 0}}) {
        SCOPED_TRACE(c.stage);
        setWelcomePackStage(c.stage);
        auto plain = engine::loadSceneFile(coinStoreSceneFile());
        ASSERT_TRUE(plain);
        // A second, untouched copy of the layout gives the reference position, so the test holds
        // when the layout is edited, as long as the shift stays 200.
        const float x0 = engine::findChild(plain.get(), std::string(CoinStorePopup::kBundleList) + "/Node_Bundle1")
                             ->getPositionX();
        auto s = Popup::create<CoinStorePopup>();
        ASSERT_TRUE(s);
        EXPECT_EQ(s->welcomeFrame()->isVisible(), c.card);
        EXPECT_FLOAT_EQ(s->bundleNode(0)->getPositionX(), x0 + c.shift);
        // Building the store without a pending request must not move the stage on.
        EXPECT_EQ(welcomePackStage(), c.stage);
    }
}

TEST_F(CoinStoreTest, WelcomePackRequestBringsTheCardIn) {
    // The request has to be set before the popup is created. The store then clears it, stores the
    // in-store stage and opens on the bundles page.
    setShowWelcomePack(true);
    auto s = Popup::create<CoinStorePopup>();
    ASSERT_TRUE(s);
    scene()->addChild(s.get(), 1, CoinStorePopup::kNodeName);
    EXPECT_FALSE(showWelcomePackRequested()) << "the store uses the request up";
    EXPECT_EQ(welcomePackStage(), kWelcomePackInStore);
    EXPECT_FALSE(s->showsCoinsPage());
    EXPECT_TRUE(s->welcomeFrame()->isVisible());
    // The card starts at height 660 and comes to rest at 220, so it drops by 440.
    EXPECT_FLOAT_EQ(s->welcomeCard()->getPositionY(), 660);
    // Closing is blocked while the card moves in and allowed again once it has landed.
    EXPECT_FALSE(s->closeButton()->isEnabled());
    // Taken before time advances, while the bundles are still unshifted; read later, it would
    // already hold part of the 200.
    const float x0 = s->bundleNode(0)->getPositionX();
    advance(1.95);
    EXPECT_FLOAT_EQ(s->welcomeCard()->getPositionX(), 105);
    EXPECT_FLOAT_EQ(s->welcomeCard()->getPositionY(), 220);
    EXPECT_FLOAT_EQ(s->bundleNode(0)->getPositionX(), x0 + 200);
    EXPECT_TRUE(s->closeButton()->isEnabled());
    auto* buy = dynamic_cast<engine::ui::Button*>(engine::findChild(s->welcomeCard(), "Button_Buy"));
    ASSERT_TRUE(buy);
    ASSERT_TRUE(testsupport::tapNode(buy));
    EXPECT_EQ(requests(99), 1);
}

}  // namespace
