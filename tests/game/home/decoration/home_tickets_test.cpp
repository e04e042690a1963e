// Home tickets in levels: the counter's fly-in, the level-win panel and the event icon.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/nodes/progress_timer.h"
#include "engine/nodes/scene.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/text.h"
#include "game/app/game_clock.h"
#include "game/app/string_pool.h"
#include "game/home/decoration/home_event_icon.h"
#include "game/home/decoration/home_event_state.h"
#include "game/home/decoration/home_screen.h"
#include "game/home/decoration/home_tickets.h"
#include "game/level/level_end_popups.h"
#include "game/level/ticket_cards.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/app/formats.h"
#include "support/game_test.h"
#include "support/ui_helpers.h"

namespace game {
namespace {

// Follows home tickets from a level to the home event: the pure bar arithmetic first, then the
// in-level counter, the win panel and the event icon. Tickets gathered in a level sit in the
// static HomeTicketHudIcon::count until the win panel moves them into the saved total that
// homeTickets() reads. The widgets lag behind those numbers on purpose, so the tests advance the
// clock by chosen amounts and check both before and after a change is due.
TEST(HomeTicketRules, ProgressLegs) {
    struct Case {
        float from, to;
        std::vector<HomeProgressLeg> legs;
        const char* why;
    };
    // The bar moves at 100 percent per second. From 60 to 20 it first covers the 40 left to 100 in
    // 0.4 s, then starts again from zero and covers 20 in 0.2 s.
    const Case kCases[] = {
        {0, 100, {{100, 1.0f, false}}, "up in one second"},
        {60, 20, {{100, 0.4f, false}, {20, 0.2f, true}}, "wraps through 100"},
        {50, 50, {}, "equal: nothing moves"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        const auto legs = homeProgressLegs(c.from, c.to);
        // The sizes must match before the loop, which indexes both lists by the same i.
        ASSERT_EQ(legs.size(), c.legs.size());
        for (std::size_t i = 0; i < legs.size(); ++i) {
            EXPECT_FLOAT_EQ(legs[i].to, c.legs[i].to);
            EXPECT_FLOAT_EQ(legs[i].seconds, c.legs[i].seconds);
            EXPECT_EQ(legs[i].fromZero, c.legs[i].fromZero);
        }
    }
    // The arguments are tickets held and cost, so 1 ticket towards 4 gives 25.
    EXPECT_FLOAT_EQ(homeProgressPercent(1, 1), 100);
    EXPECT_FLOAT_EQ(homeProgressPercent(1, 0), 100) << "a cost of 0 counts as 1";
    EXPECT_FLOAT_EQ(homeProgressPercent(1, 4), 25);
}

class HomeTicketsTest : public testsupport::GameTest {
protected:
    // Tickets are zeroed explicitly because these tests expect absolute texts and totals, such as
    // "x1" or "3", rather than differences.
    void SetUp() override {
        GameTest::SetUp();
        setActivityEndTime(kHomeActivityKind, gameClockSeconds() + 400000);
        resetHomeRound();
        homeConfigs()[kHomeSlotTickets] = 0;
        saveHomeConfig();
    }
    // The question mark stands for a null or non-text node, so a wrong node type fails the
    // comparison visibly instead of crashing.
    static std::string textOf(engine::Node* n) {
        if (auto* t = dynamic_cast<engine::ui::Text*>(n)) return t->getString();
        return "?";
    }
    // The scene file's node is hung under a separate holder, which lets a test take the whole
    // counter away in one step.
    HomeTicketHudIcon* attachHud() {
        holder_ = engine::Node::create();
        scene()->addChild(holder_);
        auto node = engine::loadSceneFile(poolString(2153));
        EXPECT_TRUE(node);
        attachHomeTicketHud(node.get(), holder_.get());
        return HomeTicketHudIcon::current();
    }
    engine::RefPtr<engine::Node> holder_;
};

TEST_F(HomeTicketsTest, JoinsTheLevelRegistries) {
    const auto& events = ticketEvents();
    auto it = std::find_if(events.begin(), events.end(), [](const TicketEvent& e) { return e.name == "home"; });
    ASSERT_NE(it, events.end());
    EXPECT_GT(it->timeLeft(), 0);
    // The registry entry has no count of its own: pending() reads this static and resetPending()
    // zeroes it.
    HomeTicketHudIcon::count = 3;
    EXPECT_EQ(it->pending(), 3);
    it->resetPending();
    EXPECT_EQ(HomeTicketHudIcon::count, 0);
}

TEST_F(HomeTicketsTest, CounterShowsTheTicketOnlyAfterItsFlightLands) {
    HomeTicketHudIcon* hud = attachHud();
    ASSERT_TRUE(hud);
    EXPECT_TRUE(hud->sceneNode()->isVisible());
    EXPECT_EQ(textOf(hud->countText()), "x0");
    const engine::Vec2 from = hud->sceneNode()->convertToWorldSpace({640, 0});
    flyHomeTicketToHud(from, 1);
    EXPECT_EQ(HomeTicketHudIcon::count, 1) << "counted at once";
    // The text changes at 0.5 + 0.333 = 0.833 s. The check at 0.7 s therefore still sees x0, and
    // the one at 0.9 s sees x1.
    advance(0.5 + 0.2);  // flight of 640 / 1280 s, then part of the 1/3 s
    EXPECT_EQ(textOf(hud->countText()), "x0");
    advance(0.2);
    EXPECT_EQ(textOf(hud->countText()), "x1");
}

TEST_F(HomeTicketsTest, CounterHiddenOutsideTheWindowAndTicketsCountWithoutIt) {
    // The end is put 10 s further away than the window is long, so the window has not opened yet.
    setActivityEndTime(kHomeActivityKind, gameClockSeconds() + kHomeWindowSeconds + 10);
    HomeTicketHudIcon* hud = attachHud();
    ASSERT_TRUE(hud);
    EXPECT_FALSE(hud->sceneNode()->isVisible());
    holder_->removeFromParent();
    // The fixture's own reference has to go as well; removal from the scene alone would leave the
    // holder, and the counter under it, alive.
    holder_ = nullptr;
    EXPECT_FALSE(HomeTicketHudIcon::current());
    flyHomeTicketToHud({100, 100}, 2);
    EXPECT_EQ(HomeTicketHudIcon::count, 2);
}

TEST_F(HomeTicketsTest, WinPanelBanksTheLevelsTicketsOnceAndFillsTheBar) {
    HomeTicketHudIcon::count = 1;
    auto panel = HomeProgressPopup::create();
    ASSERT_TRUE(panel);
    scene()->addChild(panel);
    // Banking happens by the time the panel is in the scene, before any animation has run, and it
    // empties the level's count so the same ticket cannot be banked again.
    EXPECT_EQ(homeTickets(), 1);
    EXPECT_EQ(HomeTicketHudIcon::count, 0);
    EXPECT_FALSE(panel->badge()->isVisible());
    EXPECT_FLOAT_EQ(panel->newPercent(), 100);
    auto* bar = dynamic_cast<engine::ProgressTimer*>(panel->bar());
    ASSERT_TRUE(bar);
    advance(0.5);
    // The bar is still near 0 at 0.5 s and full at 1.55 s, which fits a one-second fill after a
    // pause of about half a second. The badge appears once the bar is full.
    EXPECT_NEAR(bar->getPercentage(), 0, 2);
    advance(1.05);
    EXPECT_NEAR(bar->getPercentage(), 100, 0.01);
    EXPECT_NEAR(panel->marker()->getPositionX(), 222, 0.01);
    EXPECT_TRUE(panel->badge()->isVisible());
    EXPECT_EQ(textOf(panel->badgeText()), "1");
    panel->removeFromParent();
    // Closing the panel must not bank a second time.
    EXPECT_EQ(homeTickets(), 1);
}

TEST_F(HomeTicketsTest, IconCountsDownShowsTheBadgeAndHidesAfterTheEnd) {
    auto icon = HomeEventIcon::create();
    ASSERT_TRUE(icon);
    scene()->addChild(icon);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_FALSE(icon->badge()->isVisible());
    addHomeTickets(3);
    // The badge is not expected to follow the total at once; the icon gets just over a second to
    // pick up the new value. The same wait is used below for hiding.
    advance(1.05);
    EXPECT_TRUE(icon->badge()->isVisible());
    EXPECT_EQ(textOf(icon->badgeText()), "3");
    ASSERT_TRUE(dynamic_cast<engine::ui::Text*>(icon->countdown())) << "the countdown is a text";
    // The expected text is built from the time left at this moment, so it agrees with the icon
    // only if its countdown has kept pace with the clock.
    EXPECT_EQ(textOf(icon->countdown()), formatDuration(homeEventSecondsLeft()));
    setActivityEndTime(kHomeActivityKind, gameClockSeconds() - 10);
    advance(1.05);
    EXPECT_FALSE(icon->isVisible());
}

TEST_F(HomeTicketsTest, IconTapOpensTheBoardOnce) {
    auto icon = HomeEventIcon::create();
    scene()->addChild(icon);
    // The handler is called twice with no time between, as a fast double tap would do. The second
    // call must find the board already there, hence the count by name below.
    icon->onHomeEventIconTouch();
    icon->onHomeEventIconTouch();
    EXPECT_TRUE(dynamic_cast<HomeScreen*>(scene()->getChildByName(poolString(88))));
    EXPECT_EQ(std::count_if(scene()->getChildren().begin(), scene()->getChildren().end(),
                            [](const auto& c) { return c->getName() == poolString(88); }),
              1);
}

}  // namespace
}  // namespace game
