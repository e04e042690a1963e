// The dice journey's task popup, win panel, big win, shops and delivered packs inside a real home scene.
#include <gtest/gtest.h>

#include "engine/core/director.h"
#include "engine/platform/random.h"
#include "engine/platform/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/app/game_clock.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/app/text_tables.h"
#include "game/events/dice_journey/dice_journey_board.h"
#include "game/events/dice_journey/dice_journey_popups.h"
#include "game/events/dice_journey/dice_journey_shops.h"
#include "game/events/dice_journey/dice_journey_state.h"
#include "game/events/dice_journey/dice_journey_task_popup.h"
#include "game/events/dice_journey/dice_journey_win.h"
#include "game/progress/hud/star_progress.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/app/packed_record.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/store/coin_store_state.h"
#include "support/game_test.h"
#include "support/ui_helpers.h"

namespace game {
namespace {

// Takes the expected wording by id from the journey's catalog, so a test names an id and a
// reworded text needs no change here.
std::string journeyText(int id) { return localizedFromCatalog("fat_asia_journey.csv", id); }
// Reads both label classes through one call. Any other node, and null too, since dynamic_cast of
// null gives null, yields an empty string, so a lookup that finds nothing fails the text
// comparison instead of crashing the test.
std::string textOf(engine::Node* n) {
    if (auto* t = dynamic_cast<engine::ui::Text*>(n)) return t->getString();
    if (auto* b = dynamic_cast<engine::ui::TextBMFont*>(n)) return b->getString();
    return "";
}

// Starts each test from a reset journey inside a home scene that is really running. The stored
// state (settings, window, guide steps) is written before the scene is created, so the icons and
// panels built with it see that state. Tests then change the journey through its setters, tap
// nodes by path, let time pass with advance, and compare the stored values with what the screen
// shows.
class DiceJourneyRewardsScreensTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Settings::instance().setInt("card_level", 40);
        registerPopupQueueGate("journey rewards test", [] { return true; });
        // The end lies 100000 s ahead of the game clock, far beyond the few seconds these tests
        // let pass, so the window stays open throughout.
        setActivityEndTime(kJourneyKind, gameClockSeconds() + 100000);
        resetDiceJourney();
        setJourneyGuideStep(6);
        setJourneyTaskGuideStep(1);
        HomeScene::setEntryKind(0);
        // home() returns HomeScene::current(), so the scene has to be in place before a test asks
        // for it.
        engine::Director::instance().replaceSceneNow(createHomeScene());
        advance(0.1);
    }
    HomeScene* home() const { return HomeScene::current(); }
    // Uses EXPECT because gtest's fatal ASSERT macros need a void function. A null board is
    // therefore still returned, and callers check it themselves before using it. The 0.7 s pass
    // before the caller's first tap.
    DiceJourneyPanel* openBoard() {
        auto* board = openDiceJourneyPanel(home());
        EXPECT_NE(board, nullptr);
        advance(0.7);
        return board;
    }
    DiceJourneyTaskPopup* taskPopup() const { return dynamic_cast<DiceJourneyTaskPopup*>(home()->getChildByName(kJourneyTaskName)); }
    // Changes one field of the packed record and writes the others back as they were parsed. This
    // goes round the journey's own setters, so PackedRecord::unloadAll comes after the write and
    // before the next journey read. The end is narrowed to int, so it must fit in that type.
    void setTaskEnd(long long end) {
        auto v = PackedRecord::parse(engine::Settings::instance().getString("asiajourney_config", ""));
        v[kJourneyTaskEnd] = static_cast<int>(end);
        engine::Settings::instance().setString("asiajourney_config", PackedRecord::format(v));
        PackedRecord::unloadAll();
    }
};

