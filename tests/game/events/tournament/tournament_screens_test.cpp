// The star tournament's ranking panel, start popup and home icon inside a real home scene.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/director.h"
#include "engine/core/notifications.h"
#include "engine/platform/settings.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/app/game_clock.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/app/text_tables.h"
#include "game/events/tournament/tournament_screens.h"
#include "game/events/tournament/tournament_state.h"
#include "game/events/tournament/tournament_ui.h"
#include "game/progress/rotation/event_rotation.h"
#include "support/game_test.h"
#include "support/ui_helpers.h"

namespace game {
namespace {

std::string textOf(const engine::Node* n) {
    auto* t = dynamic_cast<const engine::ui::Text*>(n);
    return t ? t->getString() : std::string("<no text>");
}

class TournamentScreensTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        store().setInt("card_level", 40);
        store().setInt("merge_guide", 3);
        registerPopupQueueGate("tournament screens test", [this] { return holdQueue_; });
        HomeScene::setEntryKind(0);
        engine::Director::instance().replaceSceneNow(createHomeScene());
        advance(0.1);
    }
    engine::Settings& store() { return engine::Settings::instance(); }
    HomeScene* home() const { return HomeScene::current(); }
    // Opponents ending with 300, 290, ..., 10 stars, all shown (the round is over).
    void storeEndedOpponents(std::int64_t endFromNow = -200000) {
        std::string text;
        for (int i = 0; i < 30; ++i) text += (i ? "*" : "") + std::to_string(300 - 10 * i);
        store().setString("tournament_end_stars", text);
        store().setInt("tournament_idx", 1);  // the first tournament
        setActivityEndTime(kActivityTournament, gameClockSeconds() + endFromNow);
        loadOpponentStars();
    }
    StarTournamentPanel* openPanel() {
        StarTournamentPanel* panel = openStarTournamentPanel(home());
        EXPECT_TRUE(panel);
        advance(0.5);
        return panel;
    }
    bool holdQueue_ = true;
};

TEST_F(TournamentScreensTest, FloatingRowAtTheTopOfTheListAndTheLeadersHighlight) {
    storeEndedOpponents();
    // Place index p with 300 - 10p stars (ties go to the player).
    const struct {
        int place;
        bool floating;
    } cases[] = {{0, false}, {4, false}, {5, true}, {28, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        store().setInt("tournament_user_star", 300 - 10 * c.place);
        StarTournamentPanel* panel = openPanel();
        ASSERT_TRUE(panel);
        ASSERT_EQ(panel->rows().size(), 30u);
        panel->list()->setInnerContainerPosition({0, -1890});
        panel->updateFloatingPlayerRow();
        EXPECT_EQ(panel->playerRow()->root()->isVisible(), c.floating);
        EXPECT_EQ(panel->playerRow()->index(), c.place);
        for (int i = 0; i < 30; ++i) EXPECT_EQ(panel->rows()[static_cast<std::size_t>(i)]->highlight()->isVisible(), i == c.place);
        panel->removeFromParent();
    }
}

TEST_F(TournamentScreensTest, RowsRewardsAndTheNoPlaceMessage) {
    storeEndedOpponents();
    for (int stars : {0, 5}) {  // no stars, or 30th: the message alone
        SCOPED_TRACE(stars);
        store().setInt("tournament_user_star", stars);
        StarTournamentPanel* panel = openPanel();
        ASSERT_TRUE(panel);
        EXPECT_TRUE(panel->noPlaceMessage()->isVisible());
        EXPECT_FALSE(panel->list()->isVisible());
        EXPECT_FALSE(panel->playerRow()->root()->isVisible());
        panel->removeFromParent();
    }

    store().setInt("tournament_user_star", 255);  // 6th
    StarTournamentPanel* panel = openPanel();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->noPlaceMessage()->isVisible());
    EXPECT_TRUE(panel->list()->isVisible());
    const auto& names = tournamentNames();
    int opponents = 0;
    for (int i = 0; i < 30; ++i) {
        const TournamentRankRow& row = *panel->rows()[static_cast<std::size_t>(i)];
        EXPECT_EQ(row.rewardNode()->isVisible(), i < 10) << i;
        EXPECT_FLOAT_EQ(row.root()->getPositionY(), 2265.0f - 46 - 75.0f * static_cast<float>(i));
        EXPECT_EQ(textOf(row.rankText()), std::to_string(i + 1));
        if (textOf(row.nameText()) != localizedString(538)) ++opponents;
        EXPECT_NE(textOf(row.nameText()), names[29]) << "the 30th opponent falls off";
    }
    EXPECT_EQ(opponents, 29);
    EXPECT_EQ(textOf(panel->rows()[0]->rewardText()), "30,000");
    EXPECT_EQ(textOf(panel->rows()[5]->nameText()), localizedString(538));
    EXPECT_EQ(textOf(panel->rows()[5]->starsText()), "255");
}

