// ModelNode: loading a model file with its texture, and the 3D turns it keeps.
#include "engine/nodes/model_node.h"

#include "engine/actions/actions.h"
#include "engine/nodes/scene.h"
#include "support/engine_test.h"

namespace {

// Checks that a bad path gives a null model, that texture, scale and turn read back as set, and
// that timed 3D turns keep whole angles instead of reducing them to one circle. The turn actions
// run on a plain node in the scene, so they need no model file, and time moves on through the
// fixture's advance calls.
class ModelNodeTest : public testsupport::EngineTest {};

TEST_F(ModelNodeTest, LoadsOnlyAModelFileAndKeepsScaleAndTurn) {
    allowLog("model not found");
    allowLog("model malformed");
    EXPECT_EQ(engine::ModelNode::create("silent/none.c3b"), nullptr);
    EXPECT_EQ(engine::ModelNode::create("device/attack/thre_bearborn.csb"), nullptr) << "a scene file is no model";
    auto die = engine::ModelNode::create("silent/glassIsLan_job_silent.c3b");
    ASSERT_NE(die, nullptr);
    die->setTexture("silent/glassIsLan_for_metre.png");
    EXPECT_EQ(die->getTextureName(), "silent/glassIsLan_for_metre.png");
    die->setScale(45);
    die->setRotation3D({0, 90, 0});
    EXPECT_EQ(die->getScale(), 45);
    EXPECT_EQ(die->getRotation3D(), (engine::Vec3{0, 90, 0}));
}

TEST_F(ModelNodeTest, TurnsToTheWholeEndAndByADelta) {
    auto node = engine::Node::create();
    scene()->addChild(node.get());
    node->setRotation3D({10, 20, 30});
    node->runAction(engine::RotateTo3D::create(1.4f, {2160, 1530, 1440}));
    advance(0.7);
    // Half of 1.4 s has passed, so x is near 10 + 2150 / 2 = 1085. A turn reduced to its nearest
    // equal angle would go from 10 to 0 and stay far below 500.
    EXPECT_GT(node->getRotation3D().x, 500) << "no shorter way round: the die spins";
    advance(0.8);
    EXPECT_EQ(node->getRotation3D(), (engine::Vec3{2160, 1530, 1440}));
    // The deltas add to the angle reached so far: 1530 - 10 + 20 = 1540.
    node->runAction(engine::Sequence::create(engine::RotateBy3D::create(0.2f, {0, -10, 0}),
                                             engine::RotateBy3D::create(0.2f, {0, 20, 0})));
    advance(0.5);
    EXPECT_FLOAT_EQ(node->getRotation3D().y, 1540);
    EXPECT_EQ(node->getRotation(), 0) << "a 3D turn leaves the 2D rotation";
}

}  // namespace
