// Scene-file loading: typed nodes and fields, include with overrides, caching, malformed files, lookups.
#include "engine/scenefiles/scene_loader.h"

#include <string>

#include "engine/fx/particle_system.h"
#include "engine/fx/skeleton_node.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/progress_timer.h"
#include "engine/nodes/sprite.h"
#include "engine/scenefiles/custom_data.h"
#include "engine/scenefiles/scene_cache.h"
#include "tests/engine/scenefiles/temp_assets.h"
#include "support/engine_test.h"

namespace {

using engine::Size;
using engine::Vec2;

// Feeds the scene loader JSON written on the spot and checks the node trees, cache entries and log
// lines that come back. The fixture writes this layout with the particle, skeleton and badge files
// it names; tests then load it by name, find nodes by slash-separated paths that start below the
// root, and read their fields. Tests add files of their own for includes, overrides and broken
// input. The null include here counts as absent, since a root beside a real include is refused.
constexpr const char* kLayout = R"({
  "root": { "type": "Node", "name": "root", "size": [1280, 720], "children": [
    { "type": "Layer", "name": "Panel", "tag": 7, "z": 3, "pos": [640, 360], "size": [600, 400],
      "anchor": [0.5, 0.5], "scale": [1.5, -1], "rotation": 30, "opacity": 128, "color": [10, 20, 30],
      "ComExtensionData": "time*12*start*40", "editorOnly": {"ignored": true},
      "children": [
        { "type": "Sprite", "name": "Title", "picture": "title.png", "flipX": true, "visible": false },
        { "type": "ProgressTimer", "name": "Bar", "picture": "bar.png", "percent": 40 },
        { "type": "Particle", "name": "Sparks", "file": "sparks.plist" },
        { "type": "Skeleton", "name": "Chest", "file": "chest.skel", "atlas": "chest.atlas",
          "animation": "idle", "timeScale": 0.9 },
        { "type": "ProjectNode", "name": "Badge", "file": "badge_a.csb" } ] } ] },
  "timeline": { "frames": 100 },
  "include": null })";

// Gives each test a fresh asset folder, so a test may delete or rewrite a file without changing
// what the next one finds on disk.
class SceneLoaderTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        assets_ = std::make_unique<testsupport::TempAssets>();
        assets_->write("sparks.plist", R"({"duration": 0.5, "life": 0.2})");
        assets_->write("chest.skel", R"({"animations": {"idle": 1.0, "open": 0.5}})");
        assets_->write("badge_a.csb", R"({"root": {"children": [{"name": "A"}]}})");
        // The layout does not name this file; the override test swaps it in for badge_a.csb, and
        // the differing child names A and B tell which one was loaded.
        assets_->write("badge_b.csb", R"({"root": {"children": [{"name": "B"}]}})");
        assets_->write("layout.csb", kLayout);
    }
    void TearDown() override {
        // Undoes SetUp in reverse order: the folder goes before the base class tears down.
        assets_.reset();
        EngineTest::TearDown();
    }
    std::unique_ptr<testsupport::TempAssets> assets_;
};