TEST_F(DiceJourneyRewardsScreensTest, TaskDescriptionsByKind) {
    struct Case { int kind, need; std::string text; };
    // The sentence wraps the number in two texts, except for kind 2, which ends with the number.
    // 14000 must come out grouped as 14,000.
    const Case cases[] = {
        {0, 35, journeyText(35) + " 35 " + journeyText(36)},
        {1, 12, journeyText(37) + " 12 " + journeyText(38)},
        {2, 90, journeyText(39) + " 90"},
        {3, 14000, journeyText(40) + " 14,000 " + journeyText(41)},
        {4, 3, journeyText(42) + " 3 " + journeyText(43)},
    };
    for (const auto& c : cases) EXPECT_EQ(journeyTaskDescription(c.kind, c.need), c.text) << c.kind;
    EXPECT_EQ(journeyTaskOrdinal(0), "1st");
    EXPECT_EQ(journeyTaskOrdinal(2), "3rd");
    // The index counts from zero, so 0 gives 1st and 2 gives 3rd. From 3 on there is no ordinal to
    // show, which matches the group that is hidden for a fourth task.
    EXPECT_EQ(journeyTaskOrdinal(3), "");
}

TEST_F(DiceJourneyRewardsScreensTest, TheTaskIconOpensThePopupWhoseClaimPaysOnceAndShowsTheNextTask) {
    auto* board = openBoard();
    ASSERT_TRUE(board);
    // A need below 1 reads as 2.
    auto v = PackedRecord::parse(engine::Settings::instance().getString("asiajourney_config", ""));
    v[kJourneyTaskNeed] = 0;
    engine::Settings::instance().setString("asiajourney_config", PackedRecord::format(v));
    PackedRecord::unloadAll();
    // Two steps done against a need that reads as 2 make the task complete, so the popup's button
    // offers the claim.
    setJourneyTaskProgress(2);
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Node_TaskIcon/Button", board->root()));
    advance(0.5);
    auto* popup = taskPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(textOf(testsupport::nodeAt("Panel_Main/Text_Progress", popup->root())), "2/2");
    EXPECT_EQ(textOf(testsupport::nodeAt("Panel_Main/Button_Go/Text", popup->root())), journeyText(19)) << "claim";
    EXPECT_EQ(textOf(testsupport::nodeAt("Panel_Main/Node_Group1/Text_Ordinal", popup->root())), "1st");
    // Both baselines are taken before the tap, because the claim is checked straight after it with
    // no time advanced: 3 dice and one of item 1.
    const int dice = journeyDiceCount(), items = getItemCount(1);
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Go", popup->root()));
    EXPECT_EQ(journeyDiceCount(), dice + 3) << "stored with the tap";
    EXPECT_EQ(getItemCount(1), items + 1);
    EXPECT_EQ(journeyTasksDone(), 1);
    EXPECT_EQ(journeyTaskProgress(), 0) << "the next task is drawn";
    advance(0.5);
    // The popup stays up for a while after the claim, and a second tap in that time must not claim
    // the freshly drawn task.
    EXPECT_FALSE(testsupport::nodeAs<engine::ui::Button>("Panel_Main/Button_Go", popup->root())->isEnabled()) << "while it waits";
    testsupport::tapRefusedNode("Panel_Main/Button_Go", popup->root());
    // The popup pointer is not used after this, since closing may destroy it. The 2 s that follow
    // give any delayed step of the claim time to run, and the counts must still show one payment.
    popup->close();  // a close during the wait
    advance(2.0);
    EXPECT_EQ(journeyTasksDone(), 1) << "no second claim";
    EXPECT_EQ(journeyDiceCount(), dice + 3);
    EXPECT_EQ(getItemCount(1), items + 1);
}

