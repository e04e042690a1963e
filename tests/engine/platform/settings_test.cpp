// Settings store: persistence, per-frame transactions, threads, corrupt files and typed reads.
#include "engine/platform/settings.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <fstream>
#include <limits>
#include <thread>
#include <vector>

#include "engine/base/process_state.h"
#include "platform_test_util.h"

namespace {

using engine::LogLevel;
using engine::Settings;
using platform_test::LogCapture;
using platform_test::TempDir;

// Reads the table through a connection of its own, as another process would see the file.
std::vector<std::pair<std::string, std::string>> onDisk(const std::string& path) {
    // A file or table that cannot be read also gives an empty list, so an empty result does not by
    // itself prove that the table exists.
    std::vector<std::pair<std::string, std::string>> rows;
    sqlite3* db = nullptr;
    // Opening read-only makes SQLite fail on a missing file instead of creating it, so looking
    // does not change what is on disk.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM settings ORDER BY key", -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                                  reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
            }
        }
        // Finalizing a null statement does nothing, and a failed open can still hand out a handle,
        // so both clean-up calls run on every path.
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return rows;
}

// Runs SQL through a second connection, which lets a test add a trigger or a table underneath an
// open store. ASSERT_EQ needs a void function and leaves only this helper, not the calling test.
void execSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// A missing file reads as an empty string, without an error.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the bytes are written out before the
// caller goes on.
void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(Settings, ValuesPersistAcrossReopen) {
    TempDir dir;
    const std::string path = dir.file("player.db");
    {
        Settings s;
        ASSERT_TRUE(s.open(path));
        s.setInt("level", -42);
        s.setInt64("end_time", 1'767'268'800'123);
        s.setBool("sound", true);
        s.setFloat("volume", 0.3f);
        s.setDouble("ratio", 0.1);
        s.setString("farm_config", "1*-2*3");
        s.setString("gone", "x");
        // Puts gone into the file first, so the removal that follows has a stored row to delete.
        s.commit();
        s.remove("gone");
        s.setString("late", "written by close");
    }  // the destructor commits the last frame
    Settings s;
    ASSERT_TRUE(s.open(path));
    EXPECT_EQ(s.getInt("level"), -42);
    EXPECT_EQ(s.getInt64("end_time"), 1'767'268'800'123);
    EXPECT_TRUE(s.getBool("sound"));
    // Compared exactly: neither 0.3f nor 0.1 has a finite binary form, yet the stored text must
    // give back the very same value.
    EXPECT_EQ(s.getFloat("volume"), 0.3f);
    EXPECT_EQ(s.getDouble("ratio"), 0.1);
    EXPECT_EQ(s.getString("farm_config"), "1*-2*3");
    EXPECT_FALSE(s.has("gone"));
    EXPECT_EQ(s.getString("late"), "written by close");
    EXPECT_EQ(s.getString("missing", "def"), "def");
    // The argument is a key prefix, and farm_config is the one remaining key that starts with f.
    EXPECT_EQ(s.entries("f"), (std::vector<std::pair<std::string, std::string>>{{"farm_config", "1*-2*3"}}));
}

TEST(Settings, FrameWritesReachTheFileTogetherAtCommit) {
    TempDir dir;
    const std::string path = dir.file("player.db");
    Settings s;
    ASSERT_TRUE(s.open(path));
    s.setInt("coins", 100);
    s.setInt("lives", 5);
    s.setString("record", "1*2");
    s.setInt("coins", 120);  // a second write of a key in the frame replaces the first

    EXPECT_EQ(s.getInt("coins"), 120);  // reads see writes at once
    // Four writes but three keys: pending changes are counted by key, and coins was set twice.
    EXPECT_EQ(s.pendingWrites(), 3u);
    EXPECT_TRUE(onDisk(path).empty());
    const std::size_t before = s.commits();

    s.commit();
    EXPECT_EQ(s.commits(), before + 1);
    EXPECT_EQ(s.pendingWrites(), 0u);
    EXPECT_EQ(onDisk(path),
              (std::vector<std::pair<std::string, std::string>>{{"coins", "120"}, {"lives", "5"}, {"record", "1*2"}}));

    // A frame that changes nothing writes no transaction: rewriting a value is not a change.
    s.setInt("lives", 5);
    s.commit();
    EXPECT_EQ(s.commits(), before + 1);

    s.remove("record");
    s.commit();
    EXPECT_EQ(onDisk(path), (std::vector<std::pair<std::string, std::string>>{{"coins", "120"}, {"lives", "5"}}));
}

