// The panda home's screens: the board's opening and finding flow, the album, the level-win panel,
// the icon and the paid pack's delivery.
#include <gtest/gtest.h>

#include "engine/core/director.h"
#include "engine/core/notifications.h"
#include "engine/nodes/scene.h"
#include "engine/platform/random.h"
#include "engine/ui/button.h"
#include "game/app/game_clock.h"
#include "game/app/screen_metrics.h"
#include "game/app/string_pool.h"
#include "game/home/panda/panda_home_found.h"
#include "game/home/panda/panda_home_icon.h"
#include "game/home/panda/panda_home_level.h"
#include "game/home/panda/panda_home_panel.h"
#include "game/home/panda/panda_home_popups.h"
#include "game/home/panda/panda_home_shop.h"
#include "game/app/java_bridge.h"
#include "game/home/panda/panda_home_state.h"
#include "game/home/panda/panda_home_ui.h"
#include "game/progress/store/coin_store_state.h"
#include "game/progress/items/coins.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/items/item_inventory.h"
#include "support/game_test.h"
#include "support/ui_helpers.h"

namespace game {
namespace {

// Each test starts on the same ground: a window still open, a freshly reset record with two
// tickets, and the guide at step 4. The tests then drive the real screens by tapping at world
// positions and moving time on with advance(), so the order of taps and waits is part of what they
// check.
class PandaScreensTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The end lies 100000 s ahead, inside the 604800 s that the activity may run, so the home
        // counts as running when a test opens a screen.
        setActivityEndTime(kPandaActivityKind, gameClockSeconds() + 100000);
        pandaHomeResetRound();
        // This has to follow the reset, which keeps whatever guide step the record held before. A
        // test that wants the guided coin opening sets step 2 itself.
        pandaHomeSetGuideStep(4);
    }
    // Returns with the opening time of 0.7 s already played, so the blocks can be tapped at once.
    // A missing panel is reported with EXPECT because gtest's ASSERT cannot be used in a function
    // that returns a value.
    PandaHomeEventPanel* openPanel() {
        auto* panel = openPandaHomePanel(scene());
        EXPECT_NE(panel, nullptr);
        advance(0.7);
        return panel;
    }
    // The world centre of the board block with number k.
    static engine::Vec2 blockPoint(PandaHomeEventPanel* panel, int k) {
        for (const auto& b : panel->blocks()) {
            if (b.k == k) return testsupport::worldCentre(b.node.get());
        }
        // A block that has been opened is no longer in the list, so asking for it fails the test
        // here. The origin is returned only to let the caller go on.
        ADD_FAILURE() << "no block " << k;
        return {};
    }
    // Blocks are numbered row by row, so on a 2 x 2 board the cell (1, 0) is block 2. The result
    // is meaningful only while the item has a cell: the reset and the find both set it to (-1,
    // -1), which would give -3 here. Call it after the panel has opened and before the item is
    // found.
    static int itemBlock() {
        auto [row, column] = pandaHomeItemCell();
        return row * pandaBlockRowCol(pandaHomeItemsFound()) + column;
    }
    // Looks only at direct children of the scene. The found popup hangs under the panel instead
    // and has to be looked up there.
    engine::Node* child(int entry) const { return scene()->getChildByName(poolString(entry)); }
};

TEST_F(PandaScreensTest, OpeningAnotherBlockCostsATicketAndKeepsTheItemCovered) {
    auto* panel = openPanel();
    ASSERT_EQ(panel->blocks().size(), 4u);
    const int item = itemBlock();
    // Some covered block that is not the item's: block 1 when the item lies under 0, otherwise
    // block 0.
    const int other = item == 0 ? 1 : 0;
    testsupport::tapAt(blockPoint(panel, other));
    EXPECT_EQ(pandaHomeTickets(), 1);
    EXPECT_FALSE(pandaHomeBlockPresent(other));
    EXPECT_EQ(panel->blocks().size(), 3u);
    EXPECT_FALSE(panel->isBusy());
    // Closing and reopening shows the same opened block and the same cell.
    auto cell = pandaHomeItemCell();
    panel->close();
    // The old panel needs this time to leave before a new one is opened on the same scene.
    advance(1.0);
    panel = openPanel();
    EXPECT_EQ(panel->blocks().size(), 3u);
    // The cell is kept in the record, so reopening must not draw a new place for the item; a
    // player could otherwise chase it without end.
    EXPECT_EQ(pandaHomeItemCell(), cell);
}

