// Packed record form and the game config store over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/base/process_state.h"
#include "engine/platform/settings.h"
#include "game/app/game_config_store.h"
#include "game/app/packed_record.h"
#include "engine/platform/log.h"

namespace {

// Checks how a list of 32-bit numbers passes between memory and one settings text with fields
// joined by '*'. The fixture gives each test an emptied in-memory store and a reset process state,
// which matters because a record keeps its list once loaded. Tests place text under a key, read or
// change it through PackedRecord or the game config calls, then compare the stored text. Slot
// tables registered at static initialisation bound values by position, and log sinks count the
// lines that damaged text causes. StoredFields reads such text more strictly and reports for each
// field whether it was usable.
class PackedRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Settings::instance().open(":memory:");
        engine::Settings::instance().clearAll();
        engine::resetProcessState();
    }
    void TearDown() override { engine::resetProcessState(); }
    engine::Settings& store() { return engine::Settings::instance(); }
};

struct LoadCase {
    // Null and empty text are separate cases: null leaves the key unset, so the later has() check
    // must be false, while "" stores a key that must still exist after the load.
    const char* stored;  // nullptr: key absent
    std::vector<std::int32_t> loaded;
    const char* why;
};

TEST_F(PackedRecordTest, LoadsFromTwoOrMoreFieldsAndPads) {
    // Each record asks for at least five values. "1*2*3" becomes 1, 2, 3, 0, 0, while "42" has no
    // separator and counts as no record, so even its 42 is dropped.
    const LoadCase cases[] = {
        {nullptr, {0, 0, 0, 0, 0}, "absent key"},
        {"", {0, 0, 0, 0, 0}, "empty text"},
        {"42", {0, 0, 0, 0, 0}, "one field loads nothing"},
        {"1*2*3", {1, 2, 3, 0, 0}, "short record padded"},
        {"1*2*3*4*5*6*7", {1, 2, 3, 4, 5, 6, 7}, "longer than minimum kept"},
        {"-7*x*12ab*", {-7, 0, 12, 0, 0}, "bad fields give 0, leading number kept"},
        {"99999999999*-99999999999", {INT32_MAX, INT32_MIN, 0, 0, 0}, "out of range clamps"},
        {"2147483647*-2147483648", {INT32_MAX, INT32_MIN, 0, 0, 0}, "limits exact"},
        {"**", {0, 0, 0, 0, 0}, "only separators"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        store().clearAll();
        if (c.stored) store().setString("rec", c.stored);
        game::PackedRecord rec("rec", 5);
        EXPECT_EQ(rec.values(), c.loaded);
        EXPECT_EQ(store().has("rec"), c.stored != nullptr) << "a load writes nothing";
    }
}

TEST_F(PackedRecordTest, FormatJoinsWithoutOuterSeparators) {
    EXPECT_EQ(game::PackedRecord::format({}), "");
    EXPECT_EQ(game::PackedRecord::format({5}), "5");
    EXPECT_EQ(game::PackedRecord::format({0, -3, INT32_MIN}), "0*-3*-2147483648");
}

// The starting text has five fields but the record holds six, so slot 5 exists only as padding
// until a step writes it.
TEST_F(PackedRecordTest, SlotSavesKeepTheStoredTextWhole) {
    // Single-slot saves rewrite one field in place; the text must always equal the whole list.
    store().setString("rec", "5*-12*300*0*7");
    game::PackedRecord rec("rec", 6);
    // The steps change the width of fields at the front, middle and end. Slot 0 goes from 5 to
    // 123456, slot 1 from -12 to 4, and slot 8 lies past the end, so the list must grow to nine.
    // An offset left stale by one step would spoil the text at a later one.
    const struct {
        int slot;
        std::int32_t value;
        bool add;
    } steps[] = {{0, 123456, false}, {1, 4, false},       {5, -2147483647, false}, {2, -1, true},
                 {0, 0, false},      {8, 9, false},       {3, INT32_MAX, true},     {4, -7, false},
                 {7, 1, true},       {0, -99, false},     {1, 1000000, true}};
    for (const auto& step : steps) {
        // change() adds to the slot and set() replaces it: slot 2 goes from 300 to 299 with -1,
        // and slot 1 ends at 4 + 1000000 = 1000004.
        if (step.add) rec.change(step.slot, step.value);
        else rec.set(step.slot, step.value);
        SCOPED_TRACE(step.slot);
        EXPECT_EQ(store().getString("rec"), game::PackedRecord::format(rec.values()));
    }
    // A list changed through values() and saved whole, then one slot again.
    rec.values()[2] = 77;
    // Writing through values() goes round the single-slot path, so the text gets the 77 from this
    // whole save. The slot writes after it must then work from the new text, not from field
    // positions known before.
    rec.save();
    rec.addFloored(6, -5);
    rec.set(1, 3);
    EXPECT_EQ(store().getString("rec"), game::PackedRecord::format(rec.values()));
    EXPECT_EQ(game::PackedRecord::parse(store().getString("rec"))[2], 77);
}

// Reads and writes past the end differ: get(9) gives 0 and leaves two slots, while set(4, 8) grows
// the list to five and fills the gap with zeros.
TEST_F(PackedRecordTest, SetGrowsSavesOnlyOnChangeAndReadPastEndDoesNotGrow) {
    game::PackedRecord rec("rec", 2);
    EXPECT_EQ(rec.get(9), 0);
    EXPECT_EQ(rec.values().size(), 2u);
    rec.set(4, 0);
    EXPECT_FALSE(store().has("rec")) << "setting a past-end slot to 0 is no change";
    rec.set(4, 8);
    EXPECT_EQ(store().getString("rec"), "0*0*0*0*8");
    // The text is changed behind the record's back. The list still holds 8 in slot 4, so an equal
    // set has nothing to save and the marker survives; any write would have replaced it.
    store().setString("rec", "tampered*1");
    rec.set(4, 8);
    EXPECT_EQ(store().getString("rec"), "tampered*1") << "equal value writes nothing";
    // A negative slot is ignored, so the list keeps its five values.
    rec.set(-1, 5);
    EXPECT_EQ(rec.values().size(), 5u);
}

// 2147483640 + 100 does not fit in 32 bits and stops at 2147483647; the negative side stops at
// -2147483648. Changing slot 3 grows the list to four, and reset() cuts it back to the three slots
// asked for.
TEST_F(PackedRecordTest, ChangeSaturatesAndResetWritesZeros) {
    store().setString("rec", "2147483640*-2147483640");
    game::PackedRecord rec("rec", 3);
    rec.change(0, 100);
    rec.change(1, -100);
    rec.change(3, 4);
    EXPECT_EQ(store().getString("rec"), "2147483647*-2147483648*0*4");
    rec.reset();
    EXPECT_EQ(store().getString("rec"), "0*0*0");
}

TEST_F(PackedRecordTest, ProcessResetMakesTheNextAccessLoadAgain) {
    game::PackedRecord rec("rec", 2);
    EXPECT_EQ(rec.get(0), 0);
    store().setString("rec", "6*7");
    EXPECT_EQ(rec.get(0), 0) << "cached until reset";
    engine::resetProcessState();
    // The text is stored again after the reset, so the test does not depend on whether the reset
    // empties the store.
    store().setString("rec", "6*7");
    EXPECT_EQ(rec.get(1), 7);
}

TEST_F(PackedRecordTest, UnloadAllLetsAClearedStoreStayClear) {
    // A restart over a wiped store must not write the old list back on the next change.
    game::PackedRecord rec("rec", 2);
    // This set loads the list and leaves 9 in memory. Without unloadAll() the later set of slot 1
    // would save "9*4" into the wiped store instead of "0*4".
    rec.set(0, 9);
    store().clearAll();
    game::PackedRecord::unloadAll();
    rec.set(1, 4);
    EXPECT_EQ(store().getString("rec"), "0*4");
}

// save() has to load first. Saving an untouched list would otherwise put zeros over "5*6*7", whose
// third field also shows that a record longer than its minimum is kept whole.
TEST_F(PackedRecordTest, SaveBeforeAnyAccessKeepsTheStoredRecord) {
    store().setString("rec", "5*6*7");
    game::PackedRecord rec("rec", 2);
    rec.save();
    EXPECT_EQ(store().getString("rec"), "5*6*7");
    game::PackedRecord fresh("fresh", 3);
    fresh.save();
    EXPECT_EQ(store().getString("fresh"), "0*0*0");
}

TEST_F(PackedRecordTest, GameConfigFreshStoreAndWrites) {
    EXPECT_EQ(game::getGameConfig(game::kGameConfigLastWinTime), 0);
    EXPECT_FALSE(store().has("game_config"));
    game::setGameConfig(game::kGameConfigLastWinTime, 812345);
    // The win time sits in slot 2 of five, so the first write fills the other slots with zeros.
    EXPECT_EQ(store().getString("game_config"), "0*0*812345*0*0");
    game::setGameConfig(game::kGameConfigDealDifficulty, -100);
    store().setString("game_config", "marker*0");
    game::setGameConfig(game::kGameConfigDealDifficulty, -100);
    EXPECT_EQ(store().getString("game_config"), "marker*0") << "second equal set writes nothing";
    // Indexes outside the config slots are ignored on write and read as 0, unlike a plain
    // PackedRecord, which grows for a slot past its end.
    game::setGameConfig(7, 1);
    game::changeGameConfig(-1, 1);
    EXPECT_EQ(game::getGameConfig(7), 0);
    game::changeGameConfig(game::kGameConfigAttempts, 2);
    EXPECT_EQ(game::getGameConfig(game::kGameConfigAttempts), 2);
    game::resetGameConfig();
    EXPECT_EQ(store().getString("game_config"), "0*0*0*0*0");
}

TEST_F(PackedRecordTest, GameConfigLoadsShortRecordsAndThemesReset) {
    store().setString("game_config", "1*2*3");
    EXPECT_EQ(game::getGameConfig(0), 1);
    EXPECT_EQ(game::getGameConfig(2), 3);
    EXPECT_EQ(game::getGameConfig(4), 0);
    // The themes are statics, not fields of the stored record, so the process reset has to put
    // their defaults back.
    game::GameConfigStore::ui_theme = 5;
    engine::resetProcessState();
    EXPECT_EQ(game::GameConfigStore::ui_theme, 3);
    EXPECT_EQ(game::GameConfigStore::card_theme, 1);
}

// A record with a slot table: each slot read through its range, one log line per damaged text.
const bool kBoundedTable = game::registerRecordSlots(
    "test_bounded_rec", {game::countSlot("tickets", 500), game::indexSlot("page", 3), game::timeSlot("shown at"),
                    game::rangeSlot("lane", -1, 1), game::repeated(game::flagSlot("owned"), 2)},
    game::rangeSlot("past the table", -5, 5));

TEST_F(PackedRecordTest, SlotTableBoundsEachSlotToItsRangeAndLogsOncePerText) {
    ASSERT_TRUE(kBoundedTable);
    struct Case {
        const char* stored;
        std::vector<std::int32_t> loaded;
        int lines;
        const char* why;
    };
    // A value outside its range becomes 0, except that a flag clamps. In the second text 501
    // passes the limit of 500 and index 3 passes 0 to 2, so both give 0, while flag 2 gives 1. The
    // seventh field falls under the past-the-table slot, -5 to 5.
    const Case cases[] = {
        {"500*2*2147483647*-1*1*0*5", {500, 2, INT32_MAX, -1, 1, 0, 5}, 0, "every slot at its edge"},
        {"501*3*-1*-2*2*-1*6", {0, 0, 0, 0, 1, 0, 0}, 1, "every slot just past its edge (a flag clamps)"},
        {"-2147483648*-2147483648*-2147483648", {0, 0, 0, 0, 0, 0}, 1, "hostile minimum, padded slots untouched"},
        {"7*1", {7, 1, 0, 0, 0, 0}, 0, "a short record padded with zeros is no damage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        store().clearAll();
        store().setString("test_bounded_rec", c.stored);
        int lines = 0;
        // The sink holds a reference to the local counter, so it must be removed before the
        // counter goes out of scope. Matching on the record name keeps unrelated log lines out of
        // the count.
        const int sink = engine::addLogSink([&](engine::LogLevel, const std::string& line) {
            lines += line.find("packed record test_bounded_rec:") != std::string::npos;
        });
        game::PackedRecord rec("test_bounded_rec", 6);
        EXPECT_EQ(rec.values(), c.loaded);
        rec.load();  // the same damaged text again: no second line
        EXPECT_EQ(rec.values(), c.loaded);
        engine::removeLogSink(sink);
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(store().getString("test_bounded_rec"), c.stored) << "a read writes nothing back";
    }
}

// An index slot takes a count but stores an inclusive maximum, so indexSlot("page", 3) has max 2.
// Positions beyond the six listed slots answer with the past-the-table slot.
TEST_F(PackedRecordTest, SlotTableIsQueryableSlotBySlot) {
    const game::RecordSlotTable* table = game::recordSlotTable("test_bounded_rec");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->slots.size(), 6u) << "repeated slots listed one by one";
    EXPECT_STREQ(table->slot(1).name, "page");
    EXPECT_EQ(table->slot(1).max, 2);
    EXPECT_STREQ(table->slot(5).name, "owned");
    EXPECT_STREQ(table->slot(40).name, "past the table");
    EXPECT_EQ(game::recordSlotTable("no_such_record"), nullptr);
    const auto keys = game::recordSlotKeys();
    EXPECT_NE(std::find(keys.begin(), keys.end(), "test_bounded_rec"), keys.end());
}

}  // namespace