TEST(Settings, LargeFrameOfChangesAndRemovalsLandsExactly) {
    TempDir dir;
    const std::string path = dir.file("player.db");
    std::vector<std::pair<std::string, std::string>> expected;
    {
        Settings s;
        ASSERT_TRUE(s.open(path));
        // Keys run from k100 to k169; the equal number of digits makes their text order the same
        // as their number order.
        for (int i = 0; i < 70; ++i) s.setInt("k" + std::to_string(100 + i), i);
        s.commit();
        // One frame: 41 changes (one group of rows and a tail), 5 removals, 3 new keys.
        for (int i = 0; i < 41; ++i) s.setString("k" + std::to_string(100 + i), "v" + std::to_string(i));
        // Removes k160 to k164, which the 41 changes to k100 to k140 do not touch.
        for (int i = 60; i < 65; ++i) s.remove("k" + std::to_string(100 + i));
        for (int i = 0; i < 3; ++i) s.setInt("new" + std::to_string(i), -i);
        s.commit();
        expected = s.entries();
    }
    // 70 keys less 5 removed plus 3 new ones.
    EXPECT_EQ(expected.size(), 68u);
    // The rows come back sorted by key, so this also relies on entries() listing its keys in the
    // same order.
    EXPECT_EQ(onDisk(path), expected);
}

TEST(Settings, FailedCommitKeepsTheWholeFrameForTheNext) {
    TempDir dir;
    const std::string path = dir.file("player.db");
    Settings s;
    ASSERT_TRUE(s.open(path));
    // The trigger rejects only the row b, so a frame that also holds a shows whether the good row
    // is rolled back with the bad one.
    execSql(path, "CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN NEW.key = 'b' "
                  "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    LogCapture log;
    s.setInt("a", 1);
    s.setInt("b", 2);
    s.commit();
    // Tries the kept frame again and fails again; this second failure must add no line to the log.
    s.commit();
    EXPECT_TRUE(onDisk(path).empty()) << "a failed frame must not be half written";
    EXPECT_EQ(s.pendingWrites(), 2u);
    EXPECT_EQ(log.count(LogLevel::Error, "commit"), 1) << "a failing commit is logged once, not every frame";
    EXPECT_EQ(log.count(LogLevel::Error, "refused"), 1) << "the line says why";

    s.setInt("a", 3);  // newer than the kept batch
    execSql(path, "DROP TRIGGER refuse;");
    s.commit();
    // The kept batch held a=1 and b=2. The newer a=3 has to win over it, while b still arrives
    // from the failed frame.
    EXPECT_EQ(onDisk(path), (std::vector<std::pair<std::string, std::string>>{{"a", "3"}, {"b", "2"}}));
}

// Frames handed to the background writer, mixed with removals, re-sets and purchase reports from
// another thread: the file ends exactly as memory, never with an older text of a key.
TEST(Settings, BackgroundFramesLandInOrder) {
    TempDir dir;
    const std::string path = dir.file("player.db");
    Settings s;
    ASSERT_TRUE(s.open(path));
    std::atomic<bool> done{false};
    std::thread java([&] {
        for (int i = 0; i < 300; ++i) s.addIntNow("bought", 1);
        done = true;
    });
    unsigned seed = 7;
    // Unsigned arithmetic wraps, so the sequence is well defined and the same in each run. The low
    // bits of such a generator repeat quickly, hence the shift before the remainder.
    auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 16) % 1000; };
    // Runs for at least 400 frames and on until the other thread has finished, so its reports fall
    // between frames.
    for (int frame = 0; frame < 400 || !done; ++frame) {
        for (int k = 0; k < 4; ++k) {
            // With only 12 keys and four operations per frame, the same key keeps turning up in
            // neighbouring frames, where a late older write would show.
            const std::string key = "k" + std::to_string(next() % 12);
            if (next() % 3 == 0) s.remove(key);
            else s.setInt(key, frame);
        }
        // Every fiftieth frame is committed directly, while an earlier one may still be with the
        // background writer; the older frame must not land on top of it.
        if (frame % 50 == 0) s.commit();
        else s.commitInBackground();
        // A frame handed to the writer no longer counts as pending, even if it has not reached the
        // file yet.
        EXPECT_EQ(s.pendingWrites(), 0u);
    }
    java.join();
    // The order matters: after the join no new reports arrive, and after this wait no frame is
    // under way, so file and memory can be compared.
    s.finishBackgroundCommits();
    EXPECT_EQ(onDisk(path), s.entries());
    EXPECT_EQ(s.getInt("bought"), 300);
}

