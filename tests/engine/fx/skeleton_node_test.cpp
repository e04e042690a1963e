// Skeleton node: durations from the description, set and queued animations, loops, time scale.
#include "engine/fx/skeleton_node.h"

#include <string>
#include <vector>

#include "engine/nodes/scene.h"
#include "tests/engine/scenefiles/temp_assets.h"
#include "support/engine_test.h"

namespace {

// Plays skeleton animations by advancing frames and checks which one is on the track, what is
// queued and which have completed. make() loads the description written in SetUp, adds the node to
// the scene and installs a listener that appends each finished name to completed_. The durations
// are whole numbers of frames, so a test can stop one frame short of an end and then step over it.
class SkeletonNodeTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        assets_ = std::make_unique<testsupport::TempAssets>();
        // 0.5 s = 30 frames, 1 s = 60 frames.
        assets_->write("chest.skel", R"({ "size": [100, 80],
            "animations": { "appear": 0.5, "idle": { "duration": 1.0 }, "flash": 0 } })");
    }
    void TearDown() override {
        assets_.reset();
        EngineTest::TearDown();
    }
    engine::RefPtr<engine::SkeletonNode> make() {
        // The last argument is the skeleton scale: the 100 x 80 of the description becomes a
        // content size of 50 x 40.
        auto s = engine::SkeletonNode::create("chest.skel", "chest.atlas", 0.5f);
        EXPECT_TRUE(s);
        scene()->addChild(s.get());
        s->setCompleteListener([this](int track, const std::string& name) { completed_.push_back(name); });
        return s;
    }
    std::unique_ptr<testsupport::TempAssets> assets_;
    std::vector<std::string> completed_;
};

TEST_F(SkeletonNodeTest, ReadsTheDescription) {
    auto s = make();
    EXPECT_EQ(s->getAtlasFile(), "chest.atlas");
    EXPECT_FLOAT_EQ(s->getAnimationDuration("appear"), 0.5f);
    EXPECT_FLOAT_EQ(s->getAnimationDuration("idle"), 1.0f);
    // An unknown name answers -1, since 0 is a duration an animation can have, as "flash" does.
    EXPECT_FLOAT_EQ(s->getAnimationDuration("walk"), -1);
    EXPECT_EQ(s->getContentSize(), engine::Size(50, 40));  // scaled by the skeleton scale
}

TEST_F(SkeletonNodeTest, BadFilesAndNamesAreRefused) {
    // The duration is a string, neither a number nor an object holding one, and that one entry
    // makes create() refuse the whole file.
    assets_->write("bad.skel", R"({ "animations": { "idle": "long" } })");
    expectLog("skeleton file \"bad.skel\"");
    expectLog("skeleton file \"none.skel\" not found");
    expectLog("has no animation \"walk\"");
    EXPECT_FALSE(engine::SkeletonNode::create("bad.skel", "bad.atlas"));
    EXPECT_FALSE(engine::SkeletonNode::create("none.skel", "none.atlas"));
    auto s = make();
    ASSERT_TRUE(s->setAnimation(0, "idle", true));
    EXPECT_FALSE(s->setAnimation(0, "walk", true));
    EXPECT_EQ(s->getCurrentAnimation(0), "idle");  // unchanged
}

TEST_F(SkeletonNodeTest, QueuedAnimationFollowsAOnceAnimation) {
    auto s = make();
    s->setAnimation(0, "appear", false);
    s->addAnimation(0, "idle", true);
    advanceFrames(29);
    EXPECT_EQ(s->getCurrentAnimation(0), "appear");
    advanceFrames(1);
    EXPECT_EQ(s->getCurrentAnimation(0), "idle");
    EXPECT_TRUE(s->isLooping(0));
    EXPECT_EQ(completed_, std::vector<std::string>{"appear"});
    // 120 frames are two plays of the 60-frame loop, and the listener hears the end of each.
    advanceFrames(120);
    EXPECT_EQ(completed_, (std::vector<std::string>{"appear", "idle", "idle"}));
}

TEST_F(SkeletonNodeTest, QueueAfterALoopWaitsOnePlayAndSetClearsTheQueue) {
    auto s = make();
    s->setAnimation(0, "idle", true);
    // A loop has no end of its own, so the queued animation takes over when the current play is
    // done, at frame 60.
    s->addAnimation(0, "appear", false);
    advanceFrames(59);
    EXPECT_EQ(s->getCurrentAnimation(0), "idle");
    advanceFrames(1);
    EXPECT_EQ(s->getCurrentAnimation(0), "appear");
    // More than the 30 frames of "appear". With nothing queued behind it the track is complete but
    // keeps its name.
    advanceFrames(40);
    EXPECT_TRUE(s->isComplete(0));
    EXPECT_EQ(s->getCurrentAnimation(0), "appear");  // holds its last pose

    s->setAnimation(0, "idle", true);
    s->addAnimation(0, "appear", false, 0.25f);
    // Setting an animation drops whatever was queued behind the old one, even when the same name
    // is set again.
    s->setAnimation(0, "idle", false);
    EXPECT_EQ(s->getQueuedCount(0), 0u);
}

TEST_F(SkeletonNodeTest, TimeScaleStretchesPlayAndZeroHolds) {
    auto s = make();
    s->setTimeScale(0.5f);
    s->setAnimation(0, "appear", false);
    // At half speed the 30 frames of "appear" take 60, so after 59 it has not completed.
    advanceFrames(59);
    EXPECT_TRUE(completed_.empty());
    advanceFrames(1);
    EXPECT_EQ(completed_, std::vector<std::string>{"appear"});

    s->setTimeScale(0);
    s->setAnimation(0, "idle", true);
    advanceFrames(120);
    EXPECT_FLOAT_EQ(s->getTrackTime(0), 0);
}

TEST_F(SkeletonNodeTest, CompleteListenerMayChainOrRemove) {
    auto s = make();
    // The "play once, then loop idle" pattern written in the listener, then a listener that removes the node.
    s->setCompleteListener([&, raw = s.get()](int track, const std::string& name) {
        completed_.push_back(name);
        // raw is a plain pointer, so the listener kept by the node does not hold a reference to
        // that same node. The new animation is set from within the completion of the old one and
        // must not be lost when the call returns.
        if (name == "appear") raw->setAnimation(0, "idle", true);
        else if (name == "idle") raw->removeFromParent();
    });
    s->setAnimation(0, "appear", false);
    advanceFrames(30);
    EXPECT_EQ(s->getCurrentAnimation(0), "idle");
    // Leaves the node to the scene alone, so the removal inside the listener gives up the last
    // reference while the node's own callback is running.
    s.reset();
    advanceFrames(60);
    EXPECT_EQ(completed_, (std::vector<std::string>{"appear", "idle"}));
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

}  // namespace
