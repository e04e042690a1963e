// The open box: record rules, the key box, openings and boards, the pass claim, the sale delivery,
// the grand prize count and the level's win panel and icon badge.
#include <vector>

#include "game/progress/progress_test_util.h"
#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/app/popup_routing.h"
#include "game/events/openbox/open_box_level.h"
#include "game/events/openbox/open_box_state.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/app/packed_record.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/store/coin_store_state.h"

namespace game {
namespace {

// Reads plain text labels only. Null or another node type gives "?", which fails the comparison
// instead of crashing.
std::string textOf(const engine::Node* n) {
    if (auto* t = dynamic_cast<const engine::ui::Text*>(n)) return t->getString();
    return "?";
}

// Fixture for the rules behind the screens. Most tests set a record, call one state function and
// read the record back, with no panel open. The draws are passed in as arguments, so each outcome
// is fixed by the test and not by chance.
class OpenBoxTest : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        setActivityEndTime(kActivityOpenBox, now() + 300000);
        openBoxResetRound();
    }
    void TearDown() override {
        engine::Director::instance().end();
        StateTest::TearDown();
    }
    // Goes through the stored text, so the loader's rules apply to each test's data. A list such
    // as {0, 1} means no tickets, stage 1 and, since the rest becomes 0, no box on the board;
    // tests that open boxes must list the states from index 9 on.
    void setRecord(std::vector<std::int32_t> v) {
        v.resize(17, 0);
        store().setString("open_box_config", PackedRecord::format(v));
        loadOpenBoxConfig();
    }
};

TEST_F(OpenBoxTest, RecordOpeningsCostsRevealResetAndLoader) {
    // x is how many openings the tickets pay for in a row, y the tickets left over and z the cost
    // of the next opening.
    struct Case { int stage, tickets; float x, y, z; };
    // Stages 1 to 8 cost as many tickets as their number, and after 8 the count goes back to 1.
    // Stage 3 with 10 tickets: 3 + 4 = 7 pays two openings, 3 are left and the next costs 5. Stage
    // 8 with 12: 8 + 1 + 2 = 11 pays three, 1 is left and the next costs 3. A full round costs 36,
    // so 72 tickets pay 16 openings.
    for (const Case c : {Case{3, 10, 2, 3, 5}, Case{8, 12, 3, 1, 3}, Case{1, 0, 0, 0, 1}, Case{1, 36, 8, 0, 1},
                         Case{1, 72, 16, 0, 1}}) {
        setRecord({c.tickets, c.stage});
        const auto o = openBoxAffordableOpenings();
        EXPECT_FLOAT_EQ(o.x, c.x) << c.stage << " " << c.tickets;
        EXPECT_FLOAT_EQ(o.y, c.y);
        EXPECT_FLOAT_EQ(o.z, c.z);
    }
    // Stages below 1 cost the same as stage 1. Stage 9 costs 10 when asked for directly, although
    // the walk above never gets there because it wraps after 8.
    for (auto [stage, cost] : {std::pair{0, 1}, {-4, 1}, {1, 1}, {8, 8}, {9, 10}}) {
        setRecord({0, stage});
        EXPECT_EQ(openBoxTicketsNeeded(), cost) << stage;
    }
    // Board 1 needs a third box. The result is the new box's number counted from 1, while
    // openBoxBoxState counts from 0, so 3 means index 2.
    setRecord({0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 2, 0});
    EXPECT_EQ(openBoxRevealNextBox(), 3);
    EXPECT_EQ(openBoxBoxState(1), 1) << "opened boxes close again";
    // Board 2 also has three boxes and three are present, so none is added and the result is -1.
    setRecord({0, 1, 0, 2, 0, 0, 0, 0, 0, 1, 1, 1});
    EXPECT_EQ(openBoxRevealNextBox(), -1);

    // The reset sets 2 tickets, stage 1 and two closed boxes and clears keys and board, but keeps
    // the tutorial step at index 5, here 4, so a new round does not replay the tutorial.
    setRecord({9, 3, 5, 7, 0, 4});
    openBoxResetRound();
    EXPECT_EQ(store().getString("open_box_config", ""), "2*1*0*0*0*4*0*0*0*1*1*0*0*0*0*0*0");

    // One lone value is not accepted as a record: everything reads 0, even the tickets. Two values
    // are enough, as the next case shows, and the missing ones become 0.
    store().setString("open_box_config", "7");
    loadOpenBoxConfig();
    EXPECT_EQ(openBoxRecordValues(), std::vector<std::int32_t>(17, 0));
    store().setString("open_box_config", "7*1");
    loadOpenBoxConfig();
    EXPECT_EQ(openBoxTickets(), 7);
    EXPECT_EQ(openBoxStage(), 1);
    store().setString("open_box_config", "1*2*3*4*5*6*7*8*9*10*11*12*13*14*15*16*17*18*19");
    loadOpenBoxConfig();
    EXPECT_EQ(openBoxRecordValues().size(), 19u);
    saveOpenBoxConfig();
    // Box states past 2 read as 0 (not on the board); the slots past the table are kept.
    EXPECT_EQ(store().getString("open_box_config", ""), "1*2*3*4*5*6*7*8*9*0*0*0*0*0*0*0*0*18*19");

    setRecord({3, 1, 5});
    openBoxAddKeys(0);
    EXPECT_EQ(openBoxKeys(), 0) << "adding nothing empties the keys, as stored data has it";
    // Taking 5 from 3 tickets stops at 0 and does not go negative.
    openBoxAddTickets(-5);
    EXPECT_EQ(openBoxTickets(), 0);
    // 518400 s is six days. An end even one second further away counts as no running event and
    // gives -1; exactly six days is still valid.
    setActivityEndTime(kActivityOpenBox, now() + 518401);
    EXPECT_EQ(openBoxTimeLeft(), -1);
    setActivityEndTime(kActivityOpenBox, now() + 518400);
    EXPECT_EQ(openBoxTimeLeft(), 518400);
}

