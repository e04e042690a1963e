// Daily harvest: the seven-day cycle over the calendar, the day's rewards and the collect flow.
#include "engine/core/director.h"
#include "engine/fx/skeleton_node.h"
#include "engine/platform/random.h"
#include "engine/ui/button.h"
#include "game/app/game_clock.h"
#include "game/app/home_scene.h"
#include "game/app/settings_access.h"
#include "game/level/level_flow.h"
#include "game/progress/items/coins.h"
#include "game/progress/harvest/daily_harvest_popup.h"
#include "game/progress/harvest/daily_harvest_state.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/progress_test_util.h"

namespace {

using namespace game;

// Covers the harvest from its date arithmetic up to the popup on the home scene. Two stored values
// drive everything: the day of the year of the last claim and the index claimed then, from 0 to 6.
// Tests write yesterday's day and an index to choose today's reward, then claim directly or tap
// the collect button. The claim and its pay are stored at the tap, so the later tests cut the
// animation short at various moments and expect the same totals.
class DailyHarvestTest : public progress_test::StateTest {
protected:
    void SetUp() override {
        // Level 12 is above the level 5 limit checked below, so the tests that don't set a level
        // can show the harvest.
        StateTest::SetUp();
        setPlayerLevel(12);
    }
    void setDay(int year, int month, int day) { engine::LocalClock::setFixed(dateTime(year, month, day)); }
    HomeScene* enterHome() {
        HomeScene::setEntryKind(0);
        auto home = createHomeScene();
        engine::Director::instance().replaceSceneNow(home);
        // The local handle ends with this function, so the returned pointer is good only while the
        // director keeps this scene.
        return home.get();
    }
    // Sends both touch events straight to the button, with no hit test by position. A failed
    // ASSERT in here leaves only this helper and not the calling test.
    static void release(engine::ui::Button* b) {
        ASSERT_NE(b, nullptr);
        b->sendTouchEvent(engine::ui::Widget::TouchEventType::Began);
        b->sendTouchEvent(engine::ui::Widget::TouchEventType::Ended);
    }
    // Sums the two kinds a harvest can give, so a test can check how many boosters arrived without
    // knowing which kind was drawn.
    int boosters() { return getItemCount(3) + getItemCount(4); }
};

TEST_F(DailyHarvestTest, CycleFollowsTheCalendar) {
    struct Claim {
        int year, month, day;
        int index;  // the day index claimed
        const char* why;
    };
    const Claim claims[] = {
        {2026, 3, 1, 0, "first claim ever"},  {2026, 3, 2, 1, "next day"},       {2026, 3, 3, 2, ""},
        {2026, 3, 4, 3, ""},                  {2026, 3, 5, 4, ""},               {2026, 3, 6, 5, ""},
        {2026, 3, 7, 6, "day 7"},             {2026, 3, 8, 0, "after day 7"},    {2026, 3, 9, 1, ""},
        {2026, 3, 11, 0, "a missed day"},     {2026, 3, 12, 1, ""},              {2026, 3, 10, 0, "clock set back"},
        {2026, 12, 30, 0, "long gap"},        {2026, 12, 31, 1, ""},             {2027, 1, 1, 0, "new year restarts"},
    };
    // No fresh state between the rows: each one builds on the claim stored by the row before, so
    // their order matters. After 3/9 the missed day puts 3/11 back to index 0. From 12/31 to 1/1
    // the dates are neighbours, but the day of the year drops to its start, so it is not the
    // stored day plus one and the cycle restarts.
    for (const Claim& c : claims) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day) + " " + c.why);
        setDay(c.year, c.month, c.day);
        // True again on each new date because the rows claim without creating a popup; creating
        // one would block showing for the rest of the run.
        EXPECT_TRUE(dailyHarvestCanShow());
        EXPECT_EQ(dailyHarvestDayIndex(), c.index);
        claimDailyHarvest();
        EXPECT_TRUE(dailyHarvestClaimedToday());
        EXPECT_FALSE(dailyHarvestCanShow());
        EXPECT_EQ(dailyHarvestDayIndex(), c.index) << "the claimed day stays today's";
    }
}

TEST_F(DailyHarvestTest, MayShowOncePerRunFromLevel5) {
    setPlayerLevel(4);
    EXPECT_FALSE(dailyHarvestCanShow());
    setPlayerLevel(5);
    EXPECT_TRUE(dailyHarvestCanShow());
    // 40 lies outside 0 to 6 and is read as index 0. With that claim dated yesterday, today comes
    // out as index 1.
    storeInt("daily_time_index", 40);  // damaged: reads as day 1
    storeInt("daily_time_day", clockDayOfYear() - 1);
    EXPECT_EQ(dailyHarvestDayIndex(), 1);
    // Creating the popup is enough to count as shown, even though it is never added to a scene.
    auto popup = DailyHarvestPopup::create();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(dailyHarvestCanShow()) << "shown this run";
}