TEST_F(DiceJourneyRewardsScreensTest, AFourthTaskHidesTheEarlyRewardsAndGoCloses) {
    setJourneyTasksDone(3);
    // One step short of the need, so the same button reads go instead of claim, and tapping it
    // closes the popup without paying.
    setJourneyTaskProgress(journeyTaskNeed() - 1);
    openJourneyTaskPopup();
    advance(0.5);
    auto* popup = taskPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(testsupport::nodeAt("Panel_Main/Node_Group1", popup->root())->isVisible());
    EXPECT_EQ(textOf(testsupport::nodeAt("Panel_Main/Button_Go/Text", popup->root())), journeyText(10)) << "go";
    const int dice = journeyDiceCount();
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Go", popup->root()));
    advance(0.5);
    EXPECT_EQ(taskPopup(), nullptr) << "go closes";
    EXPECT_EQ(journeyDiceCount(), dice);
    // With the need met, the popup opened again turns its button back into a claim. A fourth task
    // still pays 3 dice, although the early reward group is hidden.
    setJourneyTaskProgress(journeyTaskNeed());
    openJourneyTaskPopup();
    advance(0.5);
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Go", taskPopup()->root()));
    EXPECT_EQ(journeyDiceCount(), dice + 3);
    EXPECT_EQ(journeyTasksDone(), 4);
}

TEST_F(DiceJourneyRewardsScreensTest, AnExpiredTaskIsReplacedAndExplained) {
    // Two ends count as expired: one that is reached right now (0 s left) and one 100801 s ahead,
    // so an end too far in the future is replaced as well.
    for (long long offset : {0LL, 100801LL}) {
        SCOPED_TRACE(offset);
        setTaskEnd(gameClockSeconds() + offset);
        openJourneyTaskPopup();
        advance(0.3);
        ASSERT_NE(taskPopup(), nullptr);
        EXPECT_NE(home()->getChildByName(kJourneyInfoName), nullptr);
        EXPECT_EQ(journeyTaskSecondsLeft(), kJourneyTaskSeconds) << "a fresh task";
        // Both popups are taken off by hand, otherwise the next pass would find these and pass its
        // checks without opening its own.
        taskPopup()->removeFromParent();
        home()->getChildByName(kJourneyInfoName)->removeFromParent();
    }
}

TEST_F(DiceJourneyRewardsScreensTest, WinPanelTurnsStarsIntoPiecesAndRunsTheBar) {
    // Adding the difference leaves exactly one die whatever the count was, which the badge check
    // further down relies on.
    addJourneyDice(1 - journeyDiceCount());
    addJourneyPieces(11);
    // Two stars on top of 11 pieces make 13. The stored total keeps 13, while the bar shows what
    // is left after full dozens: 13 - 12 = 1, so it ends at 1/12, and the full dozen is worth 3
    // dice.
    LevelStarProgress::starsCount = 2;
    auto panel = DiceJourneyWinPanel::create();
    ASSERT_TRUE(panel);
    home()->addChild(panel.get());
    EXPECT_EQ(journeyPieces(), 13) << "stored at once";
    auto* text = dynamic_cast<engine::ui::Text*>(panel->ticketText());
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(panel->bar());
    EXPECT_EQ(text->getString(), "11/12");
    advanceFrames(47);
    EXPECT_EQ(text->getString(), "11/12");
    // Brackets the moment of the last count. 20/21 s is about 0.952 s, so the text is read at
    // about 0.922 s, still 11/12, and again at about 0.972 s, by then 12/12.
    advance(20.0 / 21.0 - 0.03);
    EXPECT_EQ(text->getString(), "11/12");
    advance(0.05);
    EXPECT_EQ(text->getString(), "12/12") << "the last count reaches 12";
    advance(0.3);
    EXPECT_EQ(text->getString(), "1/12");
    EXPECT_NEAR(bar->getPercent(), 100.0f / 12, 0.01);
    EXPECT_EQ(textOf(panel->badge()->getChildByName("Text")), "4") << "3 from the pieces + 1 die";
    panel->removeFromParent();

    // starsCount is static and keeps its value between panels, so it is cleared explicitly.
    // Without stars nothing is added, and the bar stays at 1/12 from the 13 stored pieces.
    LevelStarProgress::starsCount = 0;
    auto still = DiceJourneyWinPanel::create();
    home()->addChild(still.get());
    advance(2.5);
    EXPECT_EQ(journeyPieces(), 13);
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(still->ticketText())->getString(), "1/12");
    EXPECT_NEAR(dynamic_cast<engine::ui::LoadingBar*>(still->bar())->getPercent(), 100.0f / 12, 0.01) << "no stars: still";
}