TEST_F(PandaScreensTest, ABlocksCoinsArePaidAtTheTouchAndTheShowerOnlyShowsThem) {
    pandaHomeSetGuideStep(2);  // the first opening of this step always pays coins
    auto* panel = openPanel();
    // The balance is read before the tap because the coins are booked during the tap itself, not
    // when the shower ends.
    const int coins = getCoins();
    testsupport::tapAt(blockPoint(panel, itemBlock() == 0 ? 1 : 0));
    const int paid = getCoins() - coins;
    EXPECT_TRUE(paid == 1000 || paid == 2000) << paid;
    // Long enough for the effects to play out, so a second payment made by an animation's end
    // would show up here.
    advance(4.0);
    EXPECT_EQ(getCoins() - coins, paid) << "the glow and the shower add nothing";
    // A panel closed while the glow is still on the board pays nothing more either.
    pandaHomeSetGuideStep(2);
    int next = 0;
    // Three blocks are left after the first opening. The loop keeps the last one that does not
    // hide the item, since finding the item would add its own coins and start another flow.
    for (const auto& b : panel->blocks())
        if (b.k != itemBlock()) next = b.k;
    testsupport::tapAt(blockPoint(panel, next));
    const int second = getCoins() - coins - paid;
    EXPECT_TRUE(second == 1000 || second == 2000) << second;
    // Taking the panel off the scene cuts its running effects short. The amount must be the same
    // as when they run to their end, which holds because nothing is paid from an animation.
    panel->removeFromParent();
    advance(4.0);
    EXPECT_EQ(getCoins() - coins, paid + second);
}

TEST_F(PandaScreensTest, TheLastTicketOnACoveredItemOpensTheShopAfterAPause) {
    // The reset gives two tickets, so the next opening spends the last one.
    pandaHomeAddTickets(-1);  // one ticket left
    auto* panel = openPanel();
    int shopRequests = 0;
    engine::Notifications::instance().observe(panel, kPandaShopRequest, [&](engine::Ref*) { ++shopRequests; });
    const int item = itemBlock();
    testsupport::tapAt(blockPoint(panel, item == 0 ? 1 : 0));
    // The panel stays busy during the pause, between the last opening and the moment the shop
    // appears.
    EXPECT_TRUE(panel->isBusy());
    advance(1.0);
    // The two checks bracket the pause: no request after 1.0 s, exactly one after 1.3 s.
    EXPECT_EQ(shopRequests, 0);
    advance(0.3);
    EXPECT_EQ(shopRequests, 1);
    ASSERT_NE(child(kPandaShopName), nullptr);
    // The shop has to go first, or it would lie over the board and take the next tap.
    child(kPandaShopName)->removeFromParent();
    // With no plays a tap asks for the shop and opens nothing.
    testsupport::tapAt(blockPoint(panel, item));
    // This request comes with the tap itself, without the pause that follows a last opening, and
    // the item's block stays covered because no ticket paid for it.
    EXPECT_EQ(shopRequests, 2);
    EXPECT_TRUE(pandaHomeBlockPresent(item));
}