namespace {

// Two records of three fields: a count to 100, an index into 4, a flag.
const bool kFieldTable = game::registerStoredFields(
    "test_fields", game::repeatedGroup({game::countSlot("count", 100), game::indexSlot("index", 4),
                                        game::flagSlot("flag")},
                                       2));

TEST_F(PackedRecordTest, StoredFieldsReadEachFieldWithinItsSlotAndLogOncePerText) {
    ASSERT_TRUE(kFieldTable);
    EXPECT_FALSE(game::recordSlotTable("test_fields")->packed);
    struct Case {
        std::string text;
        std::vector<std::int32_t> read;
        std::vector<bool> ok;
        std::size_t stored;
        bool damaged;
        const char* why;
    };
    // Here a field must be a whole number: "2x" fails, where PackedRecord would keep the 2, and a
    // number beyond 32 bits gives 0 instead of clamping. A clamped flag still counts as not ok.
    // With eight fields, stored() says 8 but only the six in the table are read.
    const Case cases[] = {
        {"", {}, {}, 0, false, "empty"},
        {"100*3*1*0*0*0*", {100, 3, 1, 0, 0, 0}, {true, true, true, true, true, true}, 6, false,
         "edges; a separator at the end closes the last field"},
        {" 7 *+2*0", {7, 2, 0}, {true, true, true}, 3, false, "blanks and a plus sign"},
        {"101*4*5", {0, 0, 1}, {false, false, false}, 3, true, "past each edge: the fallback, a flag clamps"},
        {"x*2x**", {0, 0, 0}, {false, false, false}, 3, true, "not numbers, an empty field"},
        {"99999999999*-99999999999*+-1", {0, 0, 0}, {false, false, false}, 3, true, "beyond 32 bits"},
        {"1*1*1*1*1*1*1*1", {1, 1, 1, 1, 1, 1}, {true, true, true, true, true, true}, 8, true,
         "more fields than the form holds: the rest unread"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        int lines = 0;
        const int sink = engine::addLogSink([&](engine::LogLevel, const std::string& line) {
            lines += line.find("stored record test_fields:") != std::string::npos;
        });
        for (int pass = 0; pass < 2; ++pass) {  // the same damaged text again: no second line
            game::StoredFields f("test_fields", c.text);
            ASSERT_EQ(f.size(), c.read.size());
            EXPECT_EQ(f.stored(), c.stored);
            EXPECT_EQ(f.damaged(), c.damaged);
            for (std::size_t i = 0; i < f.size(); ++i) {
                EXPECT_EQ(f[i], c.read[i]) << i;
                EXPECT_EQ(f.ok(i), c.ok[i]) << i;
            }
            EXPECT_EQ(f[99], 0) << "past the table";
        }
        engine::removeLogSink(sink);
        EXPECT_EQ(lines, c.damaged ? 1 : 0);
    }
    // A reader's own finding is damage too, logged with the text's fields.
    int lines = 0;
    const int sink = engine::addLogSink([&](engine::LogLevel, const std::string& line) {
        lines += line.find("stored record test_fields: a record cut short") != std::string::npos;
    });
    {
        // Both fields are within range, so the reader's own report is the only damage. The inner
        // block ends the object's life while the sink is still attached, so a line written at that
        // point is counted too.
        game::StoredFields f("test_fields", "1*2");
        f.damage("a record cut short");
    }
    engine::removeLogSink(sink);
    EXPECT_EQ(lines, 1);
}

}  // namespace
