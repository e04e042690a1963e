// The car race screen, its start popup and its home icon inside a real home scene.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/director.h"
#include "engine/core/notifications.h"
#include "engine/platform/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/game_clock.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/app/text_tables.h"
#include "game/events/race/car_race_screens.h"
#include "game/events/race/car_race_state.h"
#include "game/events/race/car_race_ui.h"
#include "game/progress/items/item_inventory.h"
#include "game/app/packed_record.h"
#include "game/progress/rotation/event_rotation.h"
#include "support/game_test.h"
#include "support/ui_helpers.h"

namespace game {
namespace {

// A null node or one of another type fails the cast and gives a marker text, so a missing label
// shows up as a readable mismatch and not as a crash.
std::string textOf(const engine::Node* n) {
    auto* t = dynamic_cast<const engine::ui::Text*>(n);
    return t ? t->getString() : std::string("<no text>");
}

// Runs the real home scene with a race record written as text, so a test picks the exact steps and
// shown steps and then moves time with advance. The event window is opened last, after the scene
// has run for 0.1 s; tests that relaunch have to open it again.
class CarRaceScreensTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        useStoreFile();
        store().setInt("card_level", 40);
        store().setInt("merge_guide", 3);
        registerPopupQueueGate("car race screens test", [] { return true; });
        HomeScene::setEntryKind(0);
        engine::Director::instance().replaceSceneNow(createHomeScene());
        advance(0.1);
        openWindow();
    }
    void openWindow() { setActivityEndTime(kActivityCarRace, gameClockSeconds() + 80000); }
    engine::Settings& store() { return engine::Settings::instance(); }
    HomeScene* home() const { return HomeScene::current(); }
    // Racers' steps and shown steps; no driver moves by chance; the start seen.
    void setRace(std::array<int, 5> steps, std::array<int, 5> shown, int paid = 0) {
        // The slots in order: 0 to 4 steps with the player first, 5 to 8 the four drivers'
        // chances, 9 to 13 the steps last shown, 14 the time of the last catch-up, 16 paid, 17
        // start seen. Chances of 0 and a catch-up time of now keep the drivers where the test puts
        // them.
        std::string text;
        for (int v : steps) text += std::to_string(v) + "*";
        text += "0*0*0*0*";
        for (int v : shown) text += std::to_string(v) + "*";
        text += std::to_string(gameClockSeconds()) + "*0*" + std::to_string(paid) + "*1";
        store().setString("car_real_config", text);
        // The rules work on a record in memory, so the new text has no effect until it is loaded.
        loadCarRace();
    }
    std::vector<std::int32_t> stored() {
        // Parses the stored text and not the record in memory, so a check on it also proves that
        // the change was saved.
        store().commit();
        return PackedRecord::parse(store().getString("car_real_config"));
    }
    CarRacePanel* openPanel() {
        CarRacePanel* panel = openCarRacePanel(home());
        // ASSERT_TRUE cannot be used in a function that returns a value, so callers repeat the
        // check with it before they use the pointer.
        EXPECT_TRUE(panel);
        return panel;
    }
    std::string catalog(int id) { return localizedFromCatalog(kCarRaceTexts, id); }
};

TEST_F(CarRaceScreensTest, NothingMovedMeansNoAnimationAndOneRefreshAfterASecond) {
    setRace({3, 2, 1, 0, 0}, {3, 2, 1, 0, 0});
    CarRacePanel* panel = openPanel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->playButton()->isEnabled());
    EXPECT_TRUE(panel->closeButton()->isEnabled());
    // The first refresh comes with opening and the second between 0.9 and 1.1 s later. The count
    // then stays at 2, so the refresh does not repeat.
    EXPECT_EQ(panel->refreshCount(), 1);
    advance(0.9);
    EXPECT_EQ(panel->refreshCount(), 1);
    advance(0.2);
    EXPECT_EQ(panel->refreshCount(), 2);
    advance(2);
    EXPECT_EQ(panel->refreshCount(), 2);
    EXPECT_FLOAT_EQ(panel->racer(0).car->getPositionX(), static_cast<float>(carTrackX(3)));
    EXPECT_EQ(textOf(panel->racer(0).progressText), "3");
    EXPECT_EQ(textOf(panel->statusText()), catalog(29));
}

