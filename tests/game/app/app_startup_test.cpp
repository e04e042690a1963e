// Start-up: screen figures, launch counters, launch events and the first scene; lifecycle.
#include <gtest/gtest.h>

#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "engine/platform/audio.h"
#include "engine/platform/settings.h"
#include "game/app/app_hooks.h"
#include "game/app/app_startup.h"
#include "game/app/game_clock.h"
#include "game/app/home_scene.h"
#include "game/app/house_ads.h"
#include "game/app/screen_metrics.h"
#include "game/app/text_tables.h"
#include "game/app/game_config_store.h"
#include "support/game_test.h"

namespace {

// The tests set up what a launch finds, run AppStartup and then look at what it left behind. Input
// comes from two places, the settings store and the numbers java() hands out, where value 1 is the
// aspect figure and value 3 the language. Results are read from the store, the screen globals, the
// running scene and the events java() recorded.
class AppStartupTest : public testsupport::GameTest {
protected:
    engine::Settings& store() { return engine::Settings::instance(); }
};

TEST_F(AppStartupTest, LaunchCountersAndEvents) {
    struct Case {
        const char* why;
        bool init;             // stored "init" before the launch
        int launchesBefore;
        std::int64_t startOffset;  // stored start_time = now + offset
        int javaLanguage;
        int level;
        const char* install;   // "" when none
        const char* start;     // "" when none
        int languageAfter;
    };
    // The start event pads its fields: launches and days to three digits and level to four with
    // zeros, months to two with a space. An offset of 40 days and 5 seconds counts as 40 whole
    // days and 1 month. The event is sent only while start_time is less than 86400 s ahead of now
    // and less than 31622400 s, 366 days, behind it; the rows sit one second either side of both
    // limits.
    const Case kCases[] = {
        {"first launch", false, 0, 0, 4, 1, "lang@4#screen1555",
         "start_times@001#enter_days@000#enter_mons@ 0#max_level@0001#lang@4#ver@5", 4},
        {"first launch, Java language -1 not taken", false, 0, 0, -1, 1, "lang@0#screen1555",
         "start_times@001#enter_days@000#enter_mons@ 0#max_level@0001#lang@0#ver@5", 0},
        {"first launch, Java language 31 not taken", false, 0, 0, 31, 1, "lang@0#screen1555",
         "start_times@001#enter_days@000#enter_mons@ 0#max_level@0001#lang@0#ver@5", 0},
        {"later launch", true, 4, -40 * 86400 - 5, 7, 12, "",
         "start_times@005#enter_days@040#enter_mons@ 1#max_level@0012#lang@0#ver@5", 0},
        {"clock set back a day, inside", true, 1, 86399, 0, 3, "",
         "start_times@002#enter_days@000#enter_mons@ 0#max_level@0003#lang@0#ver@5", 0},
        {"clock set back a day, outside", true, 1, 86400, 0, 3, "", "", 0},
        {"after a year, last second", true, 9, -31622399, 0, 4600, "",
         "start_times@010#enter_days@365#enter_mons@12#max_level@4600#lang@0#ver@5", 0},
        {"after a year", true, 9, -31622400, 0, 4600, "", "", 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        // Cases share the store and the recorded events, so both are emptied or a first launch
        // would find "init" from the row before.
        store().clearAll();
        java().clearRecords();
        java().setValue(1, 216);
        java().setValue(3, c.javaLanguage);
        // No frame runs between this reading and countLaunch, so a first launch can be checked for
        // exactly this start_time.
        const std::int64_t now = game::gameClockSeconds();
        if (c.init) {
            store().setBool("init", true);
            store().setInt("versions", 5);
            store().setInt64("start_time", now + c.startOffset);
        }
        store().setInt("start_times", c.launchesBefore);
        store().setInt("card_level", c.level);
        // The screen comes first so that its width is known when the launch is counted: figure 216
        // gives the 1555 in the install event.
        game::AppStartup::instance().setUpScreen();
        game::AppStartup::instance().countLaunch();

        // The counter goes up even in the rows where the stored start time keeps the start event
        // from being sent.
        EXPECT_EQ(store().getInt("start_times"), c.launchesBefore + 1);
        EXPECT_TRUE(store().getBool("init"));
        EXPECT_EQ(store().getInt("versions"), 5);
        if (!c.init) {
            EXPECT_EQ(store().getInt64("start_time"), now);
        }
        // The Java language is taken on a first launch only, and only in range: the later launch
        // offers 7 and stays at 0, while -1 and 31 on a first launch also end as 0.
        EXPECT_EQ(game::storedLanguageIndex(), c.languageAfter);
        std::vector<game::HostJavaPart::Event> want;
        if (*c.install) want.push_back({"game_install", c.install});
        if (*c.start) want.push_back({"game_start", c.start});
        // The whole list is compared, so a row with two empty strings demands that no event at all
        // was sent, and an install event has to come before the start event.
        EXPECT_EQ(java().events(), want);
    }
}

TEST_F(AppStartupTest, ScreenFromTheAspectFigure) {
    struct Case { int aspect; int width; int flag; };
    // The width is aspect x 720 / 100 with the fraction dropped, and never under 1080: 177 gives
    // 1274.4 and so 1274, while -1 and 150 both give 1080. The flag turns to 1 between 188 and
    // 189.
    constexpr Case kCases[] = {{-1, 1080, 0}, {150, 1080, 0}, {177, 1274, 0}, {188, 1353, 0}, {189, 1360, 1}, {216, 1555, 1}};
    for (const auto& c : kCases) {
        java().setValue(1, c.aspect);
        game::AppStartup::instance().setUpScreen();
        EXPECT_EQ(game::screenSize, c.width) << c.aspect;
        EXPECT_EQ(game::startupFlag(), c.flag) << c.aspect;
        EXPECT_EQ(engine::Director::instance().getWinSize(), engine::Size(static_cast<float>(c.width), 720));
        // Half the difference from a 1280 layout, in whole numbers rounded towards zero: 1353
        // gives 73 / 2 = 36, and the narrower 1274 gives -3.
        EXPECT_EQ(game::layoutShiftX(), (c.width - 1280) / 2);
    }
    EXPECT_DOUBLE_EQ(engine::Director::instance().getAnimationInterval(), 1.0 / 60.0);
    const auto origin = engine::Director::instance().getVisibleOrigin();
    const auto size = engine::Director::instance().getVisibleSize();
    EXPECT_EQ(game::visibleLeftBottom(), origin);
    EXPECT_EQ(game::visibleRightBottom(), origin + engine::Vec2(size.width, 0));
    EXPECT_EQ(game::visibleRightTop(), origin + engine::Vec2(size.width, size.height));
}

TEST_F(AppStartupTest, FirstSceneByPlayerLevel) {
    int levelScenes = 0;
    // Puts a countable scene in place of the real level, so the test can tell which way start-up
    // went without building one.
    game::setLevelSceneFactory([&] {
        ++levelScenes;
        auto s = engine::Scene::create();
        s->setName("LevelScene");
        return s;
    });
    // No card_level has been stored by this test, which is what makes the launch that of a new
    // player.
    java().setValue(1, 177);
    ASSERT_TRUE(game::AppStartup::instance().applicationDidFinishLaunching());
    EXPECT_EQ(levelScenes, 1) << "a new player starts in level 1";
    EXPECT_EQ(game::GameConfigStore::ui_theme, 3);
    EXPECT_EQ(game::GameConfigStore::card_theme, 1);
    EXPECT_FALSE(game::houseAdTable().empty()) << "the house-ad table is filled last";

    store().setInt("card_level", 7);
    // A value other than 0, so that the 0 expected below shows that start-up or the home scene
    // cleared it.
    game::HomeScene::setEntryKind(4);
    ASSERT_TRUE(game::AppStartup::instance().applicationDidFinishLaunching());
    advance(1.0);
    // Still 1 from the first launch: at level 7 start-up goes to the home scene and does not call
    // the level factory.
    EXPECT_EQ(levelScenes, 1);
    ASSERT_NE(game::HomeScene::current(), nullptr);
    EXPECT_EQ(game::HomeScene::entryKind(), 0);
    EXPECT_EQ(engine::Director::instance().getRunningScene(), game::HomeScene::current());
}

TEST_F(AppStartupTest, BackgroundPausesAndForegroundResumes) {
    auto& app = game::AppStartup::instance();
    // Sound and the director must stop and resume together, so both are checked after each of the
    // two calls.
    app.applicationDidEnterBackground();
    EXPECT_TRUE(engine::Audio::instance().isPaused());
    EXPECT_TRUE(engine::Director::instance().isPaused());
    app.applicationWillEnterForeground();
    EXPECT_FALSE(engine::Audio::instance().isPaused());
    EXPECT_FALSE(engine::Director::instance().isPaused());
}

}  // namespace
