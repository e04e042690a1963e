// Every registered popup layer and every shared popup builds from the asset pack without a missing child.
#include <gtest/gtest.h>

#include "engine/core/director.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/shared_popups.h"
#include "game/app/game_config_store.h"
#include "support/game_test.h"

namespace {

// Builds the popups under seven themes, each with a fresh home scene as parent for the routed
// layers. The theme is set before the scene is created, so scene and popups are built under the
// same one. Time then advances to run what was opened before the next theme replaces the scene.
class PopupPack : public testsupport::GameTest {};

TEST_F(PopupPack, EveryLayerRouteAndSharedPopupBuildsInEveryTheme) {
    for (int theme = 0; theme < 7; ++theme) {
        SCOPED_TRACE(theme);
        game::GameConfigStore::ui_theme = theme;
        auto home = game::createHomeScene();
        engine::Director::instance().replaceSceneNow(home);
        for (int id = 0; id < 200; ++id) {
            // Ids are probed one by one; those without a route are skipped.
            if (!game::popupLayerRoute(id)) continue;
            SCOPED_TRACE(id);
            EXPECT_NE(game::openPopupLayer(home.get(), id), nullptr);
        }
        EXPECT_TRUE(game::Popup::create<game::SettingsPopup>());
        EXPECT_TRUE(game::Popup::create<game::LanguagesPopup>());
        EXPECT_TRUE(game::Popup::create<game::FarmOfferPopup>());
        EXPECT_TRUE(game::initNoticePopup("popup/notice_popup.csb", 907, 909, 901, 2, 0));
        advance(0.5);
    }
}

}  // namespace
