// The Java part: requests, analytics, video flags and purchase reports from other threads.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/platform/local_clock.h"
#include "engine/platform/random.h"
#include "engine/platform/settings.h"
#include "game/app/game_clock.h"
#include "game/app/java_bridge.h"
#include "support/game_test.h"

namespace {

// The tests play both sides of the bridge: java() records what the game sends and gives the
// answers set with setValue(), while the java_reports functions are called as the Java part would
// call them.
class JavaBridge : public testsupport::GameTest {};

// A second connection that runs sql on the player's file (a refusing trigger stands for a full disk).
void execSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT leaves only this helper, so the calling test goes on.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    // An EXPECT, so that a failed statement still reaches the two calls below that free the
    // message and close the connection. On success error stays null, which sqlite3_free accepts.
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

TEST_F(JavaBridge, HostPartRecordsAndAnswers) {
    // A value that Java has not set reads as -1.
    EXPECT_EQ(game::javaIntSetting(1), -1);
    java().setValue(1, 216);
    EXPECT_EQ(game::javaIntSetting(1), 216);
    game::sendJavaMessage(51);
    game::logString("hello");
    game::onEventNew("game_install", "lang@0#screen1555");
    EXPECT_EQ(java().messages(), std::vector<int>{51});
    EXPECT_EQ(java().logs(), std::vector<std::string>{"hello"});
    ASSERT_EQ(java().events().size(), 1u);
    EXPECT_EQ(java().events()[0].fields, "lang@0#screen1555");
}

// Value 20 is the lowest level that lets message 3 out: 4 is held back, 5 passes. Value 22 is the
// gap between two of them: the second call at the same moment is dropped, and one exactly 60 later
// goes out.
TEST_F(JavaBridge, InterstitialHeldBackByLevelAndGap) {
    java().setValue(20, 5);
    java().setValue(22, 60);
    engine::Settings::instance().setInt("card_level", 4);
    game::sendJavaMessage(3);
    EXPECT_TRUE(java().messages().empty());
    engine::Settings::instance().setInt("card_level", 5);
    game::sendJavaMessage(3);
    game::sendJavaMessage(3);
    EXPECT_EQ(java().messages(), std::vector<int>{3});
    engine::LocalClock::advance(60);
    game::sendJavaMessage(3);
    game::sendJavaMessage(53);  // purchases are never held back
    EXPECT_EQ(java().messages(), (std::vector<int>{3, 3, 53}));
}

TEST_F(JavaBridge, LevelEventsGoOutOneInTen) {
    // Works out the expected answers by drawing from the same seed, then seeds again for the real
    // calls. This holds only while sendLevelEvent() draws exactly one number a call; an extra draw
    // would shift all later answers.
    engine::Random::seed(77);
    std::vector<bool> expected;
    for (int i = 0; i < 200; ++i) expected.push_back(engine::Random::next() % 10 == 9);
    engine::Random::seed(77);
    int sent = 0;
    for (int i = 0; i < 200; ++i) {
        bool s = game::sendLevelEvent("level_win", 7, i);
        EXPECT_EQ(s, expected[i]);
        sent += s;
    }
    ASSERT_EQ(java().events().size(), static_cast<std::size_t>(sent));
    // With no event sent, the reads of events()[0] below would be out of bounds.
    ASSERT_GT(sent, 0);
    EXPECT_EQ(java().events()[0].name, "level_win");
    // The level leads the fields, padded to three digits: 7 becomes 007.
    EXPECT_EQ(java().events()[0].fields.substr(0, 4), "007@");
}

// The request stores its kind, a watched report marks it, and takeWatchedVideo() hands the kind
// out once and clears it. Without a request that was watched, the answer is -1.
TEST_F(JavaBridge, RewardedVideoPaysOnce) {
    EXPECT_EQ(game::takeWatchedVideo(), -1);
    game::java_reports::videoWatched();  // a report with no request pays nothing
    EXPECT_EQ(game::takeWatchedVideo(), -1);
    game::requestRewardedVideo(6);
    EXPECT_EQ(java().messages(), std::vector<int>{8});
    EXPECT_EQ(game::videoRequestKind(), 6);
    EXPECT_EQ(game::takeWatchedVideo(), -1) << "not watched yet";
    game::java_reports::videoWatched();
    // A repeated report before the reward is taken must not earn a second one: the mark is a flag,
    // not a count.
    game::java_reports::videoWatched();
    EXPECT_EQ(game::takeWatchedVideo(), 6);
    EXPECT_EQ(game::takeWatchedVideo(), -1);
    game::java_reports::videoWatched();
    EXPECT_EQ(game::takeWatchedVideo(), -1) << "the request was used up";
}

TEST_F(JavaBridge, VideoStatusAndHouseAd) {
    game::java_reports::videoStatus(1);
    EXPECT_TRUE(game::isRewardedVideoReady());
    game::java_reports::videoStatus(2);
    EXPECT_FALSE(game::isRewardedVideoReady());
    // Value 21 is the lowest level for the house ad, itself included: 9 leaves the flag down, 10
    // raises it.
    java().setValue(21, 10);
    engine::Settings::instance().setInt("card_level", 9);
    game::java_reports::showOurBigAd();
    EXPECT_FALSE(game::houseAdPending);
    engine::Settings::instance().setInt("card_level", 10);
    game::java_reports::showOurBigAd();
    EXPECT_TRUE(game::houseAdPending);
    game::java_reports::offerwallStatus(1);
}

// A report is on the file when the entry point returns: another connection (the next process
// after a kill) sees it, with nothing committed by the main thread.
TEST_F(JavaBridge, PurchaseReportIsOnTheFileWhenItReturns) {
    const std::string path = (std::filesystem::path(::testing::TempDir()) / "java_bridge_report.db").string();
    // A file left by an interrupted run would already hold a counter, and the count of 1 below
    // would fail.
    std::filesystem::remove(path);
    auto& s = engine::Settings::instance();
    ASSERT_TRUE(s.open(path));
    s.setInt("gold_count", 5);  // a frame the main thread has not committed
    // Reported from another thread, as Java does, and joined at once, so the report has returned
    // before the file is read.
    std::thread([] { game::java_reports::itemBought(3); }).join();
    // A separate Settings object with its own connection reads the file, not the values the main
    // instance holds in memory.
    engine::Settings other;
    ASSERT_TRUE(other.open(path));
    EXPECT_EQ(other.getInt(game::purchaseCounterKey(3)), 1);
    EXPECT_EQ(other.getInt64(game::purchaseTimeKey(3)), game::gameClockSeconds()) << "with its time";
    EXPECT_FALSE(other.has("gold_count")) << "only the report is committed by it";
    other.close();
    // Moves the shared instance off the file before it is deleted; later tests use the same
    // instance.
    s.open(":memory:");
    std::filesystem::remove(path);
}

TEST_F(JavaBridge, PurchasesFromEightThreadsCountedOnce) {
    constexpr int kThreads = 8, kEach = 100;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            // Each thread starts at a different item and goes round the four, so different
            // counters are hit at once. A thread reports each item 25 times, which makes 200 an
            // item and 800 in all; a lost update would show as a smaller total.
            for (int i = 0; i < kEach; ++i) game::java_reports::itemBought(1 + (t + i) % 4);
        });
    for (auto& th : threads) th.join();
    int total = 0;
    for (int item = 1; item <= 4; ++item) total += engine::Settings::instance().getInt(game::purchaseCounterKey(item));
    EXPECT_EQ(total, kThreads * kEach);
    // Spells the key out, so a change to the stored name fails here even if purchaseCounterKey()
    // changes with it.
    EXPECT_EQ(engine::Settings::instance().getInt("item_bought1"), kThreads * kEach / 4);
}

