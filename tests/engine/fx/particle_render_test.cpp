// Particle systems (duration, finish, auto-remove) and render textures (records, sprite, alpha read-back).
#include <string>
#include <vector>

#include "engine/fx/particle_system.h"
#include "engine/fx/render_texture.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/scene.h"
#include "engine/nodes/sprite.h"
#include "tests/engine/scenefiles/temp_assets.h"
#include "support/engine_test.h"

namespace {

// Runs particle systems frame by frame until they finish, and draws nodes into render textures to
// read back what was recorded. Both fixtures write their input through a TempAssets object, made
// after the base SetUp and dropped before the base TearDown. The particle tests load a
// description, add the system to the scene and advance frames. The texture tests visit a node
// between begin and end, then ask for the records, a sprite or the alpha at a point, which comes
// from an installed source function or from a mask file beside the picture.
class ParticleTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        assets_ = std::make_unique<testsupport::TempAssets>();
        // 60 particles a second living 0.25 s would come to 15 at once, so maxParticles is the
        // limit that the count of at most 10 tests.
        assets_->write("burst.plist", R"({"duration": 0.5, "life": 0.25, "emissionRate": 60, "maxParticles": 10})");
        // Duration -1 means that emission has no end of its own and goes on until stopSystem().
        assets_->write("smoke.plist", R"({"duration": -1, "life": 0.5, "emissionRate": 20})");
    }
    void TearDown() override {
        assets_.reset();
        EngineTest::TearDown();
    }
    std::unique_ptr<testsupport::TempAssets> assets_;
};

TEST_F(ParticleTest, AutoRemoveAfterDurationAndLastParticle) {
    auto p = engine::ParticleSystem::create("burst.plist");
    ASSERT_TRUE(p);
    p->setAutoRemoveOnFinish(true);
    scene()->addChild(p.get());
    advanceFrames(10);
    EXPECT_TRUE(p->isActive());
    EXPECT_GT(p->getParticleCount(), 0);
    EXPECT_LE(p->getParticleCount(), 10);
    advanceFrames(20);  // 0.5 s: emission ends, the last particles still live
    EXPECT_FALSE(p->isActive());
    // No longer active is not yet finished: the node keeps its parent until the last particles are
    // gone.
    EXPECT_EQ(p->getParent(), scene());
    advanceFrames(15);  // their 0.25 s life is over
    // The test's own reference keeps the system alive after the scene has let go of it, so it can
    // still be asked.
    EXPECT_TRUE(p->isFinished());
    EXPECT_EQ(p->getParent(), nullptr);
}

TEST_F(ParticleTest, WithoutAutoRemoveAFinishedSystemStays) {
    auto p = engine::ParticleSystem::create("burst.plist");
    scene()->addChild(p.get());
    // 60 frames are 1 s, past the 0.5 s of emission and the 0.25 s of the last particle's life.
    advanceFrames(60);
    EXPECT_TRUE(p->isFinished());
    EXPECT_EQ(p->getParent(), scene());
    // Restarts the finished system where it stands; it is not added to the scene again.
    p->resetSystem();
    advanceFrames(5);
    EXPECT_TRUE(p->isActive());
}

TEST_F(ParticleTest, EndlessSystemRunsUntilStopped) {
    auto p = engine::ParticleSystem::create("smoke.plist");
    ASSERT_TRUE(p);
    p->setAutoRemoveOnFinish(true);
    scene()->addChild(p.get());
    advanceFrames(600);
    EXPECT_TRUE(p->isActive());
    EXPECT_EQ(p->getParticleCount(), 10);  // 20 a second living 0.5 s
    p->stopSystem();
    // The last particle lives 0.5 s, or 30 frames, after the stop; one more frame leaves room for
    // the removal.
    advanceFrames(31);
    EXPECT_EQ(p->getParent(), nullptr);
}

TEST_F(ParticleTest, MalformedDescriptionsAreRefused) {
    struct Case { const char* text; const char* logPart; };
    // The two bad durations fail in different ways: -2 is outside the accepted range, while -0.5
    // lies inside it but is neither the endless value nor a length of time.
    const Case cases[] = {
        {"{", "is not a JSON object"},
        {R"({"life": 1})", "has no \"duration\""},
        {R"({"duration": -0.5})", "neither -1 nor at least 0"},
        {R"({"duration": -2})", "\"duration\" is not a number in range"},
        {R"({"duration": 1, "maxParticles": 1e9})", "\"maxParticles\" is not a number in range"},
        {R"({"duration": 1, "texture": 3})", "\"texture\" is not a string"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        allowLog(c.logPart);
        // Emptied for each row, so that logged() below answers for this parse alone.
        clearLog();
        EXPECT_EQ(engine::parseParticleDesc(c.text, "x.plist"), nullptr);
        EXPECT_TRUE(logged(c.logPart));
    }
}

// Supplies one picture of 100 x 50; the points read back in the alpha tests are worked out from
// that size and from where the sprite stands.
class RenderTextureTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        assets_ = std::make_unique<testsupport::TempAssets>();
        assets_->write("box.png", R"({"size": [100, 50]})");
    }
    void TearDown() override {
        assets_.reset();
        EngineTest::TearDown();
    }
    std::unique_ptr<testsupport::TempAssets> assets_;
};