TEST_F(PandaScreensTest, FindingTheFirstItemPaysCoinsAndRecordsItInTheAlbum) {
    auto* panel = openPanel();
    const int coins = getCoins();
    testsupport::tapAt(blockPoint(panel, itemBlock()));
    EXPECT_TRUE(panel->isBusy());
    // The cell is cleared at the moment of the find, so itemBlock() must not be used from here on.
    EXPECT_EQ(pandaHomeItemCell(), std::make_pair(-1, -1));
    EXPECT_GE(getCoins() - coins, 1000) << "the find's coins are paid at the find";
    // The find plays on the board before its popup opens under the panel.
    advance(3.2);
    auto* found = dynamic_cast<PandaHomeItemFoundPopup*>(panel->getChildByName(poolString(kPandaFoundName)));
    ASSERT_NE(found, nullptr);
    const int reward = found->reward().reward;
    EXPECT_TRUE(reward == 1000 || reward == 2000);
    advance(6.0);  // the count-up, and the badge when doubled
    auto* claim = dynamic_cast<engine::ui::Button*>(found->findDescendantByName(poolString(714)));
    ASSERT_NE(claim, nullptr);
    ASSERT_TRUE(claim->isEnabled());
    testsupport::tapNode(claim);
    // The second tap must not be taken: the first one has used up the claim, and a repeated claim
    // would run the flow to the album twice.
    testsupport::tapRefusedNode(claim);
    advance(4.0);
    // The block that hid the item may pay coins of its own beside the reward. With a reward of
    // 2000 the total may therefore be anything from 2000 to 4000, but not more.
    EXPECT_GE(getCoins() - coins, reward);
    EXPECT_LE(getCoins() - coins, reward + 2000) << "at most the found coins and one block's coins";
    auto* album = dynamic_cast<PandaHomeCollectionPopup*>(child(kPandaAlbumName));
    ASSERT_NE(album, nullptr);
    // The album that follows the claim does the recording: found and collected go from 0 to 1 and
    // the step from 1 to 2. One item is short of the seven that end phase 0, so the phase stays.
    EXPECT_EQ(pandaHomeItemsFound(), 1);
    EXPECT_EQ(pandaHomeCollected(), 1);
    EXPECT_EQ(pandaHomeStep(), 2);
    EXPECT_FALSE(album->phaseChanged());
    advance(3.0);
    album->close();
    advance(1.0);
    EXPECT_EQ(child(kPandaAlbumName), nullptr);
    EXPECT_FALSE(panel->isBusy());
    // The next item starts on a fully covered board, so the opened block is back.
    EXPECT_EQ(panel->blocks().size(), 4u) << "item 1 on a fresh 2 x 2 board";
    // The flag tells the album that it was opened for a find. Left set, the next album opened from
    // the button would record an item nobody found.
    EXPECT_FALSE(PandaHomeStatics::bCollectBlock);
}

TEST_F(PandaScreensTest, AlbumFromTheButtonRecordsNothing) {
    auto* panel = openPanel();
    // bCollectBlock is not set here, and that is the only difference from an album opened after a
    // find, so the found count must stay at 0.
    auto* album = openPandaHomeCollection(scene());
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(openPandaHomeCollection(scene()), nullptr) << "one album at a time";
    advance(1.0);
    album->close();
    advance(1.0);
    EXPECT_EQ(pandaHomeItemsFound(), 0);
    EXPECT_EQ(panel->blocks().size(), 4u);
}

TEST_F(PandaScreensTest, WinPanelBanksTheLevelsTicketsOnce) {
    // Emptying the record first makes the bar start at 0 and the badge start hidden.
    pandaHomeAddTickets(-2);
    // A ticket won in a level waits in the pool and is not in the record yet. The win panel moves
    // it over.
    flyPandaHomeTicketToPool({100, 100}, 1);
    EXPECT_EQ(PandaHomeTicketPool::count, 1);
    auto panel = PandaHomeWinTicketPanel::create();
    ASSERT_TRUE(panel);
    scene()->addChild(panel.get());
    // Already banked when the panel is on the scene, before any animation. The emptied pool keeps
    // a second win panel from banking the same ticket again.
    EXPECT_EQ(pandaHomeTickets(), 1);
    EXPECT_EQ(PandaHomeTicketPool::count, 0);
    EXPECT_EQ(panel->startPercent(), 0);
    // An opening costs one ticket, so going from none to one fills the whole bar.
    EXPECT_EQ(panel->endPercent(), 100);
    auto* badge = panel->findDescendantByName(poolString(238));
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->isVisible()) << "no ticket before the level's";
    advance(1.6);
    // The badge appears only once the bar has had time to fill.
    EXPECT_TRUE(badge->isVisible());
}

