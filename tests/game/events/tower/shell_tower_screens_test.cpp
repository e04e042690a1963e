// Shell tower screens: the reward slots and the tower scroll, a climb and its collect in the real home
// scene, the icon's clock and the level-win ticket panel.
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/app/formats.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/settings_access.h"
#include "game/app/screen_metrics.h"
#include "game/app/string_pool.h"
#include "game/events/tower/shell_tower_icon.h"
#include "game/events/tower/shell_tower_panel.h"
#include "game/events/tower/shell_tower_state.h"
#include "game/events/tower/shell_tower_ui.h"
#include "game/level/level_end_popups.h"
#include "game/level/level_scene.h"
#include "game/progress/items/coins.h"
#include "game/progress/progress_test_util.h"
#include "game/progress/rotation/event_rotation.h"
#include "support/ui_helpers.h"

namespace game {
namespace {

// The first tests check pure layout and clock arithmetic; the others tap buttons in a real home or
// level scene and let time run between taps. The rules write to the store at the tap and the
// animation follows, so stored values are checked at once and visible nodes after an advance. The
// home fixture keeps the event running and starts without an open tower. Taps go either through
// the panel's accessors or by node path from the scene.
std::string textOf(const engine::Node* n) {
    if (auto* t = dynamic_cast<const engine::ui::Text*>(n)) return t->getString();
    return "?";
}

TEST(ShellTowerLayout, RewardSlotsAndScroll) {
    // With up to six rewards the middle slot is d / 2 and an even count shifts by half a step, cut
    // to an integer: 85 / 2 is 42. Above six, the first six use column n - 3 and the rest start a
    // second row. The shift follows the parity of the total: slot 2 of 9 is 100 * (2 - 3) = -100,
    // slot 0 of 8 is -300 + 50 = -250.
    struct Case { int n, d, s, c; float x, y; };
    const Case kCases[] = {
        {0, 3, 85, 0, -85, -150},      // d <= 6, odd
        {1, 4, 85, 0, -43, -150},      // d <= 6, even: 85 * (1 - 2) + 42
        {7, 9, 100, 20, 0, -205},      // d > 6, n >= 6
        {2, 9, 100, 20, -100, -95},    // d > 6, n < 6
        {0, 8, 100, 20, -250, -95},    // d > 6, n < 6, even: -300 + 50
        {6, 8, 85, 0, -43, -185},      // d > 6, n >= 6, even: -85 + 42
    };
    for (const auto& c : kCases) {
        const auto p = shellRewardSlot(c.n, c.d, c.s, c.c);
        EXPECT_FLOAT_EQ(p.x, c.x) << c.n << "/" << c.d;
        EXPECT_FLOAT_EQ(p.y, c.y) << c.n << "/" << c.d;
    }
    // The list rests at 0 up to floor 4 and at -850 from floor 24. Floors 5 and 23 differ by 630
    // over 18 floors, which is 35 a floor, and the pairs 4/5 and 23/24 pin the jumps at both ends.
    for (const auto& [floor, y] : {std::pair{0, 0.0f}, {4, 0.0f}, {5, -105.0f}, {23, -735.0f}, {24, -850.0f}, {29, -850.0f}})
        EXPECT_FLOAT_EQ(shellTowerScrollY(floor), y) << floor;
}

TEST(ShellTowerLayout, IconClock) {
    EXPECT_EQ(formatDayClock(3725), "01:02:05");
    // 90061 is 86400 + 3600 + 60 + 1. The day part appears once a full day is left, and a negative
    // time shows as zero instead of a minus sign.
    EXPECT_EQ(formatDayClock(90061), "1d 01:01:01");
    EXPECT_EQ(formatDayClock(2 * 86400 + 3 * 3600 + 4 * 60 + 5), "2d 03:04:05");
    EXPECT_EQ(formatDayClock(-5), "00:00:00");
}

class ShellTowerScreens : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        store().setInt("card_level", 40);
        // The event has to be running before the home scene is built. The ticket count is left
        // absent, which reads as 10, enough for a start without coins.
        setActivityEndTime(kActivityShellTower, static_cast<int>(now() + 100000));
        HomeScene::setEntryKind(0);
        auto home = createHomeScene();
        engine::Director::instance().replaceSceneNow(home);
        // This does not own the scene; the director does. The pointer holds until another scene
        // replaces the home scene, as winPanel does further down.
        home_ = home.get();
        advance(1);
        // The home scene may open the tower by itself during the second above. It is removed so
        // that each test opens its own panel and the node paths match one tower.
        if (auto* p = findShellTowerPanel(home_)) p->removeFromParent();
    }
    void TearDown() override {
        engine::Director::instance().end();
        StateTest::TearDown();
    }
    ShellTowerEventPanel* openPanel() {
        auto p = createShellTowerEventPanel();
        EXPECT_TRUE(p);
        home_->addChild(p.get(), 1, kShellPanelName);
        advance(2);  // the start button shows after the intro
        return p.get();
    }
    HomeScene* home_ = nullptr;
};

