// The runner's view of a screen: paths that tap back, what a tap reaches, the tree's details, the snapshot.
#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/input/touch_dispatcher.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/scene.h"
#include "engine/nodes/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "screen.h"
#include "snapshot.h"
#include "support/engine_test.h"

namespace {

using engine::RefPtr;

// Works on the scene that the base fixture's SetUp has already started, so each test adds its
// nodes straight to scene() and asks the host functions about them.
class ScreenTest : public testsupport::EngineTest {
protected:
    // The button joins its parent at z 0, so a panel added later at z 5 or 10 lies in front of it.
    // The returned reference lets a test go on changing the button, or compare its pointer, after
    // it is in the tree.
    RefPtr<engine::ui::Button> button(engine::Node* parent, const std::string& name, engine::Vec2 at,
                                      engine::Size size = {100, 60}) {
        auto b = engine::ui::Button::create();
        b->setName(name);
        b->setContentSize(size);
        b->setPosition(at);
        b->setTouchEnabled(true);
        parent->addChild(b.get(), 0);
        return b;
    }
    // Keeps the order of tappableNodes, so comparing the result with a vector checks the order as
    // well as the members.
    std::vector<std::string> listed() {
        std::vector<std::string> out;
        for (const auto& t : host::tappableNodes(scene())) out.push_back(t.path);
        return out;
    }
};

// Two siblings share the name "root": the first keeps the plain name in its path and the second
// becomes "root#2". Each path printed for a node must lead back to that same node, not to its
// namesake.
TEST_F(ScreenTest, PathsOfSameNamedSiblingsAndScrolledContentFindTheirNodeAgain) {
    auto root = engine::Node::create();
    root->setName("root");
    scene()->addChild(root.get(), 0);
    auto second = engine::Node::create();
    second->setName("root");
    scene()->addChild(second.get(), 0);
    auto unnamed = engine::Sprite::create();
    second->addChild(unnamed.get(), 0);
    auto scroll = engine::ui::ScrollView::create();
    scroll->setName("ScrollView_Steps");
    second->addChild(scroll.get(), 0);
    auto chapter = button(scroll.get(), "Button_Chapter1", {10, 10});

    // A node without a name shows up under its type, here "Sprite".
    EXPECT_EQ(host::screenPath(unnamed.get()), "root#2/Sprite");
    const std::string path = host::screenPath(chapter.get());
    // The button was added to the scroll view, yet its parent in the path is the inner container.
    // The container's name is read from the node, so the test does not depend on how the engine
    // names it.
    EXPECT_EQ(path, "root#2/ScrollView_Steps/" + scroll->getInnerContainer()->getName() + "/Button_Chapter1");
    for (engine::Node* n : {root.get(), second.get(), static_cast<engine::Node*>(unnamed.get()),
                            static_cast<engine::Node*>(chapter.get())})
        EXPECT_EQ(host::findByPath(scene(), host::screenPath(n)), n) << host::screenPath(n);
    // The inner container may be left out, as scripts written before it was printed do.
    EXPECT_EQ(host::findByPath(scene(), "root#2/ScrollView_Steps/Button_Chapter1"), chapter.get());
    // Sibling numbers start at 1. With two nodes called "root", both #3 and #0 fall outside the
    // range and must give null rather than the nearest match.
    EXPECT_EQ(host::findByPath(scene(), "root#3"), nullptr);
    EXPECT_EQ(host::findByPath(scene(), "root#0"), nullptr);
}

// Each button missing from the list is missing for one reason of its own: disabled, invisible or
// covered. The positions keep the others clear of the panel, which spans x 850 to 1050 and y 200
// to 400.
TEST_F(ScreenTest, ButtonsListsWhatATapReachesTopFirstAndLeavesOutCoveredDisabledAndHidden) {
    auto low = button(scene(), "Button_Low", {100, 100});
    auto high = button(scene(), "Button_High", {300, 500});
    auto off = button(scene(), "Button_Off", {500, 300});
    off->setEnabled(false);
    auto hidden = button(scene(), "Button_Hidden", {700, 300});
    hidden->setVisible(false);
    // Its box runs from 850 to 950 and from 270 to 330, so it lies wholly inside the panel's area.
    auto under = button(scene(), "Button_Under", {900, 300});
    // A swallowing panel drawn over the last one.
    auto panel = engine::ui::Layout::create();
    panel->setName("Panel_Cover");
    panel->setAnchorPoint({0, 0});
    panel->setContentSize({200, 200});
    panel->setPosition({850, 200});
    panel->setTouchEnabled(true);
    scene()->addChild(panel.get(), 5);

    // The order follows height on the screen, not drawing order: centres at y 500, 300 and 100.
    // The panel is listed too, since it takes touches itself, but its z of 5 does not move it to
    // the front.
    EXPECT_EQ(listed(), (std::vector<std::string>{"Button_High", "Panel_Cover", "Button_Low"}));
    const host::TapForecast covered = host::forecastTap(under.get());
    EXPECT_EQ(covered.result, host::TapForecast::Result::Covered);
    EXPECT_TRUE(covered.certain);
    EXPECT_EQ(covered.problem(), "is covered by Panel_Cover");
    // Both buttons are absent from the list, but the forecast tells the causes apart: a disabled
    // button is there and does not take the tap, an invisible one is not there to be tapped.
    EXPECT_EQ(host::forecastTap(off.get()).result, host::TapForecast::Result::Untaken);
    EXPECT_EQ(host::forecastTap(hidden.get()).result, host::TapForecast::Result::Hidden);

    // A modal blocker of the game (a listener on a node with no size) covers everything behind it.
    auto modal = engine::Node::create();
    scene()->addChild(modal.get(), 10);
    auto blocker = engine::TouchListener::create();
    blocker->setSwallowTouches(true);
    // Answers yes without looking at where the touch lands, which is why it covers the whole
    // screen although its node has no size.
    blocker->onTouchBegan = [](engine::Touch*) { return true; };
    engine::TouchDispatcher::instance().addListener(blocker, modal.get());
    // As a child of the modal node it lies in front of the blocker, so it stays reachable. Its
    // path starts with "Node" because the modal node has no name.
    auto inPopup = button(modal.get(), "Button_Close", {640, 360});
    EXPECT_EQ(listed(), (std::vector<std::string>{"Node/Button_Close"}));
    // What lies in front here is a listener whose answer comes from a callback, so the forecast
    // must not claim certainty, unlike the one for the button under Panel_Cover.
    EXPECT_FALSE(host::forecastTap(high.get()).certain);
}

TEST_F(ScreenTest, TreeShowsTextsPicturesAndEnabledAndHidesInvisibleSubtrees) {
    auto panel = engine::Node::create();
    panel->setName("Panel_Main");
    scene()->addChild(panel.get(), 0);
    auto title = engine::ui::Text::create("Level 1", "", 30);
    title->setName("Text_Title");
    panel->addChild(title.get(), 0);
    auto play = button(panel.get(), "Button_Play", {0, 0});
    play->setEnabled(false);
    auto gone = engine::Node::create();
    gone->setName("Panel_Gone");
    gone->setVisible(false);
    scene()->addChild(gone.get(), 0);
    // The text itself is visible; it is its parent that is hidden. That checks that a hidden node
    // takes its whole subtree out of the tree.
    auto inside = engine::ui::Text::create("secret", "", 20);
    gone->addChild(inside.get(), 0);

    const std::string tree = host::screenTree(scene(), false);
    // Returns the whole line holding the first match of part, or an empty string when there is
    // none, which makes the checks below fail. On the first line rfind gives npos, and npos + 1
    // wraps to 0, the start of the text. On a last line without a newline the length is huge and
    // substr stops at the end.
    auto line = [](const std::string& text, const std::string& part) {
        const std::size_t at = text.find(part);
        if (at == std::string::npos) return std::string();
        const std::size_t from = text.rfind('\n', at) + 1;
        return text.substr(from, text.find('\n', at) - from);
    };
    EXPECT_NE(line(tree, "'Text_Title'").find(" text=\"Level 1\""), std::string::npos) << tree;
    EXPECT_NE(line(tree, "'Button_Play'").find(" disabled"), std::string::npos) << tree;
    EXPECT_EQ(tree.find("Panel_Gone"), std::string::npos) << tree;
    // With true the invisible nodes are listed as well: the parent is marked hidden and its text
    // child appears below it.
    const std::string all = host::screenTree(scene(), true);
    EXPECT_NE(line(all, "'Panel_Gone'").find(" hidden"), std::string::npos) << all;
    EXPECT_NE(all.find("text=\"secret\""), std::string::npos) << all;
}

// Plain ints rather than bytes, so that a failed check prints numbers and a margin can be added
// without wrapping.
struct Pixel {
    int r, g, b;
};

// Reads one 32-bit word per pixel with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7;
// the top byte is dropped. For example 0x00102030 gives 16, 32, 48. The stride counts bytes, so
// the row is added before the cast and x after it. The point must lie inside the picture, with y
// counted from the top.
Pixel pixelAt(cairo_surface_t* s, int x, int y) {
    const unsigned char* data = cairo_image_surface_get_data(s);
    const auto* p = reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(s)) + x;
    return {static_cast<int>((*p >> 16) & 0xff), static_cast<int>((*p >> 8) & 0xff), static_cast<int>(*p & 0xff)};
}

