// The jigsaw screens inside a real home scene: the roll and its reward popup, browsing, the page
// refresh, the milestone chest and page turn, the shop, delivered packs, the icon and the win panel.
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "engine/platform/random.h"
#include "engine/platform/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/app/game_clock.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/events/jigsaw/jigsaw_icon.h"
#include "game/events/jigsaw/jigsaw_panel.h"
#include "game/events/jigsaw/jigsaw_popups.h"
#include "game/events/jigsaw/jigsaw_state.h"
#include "game/events/jigsaw/jigsaw_ui.h"
#include "game/progress/chests/reward_chest_popup.h"
#include "game/progress/hud/star_progress.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/store/coin_store_state.h"
#include "support/game_test.h"
#include "support/ui_helpers.h"

namespace game {
namespace {

// Runs the jigsaw panel, popups, icon and win panel inside a home scene. A test writes a record
// with setRecord, opens the panel, taps its buttons and steps the clock past each animation, then
// compares the screen with the stored state. Rolls and purchases are stored at once while the
// screen follows later, so many checks come in pairs: the record right after the tap, the nodes
// after a wait. The record has to be set before the panel opens, because opening turns tickets
// into dice.
class JigsawScreensTest : public testsupport::GameTest {
protected:
    // Settings and the event's end time are in place before the home scene is built, so the scene
    // comes up with the event already running. The gate that returns true keeps this fixture from
    // holding back the popup queue.
    void SetUp() override {
        GameTest::SetUp();
        store().setInt("card_level", 40);
        store().setInt("merge_guide", 3);
        registerPopupQueueGate("jigsaw screens test", [] { return true; });
        setActivityEndTime(kJigsawKind, gameClockSeconds() + 50000);
        HomeScene::setEntryKind(0);
        engine::Director::instance().replaceSceneNow(createHomeScene());
        advance(0.1);
    }
    engine::Settings& store() { return engine::Settings::instance(); }
    HomeScene* home() const { return HomeScene::current(); }
    // page, dice, tickets, owned pieces of the page; the guide already seen.
    void setRecord(int page, int dice, int tickets, int owned) {
        // The stored order differs from the parameters: tickets, page, dice, three more fields,
        // then 25 piece flags, 31 fields in all. setRecord(1, 1, 3, 4) writes "3*1*1*0*0*3"
        // followed by four ones and 21 zeros. The 25 flags are written even for a page with fewer
        // pieces.
        std::string text = std::to_string(tickets) + "*" + std::to_string(page) + "*" + std::to_string(dice) + "*0*0*3";
        for (int i = 0; i < 25; ++i) text += i < owned ? "*1" : "*0";
        store().setString("jigsaw_config", text);
        // The state lives in memory once loaded, so the new string counts only after this call.
        loadJigsawConfig();
    }
    JigsawPanel* open() {
        // Uses EXPECT because ASSERT cannot return from a function with a result. A null panel
        // therefore reaches the caller, which has to check it before use.
        auto* panel = openJigsawPanel(home());
        EXPECT_NE(panel, nullptr);
        advance(1.0);
        return panel;
    }
    // Seeds the generator so that the next roll shows a face the test wants.
    void seedForFace(bool piece) {
        // Repeats the die's own formula on the first number after each seed. It holds only if the
        // roll is the next thing to draw from the generator, so call it right before the tap.
        for (std::uint32_t s = 1; s < 1000; ++s) {
            engine::Random::seed(s);
            const int face = (engine::Random::next() & INT_MAX) % 6;
            // Faces 4 and 5 are pieces. Face 1, the coins, is skipped, so a request for no piece
            // yields 0, 2 or 3.
            if ((face >= 4) == piece && face != 1) {
                // Trying the seed used up its first number; seeding again gives that number to the
                // roll.
                engine::Random::seed(s);
                return;
            }
        }
        // This ends only the helper; the calling test runs on with the failure recorded.
        FAIL() << "no seed";
    }
    // Null while no reward popup is up, which the tests use to see that it has closed.
    JigsawRewardPopup* reward() const {
        return dynamic_cast<JigsawRewardPopup*>(home()->getChildByName(kJigsawRewardName));
    }
    bool tapRoll(JigsawPanel* panel) { return testsupport::tapNode("Panel_Main/Button_Roll", panel->root()); }
};

TEST_F(JigsawScreensTest, ARollIsStoredAtTheTapTheDieEndsOnItsFaceAndTouchesWaitMeanwhile) {
    setRecord(0, 3, 0, 0);
    auto* panel = open();
    ASSERT_TRUE(panel);
    seedForFace(false);
    ASSERT_TRUE(tapRoll(panel));
    EXPECT_EQ(jigsawDiceCount(), 2) << "stored with the tap";
    const JigsawRoll roll = panel->lastRoll();
    EXPECT_TRUE(panel->isBusy());
    // tapNode reports that the tap was delivered, not that the panel acted on it, so these succeed
    // although the busy panel ignores both buttons.
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Next", panel->root()));
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Close", panel->root()));
    advance(1.0);
    EXPECT_EQ(panel->browsedPage(), 0) << "ignored while the die rolls";
    EXPECT_EQ(findJigsawPanel(home()), panel);
    advance(1.0);
    EXPECT_FALSE(panel->isBusy());
    ASSERT_NE(panel->die(), nullptr);
    // The die stops at its full turns plus the end rotation of the face that was stored, so the
    // picture and the record cannot disagree.
    EXPECT_EQ(panel->die()->getRotation3D(), JigsawPanel::kRollTurns + JigsawTables::endRotations[static_cast<std::size_t>(roll.face)]);
    EXPECT_TRUE(panel->die2d()->isVisible()) << "the popup covers the die: the flat picture shows";
    ASSERT_NE(reward(), nullptr);
    EXPECT_FLOAT_EQ(reward()->removalDelay(), 1.0f / 3.0f);
    // Gives the popup time to open before its button is tapped.
    advance(0.7);
    const int coins = getCoins();
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Ok", reward()->root()));
    // The popup leaves a third of a second after the tap: it is still there at 0.3 s and gone at
    // 0.4 s.
    advance(0.3);
    EXPECT_NE(reward(), nullptr);
    advance(0.1);
    EXPECT_EQ(reward(), nullptr);
    advance(1.0);
    EXPECT_EQ(getCoins(), coins) << "the flight pays nothing more";
    EXPECT_TRUE(panel->die()->isVisible() || panel->die()->getParent()->getParent()->isVisible());
}

TEST_F(JigsawScreensTest, TheRewardPopupStaysLongerForAPieceAndLongerStillForAMilestone) {
    struct Case { JigsawPrize prize; int piece, milestone; float delay; };
    // A piece adds 1.5 s to the base third of a second, a milestone adds 6.5 s instead. A piece
    // paid as coins has no piece to show and keeps the base delay.
    for (const Case c : {Case{JigsawPrize::Item, -1, -1, 1.0f / 3}, Case{JigsawPrize::Piece, 2, -1, 1.0f / 3 + 1.5f},
                         Case{JigsawPrize::Piece, 2, 0, 1.0f / 3 + 6.5f}, Case{JigsawPrize::PieceAsCoins, -1, -1, 1.0f / 3}}) {
        JigsawRoll r;
        r.rolled = true;
        r.prize = c.prize;
        r.piece = c.piece;
        r.milestone = c.milestone;
        // The same goods in each row, so only the prize, piece and milestone can change the delay.
        r.shown = {6, 1};
        auto popup = Popup::create<JigsawRewardPopup>(r);
        ASSERT_TRUE(popup);
        EXPECT_FLOAT_EQ(popup->removalDelay(), c.delay);
    }
}

TEST_F(JigsawScreensTest, ARollWhileBrowsingTurnsBackFirst) {
    setRecord(1, 2, 0, 0);
    auto* panel = open();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Next", panel->root()));
    // Halfway through the page turn the panel is busy; 0.4 s later the turn has ended and rolling
    // is allowed again.
    advance(0.3);
    EXPECT_TRUE(panel->isBusy());
    advance(0.4);
    EXPECT_EQ(panel->browsedPage(), 2);
    EXPECT_TRUE(panel->pageNode(2)->isVisible());
    EXPECT_FALSE(panel->pageNode(1)->isVisible());
    ASSERT_TRUE(tapRoll(panel));
    EXPECT_EQ(jigsawDiceCount(), 2) << "no roll before the turn back";
    // The one tap does both steps: the panel first returns to page 1, where the pieces land, and
    // only then spends the die.
    advance(0.65);
    EXPECT_EQ(panel->browsedPage(), 1);
    EXPECT_EQ(jigsawDiceCount(), 1) << "then the roll";
    EXPECT_TRUE(panel->isBusy());
}

TEST_F(JigsawScreensTest, RefreshShowsEarlierPagesWholeTheCurrentOwnedAndTheChestsByMilestone) {
    // Page 1 with 4 of its 16 pieces, one die and 3 tickets, too few to be turned into dice by
    // opening.
    setRecord(1, 1, 3, 4);
    auto* panel = open();
    ASSERT_TRUE(panel);
    // Reads the piece's own flag, which can be set on a page that is itself hidden, as page 0 is
    // here.
    auto pieceShown = [&](int page, int i) { return panel->pieceSlot(page, i)->getChildByName("Piece")->isVisible(); };
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(pieceShown(0, i)) << i;
    for (int i = 0; i < 16; ++i) EXPECT_EQ(pieceShown(1, i), i < 4) << i;
    for (int i = 0; i < 25; ++i) EXPECT_FALSE(pieceShown(2, i)) << i;
    EXPECT_FALSE(panel->pageNode(0)->isVisible());
    EXPECT_TRUE(panel->pageNode(1)->isVisible());
    EXPECT_EQ(panel->chestTimeline(0)->getCurrentFrame(), 240) << "4 of 4: open";
    // The second chest needs 9 pieces and 4 are owned, so it rests on its closed frame.
    EXPECT_EQ(panel->chestTimeline(1)->getCurrentFrame(), 105);
    // A chest stands at its share of the bar: 9 of 16 pieces along 482 units, plus 4, is 275.125.
    EXPECT_FLOAT_EQ(panel->chest(1)->getPositionX(), 4 + 9.0f / 16 * 482);
    // 4 of 16 pieces.
    EXPECT_FLOAT_EQ(dynamic_cast<engine::ui::LoadingBar*>(panel->pageBar())->getPercent(), 25);
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(panel->ticketText())->getString(), "3/10");
    EXPECT_FLOAT_EQ(dynamic_cast<engine::ui::LoadingBar*>(panel->ticketBar())->getPercent(), 30);
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(panel->diceText())->getString(), "1");
}