// Reads back each field kind through the typed getters. findChildAs gives null when the node is
// missing, so the ASSERT after each lookup stops the test before a null pointer is used. The
// unknown "editorOnly" key in the layout must not make the load fail.
TEST_F(SceneLoaderTest, BuildsTypedNodesWithTheirFields) {
    auto root = engine::loadSceneFile("layout.csb");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->getName(), "root");
    EXPECT_EQ(root->getContentSize(), Size(1280, 720));

    auto* panel = engine::findChildAs<engine::Layer>(root.get(), "Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getTag(), 7);
    EXPECT_EQ(panel->getLocalZOrder(), 3);
    EXPECT_EQ(panel->getPosition(), Vec2(640, 360));
    EXPECT_EQ(panel->getContentSize(), Size(600, 400));
    EXPECT_EQ(panel->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(panel->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(panel->getScaleY(), -1);
    EXPECT_FLOAT_EQ(panel->getRotation(), 30);
    EXPECT_EQ(panel->getOpacity(), 128);
    EXPECT_EQ(panel->getColor(), (engine::Color3B{10, 20, 30}));
    EXPECT_EQ(panel->getCustomData(), "time*12*start*40");
    // The text splits into the pairs time=12 and start=40, so the key "start" gives "40".
    EXPECT_EQ(panel->getCustomValue("start"), "40");

    auto* title = engine::findChildAs<engine::Sprite>(root.get(), "Panel/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getTextureName(), "title.png");
    EXPECT_TRUE(title->isFlippedX());
    EXPECT_FALSE(title->isVisible());

    auto* bar = engine::findChildAs<engine::ProgressTimer>(root.get(), "Panel/Bar");
    ASSERT_NE(bar, nullptr);
    // The layout sets no type for the timer, so this pins the default.
    EXPECT_EQ(bar->getType(), engine::ProgressTimer::Type::Bar);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 40);

    auto* sparks = engine::findChildAs<engine::ParticleSystem>(root.get(), "Panel/Sparks");
    ASSERT_NE(sparks, nullptr);
    EXPECT_FLOAT_EQ(sparks->getDuration(), 0.5f);

    auto* chest = engine::findChildAs<engine::SkeletonNode>(root.get(), "Panel/Chest");
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->getCurrentAnimation(0), "idle");
    // The layout says nothing about looping; an animation named in a scene file loops by default.
    EXPECT_TRUE(chest->isLooping(0));
    EXPECT_FLOAT_EQ(chest->getTimeScale(), 0.9f);
}

// Deleting the file between the two loads proves that the second tree comes from the cache, as
// there is nothing left on disk to read.
TEST_F(SceneLoaderTest, CachedFileGivesFreshTreesWithoutRereading) {
    auto first = engine::loadSceneFile("layout.csb");
    assets_->remove("layout.csb");
    auto second = engine::loadSceneFile("layout.csb");
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first.get(), second.get());
    // If both loads shared nodes, this rename would also hide "Panel" from the second tree.
    first->findChild("Panel")->setName("changed");
    EXPECT_NE(second->findChild("Panel"), nullptr);
}

// Override keys are node paths below the root of the included layout. Each one replaces only the
// fields it lists, so Chest, which no override names, must still be there.
TEST_F(SceneLoaderTest, IncludeReusesALayoutWithOverrides) {
    assets_->write("theme2.csb", R"({ "include": "layout.csb",
        "overrides": { "Panel/Title": { "picture": "title2.png", "visible": true }, "Panel": { "tag": 9 },
                       "Panel/Badge": { "file": "badge_b.csb" } } })");
    auto themed = engine::loadSceneWithTimeline("theme2.csb");
    ASSERT_TRUE(themed);
    EXPECT_EQ(themed.timeline->getDuration(), 100);  // the timeline comes with the layout
    auto* title = engine::findChildAs<engine::Sprite>(themed.root.get(), "Panel/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getTextureName(), "title2.png");
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(themed.root->findChild("Panel")->getTag(), 9);
    EXPECT_NE(themed.root->findChild("Panel/Chest"), nullptr);
    EXPECT_NE(themed.root->findChild("Panel/Badge/B"), nullptr);  // the restyled sub-scene file

    // The shared layout itself is unchanged.
    auto plain = engine::loadSceneFile("layout.csb");
    // Overrides must go into a copy of the layout: written into the cached one, they would show up
    // here as title2.png and as child B instead of A.
    EXPECT_EQ(engine::findChildAs<engine::Sprite>(plain.get(), "Panel/Title")->getTextureName(), "title.png");
    EXPECT_NE(plain->findChild("Panel/Badge/A"), nullptr);
}

// Wraps a leaf in the given number of parents, from the inside out, so the tree has depth + 1
// levels: nested(2) is n, n, leaf.
std::string nested(int depth) {
    std::string s = R"({"name": "leaf"})";
    for (int i = 0; i < depth; ++i) s = R"({"name": "n", "children": [)" + s + "]}";
    return R"({"root": )" + s + "}";
}

// A file whose sub-scenes multiply past the node limit: copies x nodes each.
std::string manyCopies(int copies, const std::string& file) {
    // A comma goes before each entry but the first, because JSON allows none at the start of an
    // array or after its last entry.
    std::string s = R"({"root": {"children": [)";
    for (int i = 0; i < copies; ++i)
        s += std::string(i ? "," : "") + R"({"type": "ProjectNode", "file": ")" + file + R"("})";
    return s + "]}}";
}