TEST_F(DailyHarvestTest, RewardsOfEachDay) {
    struct Case {
        int index, coins, boosters;
    };
    // Coins in these cases are 2000 plus 500 for each index, so index 3 gives 3500. Boosters start
    // at index 3 with one, and the last day gives two.
    for (const Case& c : {Case{0, 2000, 0}, Case{2, 3000, 0}, Case{3, 3500, 1}, Case{5, 4500, 1}, Case{6, 5000, 2}}) {
        SCOPED_TRACE(c.index);
        const HarvestReward r = dailyHarvestReward(c.index, 7, 10);
        EXPECT_EQ(r.coins, c.coins);
        EXPECT_EQ(r.boosterCount, c.boosters);
        // Both kinds are filled in even on days that give no booster, so boosterCount has to be
        // read to know how many of them count.
        EXPECT_EQ(r.boosters[0], 4);
        EXPECT_EQ(r.boosters[1], 3);
    }
    EXPECT_EQ(dailyHarvestReward(6, 2, 4).boosters, (std::array<int, 2>{3, 3})) << "the same kind twice";
}

TEST_F(DailyHarvestTest, SlotsShowTheCycleBeforeAndAfterTheClaim) {
    storeInt("daily_time_day", clockDayOfYear() - 1);
    storeInt("daily_time_index", 2);  // today is day 4 (index 3)
    auto popup = DailyHarvestPopup::create();
    ASSERT_TRUE(popup);
    scene()->addChild(popup);
    // Runs once before and once after the claim. Only day 3 may differ between the two: it goes
    // from highlighted to done, while days 0 to 2 stay done and days 4 to 6 stay plain.
    const auto check = [&](bool claimed) {
        for (int i = 0; i < kHarvestDays; ++i) {
            SCOPED_TRACE(i);
            const auto& d = popup->day(i);
            const bool done = i < 3 || (i == 3 && claimed);
            const bool today = i == 3 && !claimed;
            // The marker follows the date and not the claim, so it stays on day 3 after
            // collecting.
            EXPECT_EQ(d.todayMarker->isVisible(), i == 3);
            EXPECT_EQ(d.doneMark->isVisible(), done);
            EXPECT_EQ(d.doneOverlay->isVisible(), done);
            EXPECT_EQ(d.content->isVisible(), !today);
            EXPECT_EQ(d.highlight->isVisible(), today);
        }
    };
    check(false);
    // Until the day is claimed, the collect button is shown in place of the close button.
    EXPECT_FALSE(popup->closeButton()->isVisible());
    EXPECT_TRUE(popup->collectButton()->isVisible());
    EXPECT_EQ(popup->flower()->getCurrentAnimation(), "plant4");
    claimDailyHarvest();
    // The claim above went straight to the state, past the popup, so the slots, buttons and flower
    // are brought up to date by this call.
    popup->refreshDailyHarvest();
    check(true);
    EXPECT_TRUE(popup->closeButton()->isVisible());
    EXPECT_FALSE(popup->collectButton()->isVisible());
    EXPECT_EQ(popup->flower()->getCurrentAnimation(), "plant5");
}

struct CollectCase {
    // Today's index is this plus one, and the pay belongs to today: stored 4 means index 5, which
    // gives 4500 coins and one booster.
    int storedIndex;  // yesterday's claim, -1 none
    int coins, boosters;
    // Seconds from the tap until the popup starts to leave, checked to within a tenth of a second
    // on either side. It is later on days that give more boosters.
    double closesAt;
};
class DailyHarvestCollect : public DailyHarvestTest, public ::testing::WithParamInterface<CollectCase> {};

