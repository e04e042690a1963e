// The jigsaw record and rules: loading, reset, tickets to dice, the roll and what each face pays,
// pieces, milestones, page turns, the convert notice and the packs.
#include "../../progress/progress_test_util.h"
#include "game/events/jigsaw/jigsaw_state.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/rotation/event_rotation.h"

namespace {

using namespace game;

// Tests the jigsaw rules directly on the record, with no scene. setRecord stores a text and loads
// it, own fills pieces of the current page, and rollPiece rolls until a piece face comes up; the
// tests then compare balances with what the roll reports. A roll stores its prize, any chest and
// any page turn in one go, so the results can be read straight after it. The event's end time is
// set first, and again wherever a test wipes the state and goes on to roll.
class JigsawTest : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        setActivityEndTime(kJigsawKind, now() + 50000);
    }
    void setRecord(const std::string& text) {
        store().setString("jigsaw_config", text);
        loadJigsawConfig();
    }
    // Owns the first n pieces of the current page.
    void own(int n) {
        // The flags belong to whatever page is current, so the record with its page has to be set
        // before this.
        for (int i = 0; i < n; ++i) setJigsawPieceOwned(i, true);
    }
    // Rolls until a piece face comes up (items of other faces are paid on the way).
    JigsawRoll rollPiece() {
        for (int i = 0; i < 200; ++i) {
            // A die is added for each try, so the stock cannot run out before a piece shows.
            addJigsawDice(1);
            // Read again before each roll, so prizes of the earlier faces are not counted against
            // the roll that is returned.
            coinsBefore = getCoins();
            JigsawRoll r = rollJigsawDie();
            if (r.face >= 4) return r;
        }
        ADD_FAILURE() << "no piece face in 200 rolls";
        // After the failure the caller gets an empty roll and its own checks go on.
        return {};
    }
    int coinsBefore = 0;  // before the roll rollPiece returned
};

TEST_F(JigsawTest, MissingOrShortRecordsLoadAsThirtyOneZerosAndResetKeepsTheGuide) {
    // Missing fields read as zero: "3*1" has a page and nothing after it.
    for (const char* text : {"", "7", "3*1"}) {
        SCOPED_TRACE(text);
        setRecord(text);
        EXPECT_EQ(jigsawPage(), std::string(text) == "3*1" ? 1 : 0);
        EXPECT_EQ(jigsawDiceCount(), 0);
        saveJigsawConfig();
        const std::string saved = store().getString("jigsaw_config");
        // 30 separators stand between 31 fields, so saving always writes the full length.
        EXPECT_EQ(std::count(saved.begin(), saved.end(), '*'), 30);
    }
    setRecord("25*2*7*3*1*2*1*1");
    resetJigsaw();
    // Reset gives 2 dice and clears the rest except the sixth field, the guide, which keeps its 2.
    EXPECT_EQ(store().getString("jigsaw_config"), "0*0*2*0*0*2*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0");
}

TEST_F(JigsawTest, TicketsBecomeTwoDiceATenAndTheBadgeCountsThemAhead) {
    setRecord("25*0*1");
    // 25 tickets hold two full tens, worth 4 dice, on top of the one held. Converting then leaves
    // 5 tickets.
    EXPECT_EQ(jigsawBadgeDice(), 1 + 4);
    EXPECT_EQ(convertJigsawTickets(), 4);
    EXPECT_EQ(jigsawDiceCount(), 5);
    EXPECT_EQ(jigsawTickets(), 5);
    setRecord("19*0*2");
    EXPECT_EQ(jigsawBadgeDice(), 4) << "19 tickets become 2 dice beside the 2 held";
    // Taking more than there is stops at zero.
    addJigsawTickets(-50);
    addJigsawDice(-50);
    EXPECT_EQ(jigsawTickets(), 0);
    EXPECT_EQ(jigsawDiceCount(), 0);
}

