// Farm map at home: view bounds and gestures, building parts for stars, the reward marker, areas.
#include "game/farm/farm_map_layer.h"

#include "../progress/progress_test_util.h"
#include "engine/core/director.h"
#include "engine/ui/button.h"
#include "game/app/home_scene.h"
#include "game/app/screen_metrics.h"
#include "game/app/string_pool.h"
#include "game/farm/farm_build_info_popup.h"
#include "game/farm/farm_produce_state.h"
#include "game/farm/farm_stars_popup.h"
#include "game/farm/farm_state.h"
#include "game/home/villa/villa_state.h"
#include "support/ui_helpers.h"

namespace {

// Fixture for the map inside a real home scene. The screen width is a global of the game, so it is
// saved before a test changes it and put back afterwards; otherwise one test's width would carry
// over into the next.
class FarmMapTest : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        savedWidth_ = game::screenSize;
        // Past the farm guides, so none covers the map.
        game::setFarmGuideStep(12);
    }
    void TearDown() override {
        // The scene reference is dropped while the base fixture's state still stands, since the
        // base teardown runs after it.
        home_ = nullptr;
        game::screenSize = savedWidth_;
        StateTest::TearDown();
    }
    // Builds the home scene, makes it the running one and returns the map layer that came up with
    // it. The result can be null, so callers assert on it before use.
    game::FarmMapLayer* openHome() {
        game::HomeScene::setEntryKind(0);
        home_ = game::createHomeScene();
        engine::Director::instance().replaceSceneNow(home_);
        advance(1);  // the opening lock lifts
        return game::FarmMapLayer::current();
    }
    void setStars(int n) { game::setVillaStarCount(n); }
    // Taps the build button and lets the sequence run out; a part-count reward that opens is claimed.
    void build(game::FarmMapLayer* map, float settle = 4) {
        // A failed ASSERT inside a helper returns from the helper alone and the test carries on.
        // That is why loops around build also check HasFatalFailure: without it a refused tap
        // would repeat for ever, as the part count would never rise.
        ASSERT_TRUE(testsupport::tapNode(map->buildButton()));
        advance(settle);
        collectAreaReward();
    }
    // The area reward a part opened covers the map until it is collected.
    void collectAreaReward() {
        // No reward on screen is a normal outcome, so this does nothing then and can follow any
        // build.
        if (engine::Node* reward = home_->getChildByName("LayerAwesome")) {
            ASSERT_TRUE(testsupport::tapNode(reward->findDescendantByName("Button_Collect")));
            advance(6);
        }
    }
    engine::RefPtr<game::HomeScene> home_;
    int savedWidth_ = 1280;
};