TEST_F(JigsawScreensTest, WithoutDiceTheRollOpensTheShopAndChangesNothing) {
    // Five tickets make no dice, so the panel opens with an empty stock, which its timeline shows
    // as frame 370.
    setRecord(0, 0, 5, 0);
    auto* panel = open();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->stockTimeline()->getCurrentFrame(), 370);
    const int coins = getCoins();
    ASSERT_TRUE(tapRoll(panel));
    EXPECT_NE(home()->getChildByName(poolString(kJigsawShopName)), nullptr);
    EXPECT_EQ(jigsawDiceCount(), 0);
    EXPECT_EQ(getCoins(), coins);
    EXPECT_FALSE(panel->isBusy());
    advance(0.5);
    // The shop is looked up by name again for each button because it has to survive the purchase
    // before. Each button sends its own message, 87 to 89.
    for (int b = 1; b <= 3; ++b)
        ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Buy" + std::to_string(b),
                                         static_cast<Popup*>(home()->getChildByName(poolString(kJigsawShopName)))->root()));
    EXPECT_EQ(java().messages(), (std::vector<int>{87, 88, 89})) << "the shop stays for each";
}

TEST_F(JigsawScreensTest, APieceAtTheLastMilestonePaysItsChestOnceAndTurnsThePage) {
    // Eight of nine pieces are owned, so whichever piece face comes up must place the missing one
    // and complete the page.
    setRecord(0, 2, 0, 8);
    auto* panel = open();
    ASSERT_TRUE(panel);
    seedForFace(true);
    const int hammers = getItemCount(2), fives = getItemCount(5);
    ASSERT_TRUE(tapRoll(panel));
    // Page and chest are stored with the tap. The popups that follow only replay it, which is why
    // the item counts are checked again at the end.
    EXPECT_EQ(jigsawPage(), 1) << "the turn is stored with the piece";
    EXPECT_EQ(getItemCount(2), hammers + 3);
    EXPECT_EQ(getItemCount(5), fives + 1);
    advance(2.0);
    EXPECT_EQ(panel->displayedPage(), 0) << "the screen turns later";
    ASSERT_NE(reward(), nullptr);
    EXPECT_FLOAT_EQ(reward()->removalDelay(), 1.0f / 3 + 6.5f);
    advance(0.7);
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Ok", reward()->root()));
    // The chest popup is a child of the panel, not of the home scene, and appears while the reward
    // popup is still waiting out its 6.83 s.
    advance(1.8);
    bool found = false;
    for (const auto& c : panel->getChildren())
        if (auto* p = dynamic_cast<RewardChestPopup*>(c.get())) found = p->isShowOnly() && p->entryCount() == 2;
    EXPECT_TRUE(found) << "a show-only two-item chest";
    // 7.3 s after the tap, past the longer delay, the screen has caught up with the stored page.
    advance(5.5);
    EXPECT_EQ(panel->displayedPage(), 1);
    EXPECT_EQ(getItemCount(2), hammers + 3) << "the chest's flights credit nothing";
    EXPECT_EQ(getItemCount(5), fives + 1);
    advance(0.2);
    EXPECT_EQ(reward(), nullptr);
    EXPECT_EQ(home()->getChildByName(poolString(kJigsawShopName)), nullptr) << "a die is left";
}