TEST_F(PandaScreensTest, IconCountsDownAndHidesWhenTheWindowEnds) {
    auto icon = PandaHomeEventIcon::create();
    ASSERT_TRUE(icon);
    scene()->addChild(icon.get());
    engine::Node* root = icon->getChildren().front().get();
    EXPECT_TRUE(root->isVisible());
    // An end time equal to the present second already counts as over: the time left is then -1,
    // not 0.
    setActivityEndTime(kPandaActivityKind, gameClockSeconds());
    // The icon notices the change as time passes, so a little more than a second goes by before
    // the check.
    advance(1.1);
    EXPECT_FALSE(root->isVisible());
}

TEST_F(PandaScreensTest, DeliveryStoresThePackWithItsCounter) {
    const int coins = getCoins();
    const int boosters = getItemCount(3);
    // Without a pending purchase the delivery reports false and opens nothing, so it may be called
    // at any time.
    EXPECT_FALSE(payPandaHomePurchase(scene())) << "nothing pending";
    markItemBought(kPandaPackItem, true);
    ASSERT_TRUE(payPandaHomePurchase(scene()));
    // The pending mark is used up by the delivery; a second call would find nothing to pay.
    EXPECT_FALSE(isItemBought(kPandaPackItem));
    EXPECT_TRUE(pandaHomePackFlag(kPandaSlotPack0));
    EXPECT_EQ(getCoins() - coins, 20000);
    // The two tickets of the reset and one from the pack.
    EXPECT_EQ(pandaHomeTickets(), 3);
    EXPECT_EQ(getItemCount(3) - boosters, 2);
    auto* popup = scene()->getChildByName(kPandaPackBoughtName);
    ASSERT_NE(popup, nullptr);
    advance(0.5);
    auto* claim = dynamic_cast<engine::ui::Button*>(popup->findDescendantByName(poolString(44)));
    ASSERT_NE(claim, nullptr);
    testsupport::tapNode(claim);
    advance(2.0);
    EXPECT_EQ(scene()->getChildByName(kPandaPackBoughtName), nullptr);
    EXPECT_EQ(getCoins() - coins, 20000) << "the popup shows what was stored and pays nothing more";
    EXPECT_EQ(pandaHomeTickets(), 3);
}

TEST_F(PandaScreensTest, SeventhItemCompletesPhaseZeroAndItsClaimPaysTheFourRewards) {
    // Six items found and recorded is one short of the end of phase 0. With the flag set, opening
    // the album records the seventh and moves the phase to 1 at once.
    pandaHomeConfigs()[kPandaSlotFound] = 6;
    pandaHomeConfigs()[kPandaSlotCollected] = 6;
    savePandaHomeRecord();
    PandaHomeStatics::bCollectBlock = true;
    auto* album = openPandaHomeCollection(scene());
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(pandaHomePhase(), 1);
    EXPECT_TRUE(album->phaseChanged());
    EXPECT_EQ(child(3484), nullptr) << "the phase popup waits for the slot animation";
    advance(5.0);
    auto* congrats = child(3484);
    ASSERT_NE(congrats, nullptr);
    // Read after the popup has opened and before the claim, so the differences below hold the
    // phase reward alone.
    const int coins = getCoins(), two = getItemCount(2), three = getItemCount(3), one = getItemCount(1);
    auto* claim = dynamic_cast<engine::ui::Button*>(congrats->findDescendantByName(poolString(714)));
    ASSERT_NE(claim, nullptr);
    advance(0.4);
    testsupport::tapNode(claim);
    // The refused second tap keeps the four rewards from being paid twice.
    testsupport::tapRefusedNode(claim);
    advance(4.0);
    EXPECT_EQ(getCoins() - coins, 20000);
    EXPECT_EQ(getItemCount(2) - two, 5);
    EXPECT_EQ(getItemCount(3) - three, 1);
    EXPECT_EQ(getItemCount(1) - one, 1);
    auto* list = dynamic_cast<PandaHomeRewardListPopup*>(child(kPandaRewardListName));
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(PandaHomeStatics::bCongratsWin) << "cleared once the phase change has played";
    // The frames tell the state of a phase: 54 for one that is finished, 0 for the current one and
    // 70 for one still to come. With phase 1 current, the list shows 54, 0 and 70.
    EXPECT_EQ(list->stateFrame(0), 54);
    EXPECT_EQ(list->stateFrame(1), 0);
    EXPECT_EQ(list->stateFrame(2), 70);
}

