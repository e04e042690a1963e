// Level pass screens: the panel's claim and refresh, the icon, the season-over road.
#include "engine/nodes/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/app/popup_routing.h"
#include "game/app/settings_access.h"
#include "game/app/string_pool.h"
#include "game/level/level_flow.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/pass/level_pass_popup.h"
#include "game/progress/items/reward_list_popup.h"
#include "game/progress/progress_test_util.h"
#include "support/ui_helpers.h"

namespace {

using namespace game;

// Puts the level pass panel and icon into a test scene and checks what they show against the
// stored pass counters and item counts. The tests set a player level, open the screens, then claim
// or close and advance time through the reward flight. Level N means N - 1 levels won, and ten
// wins make a step. A claim is stored and paid at once, so closing the panel or relaunching during
// the flight must neither lose nor repeat it. The season change runs in order: offer, answer,
// panel shown as completed, panel closed.
class LevelPassScreenTest : public progress_test::StateTest {
protected:
    // Returns a counted reference so a test can still query the panel after close() has taken it
    // out of the scene. On a failed create it records the failure and returns null, which callers
    // must check. The half second lets the panel run for a while before it is used.
    engine::RefPtr<LevelPassPanel> openPanel() {
        auto panel = Popup::create<LevelPassPanel>();
        EXPECT_TRUE(panel);
        if (!panel) return nullptr;
        scene()->addChild(panel.get(), 1, poolString(LevelPassPanel::kNodeEntry));
        advance(0.5);
        return panel;
    }
    // The returned pointer is not counted: the scene's child list keeps the icon alive, so it is
    // valid only while the icon stays in the scene.
    LevelPassIcon* openIcon() {
        auto icon = LevelPassIcon::create();
        EXPECT_TRUE(icon);
        if (!icon) return nullptr;
        scene()->addChild(icon.get());
        return icon.get();
    }
    // A missing node yields "<missing>", so a wrong path shows up as a failed text comparison
    // instead of a null dereference.
    static std::string iconText(LevelPassIcon* icon, const char* path) {
        auto* t = testsupport::nodeAs<engine::ui::Text>(path, icon);
        return t ? t->getString() : "<missing>";
    }
    // Looks at the scene's direct children only and recognises the popup by type, so its node name
    // does not matter.
    int rewardLists() const {
        int n = 0;
        for (const auto& c : scene()->getChildren()) n += dynamic_cast<RewardListPopup*>(c.get()) ? 1 : 0;
        return n;
    }
    static constexpr const char* kBadge = "LevelPassIcon/Button_Main/Node_FullChest";
    static constexpr const char* kBadgeText = "LevelPassIcon/Button_Main/Node_FullChest/Text";
    static constexpr const char* kProgressText = "LevelPassIcon/Button_Main/Node_Progress/Text";
};

TEST_F(LevelPassScreenTest, NothingReachedAtTheFirstLevel) {
    // Level 1 means nothing won, so no step is reached and the collect button must be disabled.
    setPlayerLevel(1);
    engine::RefPtr<LevelPassPanel> panel = openPanel();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->collectButton());
    EXPECT_FALSE(panel->collectButton()->isEnabled());
    EXPECT_FALSE(testsupport::nodeAt("Panel_Main/Panel_Content/ScrollView_Steps/Image_Lock", panel->root())->isVisible());
    LevelPassIcon* icon = openIcon();
    ASSERT_TRUE(icon);
    EXPECT_EQ(iconText(icon, kProgressText), "0/10");
    EXPECT_FALSE(testsupport::nodeAt(kBadge, icon)->isVisible());
}

TEST_F(LevelPassScreenTest, CollectTakesOneTapAndPaysWithTheCountersTheFlightOnlyShows) {
    // Ten levels won reach the first step, whose two rows both pay item 3. That gives the badge
    // its "2" and the item count its rise of 2.
    setPlayerLevel(11);
    LevelPassIcon* icon = openIcon();
    ASSERT_TRUE(icon);
    EXPECT_EQ(iconText(icon, kProgressText), "10/10");
    EXPECT_EQ(iconText(icon, kBadgeText), "2");
    EXPECT_TRUE(testsupport::nodeAt(kBadge, icon)->isVisible());
    engine::RefPtr<LevelPassPanel> panel = openPanel();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->collectButton()->isEnabled());
    const int before = getItemCount(3);
    panel->collect();
    // The counters have already moved past the step, so this call finds nothing to gather. One
    // reward list and a rise of 2, not 4, show it.
    panel->collect();  // a second tap during the flight
    EXPECT_EQ(rewardLists(), 1);
    EXPECT_EQ(getStoredInt("flower_collect_index"), 1) << "stored before the flight";
    EXPECT_EQ(getStoredInt("flower_vcollect_index"), 1);
    EXPECT_EQ(getItemCount(3), before + 2) << "paid in the counters' commit";
    EXPECT_FALSE(testsupport::nodeAt(kBadge, icon)->isVisible()) << "the icon hears the claim";
    // Runs the flight well on. The count must stay as it was right after collect(), since the
    // flight itself pays nothing, and the step must now be drawn as done on both rows with its
    // light node gone.
    advance(2.2);
    EXPECT_EQ(getItemCount(3), before + 2);
    EXPECT_FALSE(panel->collectButton()->isEnabled());
    engine::Node* step = panel->stepNode(0);
    EXPECT_TRUE(testsupport::nodeAt("Panel_SecondRow/Image_DoneOverlay", step)->isVisible());
    EXPECT_TRUE(testsupport::nodeAt("Panel_FirstRow/Image_DoneOverlay", step)->isVisible());
    EXPECT_EQ(testsupport::nodeAt("Panel_SecondRow/light", step), nullptr);
    advance(1.0);
    EXPECT_EQ(getItemCount(3), before + 2) << "granted once";
}

