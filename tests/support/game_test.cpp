// Game-level test fixture.
#include "game_test.h"

#include <cstdlib>
#include <filesystem>

#include "engine/platform/files.h"
#include "ui_helpers.h"
#include "game/app/string_pool.h"
#include "game/app/text_tables.h"

namespace testsupport {

void GameTest::SetUp() {
    EngineTest::SetUp();
    auto& files = engine::Files::instance();
    files.clearRoots();
    files.addRoot(GAME_BUILD_ASSETS_DIR);
    files.addRoot(GAME_SOURCE_ASSETS_DIR);
    java_ = std::make_shared<game::HostJavaPart>();
    game::setJavaPart(java_);
    setRequestSource([java = java_] {
        std::vector<std::string> out;
        for (int n : java->messages()) out.push_back("zenkoSendMessage(" + std::to_string(n) + ")");
        return out;
    });
    game::decipherStringPool();
    ASSERT_TRUE(game::loadTextTables());
    clearLog();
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