TEST_F(ShellTowerScreens, AClimbFindsRewardsAndTheCollectPaysOnce) {
    auto* panel = openPanel();
    ASSERT_TRUE(testsupport::tapNode(panel->startButton()));
    EXPECT_EQ(getStoredInt("shell_floor", -1), 0);
    advance(1);
    // Floors 0..3 never hide the ghost under the tapped shell: four finds.
    for (int floor = 0; floor < 4; ++floor) {
        ASSERT_TRUE(testsupport::tapNode(panel->shellButton(1)));
        EXPECT_EQ(shellFloor(), floor + 1) << "stored by the tap";
        // The floor is stored at the tap, but the next shell can be tapped after the reveal has
        // played, hence the long wait.
        advance(4);
    }
    EXPECT_EQ(panel->tower()->getInnerContainerPosition().y, 0);
    int found = 0;
    for (int c : shellRewardCounts()) found += c;
    EXPECT_EQ(found, 4);
    // During a climb the start button no longer starts anything: it opens the quit dialog, and its
    // first button leads on to the reward dialog.
    ASSERT_TRUE(testsupport::tapNode(panel->startButton()));
    advance(0.5);
    auto* quit = panel->getChildByName("ui_shell_quit");
    ASSERT_NE(quit, nullptr);
    ASSERT_TRUE(testsupport::tapNode(std::string("ui_shell_quit/Root/Button_DialogA"), panel));
    advance(0.5);
    ASSERT_NE(panel->getChildByName("ui_shell_reward"), nullptr);
    const int coins = getCoins();
    ASSERT_TRUE(testsupport::tapNode(std::string("ui_shell_reward/Root/Button_DialogCollect"), panel));
    // The amount depends on what the shells held, and some finds pay items rather than coins. The
    // test therefore keeps whatever was paid and checks that it does not grow while the dialog
    // closes.
    const int paid = getCoins() - coins;
    EXPECT_EQ(getStoredInt("shell_floor", -1), -1) << "collected at the tap";
    advance(3);
    EXPECT_EQ(getCoins() - coins, paid) << "once";
    EXPECT_EQ(panel->getChildByName("ui_shell_reward"), nullptr);
}

