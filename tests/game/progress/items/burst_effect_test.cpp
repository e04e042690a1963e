// The scene-file burst: tuning text, per-piece flight ranges, and the burst running in virtual time.
#include "game/progress/items/burst_effect.h"

#include <cmath>
#include <fstream>

#include "engine/nodes/scene.h"
#include "engine/platform/files.h"
#include "engine/platform/random.h"
#include "engine/scenefiles/scene_loader.h"
#include "game/app/string_pool.h"
#include "game/progress/visible_screen_metrics.h"
#include "engine/core/director.h"
#include "game/progress/progress_test_util.h"

namespace {

using game::BurstTuning;

// Tests a burst in three stages: reading its tuning text, planning one piece's flight, and running
// a whole scene until it removes itself. The tuning from the first stage feeds planBurstPiece,
// which also takes the farthest piece's distance and draws random numbers. Those draws are why the
// planning tests repeat and check ranges, and why the run test seeds the generator to predict
// exact values.
struct TuningCase {
    const char* text;
    BurstTuning want;
    const char* why;
};
// The wanted values stand in the order time, start, end, distance. Text is read as key*value
// pairs, so "distance*70*time" sets the distance and leaves time at its default.
const TuningCase kTunings[] = {
    {"", {1, 30, 0, 50}, "no custom data: defaults"},
    {"ab", {1, 30, 0, 50}, "shorter than three characters"},
    {"time*12*start*40", {12, 40, 0, 50}, "two keys, the rest default"},
    {"end*5*distance*80*colour*3", {1, 30, 5, 80}, "unknown key ignored"},
    {"distance*70*time", {1, 30, 0, 70}, "a key without value is dropped"},
    {"time*x*start*-20", {0, -20, 0, 50}, "not a number reads 0"},
    {"time*-30", {0, 30, 0, 50}, "a negative duration runs as none"},
};

TEST(BurstTuning, ReadsKeyValuePairs) {
    for (const auto& c : kTunings) {
        SCOPED_TRACE(c.why);
        const BurstTuning t = game::parseBurstTuning(c.text);
        EXPECT_EQ(t.timeFrames, c.want.timeFrames);
        EXPECT_EQ(t.startPercent, c.want.startPercent);
        EXPECT_EQ(t.endPercent, c.want.endPercent);
        EXPECT_EQ(t.distance, c.want.distance);
    }
}

class BurstTest : public progress_test::StateTest {};

TEST_F(BurstTest, FarthestPieceEndsWithinHalfToNineTenthsOfItsDistancePlusForty) {
    const BurstTuning defaults;
    for (int i = 0; i < 200; ++i) {
        // The piece is read in whole units: 60.7 becomes 60 and 0.2 becomes 0, so the target's y
        // stays at 0. Its reach is 60 + 50 x 0.8 = 100, of which a flight covers 0.5 to 0.9.
        const auto f = game::planBurstPiece({60.7f, 0.2f}, 60, defaults);
        EXPECT_GE(f.target.x, 0.5f * 100 - 0.01f);
        EXPECT_LE(f.target.x, 0.9f * 100 + 0.01f);
        EXPECT_NEAR(f.target.y, 0, 0.01);
        EXPECT_GE(f.seconds, 1 / 60.0f - 1e-4f);
        // The flight lasts the tuned frames at 60 a second plus a random part of up to 0.25 s.
        EXPECT_LE(f.seconds, 1 / 60.0f + 0.25f + 1e-4f);
        EXPECT_GE(f.startScale, 0.15f - 1e-5f);
        EXPECT_LE(f.startScale, 0.35f + 1e-5f);
        // An end percent of 0 leaves no room below, so the random spread must not make the scale
        // negative.
        EXPECT_GE(f.endScale, 0.0f);
        EXPECT_LE(f.endScale, 0.05f + 1e-5f);
        EXPECT_GE(f.startOpacity, 128);
        EXPECT_LE(f.startOpacity, 254);
        EXPECT_GE(f.spinDegrees, -500);
        EXPECT_LE(f.spinDegrees, 450);
    }
}

TEST_F(BurstTest, CloserPiecesFlyRelativelyFurther) {
    // u = 20 of a farthest 60: v = 3, D = 20 + 50 x 2.4 = 140, straight down.
    const BurstTuning defaults;
    for (int i = 0; i < 100; ++i) {
        const auto f = game::planBurstPiece({0, -20}, 60, defaults);
        EXPECT_NEAR(f.target.x, 0, 0.01);
        EXPECT_LE(f.target.y, -0.5f * 140 + 0.01f);
        EXPECT_GE(f.target.y, -0.9f * 140 - 0.01f);
    }
    // A piece at the origin has no direction: it must not divide by zero.
    const auto centre = game::planBurstPiece({0.4f, -0.3f}, 60, defaults);
    EXPECT_TRUE(std::isfinite(centre.target.x) && std::isfinite(centre.target.y));
}

TEST_F(BurstTest, HostileNumbersStayInRange) {
    // The distance does not fit an int and must stop at the largest one instead of wrapping round.
    const BurstTuning huge = game::parseBurstTuning("distance*99999999999*start*2147483647");
    EXPECT_EQ(huge.distance, 2147483647);
    // 1e30 is far outside the range of int, where a plain conversion is undefined in C++, so a
    // positive result shows that the size is limited first.
    const int far = game::burstPieceDistance({1e30f, -1e30f});
    EXPECT_GT(far, 0);
    const auto f = game::planBurstPiece({1e30f, 3}, far, huge);
    EXPECT_TRUE(std::isfinite(f.target.x) && std::isfinite(f.target.y));
    // A piece at distance 1 against a huge farthest one gives the largest ratio, the case most
    // likely to overflow.
    const auto near = game::planBurstPiece({1, 0}, far, huge);
    EXPECT_TRUE(std::isfinite(near.target.x));
}

TEST_F(BurstTest, RunsOnceAndRemovesPiecesThenItself) {
    auto holder = engine::Node::create();
    scene()->addChild(holder);
    // Seeded right before the burst is built, so that its first piece takes the first draws.
    engine::Random::seed(77);
    game::CsbExtensionAnimator* burst = game::runCsbExtensionAnimation("glassIsLan_rest_unknown.csb", holder.get());
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->getParent(), holder.get());
    EXPECT_EQ(burst->tuning().timeFrames, 24);
    // The animator's first child is the loaded scene root; the pieces hang below its child named
    // by pool string 8.
    engine::Node* node = burst->getChildren().at(0)->getChildByName(game::poolString(8));
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(node->getChildrenCount(), 6u);

