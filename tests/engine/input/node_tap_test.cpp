// The finger tap on a node: it reaches an uncovered node and fails, naming why, on one a player cannot press.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/node_tap.h"
#include "engine/nodes/node.h"
#include "engine/nodes/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "support/engine_test.h"
#include "support/ui_helpers.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Taps nodes as a finger would and checks what is reported when the touch does not reach its node.
// button() makes a button that writes its name to clicks when pressed, and failuresOf() runs a tap
// while catching the gtest failures it raises. A test therefore has three things to compare: the
// answer, the caught messages and clicks. As clicks grows through a whole test, it is cleared
// between steps that are compared apart.
class NodeTaps : public testsupport::EngineTest {
protected:
    RefPtr<Button> button(Node* parent, const std::string& name, Vec2 centre, int z = 0) {
        auto b = Button::create();
        b->setName(name);
        b->setContentSize({100, 60});
        b->setPosition(centre);
        // The name is captured by value because the listener outlives this call and its reference
        // parameter.
        b->addClickEventListener([this, name](Ref*) { clicks.push_back(name); });
        parent->addChild(b, z);
        return b;
    }
    // The failures the helper reported, and its answer.
    std::vector<std::string> failuresOf(const std::function<bool()>& tap, bool& answer) {
        testing::TestPartResultArray results;
        {
            // Failures go to results only while this object lives, and only those raised on this
            // thread; leaving the block restores normal reporting before the messages are read.
            testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            answer = tap();
        }
        std::vector<std::string> out;
        for (int i = 0; i < results.size(); ++i) {
            // Only the helper's own line: gtest adds "Failed" before and the trace after it.
            std::string m = results.GetTestPartResult(i).message();
            // The prefix "Failed" with its newline is 7 characters. It is cut only where present,
            // and a message without a further newline is kept whole by the substr below.
            if (m.rfind("Failed\n", 0) == 0) m.erase(0, 7);
            out.push_back(m.substr(0, m.find('\n')));
        }
        return out;
    }
    std::vector<std::string> clicks;
};

TEST_F(NodeTaps, AnUncoveredButtonIsPressedAndACoveredOneFailsNamingTheCover) {
    auto ok = button(scene(), "Button_Ok", {400, 300});
    bool answer = false;
    EXPECT_TRUE(failuresOf([&] { return testsupport::tapNode(ok.get()); }, answer).empty());
    EXPECT_TRUE(answer);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Button_Ok"}));

    clicks.clear();
    auto popup = Node::create();
    popup->setName("LayerPopup");
    scene()->addChild(popup, 10);
    // The panel is 100 x 60 around (420, 310), so it spans x 370 to 470 and y 280 to 340 and lies
    // over the button's centre at (400, 300). Its parent's z of 10 puts it in front.
    button(popup.get(), "Panel", {420, 310});
    const auto failures = failuresOf([&] { return testsupport::tapNode("Button_Ok"); }, answer);
    EXPECT_FALSE(answer);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "tapNode: Button_Ok is covered by LayerPopup/Panel");
    EXPECT_EQ(clicks, (std::vector<std::string>{"Panel"})) << "the cover takes the finger, as on a phone";

    clicks.clear();
    // The cover may be named by an ancestor: the panel takes the touch, and LayerPopup above it
    // satisfies the call. With "Other" the same covered button is a failure.
    EXPECT_TRUE(failuresOf([&] { return testsupport::tapCoveredNode(ok.get(), "LayerPopup"); }, answer).empty());
    EXPECT_TRUE(answer);
    EXPECT_EQ(failuresOf([&] { return testsupport::tapCoveredNode(ok.get(), "Other"); }, answer).size(), 1u);
    popup->removeFromParent();
    // With the popup gone the tap lands on the button itself, which this helper reports as a
    // failure.
    const auto open = failuresOf([&] { return testsupport::tapCoveredNode(ok.get()); }, answer);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0], "tapCoveredNode: Button_Ok is not covered: taken by Button_Ok");
}