// Only the products the game sells make a counter; any other number is refused with a line.
TEST_F(JavaBridge, PurchaseReportOutsideTheProductsIsRefused) {
    allowLog("purchase report for item");
    // Both ends of int, numbers below the products, and the first number above them.
    for (int item : {INT_MIN, -5, 0, game::kLastProductItem + 1, INT_MAX}) {
        SCOPED_TRACE(item);
        // Emptied for each item, so the count of one line below belongs to this report.
        clearLog();
        game::java_reports::itemBought(item);
        EXPECT_FALSE(engine::Settings::instance().has(game::purchaseCounterKey(item)));
        EXPECT_FALSE(engine::Settings::instance().has(game::purchaseTimeKey(item)));
        EXPECT_EQ(countLogged("purchase report for item " + std::to_string(item) + " refused"), 1u);
    }
    // Both ends of the product range are themselves accepted.
    for (int item : {game::kFirstProductItem, game::kLastProductItem}) {
        game::java_reports::itemBought(item);
        EXPECT_EQ(engine::Settings::instance().getInt(game::purchaseCounterKey(item)), 1);
    }
}

// A delivery stamps its purchase's own second; a time missing, damaged or ahead of the clock is now.
TEST_F(JavaBridge, PurchaseReportTimeIsTheReportsSecondOrNow) {
    auto& s = engine::Settings::instance();
    const std::int64_t reported = game::gameClockSeconds();
    game::java_reports::itemBought(5);
    // The clock moves on after the report, so the stored second and the present one differ and a
    // function that always answered now would fail.
    advance(3);
    const std::int64_t now = game::gameClockSeconds();
    ASSERT_EQ(now, reported + 3);
    EXPECT_EQ(game::purchaseReportTime(5), reported);
    EXPECT_EQ(game::purchaseReportTime(6), now) << "no report time stored";
    // A text that is no number, a negative time, and a time far ahead of the clock, which also
    // does not fit in 32 bits.
    for (const char* text : {"soon", "-3", "99999999999"}) {
        s.setString(game::purchaseTimeKey(5), text);
        EXPECT_EQ(game::purchaseReportTime(5), now) << text;
    }
    s.setInt64(game::purchaseTimeKey(5), now + 60);
    EXPECT_EQ(game::purchaseReportTime(5), now) << "a clock set back since the report";
}

