// The shared event icon: window at build, themed countdown board, 1.0 s refresh, one screen per tap.
#include "game/app/event_icon_base.h"

#include "engine/nodes/scene.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "game/app/string_pool.h"
#include "game/app/game_config_store.h"
#include "support/game_test.h"
#include "support/ui_helpers.h"

namespace {

// Takes its remaining time and its open count through pointers into the test, so a test changes
// the icon's state by writing to its own variables, without building a new icon.
class TestIcon : public game::EventIconBase {
public:
    // Both pointers are captured by the spec's callbacks and must outlive the icon. Returns null
    // when initIcon refuses the spec, so each caller checks the result before using it.
    static engine::RefPtr<TestIcon> make(std::int64_t* left, int* opened) {
        engine::RefPtr<TestIcon> icon(new TestIcon());
        game::EventIconSpec spec;
        spec.layout = game::poolString(2090);
        spec.timeLeft = [left] { return *left; };
        spec.screenName = "TestScreen";
        // The node goes back without a name. The tap test finds it as "TestScreen", so the base
        // class has to apply screenName itself.
        spec.createScreen = [opened] {
            ++*opened;
            return engine::Node::create();
        };
        return icon->initIcon(spec) ? icon : nullptr;
    }
    int refreshes = 0;

protected:
    // Counts the calls that get through the base's window check. The badge needs more than 100
    // seconds left: 3600 shows it with 36, while 50 hides it.
    void onRefresh(std::int64_t left) override {
        ++refreshes;
        showBadge(left > 100, static_cast<int>(left / 100));
    }
};

class EventIconBaseTest : public testsupport::GameTest {
protected:
    // ui_theme is static and would carry a test's 0 or 4 into the next one, so it is set to 3
    // before the shared teardown.
    void TearDown() override {
        game::GameConfigStore::ui_theme = 3;
        GameTest::TearDown();
    }
    std::int64_t left_ = 3600;
    int opened_ = 0;
};

TEST_F(EventIconBaseTest, ThemeSetsTheBoardAndWhiteCountdownThemeZeroKeepsTheLayout) {
    for (int theme : {0, 4}) {
        SCOPED_TRACE(theme);
        game::GameConfigStore::ui_theme = theme;
        auto icon = TestIcon::make(&left_, &opened_);
        ASSERT_TRUE(icon);
        auto* board = dynamic_cast<engine::ui::ImageView*>(icon->countdownBoard());
        ASSERT_TRUE(board);
        // A second, untouched load of the same layout gives the picture to compare with, so theme
        // 0 is checked against the scene file and not against a fixed name.
        auto plain = engine::loadSceneFile(game::poolString(2090));
        auto* layoutBoard = dynamic_cast<engine::ui::ImageView*>(plain->findDescendantByName(game::poolString(51)));
        ASSERT_TRUE(layoutBoard);
        if (theme == 0) {
            EXPECT_EQ(board->getTextureFile(), layoutBoard->getTextureFile());
        } else {
            EXPECT_EQ(board->getTextureFile(), "note/exception_safe/cd_chance.png");
            auto* text = dynamic_cast<engine::ui::Text*>(icon->countdownText());
            ASSERT_TRUE(text);
            EXPECT_EQ(text->getTextColor().r, 255);
            EXPECT_EQ(text->getTextColor().b, 255);
        }
    }
}

TEST_F(EventIconBaseTest, RefreshesEverySecondAndHidesOutsideTheWindow) {
    auto icon = TestIcon::make(&left_, &opened_);
    ASSERT_TRUE(icon);
    scene()->addChild(icon);
    EXPECT_TRUE(icon->sceneRoot()->isVisible());
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(icon->countdownText())->getString(), "01:00:00");
    EXPECT_TRUE(icon->badge()->isVisible());
    // Taken after the icon is in the scene, so the first refreshes are already counted and any
    // later rise comes from the closed window.
    const int before = icon->refreshes;
    // A negative time closes the window. Hiding must come from the base, as onRefresh does not run
    // in this state.
    left_ = -1;
    advance(1.0);
    EXPECT_FALSE(icon->sceneRoot()->isVisible());
    EXPECT_EQ(icon->refreshes, before) << "the event's refresh waits for the window";
    // Reopens the window with less than the badge's 100 seconds: the icon returns while its badge
    // stays hidden, which shows that onRefresh ran again.
    left_ = 50;
    advance(1.0);
    EXPECT_TRUE(icon->sceneRoot()->isVisible());
    EXPECT_FALSE(icon->badge()->isVisible());
}

TEST_F(EventIconBaseTest, TapsOpenOneScreenByName) {
    auto icon = TestIcon::make(&left_, &opened_);
    ASSERT_TRUE(icon);
    scene()->addChild(icon);
    ASSERT_TRUE(testsupport::tapNode(icon->button()));
    ASSERT_TRUE(testsupport::tapNode(icon->button()));
    EXPECT_EQ(opened_, 1);
    ASSERT_TRUE(scene()->getChildByName("TestScreen"));
    // The open screen's name is what blocks a second one. Once that node is gone the third tap
    // builds another, which brings the count to 2.
    scene()->getChildByName("TestScreen")->removeFromParent();
    ASSERT_TRUE(testsupport::tapNode(icon->button()));
    EXPECT_EQ(opened_, 2);
}

}  // namespace