TEST(Settings, FailedBackgroundFrameComesBackPendingAndIsLoggedOnce) {
    TempDir dir;
    const std::string path = dir.file("player.db");
    Settings s;
    ASSERT_TRUE(s.open(path));
    execSql(path, "CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN NEW.key = 'b' "
                  "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    LogCapture log;
    s.setInt("a", 1);
    s.setInt("b", 2);
    for (int frame = 0; frame < 3; ++frame) {
        s.commitInBackground();
        // Waiting here brings the failed frame back before the next handover, so the loop makes
        // three real attempts, for which one log line is expected.
        s.finishBackgroundCommits();
    }
    EXPECT_TRUE(onDisk(path).empty()) << "a failed frame must not be half written";
    EXPECT_EQ(s.pendingWrites(), 2u);
    EXPECT_EQ(log.count(LogLevel::Error, "refused"), 1);

    execSql(path, "DROP TRIGGER refuse;");
    // Set while a=1 from the failed frame is pending again; the file must end with 3.
    s.setInt("a", 3);
    s.commitInBackground();
    s.finishBackgroundCommits();
    EXPECT_EQ(onDisk(path), (std::vector<std::pair<std::string, std::string>>{{"a", "3"}, {"b", "2"}}));
    EXPECT_EQ(s.pendingWrites(), 0u);
}

TEST(Settings, WriterThreadLosesNothing) {
    TempDir dir;
    const std::string path = dir.file("player.db");
    constexpr int kWrites = 3000;
    {
        Settings s;
        ASSERT_TRUE(s.open(path));
        std::atomic<bool> done{false};
        std::thread java([&] {
            for (int i = 0; i < kWrites; ++i) {
                s.setInt("java_" + std::to_string(i), i);
                s.setInt("item_bought", i + 1);
            }
            done = true;
        });
        // The main thread keeps framing: its own writes, reads and a commit per frame.
        int frame = 0;
        while (!done) {
            s.setInt("main_" + std::to_string(frame), frame);
            // The other thread may not have written yet, in which case the default 0 comes back.
            EXPECT_GE(s.getInt("item_bought"), 0);
            s.commit();
            ++frame;
        }
        java.join();
        // Values set by the other thread after the loop's last commit are still pending, so this
        // commit has to follow the join.
        s.commit();
        for (int i = 0; i < frame; ++i) ASSERT_EQ(s.getInt("main_" + std::to_string(i), -1), i);
    }
    Settings s;
    ASSERT_TRUE(s.open(path));
    // The default -1 tells a lost key from a stored 0.
    for (int i = 0; i < kWrites; ++i) ASSERT_EQ(s.getInt("java_" + std::to_string(i), -1), i) << i;
    EXPECT_EQ(s.getInt("item_bought"), kWrites);
}

// A raise from another thread reaches the file at once and alone: the main thread's pending frame
// (here: a lowered counter and the goods paid for it) stays pending, so a kill before that frame's
// commit leaves the file with the purchase still to pay, and not with a half-paid frame.
TEST(Settings, AddIntNowCommitsTheRaiseAloneOnTopOfTheFile) {
    TempDir dir;
    const std::string path = dir.file("player.db");
    Settings s;
    ASSERT_TRUE(s.open(path));
    EXPECT_EQ(s.addIntNow("bought", 1), 1);
    EXPECT_EQ(onDisk(path), (std::vector<std::pair<std::string, std::string>>{{"bought", "1"}}));
    EXPECT_EQ(s.pendingWrites(), 0u);

    s.addInt("bought", -1);  // the main thread pays…
    s.setInt("coins", 500);  // …and has not committed its frame
    // Memory goes 1, 0, 1, so the call returns 1. The raise in the file starts from the file's own
    // 1 and gives 2, because the payment is not there yet.
    EXPECT_EQ(s.addIntNow("bought", 1), 1);
    EXPECT_EQ(onDisk(path), (std::vector<std::pair<std::string, std::string>>{{"bought", "2"}}))
        << "the file holds both reports while the payment is uncommitted";
    // The frame now replaces the file's 2 with memory's 1: two reports less one payment, together
    // with the coins.
    s.commit();
    EXPECT_EQ(onDisk(path), (std::vector<std::pair<std::string, std::string>>{{"bought", "1"}, {"coins", "500"}}));

    // The floor and the int limits.
    s.setString("low", "-7");
    // The old value is lifted to the floor before the raise: -7 becomes 0, then 1. Flooring only
    // the sum of -6 would have given 0.
    EXPECT_EQ(s.addIntNow("low", 1, 0), 1);
    // The result is floored as well: 1 - 5 is -4, which becomes 0.
    EXPECT_EQ(s.addInt("low", -5, 0), 0);
    s.setInt("high", std::numeric_limits<int>::max());
    // A raise beyond the int limit stays at the limit instead of wrapping round.
    EXPECT_EQ(s.addIntNow("high", 1), std::numeric_limits<int>::max());
}

// A set from another thread reaches the file at once and alone, over a pending frame's own text.
TEST(Settings, SetIntNowCommitsTheValueAloneAndLaterFramesKeepIt) {
    TempDir dir;
    const std::string path = dir.file("player.db");
    Settings s;
    ASSERT_TRUE(s.open(path));
    s.setInt("coins", 500);
    s.setInt("at", 3);  // a frame's older text of the same key, not yet committed
    s.setIntNow("at", 42);
    // Only at is in the file; coins waits for its own frame.
    EXPECT_EQ(onDisk(path), (std::vector<std::pair<std::string, std::string>>{{"at", "42"}}));
    EXPECT_EQ(s.getInt("at"), 42);
    s.commit();
    // The frame must not bring back its older 3 for at, or it would undo the value that was
    // written directly.
    EXPECT_EQ(onDisk(path), (std::vector<std::pair<std::string, std::string>>{{"at", "42"}, {"coins", "500"}}));
}

TEST(Settings, AddIntNowOfEightThreadsLosesNothingBesideFrames) {
    TempDir dir;
    const std::string path = dir.file("player.db");
    constexpr int kThreads = 8, kEach = 200;
    Settings s;
    ASSERT_TRUE(s.open(path));
    std::atomic<int> running{kThreads};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) s.addIntNow("bought", 1);
            --running;
        });
    int paid = 0;
    // running is read before the counter: once it is 0 no further raise can come, so a counter of
    // 0 is then final. Read the other way round, a last raise could slip in between and stay
    // unpaid.
    while (running > 0 || s.getInt("bought") > 0) {  // the main thread pays one per frame
        if (s.getInt("bought") > 0) {
            // The check and the payment are separate calls, which works because the other threads
            // only raise the counter; it cannot drop below 1 in between.
            s.addInt("bought", -1);
            ++paid;
        }
        s.commit();
    }
    for (auto& th : threads) th.join();
    // Each of the 8 * 200 raises must be paid exactly once; a lost raise would give fewer and one
    // counted twice would give more.
    EXPECT_EQ(paid, kThreads * kEach);
    EXPECT_EQ(onDisk(path), (std::vector<std::pair<std::string, std::string>>{{"bought", "0"}}));
}

