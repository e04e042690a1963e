// The home shop: pack cycle rules, purchase delivery, locked packs and free claims.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/nodes/scene.h"
#include "engine/ui/widget.h"
#include "game/app/game_clock.h"
#include "game/app/string_pool.h"
#include "game/home/decoration/home_event_state.h"
#include "game/home/decoration/home_shop.h"
#include "game/progress/store/coin_store_state.h"
#include "game/progress/items/coins.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/items/item_inventory.h"
#include "support/game_test.h"
#include "support/ui_helpers.h"

namespace game {
namespace {

// Runs the home shop at two levels: the state functions that claim or deliver packs, and the popup
// whose buttons call on the same record. Three flags in the home config hold the cycle. Pack 1 is
// set by a delivered purchase, that opens packs 2 and 3 as free claims, and taking the second free
// pack puts the flags back to 0 0 0. The tests seed the flags, act, let game time run, then
// compare wallet snapshots, so a reward paid twice or not at all shows up as a wrong difference.
class HomeShopTest : public testsupport::GameTest {
protected:
    // The base fixture comes first because the clock and the config belong to the game it sets up.
    // The end time lies 400000 s ahead of the game clock, so the event is still running however
    // far a test advances.
    void SetUp() override {
        GameTest::SetUp();
        setActivityEndTime(kHomeActivityKind, gameClockSeconds() + 400000);
        resetHomeRound();
    }
    // Writes the flags straight into the config and saves them, without going through delivery or
    // a claim. No reward is paid on this path, so a wallet snapshot taken afterwards measures just
    // the claims that follow.
    static void setPacks(int a, int b, int c) {
        homeConfigs()[kHomeSlotPack0] = a;
        homeConfigs()[kHomeSlotPack1] = b;
        homeConfigs()[kHomeSlotPack2] = c;
        saveHomeConfig();
    }
    static std::array<int, 3> packs() {
        return {homePackBought(kHomeSlotPack0), homePackBought(kHomeSlotPack1), homePackBought(kHomeSlotPack2)};
    }
    // Hands back a raw pointer: once the local reference goes, the scene's child list is what
    // keeps the popup alive. The failure check is an EXPECT with an explicit null return, because
    // ASSERT cannot be used in a function that returns a value.
    HomeShopPopup* openShop() {
        auto shop = HomeShopPopup::create();
        EXPECT_TRUE(shop);
        if (!shop) return nullptr;
        scene()->addChild(shop, 0, poolString(2068));
        advance(1.0);
        return shop.get();
    }
    // A null node, or one that is not a widget, reads as disabled.
    static bool enabled(engine::Node* n) {
        auto* w = dynamic_cast<engine::ui::Widget*>(n);
        return w && w->isEnabled();
    }
    // Balances are compared as differences between two snapshots, since the fixture does not set
    // the starting amounts. The digits in k0 to k6 are the ids given to getItemCount.
    struct Wallet {
        int coins, tickets, k0, k1, k5, k6;
    };
    static Wallet wallet() {
        return {getCoins(), homeTickets(), getItemCount(0), getItemCount(1), getItemCount(5), getItemCount(6)};
    }
};

TEST_F(HomeShopTest, PackLooksFollowTheRecord) {
    struct Case {
        int a, b, c, pack;
        bool enabled, open, done, locked;
    };
    // With flags 0 0 0, pack 2 is locked and yet enabled: its button has to take the tap that
    // shakes the lock. With 1 0 0, pack 1 turns done and disabled while pack 3 loses its lock.
    constexpr Case kCases[] = {
        {0, 0, 0, 1, true, true, false, false},  {0, 0, 0, 2, true, true, false, true},
        {1, 0, 0, 1, false, false, true, false}, {1, 0, 0, 3, true, true, false, false},
        {1, 1, 0, 2, false, false, true, false}, {1, 1, 0, 3, true, true, false, false},
    };
    for (const auto& k : kCases) {
        SCOPED_TRACE(testing::Message() << k.a << k.b << k.c << " pack " << k.pack);
        setPacks(k.a, k.b, k.c);
        const HomeShopPackLook look = homeShopPackLook(k.pack);
        EXPECT_EQ(look.enabled, k.enabled);
        EXPECT_EQ(look.open, k.open);
        EXPECT_EQ(look.done, k.done);
        EXPECT_EQ(look.locked, k.locked);
    }
}

TEST_F(HomeShopTest, FreeClaimsNeedThePurchaseAndTheSecondClearsTheCycle) {
    EXPECT_EQ(claimHomeShopPack(2), HomeShopClaim::Refused);
    setPacks(1, 0, 0);
    // Pack 1 is refused here even though its flag is set; its contents come through
    // deliverHomeShopPurchase instead.
    EXPECT_EQ(claimHomeShopPack(1), HomeShopClaim::Refused);
    const Wallet before = wallet();
    EXPECT_EQ(claimHomeShopPack(3), HomeShopClaim::Claimed);
    EXPECT_EQ(wallet().coins - before.coins, 20000) << "the claim itself stores the pack: a kill loses nothing";
    EXPECT_EQ(claimHomeShopPack(3), HomeShopClaim::Refused);
    EXPECT_EQ(wallet().coins - before.coins, 20000) << "a refused claim pays nothing";
    // Pack 3 went first, so pack 2 is the claim that completes the cycle. The reset depends on
    // being the second free claim, not on the pack's number.
    EXPECT_EQ(claimHomeShopPack(2), HomeShopClaim::ClaimedAndReset);
    EXPECT_EQ(packs(), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(HomeShopTest, DeliveryPaysPackOneOnceAndItsPopupOnlyShowsIt) {
    EXPECT_FALSE(deliverHomeShopPurchase(scene()));
    const Wallet before = wallet();
    // The bought mark on item 73 is what delivery looks for. Delivery clears it while paying, so
    // the second call finds nothing and returns false instead of paying again.
    markItemBought(73, true);
    ASSERT_TRUE(deliverHomeShopPurchase(scene()));
    EXPECT_FALSE(isItemBought(73));
    EXPECT_FALSE(deliverHomeShopPurchase(scene()));
    EXPECT_TRUE(homePackBought(kHomeSlotPack0));
    Wallet after = wallet();
    EXPECT_EQ(after.coins - before.coins, 30000);
    EXPECT_EQ(after.tickets - before.tickets, 5);
    EXPECT_EQ(after.k1 - before.k1, 2);

    auto* popup = dynamic_cast<HomeShopCompletePopup*>(scene()->getChildByName("LayerDecorateHomeShopComplete"));
    ASSERT_TRUE(popup);
    advance(0.5);
    testsupport::tapNode(popup->claimButton());
    // The first tap has already used the button up, so this one must not get through.
    testsupport::tapRefusedNode(popup->claimButton());
    advance(3.0);
    EXPECT_FALSE(scene()->getChildByName("LayerDecorateHomeShopComplete"));
    after = wallet();
    EXPECT_EQ(after.coins - before.coins, 30000) << "the claim flies what was already paid";
    EXPECT_EQ(after.tickets - before.tickets, 5);
}

TEST_F(HomeShopTest, PackOneAsksJavaAndLockedPacksShakeIndependently) {
    HomeShopPopup* shop = openShop();
    ASSERT_TRUE(shop);
    EXPECT_TRUE(shop->packLock(2)->isVisible());
    testsupport::tapNode(shop->packButton(1));
    const auto sent = java().messages();
    // The purchase request goes out as message 123, and two of them would mean asking for payment
    // twice.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 123), 1);
    EXPECT_TRUE(shop->getParent()) << "buying leaves the shop open";

    testsupport::tapNode(shop->packButton(2));
    testsupport::tapNode(shop->packButton(2));
    EXPECT_TRUE(HomeShopPopup::shaking(2));
    EXPECT_FALSE(HomeShopPopup::shaking(3));
    testsupport::tapNode(shop->packButton(3));
    EXPECT_TRUE(HomeShopPopup::shaking(3));
    advance(0.5);
    // The shake is sampled halfway, at 0.5 s, where the lock is tilted. At 1.1 s it must have
    // ended with the rotation back at exactly 0, or the lock would stay crooked.
    EXPECT_NE(shop->packLock(2)->getRotation(), 0);
    advance(0.6);
    EXPECT_FALSE(HomeShopPopup::shaking(2));
    EXPECT_FLOAT_EQ(shop->packLock(2)->getRotation(), 0);
    // Asking for pack 1 does not set its flag; that waits for delivery. Taps on locked packs leave
    // the record alone too.
    EXPECT_EQ(packs(), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(HomeShopTest, ClaimingBothFreePacksPaysThemAndReopensPackOne) {
    setPacks(1, 0, 0);
    HomeShopPopup* shop = openShop();
    ASSERT_TRUE(shop);
    EXPECT_FALSE(enabled(shop->packButton(1)));
    EXPECT_FALSE(shop->packLock(3)->isVisible());
    const Wallet before = wallet();
    testsupport::tapNode(shop->packButton(3));
    EXPECT_FALSE(enabled(shop->closeButton()));
    advance(1.5);
    EXPECT_TRUE(enabled(shop->closeButton()));
    testsupport::tapNode(shop->packButton(2));
    // The record is already reset when the tap returns, before the animation has played.
    EXPECT_EQ(packs(), (std::array<int, 3>{0, 0, 0}));
    // After the first claim 1.5 s was enough to free the close button. After the second it is
    // still held at 1.5 s and free by 2.3 s.
    advance(1.5);
    EXPECT_FALSE(enabled(shop->closeButton())) << "the reset animation holds the close button longer";
    advance(0.8);
    EXPECT_TRUE(enabled(shop->closeButton()));
    EXPECT_TRUE(enabled(shop->packButton(1)));
    EXPECT_TRUE(enabled(shop->packButton(2))) << "the next cycle's packs take taps again";
    EXPECT_TRUE(enabled(shop->packButton(3)));
    advance(3.0);
    const Wallet after = wallet();
    // Pack 3 gives 20000 coins and 8 tickets, pack 2 gives 10000 and 10, which makes 30000 and 18.
    EXPECT_EQ(after.coins - before.coins, 30000);
    EXPECT_EQ(after.tickets - before.tickets, 18);
    EXPECT_EQ(after.k0 - before.k0, 2);
    EXPECT_EQ(after.k1 - before.k1, 1);
    EXPECT_EQ(after.k5 - before.k5, 2);
    EXPECT_EQ(after.k6 - before.k6, 1);
}

TEST_F(HomeShopTest, ShopClosedMidClaimStillPaysEachItemOnce) {
    setPacks(1, 0, 0);
    HomeShopPopup* shop = openShop();
    const Wallet before = wallet();
    testsupport::tapNode(shop->packButton(2));
    testsupport::tapRefusedNode(shop->packButton(2));
    // The popup goes away while its claim is still playing, so the payment cannot depend on the
    // popup living to the end. The pointer is not used after this, as removal may destroy the
    // shop.
    shop->removeFromParent();
    advance(3.0);
    const Wallet after = wallet();
    EXPECT_EQ(after.coins - before.coins, 10000);
    EXPECT_EQ(after.tickets - before.tickets, 10);
    EXPECT_EQ(after.k0 - before.k0, 2);
    EXPECT_EQ(after.k5 - before.k5, 2);
}

}  // namespace
}  // namespace game