// Runs a table of bad files through the loader. Each must give a null scene, log its own reason
// and leave the cache entry the table expects. The helper files come first because several cases
// reach them through an include or a sub-scene.
TEST_F(SceneLoaderTest, MalformedFilesGiveNullAndALogLine) {
    // Includes chained past the limit: chain0 -> chain1 -> ... -> chain9.
    for (int i = 0; i < 9; ++i)
        assets_->write("chain" + std::to_string(i) + ".csb", R"({"include": "chain)" + std::to_string(i + 1) + R"(.csb"})");
    // The chain ends in a sound file, so chain0.csb can fail only for its length, not for a
    // missing file or a cycle.
    assets_->write("chain9.csb", R"({"root": {}})");
    assets_->write("block.csb", manyCopies(199, "empty_node.csb"));  // 200 nodes
    assets_->write("empty_node.csb", R"({"root": {}})");
    assets_->write("half.csb", manyCopies(40, "block.csb"));  // under the limit on its own
    // Small by itself; the "grown.csb" case turns both slots into half.csb through overrides. The
    // node limit must therefore count the tree after overrides, not the included file as written.
    assets_->write("two_slots.csb", R"({"root": {"children": [{"type": "ProjectNode", "name": "A", "file": "empty_node.csb"},
                                                             {"type": "ProjectNode", "name": "B", "file": "empty_node.csb"}]}})");

    // One bad file, with a part of the log line it must cause. An empty text writes nothing, so
    // chain0.csb keeps the body written above.
    struct Case {
        const char* file;
        std::string text;  // "" leaves the file absent
        const char* logPart;
        bool parsed = false;  // the file itself is sound; a resource it names is not
    };
    // Some numbers are picked to pass the JSON parser and fail later: 1e12 does not fit a 32-bit
    // tag, and 1e999 overflows a double to infinity. In "blowup.csb", 101 copies of a 200-node
    // file give at least 20200 nodes, over the limit of 20000.
    const Case cases[] = {
        {"absent.csb", "", "not found"},
        {"truncated.csb", R"({"root": {"name": "a", )", "is not valid JSON"},
        {"array.csb", "[1, 2]", "is not a JSON object"},
        {"empty.csb", "{}", "has no root"},
        {"pos.csb", R"({"root": {"pos": "10,20"}})", "root.pos is not an array of two numbers"},
        {"pos3.csb", R"({"root": {"pos": [1, 2, 3]}})", "root.pos is not an array of two numbers"},
        {"name.csb", R"({"root": {"name": 5}})", "root.name is not a string"},
        {"kids.csb", R"({"root": {"children": {"a": 1}}})", "root.children is not an array"},
        {"kid.csb", R"({"root": {"children": [3]}})", "is not an object"},
        {"type.csb", R"({"root": {"children": [{"type": "Widget3D", "name": "w"}]}})", "unknown node type \"Widget3D\""},
        {"tag.csb", R"({"root": {"tag": 1e12}})", "root.tag is out of range"},
        {"huge.csb", R"({"root": {"rotation": 1e999}})", "root.rotation is not finite"},
        {"opacity.csb", R"({"root": {"opacity": 300}})", "root.opacity is out of range"},
        {"visible.csb", R"({"root": {"visible": 1}})", "root.visible is not true or false"},
        {"deep.csb", nested(engine::SceneLimits::kMaxDepth + 1), "nests nodes deeper than"},
        {"self.csb", R"({"include": "self.csb"})", "include cycle"},
        {"cycle_a.csb", R"({"include": "cycle_b.csb"})", "include cycle"},
        {"cycle_b.csb", R"({"root": {"children": [{"type": "ProjectNode", "file": "cycle_a.csb"}]}})", "include cycle"},
        {"lost.csb", R"({"include": "nowhere.csb"})", "not found"},
        {"chain0.csb", "", "nests files too deeply"},
        {"blowup.csb", manyCopies(101, "block.csb"), "more than 20000 nodes"},
        {"grown.csb", R"({"include": "two_slots.csb", "overrides": {"A": {"file": "half.csb"}, "B": {"file": "half.csb"}}})",
         "more than 20000 nodes"},
        {"both.csb", R"({"include": "layout.csb", "root": {}})", "gives both a root and an include"},
        {"project.csb", R"({"root": {"type": "ProjectNode"}})", "ProjectNode without a file"},
        {"override.csb", R"({"include": "layout.csb", "overrides": {"Panel/Nope": {"tag": 1}}})", "names no node"},
        {"track.csb", R"({"root": {}, "timeline": {"tracks": [{"node": "a", "position": [[0, 1]]}]}})", "not [frame, value...]"},
        {"frame.csb", R"({"root": {}, "timeline": {"tracks": [{"position": [[-1, 1, 2]]}]}})", "out of range"},
        {"particle.csb", R"({"root": {"children": [{"type": "Particle", "name": "p", "file": "none.plist"}]}})", "does not load", true},
        {"skeleton.csb", R"({"root": {"children": [{"type": "Skeleton", "name": "s", "file": "chest.skel", "animation": "walk"}]}})",
         "has no animation \"walk\"", true},
    };
    // All files are written before the first load, since cycle_a.csb includes cycle_b.csb, which
    // stands later in the table.
    for (const auto& c : cases)
        if (!c.text.empty()) assets_->write(c.file, c.text);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        allowLog(c.logPart);
        // Several cases expect the same words, such as "include cycle"; without clearing, a line
        // from an earlier case could satisfy a later one.
        clearLog();
        EXPECT_FALSE(engine::loadSceneFile(c.file));
        EXPECT_TRUE(logged(c.logPart)) << "log lines: " << logLines().size();
        // A file that is itself malformed must not stay cached. The particle and skeleton cases
        // parse well and fail only on the resource they name, so their files do stay.
        EXPECT_EQ(engine::SceneFileCache::instance().contains(c.file), c.parsed);
    }
    // A failed file loads once it is mended.
    assets_->write("pos.csb", R"({"root": {"pos": [10, 20]}})");
    EXPECT_TRUE(engine::loadSceneFile("pos.csb"));
}