TEST_F(FarmMapTest, ViewScalesBoundsAndGestures) {
    game::screenSize = 1080;
    EXPECT_FLOAT_EQ(game::farmMapCoverScale({1080, 720}), 0.6f);
    auto* map = openHome();
    ASSERT_NE(map, nullptr);
    EXPECT_NEAR(map->mapScale(), 0.834f, 1e-4);
    EXPECT_NEAR(map->minScale(), 0.834f, 1e-4);

    // Pinch: limited to [0.834, 1.1]; from a distance of 0 nothing changes.
    const struct {
        float scale, before, after, expect;
    } pinches[] = {{0.834f, 100, 300, 1.1f}, {1.0f, 300, 100, 0.834f}, {0.9f, 100, 110, 0.99f}, {0.9f, 0, 100, 0.9f}};
    // Traced: 0.834 * 300 / 100 = 2.502 is cut to 1.1, 1.0 * 100 / 300 = 0.333 is raised to 0.834,
    // and 0.9 * 110 / 100 = 0.99 lies between the limits and stays. A start distance of 0 would
    // mean dividing by zero, so the scale is kept.
    for (const auto& p : pinches) {
        SCOPED_TRACE(p.before);
        EXPECT_NEAR(game::farmPinchScale(p.scale, p.before, p.after, 0.834f), p.expect, 1e-4);
    }
    testsupport::touchDown({500, 300}, 0);
    testsupport::touchDown({600, 300}, 1);
    // The fingers go from 100 to 400 apart, a ratio of 4, which is far past the upper limit from
    // any allowed scale.
    testsupport::touchMove({900, 300}, 1);
    EXPECT_NEAR(map->mapScale(), 1.1f, 1e-4);
    // Now they are 1 apart, so the ratio is tiny and the lower limit holds. Both fingers are
    // lifted afterwards, or the drags below would still count as part of a pinch.
    testsupport::touchMove({501, 300}, 1);
    EXPECT_NEAR(map->mapScale(), 0.834f, 1e-4);
    testsupport::touchUp({501, 300}, 1);
    testsupport::touchUp({500, 300}, 0);

    // Pan far right: the container stops at its bound, and so does the inertia.
    const float s = map->mapScale();
    // Half of what the scaled map has beyond the 1080 screen, divided by the scale because the
    // container's position is in unscaled map units. At 0.834 this is half the map width less
    // about 647.5.
    const float h = (game::kFarmMapWidth * s - 1080) / 2 / s;
    testsupport::drag({200, 400}, {1000, 400}, 4);
    // Four drags of 800 pixels in all, so the bound is reached wherever the map opened.
    for (int i = 0; i < 3; ++i) testsupport::drag({200, 400}, {1000, 400}, 4);
    EXPECT_NEAR(map->container()->getPositionX(), h, 0.01);
    // Time for the speed left by the last drag to act; it must not carry the container past the
    // bound.
    advance(2);
    EXPECT_NEAR(map->container()->getPositionX(), h, 0.01);
    // A short flick runs on and decays to rest inside the bounds.
    testsupport::drag({600, 400}, {500, 400}, 4);
    // Read at the moment of release, so a smaller value later proves that the map went on moving
    // by itself.
    const float released = map->container()->getPositionX();
    advance(3);
    EXPECT_LT(map->container()->getPositionX(), released);
    // An exact comparison: the decay has to end at zero, not just come close to it.
    EXPECT_EQ(map->velocity().x, 0);
    EXPECT_GE(map->container()->getPositionX(), -h);

    // Locked: touches are ignored.
    game::setFarmMapTouchLocked(true);
    const engine::Vec2 at = map->container()->getPosition();
    testsupport::drag({600, 400}, {300, 200}, 4);
    EXPECT_EQ(map->container()->getPosition().x, at.x);
    // The lock is set through a free function and not on this map, so it is released here and not
    // left to the scene's end.
    game::setFarmMapTouchLocked(false);
}

// The shown chapter runs from 0 to 4. One step back from 0 stays at 0, and six steps forward stop
// at 4 instead of reaching 6.
TEST_F(FarmMapTest, ArrowsKeepTheChapterWithinTheTables) {
    auto* map = openHome();
    ASSERT_NE(map, nullptr);
    engine::Node* prev = map->findDescendantByName("Button_PrevChapter");
    engine::Node* next = map->findDescendantByName("Button_NextChapter");
    ASSERT_TRUE(testsupport::tapNode(prev));
    advance(1.5);
    EXPECT_EQ(game::farmShownChapter(), 0);
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(testsupport::tapNode(next));
        advance(1.5);
    }
    EXPECT_EQ(game::farmShownChapter(), 4);
    EXPECT_FALSE(map->buildPanel()->isVisible()) << "a chapter not yet open offers no build";
    // Centring: an earlier chapter on its first part, the current one on its next part.
    store().setString("farm_layer_config", "0*1*12*24*3*0*0*0*1*0*0*0*0*24*3*0*0*0");
    // The text makes chapter 1 the current one, with 24 parts built in chapter 0 and 3 in chapter
    // 1. Home is already open, so the new text has to be loaded by hand. With parts 0 to 2 built,
    // the next one in chapter 1 is index 3.
    game::loadFarmMapConfig();
    const struct {
        int chapter, part;
    } centres[] = {{0, 0}, {1, 3}};
    for (const auto& c : centres) {
        SCOPED_TRACE(c.chapter);
        // buildFarmMap takes no chapter, so the shown one must be set before the rebuild.
        game::setFarmShownChapter(c.chapter);
        map->buildFarmMap(true, 4);
        map->centerFarmMapOnChapter(-1);
        // Centring a part means moving the container by the negative of the part's position. The
        // clamp is applied to the expected value too, because a part near the map's edge cannot
        // reach the middle of the screen.
        EXPECT_EQ(map->container()->getPosition(),
                  map->clampFarmMapPosition(engine::Vec2{0, 0} - map->partNode(c.part)->getPosition()));
    }
    // The factory button of tag 6 never shows in chapters 3 and 4, whatever is built.
    for (int c : {3, 4}) {
        SCOPED_TRACE(c);
        game::setFarmShownChapter(c);
        map->buildFarmMap(true, 4);
        // A node that was not created counts as hidden, so both cases pass.
        EXPECT_EQ(map->factoryNode(1) ? map->factoryNode(1)->isVisible() : false, false);
    }
}