TEST_F(NodeTaps, ANodeAPlayerCannotReachFailsAndIsNotPressed) {
    auto list = ScrollView::create();
    list->setName("List");
    list->setPosition(100, 100);
    list->setContentSize({300, 400});
    list->setInnerContainerSize({300, 1400});
    scene()->addChild(list);
    auto below = button(list.get(), "Below", {150, 950});  // on the screen, under the window
    // At the top, the window 400 high shows y 1000 to 1400 of the inner container. Below spans 920
    // to 980, just under it, yet its centre falls at 100 + 950 - 1000 = 50 on the screen, so only
    // the clipping by the list keeps it out of reach.
    list->jumpToTop();

    auto hidden = button(scene(), "Hidden", {700, 300});
    hidden->setVisible(false);
    auto off = button(scene(), "Off", {1400, 300});
    // This parent is never added to the scene, which makes its button an orphan although it has a
    // parent.
    auto loose = Node::create();
    auto orphan = button(loose.get(), "Orphan", {700, 500});

    struct Case {
        Node* node;
        const char* message;
    } cases[] = {
        {hidden.get(), "tapNode: Hidden is hidden"},
        {off.get(), "tapNode: Off is outside the screen (at 1400,300, the screen is 0,0 to 1280,720)"},
        {below.get(), "tapNode: List/InnerContainer/Below is scrolled out of view of List"},
        {orphan.get(), "tapNode: Orphan is not in the running scene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Starts as true, so the false expected below has to come from the tap.
        bool answer = true;
        const auto failures = failuresOf([&] { return testsupport::tapNode(c.node); }, answer);
        EXPECT_FALSE(answer);
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0], c.message);
    }
    EXPECT_TRUE(clicks.empty());

    // Cut by the screen's edge, a button is pressed on the part that shows.
    auto edge = button(scene(), "Edge", {1270, 300});
    bool answer = false;
    // The button spans x 1220 to 1320 and the screen ends at 1280. Its centre at 1270 is still on
    // the screen, so the tap succeeds.
    EXPECT_TRUE(failuresOf([&] { return testsupport::tapNode(edge.get()); }, answer).empty());
    EXPECT_TRUE(answer);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Edge"}));
}

TEST_F(NodeTaps, ADisabledButtonFailsATapAndPassesOnlyARefusedOne) {
    auto b = button(scene(), "Button_Off", {400, 300});
    b->setEnabled(false);
    bool answer = true;
    auto failures = failuresOf([&] { return testsupport::tapNode(b.get()); }, answer);
    EXPECT_FALSE(answer);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "tapNode: Button_Off took no touch (disabled, or outside its own area)");
    // The reverse of tapNode(): it succeeds when the button takes no touch, and no click may
    // follow.
    EXPECT_TRUE(failuresOf([&] { return testsupport::tapRefusedNode(b.get()); }, answer).empty());
    EXPECT_TRUE(answer);
    EXPECT_TRUE(clicks.empty());
    // An enabled button is no refused tap.
    b->setEnabled(true);
    // The touch is really sent, so the enabled button records a click even though the call fails.
    failures = failuresOf([&] { return testsupport::tapRefusedNode(b.get()); }, answer);
    EXPECT_FALSE(answer);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "tapRefusedNode: Button_Off was meant to refuse the tap, but took it");
    EXPECT_EQ(clicks, (std::vector<std::string>{"Button_Off"}));
    b->setEnabled(false);
    // This call hands the outcome back as a value instead of raising a gtest failure, and
    // problem() holds the text without the helper's and the node's name.
    const NodeTouch t = tapNodeCentre(b.get());
    EXPECT_EQ(t.result, NodeTouch::Result::Untaken);
    EXPECT_EQ(t.problem(), "took no touch (disabled, or outside its own area)");
}

}  // namespace