TEST_F(LevelPassScreenTest, ClosingMidFlightStillPaysOnce) {
    // Forty levels won reach four steps, indexes 0 to 3. Item 4 comes from three of their rewards,
    // hence the rise of 3 checked below.
    setPlayerLevel(41);
    engine::RefPtr<LevelPassPanel> panel = openPanel();
    ASSERT_TRUE(panel);
    const int before = getItemCount(4);  // step 2 both rows, step 3 second row
    panel->collect();
    panel->close();
    advance(0.5);
    // The test's own reference keeps the panel object valid here; a null parent shows that it has
    // left the scene while reward time was still running.
    EXPECT_EQ(panel->getParent(), nullptr);
    advance(3.0);
    EXPECT_EQ(getItemCount(4), before + 3);
}

TEST_F(LevelPassScreenTest, KilledDuringTheFlightTheClaimIsWhole) {
    // Comes before the level is set and the claim is made, so that both are there to be read back
    // after relaunch().
    useStoreFile();
    setPlayerLevel(41);
    const int before = getItemCount(4);  // step 2 both rows, step 3 second row
    {
        engine::RefPtr<LevelPassPanel> panel = openPanel();
        ASSERT_TRUE(panel);
        panel->collect();
    }
    // The inner scope has ended, so the test holds no panel reference when relaunch() runs. Half a
    // second is still inside the flight.
    advance(0.5);
    relaunch();
    EXPECT_EQ(getStoredInt("flower_vcollect_index"), 4);
    EXPECT_EQ(getItemCount(4), before + 3);
    EXPECT_FALSE(levelPassHasUnclaimed());
}

TEST_F(LevelPassScreenTest, SeasonOverRoadStartsTheNextSeason) {
    // Two hundred wins finish the 20 steps of season 0. The icon must then show a full bar rather
    // than start counting again from "0/10", because the season has not been changed yet.
    setPlayerLevel(201);
    LevelPassIcon* icon = openIcon();
    ASSERT_TRUE(icon);
    auto* bar = testsupport::nodeAs<engine::ui::LoadingBar>("LevelPassIcon/Button_Main/Node_Progress/LoadingBar_Progress", icon);
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(bar->getPercent(), 100.0f);
    EXPECT_NE(iconText(icon, kProgressText), "0/10");

    PopupQueueContext ctx;
    ctx.home = scene();
    // The same context is run twice. Entry kind 0 must leave the popup out, while kind 1 offers
    // it, so the difference comes from the entry kind alone.
    ctx.entryKind = 0;
    runPopupCandidates(ctx);
    EXPECT_EQ(scene()->getChildByName(LevelPassResetPopup::kNodeName), nullptr) << "not offered on start-up";
    ctx.entryKind = 1;
    EXPECT_EQ(runPopupCandidates(ctx), "level pass season over");
    auto* reset = dynamic_cast<LevelPassResetPopup*>(scene()->getChildByName(LevelPassResetPopup::kNodeName));
    ASSERT_TRUE(reset);
    // Created before close() because the layer request is posted during that call; a later
    // recorder would miss it.
    testsupport::NotificationRecorder posts;
    reset->close();
    // Closing the popup records the answer but does not change the season. That happens when the
    // panel is closed further down.
    EXPECT_EQ(getStoredInt("flower_reset"), 1);
    EXPECT_TRUE(posts.saw("show_layer"));
    EXPECT_EQ(storedLayerId(), kLayerLevelPass);

    engine::RefPtr<LevelPassPanel> panel = openPanel();
    ASSERT_TRUE(panel);
    // With the season over but not yet replaced, the panel swaps its progress group for the
    // completed text.
    EXPECT_FALSE(testsupport::nodeAt("Panel_Main/Panel_Content/Node_ProgressGroup", panel->root())->isVisible());
    EXPECT_TRUE(testsupport::nodeAt("Panel_Main/Panel_Content/Text_Completed", panel->root())->isVisible());
    panel->close();
    advance(0.5);
    EXPECT_TRUE(posts.saw("check_show_layer"));
    const LevelPassRecord rec = loadLevelPass();
    EXPECT_EQ(rec.season, 1);
    EXPECT_EQ(levelPassRewardSet(rec), 1);
    // Season 1 starts counting after 200 wins. Level 201 has exactly 200, so the icon that was
    // full above drops to zero without being reopened.
    EXPECT_EQ(iconText(icon, kProgressText), "0/10") << "nothing reached in the new season";
    EXPECT_FALSE(testsupport::nodeAt(kBadge, icon)->isVisible());
}

TEST_F(LevelPassScreenTest, StepLabelsFollowTheSeason) {
    // Both indexes are stored before the panel is opened, since the step labels are read from the
    // panel as it was built.
    storeInt("flower_show_index", 1);
    storeInt("flower_reward_index", 1);
    setPlayerLevel(250);
    engine::RefPtr<LevelPassPanel> panel = openPanel();
    ASSERT_TRUE(panel);
    auto label = [&](int i) {
        auto* t = testsupport::nodeAs<engine::ui::Text>("Node_Bottom/Text_Count", panel->stepNode(i));
        return t ? t->getString() : "<missing>";
    };
    // A season covers 200 levels. One season on, the first label is 200 + 10 = 210 and the
    // twentieth is 200 + 200 = 400.
    EXPECT_EQ(label(0), "210");
    EXPECT_EQ(label(19), "400");
}

}  // namespace
