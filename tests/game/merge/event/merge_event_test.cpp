// The merge event: its 60-day window, the home queue's offer, the ordered reset, the icon, tickets and win panel.
#include "game/merge/event/merge_event_state.h"

#include <algorithm>

#include "../../progress/progress_test_util.h"
#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "game/app/formats.h"
#include "game/app/text_tables.h"
#include "game/app/packed_record.h"
#include "engine/ui/text.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/level/level_end_popups.h"
#include "game/level/ticket_cards.h"
#include "game/merge/board/merge_board_panel.h"
#include "game/merge/board/merge_chests.h"
#include "game/merge/event/merge_event_icon.h"
#include "game/merge/event/merge_event_screen.h"
#include "game/merge/popups/merge_reward_popups.h"
#include "game/merge/items/merge_state.h"
#include "support/ui_helpers.h"

namespace {

// The window is not opened in the set-up, because the first test checks how it opens. Tests that
// need a running event call mergeEventSecondsLeft first, before they store tickets or chests that
// the reset would wipe.
class MergeEventTest : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        allowLog("is not built yet");
        store().setInt("card_level", 40);
    }
    // Gives 0 when no end is stored.
    double endTime() { return store().getDouble("merge_endtime", 0); }
    static std::string textOf(engine::Node* n) {
        auto* t = dynamic_cast<engine::ui::Text*>(n);
        return t ? t->getString() : "?";
    }
};

TEST_F(MergeEventTest, WindowFromLevel23) {
    store().setInt("card_level", 22);
    EXPECT_EQ(game::mergeEventSecondsLeft(), -1);
    // Below level 23 the question must leave no trace: a stored end would start the window too
    // early.
    EXPECT_FALSE(store().has("merge_endtime"));

    store().setInt("card_level", 23);
    // Progress left from before the window, which the first call at level 23 has to wipe.
    game::addMergeRubies(7);
    game::changeMergeChestCount(3, 1);
    store().setString("merge_plate", "1*1*");
    EXPECT_EQ(game::mergeEventSecondsLeft(), game::kMergeEventSeconds);
    EXPECT_EQ(endTime(), static_cast<double>(now() + game::kMergeEventSeconds));
    EXPECT_EQ(game::mergeRubyCount(), 0);  // the reset wiped the record, the chests and the board
    EXPECT_EQ(game::mergeChestCount(1), 0);
    // The reset does not leave every chest count at 0: kind 0 starts a new window with two.
    EXPECT_EQ(game::mergeChestCount(0), 2);
    EXPECT_EQ(store().getString("merge_plate", "x"), "");
    // Config 124 counts the windows opened. It outlives the reset, as the second window below
    // brings it to 2.
    EXPECT_EQ(game::getMergeConfig(124), 1);

    // Running: no second reset, also after a restart.
    game::addMergeRubies(5);
    advanceClock(100);
    EXPECT_EQ(game::mergeEventSecondsLeft(), game::kMergeEventSeconds - 100);
    game::PackedRecord::unloadAll();  // read again from the store, as a new launch does
    EXPECT_EQ(game::mergeEventSecondsLeft(), game::kMergeEventSeconds - 100);
    EXPECT_EQ(game::mergeRubyCount(), 5);

    // The clock set back: a new end, progress kept.
    store().setDouble("merge_endtime", static_cast<double>(now() + game::kMergeEventSeconds + 500));
    EXPECT_EQ(game::mergeEventSecondsLeft(), game::kMergeEventSeconds);
    EXPECT_EQ(game::mergeRubyCount(), 5);
    EXPECT_EQ(game::getMergeConfig(124), 1);
    expectLog("moved in");

    // The day after the end: none; a day later a new window wipes.
    store().setDouble("merge_endtime", static_cast<double>(now() - 1));
    EXPECT_EQ(game::mergeEventSecondsLeft(), -1);
    advanceClock(86398);
    EXPECT_EQ(game::mergeEventSecondsLeft(), -1);
    advanceClock(1);
    EXPECT_EQ(game::mergeEventSecondsLeft(), game::kMergeEventSeconds);
    EXPECT_EQ(game::mergeRubyCount(), 0);
    EXPECT_EQ(game::getMergeConfig(124), 2);
}

TEST_F(MergeEventTest, ResetsRunInTheirOrder) {
    const auto names = game::mergeEventResetNames();
    // Compared as a whole list, so a reset that is added, dropped or moved fails here.
    const std::vector<std::string> expected{"board", "build 1", "orders", "collection", "storage", "chests and tickets", "build 2", "merge record"};
    EXPECT_EQ(names, expected);
}

TEST_F(MergeEventTest, OfferFromTheHomeQueue) {
    game::mergeEventSecondsLeft();
    const struct {
        int chests, tickets, sinceShown;
        bool offers;
    } rows[] = {{4, 14, 0, false}, {4, 15, 0, true}, {5, 0, 540, false}, {5, 0, 541, true}, {0, 75, 0, true}};
    for (const auto& r : rows) {
        // The call takes a change and not a total, so the difference to the current count is
        // passed.
        game::changeMergeChestCount(r.chests - game::mergeChestCount(0), 0);
        store().setInt("merge_ticket", r.tickets);
        store().setInt("merge_showtime", r.sinceShown ? static_cast<int>(now() - r.sinceShown) : 0);
        EXPECT_EQ(game::shouldOfferMergeEvent(), r.offers) << r.chests << " " << r.tickets << " " << r.sinceShown;
    }
    const auto slots = game::popupCandidateNames();
    // The offer can be right and still never appear if the home queue has no such slot.
    EXPECT_NE(std::find(slots.begin(), slots.end(), "merge event"), slots.end());
}

