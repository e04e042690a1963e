// The deals chain's panel, its items, the bought deal's popup and the icon inside a real home scene.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/director.h"
#include "engine/platform/settings.h"
#include "engine/ui/button.h"
#include "game/app/game_clock.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/events/deals/deals_chain_screens.h"
#include "game/events/deals/deals_chain_state.h"
#include "game/progress/items/coins.h"
#include "game/app/packed_record.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/store/coin_store_state.h"
#include "support/game_test.h"
#include "support/ui_helpers.h"

namespace game {
namespace {

// Plays the deals chain from its home icon to the delivery of a bought deal. SetUp opens the
// event's window before the home scene is built; a test then stores a record, opens the panel
// through the icon, taps deals and checks the coins and the record. The record is text cut at '*':
// the first number is the chain's position and the third the deal requested and not yet paid, with
// -1 for none. It has to be stored before open(), since the panel is expected to show it.
class DealsChainScreensTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        useStoreFile();
        store().setInt("card_level", 40);
        store().setInt("merge_guide", 3);
        // A gate that answers true holds the home queue back, so no queued popup covers the panel.
        registerPopupQueueGate("deals chain screens test", [] { return true; });
        setActivityEndTime(kActivityDealsChain, gameClockSeconds() + 100000);
        HomeScene::setEntryKind(0);
        engine::Director::instance().replaceSceneNow(createHomeScene());
        advance(0.1);
    }
    engine::Settings& store() { return engine::Settings::instance(); }
    HomeScene* home() const { return HomeScene::current(); }
    void storeRecord(const std::string& text) {
        store().setString("wonderdeals_config", text);
        // Without this a record already parsed could stay in use and the new text would go unread.
        PackedRecord::unloadAll();
    }
    std::vector<std::int32_t> stored() {
        store().commit();
        return PackedRecord::parse(store().getString("wonderdeals_config"));
    }
    DealsChainEventIcon* icon() {
        engine::Node* column = home()->eventIconColumn();
        return dynamic_cast<DealsChainEventIcon*>(column ? column->getChildByName(kDealsChainIconName) : nullptr);
    }
    DealsChainPanel* panel() {
        return dynamic_cast<DealsChainPanel*>(home()->getChildByName(poolString(kDealsChainPanelName)));
    }
    // The icon's own tap is played by the runner script.
    DealsChainPanel* open() {
        if (!icon()) return nullptr;
        icon()->openScreen();
        advance(1);
        return panel();
    }
};

TEST_F(DealsChainScreensTest, AFreeDealPaysAtTheTapAndTheChainSlidesOnByOne) {
    storeRecord("2*0*0");
    DealsChainPanel* p = open();
    ASSERT_TRUE(p);
    for (int i = 0; i < kDealsChainSlots; ++i) {
        // The record puts the chain at deal 2, so the slots show deals 2, 3, 4 and on, and just
        // the first slot is open.
        EXPECT_EQ(p->item(i)->deal(), 2 + i);
        EXPECT_EQ(p->item(i)->isOpen(), i == 0);
    }
    const int coins = getCoins();
    ASSERT_TRUE(testsupport::tapNode(p->item(0)->takeButton()));
    EXPECT_EQ(getCoins(), coins + 1000);
    EXPECT_EQ(stored()[0], 3);
    ASSERT_TRUE(testsupport::tapRefusedNode(p->item(0)->takeButton()));
    EXPECT_EQ(getCoins(), coins + 1000) << "the button takes one tap";
    // The slide is still running 2 s after the tap and over by 4 s; the items are read after that,
    // when slot 0 holds deal 3.
    advance(2);
    EXPECT_TRUE(p->isMoving());
    advance(2);
    EXPECT_FALSE(p->isMoving());
    EXPECT_EQ(p->item(0)->deal(), 3);
    EXPECT_EQ(p->item(1)->deal(), 4);
    EXPECT_TRUE(p->item(0)->takeButton()->isEnabled());
}

