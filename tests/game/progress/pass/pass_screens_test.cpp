// The level pass, monthly quest and inbox screens: every theme's scene file, the layer routes.
#include "engine/nodes/scene.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/level/level_flow.h"
#include "game/app/game_config_store.h"
#include "game/progress/pass/level_pass_popup.h"
#include "game/progress/mail/mail_inbox_popup.h"
#include "game/progress/quests/monthly_quest_popup.h"
#include "game/progress/progress_test_util.h"

namespace {

using namespace game;

// Builds the pass, quest and inbox screens from their scene files and opens two of them through
// the layer router. The first test goes through the UI themes, creating the icons and popups anew
// under each, letting them run briefly and removing them again. The second asks for the same layer
// twice and relies on the node name to tell that it is already open. Level 120 is high enough for
// both icons to be shown.
class PassScreensTest : public progress_test::StateTest {};

TEST_F(PassScreensTest, EveryThemeBuildsEveryScreen) {
    setPlayerLevel(120);
    // Gives the inbox one mail, so that a theme's row layout is built too and not just the empty
    // list.
    addMail(2, 500, now());
    for (int theme = 0; theme <= 6; ++theme) {
        SCOPED_TRACE(theme);
        // Set before the create calls below, so the screens are built under this theme.
        GameConfigStore::ui_theme = theme;
        auto passIcon = LevelPassIcon::create();
        auto reset = Popup::create<LevelPassResetPopup>();
        auto monthlyIcon = MonthlyQuestIcon::create();
        auto inbox = initMailInboxPopup();
        ASSERT_TRUE(passIcon && reset && monthlyIcon && inbox);
        scene()->addChild(passIcon.get());
        scene()->addChild(reset.get());
        scene()->addChild(monthlyIcon.get());
        scene()->addChild(inbox.get());
        EXPECT_TRUE(passIcon->isVisible());
        EXPECT_TRUE(monthlyIcon->isVisible());
        EXPECT_EQ(inbox->rows().size(), 1u);
        advance(0.1);
        // The casts give the four different types one common pointer type for the list. Removing
        // the nodes keeps one theme's screens from lying under the next one's.
        for (engine::Node* n : {static_cast<engine::Node*>(passIcon.get()), static_cast<engine::Node*>(reset.get()),
                                static_cast<engine::Node*>(monthlyIcon.get()), static_cast<engine::Node*>(inbox.get())})
            n->removeFromParent();
    }
    // The panels are created after the loop, so they are built under the last theme set, 6.
    EXPECT_TRUE(Popup::create<LevelPassPanel>());
    EXPECT_TRUE(Popup::create<MonthlyQuestPanel>());
}

TEST_F(PassScreensTest, LayersOpenOncePerName) {
    setPlayerLevel(120);
    struct Case {
        int layer, nameEntry;
    };
    for (const Case c : {Case{kLayerLevelPass, LevelPassPanel::kNodeEntry}, Case{kLayerMonthlyQuest, MonthlyQuestPanel::kNodeEntry}}) {
        SCOPED_TRACE(c.layer);
        engine::Node* first = openPopupLayer(scene(), c.layer);
        ASSERT_TRUE(first);
        // The name comes from the string pool entry of the panel's class. The router must use that
        // same entry, as the panel tests add their panels under it.
        EXPECT_EQ(first->getName(), poolString(c.nameEntry));
        EXPECT_EQ(openPopupLayer(scene(), c.layer), nullptr) << "already open";
    }
}

}  // namespace
