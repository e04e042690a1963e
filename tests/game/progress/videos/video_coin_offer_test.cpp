// Video coin offer: the every-13th ask, the offer and the done popup that pays 6,000 coins once.
#include "engine/core/director.h"
#include "engine/ui/button.h"
#include "game/app/home_scene.h"
#include "game/app/java_bridge.h"
#include "game/app/settings_access.h"
#include "game/app/string_pool.h"
#include "game/level/level_flow.h"
#include "game/app/shared_popups.h"
#include "game/progress/items/coins.h"
#include "game/progress/harvest/daily_harvest_popup.h"
#include "game/progress/videos/free_coins_popup.h"
#include "game/app/game_config_store.h"
#include "game/progress/videos/video_coin_offer_popup.h"
#include "game/progress/videos/video_coin_offer_state.h"
#include "game/progress/progress_test_util.h"
#include "support/ui_helpers.h"

namespace {

using namespace game;

// Drives the video coin offer through a real home scene and checks the ask counter, the popups and
// the coin balance after each step. Tests set the player level and usually the stored "watchx2"
// count first, because both decide whether an ask opens anything. An ask from the queue puts the
// offer on the home scene; a video request followed by a watched report pays the coins and brings
// up the done popup. Simulated time, moved on with advance, lets the popups come and go between
// checks.
class VideoCoinOfferTest : public progress_test::StateTest {
protected:
    // The entry kind is set before the scene is built, so that the scene's setup can already see
    // it. The returned pointer owns nothing: it relies on the director holding the scene once the
    // local handle is gone.
    HomeScene* enterHome(int entryKind) {
        HomeScene::setEntryKind(entryKind);
        auto home = createHomeScene();
        engine::Director::instance().replaceSceneNow(home);
        return home.get();
    }
    // Null covers two cases, a missing name and a node that is not a button. The popup itself must
    // not be null.
    static engine::ui::Button* button(engine::Node* popup, const std::string& name) {
        return dynamic_cast<engine::ui::Button*>(popup->findDescendantByName(name));
    }
    // The events go straight to the widget, with no hit test on the way. A failed ASSERT leaves
    // only this helper, so the calling test runs on.
    static void release(engine::ui::Button* b) {
        ASSERT_NE(b, nullptr);
        b->sendTouchEvent(engine::ui::Widget::TouchEventType::Began);
        b->sendTouchEvent(engine::ui::Widget::TouchEventType::Ended);
    }
};

TEST_F(VideoCoinOfferTest, EveryThirteenthAskFromLevel20) {
    setPlayerLevel(19);
    storeInt("watchx2", 12);
    EXPECT_FALSE(videoCoinOfferCanShow());
    EXPECT_EQ(getStoredInt("watchx2"), 12) << "below level 20 nothing is counted";
    setPlayerLevel(20);
    EXPECT_TRUE(videoCoinOfferCanShow());
    EXPECT_EQ(getStoredInt("watchx2"), 13);
    int shown = 0;
    // The count goes from 13 to 39 here and is a multiple of 13 at 26 and at 39, hence two offers.
    // Each bool adds 0 or 1.
    for (int i = 0; i < 26; ++i) shown += videoCoinOfferCanShow();
    EXPECT_EQ(shown, 2);
    storeInt("watchx2", -7);  // damaged: starts again
    EXPECT_FALSE(videoCoinOfferCanShow());
    EXPECT_EQ(getStoredInt("watchx2"), 1);
}

TEST_F(VideoCoinOfferTest, QueueOpensTheOfferOnlyForANonZeroEntryKindButCountsEveryAsk) {
    setPlayerLevel(25);
    HomeScene* home = enterHome(0);
    storeInt("watchx2", 12);
    // This ask is due, 12 + 1 = 13, and is still refused because of entry kind 0. The count has
    // moved all the same, so it is set back to 12 for the next try.
    EXPECT_FALSE(openVideoCoinOfferFromQueue({home, 0, false}));
    EXPECT_EQ(getStoredInt("watchx2"), 13);
    storeInt("watchx2", 12);
    EXPECT_TRUE(openVideoCoinOfferFromQueue({home, 2, false}));
    EXPECT_NE(home->getChildByName(poolString(kVideoCoinOfferEntry)), nullptr);
    // 25 makes the next ask the 26th and therefore due, so the refusal can only come from the
    // offer that is already open.
    storeInt("watchx2", 25);
    EXPECT_FALSE(openVideoCoinOfferFromQueue({home, 2, false})) << "one offer at a time";
}

TEST_F(VideoCoinOfferTest, WatchedVideoReplacesTheOfferAndEitherButtonPaysOnce) {
    setPlayerLevel(25);
    HomeScene* home = enterHome(1);
    storeInt("watchx2", 12);
    ASSERT_TRUE(openVideoCoinOfferFromQueue({home, 1, false}));
    auto* offer = home->getChildByName(poolString(kVideoCoinOfferEntry));
    release(button(offer, poolString(2006)));
    EXPECT_EQ(videoRequestKind(), kVideoCoinOfferKind);
    EXPECT_NE(home->getChildByName(poolString(kVideoCoinOfferEntry)), nullptr) << "the offer stays while watching";

    // In the first round the offer is still open and must be gone after the video; in the second
    // there is none, and the reward has to work without it. Each round makes its own request and
    // so earns its own payment.
    for (const char* which : {"Button_Close", "Button_Action"}) {
        SCOPED_TRACE(which);
        const int coins = getCoins();
        requestRewardedVideo(kVideoCoinOfferKind);
        java_reports::videoWatched();
        advance(1.05);
        EXPECT_EQ(home->getChildByName(poolString(kVideoCoinOfferEntry)), nullptr);
        engine::Node* done = home->getChildByName(kVideoRewardDoneName);
        ASSERT_NE(done, nullptr);
        EXPECT_EQ(done->getLocalZOrder(), 1);
        // No button has been touched yet, so the payment cannot depend on the popup being tapped.
        EXPECT_EQ(getCoins(), coins + kVideoCoinOfferCoins) << "stored when the video pays";
        advance(0.4);  // opened
        ASSERT_TRUE(testsupport::tapNode(button(done, which)));
        // The second tap on the same button must add nothing: the balance is read again after the
        // popup has closed.
        ASSERT_TRUE(testsupport::tapNode(button(done, which)));
        advance(3.0);
        EXPECT_EQ(home->getChildByName(kVideoRewardDoneName), nullptr);
        EXPECT_EQ(getCoins(), coins + kVideoCoinOfferCoins) << "the popup's coins only fly";
    }
}

TEST_F(VideoCoinOfferTest, AKillBeforeTheDonePopupIsTappedKeepsTheCoins) {
    // The relaunch below has to find the earlier progress again, so the store is switched to a
    // file before anything is written.
    useStoreFile();
    setPlayerLevel(25);
    enterHome(1);
    const int coins = getCoins();
    requestRewardedVideo(kVideoCoinOfferKind);
    java_reports::videoWatched();
    advance(1.05);
    ASSERT_NE(engine::Director::instance().getRunningScene()->getChildByName(kVideoRewardDoneName), nullptr);
    relaunch();
    EXPECT_EQ(getCoins(), coins + kVideoCoinOfferCoins);
    enterHome(1);
    // Two seconds is longer than the 1.05 s the reward needed above, so a reward left pending
    // would have time to pay again.
    advance(2.0);
    EXPECT_EQ(getCoins(), coins + kVideoCoinOfferCoins) << "the watched video does not pay again";
}

TEST_F(VideoCoinOfferTest, ClosingTheOfferPaysNothingAndAsksTheQueueAgain) {
    setPlayerLevel(25);
    HomeScene* home = enterHome(1);
    storeInt("watchx2", 12);
    ASSERT_TRUE(openVideoCoinOfferFromQueue({home, 1, false}));
    auto* offer = home->getChildByName(poolString(kVideoCoinOfferEntry));
    // The recorder has to exist before the close button is released, or the post sent on closing
    // would be missed.
    progress_test::PostRecorder posts({"check_show_layer"});
    const int coins = getCoins();
    release(button(offer, poolString(7)));
    advance(1.0);
    EXPECT_EQ(home->getChildByName(poolString(kVideoCoinOfferEntry)), nullptr);
    EXPECT_EQ(posts.posts.size(), 1u);
    EXPECT_EQ(getCoins(), coins);
}

// Every themed scene file of these popups builds without a missing child.
TEST_F(VideoCoinOfferTest, PopupsBuildInEveryTheme) {
    setPlayerLevel(40);
    for (int theme = 0; theme < 7; ++theme) {
        SCOPED_TRACE(theme);
        // The theme is set before the popups are created, since each one picks its scene file
        // while it is being built.
        GameConfigStore::ui_theme = theme;
        EXPECT_TRUE(VideoCoinOfferPopup::create());
        EXPECT_TRUE(VideoRewardDonePopup::create());
        EXPECT_TRUE(FreeCoinsPopup::create());
        EXPECT_TRUE(FreeCoinsRewardPopup::create());
        EXPECT_TRUE(FreeCoinsIcon::create());
        EXPECT_TRUE(DailyHarvestPopup::create());
        EXPECT_TRUE(initNoticePopup(freeCoinsNoVideoSceneFile(), 46, 47, 48, 2));
    }
}

}  // namespace