TEST_P(DailyHarvestCollect, StoresTheClaimGrowsTheFlowerAndPaysOnce) {
    const CollectCase& c = GetParam();
    // With -1 the keys stay unset, which makes this a first claim at index 0.
    if (c.storedIndex >= 0) {
        storeInt("daily_time_day", clockDayOfYear() - 1);
        storeInt("daily_time_index", c.storedIndex);
    }
    HomeScene* home = enterHome();
    ASSERT_TRUE(openDailyHarvestFromQueue({home, 0, false}));
    auto* popup = dynamic_cast<DailyHarvestPopup*>(home->getChildByName(kDailyHarvestName));
    ASSERT_NE(popup, nullptr);
    // Today's index and both balances are read before the tap, since the tap itself already pays.
    const int k = dailyHarvestDayIndex();
    const int coins = getCoins();
    const int held = boosters();
    progress_test::PostRecorder posts({"check_show_layer"});
    release(popup->collectButton());
    // The second tap comes before any frame has passed. The totals below allow for a single
    // payment, so it has to be ignored.
    release(popup->collectButton());
    EXPECT_NE(popup->flowerHolder()->getChildByName("saRain"), nullptr);
    // The claim and its pay are stored at the tap; the rain and the flights only show them.
    EXPECT_TRUE(dailyHarvestClaimedToday());
    EXPECT_EQ(getCoins(), coins + c.coins);
    EXPECT_EQ(boosters(), held + c.boosters);
    // At 2.3 seconds the rain is gone and the flower is growing from one stage to the next:
    // "plant1_2" for index 0. After 1.9 more it settles into the looping "plant2".
    advance(2.3);
    EXPECT_EQ(popup->flowerHolder()->getChildByName("saRain"), nullptr);
    EXPECT_EQ(popup->flower()->getCurrentAnimation(),
              "plant" + std::to_string(k + 1) + "_" + std::to_string(k + 2));
    advance(1.9);
    EXPECT_EQ(popup->flower()->getCurrentAnimation(), "plant" + std::to_string(k + 2));
    EXPECT_TRUE(popup->flower()->isLooping());
    // 4.2 is the 2.3 and 1.9 seconds already spent. For 6.2 this advances 1.9 to reach 6.1, still
    // open, and the next step reaches 6.3, when it must be leaving.
    advance(c.closesAt - 4.2 - 0.1);
    EXPECT_FALSE(popup->isLeaving());
    advance(0.2);
    EXPECT_TRUE(popup->isLeaving());
    advance(3.0);
    EXPECT_EQ(home->getChildByName(kDailyHarvestName), nullptr);
    // The same totals as right after the tap, so the flights and the closing added nothing.
    EXPECT_EQ(getCoins(), coins + c.coins);
    EXPECT_EQ(boosters(), held + c.boosters);
    EXPECT_GE(posts.posts.size(), 1u);
}
INSTANTIATE_TEST_SUITE_P(Days, DailyHarvestCollect,
                         ::testing::Values(CollectCase{-1, 2000, 0, 6.2}, CollectCase{4, 4500, 1, 6.5},
                                           CollectCase{5, 5000, 2, 6.8}),
                         [](const auto& info) { return "Day" + std::to_string(info.param.storedIndex + 2); });

TEST_F(DailyHarvestTest, LeavingAfterTheClaimStillPaysEverythingOnce) {
    storeInt("daily_time_day", clockDayOfYear() - 1);
    storeInt("daily_time_index", 5);  // day 7
    // All three moments fall before 6.8 seconds, when the day 7 popup would start to leave by
    // itself.
    for (double leaveAt : {2.5, 5.0, 5.8}) {
        SCOPED_TRACE(leaveAt);
        auto popup = DailyHarvestPopup::create();
        ASSERT_TRUE(popup);
        scene()->addChild(popup);
        const int coins = getCoins();
        const int held = boosters();
        release(popup->collectButton());
        advance(leaveAt);
        // The local handle keeps the popup alive after it leaves the scene. The 3 seconds that
        // follow give any late payment time to show up in the totals.
        popup->removeFromParent();
        advance(3.0);
        EXPECT_EQ(getCoins(), coins + 5000);
        EXPECT_EQ(boosters(), held + 2);
        // Moves the claim back to yesterday so that the next round can collect day 7 again.
        storeInt("daily_time_day", clockDayOfYear() - 1);
        storeInt("daily_time_index", 5);
    }
}

TEST_F(DailyHarvestTest, KilledAnyMomentAfterTheTapTheClaimIsWholeAndPaidOnce) {
    // The relaunch below has to find the saved values again, so the store must be backed by a
    // file.
    useStoreFile();
    // From the frame of the tap (the earliest a kill can keep anything) to the flights.
    for (double killAt : {1.0 / 60, 0.5, 2.3, 3.6, 5.0}) {
        SCOPED_TRACE(killAt);
        storeInt("daily_time_day", clockDayOfYear() - 1);
        storeInt("daily_time_index", 5);  // day 7
        advance(0.1);
        const int coins = getCoins();
        const int held = boosters();
        {
            // Kept in its own block so that the handle is gone before the relaunch and the popup
            // is held by the scene alone.
            auto popup = DailyHarvestPopup::create();
            ASSERT_TRUE(popup);
            scene()->addChild(popup);
            release(popup->collectButton());
        }
        advance(killAt);
        relaunch();
        EXPECT_TRUE(dailyHarvestClaimedToday());
        // Exactly one payment: less would mean the claim was kept without its pay, more that the
        // relaunch paid again.
        EXPECT_EQ(getCoins(), coins + 5000);
        EXPECT_EQ(boosters(), held + 2);
    }
}

TEST_F(DailyHarvestTest, CloseButtonPostsNothing) {
    // Before a claim the close button is hidden, so the day is claimed first.
    claimDailyHarvest();
    auto popup = DailyHarvestPopup::create();
    ASSERT_TRUE(popup);
    scene()->addChild(popup);
    progress_test::PostRecorder posts({"check_show_layer"});
    release(dynamic_cast<engine::ui::Button*>(popup->closeButton()));
    // The popup is still attached at 0.45 seconds and gone by 0.55, so a tap on close takes about
    // half a second to remove it.
    advance(0.45);
    EXPECT_NE(popup->getParent(), nullptr);
    advance(0.1);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_TRUE(posts.posts.empty());
}

}  // namespace
