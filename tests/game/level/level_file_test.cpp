// Level file path rule, cipher, reader checks and the kept tables on failure.
#include "game/level/level_file.h"

#include "level_fixture.h"

namespace game::test {
namespace {

// Feeds hand-written JSON to the level reader, as plain text through parseLevelJson and as
// enciphered bytes through loadLevelFromBytes, and reads the outcome back through the global
// accessors. The cipher is an XOR with the key, so a test enciphers its text with cipherLevelBytes
// and the current levelFileKey(), and the loader undoes it with the same key. A successful load
// replaces the current level and its number. A refused one must leave both as they were, so the
// state after a failure is checked as well as the return value.
class LevelFileTest : public LevelTest {};

// 500 is the last number in the first folder and 501 the first in the second; testing both sides
// catches a limit that is off by one.
TEST_F(LevelFileTest, PathRuleSwitchesAbove500) {
    EXPECT_EQ(levelFilePath(1), "application/background1.data");
    EXPECT_EQ(levelFilePath(500), "application/background500.data");
    EXPECT_EQ(levelFilePath(501), "snapshot/literal501.data");
}

TEST_F(LevelFileTest, ConfiguredKeyHas32Characters) { EXPECT_EQ(levelFileKey().size(), 32u); }

TEST_F(LevelFileTest, DeciphersAndParsesFixture) {
    // The second card leaves out id, faceUp, rotation, rank, suit and lock, and the extra table
    // gives just a stock and one card, so the text also covers optional fields.
    const std::string json =
        "{\"dataType\":2,\"boosterCost\":[1,2,3,4],\"wildCost\":700,\"starScores\":[10,20,30],"
        "\"undoCost\":[5,6],\"drawCardCost\":[7],\"stock\":12,\"cards\":["
        "{\"id\":9,\"kind\":21,\"x\":10.5,\"y\":-4,\"layer\":2,\"faceUp\":true,\"rotation\":15,\"rank\":12,\"suit\":3,\"lock\":2},"
        "{\"kind\":9,\"x\":0,\"y\":0,\"layer\":0,\"blockerSuit\":1}],"
        "\"extraTables\":[{\"stock\":3,\"cards\":[{\"kind\":5,\"x\":1,\"y\":2,\"layer\":0}]}]}";
    std::vector<std::uint8_t> bytes(json.begin(), json.end());
    // The key has 32 different characters, so the check on byte 32 below can name the exact key
    // byte. It must be set before the text is enciphered.
    setLevelFileKey("0123456789abcdefghijklmnopqrstuv");
    cipherLevelBytes(bytes.data(), bytes.size(), levelFileKey());
    // Without this check a cipher that changes nothing would still pass the round trip.
    ASSERT_NE(std::string(bytes.begin(), bytes.end()), json);
    // The key is taken in turn: byte 33 uses key byte 1 again.
    EXPECT_EQ(bytes[32] ^ static_cast<std::uint8_t>(json[32]), static_cast<std::uint8_t>('0'));

    ASSERT_TRUE(loadLevelFromBytes(42, bytes.data(), bytes.size()));
    const LevelFile& f = currentLevel();
    EXPECT_EQ(currentLevelNumber(), 42);
    EXPECT_EQ(levelDataType(), 2);
    EXPECT_EQ(boosterCost(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(wildCost(), 700);
    EXPECT_EQ(starScores()[2], 30);
    EXPECT_EQ(tableCount(), 2);
    ASSERT_EQ(f.tables[0].cards.size(), 2u);
    const CardData& a = f.tables[0].cards[0];
    EXPECT_EQ(a.id, 9);
    EXPECT_EQ(a.kind, CardKind::BackCover);
    EXPECT_FLOAT_EQ(a.x, 10.5f);
    EXPECT_EQ(a.layer, 2);
    EXPECT_TRUE(a.faceUp);
    EXPECT_FLOAT_EQ(a.rotation, 15.0f);
    EXPECT_EQ(a.rank, 12);
    EXPECT_EQ(a.suit, 3);
    EXPECT_EQ(a.lock, 2);
    EXPECT_EQ(f.tables[0].cards[1].id, 2);  // ids default to the position in the list
    EXPECT_EQ(f.tables[0].cards[1].blockerSuit, 1);
    EXPECT_EQ(f.tables[1].stock, 3);
    EXPECT_EQ(f.tables[1].cards[0].kind, CardKind::Wild);
}

// An index past the end of a cost list takes its last entry and a negative one its first: with
// [10,20], undoCost(5) is 20 and undoCost(-3) is 10. A missing list and an empty one both fall
// back to the defaults, 100 for an undo and 1000 for a draw.
TEST_F(LevelFileTest, CostListsRepeatTheirLastValue) {
    struct Case { std::string lists; int undo0, undo5, draw0, draw9; };
    const Case cases[] = {
        {"", 100, 100, 1000, 1000},
        {",\"undoCost\":[],\"drawCardCost\":[]", 100, 100, 1000, 1000},
        {",\"undoCost\":[10,20],\"drawCardCost\":[300,400,500]", 10, 20, 300, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lists);
        const std::string json = levelJson({card(0, 0, 0)}, 3, c.lists);
        std::vector<std::uint8_t> b(json.begin(), json.end());
        cipherLevelBytes(b.data(), b.size(), levelFileKey());
        ASSERT_TRUE(loadLevelFromBytes(1, b.data(), b.size()));
        EXPECT_EQ(undoCost(0), c.undo0);
        EXPECT_EQ(undoCost(5), c.undo5);
        EXPECT_EQ(drawCardCost(0), c.draw0);
        EXPECT_EQ(drawCardCost(9), c.draw9);
        EXPECT_EQ(undoCost(-3), c.undo0);
    }
}

// Joins n copies with commas, so many("1", 3) gives 1,1,1; the size limits are tested with one
// entry more than allowed.
std::string many(const std::string& item, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += (i ? "," : "") + item;
    return s;
}

TEST_F(LevelFileTest, MalformedFilesFailWithoutDeal) {
    const std::string ok = card(0, 0, 0);
    const std::string stars = "\"starScores\":[1,2,3]";
    struct Case { std::string json; const char* why; };
    // The rows from "missing stock" to "two stars" are complete JSON with a single fault each, so
    // a row that parses points to one check. 1e12 does not fit a 32-bit int and 1e300 is beyond a
    // float, so those two must be caught before the number is narrowed.
    const std::vector<Case> cases = {
        {"", "empty"},
        {"{\"stock\":3,", "cut short"},
        {"[1,2,3]", "not an object"},
        {"{" + stars + ",\"cards\":[" + ok + "]}", "missing stock"},
        {"{" + stars + ",\"stock\":3}", "missing cards"},
        {"{\"stock\":3,\"cards\":[" + ok + "]}", "missing star scores"},
        {"{" + stars + ",\"stock\":\"3\",\"cards\":[" + ok + "]}", "stock is text"},
        {"{" + stars + ",\"stock\":3,\"cards\":{}}", "cards not a list"},
        {"{" + stars + ",\"stock\":3,\"cards\":[]}", "no cards"},
        {"{" + stars + ",\"stock\":3,\"cards\":[7]}", "card not an object"},
        {"{" + stars + ",\"stock\":3,\"cards\":[{\"kind\":0,\"x\":0,\"layer\":0}]}", "card without y"},
        {"{" + stars + ",\"stock\":3,\"cards\":[{\"kind\":0,\"x\":\"a\",\"y\":0,\"layer\":0}]}", "x is text"},
        {"{" + stars + ",\"stock\":3,\"cards\":[{\"kind\":0,\"x\":0,\"y\":0,\"layer\":0.5}]}", "layer not whole"},
        {"{" + stars + ",\"stock\":3,\"cards\":[{\"kind\":7,\"x\":0,\"y\":0,\"layer\":0}]}", "unknown kind"},
        {"{" + stars + ",\"stock\":3,\"cards\":[{\"kind\":0,\"x\":0,\"y\":0,\"layer\":0,\"rank\":13}]}", "rank too high"},
        {"{" + stars + ",\"stock\":3,\"cards\":[{\"kind\":0,\"x\":0,\"y\":0,\"layer\":0,\"faceUp\":1}]}", "faceUp not bool"},
        {"{" + stars + ",\"stock\":3,\"cards\":[{\"kind\":22,\"x\":0,\"y\":0,\"layer\":0,\"lock\":0}]}", "mole without lock"},
        {"{" + stars + ",\"stock\":1e12,\"cards\":[" + ok + "]}", "huge stock"},
        {"{" + stars + ",\"stock\":3,\"cards\":[{\"kind\":0,\"x\":1e300,\"y\":0,\"layer\":0}]}", "huge position"},
        {"{" + stars + ",\"stock\":3,\"cards\":[" + many(ok, kMaxTableCards + 1) + "]}", "too many cards"},
        {"{" + stars + ",\"stock\":3,\"cards\":[" + ok + "],\"extraTables\":[" +
             many("{\"stock\":1,\"cards\":[" + ok + "]}", kMaxExtraTables + 1) + "]}", "too many tables"},
        {"{" + stars + ",\"stock\":3,\"cards\":[" + ok + "],\"extraTables\":[{\"cards\":[" + ok + "]}]}", "extra table without stock"},
        {"{" + stars + ",\"stock\":3,\"cards\":[" + ok + "],\"undoCost\":[" + many("1", kMaxCostEntries + 1) + "]}", "long cost list"},
        {"{" + stars + ",\"stock\":3,\"cards\":[" + ok + "],\"undoCost\":[1,\"x\"]}", "cost is text"},
        {"{\"starScores\":[3,2,1],\"stock\":3,\"cards\":[" + ok + "]}", "stars falling"},
        {"{\"starScores\":[1,2],\"stock\":3,\"cards\":[" + ok + "]}", "two stars"},
        {std::string(64, '[') , "deep nesting, cut short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Starts empty for each row, so a refusal that gives no reason fails too.
        std::string error;
        EXPECT_FALSE(parseLevelJson(c.json, &error).has_value());
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(LevelFileTest, FailedLoadKeepsTheTables) {
    const std::string good = levelJson({card(0, 0, 0), card(10, 0, 1)}, 4);
    std::vector<std::uint8_t> b(good.begin(), good.end());
    cipherLevelBytes(b.data(), b.size(), levelFileKey());
    ASSERT_TRUE(loadLevelFromBytes(7, b.data(), b.size()));

    const std::string bad = "{\"stock\":";
    std::vector<std::uint8_t> c(bad.begin(), bad.end());
    // Enciphered with the right key, so the refusal comes from the cut-short JSON and not from
    // garbled bytes.
    cipherLevelBytes(c.data(), c.size(), levelFileKey());
    EXPECT_FALSE(loadLevelFromBytes(8, c.data(), c.size()));
    // With the level files out of reach, 4599 is a number in range that finds no file, while 0 is
    // below the first level; both must leave level 7 in place.
    hideLevelFiles();
    EXPECT_FALSE(loadLevel(4599));
    EXPECT_FALSE(loadLevel(0));
    EXPECT_EQ(currentLevelNumber(), 7);
    EXPECT_EQ(currentLevel().tables[0].cards.size(), 2u);

    // Plain JSON read as if enciphered is garbage, not a level.
    EXPECT_FALSE(loadLevelFromBytes(10, reinterpret_cast<const std::uint8_t*>(good.data()), good.size()));
    EXPECT_EQ(currentLevelNumber(), 7);
}

}  // namespace
}  // namespace game::test
