// The run's kinds: custom text, ground widths and tiles, walkers, the banana bunch and the bodies.
#include <gtest/gtest.h>

#include "engine/core/director.h"
#include "engine/physics/physics_body.h"
#include "engine/platform/settings.h"
#include "game/sidegames/runner/run_game_layer.h"
#include "game/sidegames/runner/run_kinds.h"
#include "game/sidegames/runner/run_layout.h"
#include "game/sidegames/runner/run_obstacles.h"
#include "game/sidegames/runner/run_progress_bar.h"
#include "game/sidegames/runner/run_scene.h"
#include "game/sidegames/runner/runner_monkey.h"
#include "support/game_test.h"

namespace game {
namespace {

using engine::Vec2;

// Checks the run's objects one kind at a time, from the numbers in a layout node's custom text to
// the sizes, bodies and behaviour they get when bound. The reader of that text needs only a bare
// node; the other tests open a run scene, because binding needs its layer and track. Most checks
// follow directly on the binding, while walkers are stepped by hand and the bunch and the bridge
// need time to run on.
TEST(RunLayoutInt, ReadsTheValueAfterTheFirstMatchingKey) {
    struct Case {
        const char* text;
        const char* key;
        int value;
    };
    // Text is read as pairs of key and value, and the first matching key wins. In "5*len*3*len"
    // the keys are 5 and 3, so len is not found. A missing key, a missing value and a value that
    // is not a number all give 0, while one too large for an int stops at the largest int.
    const Case cases[] = {
        {"len*5*end*900", "len", 5}, {"len*5*end*900", "end", 900}, {"len*5*len*7", "len", 5},
        {"len*5", "end", 0},         {"ab", "ab", 0},               {"len", "len", 0},
        {"len*", "len", 0},          {"5*len*3*len", "len", 0} /* keys sit at even places */,    {"len*-12", "len", -12},
        {"len*99999999999", "len", 2147483647}, {"", "len", 0},     {"end*x1", "end", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto n = engine::Node::create();
        n->setCustomData(c.text);
        EXPECT_EQ(readLayoutInt(n.get(), c.key), c.value);
    }
    auto n = engine::Node::create();
    n->setCustomData("len*500");
    EXPECT_EQ(readLayoutCount(n.get(), "len"), 100) << "counts are kept to 0..100";
}

// Opens a new run scene for each test, with the monkey at level 1, and offers node() to put an
// empty layout node on its track.
class RunCoreKinds : public testsupport::GameTest {
public:
    void SetUp() override {
        GameTest::SetUp();
        engine::Settings::instance().setInt("monkey_level", 1);
        scene_ = createRunScene();
        ASSERT_TRUE(scene_);
        engine::Director::instance().replaceSceneNow(scene_);
        advance(0.2);
    }
    RunGameLayer* layer() const { return scene_->gameLayer(); }
    // The node belongs to the track on return. The placeholder child carries the name and size
    // that a kind can look for when it binds.
    engine::Node* node(Vec2 at = {900, 100}, engine::Size placeholder = {100, 80}) {
        auto n = engine::Node::create();
        auto ph = engine::Node::create();
        ph->setContentSize(placeholder);
        n->addChild(ph.get(), 0, "Image_Reward");
        n->setPosition(at);
        layer()->track()->addChild(n.get());
        return n.get();
    }
    engine::RefPtr<RunScene> scene_;
};

TEST_F(RunCoreKinds, GroundWidthsAndTiles) {
    struct Case {
        int count, endX;
        float nodeX, width;
        int tiles;
    };
    // A count gives 277 + count * 547, so 5 makes 3012 and 6 makes 3559; with count 0 the width is
    // endX - nodeX, such as 1400 - 200 = 1200, and with neither it is 454. For 1200, 1200 - 277 =
    // 923 is one full 547 and 376 over, and that rest gets a tile of its own, making 2. A rest of
    // 82 is too small for one.
    const Case cases[] = {
        {0, 0, 0, 454, 0},   {1, 0, 0, 824, 0},          {5, 0, 0, 3012, 0},  {6, 0, 0, 3559, 6},
        {0, 800, 0, 800, 0}, {0, 1101, 0, 1101, 2},      {0, 1400, 200, 1200, 2},
        {0, 2000, 0, 2000, 3} /* (2000-277) mod 547 = 82: the last tile takes it */,
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " / " << c.endX);
        auto g = RunGround::create();
        engine::Node* n = node({c.nodeX, 100});
        ASSERT_TRUE(g->bindToLayout(n, layer(), c.count, c.endX));
        EXPECT_FLOAT_EQ(g->width(), c.width);
        EXPECT_EQ(g->tileCount(), c.tiles);
        EXPECT_EQ(n->getTag(), kRunTagGround);
        auto* b = n->getPhysicsBody();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->getCategoryBitmask(), kRunBodyGround);
        // 81 is 64 + 16 + 1. In the table of bodies below, 64 is the turtle's category and 16 that
        // of the snake, the fish and the stones.
        EXPECT_EQ(b->getContactTestBitmask(), 81u);
        EXPECT_FALSE(b->isDynamic());
    }
}

TEST_F(RunCoreKinds, WalkersPatrolTheirDistance) {
    struct Case {
        const char* name;
        int distance;
        float expected;
    };
    // A snake bound with 0 falls back to 300, while a given distance is kept as it is.
    for (const Case c : {Case{"snake 0 walks 300", 0, 300}, Case{"snake 120", 120, 120}}) {
        SCOPED_TRACE(c.name);
        auto s = RunSnake::create();
        ASSERT_TRUE(s->bindToLayout(node(), layer(), c.distance, false));
        EXPECT_FLOAT_EQ(s->distance(), c.expected);
        s->onTriggered();
        float lo = 0, hi = 0;
        // Fourteen seconds in steps of a sixtieth. The longer walk has to go 300 out and then 600
        // back to -300 in that time, so a walker slower than about 64 units a second would fail
        // here.
        for (int i = 0; i < 60 * 14; ++i) {
            s->update(1.0f / 60);
            lo = std::min(lo, s->travelled());
            hi = std::max(hi, s->travelled());
        }
        EXPECT_NEAR(hi, c.expected, 2) << "first leg out";
        EXPECT_NEAR(lo, -c.expected, 2) << "then between -distance and +distance";
    }
    auto w = RunWoman::create();
    ASSERT_TRUE(w->bindToLayout(node(), layer(), 0, false));
    EXPECT_FLOAT_EQ(w->distance(), 0) << "no default for her";
    w->onTriggered();
    // With a distance of 0 the first step already ends the leg, so a single update is enough to
    // turn her.
    w->update(1.0f / 60);
    EXPECT_EQ(w->direction(), -1) << "turned at once";
    auto d = RunDinosaur::create();
    engine::Node* dn = node();
    ASSERT_TRUE(d->bindToLayout(dn, layer(), 0, true));
    // The last argument, true, makes it face the other way from the binding on, without a trigger
    // or an update, and the node's scale still reads 1.
    EXPECT_EQ(d->direction(), -1);
    EXPECT_FLOAT_EQ(dn->getScaleX(), 1);
}

TEST_F(RunCoreKinds, ABunchBecomesFiveBananas) {
    auto bunch = RunBananaPickup::create();
    engine::Node* n = node({900, 200});
    engine::Node* parent = n->getParent();
    // Counted while the bunch is still on the track, which is why one is taken off in the last
    // check.
    const std::size_t before = parent->getChildrenCount();
    ASSERT_TRUE(bunch->bindToLayout(n, layer()));
    engine::RefPtr<engine::Node> hold(n);
    bunch->onMonkeyContact(layer()->monkey());
    // The second touch must add nothing: the bunch is spent after the first, so there are five
    // bananas and not ten.
    bunch->onMonkeyContact(layer()->monkey());
    EXPECT_EQ(n->getParent(), nullptr);
    // Gives the five bananas time to appear with their bodies; only those with a body are counted.
    advance(0.6);
    int bananas = 0;
    for (auto& child : parent->getChildren())
        if (child->getTag() == kRunTagBanana && child->getPhysicsBody()) ++bananas;
    EXPECT_EQ(bananas, 5);
    EXPECT_EQ(parent->getChildrenCount(), before - 1 + 5);
}

TEST_F(RunCoreKinds, BodiesOfEachKind) {
    struct Case {
        const char* name;
        std::function<bool(engine::Node*)> bind;
        int tag;
        // Each mask is a sum of category bits. The snake's 15 is 8 + 4 + 2 + 1, while the fish's
        // 11 lacks the 4 of barrels, boxes, bananas and stumps.
        std::uint32_t category, test, collision;
        bool dynamic;
    };
    RunGameLayer* l = layer();
    // The static stone is the one row where the two masks differ: it reports 1 but collides with
    // 3, so it can rest on ground of category 2 without a reported contact. Only this stone and
    // the snake are dynamic.
    const Case cases[] = {
        {"snake", [l](engine::Node* n) { return RunSnake::create()->bindToLayout(n, l, 0, false); }, kRunTagSnake, 16, 15, 15, true},
        {"fish", [l](engine::Node* n) { return RunFish::create()->bindToLayout(n, l); }, kRunTagFish, 16, 11, 11, false},
        {"rolling stone", [l](engine::Node* n) { return RunRollingStone::create()->bindToLayout(n, l); }, kRunTagRollingStone, 16, 11, 11, false},
        {"static stone", [l](engine::Node* n) { return RunStaticStone::create()->bindToLayout(n, l); }, kRunTagStaticStone, 16, 1, 3, true},
        {"barrel", [l](engine::Node* n) { return RunBarrel::create()->bindToLayout(n, l); }, kRunTagBarrel, 4, 17, 17, false},
        {"box", [l](engine::Node* n) { return RunBox::create()->bindToLayout(n, l); }, kRunTagBox, 4, 17, 17, false},
        {"banana", [l](engine::Node* n) { return RunBanana::create()->bindToLayout(n, l); }, kRunTagBanana, 4, 129, 129, false},
        {"turtle", [l](engine::Node* n) { return RunTurtle::create()->bindToLayout(n, l); }, kRunTagTurtle, 64, 3, 3, false},
        {"water", [l](engine::Node* n) { return RunWater::create()->bindToLayout(n, l, 3); }, kRunTagWater, 32, 1, 1, false},
        {"sky ground", [l](engine::Node* n) { return RunSkyGround::create()->bindToLayout(n, l, 2); }, kRunTagSkyGround, 2, 17, 17, false},
        {"slippy", [l](engine::Node* n) { return RunSlippy::create()->bindToLayout(n, l, 0); }, kRunTagSlippy, 2, 17, 17, false},
        {"trigger", [l](engine::Node* n) { return RunTrigger::create()->bindToLayout(n, l); }, kRunTagTrigger, 8, 16, 16, false},
        {"stump", [l](engine::Node* n) { return RunObstacleBlock::create()->attachObstacleBody(n, l); }, kRunTagTreeStump, 4, 1, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* n = node();
        // The lambda's own reference to the kind ends when it returns, so from here on the object
        // is reached through the node alone.
        ASSERT_TRUE(c.bind(n));
        EXPECT_EQ(n->getTag(), c.tag);
        auto* b = n->getPhysicsBody();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->getCategoryBitmask(), c.category);
        EXPECT_EQ(b->getContactTestBitmask(), c.test);
        EXPECT_EQ(b->getCollisionBitmask(), c.collision);
        EXPECT_EQ(b->isDynamic(), c.dynamic);
        EXPECT_NE(runObjectOf(n, c.tag), nullptr) << "the dispatcher finds the object";
    }
    auto bridge = RunDropBridge::create();
    engine::Node* bn = node();
    ASSERT_TRUE(bridge->bindToLayout(bn, l, 4));
    int pieces = 0, last = 0;
    for (auto& child : bn->getChildren()) {
        if (child->getTag() == kRunTagBridgePiece) ++pieces;
        if (child->getTag() == kRunTagLastBridgePiece) ++last;
        if (child->getTag() == kRunTagBridgePiece || child->getTag() == kRunTagLastBridgePiece) {
            // Every piece leads back to the one bridge object, so a contact with a single piece
            // can find the bridge it belongs to.
            EXPECT_EQ(runObjectOf(child.get(), child->getTag()), bridge.get());
        }
    }
    // Of the 4 pieces asked for, the last has a tag of its own, so 3 + 1 are found.
    EXPECT_EQ(pieces, 3);
    EXPECT_EQ(last, 1);
    // Held so that the piece can still be examined after the bridge has dropped it. It is hidden
    // at once, but its body is checked only after a further tenth of a second.
    engine::RefPtr<engine::Node> stepped(bn->getChildByName("piece1"));
    bridge->onMonkeyStepped(stepped.get());
    EXPECT_FALSE(stepped->isVisible());
    advance(0.1);
    EXPECT_EQ(stepped->getPhysicsBody(), nullptr) << "a stepped piece drops the monkey";
}

}  // namespace
}  // namespace game