TEST_F(CarRaceScreensTest, APlayerPastTheLineMovesToTheTrackEndStoresTheValueAndIsPaidOnce) {
    // 17 is the value of a player who finished first and was passed on the count by two later
    // finishers' bumps, but here it simply stands for any value beyond the line at 15. The car has
    // to travel from 12 and stop at 15, while the shown slot must take the full 17.
    setRace({17, 3, 0, 0, 0}, {12, 3, 0, 0, 0});
    const int booster = getItemCount(3);
    CarRacePanel* panel = openPanel();
    ASSERT_TRUE(panel);
    // Both buttons are locked while a car still has to move, so the screen cannot be left before
    // the shown steps are stored and the reward is paid.
    EXPECT_FALSE(panel->playButton()->isEnabled());
    EXPECT_FALSE(panel->closeButton()->isEnabled());
    advance(1.4);
    // Slot 9 is the player's shown step. It changes on arrival, between 1.4 and 1.6 s, so a run
    // cut short before that would be animated again.
    EXPECT_EQ(stored()[9], 12) << "not arrived yet";
    advance(0.2);
    EXPECT_EQ(stored()[9], 17);
    EXPECT_FLOAT_EQ(panel->racer(0).car->getPositionX(), static_cast<float>(carTrackX(15)));
    EXPECT_FALSE(panel->closeButton()->isEnabled()) << "held until the reward is handed over";
    advance(1.0);
    EXPECT_TRUE(panel->closeButton()->isEnabled());
    EXPECT_EQ(getItemCount(3), booster + 1);
    EXPECT_EQ(stored()[16], 1);
    EXPECT_FALSE(panel->playButton()->isVisible()) << "the player is over the line";

    // After the relaunch the record has to come back from the store. Slot 16 is what stops a
    // second payment, since the steps alone would still put the player over the line.
    relaunch();
    advance(0.1);
    openWindow();
    loadCarRace();
    CarRacePanel* again = openCarRacePanel(engine::Director::instance().getRunningScene());
    ASSERT_TRUE(again);
    advance(2);
    EXPECT_EQ(getItemCount(3), booster + 1) << "paid once, also after a restart";
}

TEST_F(CarRaceScreensTest, StatusOfAFullRace) {
    const struct {
        std::array<int, 5> steps;
        int text;
    } cases[] = {
        {{0, 17, 16, 15, 0}, 38},   // never moved: no place, whatever the ties say
        {{5, 17, 16, 15, 0}, 38},   // fourth
        {{16, 17, 15, 4, 0}, 37},   // second
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Equal steps and shown steps leave nothing to animate, and paid = 1 keeps the reward out,
        // so the status text can be read at once.
        setRace(c.steps, c.steps, 1);
        CarRacePanel* panel = openPanel();
        ASSERT_TRUE(panel);
        EXPECT_EQ(textOf(panel->statusText()), catalog(c.text));
        EXPECT_FALSE(panel->playButton()->isVisible());
        // The panel is taken out so that the next case opens its own and does not meet this one.
        panel->removeFromParent();
    }
}

