// Timeline playback: frame timing, loops, end callbacks, keyframes, events and nested sub-scenes.
#include "engine/scenefiles/timeline.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/nodes/scene.h"
#include "engine/scenefiles/scene_loader.h"
#include "tests/engine/scenefiles/temp_assets.h"
#include "support/engine_test.h"

namespace {

using engine::Vec2;

// Plays timelines frame by frame and checks the current frame, the nodes the tracks move, and the
// callbacks. Most tests open this popup, start a range of its 100 frames and step the engine with
// advanceFrames, where one step is one timeline frame at normal speed. Frames 0 to 20 open the
// panel, 20 to 80 hold it still and 80 to 100 close it. The events are listed out of frame order
// on purpose.
constexpr const char* kPopup = R"({
  "root": { "name": "root", "children": [
    { "name": "Panel", "pos": [0, 0], "children": [ { "name": "Badge", "visible": false } ] } ] },
  "timeline": { "frames": 100,
    "tracks": [
      { "node": "Panel", "position": [[0, 0, 0], [20, 200, 100], [80, 200, 100], [100, 0, 0]],
                         "opacity": [[0, 0], [20, 255]] },
      { "node": "Panel/Badge", "visible": [[0, false], [50, true], [60, false]] } ],
    "events": [[12, "done"], [5, "hit"], [5, "shake"]] } })";

class TimelineTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        assets_ = std::make_unique<testsupport::TempAssets>();
        assets_->write("popup.csb", kPopup);
    }
    void TearDown() override {
        assets_.reset();
        EngineTest::TearDown();
    }
    // Loads the popup and adds it to the running scene. The result holds both the root and its
    // timeline, so callers keep references of their own. The check is an EXPECT because ASSERT
    // works only in functions that return void.
    engine::LoadedScene openPopup() {
        auto loaded = engine::loadSceneWithTimeline("popup.csb");
        EXPECT_TRUE(loaded);
        scene()->addChild(loaded.root.get());
        return loaded;
    }

    std::unique_ptr<testsupport::TempAssets> assets_;
};

// Starting a range shows its first frame at once, before any step. The end callback comes in the
// same step that shows the last frame, and once only: further steps neither move the frame nor
// call it again.
TEST_F(TimelineTest, OpeningThenClosingRangesShowEachFrameAtItsTime) {
    auto [root, tl] = openPopup();
    engine::Node* panel = root->findChild("Panel");
    int ends = 0;
    tl->setLastFrameCallFunc([&] { ++ends; });

    tl->gotoFrameAndPlay(0, 20, false);
    EXPECT_EQ(tl->getCurrentFrame(), 0);
    for (int k = 1; k <= 20; ++k) {
        advanceFrames(1);
        ASSERT_EQ(tl->getCurrentFrame(), k);
        ASSERT_EQ(ends, k == 20 ? 1 : 0) << "frame " << k;
    }
    EXPECT_FALSE(tl->isPlaying());
    EXPECT_EQ(panel->getPosition(), Vec2(200, 100));
    EXPECT_EQ(panel->getOpacity(), 255);
    advanceFrames(5);
    EXPECT_EQ(tl->getCurrentFrame(), 20);
    EXPECT_EQ(ends, 1);

    tl->gotoFrameAndPlay(80, 100, false);
    EXPECT_EQ(tl->getCurrentFrame(), 80);
    advanceFrames(10);
    EXPECT_EQ(tl->getCurrentFrame(), 90);
    EXPECT_EQ(panel->getPosition(), Vec2(100, 50));  // halfway between the keys at 80 and 100
    advanceFrames(10);
    EXPECT_EQ(tl->getCurrentFrame(), 100);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(panel->getPosition(), Vec2(0, 0));
}

// The range 0 to 3 shows four frames, so a round takes four steps and the wrap to 0 has a step of
// its own. Nine steps reach frame 3 at the third and seventh, which makes two end calls.
TEST_F(TimelineTest, LoopShowsTheEndFrameThenStartsAgain) {
    auto [root, tl] = openPopup();
    int ends = 0;
    tl->setLastFrameCallFunc([&] { ++ends; });
    tl->gotoFrameAndPlay(0, 3, true);
    std::vector<int> frames;
    for (int i = 0; i < 9; ++i) {
        advanceFrames(1);
        frames.push_back(tl->getCurrentFrame());
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 0, 1, 2, 3, 0, 1}));
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(tl->isPlaying());
}

TEST_F(TimelineTest, EndCallbackMayChainARangeOrRemoveTheNode) {
    auto [root, tl] = openPopup();
    // The test on the end frame keeps the chain to one link: the second range ends at 75, so its
    // own end call starts nothing and it simply loops. The raw pointer keeps the timeline from
    // owning itself through its callback.
    tl->setLastFrameCallFunc([t = tl.get()] {
        if (t->getEndFrame() == 20) t->gotoFrameAndPlay(20, 75, true);
    });
    tl->gotoFrameAndPlay(0, 20, false);
    advanceFrames(20);
    EXPECT_EQ(tl->getCurrentFrame(), 20);
    EXPECT_TRUE(tl->isPlaying());
    // From 20, 55 steps reach 75 and the 56th wraps to the start.
    advanceFrames(56);
    EXPECT_EQ(tl->getCurrentFrame(), 20);  // 21..75 then back to 20

    // The closing pattern: the end callback removes the popup that owns the timeline.
    tl->setLastFrameCallFunc([r = root.get()] { r->removeFromParent(); });
    tl->gotoFrameAndPlay(80, 100, false);
    // Drops the test's own reference, so it does not keep the popup alive when the callback
    // removes it. The timeline is still held through tl and can be asked for its frame afterwards.
    root.reset();
    advanceFrames(25);
    EXPECT_EQ(tl->getCurrentFrame(), 100);
    EXPECT_EQ(scene()->getChildByName("root"), nullptr);
}

