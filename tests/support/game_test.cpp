// Game-level test fixture.
#include "game_test.h"

#include <filesystem>

#include "engine/base/process_state.h"
#include "engine/platform/files.h"
#include "engine/platform/random.h"
#include "engine/platform/settings.h"
#include "game/app/string_pool.h"
#include "game/app/text_tables.h"

namespace testsupport {

void GameTest::SetUp() {
    engine::resetProcessState();
    sink_ = engine::addLogSink([this](engine::LogLevel, const std::string& line) { logs_.push_back(line); });
    auto& s = engine::Settings::instance();
    if (!s.isOpen()) s.open(":memory:");
    s.clearAll();
    engine::LocalClock::setFixed(dateTime(2026, 3, 10));
    engine::Random::seed(12345);
    auto& files = engine::Files::instance();
    files.reset();
    files.addRoot(GAME_BUILD_ASSETS_DIR);
    files.addRoot(GAME_SOURCE_ASSETS_DIR);
    java_ = std::make_shared<game::HostJavaPart>();
    game::setJavaPart(java_);
    game::decipherStringPool();
    ASSERT_TRUE(game::loadTextTables());
    logs_.clear();
}

void GameTest::TearDown() {
    engine::removeLogSink(sink_);
    game::setJavaPart(nullptr);
    engine::LocalClock::useSystem();
    if (!temp_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(temp_, ec);
    }
}

bool GameTest::logged(const std::string& part) const {
    for (const auto& l : logs_)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

const std::string& GameTest::tempDir() {
    if (temp_.empty()) {
        auto base = std::filesystem::temp_directory_path() / "game-test-XXXXXX";
        std::string pattern = base.string();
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