// The other side of the "deep.csb" case: kMaxDepth wrappers load and one more is refused, which
// pins the limit exactly.
TEST_F(SceneLoaderTest, DepthAtTheLimitLoads) {
    assets_->write("deep.csb", nested(engine::SceneLimits::kMaxDepth));
    EXPECT_TRUE(engine::loadSceneFile("deep.csb"));
}

TEST_F(SceneLoaderTest, MissingChildLookupLogs) {
    auto root = engine::loadSceneFile("layout.csb");
    EXPECT_NE(engine::findChild(root.get(), "Panel/Title"), nullptr);
    // Both failing lookups below must log, the one with an unknown name and the one with a null
    // root, hence the count of two.
    expectLog("missing child");
    EXPECT_EQ(engine::findChild(root.get(), "Panel/Nope"), nullptr);
    EXPECT_EQ(engine::findChild(nullptr, "Panel"), nullptr);
    EXPECT_EQ(countLogged("missing child"), 2u);
}

// Custom data is a flat list split at "*", with keys at places 0, 2, 4 and values right after
// them. The first match wins. A key with nothing after it gives nullopt, while an empty place
// between two stars is a real, empty value.
TEST(CustomData, PairsValuesNumbersAndLayoutBox) {
    using engine::customValue;
    EXPECT_EQ(customValue("time*12*start*40", "start"), "40");
    EXPECT_EQ(customValue("time*12*start", "start"), std::nullopt);  // a key without a value
    EXPECT_EQ(customValue("12*time*5*x", "time"), std::nullopt);      // keys sit at even places only
    EXPECT_EQ(customValue("a*1*a*2", "a"), "1");
    EXPECT_EQ(customValue("", "a"), std::nullopt);
    EXPECT_EQ(customValue("a**b*2", "a"), "");

    struct NumberCase { const char* text; int value; };
    // Leading digits count and the rest is dropped, so "12px" gives 12 and "px" gives 0. Values
    // too big for an int stop at its limits. The lowest int is written as a subtraction because
    // 2147483648 does not fit an int literal.
    const NumberCase numbers[] = {{"42", 42}, {"-7", -7}, {"12px", 12}, {"px", 0}, {"", 0},
                                  {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1}};
    for (const auto& c : numbers) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::customNumber(c.text), c.value);
    }

    // A box needs exactly two numbers, neither of them negative; "300" has one part and "300*80*2"
    // has three, so both give nullopt.
    EXPECT_EQ(engine::customLayoutBox("300*80"), Size(300, 80));
    EXPECT_EQ(engine::customLayoutBox("300.5*80"), Size(300.5f, 80));
    EXPECT_EQ(engine::customLayoutBox("300"), std::nullopt);
    EXPECT_EQ(engine::customLayoutBox("w*h"), std::nullopt);
    EXPECT_EQ(engine::customLayoutBox("300*80*2"), std::nullopt);
    EXPECT_EQ(engine::customLayoutBox("-3*80"), std::nullopt);
}

}  // namespace
