// Widget kinds in scene files: pictures, titles, texts, bars and scroll views come out typed and set.
#include <string>

#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/nodes/scene.h"
#include "support/engine_test.h"
#include "support/ui_helpers.h"
#include "tests/engine/scenefiles/temp_assets.h"

namespace {

using engine::Size;

// Loads scene files full of UI widgets and checks both their fields and how they take touches.
// SetUp writes the pictures as small JSON texts that give a size, then two scenes: one with each
// widget kind, one with full-size panels over a button. The first test only reads the loaded tree;
// the two tap tests add it to the running scene, count clicks through a listener, and change one
// setting between taps to show what made the difference.
class SceneWidgetsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        assets_ = std::make_unique<testsupport::TempAssets>();
        assets_->write("btn.png", R"({"size": [80, 40]})");
        assets_->write("btn_on.png", R"({"size": [80, 40]})");
        assets_->write("icon.png", R"({"size": [30, 30]})");
        assets_->write("bar.png", R"({"size": [200, 20]})");
        // Both panels come after the button and cover it, and they differ only in "touchEnabled".
        // That lets the panel test tell blocking by touch from mere covering.
        assets_->write("panel.csb", R"({ "root": { "name": "root", "children": [
            { "type": "Button", "name": "Button_Buy", "picture": "btn.png", "pos": [600, 400] },
            { "type": "Panel", "name": "Shade", "size": [1280, 720], "touchEnabled": true },
            { "type": "Panel", "name": "Frame", "size": [1280, 720] } ] } })");
        // The label stands at the button's position and comes after it, so it lies on top for the
        // tap test. The percent of 150 is out of range on purpose. The number under "direction" is
        // read by widget type: 1 means Right for the loading bar and Vertical for the scroll view.
        assets_->write("widgets.csb", R"({ "root": { "name": "root", "children": [
            { "type": "Button", "name": "Button_Buy", "tag": 4, "picture": "btn.png", "pressed": "btn_on.png",
              "text": "Buy", "fontSize": 24, "textColor": [255, 0, 0], "enabled": false, "pos": [600, 400] },
            { "type": "Text", "name": "Label", "pos": [600, 400], "text": "hello", "font": "fonts/a.ttf", "fontSize": 20,
              "textColor": [1, 2, 3], "ComExtensionData": "300*80" },
            { "type": "TextBMFont", "name": "Count", "text": "x3", "font": "fonts/count.fnt" },
            { "type": "ImageView", "name": "Icon", "picture": "icon.png", "flipY": true },
            { "type": "LoadingBar", "name": "Bar", "picture": "bar.png", "percent": 150, "direction": 1 },
            { "type": "ScrollView", "name": "List", "size": [300, 200], "inner": [300, 900], "direction": 1,
              "bounce": true, "children": [ { "name": "row0" }, { "name": "row1" } ] } ] } })");
    }
    void TearDown() override {
        // The folder goes before the base class tears down, the reverse of SetUp.
        assets_.reset();
        EngineTest::TearDown();
    }
    std::unique_ptr<testsupport::TempAssets> assets_;
};

// Each widget is looked up by its exact type and asserted before use, so a kind that loads as
// something else stops the test at that widget.
TEST_F(SceneWidgetsTest, WidgetKindsComeOutTypedAndSet) {
    auto root = engine::loadSceneFile("widgets.csb");
    ASSERT_TRUE(root);

    auto* button = engine::findChildAs<engine::ui::Button>(root.get(), "Button_Buy");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTag(), 4);
    EXPECT_EQ(button->getNormalFile(), "btn.png");
    EXPECT_EQ(button->getPressedFile(), "btn_on.png");
    EXPECT_EQ(button->getTitleText(), "Buy");
    // The title is drawn by a node of its own, reached through the button, and it carries the
    // fixed name "Text" rather than the button's name.
    ASSERT_NE(button->getTitleRenderer(), nullptr);
    EXPECT_EQ(button->getTitleRenderer()->getName(), "Text");
    EXPECT_FALSE(button->isEnabled());

    auto* label = engine::findChildAs<engine::ui::Text>(root.get(), "Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "hello");
    EXPECT_EQ(label->getFontName(), "fonts/a.ttf");
    EXPECT_FLOAT_EQ(label->getFontSize(), 20);
    // The file gives three colour parts; the missing alpha becomes 255, fully opaque.
    EXPECT_EQ(label->getTextColor(), (engine::Color4B{1, 2, 3, 255}));
    EXPECT_EQ(label->getCustomData(), "300*80");
    EXPECT_FALSE(label->isTouchEnabled());  // only what the file enables takes touches

    auto* count = engine::findChildAs<engine::ui::TextBMFont>(root.get(), "Count");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getFntFile(), "fonts/count.fnt");
    EXPECT_EQ(count->getString(), "x3");

    auto* icon = engine::findChildAs<engine::ui::ImageView>(root.get(), "Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getTextureFile(), "icon.png");
    EXPECT_TRUE(icon->isFlippedY());

    auto* bar = engine::findChildAs<engine::ui::LoadingBar>(root.get(), "Bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercent(), 100);  // kept to 0..100
    EXPECT_EQ(bar->getDirection(), engine::ui::LoadingBar::Direction::Right);

    auto* list = engine::findChildAs<engine::ui::ScrollView>(root.get(), "List");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getDirection(), engine::ui::ScrollView::Direction::Vertical);
    EXPECT_EQ(list->getInnerContainerSize(), Size(300, 900));
    // Children listed under the scroll view end up in its inner container, 300 by 900 here against
    // a visible 300 by 200. Paths skip that container: "List/row1" works, with no name for the
    // container in between.
    EXPECT_EQ(list->getInnerContainer()->getChildrenCount(), 2u);
    EXPECT_NE(engine::findChild(root.get(), "List/row1"), nullptr);
}

// Taps the same button twice, first as the file left it and then enabled, so the refusal is down
// to "enabled": false and not to the label above it.
TEST_F(SceneWidgetsTest, LoadedButtonTakesTapsThroughTheTextAboveIt) {
    auto root = engine::loadSceneFile("widgets.csb");
    ASSERT_TRUE(root);
    scene()->addChild(root.get());
    auto* button = engine::findChildAs<engine::ui::Button>(root.get(), "Button_Buy");
    ASSERT_NE(button, nullptr);
    int clicks = 0;
    button->addClickEventListener([&](engine::Ref*) { ++clicks; });
    EXPECT_TRUE(testsupport::tapRefusedNode(button));
    EXPECT_EQ(clicks, 0);  // disabled by the file
    button->setEnabled(true);
    EXPECT_TRUE(testsupport::tapNode(button));  // the label on top is not touch-enabled, so it does not swallow
    EXPECT_EQ(clicks, 1);
}

// Taps the button first under both panels and then with only Shade hidden.
TEST_F(SceneWidgetsTest, TouchEnabledPanelBlocksWhatLiesBehind) {
    auto root = engine::loadSceneFile("panel.csb");
    ASSERT_TRUE(root);
    scene()->addChild(root.get());
    auto* button = engine::findChildAs<engine::ui::Button>(root.get(), "Button_Buy");
    ASSERT_NE(button, nullptr);
    int clicks = 0;
    button->addClickEventListener([&](engine::Ref*) { ++clicks; });
    // The plain panel on top lets it through, the shade does not.
    EXPECT_TRUE(testsupport::tapCoveredNode(button, "Shade"));
    EXPECT_EQ(clicks, 0);
    // Frame still covers the button after this, so the click that follows proves that a panel
    // without touch does not block.
    root->getChildByName("Shade")->setVisible(false);
    testsupport::tapNode(button);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
