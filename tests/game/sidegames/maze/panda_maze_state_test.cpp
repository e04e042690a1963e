// Panda maze record: loading, adders and their bounds, window and show rule, plays, round changes.
#include "game/sidegames/maze/panda_maze_state.h"

#include "game/app/settings_access.h"
#include "game/progress/items/item_inventory.h"
#include "game/app/packed_record.h"
#include "game/progress/progress_test_util.h"
#include "game/progress/rotation/event_rotation.h"

namespace {

// Checks the saved maze record through the game's own functions. A test stores a text and loads
// it, or starts from a round reset, then changes the record and reads it back. The record is one
// line of values parted by stars, and calls within a test build on the ones before them. Window
// ends are set relative to now(), so the edges can be tested to the second.
class PandaMazeTest : public progress_test::StateTest {
protected:
    void storeRecord(const std::string& text) {
        store().setString("panda_maze_config", text);
        game::loadPandaMazeConfig();
    }
    void endIn(std::int64_t seconds) { game::setActivityEndTime(game::kActivityPandaMaze, now() + seconds); }
};

TEST_F(PandaMazeTest, StoredTextLoadsPaddedAndKeepsExtraSlots) {
    // Missing or unreadable fields count as 0: in "5*x*2" the tickets read 5 and the x means not
    // started. A lone "7" without a star gives no tickets.
    const struct {
        const char* text;
        int tickets, started, slot97;
    } cases[] = {{"", 0, 0, 0}, {"7", 0, 0, 0}, {"5*1", 5, 1, 0}, {"5*x*2", 5, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        storeRecord(c.text);
        EXPECT_EQ(game::pandaMazeTickets(), c.tickets);
        EXPECT_EQ(game::pandaMazeStarted(), c.started != 0);
        EXPECT_EQ(game::pandaMazeValue(97), c.slot97);
    }
    // Slot 0 holds 1 and every later slot its own index. Adding a ticket changes the record, and
    // neither the count of 100 nor the value in slot 99 may suffer from it.
    std::string longer = "1";
    for (int i = 1; i < 100; ++i) longer += "*" + std::to_string(i);
    storeRecord(longer);
    game::pandaMazeAddTickets(1);
    EXPECT_EQ(game::PackedRecord::parse(store().getString("panda_maze_config")).size(), 100u);
    EXPECT_EQ(game::pandaMazeValue(99), 99);
}

TEST_F(PandaMazeTest, AddersStayInTheirBounds) {
    game::pandaMazeResetRound();
    // The reset gives 30 tickets, so a plain sum would be -20.
    game::pandaMazeAddTickets(-50);
    EXPECT_EQ(game::pandaMazeTickets(), 0);

    // The stash is capped at 12. The -2 then empties it, the next 10 makes 10 and the -1 empties
    // it again; plain capped sums would end at 11.
    game::pandaMazeAddPumpkinStash(10);
    game::pandaMazeAddPumpkinStash(5);
    EXPECT_EQ(game::pandaMazePumpkinStash(), 12);
    game::pandaMazeAddPumpkinStash(-2);
    game::pandaMazeAddPumpkinStash(10);
    game::pandaMazeAddPumpkinStash(-1);
    EXPECT_EQ(game::pandaMazePumpkinStash(), 0) << "a negative n empties the stash";

    // A negative step sends the index back to 0, not to 3 - 1 = 2.
    game::pandaMazeAddBuildIndex(3);
    game::pandaMazeAddBuildIndex(-1);
    EXPECT_EQ(game::pandaMazeBuildIndex(), 0);

    game::pandaMazeSetPandaCell(-4, 3);
    EXPECT_EQ(game::pandaMazePandaCell().row, -1);
    EXPECT_EQ(game::pandaMazePandaCell().col, 3);
    // Setting -7 stores 0, although a reset leaves an unused bag slot at -1.
    game::pandaMazeSetBagKind(2, -7);
    EXPECT_EQ(game::pandaMazeBagKind(2), 0);

    game::pandaMazeSetCellState(2, 3, 2);
    game::pandaMazeSetCellState(6, 9, 3);
    // Here -5 stores 0 in this one cell and the others keep their state, while the -1 further down
    // clears the other cells too.
    game::pandaMazeSetCellState(0, 0, -5);
    EXPECT_EQ(game::pandaMazeCellState(2, 3), 2);
    EXPECT_EQ(game::pandaMazeCellState(0, 0), 0);
    // Cells lie row by row, ten to a row, from slot kMazeCells: row 6, column 9 is 6 * 10 + 9 =
    // 69.
    EXPECT_EQ(game::pandaMazeValue(game::kMazeCells + 69), 3);
    game::pandaMazeSetCellState(0, 0, -1);
    EXPECT_EQ(game::pandaMazeCellState(2, 3), 0);
    EXPECT_EQ(game::pandaMazeCellState(6, 9), 0);
}

TEST_F(PandaMazeTest, TableRowsReadOnlyInRange) {
    // The third field is the layout and the last one the maze number. Values outside the tables,
    // such as layout 9 or number 7, fall back to 1 and 0.
    const struct {
        const char* text;
        int layout, number;
    } cases[] = {{"", 1, 0}, {"0*0*9*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*7", 1, 0},
                 {"0*0*4*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*2", 4, 2},
                 {"0*0*-3*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*-1", 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        storeRecord(c.text);
        EXPECT_EQ(game::pandaMazeLayoutNumber(), c.layout);
        EXPECT_EQ(game::pandaMazeNumber(), c.number);
        EXPECT_EQ(game::pandaMazeTicketCost(), 30);
    }
    EXPECT_EQ(game::pandaMazeCostAt(0), 6);
    EXPECT_EQ(game::pandaMazeBuildCost(0), 20);
    EXPECT_EQ(game::pandaMazeBuildCost(29), 1890);
    EXPECT_EQ(game::pandaMazeBuildCost(30), -1) << "no build after the last";
}

TEST_F(PandaMazeTest, WindowShowRuleAndPlays) {
    endIn(0);
    EXPECT_EQ(game::pandaMazeTimeLeft(), -1) << "the end second";
    // An end more than 777600 seconds (nine days) ahead also counts as closed.
    endIn(777601);
    EXPECT_EQ(game::pandaMazeTimeLeft(), -1);
    endIn(777600);
    EXPECT_EQ(game::pandaMazeTimeLeft(), 777600);

    game::pandaMazeResetRound();
    // Uses up the 30 tickets of the reset, so only the time left can allow showing.
    game::pandaMazeAddTickets(-30);
    endIn(172786);
    EXPECT_TRUE(game::pandaMazeMayShow()) << "early in the window, tickets or not";
    game::storeInt64("PandaMaze_run_showtime", now() - 900);
    EXPECT_FALSE(game::pandaMazeMayShow()) << "shown 15 minutes ago";
    game::storeInt64("PandaMaze_run_showtime", now() - 901);
    EXPECT_TRUE(game::pandaMazeMayShow());
    // The last show is still 901 seconds back, so this refusal comes from the missing tickets
    // alone.
    endIn(172785);
    EXPECT_FALSE(game::pandaMazeMayShow()) << "later only with a maze's tickets";
    game::pandaMazeAddTickets(30);
    EXPECT_TRUE(game::pandaMazeMayShow());
    endIn(0);
    EXPECT_FALSE(game::pandaMazeMayShow());

    // 30 + 65 = 95 tickets at 30 a play make 3 plays with 5 left over.
    game::pandaMazeAddTickets(65);
    EXPECT_EQ(game::pandaMazeTicketPlays(), (game::PandaMazePlays{3, 5, 30}));
}

TEST_F(PandaMazeTest, RoundAndMazeChangesKeepWhatTheyMust) {
    game::pandaMazeSetGuideStep(4);
    game::pandaMazeResetRound();
    EXPECT_EQ(game::pandaMazeTickets(), 30);
    EXPECT_EQ(game::pandaMazeLives(), 10);
    EXPECT_EQ(game::pandaMazePandaPose(), 11);
    EXPECT_EQ(game::pandaMazeBagKind(5), -1);
    EXPECT_EQ(game::pandaMazeGuideStep(), 4);

    game::addItemCount(game::kMazePumpkinItem, 3);
    game::pandaMazeAddCandies(40);
    game::pandaMazeAddPumpkinStash(6);
    game::pandaMazeSetStarted(1);
    game::pandaMazeSetBagKind(0, 11);
    game::pandaMazeAddBagCount(0, 500);
    game::pandaMazeSetCellState(3, 3, 1);
    // Leaves 6 lives, so the 10 read after the change proves a refill.
    game::pandaMazeAddLives(-4);

    game::pandaMazeNextMazeChange();
    EXPECT_EQ(game::pandaMazeNumber(), 1);
    EXPECT_EQ(game::pandaMazeLayoutNumber(), 2);
    EXPECT_EQ(game::pandaMazeGoalCell().row, -1);
    EXPECT_EQ(game::pandaMazeLives(), 10);
    EXPECT_EQ(game::pandaMazeCellState(3, 3), 0);
    EXPECT_EQ(game::pandaMazeBagCount(0), 500) << "the bag goes on";
    EXPECT_TRUE(game::pandaMazeStarted());

    game::pandaMazeNewRoundChange();
    EXPECT_EQ(game::pandaMazeNumber(), 0);
    // The layout moves on from 2 to 3 while the maze number returns to 0, so neither can be worked
    // out from the other.
    EXPECT_EQ(game::pandaMazeLayoutNumber(), 3);
    EXPECT_EQ(game::pandaMazeBagKind(0), -1);
    EXPECT_EQ(game::pandaMazeBagCount(0), 0);
    EXPECT_FALSE(game::pandaMazeStarted());
    EXPECT_EQ(game::pandaMazePumpkins(), 3);
    EXPECT_EQ(game::pandaMazeCandies(), 40);
    EXPECT_EQ(game::pandaMazePumpkinStash(), 6);
    EXPECT_EQ(game::pandaMazeTickets(), 30);

    const struct {
        int from, to;
    } layouts[] = {{1, 2}, {4, 5}, {5, 1}};
    for (const auto& l : layouts) EXPECT_EQ(game::pandaMazeNextLayout(l.from), l.to) << l.from;
}

}  // namespace
