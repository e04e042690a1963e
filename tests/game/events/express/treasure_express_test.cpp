// The treasure express: its record, spin rule, restart and delivery, its board in the real home
// scene, its icon and its level-win panel on the real win screen.
#include <set>
#include <vector>

#include "../common/wheel_test_util.h"
#include "engine/platform/random.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/app/popup.h"
#include "game/app/popup_routing.h"
#include "game/app/random_helpers.h"
#include "game/app/text_tables.h"
#include "game/app/string_pool.h"
#include "game/events/express/treasure_express_level.h"
#include "game/events/express/treasure_express_panel.h"
#include "game/events/express/treasure_express_state.h"
#include "game/events/express/treasure_express_ui.h"
#include "game/level/level_end_popups.h"
#include "game/level/level_scene.h"
#include "game/progress/hud/ten_ticket_win_panel.h"
#include "game/progress/hud/ticket_pool.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/store/coin_store_state.h"

namespace game {
namespace {

using wheel_test::tap;

// Reads both text node types. A null node or another type gives a question mark, so a wrong node
// shows up as a failed comparison instead of a crash.
std::string textOf(const engine::Node* n) {
    if (auto* t = dynamic_cast<const engine::ui::Text*>(n)) return t->getString();
    if (auto* t = dynamic_cast<const engine::ui::TextBMFont*>(n)) return t->getString();
    return "?";
}
// A text as written, before its line breaks.
std::string flat(std::string s) {
    std::erase(s, '\n');
    return s;
}
// Null and nodes that are not buttons count as disabled, so a true result also proves that the
// button exists.
bool enabled(const engine::Node* n) {
    auto* b = dynamic_cast<const engine::ui::Button*>(n);
    return b && b->isEnabled();
}

// Scripted rand(): the values in order, then 0.
std::function<int()> draws(std::vector<int> values) {
    // The cursor is shared because std::function copies its callable: copies made while passing it
    // along go on through one sequence instead of each starting again.
    auto at = std::make_shared<std::size_t>(0);
    return [values, at] { return *at < values.size() ? values[(*at)++] : 0; };
}

// Gives each test an open event window, the guide step set to 9 and a freshly loaded record. Tests
// write a record as text, act through the state functions or the home scene, then compare either
// the getters or the stored text.
class TreasureExpress : public wheel_test::WheelScreenTest {
protected:
    void SetUp() override {
        WheelScreenTest::SetUp();
        setActivityEndTime(kActivityTreasureExpress, now() + 40000);
        store().setInt("te_guide", 9);
        store().setString("treasure_express_config", "");
        // The load has to follow the write, since the getters answer from the loaded record.
        loadTreasureExpressRecord();
    }
    // A record as stored: tickets, free restarts, light, loaded, four carriages, run count.
    void setRecord(const std::string& text) {
        store().setString("treasure_express_config", text);
        loadTreasureExpressRecord();
    }
    // Reads the store rather than the loaded record, so a comparison with it proves that the
    // change was saved.
    std::string stored() { return store().getString("treasure_express_config"); }
    // Goes the player's way: home scene, event icon, tap, then one second for the board to open.
    // Returns null when the icon is missing, so callers assert the result before using it.
    TreasureExpressPanel* openBoard() {
        if (!home_) enterHome();
        auto* icon = dynamic_cast<TreasureExpressIcon*>(findIcon());
        EXPECT_NE(icon, nullptr);
        if (!icon) return nullptr;
        EXPECT_TRUE(tap(icon->button()));
        advance(1);
        return board();
    }
    TreasureExpressPanel* board() {
        return dynamic_cast<TreasureExpressPanel*>(home_->getChildByName(poolString(kExpressBoardName)));
    }
    engine::Node* findIcon() {
        // The column can hold icons of other events, so the search goes by type.
        for (const auto& c : home_->eventIconColumn()->getChildren())
            if (dynamic_cast<TreasureExpressIcon*>(c.get())) return c.get();
        return nullptr;
    }
};

// ---- record and rules ----

TEST_F(TreasureExpress, NewRunAndTheRunCountsParity) {
    // Each field differs from its starting value, so the text after the reset shows that all of
    // them were written: 10 tickets, one free restart, the light at 8, an empty train, and the run
    // count raised from 0 to 1.
    setRecord("3*0*4*2*1*2*3*4*0");
    treasureExpressResetRound();
    EXPECT_EQ(stored(), "10*1*8*0*0*0*0*0*1");
    // Run 1 (odd): the odd table, request 83, the dearer price.
    EXPECT_EQ(treasureExpressPrizeCount(2), 50000);
    EXPECT_EQ(treasureExpressPrizeCount(11), 10);
    EXPECT_EQ(treasureExpressPurchaseRequest(), 83);
    EXPECT_EQ(treasureExpressPrice(), "US$6.99");
    // The second reset makes the run count even, which switches prize table, purchase request and
    // price together.
    treasureExpressResetRound();
    EXPECT_EQ(treasureExpressRunCount(), 2);
    EXPECT_EQ(treasureExpressPrizeCount(2), 20000);
    EXPECT_EQ(treasureExpressPurchaseRequest(), 82);
    EXPECT_EQ(treasureExpressPrice(), "US$2.99");
    // The ring has positions 0 to 11. Just outside it, the item lookup gives -1 and the count
    // lookup 0.
    EXPECT_EQ(treasureExpressPrizeItem(12), -1);
    EXPECT_EQ(treasureExpressPrizeCount(-1), 0);

    setRecord("x");
    EXPECT_EQ(treasureExpressTickets(), 0) << "a broken record reads as zeros";
    addTreasureExpressTickets(-5);
    EXPECT_EQ(treasureExpressTickets(), 0) << "never below 0";
    // The light at -4 and a loaded count of 9 are both brought into range on reading, to 0 and 4.
    setRecord("1*1*-4*9*0*0*0*0*0");
    EXPECT_EQ(treasureExpressPosition(), 0) << "a light off the ring stands at 0";
    EXPECT_EQ(treasureExpressCollectedCount(), 4);
}

// The light moves 25 + a steps round 12 positions: from 8 with a = 0 that is 33, so it stops at 9.
// Positions 2 and 8 hold the coin prizes. With none loaded, two plain prizes force one on a draw
// below 50 and three force one in every case.
TEST_F(TreasureExpress, SpinRuleForcesACoinPrizeIntoTheTrain) {
    struct Case { const char* record; std::vector<int> draws; int a; int stop; const char* why; };
    const Case kCases[] = {
        {"10*1*8*0*0*0*0*0*1", {0}, 0, 9, "25 moves from 8"},
        {"10*1*5*2*0*1*0*0*1", {3, 49, 1}, 14, 8, "two plain prizes, the 50% draw forces"},
        {"10*1*5*2*0*1*0*0*1", {3, 50}, 3, 9, "two plain prizes, the draw does not force"},
        {"10*1*5*2*2*1*0*0*1", {3, 0, 0}, 3, 9, "a coin prize loaded: never forced"},
        {"10*1*7*3*0*1*3*0*1", {5, 0}, 6, 2, "three plain prizes: always forced"},
        {"10*1*7*3*0*1*3*0*1", {5, 1}, 12, 8, "three plain prizes: the other coin prize"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        setRecord(c.record);
        // The first draw is the free offset, replaced when a coin prize is forced; a last draw
        // then picks between 2 and 8. The forced rows fit stop - light + 11: for light 5 and stop
        // 8 that is 14, so 39 moves, three laps and three steps.
        const int a = chooseTreasureExpressOffset(draws(c.draws));
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(treasureExpressStop(treasureExpressPosition(), a), c.stop);
    }
    // The fixed seed keeps the run repeatable. The light takes every position of the ring, and the
    // exact set demands both that nothing but 2 and 8 comes up and that each of them does.
    engine::Random::seed(3);
    std::set<int> stops;
    for (int i = 0; i < 200; ++i) {
        setRecord("10*1*" + std::to_string(i % 12) + "*3*0*1*3*0*1");
        stops.insert(treasureExpressStop(i % 12, chooseTreasureExpressOffset([] { return randomInt(); })));
    }
    EXPECT_EQ(stops, (std::set<int>{2, 8}));
}

// A spin costs 10 tickets and is complete in the store before any light runs: the light goes from
// 8 to 9, the second carriage takes 9 and the count becomes 2. Both refusals, too few tickets and
// a full train, must cost nothing.
TEST_F(TreasureExpress, SpinIsStoredAtThePressOrRefused) {
    setRecord("10*1*8*1*5*0*0*0*1");
    const ExpressSpin spin = spinTreasureExpressStored(draws({0}));
    ASSERT_EQ(spin.result, ExpressSpin::Result::Spun);
    EXPECT_EQ(spin.carriage, 1);
    EXPECT_EQ(stored(), "0*1*9*2*5*9*0*0*1") << "tickets, light, carriage and count in one save";
    EXPECT_EQ(spinTreasureExpressStored(draws({0})).result, ExpressSpin::Result::TooFew);
    EXPECT_EQ(stored(), "0*1*9*2*5*9*0*0*1");
    // With 40 tickets the price is covered, so only the four loaded carriages can cause this
    // refusal.
    setRecord("40*1*8*4*1*2*3*4*1");
    EXPECT_EQ(spinTreasureExpressStored(draws({0})).result, ExpressSpin::Result::Full);
    EXPECT_EQ(treasureExpressTickets(), 40);
}

// The counter of free restarts keeps falling below zero, and each restart from 0 or lower costs
// 2000 coins. One coin short is refused and leaves the counter, the coins and the train as they
// were.
TEST_F(TreasureExpress, RestartIsFreeOnceThenCosts2000) {
    struct Case { int free, coins; ExpressRestart result; int freeAfter, coinsAfter; };
    const Case kCases[] = {
        {1, 0, ExpressRestart::Done, 0, 0},
        {0, 2000, ExpressRestart::Done, -1, 0},
        {-1, 5000, ExpressRestart::Done, -2, 3000},
        {0, 1999, ExpressRestart::NeedsCoins, 0, 1999},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.free);
        setRecord("0*" + std::to_string(c.free) + "*8*4*1*2*3*4*2");
        // Adding the difference sets the balance to exactly the row's amount, whatever the row
        // before left.
        addCoins(c.coins - getCoins());
        EXPECT_EQ(restartTreasureExpress(), c.result);
        EXPECT_EQ(treasureExpressFreeRestarts(), c.freeAfter);
        EXPECT_EQ(getCoins(), c.coinsAfter);
        EXPECT_EQ(treasureExpressCollectedCount(), c.result == ExpressRestart::Done ? 0 : 4);
    }
    // Three loaded carriages are not a full train, so even the unused free restart is refused and
    // not spent.
    setRecord("0*1*8*3*1*2*3*4*2");
    EXPECT_EQ(restartTreasureExpress(), ExpressRestart::NotFull);
}

// In even run 2, position 2 pays 20000 coins, position 8 pays 10000 and position 5 gives five of
// item 2. The carriage holding -3 is off the ring and pays nothing.
TEST_F(TreasureExpress, DeliveryWithTheBoardClosedPaysOnceAndEmptiesTheTrain) {
    enterHome();
    setRecord("0*1*8*4*2*5*8*-3*2");
    const int coins = getCoins();
    const int boosters = getItemCount(2);
    markItemBought(kTreasureExpressItemEven, true);
    checkPurchases(home_);
    EXPECT_EQ(getCoins(), coins + 20000 + 10000);
    EXPECT_EQ(getItemCount(2), boosters + 5);
    EXPECT_EQ(treasureExpressCollectedCount(), 0) << "stored empty with the payment";
    EXPECT_FALSE(isItemBought(kTreasureExpressItemEven));
    auto* result = dynamic_cast<TreasureExpressResultPopup*>(home_->getChildByName(kExpressResultName));
    ASSERT_NE(result, nullptr);
    // The bought flag is cleared and the train is empty after the first pass, so a second one
    // finds nothing to pay.
    checkPurchases(home_);
    EXPECT_EQ(getCoins(), coins + 30000) << "paid once";
    advance(1);
    // Closing the popup must not touch the coins, because the payment is stored before the popup
    // is shown.
    ASSERT_TRUE(tap("Root/Panel_Main/Panel_Content/Button_Action", result));
    advance(1);
    EXPECT_EQ(home_->getChildByName(kExpressResultName), nullptr);
    EXPECT_EQ(getCoins(), coins + 30000) << "the popup only shows";
}

// ---- board, icon ----

TEST_F(TreasureExpress, IconBadgeAndOneBoardPerTap) {
    // The badge counts whole spins: 27 tickets at 10 each show 2.
    setRecord("27*1*8*0*0*0*0*0*1");
    enterHome();
    auto* icon = dynamic_cast<TreasureExpressIcon*>(findIcon());
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->badge()->isVisible());
    EXPECT_EQ(textOf(icon->badgeText()), "2");
    addTreasureExpressTickets(-18);
    // The icon is not told of the change; the wait gives it time to refresh by itself.
    advance(1.1);
    EXPECT_FALSE(icon->badge()->isVisible()) << "9 tickets: no whole spin";
    ASSERT_TRUE(tap(icon->button()));
    advance(0.5);
    // Asks for the board a second time while the first is open; the loop then counts the boards
    // among the home scene's children.
    icon->openScreen();
    int boards = 0;
    for (const auto& c : home_->getChildren()) boards += dynamic_cast<TreasureExpressPanel*>(c.get()) != nullptr;
    EXPECT_EQ(boards, 1);
}

// Two loaded carriages leave both buying and restarting disabled, since each needs a full train.
// The carriages store ring positions, so the labels come from the prize table of the current run:
// position 8 reads 30,000 in odd run 1.
TEST_F(TreasureExpress, BoardLabelsAndRestartButton) {
    setRecord("0*1*8*2*8*1*0*0*1");
    TreasureExpressPanel* b = openBoard();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(textOf(b->positionLabel(0)), "X3");
    EXPECT_EQ(textOf(b->positionLabel(2)), "50,000");
    EXPECT_EQ(textOf(b->carriageLabel(0)), "30,000") << "a coin prize without the x";
    EXPECT_EQ(textOf(b->carriageLabel(1)), "x4");
    EXPECT_FALSE(b->carriageLabel(2)->isVisible());
    EXPECT_EQ(textOf(b->buyButton()->getChildByName("Text")), "US$6.99");
    EXPECT_FALSE(b->restartPrice()->isVisible());
    EXPECT_EQ(textOf(b->restartFree()), "1/1");
    EXPECT_FALSE(enabled(b->buyButton()));
    EXPECT_FALSE(enabled(b->restartButton()));
    EXPECT_EQ(b->light()->getPosition(), b->position(8)->getPosition());

    // The new record has a full train, no free restart and an even run. Loading it does not redraw
    // the open board, so the refresh has to be called before the labels are read.
    setRecord("0*0*8*4*8*1*3*5*2");
    b->refreshTreasureExpressPanel();
    EXPECT_EQ(textOf(b->positionLabel(2)), "20,000");
    EXPECT_TRUE(b->restartPrice()->isVisible());
    EXPECT_FALSE(b->restartFree()->isVisible());
    EXPECT_FALSE(b->restartLabel()->isVisible());
    EXPECT_TRUE(enabled(b->buyButton()));
    EXPECT_TRUE(enabled(b->restartButton()));
}

// The spin settles the record at the press, and the light only plays it out. The stop can
// therefore be read from the first carriage while the light is still running, and closing stays
// disabled until the run is over.
TEST_F(TreasureExpress, SpinRunsTheLightAndFillsTheNextCarriage) {
    setRecord("19*1*8*0*0*0*0*0*1");
    TreasureExpressPanel* b = openBoard();
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(tap(b->spinButton()));
    ASSERT_TRUE(b->isLightRunning());
    const int stop = treasureExpressCollectedAt(0);
    EXPECT_EQ(treasureExpressTickets(), 9) << "paid at the press";
    EXPECT_EQ(treasureExpressCollectedCount(), 1) << "the prize is stored at the press";
    EXPECT_EQ(treasureExpressPosition(), stop);
    EXPECT_EQ(textOf(b->ticketCount()), "x9");
    EXPECT_FALSE(enabled(b->closeButton()));
    EXPECT_FALSE(b->carriageLabel(0)->isVisible()) << "the carriage fills when the icon arrives";
    // Seven seconds cover the longest run of 36 moves, about 4.2 s at the step times checked in
    // LastStepsSlowDown, and the flight of the prize icon to its carriage.
    advance(7);
    EXPECT_FALSE(b->isLightRunning());
    // The first carriage is empty before the spin, so no prize is forced and the offset stays
    // within 0 to 11, which gives 25 to 36 moves.
    EXPECT_GE(b->lightMoves(), 25);
    EXPECT_LE(b->lightMoves(), 36);
    EXPECT_EQ(b->lightPosition(), stop);
    EXPECT_EQ(b->light()->getPosition(), b->position(stop)->getPosition());
    EXPECT_TRUE(b->carriageLabel(0)->isVisible());
    EXPECT_TRUE(enabled(b->closeButton()));
    // Nine tickets: the toast, nothing changes.
    ASSERT_TRUE(tap(b->spinButton()));
    EXPECT_FALSE(b->isLightRunning());
    advance(0.5);
    EXPECT_TRUE(b->toast()->isVisible());
    EXPECT_EQ(flat(textOf(b->toast()->getChildByName("Text"))), localizedFromCatalog(kExpressCatalog, 15));
    EXPECT_EQ(treasureExpressTickets(), 9);
}

// Passes a made-up spin straight to the board, so the number of moves is fixed at 25 and no ticket
// is paid. The time of each move is then collected frame by frame.
TEST_F(TreasureExpress, LastStepsSlowDown) {
    setRecord("10*1*8*0*0*0*0*0*1");
    TreasureExpressPanel* b = openBoard();
    ASSERT_NE(b, nullptr);
    ExpressSpin spin;
    spin.result = ExpressSpin::Result::Spun;
    spin.from = 8;
    spin.offset = 0;
    spin.stop = 9;
    b->spinTreasureExpress(spin);
    // The time of each move, frame by frame.
    std::vector<double> at;
    double t = 0;
    int seen = b->lightMoves();
    // The first move is already counted when the call returns, so it goes in at time 0 and the
    // loop adds the other 24.
    at.push_back(0);
    // The limit of 10 s ends the loop when the light never stops, leaving the size check to report
    // it.
    while (b->isLightRunning() && t < 10) {
        advanceFrames(1);
        t += 1.0 / 60;
        if (b->lightMoves() != seen) {
            seen = b->lightMoves();
            at.push_back(t);
        }
    }
    ASSERT_EQ(at.size(), 25u) << "a + 25 moves";
    EXPECT_EQ(b->lightPosition(), 9);
    // Move i runs with s = 25 - i steps left and lasts 3 d: 0.075 s down to s = 7, then 0.15 ... 0.525 s.
    const double frame = 1.0 / 60;
    // Traced: i = 18 gives s = 7 and 0.075 s, i = 19 gives s = 6 and 0.15 s, and i = 24 gives s =
    // 1 and 0.525 s. Moves are seen only at frame ends, hence the tolerance of two frames.
    for (std::size_t i = 1; i < at.size(); ++i) {
        const int s = 25 - static_cast<int>(i);
        EXPECT_NEAR(at[i] - at[i - 1], s >= 7 ? 0.075 : (8 - s) * 0.075, 2 * frame) << "move " << i;
    }
}

// Follows a full train from the refused spin through purchase and popup to the empty train's
// return. The record is emptied with the payment, while the board goes on showing the old load
// until the train is out of sight.
TEST_F(TreasureExpress, FullTrainIsBoughtAndTravelsEmpty) {
    setRecord("10*1*8*4*1*2*8*3*1");
    TreasureExpressPanel* b = openBoard();
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(tap(b->spinButton()));
    advance(0.5);
    EXPECT_EQ(flat(textOf(b->toast()->getChildByName("Text"))), localizedFromCatalog(kExpressCatalog, 14));
    EXPECT_EQ(treasureExpressTickets(), 10);
    ASSERT_TRUE(tap(b->buyButton()));
    // Tapping buy only sends the request of odd run 1; nothing is paid until the bought flag is
    // set and checkPurchases runs.
    EXPECT_EQ(java().messages().back(), 83);

    const int coins = getCoins();
    markItemBought(kTreasureExpressItemOdd, true);
    checkPurchases(home_);
    EXPECT_EQ(getCoins(), coins + 50000 + 30000);
    EXPECT_EQ(treasureExpressCollectedCount(), 0);
    EXPECT_TRUE(b->carriageLabel(3)->isVisible()) << "the paid train shows until it leaves";
    // The button follows the record, which is already empty, not the carriages still on show.
    EXPECT_FALSE(enabled(b->buyButton()));
    advance(1);
    auto* result = home_->getChildByName(kExpressResultName);
    ASSERT_NE(result, nullptr);
    // Closing the result popup is what sets the train off, so the travel checks have to come after
    // this tap.
    ASSERT_TRUE(tap("Root/Panel_Main/Panel_Content/Button_Action", result));
    advance(0.5);
    EXPECT_TRUE(b->isTrainTravelling());
    EXPECT_FALSE(enabled(b->closeButton()));
    advance(2.5);
    EXPECT_FALSE(b->carriageLabel(3)->isVisible()) << "empty once out of sight";
    advance(2);
    EXPECT_FALSE(b->isTrainTravelling());
    // The train must come to rest where the board expects it, with spinning and closing enabled
    // again.
    EXPECT_FLOAT_EQ(b->train()->getPositionX(), 431);
    EXPECT_TRUE(enabled(b->spinButton()));
    EXPECT_TRUE(enabled(b->closeButton()));
    EXPECT_FALSE(enabled(b->buyButton()));
    EXPECT_FALSE(enabled(b->restartButton()));
    // Closing the popup and the journey of the train add nothing to the payment made earlier.
    EXPECT_EQ(getCoins(), coins + 50000 + 30000);
}

// ---- level ----

class TreasureExpressLevel : public TreasureExpress {
protected:
    // The level's HUD pool starts at 0; then the collected tickets, then the win screen.
    TenTicketWinPanel* winScreenPanel(int collected) {
        auto scene = LevelScene::create();
        EXPECT_TRUE(scene);
        engine::Director::instance().replaceSceneNow(scene);
        // Must come after the scene is created, because the level start sets the pool to 0, and
        // before the win screen, which moves the count into the record.
        TreasureExpressTicketPool::count = collected;
        auto win = Popup::create<WinStreakPanel>(scene.get(), 100);
        EXPECT_TRUE(win);
        scene->addChild(win.get(), 10);
        // The member keeps a reference to the win screen, so the panel returned as a plain pointer
        // stays valid while the test reads it.
        win_ = win;
        return dynamic_cast<TenTicketWinPanel*>(win->getChildByName(poolString(kExpressWinPanelName)));
    }
    engine::RefPtr<WinStreakPanel> win_;
};

// The bar shows tickets within the current ten, and the badge shows the full tens. It travels from
// the old remainder to the new one in 1 s, wrapping at 100: 5 held and 7 collected make 12, so it
// covers 70 percent and ends at 20 with badge 1.
TEST_F(TreasureExpressLevel, WinPanelBanksOnceAndRunsItsBar) {
    // probe: seconds after the 47/60 s start and the bar's percent then (negative: nothing moves).
    struct Case { int held, collected; double probe; float atProbe, end; const char* label; const char* badge; };
    const Case kCases[] = {
        {5, 7, 2.5 / 7, 75, 20, "2/10", "1"},  // 50 -> 100 in 5/7 s, then 0 -> 20 in 2/7 s
        {4, 3, 0.5, 55, 70, "7/10", ""},       // straight to 70 in 1 s
        {0, 10, 0.5, 50, 0, "0/10", "1"},      // one full lap
        {27, 0, -1, 70, 70, "7/10", "2"},
        {9, 0, -1, 90, 90, "9/10", ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.held);
        setRecord(std::to_string(c.held) + "*1*8*0*0*0*0*0*1");
        TenTicketWinPanel* panel = winScreenPanel(c.collected);
        ASSERT_NE(panel, nullptr);
        // The total is checked before time advances: banking happens when the win screen is built
        // and does not wait for the bar.
        EXPECT_EQ(treasureExpressTickets(), c.held + c.collected);
        EXPECT_EQ(TreasureExpressTicketPool::count, 0) << "banked once";
        auto* bar = dynamic_cast<engine::ui::LoadingBar*>(panel->bar());
        ASSERT_NE(bar, nullptr);
        if (c.probe > 0) {
            // Waits out the start delay, then reads the bar in mid-travel. The tolerance of 4
            // percent allows for the probe falling between two frames.
            advance(47.0 / 60 + c.probe);
            EXPECT_NEAR(bar->getPercent(), c.atProbe, 4);
        }
        // Two more seconds are longer than the whole 1 s travel, so the bar has reached its end in
        // every row.
        advance(2);
        EXPECT_FLOAT_EQ(bar->getPercent(), c.end);
        EXPECT_EQ(textOf(panel->counter()), c.label);
        EXPECT_EQ(panel->badge()->isVisible(), *c.badge != 0);
        if (*c.badge) {
            EXPECT_EQ(textOf(panel->badgeText()), c.badge);
        }
    }
}

// The pool is checked as visible first, so the later hidden state must come from the window
// closing during the level.
TEST_F(TreasureExpressLevel, ClosedWindowAddsNoPanelAndHidesThePool) {
    auto scene = LevelScene::create();
    engine::Director::instance().replaceSceneNow(scene);
    ASSERT_NE(TreasureExpressTicketPool::pool().holder(), nullptr);
    EXPECT_TRUE(TreasureExpressTicketPool::pool().holder()->isVisible());
    setActivityEndTime(kActivityTreasureExpress, now() - 10);
    // The end time now lies in the past, and this call applies that to the pool holder.
    refreshTreasureExpressPoolVisibility();
    EXPECT_FALSE(TreasureExpressTicketPool::pool().holder()->isVisible());
    // Tickets collected after the window closed still add to the count, although nothing of the
    // pool can be seen.
    flyTreasureExpressTicketToPool({300, 300}, 4);
    EXPECT_EQ(TreasureExpressTicketPool::count, 4) << "an invisible pool still counts";
    auto win = Popup::create<WinStreakPanel>(scene.get(), 100);
    ASSERT_TRUE(win);
    EXPECT_EQ(win->getChildByName(poolString(kExpressWinPanelName)), nullptr);
}

}  // namespace
}  // namespace game