    // The first piece took r4, r5, r6 of the first eight draws for its start.
    engine::Random::seed(77);
    // Planning again from the same seed gives the same draws, provided that position 60, 0 and
    // farthest distance 70 match the scene's first piece.
    const auto first = game::planBurstPiece({60, 0}, 70, burst->tuning());
    const engine::Node* piece = node->getChildByName("Piece1");
    EXPECT_FLOAT_EQ(piece->getScale(), first.startScale);
    EXPECT_FLOAT_EQ(piece->getRotation(), first.startRotation);
    EXPECT_EQ(piece->getOpacity(), first.startOpacity);

    // The longest flight is 24/60 + 0.25 = 0.65 s, so at 0.67 s the pieces are gone while the
    // animator, due at 0.7 s, is still there.
    advance(24 / 60.0 + 0.27);
    EXPECT_EQ(node->getChildrenCount(), 0u) << "every piece removed once its flight ends";
    EXPECT_EQ(holder->getChildrenCount(), 1u);
    advance(0.1);
    EXPECT_EQ(holder->getChildrenCount(), 0u) << "the animator leaves T + 0.3 s after the start";
}

TEST_F(BurstTest, SceneWithoutCustomDataBurstsWithDefaults) {
    const std::string dir = tempDir();
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the scene is loaded.
    std::ofstream(dir + "/plain_burst.csb")
        << R"({ "root": { "type": "Node", "children": [ { "type": "Node", "name": ")" << game::poolString(8)
        << R"(", "children": [ { "type": "Sprite", "pos": [30, 40] } ] } ] } })";
    engine::Files::instance().addRoot(dir);
    auto holder = engine::Node::create();
    scene()->addChild(holder);
    game::CsbExtensionAnimator* burst = game::runCsbExtensionAnimation("plain_burst.csb", holder.get());
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->tuning().timeFrames, 1);
    // With one frame the animator leaves at 1/60 + 0.3, about 0.317 s, between the two checks.
    advance(0.3);
    EXPECT_EQ(holder->getChildrenCount(), 1u);
    advance(0.05);
    EXPECT_EQ(holder->getChildrenCount(), 0u);
}

TEST_F(BurstTest, MissingSceneOrParentGivesNull) {
    allowLog("nope.csb");
    allowLog("no parent");
    auto holder = engine::Node::create();
    EXPECT_EQ(game::runCsbExtensionAnimation("nope.csb", holder.get()), nullptr);
    EXPECT_EQ(game::runCsbExtensionAnimation("glassIsLan_rest_unknown.csb", nullptr), nullptr);
    // A failed start must leave no partly built burst under the holder.
    EXPECT_EQ(holder->getChildrenCount(), 0u);
}

TEST_F(BurstTest, ScreenMetricsHoldTheVisibleSize) {
    // The fields are static, so this needs them still at zero when the test starts.
    EXPECT_EQ(game::ScreenMetrics::sw, 0);
    game::initScreenMetrics();
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    EXPECT_EQ(game::ScreenMetrics::sw, visible.width);
    EXPECT_EQ(game::ScreenMetrics::sh, visible.height);
    EXPECT_GT(game::ScreenMetrics::sw, 0);
}

}  // namespace