TEST_F(ShellTowerScreens, TheGhostTakesATreatOrAGiveUpAndAReopenedTowerShowsShells) {
    // Floor 20 with no ghost met yet: the tapped shell always holds the ghost.
    storeInt("shell_floor", 20);
    storeInt("ghost_floor", -1);
    storeInt("treat_idx", 0);
    auto* panel = openPanel();
    ASSERT_TRUE(testsupport::tapNode(panel->shellButton(0)));
    advance(4);
    EXPECT_EQ(shellFloor(), 20) << "the ghost keeps the floor";
    ASSERT_TRUE(panel->ghostPanel()->isVisible());
    EXPECT_FALSE(panel->shellRow()->isVisible());
    // Floor 20 is stored but the waiting ghost is not, so closing and opening the panel brings the
    // shells back on the same floor.
    panel->removeFromParent();
    panel = openPanel();
    EXPECT_FALSE(panel->ghostPanel()->isVisible()) << "the ghost is not stored";
    EXPECT_TRUE(panel->shellRow()->isVisible());
    // Meeting the ghost stored floor 20 as its last floor, which would make the next tap an
    // ordinary draw. Setting -1 restores the long gap that forces it.
    storeInt("ghost_floor", -1);  // the ghost forced again
    ASSERT_TRUE(testsupport::tapNode(panel->shellButton(2)));
    advance(4);
    ASSERT_TRUE(panel->ghostPanel()->isVisible());
    const int coins = getCoins();
    ASSERT_TRUE(testsupport::tapNode(std::string(kShellPanelName) + "/Root/Node_Content/Node_ClimbGroup/Node_Ghost/Button_Treat", home_));
    EXPECT_EQ(getCoins(), coins) << "the first treat is free";
    // The index counts the treats used and selects the next price, so a second treat would no
    // longer be free.
    EXPECT_EQ(getStoredInt("treat_idx", 0), 1);
    advance(1);
    EXPECT_FALSE(panel->ghostPanel()->isVisible());
    EXPECT_TRUE(panel->shellRow()->isVisible());
    storeInt("ghost_floor", -1);
    ASSERT_TRUE(testsupport::tapNode(panel->shellButton(3)));
    advance(4);
    ASSERT_TRUE(panel->ghostPanel()->isVisible());
    // Declining the treat goes through the same quit dialog, but here the stop loses the finds: no
    // reward dialog and no coins. The panel stays open, ready for a new climb.
    ASSERT_TRUE(testsupport::tapNode(std::string(kShellPanelName) + "/Root/Node_Content/Node_ClimbGroup/Node_Ghost/Button_Later", home_));
    advance(0.5);
    ASSERT_TRUE(testsupport::tapNode(std::string(kShellPanelName) + "/ui_shell_quit/Root/Button_DialogA", home_));
    EXPECT_EQ(getStoredInt("shell_floor", -1), -1) << "given up at the tap";
    EXPECT_EQ(getCoins(), coins) << "nothing paid";
    advance(1);
    EXPECT_EQ(panel->getChildByName("ui_shell_quit"), nullptr);
    EXPECT_TRUE(panel->startButton()->isEnabled());
}

TEST_F(ShellTowerScreens, AQueueOpenedTowerAsksForTheNextPopupOnEveryClose) {
    // Ten tickets and no show yet: the home queue opens the tower by itself (what opens before it is
    // closed as it opens).
    storeInt("last_shell_showtime", 0);
    std::string opened;
    // Each pass lets the queue open one candidate and returns its name, or an empty string if
    // there is none. The limit of 40 ends the test if some popup keeps coming back.
    for (int i = 0; i < 40 && opened != "shell tower"; ++i) {
        opened = runPopupCandidates(PopupQueueContext{home_, 0, true});
        if (opened.empty()) break;
        if (opened == "shell tower") break;
        // The popups are collected first because removing one changes the child list being walked.
        // The references also keep them alive until the second loop is done.
        std::vector<engine::RefPtr<engine::Node>> popups;
        for (const auto& child : home_->getChildren())
            if (dynamic_cast<Popup*>(child.get())) popups.push_back(child);
        for (auto& popup : popups) popup->removeFromParent();
    }
    ASSERT_EQ(opened, "shell tower");
    auto* p = findShellTowerPanel(home_);
    ASSERT_NE(p, nullptr);
    EXPECT_GT(getStoredInt("last_shell_showtime", 0), 0);
    advance(2);
    // Created after the loop, so that the one post expected at the end can come only from closing
    // the tower.
    progress_test::PostRecorder posts({"check_show_layer"});
    ASSERT_TRUE(testsupport::tapNode(p->startButton()));
    advance(1);
    // Climbing: the close asks first, and the stop below floor 1 closes the tower.
    ASSERT_TRUE(testsupport::tapNode(std::string(kShellPanelName) + "/Root/Button_Close", home_));
    advance(0.5);
    ASSERT_TRUE(testsupport::tapNode(std::string(kShellPanelName) + "/ui_shell_quit/Root/Button_DialogA", home_));
    advance(1.5);
    EXPECT_EQ(findShellTowerPanel(home_), nullptr) << "floor 0: the stop closes the panel";
    EXPECT_EQ(posts.posts.size(), 1u);
}

