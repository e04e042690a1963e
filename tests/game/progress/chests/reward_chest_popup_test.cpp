// Reward chest popups: flight end rules, entry limits, the timed grant and an early removal.
#include "game/app/screen_metrics.h"
#include "game/progress/items/coin_counter.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/reward_flight.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/chests/reward_chest_popup.h"
#include "engine/nodes/scene.h"
#include "game/progress/progress_test_util.h"

namespace {

using namespace game;
using engine::Vec2;

// Stands in for the coin counter's position. No other case ends at this point, so reaching it can
// only mean the fallback was used.
constexpr Vec2 kCoin{900, 680};

TEST(RewardChestFlightEnd, FollowsEachMembersRule) {
    struct Case {
        int member, kind;
        Vec2 popupTarget, own, expected;
        const char* why;
    };
    // A popup target of {0, 0} means none is set. Member 1 then goes by item kind: with a width of
    // 1480, kind 18 ends at 1480 - 125 = 1355, and other kinds have fixed points. Member 2 falls
    // back to the coin counter. Member 3 tries the entry's own target first, and a -1000 in either
    // coordinate rules that out.
    const Case cases[] = {
        {1, 2, {0, 0}, {}, {50, 560}, "one item: fixed default"},
        {1, 18, {0, 0}, {}, {1480 - 125, 120}, "dice-dash dice"},
        {1, 19, {0, 0}, {}, {100 + 850, 660}, "dice-dash money"},
        {1, 18, {300, 200}, {}, {300, 200}, "a target wins over the kind"},
        {2, 11, {0, 0}, {}, kCoin, "two items: coin counter"},
        {2, 11, {10, 20}, {}, {10, 20}, "two items: target"},
        {3, 11, {10, 20}, {500, 500}, {10, 20}, "popup target ignores own targets"},
        {3, 11, {0, 0}, {500, 500}, {500, 500}, "own target"},
        {3, 11, {0, 0}, {-1000, -1000}, kCoin, "no own target: coin counter"},
        {3, 11, {0, 0}, {-1000, 40}, kCoin, "either coordinate -1000 means none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Vec2 end = rewardChestFlightEnd(c.member, c.kind, c.popupTarget, c.own, kCoin, 1480);
        EXPECT_EQ(end.x, c.expected.x);
        EXPECT_EQ(end.y, c.expected.y);
    }
}

class RewardChestPopupTest : public progress_test::StateTest {};

TEST_F(RewardChestPopupTest, FurtherAddsPastTheLimitChangeNothing) {
    auto one = RewardChestPopup1::create();
    auto two = RewardChestPopup2::create();
    auto three = RewardChestPopup3::create();
    ASSERT_TRUE(one && two && three);
    // Five adds against limits of 3, 2 and 3. The amounts run from 1 to 5, so an entry overwritten
    // by a late add would show a wrong number.
    for (int i = 0; i < 5; ++i) {
        one->addRewardChest1Item(2, i + 1);
        two->addRewardChest2Item(2, i + 1);
        three->addRewardChest3Item(2, i + 1, {-1000, -1000});
    }
    EXPECT_EQ(one->entryCount(), 3);
    EXPECT_EQ(two->entryCount(), 2);
    EXPECT_EQ(three->entryCount(), 3);
    EXPECT_EQ(two->entryAmount(1), 2);
    // Reading past the last entry gives 0.
    EXPECT_EQ(two->entryAmount(2), 0);
}

TEST_F(RewardChestPopupTest, GrantsOnLandingThenRemovesItself) {
    auto popup = RewardChestPopup2::create();
    ASSERT_TRUE(popup);
    scene()->addChild(popup);
    popup->addRewardChest2Item(kItemUndo, 3);
    popup->addRewardChest2Item(kItemCoins, 500);
    popup->setRewardChest2Target({60, 610});
    const int undo = getItemCount(kItemUndo);
    const int coins = getCoins();

    // Stops just before the flights start, when neither the items nor the flown flag may have
    // changed.
    advance(RewardChestPopup::kFlightsAt - 0.05);
    EXPECT_EQ(getItemCount(kItemUndo), undo) << "nothing before the flights";
    EXPECT_FALSE(popup->hasFlown());
    advance(0.4);
    EXPECT_EQ(popup->getParent(), nullptr) << "gone at 4.68 s";
    // The popup is already gone while its items are still under way, so the grants must not depend
    // on it.
    advance(1.0);
    EXPECT_EQ(getItemCount(kItemUndo), undo + 3);
    EXPECT_EQ(getCoins(), coins + 500);
    advance(2.0);
    EXPECT_EQ(getItemCount(kItemUndo), undo + 3) << "granted once";
}

TEST_F(RewardChestPopupTest, UnfilledSlotFliesNothingAndTheOnlyItemLands) {
    auto popup = RewardChestPopup3::create();
    ASSERT_TRUE(popup);
    scene()->addChild(popup);
    popup->addRewardChest3Item(kItemCoins, 120, {-1000, -1000});
    const int coins = getCoins();
    const int wild = getItemCount(kItemWildCard);
    // Long enough for the one filled slot to land. The two empty slots must neither hold it back
    // nor credit an item of their own.
    advance(6.0);
    EXPECT_EQ(getCoins(), coins + 120);
    EXPECT_EQ(getItemCount(kItemWildCard), wild);
}

TEST_F(RewardChestPopupTest, RemovedBeforeItsFlightsPaysOnceAtOnce) {
    auto popup = RewardChestPopup1::create();
    ASSERT_TRUE(popup);
    scene()->addChild(popup);
    popup->addRewardChest1Item(kItemUndo, 2);
    popup->addRewardChest1Item(kItemUndo, 7);  // stored, never shown nor paid
    const int undo = getItemCount(kItemUndo);
    advance(3.0);
    // At 3 s the flights have not started, so the removal itself has to pay, and at once. The
    // later wait passes the flight time to show that nothing is paid twice.
    popup->removeFromParent();
    EXPECT_EQ(getItemCount(kItemUndo), undo + 2);
    advance(3.0);
    EXPECT_EQ(getItemCount(kItemUndo), undo + 2);
}

TEST_F(RewardChestPopupTest, ShowOnlyChestCreditsNothingFlownOrCut) {
    // Read once for both passes, so a credit in either of them would show.
    const int undo = getItemCount(kItemUndo);
    for (bool cut : {false, true}) {
        SCOPED_TRACE(cut ? "removed before its flights" : "flown");
        auto popup = RewardChestPopup1::create();
        ASSERT_TRUE(popup);
        popup->setShowOnly(true);
        scene()->addChild(popup);
        popup->addRewardChest1Item(kItemUndo, 4);
        // One pass runs past the start of the flights, the other is cut short before it. These are
        // the two ways an ordinary chest pays, and both must stay silent here.
        advance(cut ? 3.0 : RewardChestPopup::kFlightsAt + 0.1);
        if (cut) popup->removeFromParent();
        else EXPECT_TRUE(popup->hasFlown());
        advance(3.0);
        EXPECT_EQ(getItemCount(kItemUndo), undo);
    }
}

TEST_F(RewardChestPopupTest, WithoutATargetTheItemsHeadForTheCoinCounter) {
    CoinCounter::endPos = {900, 650};
    auto popup = RewardChestPopup2::create();
    ASSERT_TRUE(popup);
    scene()->addChild(popup);
    popup->addRewardChest2Item(kItemUndo, 1);
    popup->addRewardChest2Item(kItemUndo, 1);
    // Late in the flight: the items are close to the counter but have not landed, hence the wide
    // margin of 40.
    advance(RewardChestPopup::kFlightsAt + 0.66);
    int flying = 0;
    for (const auto& c : scene()->getChildren()) {
        bool carries = false;
        // A flying item is known by the pending grant it carries as a child, which sets it apart
        // from the scene's other nodes.
        for (const auto& g : c->getChildren()) carries |= dynamic_cast<PendingGrant*>(g.get()) != nullptr;
        if (!carries) continue;
        ++flying;
        EXPECT_NEAR(c->getPositionX(), 900, 40);
        EXPECT_NEAR(c->getPositionY(), 650, 40);
    }
    // Without this count the test would pass even if the loop had found no flying item.
    EXPECT_EQ(flying, 2);
}

}  // namespace
