// EngineTest: the shared engine fixture.
#include "engine_test.h"

#include <cmath>

#include "engine/base/process_state.h"
#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "engine/platform/files.h"
#include "engine/platform/random.h"
#include "engine/platform/settings.h"

namespace testsupport {

namespace {
const char* levelName(engine::LogLevel l) {
    switch (l) {
    case engine::LogLevel::Debug: return "DEBUG";
    case engine::LogLevel::Info: return "INFO";
    case engine::LogLevel::Warn: return "WARN";
    case engine::LogLevel::Error: return "ERROR";
    }
    return "?";
}
bool contains(const std::string& line, std::string_view part) { return line.find(part) != std::string::npos; }
}  // namespace

engine::LocalDateTime EngineTest::defaultStartTime() {
    engine::LocalDateTime t;
    t.year = 2026;
    t.month = 6;
    t.day = 15;
    t.hour = 12;
    // Fill day of year and weekday consistently.
    return engine::LocalClock::fromWallSeconds(engine::LocalClock::toWallSeconds(t));
}

void EngineTest::SetUp() {
    engine::resetProcessState();
    // Added straight after the reset, so that lines logged by the rest of the set-up are recorded
    // too.
    sink_ = engine::addLogSink([this](engine::LogLevel level, const std::string& line) {
        lines_.push_back(std::string(levelName(level)) + " " + line);
    });
    auto& settings = engine::Settings::instance();
    // A store that is still open is kept and just emptied; otherwise a new one is opened in
    // memory. Either way the test starts without stored values.
    if (!settings.isOpen()) settings.open(":memory:");
    settings.clearAll();
    engine::LocalClock::setFixed(startTime());
    engine::Random::seed(kSeed);
    engine::Files::instance().addRoot(GAME_TEST_ASSETS);
    engine::Director::instance().runWithScene(engine::Scene::create());
}

// The log is judged before the reset, so lines logged while the engine is taken down cannot fail
// the test.
void EngineTest::TearDown() {
    for (const auto& line : lines_) {
        // Lines without "missing child" are never a failure here, whatever their level. One that
        // has it passes if it contains at least one allowed part.
        if (!contains(line, "missing child")) continue;
        bool ok = false;
        for (const auto& a : allowed_) ok = ok || contains(line, a);
        if (!ok) ADD_FAILURE() << "unexpected log line: " << line;
    }
    for (const auto& e : expected_)
        if (!logged(e)) ADD_FAILURE() << "expected a log line containing: " << e;
    engine::resetProcessState();
    // The sink holds a pointer to this fixture, so it must be gone before the fixture is
    // destroyed.
    engine::removeLogSink(sink_);
    sink_ = -1;
    engine::LocalClock::useSystem();
}

void EngineTest::setClock(const engine::LocalDateTime& t) { engine::LocalClock::setFixed(t); }

engine::Scene* EngineTest::scene() const { return engine::Director::instance().getRunningScene(); }

void EngineTest::advance(double seconds) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // times.
    if (!(seconds > 0)) return;
    // 1.5 s gives 90 frames. 0.005 s rounds to 0 and is raised to 1, so a short wait still moves
    // the game on.
    int frames = static_cast<int>(std::lround(seconds * 60.0));
    advanceFrames(frames < 1 ? 1 : frames);
}

// Each tick is given the fixed frame length, not the time that really passed, so runs repeat
// exactly. Zero or fewer frames do nothing.
void EngineTest::advanceFrames(int frames) {
    auto& d = engine::Director::instance();
    for (int i = 0; i < frames; ++i) d.tick(kFrame);
}

bool EngineTest::logged(std::string_view part) const { return countLogged(part) > 0; }

std::size_t EngineTest::countLogged(std::string_view part) const {
    std::size_t n = 0;
    for (const auto& l : lines_)
        if (contains(l, part)) ++n;
    return n;
}

void EngineTest::allowLog(std::string part) { allowed_.push_back(std::move(part)); }

void EngineTest::expectLog(std::string part) {
    // The copy has to come first, because the next line moves the string away. Allowing it as well
    // keeps an expected "missing child" line from failing the test.
    allowed_.push_back(part);
    expected_.push_back(std::move(part));
}

}  // namespace testsupport
