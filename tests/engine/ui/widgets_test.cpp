// Text measure and fit, bitmap-font labels, loading bars and image views.
#include <cmath>
#include <limits>

#include "engine/ui/image_view.h"
#include "engine/nodes/scene.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/loading_bar_action.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

using namespace engine;
using namespace engine::ui;

namespace {

// The base fixture is all these tests need. Measuring, fitting and picture checks work on widgets
// that are in no scene; LoadingBarMovesOverTime alone adds its bar to the scene, because its
// action has to be driven by frames.
class Widgets : public testsupport::EngineTest {};

TEST_F(Widgets, TextMeasure) {
    // At font size 20 a narrow glyph is 10 wide, a full one 20, and each line is 24 high.
    // "ab\nabcd" is therefore 40 wide for its longer line and 48 high, and its 7 code points
    // include the line break. In the cut sequence the two leftover bytes count as one narrow glyph
    // each, so with the "a" it is 30 wide.
    struct Case {
        const char* text;
        Size size;
        std::size_t codePoints;
        const char* why;
    } cases[] = {
        {"", {0, 0}, 0, "empty"},
        {"Play", {40, 24}, 4, "narrow glyphs are half the font size"},
        {"\xE5\x85\xB3\xE5\x8D\xA1", {40, 24}, 2, "CJK glyphs are the full size"},
        {"ab\nabcd", {40, 48}, 7, "lines stack, the widest counts"},
        {"\xC3\xA9t\xC3\xA9", {30, 24}, 3, "accented Latin stays narrow"},
        {"a\xE5\x85", {30, 24}, 3, "a cut sequence counts a glyph per byte"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Size s = measureText(c.text, 20);
        EXPECT_FLOAT_EQ(s.width, c.size.width);
        EXPECT_FLOAT_EQ(s.height, c.size.height);
        EXPECT_EQ(countCodePoints(c.text), c.codePoints);
    }
}

TEST_F(Widgets, TextSizeFollowsTheStringUnlessBoxed) {
    auto t = Text::create("Hello", "fonts/main.ttf", 20);
    EXPECT_EQ(t->getContentSize(), (Size{50, 24}));
    t->setString("Hi");
    EXPECT_EQ(t->getContentSize(), (Size{20, 24}));
    // From here the box sets the content size, so the longer string no longer changes it.
    t->setTextAreaSize({200, 30});
    t->setString("A much longer line");
    EXPECT_EQ(t->getContentSize(), (Size{200, 30}));
    t->setTextColor({10, 20, 30, 255});
    EXPECT_EQ(t->getTextColor(), (Color4B{10, 20, 30, 255}));
}

TEST_F(Widgets, ScaleToFit) {
    struct Case {
        // The scale is the smallest of box width over text width, box height over text height, and
        // maxScale. Ten letters measure 100 x 24, so a box 50 wide gives 0.5; three lines are 72
        // high, so a box 36 high also gives 0.5. Empty text has no width to divide by and takes
        // maxScale.
        const char* text;
        Size box;
        float maxScale, scale;
        const char* why;
    } cases[] = {
        {"abcdefghij", {200, 100}, 1.05f, 1.05f, "room to spare: capped"},
        {"abcdefghij", {50, 100}, 1.05f, 0.5f, "too wide: shrinks to the width"},
        {"ab\nab\nab", {100, 36}, 1.3f, 0.5f, "too tall: shrinks to the height"},
        {"", {50, 50}, 1.3f, 1.3f, "empty text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto t = Text::create(c.text, "", 20);
        EXPECT_FLOAT_EQ(t->scaleToFit(c.box, c.maxScale), c.scale);
        EXPECT_FLOAT_EQ(t->getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(t->getScaleY(), c.scale);
    }
    auto t = Text::create("abc", "", 20);
    t->setScale(0.7f);
    // A box without size leaves the scale alone and returns the current one.
    EXPECT_FLOAT_EQ(t->scaleToFit({0, 0}, 1.05f), 0.7f);
}

TEST_F(Widgets, BitmapFontLabel) {
    auto t = TextBMFont::create("12,500", "fonts/coins.fnt");
    EXPECT_EQ(t->getFntFile(), "fonts/coins.fnt");
    EXPECT_EQ(t->getString(), "12,500");
    EXPECT_GT(t->getContentSize().width, 0);
    float w = t->getContentSize().width;
    t->setString("1");
    // The comma counts as a glyph like the digits, so "12,500" is six equal widths and "1" is one
    // of them.
    EXPECT_FLOAT_EQ(t->getContentSize().width, w / 6);
}

TEST_F(Widgets, LoadingBarPercentAndDirection) {
    auto bar = LoadingBar::create("bar.png", 40);
    bar->setContentSize({200, 20});
    struct Case {
        // Values are held to 0 to 100 and NaN becomes 0, which needs care because comparisons with
        // NaN are false. Keep 62.5 as the last row: the rectangles below are worked out from it,
        // 200 x 0.625 = 125 wide.
        float percent, kept;
    } cases[] = {{40, 40}, {-5, 0}, {130, 100}, {std::numeric_limits<float>::quiet_NaN(), 0}, {62.5f, 62.5f}};
    for (auto c : cases) {
        bar->setPercent(c.percent);
        EXPECT_FLOAT_EQ(bar->getPercent(), c.kept) << c.percent;
    }
    EXPECT_EQ(bar->shownRect(), (Rect{0, 0, 125, 20}));
    bar->setDirection(LoadingBar::Direction::Right);
    // Filling from the right keeps the width and moves the left edge to 200 - 125 = 75.
    EXPECT_EQ(bar->shownRect(), (Rect{75, 0, 125, 20}));
}

TEST_F(Widgets, LoadingBarMovesOverTime) {
    auto bar = LoadingBar::create("bar.png", 20);
    scene()->addChild(bar);
    // LoadingBarTo starts from the percent the bar has, 20, so halfway in time it shows 50.
    // LoadingBarFromTo below ignores the 80 reached by then and starts from its own 0.
    bar->runAction(LoadingBarTo::create(0.3f, 80));
    advance(0.15);
    EXPECT_NEAR(bar->getPercent(), 50, 0.01f);
    advance(0.15);
    EXPECT_FLOAT_EQ(bar->getPercent(), 80);
    bar->runAction(LoadingBarFromTo::create(1.0f, 0, 100));
    advance(0.25);
    EXPECT_NEAR(bar->getPercent(), 25, 0.01f);
}

TEST_F(Widgets, ImageViewKeepsItsPicture) {
    auto img = ImageView::create("board.png", TextureResType::Plist);
    EXPECT_EQ(img->getTextureFile(), "board.png");
    EXPECT_EQ(img->getTextureResType(), TextureResType::Plist);
    // Set before the new picture is loaded, so that loadTexture has an explicit size to respect.
    img->setContentSize({80, 40});
    img->loadTexture("other.png");
    EXPECT_EQ(img->getContentSize(), (Size{80, 40})) << "an explicit size stays";
}

}  // namespace