TEST_F(MergeEventTest, IconOpensTheScreenWithTheBoard) {
    // Has to come before the home scene is made, so that the event is running when the icons are
    // set up.
    game::mergeEventSecondsLeft();
    auto home = game::createHomeScene();
    engine::Director::instance().replaceSceneNow(home);
    auto* column = home->eventIconColumn();
    ASSERT_NE(column, nullptr);
    game::MergeEventIcon* icon = nullptr;
    for (const auto& c : column->getChildren())
        if (auto* i = dynamic_cast<game::MergeEventIcon*>(c.get())) icon = i;
    ASSERT_NE(icon, nullptr);
    // A full window of 60 days reads 61, one above the days left. With exactly 86400 seconds left
    // the text changes from days to a duration.
    EXPECT_EQ(textOf(icon->countdownText()), "61 " + game::localizedString(438));
    EXPECT_EQ(game::mergeIconTimeText(86400), game::formatDuration(86400));
    ASSERT_TRUE(testsupport::tapNode(icon->button()));
    // The first entry meets the welcome; its start opens the screen.
    engine::Node* welcome = home->getChildByName(game::kMergeWelcomeName);
    ASSERT_NE(welcome, nullptr);
    // The tap alone must not open the screen while the welcome is waiting for its start button.
    EXPECT_EQ(home->getChildByName(game::kMergeScreenName), nullptr);
    advance(1);
    ASSERT_TRUE(testsupport::tapNode("LayerMergeWelcome/Panel_Bg/Button_Start", welcome));
    auto* screen = dynamic_cast<game::MergeEventScreen*>(home->getChildByName(game::kMergeScreenName));
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->board(), nullptr);
    EXPECT_EQ(screen->board()->freeCellCount(), 28);
    // Opening the screen stores the time that shouldOfferMergeEvent measures its 540 seconds from.
    EXPECT_EQ(store().getInt("merge_showtime"), static_cast<int>(now()));
    EXPECT_TRUE(testsupport::tapCoveredNode(icon->button(), game::kMergeScreenName));  // no second screen
    // That tap lands on the screen's build icon beneath it, which opens the build popup.
    if (engine::Node* build = screen->getChildByName("LayerMergeBuild")) build->removeFromParent();
    advance(1.2);
    ASSERT_TRUE(testsupport::tapNode("SceneMerge/SceneMerge/Node_Top/Button_Close", home.get()));
    advance(0.7);
    EXPECT_EQ(home->getChildByName(game::kMergeScreenName), nullptr);
    // The board is reached through a shared instance, so closing the screen must clear it as well,
    // or later callers would find a board that is gone.
    EXPECT_EQ(game::MergeBoardPanel::instance(), nullptr);
}

TEST_F(MergeEventTest, TicketsFromALevelAreBankedOnceByTheWinPanel) {
    game::mergeEventSecondsLeft();
    const auto& events = game::ticketEvents();
    auto it = std::find_if(events.begin(), events.end(), [](const game::TicketEvent& e) { return e.name == "merge"; });
    ASSERT_NE(it, events.end());
    // One short of a chest, so the two tickets from the level fill the bar and run over.
    store().setInt("merge_ticket", 14);
    it->fly({100, 100}, 2);
    // Tickets won in a level wait as pending and are added to the stored count by the win panel.
    EXPECT_EQ(it->pending(), 2);

    auto panel = game::MergeTicketProgressPanel::create();
    ASSERT_TRUE(panel);
    scene()->addChild(panel);
    EXPECT_EQ(game::mergeTicketCount(), 16);
    EXPECT_EQ(it->pending(), 0);
    // The panel starts from the state before the level, 14 of 15 with two chests, although the
    // store already holds 16.
    EXPECT_EQ(textOf(panel->progressText()), "14/15");
    EXPECT_EQ(textOf(panel->badgeText()), "2");
    EXPECT_NEAR(panel->startPercent(), 14.0f / 15 * 100, 0.01);
    // 16 tickets are one chest of 15 and 1 left over, so the bar ends at 1/15, about 6.7 percent,
    // and the badge goes from 2 to 3.
    EXPECT_NEAR(panel->endPercent(), 100.0f / 15, 0.01);
    advance(0.8 + 0.07 + 0.1);
    advance(1.0);
    EXPECT_EQ(textOf(panel->progressText()), "1/15");
    EXPECT_EQ(textOf(panel->badgeText()), "3");
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(panel->bar());
    ASSERT_NE(bar, nullptr);
    // A wide margin, because the bar is read after an animation.
    EXPECT_NEAR(bar->getPercent(), 100.0f / 15, 0.5);

    // A second panel banks nothing more.
    auto again = game::MergeTicketProgressPanel::create();
    scene()->addChild(again);
    EXPECT_EQ(game::mergeTicketCount(), 16);
}

}  // namespace