TEST_F(JigsawScreensTest, AfterTheLastDieTheRewardPopupOpensTheShop) {
    // A single die and no tickets: the stock is empty as soon as this roll is made, and closing
    // the reward leads to the shop.
    setRecord(0, 1, 0, 0);
    auto* panel = open();
    ASSERT_TRUE(panel);
    seedForFace(false);
    ASSERT_TRUE(tapRoll(panel));
    advance(2.5);
    ASSERT_NE(reward(), nullptr);
    EXPECT_EQ(panel->stockTimeline()->getCurrentFrame(), 370);
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Ok", reward()->root()));
    advance(0.5);
    EXPECT_EQ(reward(), nullptr);
    EXPECT_NE(home()->getChildByName(poolString(kJigsawShopName)), nullptr);
}

TEST_F(JigsawScreensTest, TwoDeliveriesGrantTwoPacksWithTwoPopupsAndTheDiceComeOut) {
    setRecord(0, 0, 0, 0);
    auto* panel = open();
    ASSERT_TRUE(panel);
    const int coins = getCoins();
    // Item 37 is bought twice and item 39 once, to show that equal purchases are not merged.
    markItemBought(37, true);
    markItemBought(37, true);
    markItemBought(39, true);
    checkPurchases(home());
    // One pass delivers one purchase of each item: 3 dice for item 37 and 10 for item 39. The
    // second 37 waits for the next pass and brings 16; the third pass finds nothing.
    EXPECT_EQ(jigsawDiceCount(), 13);
    EXPECT_EQ(panel->stockTimeline()->getEndFrame(), 20) << "the dice come out";
    checkPurchases(home());
    checkPurchases(home());
    EXPECT_EQ(jigsawDiceCount(), 16);
    EXPECT_EQ(getCoins(), coins + 20000 * 2 + 80000);
    int popups = 0;
    for (const auto& c : home()->getChildren())
        if (auto* p = dynamic_cast<JigsawPackDeliveredPopup*>(c.get())) {
            ++popups;
            // Buy index 0 belongs to item 37 and 2 to item 39.
            EXPECT_TRUE(p->buyIndex() == 0 || p->buyIndex() == 2);
        }
    EXPECT_EQ(popups, 3);
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(panel->diceText())->getString(), "16");
}