TEST_F(RenderTextureTest, RecordsDrawsInOrderAndMakesASprite) {
    auto holder = engine::Node::create();
    holder->setName("holder");
    auto back = engine::Sprite::create();
    back->setName("back");
    auto front = engine::Sprite::create();
    front->setName("front");
    // The front sprite is added first but has the higher z, so the recorded order holder, back,
    // front comes from z and not from the order of adding.
    holder->addChild(front.get(), 2);
    holder->addChild(back.get(), 1);
    scene()->addChild(holder.get());

    auto rt = engine::RenderTexture::create(1280, 720);
    rt->visit(holder.get());  // outside begin/end: ignored
    EXPECT_TRUE(rt->getRecords().empty());
    rt->begin();
    rt->visit(holder.get());
    rt->end();
    EXPECT_EQ(rt->drawnNames(), (std::vector<std::string>{"holder", "back", "front"}));

    auto sprite = rt->createSprite();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(1280, 720));
    // The sprite is tied to the render texture through the texture name in its frame.
    EXPECT_EQ(sprite->getSpriteFrame()->getTextureName(), rt->getTextureName());
    rt->clear({0, 0, 0, 0});
    EXPECT_TRUE(rt->getRecords().empty());
}

TEST_F(RenderTextureTest, AlphaReadBackFollowsThePictureMask) {
    // A picture whose left half is transparent.
    engine::setPictureAlphaSource([](const std::string& picture, float u, float v) -> std::uint8_t {
        // u runs from 0 to 1 across the picture. With the box starting at x 10, reading at x 30 is
        // 20 pixels of 100 in, u about 0.2, which is clear; x 90 gives about 0.8, which is opaque.
        return picture == "box.png" && u < 0.5f ? 0 : 255;
    });
    auto box = engine::Sprite::create("box.png");
    ASSERT_EQ(box->getContentSize(), engine::Size(100, 50));
    // With the anchor in the lower-left corner, the position is that corner: the box covers x 10
    // to 110 and y 20 to 70, so x 150 misses it.
    box->setAnchorPoint({0, 0});
    box->setPosition(10, 20);
    scene()->addChild(box.get());

    auto rt = engine::RenderTexture::create(200, 100);
    rt->beginWithClear({0, 0, 0, 0});
    rt->visit(box.get());
    rt->end();
    EXPECT_EQ(rt->readAlpha(30, 40), 0);    // left half
    EXPECT_EQ(rt->readAlpha(90, 40), 255);  // right half
    EXPECT_EQ(rt->readAlpha(150, 40), 0);   // outside the picture
    auto image = rt->newImage();
    EXPECT_EQ(image.width, 200);
    // readAlpha() counts y from the bottom and the image counts rows from the top, so y 40 in a
    // texture 100 high is row 60.
    EXPECT_EQ(image.alphaAt(90, 100 - 40), 255);  // rows run from the top
    EXPECT_EQ(image.alphaAt(30, 100 - 40), 0);

    box->setFlippedX(true);  // the mirror image: now the right half is clear
    // Empties the records, so the draw made before the flip cannot answer for the readings below.
    rt->clear({0, 0, 0, 0});
    rt->begin();
    rt->visit(box.get());
    rt->end();
    EXPECT_EQ(rt->readAlpha(30, 40), 255);
    EXPECT_EQ(rt->readAlpha(90, 40), 0);
}

TEST_F(RenderTextureTest, WithoutAnInstalledSourceTheAssetMaskIsRead) {
    // The lower-left 50 x 25 pixels are clear; a damaged mask reads as opaque, with a log line.
    assets_->write("box.png.mask", R"({"size": [100, 50], "opaque": [[50, 0, 50, 50], [0, 25, 50, 25]]})");
    assets_->write("plain.png", R"({"size": [100, 50]})");
    assets_->write("bad.png", R"({"size": [100, 50]})");
    assets_->write("bad.png.mask", R"({"size": [100], "opaque": 3})");
    expectLog("bad picture mask bad.png.mask");
    struct Case { const char* picture; int x, y; int alpha; };
    // The opaque boxes are x, y, width, height: the first covers the right half, the second the
    // upper left quarter. So (10, 5) lies in neither and reads 0, (10, 40) lies in the second and
    // (80, 5) in the first. A picture with no mask file reads 255.
    for (const Case c : {Case{"box.png", 10, 5, 0}, Case{"box.png", 10, 40, 255}, Case{"box.png", 80, 5, 255},
                         Case{"box.png", 0, 0, 0}, Case{"plain.png", 10, 5, 255}, Case{"bad.png", 10, 5, 255}}) {
        auto pic = engine::Sprite::create(c.picture);
        pic->setAnchorPoint({0, 0});
        scene()->addChild(pic.get());
        // The texture has the size of the picture and the sprite sits at its corner, so texture
        // points and picture pixels are the same.
        auto rt = engine::RenderTexture::create(100, 50);
        rt->beginWithClear({0, 0, 0, 0});
        rt->visit(pic.get());
        rt->end();
        EXPECT_EQ(rt->readAlpha(c.x, c.y), c.alpha) << c.picture << " " << c.x << "," << c.y;
        pic->removeFromParent();
    }
}

}  // namespace