TEST_F(FarmMapTest, FirstPartTakesItsStarOnceAndTooFewOpensThePopup) {
    setStars(0);
    auto* map = openHome();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->buildPanel()->isVisible());
    build(map, 0.5);
    EXPECT_NE(home_->getChildByName(game::FarmNotEnoughStarsPopup::kNodeName), nullptr);
    EXPECT_EQ(game::farmPartsBuilt(0), 0);
    EXPECT_EQ(game::villaStarCount(), 0);
    // Taken away by hand so that it does not cover the build button for the second half.
    home_->removeChildByName(game::FarmNotEnoughStarsPopup::kNodeName);

    setStars(1);
    // Created after setStars, so a post from setting the stars cannot be counted with the one from
    // the build.
    testsupport::NotificationRecorder posts;
    ASSERT_TRUE(testsupport::tapNode(map->buildButton()));
    testsupport::tapRefusedNode(map->buildButton());  // the building takes the first tap only
    // Counted with the stars taken, before the animation ends.
    EXPECT_EQ(game::farmPartsBuilt(0), 1);
    EXPECT_EQ(game::villaStarCount(), 0);
    EXPECT_EQ(posts.count("farm_star_count_changed"), 1u);
    EXPECT_TRUE(map->isBuilding());
    advance(4);
    EXPECT_FALSE(map->isBuilding());
    EXPECT_EQ(game::farmAreaProgress(0), 1);
    EXPECT_TRUE(map->partNode(0)->getChildByName("body")->isVisible());
    EXPECT_TRUE(map->buildPanel()->isVisible());
    // The first tap left 0 stars, so a second tap that got through would have opened this popup.
    EXPECT_EQ(home_->getChildByName(game::FarmNotEnoughStarsPopup::kNodeName), nullptr);
}

TEST_F(FarmMapTest, ABuildStoppedMidwayKeepsThePartAndItsStars) {
    // Comes before anything is stored, so that the relaunch has a file to read back.
    useStoreFile();
    setStars(3);
    auto* map = openHome();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(testsupport::tapNode(map->buildButton()));
    advance(0.2);  // a frame commits it; the app dies before the sequence ends
    home_ = nullptr;
    relaunch();
    EXPECT_EQ(game::farmPartsBuilt(0), 1);
    // The first part costs one star: 3 - 1 = 2. The part and its price must both survive, since
    // one without the other would give a free part or lose a star.
    EXPECT_EQ(game::villaStarCount(), 2);
    map = openHome();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->partNode(0)->getChildByName("body")->isVisible());
}

TEST_F(FarmMapTest, RewardMarkerAreaPopupFactoryAndField) {
    setStars(200);
    auto* map = openHome();
    ASSERT_NE(map, nullptr);
    build(map);
    // Two seconds instead of four stops between the marker's appearance and the opening of its
    // reward, so the marker can be examined first.
    build(map, 2);  // part 2 pays a marker
    engine::Node* marker = map->chapterScene()->getChildByName("Node_RewardMarker2");
    ASSERT_NE(marker, nullptr);
    EXPECT_NE(marker->getChildByName("skeleton_map_reward"), nullptr);
    advance(2);
    engine::Node* reward = home_->getChildByName("LayerAwesome");
    ASSERT_NE(reward, nullptr) << "the marker opens the part's reward";
    ASSERT_TRUE(testsupport::tapNode(reward->findDescendantByName("Button_Collect")));
    advance(6);
    EXPECT_EQ(marker->getChildByName("skeleton_map_reward"), nullptr) << "claimed, the marker goes";

    // Parts 3 to 4, then the field at index 4: the produce is ripe at once.
    build(map);
    build(map);
    // Moves the clock on, so that a run end equal to now must have been written by this build and
    // not earlier.
    advanceClock(100);
    ASSERT_TRUE(testsupport::tapNode(map->buildButton()));
    // Checked straight after the tap: the run's end is stored with the purchase and does not wait
    // for the animation.
    EXPECT_EQ(store().getInt64("farm_run_endtime"), now());
    advance(4);
    EXPECT_EQ(game::farmProduceTimeLeft(), -1);
    collectAreaReward();
    while (game::farmPartsBuilt(0) < 8 && !HasFatalFailure()) build(map);
    // With eight parts built the factory must still be unlinked, which ties the link to the ninth
    // part.
    EXPECT_FALSE(game::farmFactoryLinked(0));
    build(map);  // part 9 sets factory 0 up and shows its button
    EXPECT_TRUE(game::farmFactoryLinked(0));
    EXPECT_TRUE(map->factoryNode(0)->isVisible());
    ASSERT_TRUE(testsupport::tapNode(map->factoryNode(0)->findDescendantByName("Button_Main")));
    advance(0.5);
    EXPECT_NE(home_->getChildByName(game::poolString(97)), nullptr);
    home_->removeChildByName(game::poolString(97));

    while (game::farmPartsBuilt(0) < 11 && !HasFatalFailure()) build(map);
    build(map);  // part 12 completes the area: the info popup in its completed mode, no marker
    // The marker node itself must exist, as it is dereferenced here; what is missing is the reward
    // inside it.
    EXPECT_EQ(map->chapterScene()->getChildByName("Node_RewardMarker12")->getChildByName("skeleton_map_reward"),
              nullptr);
    EXPECT_TRUE(game::FarmBuildingInfoPopup::isCompleted);
    advance(0.5);
    EXPECT_NE(home_->getChildByName(game::poolString(5945)), nullptr);
}

