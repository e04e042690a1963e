// The star tournament's screens: the ranking panel and its floating row, the start popup once per
// tournament, the home icon's badge and its end, through the real home scene and queue.
#include <string>

#include "../../progress/progress_test_util.h"
#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/app/formats.h"
#include "game/app/game_clock.h"
#include "game/app/home_scene.h"
#include "game/app/string_pool.h"
#include "game/events/tournament/tournament_screens.h"
#include "game/events/tournament/tournament_state.h"
#include "game/app/packed_record.h"
#include "game/progress/rotation/event_rotation.h"
#include "support/ui_helpers.h"

namespace game {
namespace {

// Each test writes tournament values into the store, opens real panels on the home scene and
// compares what their nodes show with the ranking rules. The fixture supplies thirty opponents
// whose round has ended, so a test changes just the player's stars or the end time. Panels read
// that state as they are built, so the stars are stored before a panel is opened. The last test
// goes through the home scene instead: start popup, ranking, queue notification, a relaunch and
// the icon.
std::string textOf(const engine::Node* n) {
    if (auto* t = dynamic_cast<const engine::ui::Text*>(n)) return t->getString();
    return "?";
}

class TournamentScreens : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        store().setInt("card_level", 40);
        for (const char* key : {"merge_guide", "level_quest", "monthly_guide", "WelcomePack"}) store().setInt(key, 3);
        std::string text;
        // The separator goes before each number but the first, giving 300*290*...*10. Opponent i
        // therefore ends with 300 - 10 * i stars, which is the sum behind the places and row
        // values expected below.
        for (int i = 0; i < 30; ++i) text += (i ? "*" : "") + std::to_string(300 - 10 * i);
        store().setString("tournament_end_stars", text);
        setActivityEndTime(kActivityTournament, now() - 200000);  // the opponents show their end stars
        // The piggy bank bought out in a running period: its panel does not take the queue's turn.
        store().setDouble("piggy_endtime", static_cast<double>(now() + 400000));
        store().setInt("piggy_buy", 1);
        store().setInt("piggy_show", 4);
        store().setInt("daily_time_day", clockDayOfYear());  // today's harvest taken
        store().setInt("sales_endtime", static_cast<int>(now() + 1000));  // the running sale already shown
        store().setInt("sales_canshow", 1);
    }
    void TearDown() override {
        engine::Director::instance().end();
        StateTest::TearDown();
    }
    // Unloading the records before the new home scene is built makes the scene start from stored
    // values rather than from what the previous one had loaded. Node pointers taken before this
    // call belong to the replaced scene and have to be looked up again.
    void relaunchLike() {
        PackedRecord::unloadAll();
        HomeScene::setEntryKind(0);
        engine::Director::instance().replaceSceneNow(createHomeScene());
        advance(0.3);
    }
    // The returned pointer is not owning: the local reference ends here and the scene's child list
    // keeps the panel alive. It is valid until removeFromParent, which the loops below call so
    // that the next pass has one panel under this name.
    StarTournamentPanel* open() {
        auto p = Popup::create<StarTournamentPanel>();
        EXPECT_TRUE(p);
        scene()->addChild(p.get(), 0, poolString(kTournamentPanelName));
        return p.get();
    }
};

TEST_F(TournamentScreens, NoPlaceShowsTheMessageAndAPlaceShowsTwentyNineOpponents) {
    // The last opponent has 10 stars, so both 0 and 5 leave the player without a place, and 5
    // shows that having some stars is not enough.
    for (int stars : {0, 5}) {
        store().setInt("tournament_user_star", stars);
        auto* p = open();
        EXPECT_TRUE(p->noPlaceMessage()->isVisible()) << stars;
        EXPECT_FALSE(p->list()->isVisible());
        EXPECT_FALSE(p->playerRow()->root()->isVisible());
        p->removeFromParent();
    }
    store().setInt("tournament_user_star", 1000);
    auto* p = open();
    EXPECT_FALSE(p->noPlaceMessage()->isVisible());
    EXPECT_TRUE(p->row(0)->highlight()->isVisible()) << "the leader sees the highlight on the top row";
    EXPECT_EQ(textOf(p->row(0)->rewardText()), formatThousands(tournamentRewardCoins(0)));
    // Row indices start at 0, so row 9 is the tenth and last paid place and row 10 is the first
    // without a reward.
    EXPECT_TRUE(p->row(9)->rewardNode()->isVisible());
    EXPECT_FALSE(p->row(10)->rewardNode()->isVisible());
    // The player on row 0 pushes each opponent down by one. Row 29 shows opponent 28 with 300 -
    // 280 = 20 stars, and the one with 10 is left out.
    EXPECT_EQ(textOf(p->row(29)->starsText()), "20") << "the 30th opponent is not shown";
}