TEST(Settings, AddIntNowOnAFailingFileStaysPendingForTheFrame) {
    TempDir dir;
    const std::string path = dir.file("player.db");
    Settings s;
    ASSERT_TRUE(s.open(path));
    // Without a WHEN clause the trigger rejects each insert, whatever its key.
    execSql(path, "CREATE TRIGGER refuse BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    LogCapture log;
    // The raise counts in memory although the file refused it, and it stays pending so that an
    // ordinary commit can still deliver it.
    EXPECT_EQ(s.addIntNow("bought", 1), 1);
    EXPECT_EQ(s.pendingWrites(), 1u);
    EXPECT_EQ(log.count(LogLevel::Error, "refused"), 1);
    execSql(path, "DROP TRIGGER refuse;");
    s.commit();
    EXPECT_EQ(onDisk(path), (std::vector<std::pair<std::string, std::string>>{{"bought", "1"}}));
}

// One way to spoil a file. make is a plain function pointer, so the lambdas in the table cannot
// capture anything.
struct CorruptCase {
    const char* why;
    void (*make)(const std::string& path);
};

const CorruptCase kCorrupt[] = {
    {"not a database", [](const std::string& p) { writeFile(p, std::string(4096, 'x')); }},
    {"our table with other columns",
     [](const std::string& p) { execSql(p, "CREATE TABLE settings (a INTEGER, b BLOB); INSERT INTO settings VALUES (1, x'00');"); }},
    {"our name on a table without a unique key",
     [](const std::string& p) { execSql(p, "CREATE TABLE settings (key TEXT, value TEXT);"); }},
    {"damaged pages",
     [](const std::string& p) {
         {
             // The inner scope ends the store, which writes and closes the file before its bytes
             // are read back for damaging.
             Settings s;
             s.open(p);
             for (int i = 0; i < 2000; ++i) s.setString("key" + std::to_string(i), std::string(50, 'v'));
         }
         std::string bytes = fileText(p);
         // The first 4096 bytes, with the SQLite header, are left alone, so the file still looks
         // like a database and the damage lies further in. 2000 values of 50 bytes are about 100
         // kB, well past that point.
         for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 37);
         writeFile(p, bytes);
     }},
};