TEST_F(TimelineTest, HoldPauseAndResume) {
    auto [root, tl] = openPopup();
    engine::Node* badge = root->findChild("Panel/Badge");
    // Pausing at a frame still applies the tracks there. At 55 the badge is in its visible
    // stretch, and the panel lies between two equal keys, so it stays at (200, 100).
    tl->gotoFrameAndPause(55);
    advanceFrames(10);
    EXPECT_EQ(tl->getCurrentFrame(), 55);
    EXPECT_TRUE(badge->isVisible());  // visibility steps: true from 50, false from 60
    EXPECT_EQ(root->findChild("Panel")->getPosition(), Vec2(200, 100));

    tl->gotoFrameAndPlay(0, 30, false);
    advanceFrames(5);
    tl->pause();
    advanceFrames(5);
    EXPECT_EQ(tl->getCurrentFrame(), 5);
    EXPECT_FALSE(badge->isVisible());
    tl->resume();
    advanceFrames(5);
    EXPECT_EQ(tl->getCurrentFrame(), 10);

    // At double speed five steps cover ten frames, from 10 to 20, still inside the range that ends
    // at 30.
    tl->setTimeSpeed(2);
    advanceFrames(5);
    EXPECT_EQ(tl->getCurrentFrame(), 20);
}

// Events fire by frame number and, within one frame, in file order: "hit" before "shake", both
// before "done", though the file lists "done" first. Starting at 5 skips the two events of that
// frame; starting at 0 reaches them.
TEST_F(TimelineTest, FrameEventsFireInOrderWhenReached) {
    auto [root, tl] = openPopup();
    std::vector<std::pair<std::string, int>> seen;
    tl->setFrameEventCallFunc([&](const std::string& name, int frame) { seen.emplace_back(name, frame); });
    tl->gotoFrameAndPlay(5, 20, false);  // the start frame is shown, not reached
    advanceFrames(20);
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"done", 12}}));
    seen.clear();
    tl->gotoFrameAndPlay(0, 20, false);
    advanceFrames(20);
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"hit", 5}, {"shake", 5}, {"done", 12}}));
}

// One file used twice gives two separate timelines. Lamp has a "play" entry and runs by itself
// from the load; Held has none and stays stopped at frame 0.
TEST_F(TimelineTest, NestedSubSceneTimelinesRunIndependently) {
    assets_->write("lamp.csb", R"({ "root": { "name": "lamp", "children": [ { "name": "Light" } ] },
        "timeline": { "frames": 10, "tracks": [ { "node": "Light", "rotation": [[0, 0], [10, 100]] } ] } })");
    assets_->write("room.csb", R"({ "root": { "name": "room", "children": [
        { "type": "ProjectNode", "name": "Lamp", "file": "lamp.csb", "play": [0, 10, true], "pos": [5, 6] },
        { "type": "ProjectNode", "name": "Held", "file": "lamp.csb" } ] },
        "timeline": { "frames": 40 } })");
    auto [room, main] = engine::loadSceneWithTimeline("room.csb");
    ASSERT_TRUE(room);
    scene()->addChild(room.get());
    engine::Node* lamp = room->findChild("Lamp");
    engine::Node* held = room->findChild("Held");
    engine::Timeline* lampTl = engine::timelineOf(lamp);
    engine::Timeline* heldTl = engine::timelineOf(held);
    ASSERT_NE(lampTl, nullptr);
    ASSERT_NE(heldTl, nullptr);
    EXPECT_NE(lampTl, heldTl);
    EXPECT_EQ(engine::timelineOf(room.get()), main.get());
    EXPECT_EQ(lamp->getPosition(), Vec2(5, 6));  // the ProjectNode's own placement wins

    main->gotoFrameAndPlay(0, 40, false);
    // The lamp's loop shows 11 frames, 0 to 10, so after 15 steps it stands at 15 - 11 = 4, and
    // its light has turned 4/10 of 100 degrees.
    advanceFrames(15);
    EXPECT_EQ(main->getCurrentFrame(), 15);
    EXPECT_EQ(lampTl->getCurrentFrame(), 4);  // 1..10, then 0..4
    EXPECT_FLOAT_EQ(lamp->findChild("Light")->getRotation(), 40);
    EXPECT_EQ(heldTl->getCurrentFrame(), 0);
    EXPECT_FALSE(heldTl->isPlaying());

    // Pausing the outer timeline leaves the nested one running: the lamp goes on from 4 to 7.
    main->pause();
    advanceFrames(3);
    EXPECT_EQ(main->getCurrentFrame(), 15);
    EXPECT_EQ(lampTl->getCurrentFrame(), 7);
}

}  // namespace
