// Farm produce: the run's time left, growth stages on the map, collecting and what it pays.
#include "game/farm/farm_produce_state.h"

#include "../progress/progress_test_util.h"
#include "engine/core/director.h"
#include "engine/scenefiles/timeline.h"
#include "game/app/home_scene.h"
#include "game/farm/farm_map_layer.h"
#include "game/farm/farm_map_state.h"
#include "game/progress/items/coins.h"
#include "support/ui_helpers.h"

namespace {

// Fixture that sets the farm up through its stored text and run end, then reads the result from
// the map's nodes and from the coins.
class FarmProduceTest : public progress_test::StateTest {
protected:
    void TearDown() override {
        home_ = nullptr;
        StateTest::TearDown();
    }
    // chapter: the current one; parts: built per chapter 0..4 (guides done).
    void setMap(int chapter, std::array<int, 5> parts) {
        // Writes the stored map text and loads it. The fields are 0, the chapter, 12, five part
        // counts, five flags that are 1 for chapters before the current one, and the five part
        // counts again: 18 in all. Chapter 1 with {24, 3, 0, 0, 0} gives the flags 1*0*0*0*0.
        std::string text = "0*" + std::to_string(chapter) + "*12";
        for (int p : parts) text += "*" + std::to_string(p);
        for (int c = 0; c < 5; ++c) text += c < chapter ? "*1" : "*0";
        for (int p : parts) text += "*" + std::to_string(p);
        store().setString("farm_layer_config", text);
        game::loadFarmMapConfig();
    }
    game::FarmMapLayer* openHome() {
        game::HomeScene::setEntryKind(0);
        home_ = game::createHomeScene();
        engine::Director::instance().replaceSceneNow(home_);
        return game::FarmMapLayer::current();
    }
    // Gives the timeline that animates one plot, or null if the plot, its scene or the timeline is
    // missing.
    static engine::Timeline* plotLine(game::FarmMapLayer* map, int part, int plot) {
        engine::Node* node = map->partNode(part)->getChildByName("Node_Plot" + std::to_string(plot));
        engine::Node* scene = node ? node->getChildByName("plot") : nullptr;
        return scene ? dynamic_cast<engine::Timeline*>(scene->getActionByTag(engine::kTimelineActionTag)) : nullptr;
    }
    std::size_t goodsInFlight() const {
        std::size_t n = 0;
        // Counts direct children of the home scene; the comparison adds 1 or 0.
        for (const auto& c : home_->getChildren()) n += c->getName() == "FarmGoods";
        return n;
    }
    // Writes the key directly, so it must come before the first read of the run's end in a
    // process.
    void endRunIn(std::int64_t seconds) { store().setInt64("farm_run_endtime", now() + seconds); }
    engine::RefPtr<game::HomeScene> home_;
};

TEST_F(FarmProduceTest, TimeLeftAndGrowthFrames) {
    EXPECT_EQ(game::farmProduceTimeLeft(), -1) << "missing";
    // A run lasts 7200 seconds, and 7201 left is more than a run can have, so it is treated like
    // one that has ended: -1 and the ripe frame 107. Above 3600 seconds the plot is at frame 66,
    // below it at 90.
    const struct {
        std::int64_t in, left;
        int frame;
    } cases[] = {{-5, -1, 107}, {0, -1, 107}, {7200, 7200, 66}, {7201, -1, 107}, {3601, 3601, 66}, {3599, 3599, 90}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        freshState();  // the run's end is read once per process
        endRunIn(c.in);
        EXPECT_EQ(game::farmProduceTimeLeft(), c.left);
        EXPECT_EQ(game::farmPlotFrame(c.left), c.frame);
    }
    game::restartFarmProduceRun();
    EXPECT_EQ(game::farmProduceTimeLeft(), 7200);
    game::setFarmProduceRipeNow();
    EXPECT_EQ(game::farmProduceTimeLeft(), -1);
    EXPECT_EQ(store().getInt64("farm_run_endtime"), now());
    EXPECT_EQ(game::farmGoodsPicture(12), game::farmGoodsPicture(0));
}

TEST_F(FarmProduceTest, PlotsGrowOnceThenRipenOnceAndTheMarkerLoops) {
    // The field is the part at index 4, so five parts is the smallest count that has one.
    setMap(0, {5, 0, 0, 0, 0});
    endRunIn(3601);
    auto* map = openHome();
    ASSERT_NE(map, nullptr);
    advance(2);
    EXPECT_EQ(plotLine(map, 4, 1)->getCurrentFrame(), 66) << "3,601 s left: planted";
    advanceClock(3);
    // Just over a second, so the map has a chance to notice the moved clock.
    advance(1.1);
    // The end frame tells which stretch is playing, however far the animation has got.
    EXPECT_EQ(plotLine(map, 4, 1)->getEndFrame(), 90) << "below 3,600 s: half grown";
    EXPECT_FALSE(map->fieldMarker(0)->findDescendantByName("Button_Collect")->isVisible());
    advanceClock(3600);
    advance(1.1);
    EXPECT_EQ(plotLine(map, 4, 1)->getEndFrame(), 107);
    auto* marker = dynamic_cast<engine::Timeline*>(
        map->fieldMarker(0)->getChildren()[0]->getActionByTag(engine::kTimelineActionTag));
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->isLooping());
    // Parked before the end on purpose: if the ripening were started again, the frame would not
    // still be 100 two seconds later.
    plotLine(map, 4, 1)->gotoFrameAndPause(100);
    advance(2);
    EXPECT_EQ(plotLine(map, 4, 1)->getCurrentFrame(), 100) << "ripened once only";
}