TEST_F(TournamentScreensTest, PlayClosesAndOpensTheLevelStart) {
    storeEndedOpponents();
    store().setInt("tournament_user_star", 100);
    StarTournamentPanel* panel = openPanel();
    ASSERT_TRUE(panel);
    int asked = -1;
    engine::Notifications::instance().setPostHook([&](std::string_view name, engine::Ref*) {
        if (name == "show_layer") asked = storedLayerId();
    });
    ASSERT_TRUE(testsupport::tapNode("Root/Panel_Main/Panel_Content/Button_Action", panel));
    EXPECT_EQ(asked, kLayerPlayLevel);
    advance(0.5);
    EXPECT_FALSE(home()->getChildByName(poolString(kTournamentPanelName)));
    engine::Notifications::instance().setPostHook({});
}

TEST_F(TournamentScreensTest, TheStartPopupOpensOnceAfterALevelAndLeadsToTheRanking) {
    useStoreFile();
    store().setInt("card_level", 40);
    setActivityEndTime(kActivityTournament, gameClockSeconds() + 100000);
    EXPECT_FALSE(tournamentQueueCandidate(0, home())) << "not when the home was entered at launch";
    ASSERT_TRUE(tournamentQueueCandidate(1, home()));
    EXPECT_EQ(store().getInt("tournament_showed"), 1) << "stored when built";
    advance(0.5);
    int asks = 0;
    engine::Notifications::instance().setPostHook([&](std::string_view name, engine::Ref*) { asks += name == "check_show_layer"; });
    ASSERT_TRUE(testsupport::tapNode(std::string(kTournamentStartName) + "/Root/Panel_Main/Panel_Content/Button_Action", home()));
    advance(0.6);
    EXPECT_EQ(asks, 1) << "the queue goes on when it closes";
    EXPECT_FALSE(home()->getChildByName(kTournamentStartName));
    EXPECT_TRUE(home()->getChildByName(poolString(kTournamentPanelName)));
    engine::Notifications::instance().setPostHook({});

    store().commit();
    relaunch();
    EXPECT_FALSE(canShowTournament());
    EXPECT_FALSE(tournamentQueueCandidate(1, HomeScene::current()));
}

TEST_F(TournamentScreensTest, IconBadgeAndItsEnd) {
    storeEndedOpponents(100);  // running, near its end: the opponents hold nearly all their stars
    const std::vector<int> stars = opponentStars();
    ASSERT_GT(stars[29], 0);
    ASSERT_LT(stars[29], stars[28]);
    const struct {
        int stars;
        bool badge;
        std::string text;
    } cases[] = {{0, false, ""}, {stars[29], false, ""}, {stars[0] + 1, true, "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stars);
        store().setInt("tournament_user_star", c.stars);
        auto icon = StarTournamentIcon::create();
        ASSERT_TRUE(icon);
        EXPECT_TRUE(icon->sceneRoot()->isVisible());
        EXPECT_EQ(icon->badge()->isVisible(), c.badge);
        if (c.badge) {
            EXPECT_EQ(textOf(icon->badgeText()), c.text);
        }
    }
    setActivityEndTime(kActivityTournament, gameClockSeconds() + 1);
    auto icon = StarTournamentIcon::create();
    home()->addChild(icon.get());
    advance(2.1);
    EXPECT_FALSE(icon->sceneRoot()->isVisible());
}

}  // namespace
}  // namespace game
