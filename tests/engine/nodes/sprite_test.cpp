// Sprites, the sprite-frame cache, picture sizes and progress timers.
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/nodes/progress_timer.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/sprite_frame.h"
#include "engine/platform/files.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

// Writes small picture and sheet files into a temporary directory, adds it to the engine's file
// roots and checks what sprites and the frame cache make of them. The pictures hold no pixels: a
// PNG header or a short JSON text is enough to give a size. Frames must be loaded into the shared
// cache before a sprite can be made by frame name. The progress timer test needs no files and
// works on a bare texture rectangle.
class Sprites : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test programs that run at the same time out of each other's
        // directory.
        dir_ = std::filesystem::temp_directory_path() / ("sprite-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        Files::instance().addRoot(dir_.string());
    }
    void TearDown() override {
        EngineTest::TearDown();
        std::filesystem::remove_all(dir_);
    }
    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    static std::string pngHeader(unsigned w, unsigned h) {
        // The length is given because the literal contains zero bytes, at the first of which the
        // string would otherwise end. The sixteen bytes are the PNG signature, the chunk length of
        // 13 and the chunk name.
        std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        // PNG stores numbers with the high byte first, so 300 becomes 00 00 01 2c.
        for (unsigned v : {w, h})
            for (int shift = 24; shift >= 0; shift -= 8) s.push_back(static_cast<char>((v >> shift) & 0xff));
        // Five more bytes fill the header chunk: 4 for width, 4 for height and 5 here make the 13
        // announced.
        return s + std::string(5, '\0');
    }
    std::filesystem::path dir_;
};

TEST_F(Sprites, SizeComesFromThePicture) {
    write("card.png", pngHeader(300, 420));
    write("stub.png", R"({"size": [64, 32]})");
    EXPECT_EQ(Sprite::create("card.png")->getContentSize(), Size(300, 420));
    EXPECT_EQ(Sprite::create("stub.png")->getContentSize(), Size(64, 32));
    expectLog("missing picture nope.png");
    // A missing picture still yields a sprite, empty but with its name kept, so callers get no
    // null here.
    auto missing = Sprite::create("nope.png");
    EXPECT_EQ(missing->getContentSize(), Size(0, 0));
    EXPECT_EQ(missing->getTextureName(), "nope.png");
}

TEST_F(Sprites, FramesFromASheet) {
    // Three kinds of frame: a plain one, a rotated one trimmed from 34 by 34 to 30 by 30, and one
    // whose rect lacks two numbers. The last is counted as malformed and left out, while the sheet
    // as a whole still loads.
    write("ui.json", R"({"texture": "ui.png", "frames": {
        "btn.png": {"rect": [2, 4, 80, 40]},
        "gem.png": {"rect": [90, 0, 30, 30], "rotated": true, "sourceSize": [34, 34]},
        "bad.png": {"rect": [1, 2]}}})");
    auto& cache = SpriteFrameCache::instance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("ui.json"));
    EXPECT_TRUE(cache.isSpriteFramesWithFileLoaded("ui.json"));
    EXPECT_TRUE(logged("1 malformed frame"));

    auto btn = Sprite::createWithSpriteFrameName("btn.png");
    EXPECT_EQ(btn->getContentSize(), Size(80, 40));
    EXPECT_EQ(btn->getTextureName(), "ui.png");
    EXPECT_EQ(btn->getTextureRect(), Rect(2, 4, 80, 40));
    EXPECT_EQ(btn->getSpriteFrameName(), "btn.png");
    auto gem = Sprite::createWithSpriteFrameName("gem.png");
    EXPECT_EQ(gem->getContentSize(), Size(34, 34)) << "the untrimmed size";
    EXPECT_TRUE(gem->getSpriteFrame()->isRotated());

    expectLog("missing sprite frame bad.png");
    EXPECT_EQ(Sprite::createWithSpriteFrameName("bad.png")->getContentSize(), Size(0, 0));
}

TEST_F(Sprites, BrokenSheetsAreRefused) {
    write("broken.json", "{\"frames\": [");
    allowLog("sprite sheet");
    EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile("broken.json"));
    // An absent file fails like a broken one; the log alone tells the two apart.
    EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile("absent.json"));
    EXPECT_TRUE(logged("sprite sheet malformed: broken.json"));
    EXPECT_TRUE(logged("sprite sheet not found: absent.json"));
}

TEST_F(Sprites, ProgressBarShowsItsShareFromTheMidpoint) {
    auto s = Sprite::create();
    s->setTextureRect({0, 0, 200, 20});
    auto bar = ProgressTimer::create(s);
    bar->setType(ProgressTimer::Type::Bar);
    bar->setMidpoint({0, 0.5f});
    // The bar changes along x only, so the height stays full. A quarter of 200 is 50 wide,
    // starting at 0 for a midpoint on the left and at 200 - 50 = 150 for one on the right.
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(25);
    EXPECT_EQ(bar->shownRect(), Rect(0, 0, 50, 20));
    bar->setMidpoint({1, 0.5f});  // grows from the right
    EXPECT_EQ(bar->shownRect(), Rect(150, 0, 50, 20));
    // Percentages outside 0 to 100 are clamped when set.
    bar->setPercentage(140);
    EXPECT_EQ(bar->getPercentage(), 100);
    bar->setPercentage(-3);
    EXPECT_EQ(bar->getPercentage(), 0);
}

}  // namespace
