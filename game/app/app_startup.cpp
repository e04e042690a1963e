// Start-up and lifecycle.
#include "game/app/app_startup.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/process_state.h"
#include "engine/core/director.h"
#include "engine/core/view.h"
#include "engine/nodes/sprite_frame.h"
#include "engine/platform/audio.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "game/app/app_hooks.h"
#include "game/app/game_clock.h"
#include "game/app/home_scene.h"
#include "game/app/house_ads.h"
#include "game/app/java_bridge.h"
#include "game/app/screen_metrics.h"
#include "game/app/string_pool.h"
#include "game/app/text_tables.h"
#include "game/app/player_level.h"
#include "game/app/game_config_store.h"
#include "engine/scenefiles/scene_cache.h"

namespace game {
namespace {
// Drives the application from launch to its first scene and handles the move to and from the
// background. The launch order matters: screen setup fixes the design width that the install event
// reports, and the string pool must be deciphered before the preload reads its scene name from it.
// Launch counting keeps its state in the settings store, so the install event is tied to a stored
// flag and not to the process. The visible size is held in a file-level variable that a process
// reset returns to 1280 by 720.
engine::Size gVisible{1280, 720};
const bool kResetRegistered = (engine::addResetHook("app startup", [] { gVisible = {1280, 720}; }), true);

constexpr int kVersion = 5;
// These bounds accept a clock up to one second short of a day behind the first launch, and up to
// one second short of 366 days after it.
constexpr std::int64_t kStartWindowLow = -86399;
constexpr std::int64_t kStartWindowHigh = 31622399;

void preloadSceneFile(const std::string& name) {
    // A failed preload is just logged; the launch goes on.
    if (!engine::SceneFileCache::instance().get(name)) ENGINE_LOG_WARN("preload failed: %s", name.c_str());
}

// Built at start-up from immediates, as the original keeps them out of the string pool.
std::string searchPath(int n) {
    static constexpr const char* kPaths[] = {"hd", "hd/scenes", "hd/ui"};
    // n is not range-checked and must be 0 to 2; the loop in setUpScreen uses the same count.
    return kPaths[n];
}
}  // namespace

AppStartup& AppStartup::instance() {
    static AppStartup a;
    return a;
}

engine::Size AppStartup::visibleScreenSize() { return gVisible; }

std::string gameInstallFields(int language, int designWidth) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "lang@%d#screen%d", language, designWidth);
    return buf;
}

// Division truncates toward zero, so a slightly negative since still reports day 0. For since =
// 3000000 the fields read enter_days@034 and enter_mons@ 1, the month being a 30-day block padded
// with a space. The time window checked in countLaunch keeps the day count at 365 or less, within
// its three digits.
std::string gameStartFields(int launches, long long since, int level, int language, int version) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "start_times@%03d#enter_days@%03d#enter_mons@%2d#max_level@%04d#lang@%d#ver@%d",
                  launches, static_cast<int>(since / 86400), static_cast<int>(since / (30 * 86400)), level,
                  language, version);
    return buf;
}

void AppStartup::setUpScreen() {
    auto& director = engine::Director::instance();
    // A view that is already set is kept, so a host can install its own before launch.
    if (!director.getView()) director.setView(engine::View::create("Card Game").get());
    director.setAnimationInterval(1.0 / 60.0);

    const int aspect = javaIntSetting(1);
    setStartupFlag(aspect > 188 ? 1 : 0);
    screenSize = 1280;
    screenSize = designWidthForAspect(aspect);
    // ExactFit stretches the design area over the whole view without bars, so the width is chosen
    // from the aspect to limit distortion while the height stays 720.
    director.getView()->setDesignResolutionSize(static_cast<float>(screenSize), 720,
                                                engine::ResolutionPolicy::ExactFit);

    auto& files = engine::Files::instance();
    for (int i = 0; i < 3; ++i) {
        const std::string path = searchPath(i);
        const auto& have = files.searchPaths();
        // Skipping paths already present keeps a repeated setup from adding duplicates.
        if (std::find(have.begin(), have.end(), path) == have.end()) files.addSearchPath(path);
    }
    // Loaded after the search paths are in place, because the relative name is resolved through
    // them.
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("ui/common_sheet.json");
}

void AppStartup::countLaunch() {
    auto& s = engine::Settings::instance();
    const int launches = s.getInt("start_times", 0) + 1;
    // The count is stored before the event checks, so launches that send no game_start still
    // count.
    s.setInt("start_times", launches);
    // Runs once per settings store. The version and start time written here are not updated by
    // later launches, so they describe the first one.
    if (!s.getBool("init", false)) {
        s.setBool("init", true);
        s.setInt("versions", kVersion);
        s.setInt64("start_time", gameClockSeconds());
        // The Java language index is taken only when it names one of the 30 languages.
        const int javaLanguage = javaIntSetting(3);
        if (javaLanguage >= 0 && javaLanguage < kLanguageCount) setStoredLanguageIndex(javaLanguage);
        // The language is read back after the optional store above, so the event reports the index
        // in effect.
        onEventNew("game_install", gameInstallFields(storedLanguageIndex(), screenSize));
    }
    const int version = s.getInt("versions", 0);
    const std::int64_t since = gameClockSeconds() - s.getInt64("start_time", 0);
    // A first launch has since near 0 and passes, so it sends game_start right after game_install.
    // A clock moved outside the window sends nothing.
    if (version > 0 && since >= kStartWindowLow && since <= kStartWindowHigh)
        onEventNew("game_start",
                   gameStartFields(launches, since, playerLevel(), storedLanguageIndex(), version));
}

void AppStartup::setThemesAndPreload() {
    auto& director = engine::Director::instance();
    // Must follow setUpScreen, since the visible size depends on the design resolution set there.
    gVisible = director.getVisibleSize();
    GameConfigStore::card_theme = 1;
    GameConfigStore::ui_theme = 3;
    preloadSceneFile(poolString(61));
    // Runs after the themes are assigned, so the steps can read them.
    runStartupSteps();
}

bool AppStartup::applicationDidFinishLaunching() {
    setUpScreen();
    decipherStringPool();  // before step 8 reads entry 61
    loadTextTables();
    countLaunch();
    setThemesAndPreload();
    runFirstScene();
    fillHouseAdTable();
    // A scene handed to the director may still be waiting to become the running one, so a pending
    // scene also counts as success.
    return engine::Director::instance().getRunningScene() != nullptr ||
           engine::Director::instance().getNextScene() != nullptr;
}

void AppStartup::applicationDidEnterBackground() {
    engine::Director::instance().stopAnimation();
    engine::Audio::instance().pauseAll();
    // The system may end a background process without further notice, so settings are committed
    // now.
    engine::Settings::instance().commit();
}

void AppStartup::applicationWillEnterForeground() {
    engine::Director::instance().startAnimation();
    engine::Audio::instance().resumeAll();
}

}  // namespace game
