// Director: scene stack, the fade of replaceScene, pause, the frame tick and the view.
#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "engine/platform/audio.h"
#include "engine/platform/local_clock.h"
#include "engine/platform/settings.h"
#include "support/engine_test.h"

using namespace engine;

namespace {


// Writes each lifecycle call into a shared list so that tests can compare the order. log starts as
// null and the hooks use it unchecked, so it must be set before the scene enters.
struct Tracked : Scene {
    std::vector<std::string>* log = nullptr;
    void onEnter() override {
        Scene::onEnter();
        log->push_back("enter " + getName());
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        log->push_back("shown " + getName());
    }
    void onExitTransitionDidStart() override {
        Scene::onExitTransitionDidStart();
        log->push_back("leaving " + getName());
    }
    void onExit() override {
        log->push_back("exit " + getName());
        Scene::onExit();
    }
};

// Sets the name and the log before anyone can run the scene. Only the list's address is kept, so
// the list must outlive the scene.
RefPtr<Tracked> tracked(const char* name, std::vector<std::string>& log) {
    auto s = makeRef<Tracked>();
    s->setName(name);
    s->log = &log;
    return s;
}

class DirectorTest : public testsupport::EngineTest {
protected:
    Director& d = Director::instance();
    // Outlives the scenes, which log until the fixture ends them.
    std::vector<std::string> log;
};

// Follows one fade of 0.6 s, or 36 frames. "leaving a" comes at once, but the exit of a and the
// entry of b wait for the last frame.
TEST_F(DirectorTest, ReplaceSceneEntersTheNewSceneWhenTheFadeCompletes) {
    auto a = tracked("a", log);
    d.replaceSceneNow(a);
    int oldTicks = 0;
    a->schedule([&](float) { ++oldTicks; }, "old");
    auto b = tracked("b", log);
    float movedOnEntry = -1;
    b->runAction(MoveBy::create(1.0f, {60, 0}));  // waits until b runs
    // Drops what a wrote while entering, so the list starts with the fade.
    log.clear();

    d.replaceScene(b);
    EXPECT_TRUE(d.isInTransition());
    EXPECT_EQ(d.getRunningScene(), a.get());
    EXPECT_EQ(d.getNextScene(), b.get());
    EXPECT_EQ(log, (std::vector<std::string>{"leaving a"}));

    advanceFrames(35);  // 35/60 s: one frame short of 0.6 s
    EXPECT_EQ(d.getRunningScene(), a.get());
    EXPECT_FALSE(b->isRunning());
    EXPECT_EQ(oldTicks, 35) << "the old scene runs on during the fade";
    EXPECT_NEAR(d.getTransitionProgress(), 35.0f / 36.0f, 1e-4f);

    advanceFrames(1);  // 0.6 s
    EXPECT_EQ(d.getRunningScene(), b.get());
    EXPECT_FALSE(d.isInTransition());
    EXPECT_FALSE(a->isRunning());
    // The outgoing scene is still stepped on the frame of the swap: 35 ticks before it and one on
    // it.
    EXPECT_EQ(oldTicks, 36) << "the old scene had its last frame";
    EXPECT_EQ(log, (std::vector<std::string>{"leaving a", "exit a", "enter b", "shown b"}));
    movedOnEntry = b->getPositionX();
    EXPECT_EQ(movedOnEntry, 0.0f) << "the new scene's actions begin with the next frame";

    advance(1.0);
    EXPECT_EQ(oldTicks, 36) << "the old scene was cleaned up";
    EXPECT_FLOAT_EQ(b->getPositionX(), 60);
}

// The second call swaps the target but does not restart the fade: c enters 0.6 s after the first
// call, not 0.9 s.
TEST_F(DirectorTest, ASecondReplaceDuringAFadeTakesThePlaceOfTheFirst) {
    auto b = tracked("b", log);
    auto c = tracked("c", log);
    // Keeps the outgoing scene alive, so it can still be asked whether it runs after the director
    // has let go of it.
    RefPtr<Scene> first(scene());
    d.replaceScene(b);
    advance(0.3);
    d.replaceScene(c);
    advance(0.3);
    EXPECT_EQ(d.getRunningScene(), c.get());
    EXPECT_FALSE(first->isRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"enter c", "shown c"})) << "b never entered";
}

// A covered scene stays on the stack but gets no time: no ticks in the 60 frames under top, then
// 30 in the half second after the pop.
TEST_F(DirectorTest, PushPausesTheSceneBelowAndPopResumesIt) {
    Scene* base = scene();
    int baseTicks = 0;
    base->schedule([&](float) { ++baseTicks; }, "t");
    auto top = Scene::create();
    d.pushScene(top);
    EXPECT_EQ(d.getSceneCount(), 2u);
    EXPECT_EQ(d.getRunningScene(), top.get());
    advance(1.0);
    EXPECT_EQ(baseTicks, 0);
    d.popScene();
    EXPECT_EQ(d.getRunningScene(), base);
    EXPECT_FALSE(top->isRunning());
    advance(0.5);
    EXPECT_EQ(baseTicks, 30);

    d.pushScene(Scene::create());
    d.pushScene(Scene::create());
    // Takes off both pushed scenes in one call and brings the bottom one back to running.
    d.popToRootScene();
    EXPECT_EQ(d.getSceneCount(), 1u);
    EXPECT_TRUE(base->isRunning());
}