// Compares the channels one by one without stopping, so a wrong colour shows all the channels that
// differ and the place.
void expectColour(cairo_surface_t* s, int x, int y, host::SnapshotColour c) {
    const Pixel p = pixelAt(s, x, y);
    EXPECT_EQ(p.r, c.r) << "at " << x << "," << y;
    EXPECT_EQ(p.g, c.g) << "at " << x << "," << y;
    EXPECT_EQ(p.b, c.b) << "at " << x << "," << y;
}

TEST_F(ScreenTest, SnapshotDrawsPicturesAndTheStateOfEachButton) {
    // Buttons anchored at their centre: a 100x60 box round each point.
    button(scene(), "Button_Free", {200, 600});
    auto off = button(scene(), "Button_Off", {600, 600});
    off->setEnabled(false);
    button(scene(), "Button_Under", {1000, 600});
    auto cover = engine::ui::Layout::create();
    cover->setAnchorPoint({0, 0});
    // Covers x 980 to 1020 and y 580 to 620, which hides the button's centre at (1000, 600) but
    // leaves its left edge at x 950 free, so the edge's colour can still be read.
    cover->setContentSize({40, 40});
    cover->setPosition({980, 580});
    cover->setTouchEnabled(true);
    scene()->addChild(cover.get(), 5);
    auto picture = engine::Sprite::create();
    picture->setAnchorPoint({0, 0});
    picture->setContentSize({200, 100});
    picture->setPosition({100, 100});
    scene()->addChild(picture.get(), 0);

    const std::string file = (std::filesystem::temp_directory_path() / "game-host-snapshot-test.png").string();
    std::string error;
    ASSERT_TRUE(host::drawSnapshot(scene(), file, error)) << error;
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
    // Cairo returns a surface object even when the file cannot be read, so the status has to be
    // checked, not the pointer.
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(s), 1280);
    EXPECT_EQ(cairo_image_surface_get_height(s), 720);
    expectColour(s, 5, 5, host::kSnapBackground);
    // Picture y runs down: design y 600 is pixel row 120; a button's left edge is at x - 50.
    expectColour(s, 150, 120, host::kSnapTappable);
    expectColour(s, 550, 120, host::kSnapDisabled);
    expectColour(s, 950, 120, host::kSnapCovered);
    // The sprite's fill lies over the background, away from its outline and name.
    const Pixel fill = pixelAt(s, 250, 600);
    // Row 600 is design y 120, inside the sprite's 100 to 200. The check asks for a blue tint and
    // not an exact colour, so it holds if the fill's shade changes a little.
    EXPECT_GT(fill.b, host::kSnapBackground.b + 20);
    EXPECT_GT(fill.b, fill.r);
    // The pixels belong to the surface, so it is destroyed after the last pixelAt.
    cairo_surface_destroy(s);
    std::filesystem::remove(file);
}

}  // namespace
