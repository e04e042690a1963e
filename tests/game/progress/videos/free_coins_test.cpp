// Free coins for videos: the watch refill clock, the reward draw, the offer, reward popup and icon.
#include <set>

#include "engine/core/director.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/home_scene.h"
#include "game/app/java_bridge.h"
#include "game/app/random_helpers.h"
#include "game/app/settings_access.h"
#include "game/app/shared_popups.h"
#include "game/app/string_pool.h"
#include "game/app/text_tables.h"
#include "game/level/level_flow.h"
#include "game/progress/items/coins.h"
#include "game/progress/videos/free_coins_popup.h"
#include "game/progress/videos/free_coins_state.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/progress_test_util.h"
#include "support/ui_helpers.h"

namespace {

using namespace game;

// Covers free coins from the stored numbers up to the screen. State tests check the count of
// watches left, the start time of the refill clock and the random draw; screen tests check that a
// requested and watched video pays the current offer, spends a watch and updates popup, reward and
// icon. The count and the clock belong together: the clock starts when the last watch is used, and
// refillFreeCoinsWatches turns whole hours into watches, so elapsed time has no effect on the
// stored count until that is called. The reward popup displays a payment that has already been
// stored.
class FreeCoinsStateTest : public progress_test::StateTest {};

TEST_F(FreeCoinsStateTest, FourWatchesThenOnePerHourUntilFull) {
    EXPECT_EQ(freeCoinsWatchesLeft(), 4);
    for (int i = 0; i < 3; ++i) changeFreeCoinsWatches(-1);
    refillFreeCoinsWatches();
    EXPECT_EQ(freeCoinsWatchesLeft(), 1);
    EXPECT_EQ(freeCoinsRefillStart(), 0) << "the first three watches start no clock";
    // Only the step from 1 to 0 starts the clock; here it is the fourth watch.
    changeFreeCoinsWatches(-1);
    const std::int64_t last = now();
    EXPECT_EQ(freeCoinsRefillStart(), last);
    // At 3599 s the refill gives nothing and must not touch the start. If it reset the start,
    // frequent refreshes would keep the hour from ever ending.
    advanceClock(3599);
    refillFreeCoinsWatches();
    EXPECT_EQ(freeCoinsWatchesLeft(), 0);
    EXPECT_EQ(freeCoinsRefillStart(), last) << "a refresh within the hour keeps the clock";
    advanceClock(1);
    refillFreeCoinsWatches();
    EXPECT_EQ(freeCoinsWatchesLeft(), 1);
    // The start moves on by the hour that was paid, so the next watch is timed from there.
    EXPECT_EQ(freeCoinsRefillStart(), last + 3600);
    // One watch plus three hours gives four. At the full count the clock is cleared to 0, so the
    // ten hours added afterwards earn nothing.
    advanceClock(3 * 3600);
    refillFreeCoinsWatches();
    EXPECT_EQ(freeCoinsWatchesLeft(), 4);
    EXPECT_EQ(freeCoinsRefillStart(), 0);
    advanceClock(10 * 3600);
    refillFreeCoinsWatches();
    EXPECT_EQ(freeCoinsWatchesLeft(), 4);
}

TEST_F(FreeCoinsStateTest, RefillCases) {
    struct Case {
        const char* why;
        int left;
        std::int64_t startOffset;  // stored start = now + offset; 0 offset with noClock = no clock
        bool noClock;
        int leftAfter;
        std::int64_t startAfterOffset;  // expected start - now; kNone = 0 stored
    };
    // A marker far larger than any offset in the table, so it cannot be mistaken for an expected
    // start.
    constexpr std::int64_t kNone = 1 << 30;
    // In the first case 9000 s hold two whole hours; two watches come back and the start moves by
    // 7200 s to 1800 s ago, so the odd half hour is kept. Five hours on top of one watch would
    // give 6 and is held at 4. A start in the future pays nothing: it is dropped when watches are
    // left and set to now when there are none.
    const Case cases[] = {
        {"2 h 30 min after the last watch: two back, the start moves on by 7,200 s", 0, -9000, false, 2, -1800},
        {"one left, clock running for 1 h: two", 1, -3600, false, 2, 0},
        {"enough hours fill to four and stop the clock", 1, -5 * 3600, false, 4, kNone},
        {"clock set back with watches left clears the clock", 2, 600, false, 2, kNone},
        {"clock set back with none left restarts it now", 0, 600, false, 0, 0},
        {"no clock and none left starts one now", 0, 0, true, 0, 0},
        {"no clock and some left stays without", 3, 0, true, 3, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        freshState();
        storeInt("free_coins_w_times", c.left);
        // An offset of 0 would mean a clock started just now, so the absence of a clock needs its
        // own flag and is stored as 0.
        storeInt64("free_coins_add_start_time", c.noClock ? 0 : now() + c.startOffset);
        refillFreeCoinsWatches();
        EXPECT_EQ(freeCoinsWatchesLeft(), c.leftAfter);
        if (c.startAfterOffset == kNone)
            EXPECT_EQ(freeCoinsRefillStart(), 0);
        else
            EXPECT_EQ(freeCoinsRefillStart(), now() + c.startAfterOffset);
    }
}

TEST_F(FreeCoinsStateTest, LastWatchRestartsTheRunningHour) {
    storeInt("free_coins_w_times", 1);
    // Half an hour has already run when the last watch is spent. That time is given up: the start
    // becomes now, and the next watch needs a full 3600 s.
    storeInt64("free_coins_add_start_time", now() - 1800);
    changeFreeCoinsWatches(-1);
    EXPECT_EQ(freeCoinsRefillStart(), now());
    advanceClock(3599);
    refillFreeCoinsWatches();
    EXPECT_EQ(freeCoinsWatchesLeft(), 0);
    advanceClock(1);
    refillFreeCoinsWatches();
    EXPECT_EQ(freeCoinsWatchesLeft(), 1);
}

TEST_F(FreeCoinsStateTest, DamagedStoreValuesStayUsable) {
    // Reading holds the count between 0 and 4, so 9 reads as 4 and -3 as 0.
    storeInt("free_coins_w_times", 9);
    EXPECT_EQ(freeCoinsWatchesLeft(), 4);
    storeInt("free_coins_w_times", -3);
    EXPECT_EQ(freeCoinsWatchesLeft(), 0);
    changeFreeCoinsWatches(+10);
    // The stored value itself is checked here: a change writes the limited count back, so the
    // damage does not remain behind a corrected reading.
    EXPECT_EQ(getStoredInt("free_coins_w_times"), 4);
    // A negative start would otherwise hold the watches at 0 for ever.
    storeInt("free_coins_w_times", 0);
    storeInt64("free_coins_add_start_time", -50);
    // The first refill replaces the bad start with a usable one, and the second, an hour later,
    // gives the watch.
    refillFreeCoinsWatches();
    advanceClock(3600);
    refillFreeCoinsWatches();
    EXPECT_EQ(freeCoinsWatchesLeft(), 1);
}

TEST_F(FreeCoinsStateTest, UnlocksAboveLevel30) {
    setPlayerLevel(30);
    EXPECT_FALSE(canShowFreeCoins());
    setPlayerLevel(31);
    EXPECT_TRUE(canShowFreeCoins());
}

TEST_F(FreeCoinsStateTest, DrawGivesCoinsAndABoosterInTheSlotOfNow) {
    const std::set<int> coinAmounts{1000, 1050, 1100, 1150};
    // The time fixes the booster's slot and the undo amount. 1000 gives slot 1 and, with 0 below
    // 28, two undos; 1028 gives slot 2 and one undo, as 28 is just past the limit; 2102 gives slot
    // 2 and two undos.
    for (std::int64_t t : {std::int64_t{1000}, std::int64_t{1028}, std::int64_t{2102}}) {
        SCOPED_TRACE(t);
        const std::size_t slot = static_cast<std::size_t>(t % 3);
        const int undoAmount = t % 100 < 28 ? 2 : 1;
        int withBooster = 0;
        std::set<int> kinds;
        for (int i = 0; i < 400; ++i) {
            const FreeCoinsOffer o = drawFreeCoinsRewards(t);
            for (std::size_t s = 0; s < 3; ++s) {
                if (o.kinds[s] == kItemCoins) {
                    EXPECT_TRUE(coinAmounts.count(o.amounts[s])) << o.amounts[s];
                    continue;
                }
                // A booster may stand only in the slot set by the time, so a draw holds at most
                // one and withBooster counts draws, not single rewards.
                ASSERT_EQ(s, slot);
                ++withBooster;
                kinds.insert(o.kinds[s]);
                EXPECT_EQ(o.amounts[s], o.kinds[s] == kItemUndo ? undoAmount : 1);
            }
        }
        EXPECT_EQ(kinds, (std::set<int>{2, 3, 4}));
        // The expected number is 320 with a standard deviation of 8, so the limits lie five
        // deviations away and a random failure is very unlikely.
        EXPECT_GT(withBooster, 280);  // 80 in 100 of 400
        EXPECT_LT(withBooster, 360);
    }
}

class FreeCoinsScreenTest : public progress_test::StateTest {
protected:
    // Level 40 is well above the unlock limit of 30, so the icon is present unless a test lowers
    // the level.
    void SetUp() override {
        StateTest::SetUp();
        setPlayerLevel(40);
    }
    // The entry kind is set before the scene is created. The caller gets a borrowed pointer, good
    // only while this home scene is kept as the running one.
    HomeScene* enterHome() {
        HomeScene::setEntryKind(1);
        auto home = createHomeScene();
        engine::Director::instance().replaceSceneNow(home);
        return home.get();
    }
    static void setVideoReady(bool ready) { java_reports::videoStatus(ready ? 1 : 0); }
    // Returns void because ASSERT_NE leaves the function with a plain return. The events go
    // straight to the widget, without a search for what lies under a screen position.
    static void release(engine::ui::Button* b) {
        ASSERT_NE(b, nullptr);
        b->sendTouchEvent(engine::ui::Widget::TouchEventType::Began);
        b->sendTouchEvent(engine::ui::Widget::TouchEventType::Ended);
    }
    // Sums only the coin slots of the offer current at the time of the call, so it has to be read
    // before the report that pays it.
    int offerCoins() {
        int sum = 0;
        for (std::size_t i = 0; i < 3; ++i)
            if (freeCoinsOffer().kinds[i] == kItemCoins) sum += freeCoinsOffer().amounts[i];
        return sum;
    }
    // Message 8 is the one sent to ask for a video; counting it shows whether a tap really led to
    // a request.
    int count8() {
        int n = 0;
        for (int m : java().messages()) n += m == 8;
        return n;
    }
};

TEST_F(FreeCoinsScreenTest, NoVideoReadyShowsTheNoticeAndRequestsNothing) {
    // Readiness is reported before the popup is created, and it decides the button's caption and
    // whether the draw button is enabled.
    setVideoReady(false);
    HomeScene* home = enterHome();
    auto popup = FreeCoinsPopup::create();
    ASSERT_TRUE(popup);
    home->addChild(popup, 0, poolString(kFreeCoinsPopupEntry));
    EXPECT_EQ(popup->watchButton()->getTitleText(), localizedString(24));
    EXPECT_FALSE(popup->drawButton()->isEnabled());
    release(popup->watchButton());
    EXPECT_EQ(count8(), 0);
    bool notice = false;
    // The notice is looked for among the home scene's children, next to the offer popup and not
    // inside it.
    for (const auto& c : home->getChildren()) notice = notice || dynamic_cast<NoticePopup*>(c.get());
    EXPECT_TRUE(notice);
}

TEST_F(FreeCoinsScreenTest, WatchedVideoPaysTheOfferOnceAndSpendsAWatch) {
    setVideoReady(true);
    HomeScene* home = enterHome();
    auto popup = FreeCoinsPopup::create();
    ASSERT_TRUE(popup);
    home->addChild(popup, 0, poolString(kFreeCoinsPopupEntry));
    EXPECT_EQ(popup->watchButton()->getTitleText(), localizedString(23));
    EXPECT_TRUE(popup->drawButton()->isEnabled());
    EXPECT_EQ(popup->countText()->getString(), "0/4");
    release(popup->watchButton());
    EXPECT_EQ(count8(), 1);
    EXPECT_EQ(videoRequestKind(), kFreeCoinsVideoKind);

    // A copy, so the later checks do not depend on what the current offer is once the video has
    // been paid.
    const FreeCoinsOffer paid = freeCoinsOffer();
    const int coins = getCoins() + offerCoins();
    // Indexed by item kind. Only the kinds in this offer are filled in, and only those are read
    // again below.
    std::array<int, 69> items{};
    for (std::size_t i = 0; i < 3; ++i)
        if (paid.kinds[i] != kItemCoins) items[static_cast<std::size_t>(paid.kinds[i])] = getItemCount(paid.kinds[i]);
    java_reports::videoWatched();
    advance(1.1);
    ASSERT_NE(home->getChildByName(kFreeCoinsRewardName), nullptr);
    EXPECT_EQ(freeCoinsWatchesLeft(), 3);
    // Stored with the report, before the icons fly: a kill now loses nothing.
    EXPECT_EQ(getCoins(), coins);
    // Four more seconds let the reward popup finish and remove itself; the coins must be the same
    // as before the animation.
    advance(4.0);
    EXPECT_EQ(home->getChildByName(kFreeCoinsRewardName), nullptr);
    EXPECT_EQ(getCoins(), coins);
    for (std::size_t i = 0; i < 3; ++i) {
        if (paid.kinds[i] == kItemCoins) continue;
        EXPECT_EQ(getItemCount(paid.kinds[i]), items[static_cast<std::size_t>(paid.kinds[i])] + paid.amounts[i]);
    }
    java_reports::videoWatched();  // a second report with no request pays nothing
    advance(3.0);
    EXPECT_EQ(getCoins(), coins);
    EXPECT_EQ(freeCoinsWatchesLeft(), 3);
    // The text counts watches used, 4 - 3 = 1, and one pip is lit to match.
    EXPECT_EQ(popup->countText()->getString(), "1/4");
    EXPECT_TRUE(popup->pip(0)->isVisible());
    EXPECT_FALSE(popup->pip(1)->isVisible());
}

TEST_F(FreeCoinsScreenTest, AWatchWithNoWatchLeftStillPaysAndSpendsNothing) {
    // With nothing left to spend, the report still pays in full, 1000 + 1150 coins and two undos,
    // and the count stays at 0 instead of going negative.
    storeInt("free_coins_w_times", 0);
    setFreeCoinsOffer({{kItemCoins, kItemUndo, kItemCoins}, {1000, 2, 1150}});
    const int coins = getCoins();
    const int undo = getItemCount(kItemUndo);
    payFreeCoinsWatch();
    EXPECT_EQ(getCoins(), coins + 2150);
    EXPECT_EQ(getItemCount(kItemUndo), undo + 2);
    EXPECT_EQ(freeCoinsWatchesLeft(), 0);
}

TEST_F(FreeCoinsScreenTest, RewardPopupOnlyShowsWhatWasStored) {
    enterHome();
    setFreeCoinsOffer({{kItemCoins, kItemUndo, kItemCoins}, {1000, 2, 1150}});
    const int coins = getCoins();
    const int undo = getItemCount(kItemUndo);
    // payFreeCoinsWatch is not called in this test, so a rise in coins or undos could come only
    // from the popup.
    auto reward = FreeCoinsRewardPopup::create();
    ASSERT_TRUE(reward);
    scene()->addChild(reward, 1);
    advance(4.0);
    EXPECT_EQ(getCoins(), coins);
    EXPECT_EQ(getItemCount(kItemUndo), undo);
    auto early = FreeCoinsRewardPopup::create();
    scene()->addChild(early, 1);
    advance(0.5);
    // Removed halfway through its run. The three seconds that follow would let a leftover callback
    // fire, and the coins must still not change.
    early->removeFromParent();
    advance(3.0);
    EXPECT_EQ(getCoins(), coins);
}

TEST_F(FreeCoinsScreenTest, NoWatchLeftShowsTheTimerInPopupAndIcon) {
    setVideoReady(true);
    enterHome();
    storeInt("free_coins_w_times", 0);
    // 60 s of the hour have passed, so 3540 s remain, and both popup and icon show 59:00.
    storeInt64("free_coins_add_start_time", now() - 60);
    auto popup = FreeCoinsPopup::create();
    ASSERT_TRUE(popup);
    scene()->addChild(popup);
    EXPECT_TRUE(popup->timerPanel()->isVisible());
    EXPECT_FALSE(popup->watchButton()->isVisible());
    EXPECT_FALSE(popup->drawButton()->isEnabled());
    EXPECT_EQ(popup->timeText()->getString(), "59:00");
    // With no watch left all four count as used, so all the pips are lit.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(popup->pip(i)->isVisible());
    auto icon = FreeCoinsIcon::create();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->label()->getString(), "59:00");
    EXPECT_FALSE(icon->badge()->isVisible());
    // The badge is hidden but its text is still brought up to date.
    EXPECT_EQ(icon->badgeText()->getString(), "0");
}

TEST_F(FreeCoinsScreenTest, IconOpensTheOfferOnceAndHidesBelowLevel31) {
    setVideoReady(true);
    HomeScene* home = enterHome();
    auto* icon = dynamic_cast<FreeCoinsIcon*>(home->rightIconColumn()->getChildByName("FreeCoinsIcon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_TRUE(icon->badge()->isVisible());
    EXPECT_EQ(icon->badgeText()->getString(), "4");
    icon->openOffer();
    // The second call finds the offer already open and must not add another, so the scene ends up
    // with one.
    icon->openOffer();
    int offers = 0;
    for (const auto& c : home->getChildren()) offers += dynamic_cast<FreeCoinsPopup*>(c.get()) != nullptr;
    EXPECT_EQ(offers, 1);

    setPlayerLevel(30);
    // The icon column is rebuilt for the lower level and leaves the entry out. The earlier icon
    // pointer is not used after this, since the column may have released it.
    home->buildRightIcons();
    EXPECT_EQ(home->rightIconColumn()->getChildByName("FreeCoinsIcon"), nullptr);
    // Creating the icon directly still succeeds below the level, but it comes out hidden and with
    // its button disabled, so callers need not treat it as a failure.
    auto locked = FreeCoinsIcon::create();
    ASSERT_TRUE(locked);
    EXPECT_FALSE(locked->isVisible());
    EXPECT_FALSE(locked->button()->isEnabled());
}

}  // namespace