TEST_F(PandaScreensTest, ThirtiethItemLeadsThroughTheGrandPrizeToANewBoard) {
    pandaHomeConfigs()[kPandaSlotFound] = 29;
    pandaHomeConfigs()[kPandaSlotCollected] = 29;
    pandaHomeConfigs()[kPandaSlotPhase] = 3;
    savePandaHomeRecord();
    // The panel is opened before the album so that the end of the test can see it rebuild its
    // board.
    auto* panel = openPanel();
    PandaHomeStatics::bCollectBlock = true;
    ASSERT_NE(openPandaHomeCollection(scene()), nullptr);
    EXPECT_EQ(pandaHomePhase(), 4);
    advance(5.0);
    auto* congrats = child(3484);
    ASSERT_NE(congrats, nullptr);
    // Phase 4 stands for the short time after the last phase, before the restart, and has no
    // number to show.
    EXPECT_FALSE(congrats->findDescendantByName(poolString(458))->isVisible()) << "no phase number after the last";
    const int coins = getCoins();
    advance(0.4);
    testsupport::tapNode(congrats->findDescendantByName(poolString(714)));
    advance(2.0);
    EXPECT_EQ(pandaHomeItemsFound(), 0) << "restarted at the claim, before the complete popup";
    // The last phase's 30000 coins and the grand prize's 100000 are stored together with the
    // restart. The popups that follow only show them, so leaving the game between two of them
    // costs the player nothing.
    EXPECT_EQ(getCoins() - coins, 130000) << "the last phase and the grand prize, stored at the claim";
    auto* complete = child(3509);
    ASSERT_NE(complete, nullptr);
    advance(0.4);
    testsupport::tapNode(complete->findDescendantByName(poolString(44)));
    advance(1.0);
    auto* prize = child(3549);
    ASSERT_NE(prize, nullptr);
    advance(0.4);
    testsupport::tapNode(prize->findDescendantByName(poolString(44)));
    // Time for the prize to fly and for the info popup to open. A payment at landing would break
    // the equal amount checked next.
    advance(4.0);
    EXPECT_EQ(getCoins() - coins, 130000) << "the grand prize only flies";
    auto* info = child(3562);
    ASSERT_NE(info, nullptr);
    advance(0.4);
    testsupport::tapNode(info->findDescendantByName(poolString(44)));
    advance(2.0);
    EXPECT_EQ(child(kPandaAlbumName), nullptr) << "the info popup closes the album";
    EXPECT_EQ(panel->blocks().size(), 4u) << "item 0 on a 2 x 2 board";
    EXPECT_EQ(pandaHomePhase(), 0);
}

TEST_F(PandaScreensTest, RewardListFromThePanelShowsTheCurrentPhaseAndOpensHelp) {
    auto* list = openPandaHomeRewardList(scene());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->stateFrame(0), 0);
    EXPECT_EQ(list->stateFrame(1), 70);
    auto* close = dynamic_cast<engine::ui::Button*>(list->findDescendantByName(poolString(7)));
    ASSERT_NE(close, nullptr);
    // The button is off while the list is still coming in, so an early tap cannot close a
    // half-opened list.
    EXPECT_FALSE(close->isEnabled());
    advance(0.9);
    EXPECT_TRUE(close->isEnabled());
    testsupport::tapNode(list->findDescendantByName(poolString(327)));
    advance(0.5);
    engine::Node* help = child(kPandaHelpName);
    ASSERT_NE(help, nullptr);
    // Both popups have a close button under pool entry 7. The result of the tap matters here,
    // because it shows that the help's button, not the list's, received it.
    EXPECT_TRUE(testsupport::tapNode(help->findDescendantByName(poolString(7)))) << "the help lies over the list";
    advance(0.5);
    EXPECT_EQ(child(kPandaHelpName), nullptr);
    // Closing the help must leave the list below it open.
    EXPECT_NE(child(kPandaRewardListName), nullptr);
    // Its shop button lies clear of the phase list.
    int shopRequests = 0;
    engine::Notifications::instance().observe(list, kPandaShopRequest, [&](engine::Ref*) { ++shopRequests; });
    EXPECT_TRUE(testsupport::tapNode(list->findDescendantByName(poolString(19))));
    EXPECT_EQ(shopRequests, 1);
}

