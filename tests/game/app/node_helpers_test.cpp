// Node and geometry helpers: delayed calls, curve points, row layout; particle and timeline one-shots.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/nodes/scene.h"
#include "engine/nodes/sprite.h"
#include "engine/fx/grey_scale.h"
#include "game/app/effect_helpers.h"
#include "game/app/node_helpers.h"
#include "support/game_test.h"

namespace {

class NodeHelpers : public testsupport::GameTest {};

TEST_F(NodeHelpers, RunAfterDelayOnceThenRemovesItsTimer) {
    int calls = 0;
    auto holder = engine::Node::create();
    scene()->addChild(holder);
    // The delay is carried by a child node added to the holder, which is why the child count shows
    // whether the timer is still there.
    game::runAfterDelay(holder.get(), [&] { ++calls; }, 0.5f);
    EXPECT_EQ(holder->getChildrenCount(), 1u);
    // 0.4 is short of the 0.5 delay; the next 0.2 passes it.
    advance(0.4);
    EXPECT_EQ(calls, 0);
    advance(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(holder->getChildrenCount(), 0u);
    advance(1.0);
    EXPECT_EQ(calls, 1);

    game::runAfterDelay(holder.get(), [&] { ++calls; }, 0.5f);
    // The test still holds a reference, so the holder is alive: leaving the scene is what cancels
    // the call, not destruction.
    holder->removeFromParent();
    advance(1.0);
    EXPECT_EQ(calls, 1) << "a removed node cancels its delayed call";
    EXPECT_EQ(game::runAfterDelay(nullptr, [] {}, 1.0f), nullptr);
}

TEST(Geometry, CurvePointsAndRows) {
    // t is the place along the line and k the bend as a share of its length. In the second case t
    // gives (50, 0), and the bend of 100 * 0.5 = 50 to the south gives (50, -50).
    struct Case { engine::Vec2 from, to; float k, t; engine::Vec2 want; };
    const Case kCases[] = {
        {{0, 0}, {100, 0}, 0, 0.5f, {50, 0}},
        {{0, 0}, {100, 0}, 0.5f, 0.5f, {50, -50}},  // turned -90 degrees from east: south
        {{0, 0}, {0, 100}, 0.2f, 0, {20, 0}},       // from north, -90 degrees: east
        {{10, 10}, {10, 10}, 1, 0.5f, {10, 10}},    // no distance, no bend
    };
    for (const auto& c : kCases) {
        auto p = game::fixedCurveControlPoint(c.from, c.to, c.k, c.t);
        EXPECT_NEAR(p.x, c.want.x, 1e-3) << c.k;
        EXPECT_NEAR(p.y, c.want.y, 1e-3) << c.k;
    }
    EXPECT_FLOAT_EQ(game::pointDistance(0, 0, 3, 4), 5);
    EXPECT_EQ(game::rowItemPosition({168, 63}, 0, 1, 82), engine::Vec2(168, 63));
    // The row is centred on the given point: two items 120 apart stand 60 to either side, at 108
    // and 228. With three, the last is one full gap to the right.
    EXPECT_EQ(game::rowItemPosition({168, 63}, 0, 2, 120), engine::Vec2(108, 63));
    EXPECT_EQ(game::rowItemPosition({168, 63}, 1, 2, 120), engine::Vec2(228, 63));
    EXPECT_EQ(game::rowItemPosition({168, 63}, 2, 3, 100), engine::Vec2(268, 63));
}

TEST_F(NodeHelpers, GreyCopyKeepsPictureAndPlace) {
    auto s = engine::Sprite::create("ui/common_sheet.png");
    s->setPosition(12, 34);
    // The negative scale is a vertical flip, which the copy has to keep.
    s->setScale(0.5f, -1.0f);
    auto grey = game::createEffectSpriteFrom(s.get());
    ASSERT_TRUE(grey);
    EXPECT_EQ(grey->getTextureName(), s->getTextureName());
    EXPECT_EQ(grey->getPosition(), engine::Vec2(12, 34));
    EXPECT_FLOAT_EQ(grey->getScaleY(), -1.0f);
    EXPECT_TRUE(engine::isGreyScale(grey.get()));
    EXPECT_EQ(grey->getParent(), nullptr) << "the caller adds it";
    EXPECT_FALSE(game::createEffectSpriteFrom(nullptr));
}

TEST_F(NodeHelpers, TimelineOnceRemovesItselfAndBadFilesGiveNull) {
    auto* node = game::playTimelineOnce(scene(), "popup/notice_popup.csb", {100, 100}, 30, 0.5f);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getPosition(), engine::Vec2(100, 100));
    // The one-shot lasts about a second here: still on the scene at 0.9, gone by 1.1.
    advance(0.9);
    EXPECT_EQ(node->getParent(), scene());
    advance(0.2);
    // Looked up by name because the scene held the node; after its removal the raw pointer may no
    // longer be valid.
    EXPECT_EQ(scene()->getChildByName("NoticeRoot"), nullptr);
    EXPECT_EQ(game::playTimelineOnce(scene(), "no/such.csb", {0, 0}, 10), nullptr);
    EXPECT_EQ(game::playParticleAt(scene(), "no/such.plist", {0, 0}), nullptr);
    EXPECT_EQ(game::playParticleAt(nullptr, "no/such.plist", {0, 0}), nullptr);
}

}  // namespace