TEST_F(TournamentScreens, TheFloatingRowFollowsTheScrollInSinglePrecision) {
    // At the top of the list (inner y -1890) the first five places are in view; from the sixth it floats.
    for (int stars : {1000, 260, 259, 15}) {
        store().setInt("tournament_user_star", stars);
        const int place = tournamentPlayerRank();
        auto* p = open();
        p->list()->setInnerContainerPosition({0, -1890});
        p->updateFloatingPlayerRow();
        EXPECT_EQ(p->playerRow()->root()->isVisible(), place >= 5) << "place index " << place;
        p->removeFromParent();
    }
}

TEST_F(TournamentScreens, TheStartPopupOpensOncePerTournamentAndTheIconShowsThePlace) {
    // The set-up left the round ended. An end time in the future is needed before the home scene
    // is built, or canShowTournament would refuse.
    setActivityEndTime(kActivityTournament, now() + 100000);
    store().setInt("tournament_user_star", 0);
    HomeScene::setEntryKind(0);
    engine::Director::instance().replaceSceneNow(createHomeScene());
    advance(0.3);
    ASSERT_TRUE(canShowTournament());
    auto popup = Popup::create<StarTournamentStartPopup>();
    ASSERT_TRUE(popup);
    popup->setQueued(true);  // as the home queue opens it
    scene()->addChild(popup.get(), 0, "LayerStarTournamentStart");
    EXPECT_EQ(store().getInt("tournament_showed"), 1);
    EXPECT_FALSE(canShowTournament()) << "stored as it is built";
    StarTournamentIcon* icon = nullptr;
    for (const auto& c : HomeScene::current()->eventIconColumn()->getChildren())
        if (auto* i = dynamic_cast<StarTournamentIcon*>(c.get())) icon = i;
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->badge()->isVisible()) << "no stars: no badge";
    // The recorder has to exist before the taps, since the notification checked below is posted
    // while the ranking closes.
    testsupport::NotificationRecorder posts;
    auto* start = scene()->getChildByName("LayerStarTournamentStart");
    ASSERT_TRUE(testsupport::tapNode(start->findDescendantByName(poolString(44))));
    advance(0.5);
    auto* panel = dynamic_cast<StarTournamentPanel*>(scene()->getChildByName(poolString(kTournamentPanelName)));
    ASSERT_NE(panel, nullptr) << "go opens the ranking";
    ASSERT_TRUE(testsupport::tapNode(panel->root()->findDescendantByName(poolString(7))));
    advance(0.5);
    EXPECT_TRUE(posts.saw("check_show_layer")) << "the queue goes on after the ranking closes";

    relaunchLike();
    EXPECT_FALSE(canShowTournament()) << "once per tournament, also after a restart";
    store().setInt("tournament_user_star", 100000);
    posts.clear();
    // Nothing tells the icon about the new stars or, further down, the new end time. Both waits
    // last just over a second, by which time it must have caught up by itself.
    advance(1.1);
    for (const auto& c : HomeScene::current()->eventIconColumn()->getChildren())
        if (auto* i = dynamic_cast<StarTournamentIcon*>(c.get())) icon = i;
    EXPECT_TRUE(icon->badge()->isVisible());
    EXPECT_EQ(textOf(icon->badgeText()), "1");
    // An end time equal to the current time is the boundary case: the round already counts as
    // over.
    setActivityEndTime(kActivityTournament, now());
    advance(1.05);
    EXPECT_FALSE(icon->sceneRoot()->isVisible());
}

}  // namespace
}  // namespace game
