// Reward list popup: row layout, sums per kind, flight copies, the single timed grant.
#include "engine/nodes/scene.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/items/reward_list_popup.h"
#include "game/progress/progress_test_util.h"

namespace {

using namespace game;

TEST(RewardListLayout, OneOrTwoRows) {
    struct Case {
        int k, c;
        float x, y;
    };
    // Icons stand 120 apart and each row is centred on x = 0, so six icons begin at -2.5 x 120 =
    // -300. Up to six share one row at y = -20. From seven on, the first six move up to y = 55 and
    // the rest are centred by themselves at y = -95: icon 8 of 9 is the last in a row of three, at
    // x = 120.
    const Case cases[] = {
        {1, 0, 0, -20},    {2, 0, -60, -20},  {2, 1, 60, -20},   {3, 0, -120, -20}, {3, 2, 120, -20},
        {6, 0, -300, -20}, {6, 1, -180, -20}, {6, 2, -60, -20},  {6, 3, 60, -20},   {6, 5, 300, -20},
        {7, 0, -300, 55},  {7, 5, 300, 55},   {7, 6, 0, -95},    {8, 6, -60, -95},  {8, 7, 60, -95},
        {9, 8, 120, -95},
    };
    for (const auto& c : cases) {
        const engine::Vec2 p = rewardListIconPosition(c.k, c.c);
        EXPECT_EQ(p.x, c.x) << c.k << " icons, #" << c.c;
        EXPECT_EQ(p.y, c.y) << c.k << " icons, #" << c.c;
    }
}

class RewardListPopupTest : public progress_test::StateTest {
protected:
    // Failure is reported with EXPECT because ASSERT cannot be used in a function that returns a
    // value. Callers therefore assert the pointer again. The returned reference keeps the popup
    // readable after it has closed itself.
    engine::RefPtr<RewardListPopup> open() {
        auto popup = createRewardListPopup();
        EXPECT_TRUE(popup);
        if (popup) scene()->addChild(popup, 3);
        return popup;
    }
};

TEST_F(RewardListPopupTest, SameKindTwiceShowsOneIconAndGrantsTheSum) {
    auto popup = open();
    ASSERT_TRUE(popup);
    popup->addRewardListItem(kItemCoins, 100);
    popup->addRewardListItem(kItemCoins, 250);
    popup->addRewardListItem(kItemUndo, 0);  // not above zero: not shown
    const int coins = getCoins();
    popup->showRewardList();
    ASSERT_EQ(popup->listedIcons().size(), 1u);
    ASSERT_EQ(popup->flyingIcons().size(), 1u);
    EXPECT_FLOAT_EQ(popup->flyingIcons()[0]->getScale(), 1.3f) << "a single kind flies large";
    EXPECT_FALSE(popup->flyingIcons()[0]->isVisible());
    // Stops 0.05 s before the grant is due. The next step ends 0.05 s after it, which pins the
    // moment from both sides.
    advance(2.0 - 0.05);
    EXPECT_EQ(getCoins(), coins) << "not before 1 s + 1 s";
    advance(0.1);
    EXPECT_EQ(getCoins(), coins + 350);
    advance(0.5);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(getCoins(), coins + 350);
}

TEST_F(RewardListPopupTest, SeveralKindsGrantAllAtTheLastArrival) {
    auto popup = open();
    ASSERT_TRUE(popup);
    const int kinds[] = {kItemUndo, kItemBooster3, kItemCoins, kItemExtraCards};
    for (int k : kinds) popup->addRewardListItem(k, 2);
    const int undo = getItemCount(kItemUndo);
    popup->showRewardList();
    ASSERT_EQ(popup->flyingIcons().size(), 4u);
    EXPECT_FLOAT_EQ(popup->flyingIcons()[0]->getScale(), 0.7f);
    EXPECT_EQ(popup->flyingIcons()[0]->getParent(), scene()) << "copies fly in the parent";
    // Two above the popup, which open() adds at 3, so the copies are drawn over it.
    EXPECT_EQ(popup->flyingIcons()[0]->getLocalZOrder(), 5);
    // Grant at 1 s + 0.1 x (4 - 1) s + 1 s.
    advance(2.3 - 0.05);
    // At 2.25 s the first copy, undo, has already had its 1 s wait and 1 s flight. It is still not
    // paid, because one grant covers all kinds and waits for the last copy.
    EXPECT_EQ(getItemCount(kItemUndo), undo);
    advance(0.1);
    EXPECT_EQ(getItemCount(kItemUndo), undo + 2);
}

TEST_F(RewardListPopupTest, RemovedMidFlightStillPaysOnce) {
    auto popup = open();
    ASSERT_TRUE(popup);
    popup->addRewardListItem(kItemCoins, 400);
    const int coins = getCoins();
    popup->showRewardList();
    // Between the 1 s wait and the arrival at 2 s, so the copy is in the air and nothing has been
    // paid.
    advance(1.5);
    popup->removeFromParent();
    // The local reference still holds the popup, so it is the removal that pays, not destruction.
    EXPECT_EQ(getCoins(), coins + 400);
    advance(2.0);
    EXPECT_EQ(getCoins(), coins + 400);
}

TEST_F(RewardListPopupTest, BadKindIsRefusedAndEmptyListClosesWithoutGrant) {
    // Has to be announced before the two bad kinds are added, since those calls write the log
    // line.
    expectLog("out of range");
    auto popup = open();
    ASSERT_TRUE(popup);
    // 69 and -1 lie outside the range at either end. Both are dropped when added, so the list
    // below is empty.
    popup->addRewardListItem(69, 5);
    popup->addRewardListItem(-1, 5);
    const int coins = getCoins();
    popup->showRewardList();
    EXPECT_TRUE(popup->listedIcons().empty());
    advance(1.0);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(getCoins(), coins);
}

}  // namespace