TEST_F(DiceJourneyRewardsScreensTest, TheFullGoalOpensOneBigWinWhoseCollectPaysOnceAndRestarts) {
    setJourneyPosition(375);
    // At position 375 a roll fills the goal, which is kept as building 7. From 99 one point is
    // enough, and the progress is capped at 100, so any side rolled completes it.
    setBuildingProgress(7, 99);
    setJourneyPot(12000);
    addJourneyDice(1 - journeyDiceCount());
    auto* board = openBoard();
    ASSERT_TRUE(board);
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Roll", board->root()));
    advance(0.7 + 0.8 + 0.2 * 40);
    auto* win = dynamic_cast<DiceJourneyBigWinPopup*>(home()->getChildByName(kJourneyBigWinName));
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(goalProgress(), 100);
    EXPECT_EQ(textOf(testsupport::nodeAt("Panel_Main/TextBMFont_Pot", win->root())), "+12,000");
    advance(3.5);
    // The counter ends at the prize plus the pot: 100,000 + 12,000 = 112,000.
    EXPECT_EQ(textOf(testsupport::nodeAt("Panel_Main/TextBMFont_Counter", win->root())), "112,000");
    // A second request while the popup is open must not stack another one. The children are
    // counted because a lookup by name would return one match and hide a duplicate.
    openJourneyBigWin();
    int open = 0;
    for (const auto& c : home()->getChildren()) open += c->getName() == kJourneyBigWinName ? 1 : 0;
    EXPECT_EQ(open, 1) << "one at a time";
    const int coins = getCoins();
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Collect", win->root()));
    EXPECT_EQ(getCoins(), coins + 112000) << "stored with the tap";
    EXPECT_EQ(journeyPosition(), 0) << "restarted with it";
    EXPECT_EQ(journeyPot(), 0);
    EXPECT_FALSE(testsupport::nodeAs<engine::ui::Button>("Panel_Main/Button_Collect", win->root())->isEnabled());
    // Payment and restart are already stored at this point, so a refused second tap keeps the
    // coins from being added twice.
    testsupport::tapRefusedNode("Panel_Main/Button_Collect", win->root());
    advance(2.5);
    EXPECT_EQ(home()->getChildByName(kJourneyBigWinName), nullptr);
    auto* end = dynamic_cast<DiceJourneyEndPopup*>(home()->getChildByName(kJourneyEndName));
    ASSERT_NE(end, nullptr);
    advance(0.5);
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Ok", end->root()));
    advance(0.6);
    EXPECT_TRUE(board->marker()->isVisible());
    EXPECT_EQ(getCoins(), coins + 112000) << "paid once";
    // Expected 1523: the first argument counts thousands, and the others fit the last digits of 3,
    // 12 and 25 as ones, tens and hundreds. At 100 the result stays at 100000 and the trailing
    // nines add nothing.
    EXPECT_EQ(journeyBigWinTick(1, 3, 12, 25), 1000 + 500 + 20 + 3);
    EXPECT_EQ(journeyBigWinTick(100, 9, 9, 9), 100000);
}