TEST_F(OpenBoxTest, KeyBoxByClosedBoxesAndDraw) {
    // The draws sit on both sides of each cut. With two closed boxes 39 is a key and 40 is not, 85
    // is not and 86 is; with three the lower cut moves to 29/30. With four the upper band is gone,
    // since 86 is plain. A single closed box is the key whatever the draw, so a board can always
    // be finished.
    struct Case { int closed; std::vector<int> keys, plain; };
    const Case kCases[] = {
        {1, {0, 50, 99}, {}},
        {2, {39, 86}, {40, 85}},
        {3, {29, 86}, {30, 85}},
        {4, {14}, {15, 86}},
        {5, {}, {0, 14, 99}},
    };
    for (const auto& c : kCases) {
        for (int u : c.keys) EXPECT_TRUE(openBoxIsKeyBox(c.closed, u, 0)) << c.closed << " u " << u;
        for (int u : c.plain) EXPECT_FALSE(openBoxIsKeyBox(c.closed, u, 0)) << c.closed << " u " << u;
    }
    // The third argument is the tutorial step. The table above passes 0 to keep it out of the way;
    // step 3 overrides the draw even with five closed boxes.
    EXPECT_TRUE(openBoxIsKeyBox(5, 50, 3)) << "the tutorial's step forces the key box";
}

