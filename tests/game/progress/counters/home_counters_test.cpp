// Home counters: the villa goal rule, the coin bonus timer, the settings button's badge and popup,
// and a villa bar that reaches its goal.
#include "game/progress/counters/home_counters.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/notifications.h"
#include "engine/nodes/scene.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/shared_popups.h"
#include "game/app/string_pool.h"
#include "game/home/villa/villa_state.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/mail/mail_inbox_state.h"
#include "game/progress/chests/reward_chest_popup.h"
#include "game/progress/progress_test_util.h"
#include "support/ui_helpers.h"

namespace game {
namespace {

// Each row is room, collections already taken, expected goal. A goal of -1 means none is left or
// none exists: room 0 has a goal of 24 before its first collection and none after it, and rooms -1
// and 5 lie outside 0 to 4.
TEST(HomeCounterRules, VillaGoalsAndPercent) {
    struct Case { int room, times, goal; };
    constexpr Case kGoals[] = {{0, 0, 24}, {1, 0, 29}, {2, 0, 27}, {3, 0, 26}, {4, 0, 26},
                               {0, 1, -1}, {4, 3, -1}, {5, 0, -1}, {-1, 0, -1}};
    for (const auto& c : kGoals) EXPECT_EQ(villaGoal(c.room, c.times), c.goal) << c.room << "/" << c.times;
    EXPECT_FLOAT_EQ(villaPercent(12, 24), 50);
    // 30 of 24 would be 125 percent; the result is capped at 100.
    EXPECT_FLOAT_EQ(villaPercent(30, 24), 100);
    // A goal of 0 gives 0 percent instead of a division by zero.
    EXPECT_FLOAT_EQ(villaPercent(3, 0), 0);
}

class HomeCountersTest : public progress_test::StateTest {
protected:
    // Loads a pooled scene file and hangs it in the scene at (640, 360). The scene keeps the node
    // alive once the local reference goes, so the raw pointer stays usable; a failed load is
    // reported and gives null.
    engine::Node* load(int entry) {
        engine::RefPtr<engine::Node> root = engine::loadSceneFile(poolString(entry));
        EXPECT_TRUE(root);
        if (!root) return nullptr;
        root->setPosition({640, 360});
        scene()->addChild(root);
        return root.get();
    }
};

TEST_F(HomeCountersTest, CoinBonusIconShowsOnlyWhileTheBonusRuns) {
    auto icon = attachCoinBonusIcon(load(259), scene());
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->getName(), "ItemLevelCoin100Per");
    EXPECT_FALSE(icon->root()->isVisible());
    // The bonus gets 90 and the clock later jumps 120, so it has run out by the second check. Each
    // check follows another 1.05 of running time, since the icon isn't read straight after a
    // change.
    addUnlimitedItemTime(CoinBonusIcon::kItemKind, 90);
    advance(1.05);
    EXPECT_TRUE(icon->root()->isVisible());
    EXPECT_FALSE(icon->timeText()->getString().empty());
    advanceClock(120);
    advance(1.05);
    EXPECT_FALSE(icon->root()->isVisible());

    int opened = 0;
    // The opener adds 1 for the scene and 100 for a different node, so a total of 1 proves both a
    // single call and the right argument.
    CoinBonusIcon::setInfoOpener([&](engine::Node* home) { opened += home == static_cast<engine::Node*>(scene()) ? 1 : 100; });
    // The expired bonus has hidden the icon, so it is shown by hand to be tapped.
    icon->root()->setVisible(true);
    testsupport::tapNode(icon->button());
    // The opener holds a reference to the local counter, so it is dropped before the test ends;
    // that also sets up the tap with nobody registered.
    CoinBonusIcon::setInfoOpener(nullptr);
    EXPECT_EQ(opened, 1);
    // Until the farm registers its info popup, the tap says so.
    expectLog("coin bonus icon: no info popup to open");
    testsupport::tapNode(icon->button());
}

TEST_F(HomeCountersTest, SettingsButtonBadgeFollowsUnreadMailAndOpensSettings) {
    auto button = attachSettingsButton(load(195), scene());
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->badgePlaying());
    EXPECT_EQ(button->timeline()->getCurrentFrame(), 0);
    addMail(1, 100, now());
    // The badge is read after the notification, which stands in here for what announces a changed
    // inbox.
    engine::Notifications::instance().post("mail_changed");
    EXPECT_TRUE(button->badgePlaying());
    EXPECT_TRUE(button->timeline()->isLooping());
    claimMail(0);
    engine::Notifications::instance().post("mail_changed");
    EXPECT_FALSE(button->badgePlaying());