TEST(Settings, CorruptFileIsMovedAsideAndAFreshStoreStarts) {
    for (const auto& c : kCorrupt) {
        SCOPED_TRACE(c.why);
        TempDir dir;
        const std::string path = dir.file("player.db");
        c.make(path);
        // Read before the store opens the file, so the copy moved aside can be compared byte for
        // byte.
        const std::string original = fileText(path);

        LogCapture log;
        Settings s;
        EXPECT_TRUE(s.open(path));
        EXPECT_EQ(log.count(LogLevel::Error, "player.db.corrupt-1"), 1);
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole binary files.
        EXPECT_TRUE(fileText(path + ".corrupt-1") == original) << "the old file is kept, untouched";
        EXPECT_TRUE(s.entries().empty());

        s.setInt("lives", 5);
        s.close();
        // The fresh store uses the original path, so later writes land where the caller expects
        // them.
        EXPECT_EQ(onDisk(path), (std::vector<std::pair<std::string, std::string>>{{"lives", "5"}}));
    }
}

TEST(Settings, SecondCorruptionTakesTheNextFreeName) {
    TempDir dir;
    const std::string path = dir.file("player.db");
    writeFile(path, "garbage one");
    { Settings s; s.open(path); }
    // The first store moved its garbage aside and left a new database here; this overwrites that
    // one, so the second open finds .corrupt-1 already taken.
    writeFile(path, "garbage two");
    Settings s;
    EXPECT_TRUE(s.open(path));
    EXPECT_EQ(fileText(path + ".corrupt-1"), "garbage one");
    EXPECT_EQ(fileText(path + ".corrupt-2"), "garbage two");
}

TEST(Settings, ALogSinkMayUseTheStoreWhileItLogs) {
    TempDir dir;
    const std::string path = dir.file("player.db");
    writeFile(path, "garbage");
    Settings s;
    int seen = -1;
    // The sink reads from the store that is in the middle of open(). If the store logged while
    // holding a lock that getInt() needs, this would hang.
    const int sink = engine::addLogSink([&](LogLevel, const std::string&) { seen = s.getInt("k", 7); });
    s.open(path);
    engine::removeLogSink(sink);
    // -1 would mean that no line was logged; 7 is the default of a missing key, so the sink ran
    // and its read came back.
    EXPECT_EQ(seen, 7);
}