// A report that finds the file refusing writes stays in memory, is said in the log, and is on the
// file after the first frame whose commit succeeds.
TEST_F(JavaBridge, PurchaseReportOnARefusingStoreIsWrittenByTheFirstCommitThatCan) {
    useStoreFile();
    auto& s = engine::Settings::instance();
    const std::string path = s.path();
    allowLog("kept in memory");
    allowLog("refused");
    // The trigger is part of the file's schema, so it also stops inserts made through the game's
    // own connection.
    execSql(path, "CREATE TRIGGER full BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
    std::thread([] { game::java_reports::itemBought(2); }).join();
    EXPECT_EQ(s.getInt(game::purchaseCounterKey(2)), 1) << "counted in memory";
    EXPECT_TRUE(logged("kept in memory")) << "never dropped silently";
    advance(0.5);  // frames whose commits fail keep it pending
    // Waits for commits still running in the background; before that the number of pending writes
    // could still change.
    s.finishBackgroundCommits();
    EXPECT_GT(s.pendingWrites(), 0u);
    {
        // The block ends this reader before the trigger is dropped through another connection.
        engine::Settings other;
        ASSERT_TRUE(other.open(path));
        EXPECT_FALSE(other.has(game::purchaseCounterKey(2)));
    }
    execSql(path, "DROP TRIGGER full;");
    // One frame is enough: the pending report goes out with the next commit, without a new report.
    advanceFrames(1);
    s.finishBackgroundCommits();
    EXPECT_EQ(s.pendingWrites(), 0u);
    engine::Settings other;
    ASSERT_TRUE(other.open(path));
    EXPECT_EQ(other.getInt(game::purchaseCounterKey(2)), 1);
}

}  // namespace