    // Starting from 3 shows that the tap itself writes type 0.
    SettingsPopup::type = 3;
    testsupport::tapNode(button->button());
    EXPECT_EQ(SettingsPopup::type, 0);
    EXPECT_NE(scene()->getChildByName(SettingsPopup::kNodeName), nullptr);
}

TEST_F(HomeCountersTest, StarCounterShowsTheBalanceAndATapAddsNine) {
    setVillaStarCount(4);
    auto counter = attachStarCounter(load(299), scene());
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->getName(), poolString(1002));
    EXPECT_EQ(counter->text()->getString(), "4");
    testsupport::tapNode(counter->button());
    EXPECT_EQ(villaStarCount(), 13);
    EXPECT_EQ(counter->text()->getString(), "13");
}

TEST_F(HomeCountersTest, VillaBarReachingItsGoalOpensTheChestOnce) {
    // One piece short of room 0's goal of 24, so attaching the bar collects nothing yet.
    store().setInt("furnitureIndex_0", 23);
    auto bar = attachVillaProgressBar(load(303), 0, scene());
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->text()->getString(), "23/24");
    store().setInt("furnitureIndex_0", 24);
    bar->collectToVillaBar({0, 0});
    advance(1.4);
    // The collection is stored well before the chest appears, so leaving in between can't lose it.
    EXPECT_EQ(store().getInt("villaCollectTimes_0", 0), 1);
    auto chests = [this] {
        int n = 0;
        for (const auto& c : scene()->getChildren()) n += dynamic_cast<RewardChestPopup3*>(c.get()) ? 1 : 0;
        return n;
    };
    // 1.4 and 2.2 make 3.6 seconds, still short of 1.4 plus the gift's 2.4; the next 0.2 reaches
    // 3.8 and the chest is there.
    advance(2.2);  // room 0 shows the villa gift first: 2.4 s
    EXPECT_EQ(chests(), 0);
    advance(0.2);
    EXPECT_EQ(chests(), 1);
    advance(3.0);
    EXPECT_EQ(chests(), 1);
    EXPECT_FALSE(bar->root()->isVisible());  // nothing more to collect in room 0

    // The chests are gathered first, because removing a child while walking the scene's children
    // would upset the loop.
    std::vector<engine::Node*> open;
    for (const auto& c : scene()->getChildren())
        if (dynamic_cast<RewardChestPopup3*>(c.get())) open.push_back(c.get());
    for (engine::Node* c : open) c->removeFromParent();  // its rewards are paid as it goes

    // Leaving before the chest opens grants the stored collection's rewards at once.
    store().setInt("furnitureIndex_1", 29);
    // Read after room 0's chests have gone and paid, so the difference below belongs to room 1.
    const int coins = getItemCount(kItemCoins);
    auto other = attachVillaProgressBar(load(303), 1, scene());
    ASSERT_TRUE(other);
    other->collectToVillaBar({0, 0});
    advance(1.4);
    EXPECT_EQ(store().getInt("villaCollectTimes_1", 0), 1);
    other->root()->removeFromParent();
    other->removeFromParent();
    const int granted = getItemCount(kItemCoins);
    EXPECT_GE(granted, coins + 5000);
    // Long enough for the chest to have opened, had the bar stayed; the coins must not be paid a
    // second time.
    advance(3.0);
    EXPECT_EQ(getItemCount(kItemCoins), granted);  // and only once

    progress_test::PostRecorder posts({"show_villa_view"});
    auto villa = attachVillaButton(load(306), scene());
    ASSERT_TRUE(villa);
    testsupport::tapNode(villa->button());
    EXPECT_EQ(posts.posts.size(), 1u);
}

}  // namespace
}  // namespace game