TEST(Settings, ForeignDatabaseOrMissingFolderIsNotMoved) {
    TempDir dir;
    const std::string other = dir.file("other.db");
    execSql(other, "CREATE TABLE scores (n INTEGER); INSERT INTO scores VALUES (7);");
    LogCapture log;
    {
        Settings s;
        EXPECT_TRUE(s.open(other));  // a readable database only gains our table
        s.setInt("a", 1);
    }
    EXPECT_FALSE(std::filesystem::exists(other + ".corrupt-1"));
    EXPECT_EQ(onDisk(other), (std::vector<std::pair<std::string, std::string>>{{"a", "1"}}));

    Settings s;
    // The parent folder does not exist, so there is no file to move aside and opening simply
    // fails.
    EXPECT_FALSE(s.open(dir.file("no/such/folder/player.db")));
    EXPECT_EQ(log.count(LogLevel::Error, "cannot open"), 1);
    s.setInt("a", 2);  // memory still works
    s.commit();
    EXPECT_EQ(s.getInt("a"), 2);
    // With no level text given, this counts all errors since the capture began: the failed open is
    // the only one, and the commit after it adds none.
    EXPECT_EQ(log.count(LogLevel::Error), 1);
}

// One stored text and what each typed getter must make of it.
struct ParseCase {
    const char* text;
    int asInt;
    std::int64_t asInt64;
    int asBool;  // -1: default
    double asDouble;
};

// No text in the table reads as one of these defaults, so a result equal to a default can only be
// the default.
constexpr int kDefInt = -7;
constexpr std::int64_t kDefInt64 = -77;
constexpr double kDefDouble = -0.5;
constexpr double kDMax = std::numeric_limits<double>::max();
constexpr int kIMax = std::numeric_limits<int>::max();
constexpr int kIMin = std::numeric_limits<int>::min();
constexpr std::int64_t kLMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kLMin = std::numeric_limits<std::int64_t>::min();

// Integer reads take a whole number with optional sign and surrounding blanks; 3.5 and 1e3 give
// the default. Numbers too large are clamped to the nearest limit: 2147483648 reads as the int
// maximum but fits int64. Bool takes integers and the words true and false. Double clamps 1e999
// and inf, turns 1e-999 into 0 and gives the default for nan.
const ParseCase kParse[] = {
    {"42", 42, 42, 1, 42.0},
    {" -13\n", -13, -13, 1, -13.0},
    {"+7", 7, 7, 1, 7.0},
    {"0", 0, 0, 0, 0.0},
    {"", kDefInt, kDefInt64, -1, kDefDouble},
    {"abc", kDefInt, kDefInt64, -1, kDefDouble},
    {"12abc", kDefInt, kDefInt64, -1, kDefDouble},
    {"1 2", kDefInt, kDefInt64, -1, kDefDouble},
    {"-", kDefInt, kDefInt64, -1, kDefDouble},
    {"--1", kDefInt, kDefInt64, -1, kDefDouble},
    {"0x10", kDefInt, kDefInt64, -1, kDefDouble},
    {"3.5", kDefInt, kDefInt64, -1, 3.5},
    {"1e3", kDefInt, kDefInt64, -1, 1000.0},
    {"true", kDefInt, kDefInt64, 1, kDefDouble},
    {"false", kDefInt, kDefInt64, 0, kDefDouble},
    {"2147483648", kIMax, 2147483648, 1, 2147483648.0},
    {"-2147483649", kIMin, -2147483649, 1, -2147483649.0},
    {"9223372036854775808", kIMax, kLMax, 1, 9223372036854775808.0},
    {"-99999999999999999999999999", kIMin, kLMin, 1, -99999999999999999999999999.0},
    {"1e999", kDefInt, kDefInt64, -1, kDMax},
    {"-1e999", kDefInt, kDefInt64, -1, -kDMax},
    {"1e-999", kDefInt, kDefInt64, -1, 0.0},
    {"nan", kDefInt, kDefInt64, -1, kDefDouble},
    {"inf", kDefInt, kDefInt64, -1, kDMax},
};