TEST_F(OpenBoxTest, BoardsClearAddBoxesAndThe20thPaysTheGrandPrizeOnce) {
    store().setInt("gold_count", 0);
    // Board 0: an ordinary box first (u 50 with two closed), then the last box is the key box.
    setRecord({10, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1});
    auto first = openBoxOpen(0, 50, 0);
    ASSERT_TRUE(first.opened);
    EXPECT_FALSE(first.keyBox);
    EXPECT_EQ(getCoins(), 300) << "paid with the opening";
    EXPECT_EQ(openBoxTickets(), 9);
    // There are tickets enough and a draw of 0 would give a key box, so only the box's opened
    // state can refuse this.
    EXPECT_EQ(openBoxOpen(0, 0, 0).opened, false) << "an opened box opens nothing";
    // A draw of 50 was plain a moment ago but is the key now, as this is the only closed box left.
    // Stage 2 costs 2 tickets, hence 9 to 7.
    auto key = openBoxOpen(1, 50, 0);
    ASSERT_TRUE(key.keyBox);
    EXPECT_EQ(openBoxTickets(), 7);
    EXPECT_EQ(key.addedBox, 3) << "board 1 has three boxes";
    EXPECT_EQ(openBoxBoxState(2), 1);
    EXPECT_EQ(openBoxBoard(), 1);
    EXPECT_EQ(openBoxKeys(), 1);
    EXPECT_EQ(getCoins(), 300 + 1000 + 2000) << "key coins and the board's coins";

    // Board 1 cleared at once: board 2 has three boxes too.
    auto second = openBoxOpen(0, 0, 0);
    ASSERT_TRUE(second.keyBox);
    EXPECT_EQ(second.addedBox, -1);

    // Board 19: the grand prize with the record change, the boards from the first.
    setRecord({10, 8, 4, 19, 0, 0, 0, 0, 0, 1, 2, 2, 2, 2, 2, 2, 2});
    store().setInt("gold_count", 0);
    // The function returns a reference to shared state. Cleared here so that the true below can
    // only come from this opening.
    openBoxPassAll() = false;
    auto last = openBoxOpen(0, 0, 95);
    ASSERT_TRUE(last.grandPrize);
    EXPECT_TRUE(openBoxPassAll());
    EXPECT_EQ(openBoxBoard(), 0);
    EXPECT_EQ(openBoxStage(), 1);
    EXPECT_EQ(std::vector<std::int32_t>(openBoxRecordValues().begin() + 9, openBoxRecordValues().begin() + 17),
              (std::vector<std::int32_t>{1, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(getCoins(), 4000 + 100000) << "board 19's first reward is an item";

    // Too few tickets: nothing spent, nothing opened.
    setRecord({1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 1});
    // With two boxes closed a draw of 0 would be a key box, so the refusal comes from the tickets
    // alone: stage 2 costs 2 and there is 1.
    EXPECT_FALSE(openBoxOpen(0, 0, 0).opened);
    EXPECT_EQ(openBoxTickets(), 1);
    EXPECT_EQ(openBoxBoxState(0), 1);
}

TEST_F(OpenBoxTest, GrandPrizeCountUp) {
    // The steps are uneven: an equal share of 100000 over 120 would show 5833 at 7, not 5987. The
    // number can even pass the prize, 100209 at 119, and is exact only at 120, so it is for
    // display and must not be used as an amount to pay.
    for (auto [k, shown] : {std::pair{7, 5987}, {9, 8209}, {119, 100209}, {120, 100000}})
        EXPECT_EQ(openBoxGrandPrizeShown(100000, k), shown) << k;
}

TEST_F(OpenBoxTest, PassClaimsGrantInOrderAndRestartAtTheTenthExtraRow) {
    setRecord({0, 1, 3});
    const int tickets = openBoxTickets();
    auto got = claimOpenBoxPassRows();
    // Three keys reach three rows with two rewards each. They come in pairs, the extra row's
    // first, so index 4 is the extra reward of row 3.
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ(got[0].item, 64);
    EXPECT_EQ(got[0].count, 5) << "extra row 1 first";
    EXPECT_EQ(got[1].count, 2) << "then the first row's";
    EXPECT_EQ(got[4].count, 5000);
    EXPECT_EQ(openBoxTickets(), tickets + 7) << "granted with the claim";
    EXPECT_EQ(openBoxPassRowsClaimed(), 3);
    EXPECT_EQ(openBoxPassExtraRowsClaimed(), 3);
    EXPECT_TRUE(claimOpenBoxPassRows().empty()) << "nothing left to claim";

    // Thirteen keys with four rows of each kind claimed: rows 5 to 10 give 6 x 2 = 12 rewards.
    // Reaching the tenth extra row uses up ten keys and sets both claimed counts to 0. The 3 keys
    // left over belong to the new round and are not paid out by this call.
    setRecord({0, 1, 13, 0, 0, 0, 4, 4});
    got = claimOpenBoxPassRows();
    EXPECT_EQ(got.size(), 12u);
    EXPECT_EQ(openBoxKeys(), 3);
    EXPECT_EQ(openBoxPassRowsClaimed(), 0);
    EXPECT_EQ(openBoxPassExtraRowsClaimed(), 0);
}

TEST_F(OpenBoxTest, ASaleDeliveredWithTheScreenClosedPaysTheDoubledPack) {
    store().setInt("gold_count", 0);
    setRecord({0, 1});
    // Kept as starting values because, unlike the coins, these counts are not set by the test.
    const int extra = getItemCount(1), undo = getItemCount(2);
    markItemBought(kOpenBoxSaleItem, true);
    checkPurchases(scene());
    EXPECT_EQ(getCoins(), 24000);
    EXPECT_EQ(openBoxTickets(), 32);
    EXPECT_EQ(getItemCount(1), extra + 4);
    EXPECT_EQ(getItemCount(2), undo + 4);
    // Delivery clears the bought mark, which is what makes the second checkPurchases pay nothing.
    EXPECT_FALSE(isItemBought(kOpenBoxSaleItem));
    checkPurchases(scene());
    EXPECT_EQ(getCoins(), 24000) << "paid once";
}

TEST_F(OpenBoxTest, WinPanelAndIconBadge) {
    setRecord({0, 1});
    // The pool is static and so is shared between tests. Creating the panel moves its tickets into
    // the record and empties it, so a second panel would not add them again.
    OpenBoxTicketPool::count = 3;
    auto panel = OpenBoxWinTicketPanel::create();
    ASSERT_TRUE(panel);
    scene()->addChild(panel.get());
    EXPECT_EQ(openBoxTickets(), 3);
    EXPECT_EQ(OpenBoxTicketPool::count, 0);
    // The 3 tickets pay stages 1 and 2 (1 + 2), which gives the badge 2 and leaves 0 of the 3 that
    // stage 3 costs. The bar stood at 0 of 1 before, so it is at 0 % both times and has nothing to
    // animate.
    EXPECT_FALSE(panel->moves()) << "0 % before and after";
    EXPECT_EQ(textOf(panel->progressText()), "0/3");
    EXPECT_EQ(textOf(panel->badgeText()), "2");
    EXPECT_TRUE(panel->badge()->isVisible());

    // From stage 2, 5 tickets pay 2 + 3, so the badge shows 2 openings, not 5 tickets.
    setRecord({5, 2});
    auto icon = OpenBoxEventIcon::create();
    ASSERT_TRUE(icon);
    scene()->addChild(icon.get());
    icon->refreshOpenBoxEventIcon();
    EXPECT_TRUE(icon->badge()->isVisible());
    EXPECT_EQ(textOf(icon->badgeText()), "2");
    // One ticket does not pay stage 2's cost of 2. With no opening to offer the badge is hidden,
    // once the icon has been refreshed.
    setRecord({1, 2});
    icon->refreshOpenBoxEventIcon();
    EXPECT_FALSE(icon->badge()->isVisible());
}

}  // namespace
}  // namespace game
