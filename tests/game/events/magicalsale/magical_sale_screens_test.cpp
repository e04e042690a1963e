// The magical sale screens in the real scenes: the stage sequence and the win screen's star.
#include <algorithm>

#include "../common/sale_screens_test_util.h"
#include "engine/core/director.h"
#include "engine/nodes/progress_timer.h"
#include "engine/nodes/scene.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/app/text_tables.h"
#include "game/events/flowersale/flower_sale_popups.h"
#include "game/events/flowersale/flower_sale_state.h"
#include "game/events/magicalsale/magical_sale_panel.h"
#include "game/events/magicalsale/magical_sale_state.h"
#include "game/events/piggybank/piggy_bank_popups.h"
#include "game/events/piggybank/piggy_bank_state.h"
#include "game/level/level_end_popups.h"
#include "game/level/level_links.h"
#include "game/level/level_scene.h"
#include "game/progress/items/coins.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/store/coin_store_state.h"
#include "support/ui_helpers.h"

namespace game {
namespace {

using sales_test::textOf;

// Opens the sale panel in a running scene, moves time on and compares what the panel shows with
// what is stored. A sequence writes its stage, its emptied bar and a show marker as it starts,
// then animates from that marker, so the state is ahead of the picture until the end. Playing to
// the end or closing with the button removes the marker, while a panel that simply vanishes leaves
// it for a replay. The later tests follow the pack from request to delivery and the star that a
// win adds.
class MagicalSaleScreens : public sales_test::SaleScreensTest {
protected:
    // The scene keeps the panel alive once the local handle is gone, so the returned pointer holds
    // only until the panel is removed from the scene.
    MagicalSalePanel* openMagical() {
        auto p = Popup::create<MagicalSalePanel>();
        EXPECT_TRUE(p);
        scene()->addChild(p.get(), 0, poolString(kMagicalPanelName));
        return p.get();
    }
};

TEST_F(MagicalSaleScreens, MagicalSequenceFillsTheBarAndCompletesOneStage) {
    setActivityEndTime(kActivityMagicalSale, now() + 100000);
    resetMagicalSale();
    // One star is enough for a stage; the bar does not have to reach 3 first.
    setMagicalSaleStars(1);
    auto* panel = openMagical();
    EXPECT_EQ(magicalSaleStage(), 1) << "the stage is stored when the sequence starts";
    EXPECT_EQ(magicalSaleProgress(), 0) << "with the emptied bar";
    EXPECT_EQ(magicalSaleStars(), 0);
    EXPECT_FALSE(panel->badge()->isVisible()) << "the panel shows the stage still to come";
    EXPECT_TRUE(panel->marker(0)->isVisible());
    advance(1.05);
    // The stored bar is already 0 here, so 1/3 has to come from the show being played and not from
    // the state.
    EXPECT_EQ(textOf(panel->barText()), "1/3") << "the bar shows its star";
    EXPECT_EQ(panel->stageTimeline(0)->getCurrentFrame() > 110, true);
    advance(5.0);
    EXPECT_EQ(textOf(panel->badgeText()), "60%");
    EXPECT_EQ(textOf(panel->barText()), "0/3");
    EXPECT_FALSE(panel->isPlaying());
    EXPECT_FALSE(store().has("magical_sale_show")) << "shown to its end";
}

TEST_F(MagicalSaleScreens, MagicalSequenceCutShortPlaysAgainAndGivesNothingMore) {
    setActivityEndTime(kActivityMagicalSale, now() + 100000);
    resetMagicalSale();
    // Three stars fill the bar, so the replay can be told from a fresh panel by its 3/3.
    setMagicalSaleStars(3);
    auto* panel = openMagical();
    advance(2.0);
    // A stop mid-sequence: the panel goes without its close.
    panel->removeFromParent();
    // Taken before the panel opens again, so the later comparisons prove that the replay changes
    // neither stage nor stars. The leading 1 is the stage already given.
    const std::string stored = store().getString("magical_sale_config");
    EXPECT_EQ(stored, "1*0*0*0");
    panel = openMagical();
    EXPECT_TRUE(panel->isPlaying()) << "the stored show plays again";
    EXPECT_TRUE(panel->marker(0)->isVisible());
    EXPECT_EQ(store().getString("magical_sale_config"), stored) << "and pays nothing";
    advance(1.05);
    EXPECT_EQ(textOf(panel->barText()), "3/3");
    advance(5.0);
    EXPECT_EQ(textOf(panel->badgeText()), "60%");
    EXPECT_EQ(store().getString("magical_sale_config"), stored);
    EXPECT_FALSE(store().has("magical_sale_show"));
    panel->removeFromParent();
}

TEST_F(MagicalSaleScreens, AClosedSequenceGivesNoExtraStageAndFourStagesSell) {
    setActivityEndTime(kActivityMagicalSale, now() + 100000);
    resetMagicalSale();
    setMagicalSaleStars(3);
    auto* panel = openMagical();
    advance(1.2);
    // Tapping the button is what separates this from the cut-short case: the player's own close
    // drops the marker, while the stage stays counted.
    ASSERT_TRUE(testsupport::tapNode(panel->findDescendantByName("Button_Close")));
    EXPECT_FALSE(store().has("magical_sale_show")) << "closed by the player: not offered again";
    advance(1.0);
    // Stage 1 was given at the first opening, so this single star must lead to stage 2 and no
    // further.
    setMagicalSaleStars(1);
    panel = openMagical();
    advance(6.0);
    EXPECT_EQ(magicalSaleStage(), 2) << "one new star, one new stage";
    panel->removeFromParent();

    // Sets the end state directly instead of playing four sequences; at stage 4 the panel offers
    // the pack in place of another sequence.
    setMagicalSaleStage(4);
    panel = openMagical();
    EXPECT_TRUE(panel->completionLabel()->isVisible());
    EXPECT_TRUE(panel->buyButton()->isEnabled());
    EXPECT_EQ(textOf(panel->badgeText()), "210%");
    advance(0.5);
    ASSERT_TRUE(testsupport::tapNode(panel->buyButton()));
    EXPECT_EQ(testsupport::requested().back(), "zenkoSendMessage(80)");
    // Stands in for the shop's answer to the request. Delivery happens in checkPurchases, which
    // finds the mark, pays and opens the complete popup.
    markItemBought(kMagicalSaleItem, true);
    checkPurchases(scene());
    EXPECT_NE(named<MagicalSaleCompletePopup>(kMagicalCompleteName), nullptr);
    EXPECT_EQ(panel->marker(0)->isVisible(), true) << "the open panel shows the sale started over";
}

TEST_F(MagicalSaleScreens, MagicalStarIsAddedByTheWinScreenAndTheBarAtThreeCompletesAtOnce) {
    setActivityEndTime(kActivityMagicalSale, now() + 100000);
    resetMagicalSale();
    auto level = LevelScene::create();
    ASSERT_TRUE(level);
    engine::Director::instance().replaceSceneNow(level);
    // Creating the win panel is enough to add the star; it is not put into the scene.
    auto win = Popup::create<WinStreakPanel>(level.get(), 100);
    ASSERT_TRUE(win);
    EXPECT_EQ(magicalSaleStars(), 1);
    // The second half needs a clean start within the same test, so the director is ended before
    // the state is torn down and set up again, and the sale has to be opened anew.
    engine::Director::instance().end();
    StateTest::TearDown();
    StateTest::SetUp();
    setActivityEndTime(kActivityMagicalSale, now() + 100000);
    resetMagicalSale();
    // A bar already at 3 completes its stage without using stars, so both waiting stars remain for
    // the next sequence.
    setMagicalSaleProgress(3);
    setMagicalSaleStars(2);
    openMagical();
    advance(0.55);
    EXPECT_EQ(magicalSaleStage(), 1);
    EXPECT_EQ(magicalSaleStars(), 2) << "a full bar leaves the stars waiting";
}


}  // namespace
}  // namespace game