TEST(Settings, TypedReadsOfStoredTexts) {
    Settings s;
    ASSERT_TRUE(s.open(":memory:"));
    for (const auto& c : kParse) {
        SCOPED_TRACE(std::string("stored \"") + c.text + "\"");
        s.setString("k", c.text);
        EXPECT_EQ(s.getInt("k", kDefInt), c.asInt);
        EXPECT_EQ(s.getInt64("k", kDefInt64), c.asInt64);
        // Asking with both defaults shows that the caller's value is passed through and no fixed
        // answer is given.
        if (c.asBool < 0) {
            EXPECT_TRUE(s.getBool("k", true));
            EXPECT_FALSE(s.getBool("k", false));
        } else {
            // The default passed is the opposite of the expected answer, so a getter that merely
            // returned its default would be caught.
            EXPECT_EQ(s.getBool("k", c.asBool == 0), c.asBool == 1);
        }
        EXPECT_EQ(s.getDouble("k", kDefDouble), c.asDouble);
        const float f = s.getFloat("k", -0.5f);
        EXPECT_TRUE(std::isfinite(f)) << "float reads clamp, never overflow";
    }
    s.setString("k", "1e300");
    // 1e300 fits a double but not a float, so it is clamped to the float maximum.
    EXPECT_EQ(s.getFloat("k"), std::numeric_limits<float>::max());
}

TEST(SettingsDeathTest, ProcessExitCommitsTheLastFrame) {
    TempDir dir;
    const std::string path = dir.file("player.db");
    Settings::instance().setInt("parent_frame", 1);  // the parent's writer runs when it forks
    Settings::instance().commitInBackground();
    Settings::instance().remove("parent_frame");
    Settings::instance().commit();
    Settings::instance().finishBackgroundCommits();  // no writer holds a lock when the child is made
    // The block runs in a child process, so its work reaches this test through the file alone.
    // std::exit still runs exit handlers and static destructors; level is set after the last
    // handover and has to be written by then.
    EXPECT_EXIT(
        {
            Settings::instance().open(path);
            Settings::instance().setInt("start_times", 3);
            Settings::instance().commitInBackground();  // the child has no writer of its parent's
            Settings::instance().setInt("level", 9);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(onDisk(path),
              (std::vector<std::pair<std::string, std::string>>{{"level", "9"}, {"start_times", "3"}}));
}

// A store in a folder that cannot be written (a read-only file system, or permissions) is read, so
// the player sees their progress; its writes stay pending and are retried. Run as a user without
// the right to write (root gives it up in the child).
TEST(SettingsDeathTest, ReadOnlyStoreIsStillRead) {
    TempDir dir;
    const std::string path = dir.file("player.db");
    {
        Settings s;
        ASSERT_TRUE(s.open(path));
        s.setInt("card_level", 12);
    }
    ::chmod(dir.path().c_str(), 0555);
    ::chmod(path.c_str(), 0444);
    // A forked child has only the thread that forked; a lock held by the writer at that moment
    // would stay locked in the child.
    Settings::instance().finishBackgroundCommits();
    // The exit code names the step that failed: 3 for not giving up root, 1 for not reading the
    // stored 12, 2 for a write that is not pending or not visible in memory.
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::exit(3);
            Settings s;
            s.open(path);
            if (s.getInt("card_level") != 12) std::exit(1);
            s.setInt("card_level", 13);
            s.commit();
            std::exit(s.pendingWrites() == 1 && s.getInt("card_level") == 13 ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
    ::chmod(dir.path().c_str(), 0755);
    ::chmod(path.c_str(), 0644);
    // The modes are restored first, as entries of a folder without write permission could not be
    // deleted by TempDir. The 13 existed only in the child's memory, so the file still holds 12.
    EXPECT_EQ(onDisk(path), (std::vector<std::pair<std::string, std::string>>{{"card_level", "12"}}));
}

TEST(Settings, ResetPutsTheProcessStoreBackInMemory) {
    TempDir dir;
    const std::string path = dir.file("player.db");
    Settings& s = Settings::instance();
    ASSERT_TRUE(s.open(path));
    s.setInt("a", 1);
    engine::resetProcessState();
    EXPECT_EQ(s.path(), ":memory:");
    EXPECT_FALSE(s.has("a"));
    // a was never committed by the test, so the reset itself has to write the pending frame before
    // it lets go of the file.
    EXPECT_EQ(onDisk(path), (std::vector<std::pair<std::string, std::string>>{{"a", "1"}}));
}

}  // namespace