TEST_F(PandaScreensTest, ShopSellsThePackAndHandsOutTheTwoFreePacksOnce) {
    auto* shop = openPandaHomeShopOn(scene());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(openPandaHomeShopOn(scene()), nullptr);
    advance(1.0);
    // The button is looked up anew on each call and belongs to pack 0, 1 or 2, while the node
    // names count from 1.
    auto button = [&](int pack) {
        return dynamic_cast<engine::ui::Button*>(
            shop->findDescendantByName(poolStringWith(658, pack + 1))->getChildByName(poolString(15)));
    };
    auto* lock1 = button(1)->getChildByName("lock");
    EXPECT_TRUE(lock1->isVisible());
    // Counts the refusal sound over everything played so far in this test, so the expected number
    // is a total and not a difference.
    auto shakes = [] {
        int n = 0;
        for (const auto& e : testsupport::playedEffects()) n += e.find("glassIsLan_mid_dumpling") != std::string::npos;
        return n;
    };
    testsupport::tapNode(button(1));
    testsupport::tapNode(button(1));
    EXPECT_EQ(shakes(), 2) << "two sounds";
    // A tap during the shake plays the sound again but must not start a second shake, which would
    // add its movement to the first.
    EXPECT_EQ(lock1->getNumberOfRunningActions(), 1u) << "one shake";
    EXPECT_FALSE(pandaHomePackFlag(kPandaSlotPack1)) << "a locked pack pays nothing";
    // Taken after the taps on the locked pack, so the one new message can only come from the tap
    // on pack 0.
    const auto before = java().messages().size();
    testsupport::tapNode(button(0));
    testsupport::tapNode(button(0));
    ASSERT_EQ(java().messages().size(), before + 1) << "a double tap asks once";
    EXPECT_EQ(java().messages().back(), 111);

    // Stands in for the store's answer to the request. The delivery sets pack 0's flag, and that
    // opens the lock on pack 1.
    markItemBought(kPandaPackItem, true);
    ASSERT_TRUE(payPandaHomePurchase(scene()));
    advance(0.5);
    testsupport::tapNode(scene()->getChildByName(kPandaPackBoughtName)->findDescendantByName(poolString(44)));
    advance(2.0);
    EXPECT_FALSE(button(0)->isEnabled()) << "pack 0 done";
    EXPECT_FALSE(lock1->isVisible());

    const int coins = getCoins(), four = getItemCount(4), two = getItemCount(2), five = getItemCount(5);
    // Read after the delivery, so the ticket that came with pack 0 is not counted among pack 2's
    // ten.
    const int tickets = pandaHomeTickets();
    testsupport::tapNode(button(1));
    // Stored with the claim, before any flight lands: a kill now loses nothing.
    EXPECT_EQ(getCoins() - coins, 3000);
    EXPECT_EQ(getItemCount(4) - four, 2);
    EXPECT_EQ(getItemCount(2) - two, 2);
    advance(2.0);
    EXPECT_EQ(getCoins() - coins, 3000) << "the flights only show it";
    EXPECT_EQ(getItemCount(4) - four, 2);
    testsupport::tapRefusedNode(button(1));
    advance(2.0);
    EXPECT_EQ(getCoins() - coins, 3000) << "a claimed pack pays once";
    testsupport::tapNode(button(2));
    // The claim of the last free pack clears all the flags, so pack 0 is on sale again and pack 1
    // is locked again, as at the start.
    EXPECT_FALSE(pandaHomePackFlag(kPandaSlotPack0)) << "both claimed: the packs start over";
    EXPECT_EQ(pandaHomeTickets() - tickets, 10);
    EXPECT_EQ(getItemCount(5) - five, 1);
    advance(3.0);
    EXPECT_EQ(pandaHomeTickets() - tickets, 10);
    // Pack 1's 3000 coins and another 2000 from pack 2.
    EXPECT_EQ(getCoins() - coins, 5000);
    EXPECT_EQ(getItemCount(5) - five, 1);
    EXPECT_TRUE(button(0)->isEnabled()) << "pack 0 can be bought again";
    EXPECT_TRUE(lock1->isVisible());
}

