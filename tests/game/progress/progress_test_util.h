// Small helpers of the economy tests: a fresh process state at a fixed time, and a post recorder.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/process_state.h"
#include "engine/base/ref.h"
#include "engine/core/notifications.h"
#include "engine/platform/local_clock.h"
#include "engine/platform/settings.h"
#include "game/app/game_clock.h"
#include "support/game_test.h"

namespace progress_test {

// Records the posts of the given names, in order, while it lives.
class PostRecorder : public engine::Ref {
public:
    explicit PostRecorder(std::vector<std::string> names) {
        for (const auto& n : names) {
            engine::Notifications::instance().observe(this, n, [this, n](engine::Ref*) { posts.push_back(n); });
        }
    }
    ~PostRecorder() override { engine::Notifications::instance().removeAll(this); }
    std::vector<std::string> posts;
};

class StateTest : public testsupport::GameTest {
protected:
    // A new player again inside one test (for tables whose rows each need one).
    void freshState() {
        engine::resetProcessState();
        engine::Settings::instance().clearAll();
        engine::LocalClock::setFixed(defaultStartTime());
    }
    engine::Settings& store() { return engine::Settings::instance(); }
    std::int64_t now() { return game::gameClockSeconds(); }
    void advanceClock(double seconds) { engine::LocalClock::advance(seconds); }
};

}  // namespace progress_test