TEST_F(CarRaceScreensTest, ClosingAFullRaceAsFourthOpensTheStartPopupWithoutAReward) {
    // Three drivers at 15 or more fill the podium, so the race is over for a player on 5.
    setRace({5, 17, 16, 15, 0}, {5, 17, 16, 15, 0});
    const int booster = getItemCount(3);
    CarRacePanel* panel = openPanel();
    ASSERT_TRUE(panel);
    // Lets the refresh one second after opening pass before the tap.
    advance(1.2);
    ASSERT_TRUE(testsupport::tapNode("Root/Panel_Main/Panel_Content/Button_Close", panel));
    advance(0.5);
    EXPECT_FALSE(home()->getChildByName(poolString(kCarRacePanelName)));
    auto* start = dynamic_cast<CarRaceStartPopup*>(home()->getChildByName(poolString(kCarRaceStartName)));
    ASSERT_TRUE(start);
    EXPECT_EQ(getItemCount(3), booster);
    EXPECT_NE(textOf(start->message()).find("race is over"), std::string::npos) << textOf(start->message());

    // Its close starts a new round but opens no race screen.
    advance(0.5);
    ASSERT_TRUE(testsupport::tapNode(poolString(kCarRaceStartName) + "/Root/Panel_Main/Panel_Content/Button_Close", home()));
    advance(0.5);
    EXPECT_FALSE(home()->getChildByName(poolString(kCarRaceStartName)));
    EXPECT_FALSE(home()->getChildByName(poolString(kCarRacePanelName)));
    // The round is reset on closing the popup and saved at once: the stored steps are all 0 and
    // the podium has free places again.
    const auto rec = stored();
    for (int n = 0; n < 5; ++n) EXPECT_EQ(rec[static_cast<std::size_t>(n)], 0) << n;
    EXPECT_TRUE(carRacePodiumOpen());
}

TEST_F(CarRaceScreensTest, TheStartButtonOpensTheRaceAndTheQueueGoesOnAfterTheRace) {
    setRace({0, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
    int asks = 0;
    // Counts the posts that ask the popup queue for its next entry; the comparison adds 1 for a
    // match and 0 otherwise.
    engine::Notifications::instance().setPostHook([&](std::string_view name, engine::Ref*) { asks += name == "check_show_layer"; });
    CarRaceStartPopup* start = openCarRaceStartPopup(home());
    ASSERT_TRUE(start);
    // A queued popup owes the queue that post when it closes. Here it hands the duty to the race
    // screen, so the post comes once, after the second close.
    start->setQueued(true);
    advance(0.5);
    ASSERT_TRUE(testsupport::tapNode(poolString(kCarRaceStartName) + "/Root/Panel_Main/Panel_Content/Button_SantaGo", home()));
    advance(0.5);
    EXPECT_EQ(asks, 0) << "the race screen takes over the queue";
    ASSERT_TRUE(home()->getChildByName(poolString(kCarRacePanelName)));
    advance(1.0);
    ASSERT_TRUE(testsupport::tapNode(poolString(kCarRacePanelName) + "/Root/Panel_Main/Panel_Content/Button_Close", home()));
    advance(0.5);
    EXPECT_EQ(asks, 1);
    // The hook refers to the local counter, so it is taken out before asks goes away.
    engine::Notifications::instance().setPostHook({});
}

TEST_F(CarRaceScreensTest, IconPlaceBadgeAndWindowEnd) {
    setRace({0, 2, 1, 0, 0}, {0, 2, 1, 0, 0});
    auto icon = CarRaceEventIcon::create();
    ASSERT_TRUE(icon);
    home()->addChild(icon.get());
    // The window is open, so the icon shows, but a player on 0 steps has no place to put on the
    // badge although two drivers have moved.
    EXPECT_TRUE(icon->sceneRoot()->isVisible());
    EXPECT_FALSE(icon->badge()->isVisible()) << "no step yet";
    setRace({3, 2, 1, 0, 0}, {0, 2, 1, 0, 0});
    // No refresh is called here: within 1.1 s the icon picks up the changed record by itself, and
    // later the closed window too.
    advance(1.1);
    EXPECT_TRUE(icon->badge()->isVisible());
    EXPECT_EQ(textOf(icon->badgeText()), "1");
    setActivityEndTime(kActivityCarRace, gameClockSeconds() - 10);
    advance(1.1);
    EXPECT_FALSE(icon->sceneRoot()->isVisible());
}

}  // namespace
}  // namespace game