TEST_F(PandaScreensTest, PanelShopButtonsAndAnEmptyPurseOpenTheShop) {
    auto* panel = openPanel();
    // The open panel listens for this request and puts the shop on the scene, so any button only
    // has to post it and need not know the shop.
    engine::Notifications::instance().post(kPandaShopRequest);
    EXPECT_NE(child(kPandaShopName), nullptr);
    (void)panel;
}

TEST_F(PandaScreensTest, OnAWideScreenTheHelpButtonLiesOnTheScreen) {
    const int savedWidth = screenSize;
    // The width is a global that the layout reads, so it has to be changed before the panel is
    // built.
    screenSize = 1555;
    auto* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    engine::Node* help = panel->root()->findDescendantByName(poolString(2030))->findDescendantByName(poolString(327));
    ASSERT_NE(help, nullptr);
    const engine::Vec2 at = testsupport::worldCentre(help);
    // Restored as soon as the position is read, so that later tests do not inherit the wide
    // screen. The panel has been laid out by then and keeps its place.
    screenSize = savedWidth;
    EXPECT_GT(at.x, 0) << "at the screen's left edge";
    EXPECT_LT(at.x, 300);
    testsupport::tapNode(help);
    advance(0.1);
    EXPECT_NE(child(kPandaHelpName), nullptr);
}

TEST_F(PandaScreensTest, EveryPanelButtonTakesItsOwnTapOverTheBoard) {
    struct Case {
        std::vector<int> path;  // pool entries from the panel's root
        int opens;              // the popup it opens in the scene
    };
    // Each path narrows the search step by step, because a name such as entry 327 also occurs in
    // other popups and is only clear below its own part of the panel.
    const Case cases[] = {{{2030, 327}, int(kPandaHelpName)}, {{3, 321, 328, 2039}, int(kPandaRewardListName)},
                          {{694, 2054}, int(kPandaAlbumName)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opens);
        auto* panel = openPanel();
        ASSERT_NE(panel, nullptr);
        engine::Node* button = panel->root();
        // A step that finds nothing carries null through the rest of the path, and the ASSERT
        // below reports it.
        for (int entry : c.path) button = button ? button->findDescendantByName(poolString(entry)) : nullptr;
        ASSERT_NE(button, nullptr);
        testsupport::tapNode(button);
        advance(0.1);
        EXPECT_NE(child(c.opens), nullptr);
        // Clears the scene of these nodes before the next case, so a popup left open cannot cover
        // its button.
        for (int name : {int(kPandaHelpName), int(kPandaRewardListName), int(kPandaAlbumName), 82})
            if (engine::Node* n = child(name)) n->removeFromParent();
    }
    auto* panel = openPanel();
    testsupport::tapNode(panel->root()->findDescendantByName(poolString(2028))->findDescendantByName(poolString(7)));
    EXPECT_TRUE(panel->isClosing());
}

