// Monthly quest screens: claims through the panel, the icon's badge and progress.
#include "engine/nodes/scene.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/settings_access.h"
#include "game/app/string_pool.h"
#include "game/level/level_flow.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/quests/monthly_quest_popup.h"
#include "game/progress/progress_test_util.h"
#include "support/ui_helpers.h"

namespace {

using namespace game;

// Claims monthly quest rewards through the panel and watches the icon's badge, progress text and
// animation follow. Each test begins with ten counted wins, which reach the first step and leave
// its two rows claimable. The panel's claim() takes a step index and a flag that is true for the
// second row. The badge falls as soon as a claim is made, while the item counts are checked once
// the flight has had time to end.
class MonthlyQuestScreenTest : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // The level must come before the wins, because wins below level 67 are not counted. Ten
        // wins then reach one step.
        setPlayerLevel(100);
        for (int i = 0; i < 10; ++i) monthlyQuestAddFinishedLevel();
    }
    // The counted reference keeps the panel usable after it leaves the scene. It is null when
    // creation failed, so callers check it first.
    engine::RefPtr<MonthlyQuestPanel> openPanel() {
        auto panel = Popup::create<MonthlyQuestPanel>();
        EXPECT_TRUE(panel);
        if (!panel) return nullptr;
        scene()->addChild(panel.get(), 1, poolString(MonthlyQuestPanel::kNodeEntry));
        advance(0.5);
        return panel;
    }
    engine::RefPtr<MonthlyQuestIcon> openIcon() {
        auto icon = MonthlyQuestIcon::create();
        EXPECT_TRUE(icon);
        if (icon) scene()->addChild(icon.get());
        return icon;
    }
    static std::string textAt(engine::Node* root, const char* path) {
        auto* t = testsupport::nodeAs<engine::ui::Text>(path, root);
        return t ? t->getString() : "<missing>";
    }
    static constexpr const char* kBadge = "MonthlyQuestIcon/Button_Main/Node_FullChest";
    static constexpr const char* kBadgeText = "MonthlyQuestIcon/Button_Main/Node_FullChest/Text";
};

TEST_F(MonthlyQuestScreenTest, FirstRowClaimPaysOnceAndLowersTheBadge) {
    auto icon = openIcon();
    ASSERT_TRUE(icon);
    // Ten wins complete a block, and the quest icon then starts the next one at "0/10". The
    // finished step shows in the badge instead, one for each of its rows.
    EXPECT_EQ(textAt(icon.get(), "MonthlyQuestIcon/Button_Main/Node_Progress/Text"), "0/10");
    EXPECT_EQ(textAt(icon.get(), kBadgeText), "2");
    auto panel = openPanel();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->claimButton(0, false));
    EXPECT_TRUE(panel->claimButton(0, false)->isVisible());
    EXPECT_FALSE(panel->claimButton(1, false)->isVisible()) << "step 2 not reached";
    const int coins = getCoins();
    panel->claim(0, false);
    panel->claim(0, false);  // second tap in the flight
    EXPECT_FALSE(panel->claimButton(0, false)->isVisible());
    // Read before any time passes: the claim itself lowers the badge, and the second call has not
    // lowered it again.
    EXPECT_EQ(textAt(icon.get(), kBadgeText), "1");
    advance(2.2);
    // The first step's first row pays 1000 coins. A second payment from the repeated claim would
    // show here or one second later.
    EXPECT_EQ(getCoins(), coins + 1000);
    advance(1.0);
    EXPECT_EQ(getCoins(), coins + 1000) << "paid once";
}

TEST_F(MonthlyQuestScreenTest, SecondRowGrantsEveryPercentBoost) {
    auto panel = openPanel();
    ASSERT_TRUE(panel);
    panel->claim(0, true);
    panel->close();  // closing mid-flight loses nothing
    advance(3.0);
    // The second row's reward of 5 is one item that stands for four boosts, so each of the four
    // kinds gains 5 rather than sharing them.
    for (int kind : {26, 27, 28, 29}) EXPECT_EQ(getItemCount(kind), 5) << kind;
    auto icon = openIcon();
    ASSERT_TRUE(icon);
    EXPECT_EQ(textAt(icon.get(), kBadgeText), "1");
}

TEST_F(MonthlyQuestScreenTest, IconAnimatesOnlyWithSomethingToClaim) {
    auto icon = openIcon();
    ASSERT_TRUE(icon);
    // Lets the timeline move on from its start, so that frame 0 further down shows a reset and not
    // an animation that never ran.
    advance(0.5);
    auto* tl = engine::timelineOf(testsupport::nodeAt("MonthlyQuestIcon", icon.get()));
    ASSERT_TRUE(tl);
    EXPECT_TRUE(tl->isPlaying());
    claimMonthlyReward(0, false);
    claimMonthlyReward(0, true);
    // The two claims went straight to the quest state without the panel, so the icon is told to
    // read the counts again.
    icon->refresh();
    EXPECT_FALSE(tl->isPlaying());
    EXPECT_EQ(tl->getCurrentFrame(), 0);
    EXPECT_FALSE(testsupport::nodeAt(kBadge, icon.get())->isVisible());
}

}  // namespace