TEST_F(FarmMapTest, InfoPopupBuildsOnceAndShowsTheNextRewards) {
    setStars(0);
    auto* map = openHome();
    ASSERT_NE(map, nullptr);
    const struct {
        int built, row;
    } rows[] = {{0, 0}, {1, 0}, {2, 1}, {11, 3}, {12, 4}, {24, 7}};
    // The argument is the number of parts built. The row moves on as soon as a rewarded part is
    // done: 1 built still shows row 0 with part 2 ahead, while 2 built shows row 1.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.built);
        EXPECT_EQ(game::FarmBuildingInfoPopup::rewardRow(r.built), r.row);
    }

    // One star short is the closest case that must be refused.
    setStars(game::getNextFarmBuildCost() - 1);
    auto* popup = game::openFarmBuildingInfoPopup(false);
    ASSERT_NE(popup, nullptr);
    advance(0.5);
    ASSERT_TRUE(testsupport::tapNode(popup->findDescendantByName("Button_Build")));
    EXPECT_NE(home_->getChildByName(game::FarmNotEnoughStarsPopup::kNodeName), nullptr);
    EXPECT_EQ(game::farmPartsBuilt(0), 0);
    home_->removeChildByName(game::FarmNotEnoughStarsPopup::kNodeName);

    setStars(game::getNextFarmBuildCost());
    testsupport::NotificationRecorder posts;
    // The same popup is tapped again, so a refusal must leave it open and its button usable.
    ASSERT_TRUE(testsupport::tapNode(popup->findDescendantByName("Button_Build")));
    testsupport::tapRefusedNode(popup->findDescendantByName("Button_Build"));
    EXPECT_EQ(game::villaStarCount(), 0);
    EXPECT_EQ(posts.count("farm_star_count_changed"), 1u);
    EXPECT_EQ(game::farmPartsBuilt(0), 1);
    advance(0.5);
    EXPECT_EQ(home_->getChildByName(game::poolString(5945)), nullptr);
    // The popup has already paid and counted the part, so the map's sequence may add neither a
    // charge nor a second part; the checks after four more seconds prove this.
    EXPECT_TRUE(map->isBuilding()) << "the map plays the part the popup paid for";
    advance(4);
    EXPECT_EQ(game::farmPartsBuilt(0), 1) << "one part for one charge";
    EXPECT_EQ(posts.count("farm_star_count_changed"), 1u);
}

TEST_F(FarmMapTest, InfoPopupHintShowsTheHintAndLeavesThePopupOpen) {
    auto* map = openHome();
    ASSERT_NE(map, nullptr);
    auto* popup = game::openFarmBuildingInfoPopup(false);
    ASSERT_NE(popup, nullptr);
    advance(0.5);
    ASSERT_TRUE(testsupport::tapNode(popup->findDescendantByName("Button_Hint")));
    EXPECT_FALSE(popup->isClosing()) << "the hint is not under the close button";
    advance(0.5);
    // Half a second is enough for the popup to be gone after a build, so finding it here shows
    // that it was not closing.
    EXPECT_NE(home_->getChildByName(game::poolString(5945)), nullptr);
}

}  // namespace
