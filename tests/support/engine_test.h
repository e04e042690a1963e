// EngineTest: the shared fixture (fresh store, fixed clock, seeded random, a running scene, log recorder).
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/local_clock.h"
#include "engine/platform/log.h"

#include <ostream>

#include "engine/base/math.h"

namespace engine {
class Scene;
// Readable values in assertion messages.
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Size& s, std::ostream* os) { *os << s.width << "x" << s.height; }
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "[" << r.origin.x << ", " << r.origin.y << " " << r.size.width << "x" << r.size.height << "]";
}
inline void PrintTo(const Color3B& c, std::ostream* os) { *os << "rgb(" << +c.r << "," << +c.g << "," << +c.b << ")"; }
}  // namespace engine

namespace testsupport {

class EngineTest : public ::testing::Test {
public:
    static constexpr std::uint32_t kSeed = 20260615;
    static constexpr float kFrame = 1.0f / 60.0f;
    // 2026-06-15 12:00:00.
    static engine::LocalDateTime defaultStartTime();

protected:
    void SetUp() override;
    void TearDown() override;

    // Override to start the clock elsewhere; setClock moves it later.
    virtual engine::LocalDateTime startTime() const { return defaultStartTime(); }
    void setClock(const engine::LocalDateTime& t);

    // The scene the director runs (created in SetUp).
    engine::Scene* scene() const;
    // Whole 1/60 s frames (seconds rounded to the nearest frame; at least one when seconds > 0).
    void advance(double seconds);
    void advanceFrames(int frames);

    // Every line logged during the test, as "<LEVEL> message".
    const std::vector<std::string>& logLines() const { return lines_; }
    bool logged(std::string_view part) const;
    std::size_t countLogged(std::string_view part) const;
    void clearLog() { lines_.clear(); }
    // Lines containing part no longer fail the test (e.g. a test about a missing child).
    void allowLog(std::string part);
    // Like allowLog, and the test fails unless such a line was logged by the end.
    void expectLog(std::string part);

private:
    std::vector<std::string> lines_;
    std::vector<std::string> allowed_;
    std::vector<std::string> expected_;
    int sink_ = -1;
};

}  // namespace testsupport