TEST_F(JigsawTest, StoredValuesOutOfRangeReadWithinTheirTables) {
    setRecord("0*1*0*3");
    // A face outside 0 to 5 is refused when set, so the 3 from the record stays.
    for (int f : {6, -1}) {
        setJigsawLastFace(f);
        EXPECT_EQ(jigsawLastFace(), 3) << f;
    }
    // Loaded values are moved to the nearest valid one instead: page 7 becomes 2 and face 9
    // becomes 5.
    setRecord("0*7*0*9");
    EXPECT_EQ(jigsawPage(), 2);
    EXPECT_EQ(jigsawPageSize(), 25);
    EXPECT_EQ(jigsawLastFace(), 5);
    turnToNextPage();
    EXPECT_EQ(jigsawPage(), 2) << "the third page does not turn";
    setRecord("0*-4");
    EXPECT_EQ(jigsawPage(), 0);
    EXPECT_EQ(jigsawPageSize(), 9);
}

TEST_F(JigsawTest, RandomPiecesFillThePageAndStopWhenItIsFull) {
    setRecord("0*0*0");
    std::set<int> placed;
    for (int i = 0; i < 9; ++i) placed.insert(placeRandomPiece());
    // Nine calls give nine different pieces, so a piece already owned is never drawn again.
    EXPECT_EQ(placed.size(), 9u);
    EXPECT_EQ(*placed.begin(), 0);
    EXPECT_EQ(*placed.rbegin(), 8);
    // -1 says that the page had no free place.
    EXPECT_EQ(placeRandomPiece(), -1);
    EXPECT_EQ(jigsawPiecesOwned(), 9);
    EXPECT_FALSE(isJigsawPieceOwned(9)) << "flags past the page size do not count";
}

TEST_F(JigsawTest, NoDiceRollsNothingAndPaysNothing) {
    // The 5 tickets must not help: rolling takes dice only.
    setRecord("5*0*0");
    const int coins = getCoins();
    const JigsawRoll r = rollJigsawDie();
    EXPECT_FALSE(r.rolled);
    EXPECT_EQ(getCoins(), coins);
    EXPECT_EQ(jigsawDiceCount(), 0);
    // -1 marks that no face has been rolled.
    EXPECT_EQ(JigsawTables::rewardIndex, -1);
}

TEST_F(JigsawTest, EachFacePaysItsItemAndIsStoredWithTheRoll) {
    setRecord("0*0*0");
    std::set<int> seen;
    // Ends once each of the six faces has come up, or after 300 rolls.
    for (int i = 0; i < 300 && seen.size() < 6; ++i) {
        addJigsawDice(1);
        const int coins = getCoins();
        const int before = getItemCount(JigsawTables::rewardItems[3]);
        const int owned = jigsawPiecesOwned();
        const JigsawRoll r = rollJigsawDie();
        ASSERT_TRUE(r.rolled);
        seen.insert(r.face);
        EXPECT_EQ(jigsawLastFace(), r.face);
        EXPECT_EQ(JigsawTables::rewardIndex, r.face);
        switch (r.face) {
        case 1: EXPECT_EQ(getCoins(), coins + 2000); break;
        case 3: EXPECT_EQ(getItemCount(4), before + 1); break;
        case 4:
        case 5:
            EXPECT_EQ(r.prize, JigsawPrize::Piece);
            if (owned < 9) {
                // When the piece completes the page, the turn has already cleared the flags, so
                // the flag alone would not prove that it was placed.
                EXPECT_TRUE(isJigsawPieceOwned(r.piece) || r.pageTurned);
            }
            break;
        default: EXPECT_EQ(r.prize, JigsawPrize::Item); break;
        }
        // A turn changes the page this test is built on, so the run may stop before all six faces
        // were seen; the last check asks for four only.
        if (r.pageTurned) break;
    }
    EXPECT_GE(seen.size(), 4u);
}