TEST_F(DealsChainScreensTest, APaidDealIsRequestedOnceAndPaidOnceByItsReport) {
    storeRecord("4*0*0");
    DealsChainPanel* p = open();
    ASSERT_TRUE(p);
    ASSERT_TRUE(testsupport::tapNode(p->item(0)->takeButton()));
    // The second tap reaches the button but sends no second message; the record's third number now
    // names deal 4.
    ASSERT_TRUE(testsupport::tapNode(p->item(0)->takeButton()));
    EXPECT_EQ(java().messages(), (std::vector<int>{96}));
    EXPECT_EQ(stored(), (std::vector<std::int32_t>{4, 0, 4}));
    const int coins = getCoins();
    markItemBought(kDealsChainBoughtItem, true);
    // The first payment sets the requested deal to -1, so the second report and the second check
    // find no deal left to pay.
    markItemBought(kDealsChainBoughtItem, true);
    checkPurchases(static_cast<engine::Scene*>(home()));
    checkPurchases(static_cast<engine::Scene*>(home()));
    EXPECT_EQ(getCoins(), coins + 10000) << "two reports, one stored deal: one pay";
    EXPECT_EQ(stored(), (std::vector<std::int32_t>{5, 0, -1}));
    // The popup's button sets the panel behind it sliding, as the chain has moved from deal 4 to
    // 5.
    ASSERT_TRUE(testsupport::tapNode(std::string(kDealsChainCompleteName) + "/Root/Panel_Main/Button_Action", home()));
    advance(0.5);
    EXPECT_TRUE(p->isMoving());
    advance(2.5);
    EXPECT_EQ(p->item(0)->deal(), 5);
}

TEST_F(DealsChainScreensTest, APaidDealsRequestSurvivesAKillInItsFrameAndAReportWithNoneIsLeftCounted) {
    storeRecord("4*0*-1");
    advance(0.1);
    const int coins = getCoins();
    // A report with no requested deal pays nothing and stays counted.
    markItemBought(kDealsChainBoughtItem, true);
    checkPurchases(static_cast<engine::Scene*>(home()));
    EXPECT_EQ(getCoins(), coins);
    EXPECT_TRUE(isItemBought(kDealsChainBoughtItem));
    // The leftover report is cleared, or it would pay the deal requested next.
    markItemBought(kDealsChainBoughtItem, false);
    advance(0.1);

    DealsChainPanel* p = open();
    ASSERT_TRUE(p);
    ASSERT_TRUE(testsupport::tapNode(p->item(0)->takeButton()));
    EXPECT_EQ(java().messages(), (std::vector<int>{96}));
    EXPECT_EQ(store().pendingWrites(), 0u) << "the requested deal reached the file before the request left";
    relaunch();  // killed in the frame of the tap: the request has left, its deal must be on the file
    markItemBought(kDealsChainBoughtItem, true);
    // The scene is asked for again, since pointers from before the relaunch no longer hold.
    checkPurchases(engine::Director::instance().getRunningScene());
    EXPECT_EQ(getCoins(), coins + 10000);
    EXPECT_FALSE(isItemBought(kDealsChainBoughtItem));
    EXPECT_EQ(stored(), (std::vector<std::int32_t>{5, 0, -1}));
}

TEST_F(DealsChainScreensTest, TheIconShowsOnlyInItsWindow) {
    ASSERT_TRUE(icon());
    EXPECT_TRUE(icon()->sceneRoot()->isVisible());
    EXPECT_TRUE(icon()->button()->getChildByName(poolString(58))->getChildByName("light"));
    // The end now lies in the past; a little over a second gives the icon time to notice, and it
    // hides rather than being removed.
    setActivityEndTime(kActivityDealsChain, gameClockSeconds() - 1);
    advance(1.1);
    EXPECT_FALSE(icon()->sceneRoot()->isVisible());
}

}  // namespace
}  // namespace game
