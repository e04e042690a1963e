// The fixture itself: a "missing child" line fails a test unless allowed; expected lines must come.
#include <gtest/gtest-spi.h>

#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "engine/platform/local_clock.h"
#include "engine/platform/random.h"
#include "engine/platform/settings.h"
#include "support/engine_test.h"

namespace {

// A test here puts the failure it means to provoke in failure_ and then causes it; the check
// itself happens in TearDown, after the test body. With failure_ left null the base TearDown runs
// plainly, so a stray log line still fails the test as it would in other suites.
class FixtureChecks : public testsupport::EngineTest {
protected:
    void TearDown() override {
        // EXPECT_NONFATAL_FAILURE moves its statement into a static function of a local class,
        // which can see neither this nor ordinary locals, hence the statics. They are assigned on
        // their own lines because a static initializer runs only once and would keep the first
        // test's values.
        static FixtureChecks* self;
        self = this;
        static const char* expected;
        expected = failure_;
        if (expected)
            EXPECT_NONFATAL_FAILURE(self->EngineTest::TearDown(), expected);
        else
            EngineTest::TearDown();
    }
    // Matched as a substring of the failure message, so part of the text is enough.
    const char* failure_ = nullptr;
};

TEST_F(FixtureChecks, AMissingChildLineFailsTheTest) {
    failure_ = "unexpected log line: WARN missing child 'Panel/Button_Close'";
    scene()->findChild("Panel/Button_Close");
}

TEST_F(FixtureChecks, AnExpectedLineThatNeverCameFailsTheTest) {
    failure_ = "expected a log line containing: never logged";
    expectLog("never logged");
}

TEST_F(FixtureChecks, AnAllowedMissingChildPasses) {
    allowLog("Button_Close");
    scene()->findChild("Panel/Button_Close");
    // Allowing a line only stops it from failing the test; it is still logged and counted.
    EXPECT_EQ(countLogged("missing child"), 1u);
}

TEST_F(FixtureChecks, StartsFromAKnownWorld) {
    const auto now = engine::LocalClock::now();
    EXPECT_EQ(now.year, 2026);
    EXPECT_EQ(now.month, 6);
    EXPECT_EQ(now.day, 15);
    EXPECT_EQ(now.hour, 12);
    EXPECT_TRUE(engine::Settings::instance().entries().empty());
    ASSERT_NE(scene(), nullptr);
    EXPECT_TRUE(scene()->isRunning());
    // Drawn before the reseed below: the two draws match only if the fixture had seeded with kSeed
    // and nothing had drawn a number since.
    const int first = engine::Random::next();
    engine::Random::seed(kSeed);
    EXPECT_EQ(engine::Random::next(), first) << "seeded with kSeed";
    engine::Settings::instance().setInt("leak", 1);  // must not reach the next test
    // One second runs 60 frames of 1/60 s and moves the local clock from second 0 to second 1.
    advance(1.0);
    EXPECT_EQ(engine::LocalClock::now().second, 1);
    EXPECT_EQ(engine::Director::instance().getTotalFrames(), 60u);
}

// Relies on the test above having stored "leak" and run 60 frames. GoogleTest runs a suite in
// declaration order by default, so keep these two in this order.
TEST_F(FixtureChecks, NothingLeaksFromTheTestBefore) {
    EXPECT_FALSE(engine::Settings::instance().has("leak"));
    EXPECT_EQ(engine::Director::instance().getTotalFrames(), 0u);
}

}  // namespace