TEST_F(PandaScreensTest, AKillAfterAFindOrBeforeAPhaseClaimOffersThemAgainAndPaysOnce) {
    // The record must be in a store that relaunch() can read back, since the test is about what
    // survives the end of the process.
    useStoreFile();
    pandaHomeConfigs()[kPandaSlotFound] = 6;
    pandaHomeConfigs()[kPandaSlotCollected] = 6;
    // A board has at most 36 blocks, so 40 tickets are enough to open every one and the find
    // cannot fail for want of plays.
    pandaHomeConfigs()[kPandaSlotTickets] = 40;
    savePandaHomeRecord();
    auto* panel = openPanel();
    const int coins = getCoins();
    // Open the item's blocks until it is found.
    for (int guard = 0; guard < 40 && pandaHomeItemCell().first >= 0; ++guard) {
        const auto& blocks = panel->blocks();
        ASSERT_FALSE(blocks.empty());
        testsupport::tapAt(testsupport::worldCentre(blocks.front().node.get()));
        // Lets the effects of one opening finish, so the board can take the next tap.
        advance(1.5);
        while (panel->getChildByName(poolString(kPandaShopName))) panel->getChildByName(poolString(kPandaShopName))->removeFromParent();
    }
    const int paid = getCoins() - coins;
    ASSERT_GE(paid, 1000);
    relaunch();  // killed before the found popup was claimed

    EXPECT_EQ(getCoins() - coins, paid);
    // The coins were stored at the find, but the item is recorded by the album, which had not
    // opened yet. The record therefore still says 6, and the find has to be shown again to get to
    // 7.
    EXPECT_EQ(pandaHomeItemsFound(), 6) << "the album has not recorded it yet";
    panel = openPandaHomePanel(scene());
    ASSERT_NE(panel, nullptr);
    advance(1.0);
    auto* found = dynamic_cast<PandaHomeItemFoundPopup*>(panel->getChildByName(poolString(kPandaFoundName)));
    ASSERT_NE(found, nullptr) << "the find is shown again";
    advance(6.0);
    ASSERT_TRUE(testsupport::tapNode(found->findDescendantByName(poolString(714))));
    advance(4.0);
    EXPECT_EQ(getCoins() - coins, paid) << "its coins only fly";
    // Claiming the repeated popup leads to the album, which records the seventh item and so ends
    // phase 0, without paying the find again.
    EXPECT_EQ(pandaHomeItemsFound(), 7);
    EXPECT_EQ(pandaHomePhase(), 1);
    advance(5.0);
    ASSERT_NE(child(3484), nullptr);
    relaunch();  // killed with the phase claim on screen

    panel = openPandaHomePanel(scene());
    ASSERT_NE(panel, nullptr);
    advance(1.0);
    auto* congrats = child(3484);
    ASSERT_NE(congrats, nullptr) << "the unclaimed phase is offered again";
    advance(0.4);
    ASSERT_TRUE(testsupport::tapNode(congrats->findDescendantByName(poolString(714))));
    advance(4.0);
    // The phase reward is paid once, although its popup was shown in two runs.
    EXPECT_EQ(getCoins() - coins, paid + 20000);
    relaunch();
    panel = openPandaHomePanel(scene());
    advance(1.0);
    // After the claim a further start must not offer the phase again.
    EXPECT_EQ(child(3484), nullptr) << "claimed once";
    EXPECT_EQ(getCoins() - coins, paid + 20000);
}

TEST_F(PandaScreensTest, AnUnclaimedLastPhaseIsOfferedAgainWhenThePanelOpens) {
    pandaHomeConfigs()[kPandaSlotFound] = 30;
    pandaHomeConfigs()[kPandaSlotCollected] = 30;
    pandaHomeConfigs()[kPandaSlotPhase] = 4;
    savePandaHomeRecord();
    // Already at the last value, so this call must change nothing; a fifth phase would have no
    // rewards and no size of its own.
    pandaHomeAdvancePhase();
    EXPECT_EQ(pandaHomePhase(), 4) << "never past the last phase";
    auto* panel = openPandaHomePanel(scene());
    ASSERT_NE(panel, nullptr);
    // Busy from the start, before the popup is visible, so no block can be opened on a board that
    // is about to be restarted.
    EXPECT_TRUE(panel->isBusy());
    advance(0.7);
    auto* congrats = child(3484);
    ASSERT_NE(congrats, nullptr);
    const int coins = getCoins();
    advance(0.4);
    testsupport::tapNode(congrats->findDescendantByName(poolString(714)));
    advance(2.0);
    // The same chain as after a fresh thirtieth item: the complete popup, the grand prize, then
    // the info popup, whose button leaves the panel with a new board.
    testsupport::tapNode(child(3509)->findDescendantByName(poolString(44)));
    advance(1.0);
    advance(0.4);
    testsupport::tapNode(child(3549)->findDescendantByName(poolString(44)));
    advance(4.0);
    EXPECT_EQ(getCoins() - coins, 130000);
    testsupport::tapNode(child(3562)->findDescendantByName(poolString(44)));
    advance(2.0);
    EXPECT_EQ(pandaHomeItemsFound(), 0);
    EXPECT_FALSE(panel->isBusy());
    EXPECT_EQ(panel->blocks().size(), 4u);
}

}  // namespace
}  // namespace game
