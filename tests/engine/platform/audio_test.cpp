// Audio stand-in: ids, effect lifetimes, loops, stop and pause, and the call record.
#include "engine/platform/audio.h"

#include <gtest/gtest.h>

namespace {

using engine::Audio;

// Drives the process-wide Audio object through plays, time steps, pauses and stops, then checks
// what is still playing and which calls were recorded. The tests move time on by handing seconds
// to update(), so lifetimes can be checked without waiting. The object is shared, so the fixture
// resets it before each test; the ids and call counts checked below depend on that fresh start.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override { audio_.reset(); }
    Audio& audio_ = Audio::instance();
};

TEST_F(AudioTest, EffectsEndAfterTheirTimeLoopsUntilStopped) {
    const int once = audio_.playEffect("sound/click.mp3");
    const int loop = audio_.playEffect("sound/bgm_loop.mp3", true, 0.5f);
    EXPECT_GT(once, 0);
    EXPECT_NE(once, loop);
    EXPECT_TRUE(audio_.isPlaying(once));

    audio_.update(0.5f);
    EXPECT_TRUE(audio_.isPlaying(once));
    // The two half-second steps add up to 1.0, where an unlooped effect ends; the first 0.5 alone
    // leaves it playing.
    audio_.update(0.5f);
    EXPECT_FALSE(audio_.isPlaying(once));
    audio_.update(100.0f);
    EXPECT_TRUE(audio_.isPlaying(loop));

    audio_.stopEffect(loop);
    EXPECT_FALSE(audio_.isPlaying(loop));
    audio_.stopEffect(12345);  // unknown ids are harmless
    EXPECT_FALSE(audio_.isPlaying(-1));

    // Two plays and two stops make four: the stop of the unknown id is recorded too, while
    // update() and isPlaying() add nothing.
    ASSERT_EQ(audio_.calls().size(), 4u);
    EXPECT_EQ(audio_.calls()[0].what, "effect");
    EXPECT_EQ(audio_.calls()[1].path, "sound/bgm_loop.mp3");
    EXPECT_TRUE(audio_.calls()[1].loop);
    EXPECT_EQ(audio_.calls()[1].volume, 0.5f);
    EXPECT_EQ(audio_.calls()[2].what, "stop");
    EXPECT_EQ(audio_.calls()[2].id, loop);
}

TEST_F(AudioTest, PauseHoldsTimeStopAllEndsEverything) {
    const int a = audio_.playEffect("a.mp3");
    audio_.update(0.9f);
    audio_.pauseAll();
    EXPECT_TRUE(audio_.isPaused());
    audio_.update(5.0f);
    EXPECT_TRUE(audio_.isPlaying(a)) << "a paused effect keeps its remaining time";
    audio_.resumeAll();
    // 0.9 before the pause and 0.2 after it make 1.1, past the one-second life; the 5 paused
    // seconds do not count.
    audio_.update(0.2f);
    EXPECT_FALSE(audio_.isPlaying(a));

    const int b = audio_.playEffect("b.mp3", true);
    const int c = audio_.playEffect("c.mp3");
    audio_.playMusic("music/home.mp3");
    audio_.stopAllEffects();
    EXPECT_FALSE(audio_.isPlaying(b));
    EXPECT_FALSE(audio_.isPlaying(c));
    EXPECT_EQ(audio_.music(), "music/home.mp3") << "music is not an effect";
    audio_.stopMusic();
    EXPECT_FALSE(audio_.isMusicPlaying());

    audio_.reset();
    EXPECT_TRUE(audio_.calls().empty());
    EXPECT_EQ(audio_.playEffect("d.mp3"), 1);
}

TEST_F(AudioTest, OnePausedEffectWaitsWhileOthersRunOn) {
    const int a = audio_.playEffect("a.mp3");
    const int b = audio_.playEffect("b.mp3");
    audio_.pauseEffect(a);
    audio_.update(3.0f);
    EXPECT_TRUE(audio_.isPlaying(a));
    EXPECT_TRUE(audio_.isEffectPaused(a));
    EXPECT_FALSE(audio_.isPlaying(b));
    audio_.resumeEffect(a);
    audio_.update(1.1f);
    EXPECT_FALSE(audio_.isPlaying(a));
}

}  // namespace