TEST_F(JigsawScreensTest, WinPanelBanksTheStarsAndRunsTheMeter) {
    struct Case { int tickets, dice, stars; float c, m; std::string end; int badge; };
    // In the second row 8 tickets and 5 stars make 13, so the meter runs from 80 past a full ten
    // to 30. The badge then counts the 2 dice held plus 2 for that ten. The last row earns nothing
    // and the meter stays at 40.
    for (const Case& c : {Case{2, 2, 3, 20, 50, "5/10", 2}, Case{8, 2, 5, 80, 30, "3/10", 4}, Case{4, 0, 0, 40, 40, "4/10", 0}}) {
        SCOPED_TRACE(c.tickets);
        setRecord(0, c.dice, c.tickets, 0);
        // Set before the panel is created, which banks these stars as tickets.
        LevelStarProgress::starsCount = c.stars;
        auto panel = JigsawWinPanel::create();
        ASSERT_TRUE(panel);
        home()->addChild(panel.get());
        // The panel only adds tickets; turning them into dice is left to the event panel, so 13
        // stays 13.
        EXPECT_EQ(jigsawTickets(), c.tickets + c.stars);
        EXPECT_FLOAT_EQ(panel->oldPercent(), c.c);
        EXPECT_FLOAT_EQ(panel->newPercent(), c.m);
        auto* bar = dynamic_cast<engine::ui::LoadingBar*>(panel->bar());
        // The meter still shows the old value here and starts to move later.
        advance(0.7);
        EXPECT_NEAR(bar->getPercent(), c.c, 0.01);
        advance(2.5);
        EXPECT_NEAR(bar->getPercent(), c.m, 0.01);
        // The marker follows the bar over 222 units: 50 percent is 111.
        EXPECT_NEAR(panel->marker()->getPositionX(), c.m / 100 * 222, 0.01);
        EXPECT_EQ(dynamic_cast<engine::ui::Text*>(panel->meterText())->getString(), c.end);
        // With nothing to count the badge is hidden, though its text still reads 0.
        EXPECT_EQ(panel->badge()->isVisible(), c.badge > 0);
        EXPECT_EQ(dynamic_cast<engine::ui::Text*>(panel->badgeText())->getString(), std::to_string(c.badge));
        panel->removeFromParent();
    }
}