// pause stops the actions, not the frame tick. The clock still gains its 2 s and the setting is
// still committed, while the move keeps its full second for after resume.
TEST_F(DirectorTest, PausedAnimationFreezesActionsButTimeAndTheStoreMoveOn) {
    auto n = Node::create();
    scene()->addChild(n);
    n->runAction(MoveBy::create(1.0f, {60, 0}));
    const auto before = LocalClock::wallSeconds();
    d.pause();
    Settings::instance().setInt("frame_test", 5);
    advance(2.0);
    EXPECT_EQ(n->getPositionX(), 0.0f);
    EXPECT_EQ(LocalClock::wallSeconds(), before + 2);
    EXPECT_EQ(Settings::instance().pendingWrites(), 0u) << "committed at the end of the frame";
    d.resume();
    advance(1.0);
    EXPECT_FLOAT_EQ(n->getPositionX(), 60);
}

// Settings gather as pending writes and one frame commits them all together. The same frame moves
// the clock by 1/60 s.
TEST_F(DirectorTest, TickCommitsTheStoreAndMovesAudioAndClock) {
    Settings::instance().setInt("a", 1);
    Settings::instance().setInt("b", 2);
    EXPECT_EQ(Settings::instance().pendingWrites(), 2u);
    int id = Audio::instance().playEffect("pop.mp3");
    Audio::instance().setEffectSeconds(0.5f);
    EXPECT_TRUE(Audio::instance().isPlaying(id));
    const auto before = LocalClock::wallSecondsExact();
    advanceFrames(1);
    EXPECT_EQ(Settings::instance().pendingWrites(), 0u);
    EXPECT_NEAR(LocalClock::wallSecondsExact() - before, 1.0 / 60, 1e-6);
    // With the frame before, this makes 61 frames, just over one second, so an effect of half a
    // second has ended.
    advance(1.0);
    EXPECT_FALSE(Audio::instance().isPlaying(id));
    EXPECT_EQ(d.getTotalFrames(), 61u);
}

// Each refused call must leave the director as it was: same scene, same interval of 1/60 s. The
// negative tick shows up as a delta of 0, so time never runs backwards.
TEST_F(DirectorTest, BadInputIsRefusedWithALogLine) {
    d.replaceScene(static_cast<Scene*>(nullptr));
    d.pushScene(static_cast<Scene*>(nullptr));
    d.setAnimationInterval(0);
    d.tick(-1.0f);
    EXPECT_EQ(d.getRunningScene(), scene());
    EXPECT_DOUBLE_EQ(d.getAnimationInterval(), 1.0 / 60);
    EXPECT_EQ(d.getDeltaTime(), 0.0f);
    EXPECT_TRUE(logged("replaceScene with no scene"));
    EXPECT_TRUE(logged("pushScene with no scene"));
}

TEST_F(DirectorTest, PoppingTheLastSceneLeavesNone) {
    d.popScene();
    EXPECT_EQ(d.getRunningScene(), nullptr);
    advanceFrames(2);  // ticking with no scene is fine
}

// frame is in pixels and the other sizes are in design units. win is the resulting design size,
// visible the part of it on screen, origin that part's lower corner, and sx and sy the pixels per
// design unit.
struct ViewCase {
    const char* why;
    Size frame, design;
    ResolutionPolicy policy;
    Size win, visible;
    Vec2 origin;
    float sx, sy;
};

// NoBorder takes the larger ratio, max(2560/1280, 1080/720) = 2, so only 1080/2 = 540 of the 720
// units show, starting at (720 - 540)/2 = 90. ShowAll takes the smaller, 1.5. FixedHeight keeps
// 1.5 from the height and widens to 2400/1.5 = 1600.
TEST_F(DirectorTest, ViewPolicies) {
    const ViewCase cases[] = {
        {"show all, wide frame", {2400, 1080}, {1280, 720}, ResolutionPolicy::ShowAll, {1280, 720}, {1280, 720}, {0, 0}, 1.5f, 1.5f},
        {"exact fit", {2560, 720}, {1280, 720}, ResolutionPolicy::ExactFit, {1280, 720}, {1280, 720}, {0, 0}, 2, 1},
        {"no border crops", {2560, 1080}, {1280, 720}, ResolutionPolicy::NoBorder, {1280, 720}, {1280, 540}, {0, 90}, 2, 2},
        {"fixed height widens", {2400, 1080}, {1280, 720}, ResolutionPolicy::FixedHeight, {1600, 720}, {1600, 720}, {0, 0}, 1.5f, 1.5f},
        {"fixed width", {1280, 1280}, {1280, 720}, ResolutionPolicy::FixedWidth, {1280, 1280}, {1280, 1280}, {0, 0}, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto v = View::create("t", c.frame);
        v->setDesignResolutionSize(c.design.width, c.design.height, c.policy);
        // The director's sizes come from the view it holds, so the view has to be handed over
        // before they are read.
        d.setView(v.get());
        EXPECT_EQ(d.getWinSize(), c.win);
        EXPECT_EQ(d.getVisibleSize(), c.visible);
        EXPECT_EQ(d.getVisibleOrigin(), c.origin);
        EXPECT_FLOAT_EQ(v->getScaleX(), c.sx);
        EXPECT_FLOAT_EQ(v->getScaleY(), c.sy);
        Vec2 centre{c.frame.width / 2, c.frame.height / 2};
        // The middle of the frame is the middle of the design under every policy, which fails if
        // bars or cropping are left out. For ShowAll, 1200 less a bar of 240 is 960, and 960/1.5 =
        // 640.
        EXPECT_EQ(v->frameToDesign(centre), Vec2(c.win.width / 2, c.win.height / 2));
        EXPECT_EQ(v->designToFrame(v->frameToDesign({10, 20})), Vec2(10, 20));
    }
}

}  // namespace
