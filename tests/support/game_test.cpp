// Game-level test fixture.
#include "game_test.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/process_state.h"
#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "engine/platform/files.h"
#include "engine/platform/local_clock.h"
#include "engine/platform/random.h"
#include "engine/platform/settings.h"
#include "ui_helpers.h"
#include "game/app/string_pool.h"
#include "game/app/text_tables.h"

namespace testsupport {

namespace {
void setUpGameServices(std::shared_ptr<game::HostJavaPart>& java) {
    auto& files = engine::Files::instance();
    files.clearRoots();
    files.addRoot(GAME_BUILD_ASSETS_DIR);
    files.addRoot(GAME_SOURCE_ASSETS_DIR);
    java = std::make_shared<game::HostJavaPart>();
    game::setJavaPart(java);
    setRequestSource([java] {
        std::vector<std::string> out;
        for (int n : java->messages()) out.push_back("zenkoSendMessage(" + std::to_string(n) + ")");
        return out;
    });
    game::decipherStringPool();
}
}  // namespace

void GameTest::SetUp() {
    EngineTest::SetUp();
    setUpGameServices(java_);
    ASSERT_TRUE(game::loadTextTables());
    // The player has seen the farm's and the medusa card's guides, so they cover no home or level of
    // a test; their own tests start them.
    engine::Settings::instance().setString("farm_layer_config", "0*0*12*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0");
    engine::Settings::instance().setInt("medusa_guide", 2);
    clearLog();
}

void GameTest::useStoreFile() {
    auto& settings = engine::Settings::instance();
    const auto kept = settings.entries();  // what the test stored so far moves into the file
    settings.open(tempDir() + "/player.db");
    for (const auto& [key, value] : kept) settings.setString(key, value);
    settings.commit();
}

void GameTest::relaunch() {
    auto& settings = engine::Settings::instance();
    const std::string path = settings.path();
    ASSERT_NE(path, ":memory:") << "useStoreFile() first: a store in memory does not outlive the process";
    // A kill lands between frames; the director committed the last one.
    ASSERT_EQ(settings.pendingWrites(), 0u) << "writes not yet committed by a frame";
    const std::int64_t wall = engine::LocalClock::wallSeconds();
    // Cut loose from the file first: nothing that runs while the scenes are torn down (a grant
    // paid on exit, a closing popup) reaches the store, as nothing runs in a killed process.
    settings.open(":memory:");
    engine::Director::instance().end();
    engine::resetProcessState();
    settings.open(path);
    engine::LocalClock::setFixedWallSeconds(wall);
    engine::Random::seed(kSeed + 1);
    setUpGameServices(java_);
    ASSERT_TRUE(game::loadTextTables());
    engine::Director::instance().runWithScene(engine::Scene::create());
}

void GameTest::TearDown() {
    EngineTest::TearDown();
    setRequestSource(nullptr);
    game::setJavaPart(nullptr);
    if (!temp_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(temp_, ec);
    }
}

const std::string& GameTest::tempDir() {
    if (temp_.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "game-test-XXXXXX").string();
        char* made = mkdtemp(pattern.data());
        temp_ = made ? made : pattern;
    }
    return temp_;
}

engine::LocalDateTime GameTest::dateTime(int year, int month, int day, int hour, int minute, int second) {
    engine::LocalDateTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    return engine::LocalClock::fromWallSeconds(engine::LocalClock::toWallSeconds(t));
}

}  // namespace testsupport