TEST_F(JigsawScreensTest, IconBadgeCountsTheDiceAheadAndOpensThePanel) {
    // 19 tickets hold one full ten, worth 2 dice, beside the 2 already held: the badge says 4
    // before anything is converted.
    setRecord(0, 2, 19, 0);
    home()->updateEventIcons();
    advance(0.1);
    auto* icon = dynamic_cast<JigsawEventIcon*>(home()->eventIconColumn()->getChildByName(poolString(kJigsawIconName)));
    ASSERT_NE(icon, nullptr);
    icon->refreshIcon();
    EXPECT_TRUE(icon->badge()->isVisible());
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(icon->badgeText())->getString(), "4");
    ASSERT_TRUE(testsupport::tapNode(icon->button()));
    auto* panel = findJigsawPanel(home());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(jigsawDiceCount(), 4) << "the panel turned the tickets into dice";
    // Nine tickets are one short of a ten, so with no dice there is nothing to count.
    setRecord(0, 0, 9, 0);
    icon->refreshIcon();
    EXPECT_FALSE(icon->badge()->isVisible());
    // An end time in the past hides the whole icon at its next refresh.
    setActivityEndTime(kJigsawKind, gameClockSeconds() - 10);
    icon->refreshIcon();
    EXPECT_FALSE(icon->sceneRoot()->isVisible());
}

}  // namespace
}  // namespace game