TEST_F(ShellTowerScreens, AnIconOpenedTowerAsksForTheNextPopupOnlyWhenClosedWithoutAClimb) {
    progress_test::PostRecorder posts({"check_show_layer"});
    auto* p = openPanel();
    ASSERT_TRUE(testsupport::tapNode(std::string(kShellPanelName) + "/Root/Button_Close", home_));
    advance(1);
    EXPECT_EQ(findShellTowerPanel(home_), nullptr);
    // Closing without a climb posts once. The recorder stays for the second half, where the count
    // must still be 1 after a start, a close and a stop on floor 0; the queue-opened tower above
    // does post in that case.
    EXPECT_EQ(posts.posts.size(), 1u);
    p = openPanel();
    ASSERT_TRUE(testsupport::tapNode(p->startButton()));
    advance(1);
    ASSERT_TRUE(testsupport::tapNode(std::string(kShellPanelName) + "/Root/Button_Close", home_));
    advance(0.5);
    ASSERT_TRUE(testsupport::tapNode(std::string(kShellPanelName) + "/ui_shell_quit/Root/Button_DialogA", home_));
    advance(1.5);
    EXPECT_EQ(findShellTowerPanel(home_), nullptr);
    EXPECT_EQ(posts.posts.size(), 1u) << "the quit dialog's stop is not the no-climb close";
}

class ShellTowerLevel : public ShellTowerScreens {
protected:
    // Returns the ticket panel inside the win panel, or null if none was added. The member win_
    // holds the win panel for the caller; a second call replaces both it and the scene, so an
    // earlier result must not be used after that.
    engine::Node* winPanel() {
        auto scene = LevelScene::create();
        EXPECT_TRUE(scene);
        engine::Director::instance().replaceSceneNow(scene);
        auto win = Popup::create<WinStreakPanel>(scene.get(), 100);
        EXPECT_TRUE(win);
        scene->addChild(win.get(), 10);
        win_ = win;
        return win->getChildByName(poolString(kShellWinName));
    }
    engine::RefPtr<WinStreakPanel> win_;
};

TEST_F(ShellTowerLevel, NineTicketsCountToTenAndTenAddNone) {
    store().setInt("shell_ticket", 9);
    auto* panel = dynamic_cast<ShellTowerWinTicketPanel*>(winPanel());
    ASSERT_NE(panel, nullptr);
    // The ticket is credited as the panel is built, while the text still starts from the old
    // count. The panel then only plays the step from 9/10 to 10/10.
    EXPECT_EQ(shellTicketCount(), 10);
    // The position is laid out for a width of 1280 and moves by half of the extra width: 652 at
    // 1280, 702 at 1380.
    EXPECT_FLOAT_EQ(panel->getPositionX(), static_cast<float>((screenSize - 1280) / 2 + 652));
    EXPECT_FLOAT_EQ(panel->getPositionY(), 656);
    EXPECT_EQ(textOf(panel->progressText()), "9/10");
    EXPECT_TRUE(panel->fullMark()->isVisible());
    advance(2.1);
    EXPECT_EQ(textOf(panel->progressText()), "10/10");
    EXPECT_FLOAT_EQ(dynamic_cast<engine::ui::LoadingBar*>(panel->bar())->getPercent(), 100);
    store().setInt("shell_ticket", 10);
    EXPECT_EQ(winPanel(), nullptr);
    EXPECT_EQ(shellTicketCount(), 10);
}

}  // namespace
}  // namespace game