TEST_F(JigsawTest, MilestonesPayTheirChestWithThePieceAndTheLastOneTurnsThePage) {
    struct Case { int page, ownedBefore, milestone; std::vector<JigsawGoods> chest; bool turns; };
    // Each row starts one piece short: {0, 2, 0, ...} owns 2, and the third piece reaches the
    // first milestone. Completing page 2 pays its chest but turns nothing, as it is the last page.
    // The final row lands between milestones and pays no chest.
    const Case cases[] = {
        {0, 2, 0, {{1, 1}}, false},
        {0, 5, 1, {{2, 2}, {0, 1}}, false},
        {0, 8, 2, {{2, 3}, {5, 1}}, true},
        {1, 3, 0, {{1, 1}, {2, 2}}, false},
        {1, 15, 2, {{5, 1}, {0, 2}, {1, 2}}, true},
        {2, 14, 1, {{0, 1}, {2, 3}, {5, 1}}, false},
        {2, 24, 2, {{0, 2}, {1, 2}, {5, 1}}, false},
        {0, 3, -1, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " owned " << c.ownedBefore);
        // Wipes the state of the row before, the event's end time included, so that is set again.
        freshState();
        setActivityEndTime(kJigsawKind, now() + 50000);
        setRecord("0*" + std::to_string(c.page) + "*0");
        own(c.ownedBefore);
        std::map<int, int> before;
        for (const auto& g : c.chest) before[g.item] = g.item == 11 ? getCoins() : getItemCount(g.item);
        const JigsawRoll r = rollPiece();
        EXPECT_EQ(r.milestone, c.milestone);
        ASSERT_EQ(r.chest.size(), c.chest.size());
        std::map<int, int> expected = before;
        for (const auto& g : c.chest) expected[g.item] += g.count;
        for (const auto& [item, count] : expected) EXPECT_EQ(getItemCount(item), count) << "item " << item;
        EXPECT_EQ(r.pageTurned, c.turns);
        EXPECT_EQ(jigsawPage(), c.turns ? c.page + 1 : c.page);
        if (c.turns) {
            // The piece that completed the old page is not carried over.
            EXPECT_EQ(jigsawPiecesOwned(), 0) << "the new page starts empty";
        }
    }
}

TEST_F(JigsawTest, ACompleteLastPageConvertsOnceThenPaysCoins) {
    setRecord("0*2*0");
    // With all 25 pieces of the last page owned, a piece face has nothing left to place.
    own(25);
    JigsawRoll r = rollPiece();
    EXPECT_EQ(r.prize, JigsawPrize::Convert);
    EXPECT_TRUE(jigsawConvertShown());
    EXPECT_EQ(getCoins(), coinsBefore + 2000) << "the convert coins are stored with the roll";
    // The notice was stored as shown by the first roll, so the second pays the same 2000 coins as
    // an ordinary prize. rollPiece has taken coinsBefore anew, so this covers the second roll
    // alone.
    r = rollPiece();
    EXPECT_EQ(r.prize, JigsawPrize::PieceAsCoins);
    EXPECT_EQ(r.shown.item, 11);
    EXPECT_EQ(r.shown.count, 2000);
    EXPECT_EQ(JigsawTables::rewardIndex, 1) << "the 2D die shows the coins face";
    EXPECT_EQ(getCoins(), coinsBefore + 2000);
    EXPECT_EQ(jigsawPage(), 2);
}

TEST_F(JigsawTest, PacksGrantCoinsItemsAndDiceInOneStep) {
    struct Case { int pack, coins, item, count, dice; };
    // Pack 0 pays 20000 coins, two of item 1 and 3 dice; with the one die in the record that makes
    // 4.
    for (const Case c : {Case{0, 20000, 1, 2, 3}, Case{1, 40000, 0, 5, 6}, Case{2, 80000, 2, 10, 10}}) {
        freshState();
        setRecord("0*0*1");
        const int coins = getCoins(), items = getItemCount(c.item);
        grantJigsawPack(c.pack);
        EXPECT_EQ(getCoins(), coins + c.coins);
        EXPECT_EQ(getItemCount(c.item), items + c.count);
        EXPECT_EQ(jigsawDiceCount(), 1 + c.dice);
    }
}

}  // namespace