TEST_F(DiceJourneyRewardsScreensTest, TheBoardIconsOpenTheShopsWhoseTagsSendTheirRequests) {
    auto* board = openBoard();
    ASSERT_TRUE(board);
    struct Case { const char* icon; const char* shop; std::vector<int> requests; };
    for (const Case& c : {Case{"Panel_Main/Node_SuperIcon/Button", kJourneySuperShopName, {93, 94, 95}},
                          Case{"Panel_Main/Node_ExtraIcon/Button", kJourneyExtraShopName, {90, 91, 92}}}) {
        SCOPED_TRACE(c.shop);
        // Empties the recorded messages, so each shop's list is compared without the requests of
        // the shop before it.
        java().clearRecords();
        ASSERT_TRUE(testsupport::tapNode(c.icon, board->root()));
        advance(0.5);
        auto* shop = dynamic_cast<DiceJourneyShopPopup*>(home()->getChildByName(c.shop));
        ASSERT_NE(shop, nullptr);
        // Rows are tapped from top to bottom and the messages compared as an ordered list, so
        // swapped rows would fail as well as lost ones. This works because a purchase leaves the
        // shop open.
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(testsupport::tapNode("Panel_Main/Node_Row" + std::to_string(i) + "/Button_Buy", shop->root()));
        EXPECT_EQ(java().messages(), c.requests);
        EXPECT_NE(home()->getChildByName(c.shop), nullptr) << "stays open";
        ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Close", shop->root()));
        advance(0.5);
        EXPECT_EQ(home()->getChildByName(c.shop), nullptr);
        EXPECT_EQ(java().messages(), c.requests) << "closing sends nothing";
    }
}

TEST_F(DiceJourneyRewardsScreensTest, DeliveredPacksOpenTheirPopupsGrantedOncePerPurchase) {
    auto* board = openBoard();
    ASSERT_TRUE(board);
    struct Case { int item; const char* popup; int dice; };
    for (const Case& c : {Case{43, "DiceJourneySuperDiceOfferPopup", 6}, Case{44, "DiceJourneySuperDiceOfferPopup", 12},
                          Case{40, "DiceJourneyCoinsCompletePopup", 5}, Case{41, "DiceJourneyCoinsCompletePopup", 9},
                          Case{42, "DiceJourneyDiceCompletePopup", 5}, Case{45, "DiceJourneyDiceCompletePopup", 5}}) {
        SCOPED_TRACE(c.item);
        const int dice = journeyDiceCount();
        // The same item is marked twice before one payment call, so purchases have to be counted.
        // Item 44, for example, must give 2 x 12 = 24 dice.
        markItemBought(c.item, true);
        markItemBought(c.item, true);
        EXPECT_EQ(payDiceJourneyPurchases(home()), 2);
        EXPECT_FALSE(isItemBought(c.item));
        EXPECT_EQ(journeyDiceCount(), dice + 2 * c.dice) << "two purchases, two grants";
        int popups = 0;
        // Both popups carry the same name, so they are counted over the children and told apart by
        // type and item.
        for (const auto& child : home()->getChildren())
            if (child->getName() == kJourneyPackName) {
                EXPECT_STREQ(child->typeName(), c.popup);
                EXPECT_EQ(dynamic_cast<DiceJourneyPackPopup*>(child.get())->item(), c.item);
                ++popups;
            }
        EXPECT_EQ(popups, 2);
        // Read before any time passes: the payment itself has to refresh the dice count on the
        // open board.
        EXPECT_EQ(textOf(testsupport::nodeAt("Panel_Main/Node_Dice/Text_DiceCount", board->root())), std::to_string(journeyDiceCount()));
        advance(0.5);
        // Closes the pack popups from the front until none is left. The next case counts popups by
        // this name, so a leftover would be counted with its own.
        while (auto* p = dynamic_cast<Popup*>(testsupport::frontChildNamed(home(), kJourneyPackName))) {
            ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Ok", p->root()));
            advance(0.5);
        }
        EXPECT_EQ(payDiceJourneyPurchases(home()), 0) << "nothing pending is paid again";
    }
    // Every pack extended its window (a few seconds of popups went by).
    EXPECT_NEAR(superPackSecondsLeft(), 4 * 1800, 30);
    EXPECT_NEAR(extraCoinsSecondsLeft(), 4 * 1800, 30);
}

}  // namespace
}  // namespace game