TEST_F(FarmProduceTest, CollectPaysByChapterAndFieldsAndRestartsTheRun) {
    const struct {
        int chapter;
        std::array<int, 5> parts;
        int coins;
    } cases[] = {
        {0, {5, 0, 0, 0, 0}, 2000},
        {0, {16, 0, 0, 0, 0}, 2200},
        {4, {24, 26, 28, 28, 15}, 3800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coins);
        // Lets go of the previous case's scene before its state is changed.
        home_ = nullptr;
        // The previous case's collection restarted the run, so it has to be made ripe again.
        game::setFarmProduceRipeNow();
        setMap(c.chapter, c.parts);
        auto* map = openHome();
        ASSERT_NE(map, nullptr);
        advance(2.2);
        // The map opens on the next part to build: a finger drags the field into view first.
        engine::Node* collect = map->fieldMarker(0)->findDescendantByName("Button_Collect");
        ASSERT_NE(collect, nullptr);
        const engine::Vec2 mid{640, 360};
        // Drags by the button's distance from the middle: with the button at x = 900 the finger
        // goes from 640 to 380, and the map carries the button 260 to the left.
        testsupport::drag(mid, mid + (mid - testsupport::worldCentre(collect)), 8);
        // Waits until the map has come to rest, so the button stays where the tap aims. The limit
        // of 600 frames keeps a map that never rests from hanging the test.
        for (int i = 0; i < 600 && map->isMoving(); ++i) advanceFrames(1);
        const int before = game::getCoins();
        ASSERT_TRUE(testsupport::tapNode(collect));
        EXPECT_EQ(game::getCoins(), before + c.coins) << "paid with the run's restart";
        EXPECT_EQ(game::farmProduceTimeLeft(), 7200);
        EXPECT_TRUE(game::isFarmMapTouchLocked());
        EXPECT_GT(goodsInFlight(), 0u);
        if (c.chapter == 0) {
            EXPECT_LE(goodsInFlight(), 28u) << "chapter 0 sends nothing from outside the screen";
        }
        bool gainShown = false;
        // The coin label comes and goes, so it is looked for every 0.1 seconds over six seconds
        // instead of once at the end.
        for (int i = 0; i < 60; ++i) {
            advance(0.1);
            gainShown = gainShown || home_->getChildByName("FarmCoinGain");
        }
        EXPECT_TRUE(gainShown);
        EXPECT_EQ(game::getCoins(), before + c.coins) << "once";
        EXPECT_FALSE(game::isFarmMapTouchLocked());
        EXPECT_EQ(goodsInFlight(), 0u);
    }
}

TEST_F(FarmProduceTest, NothingCollectedPaysNothingAndOtherChaptersSendGoods) {
    // Two parts leave the field at index 4 unbuilt, so there is nothing to collect.
    setMap(0, {2, 0, 0, 0, 0});
    auto* map = openHome();
    ASSERT_NE(map, nullptr);
    advance(1);
    const int before = game::getCoins();
    // Called directly, without a marker button. A run started by mistake would show 7200 below
    // instead of -1.
    map->collectFarmProduce();
    advance(3);
    EXPECT_EQ(game::getCoins(), before);
    EXPECT_EQ(game::farmProduceTimeLeft(), -1) << "the run is left as it was";

    // Chapter 2 shown while chapter 3 runs with its first field: 40 goods from each side.
    setMap(3, {24, 26, 28, 3, 0});
    game::setFarmShownChapter(2);
    map->buildFarmMap(true, 0);
    map->collectFarmProduce();
    // 40 from each of two sides makes 80.
    EXPECT_GE(goodsInFlight(), 80u);
    EXPECT_EQ(game::getCoins(), before + game::farmCollectCoins(2, true));
}

}  // namespace
