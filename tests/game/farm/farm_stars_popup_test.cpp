// Farm not-enough-stars popup: its themed file, the play button once, the close button only closes.
#include "game/farm/farm_stars_popup.h"

#include "../progress/progress_test_util.h"
#include "engine/core/director.h"
#include "game/app/home_scene.h"
#include "game/app/string_pool.h"
#include "game/app/theme_styler.h"
#include "game/app/game_config_store.h"
#include "support/ui_helpers.h"

namespace {

// Runs the popup inside a live home scene and judges it by the scene's children. SetUp makes a
// fresh home scene the running one, open() attaches the popup under kNodeName, and the tests tap
// its nodes through the touch helpers. Lookups by name then show whether the popup or the level
// popup is present.
class FarmStarsPopupTest : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        game::HomeScene::setEntryKind(0);
        home_ = game::createHomeScene();
        engine::Director::instance().replaceSceneNow(home_);
    }
    // The local reference ends on return, so the scene's child list is what keeps the popup alive.
    // The raw pointer must not be used once the popup has left the scene.
    game::FarmNotEnoughStarsPopup* open() {
        auto popup = game::FarmNotEnoughStarsPopup::create();
        if (!popup) return nullptr;
        home_->addChild(popup.get(), 0, game::FarmNotEnoughStarsPopup::kNodeName);
        advance(0.5);
        return popup.get();
    }
    bool playOpen() const { return home_->getChildByName(game::poolString(5286)) != nullptr; }
    engine::RefPtr<game::HomeScene> home_;
};

TEST_F(FarmStarsPopupTest, EachThemeHasItsFileAndEveryOneBuilds) {
    const char* files[] = {"single/inor_hardware.csb",   "transitive/flus_fetch.csb", "yip/trav_pane.csb",
                           "neighbour/trav_yoyo.csb",    "everyone/ole_namespace.csb", "finalization/ole_east.csb",
                           "boss/nest_independent.csb"};
    // The bound must match the length of files, which is indexed by theme number.
    for (int theme = 0; theme < 7; ++theme) {
        SCOPED_TRACE(theme);
        game::GameConfigStore::ui_theme = theme;
        EXPECT_EQ(game::themedSceneFile(game::FarmNotEnoughStarsPopup::kSceneFile,
                                        game::FarmNotEnoughStarsPopup::kThemeFiles),
                  files[theme]);
        EXPECT_TRUE(game::FarmNotEnoughStarsPopup::create());
    }
}

TEST_F(FarmStarsPopupTest, PlayOpensTheLevelPopupOnceAndCloses) {
    auto* popup = open();
    ASSERT_NE(popup, nullptr);
    engine::Node* play = popup->findDescendantByName("Button_Action");
    ASSERT_TRUE(testsupport::tapNode(play));
    EXPECT_TRUE(playOpen());
    // Removed by hand so that a later playOpen() can be true only if the second tap opened another
    // one.
    home_->getChildByName(game::poolString(5286))->removeFromParent();
    testsupport::tapNode(play);  // closing: a second tap opens nothing
    EXPECT_FALSE(playOpen());
    advance(1);
    // Looked up by name because popup may dangle by now.
    EXPECT_EQ(home_->getChildByName(game::FarmNotEnoughStarsPopup::kNodeName), nullptr);
}

TEST_F(FarmStarsPopupTest, OtherTapsOnlyCloseOrDoNothing) {
    auto* popup = open();
    ASSERT_NE(popup, nullptr);
    // The tap is delivered, yet the popup must stay.
    ASSERT_TRUE(testsupport::tapNode(popup->findDescendantByName("Image_Title")));  // not a button
    EXPECT_NE(home_->getChildByName(game::FarmNotEnoughStarsPopup::kNodeName), nullptr);
    ASSERT_TRUE(testsupport::tapNode(popup->findDescendantByName("Button_Close")));
    advance(1);
    EXPECT_EQ(home_->getChildByName(game::FarmNotEnoughStarsPopup::kNodeName), nullptr);
    EXPECT_FALSE(playOpen());
}

}  // namespace
