// A won level as the running game books it: the level chest counts it, the home scene flies its
// star into the star chest, and a star in flight when the app is killed flies again, once.
#include "engine/core/director.h"
#include "game/app/home_scene.h"
#include "game/level/card_table.h"
#include "game/level/level_flow.h"
#include "game/progress/chests/level_chest_state.h"
#include "support/game_test.h"

namespace {

using namespace game;

class WonLevelChestsTest : public testsupport::GameTest {
protected:
    void enterHome() {
        HomeScene::setEntryKind(1);
        auto home = createHomeScene();
        ASSERT_TRUE(home);
        engine::Director::instance().replaceSceneNow(home);
    }
};

TEST_F(WonLevelChestsTest, WinCountsTheLevelChestAndTheHomeSceneFliesTheStarOnce) {
    useStoreFile();
    setPlayerLevel(5);
    CardTable table;
    winLevel(table, 5);
    EXPECT_EQ(levelChestLevel(), 1);
    EXPECT_EQ(pendingChestStars(), 1);
    EXPECT_EQ(starChestStars(), 0) << "the star counts when it arrives";

    enterHome();
    advance(0.3);
    EXPECT_EQ(starChestStars(), 0) << "still in flight";
    relaunch();  // killed while the star flies
    EXPECT_EQ(pendingChestStars(), 1);
    EXPECT_EQ(starChestStars(), 0);

    enterHome();
    advance(3);
    EXPECT_EQ(starChestStars(), 1);
    EXPECT_EQ(pendingChestStars(), 0);
    enterHome();
    advance(3);
    EXPECT_EQ(starChestStars(), 1) << "a star flies once";
    EXPECT_EQ(levelChestLevel(), 1);
}

TEST_F(WonLevelChestsTest, LeavingHomeMidFlightStillCountsTheStar) {
    setPlayerLevel(5);
    CardTable table;
    winLevel(table, 5);
    enterHome();
    advance(0.6);
    engine::Director::instance().replaceSceneNow(engine::Scene::create());
    EXPECT_EQ(starChestStars(), 1);
    EXPECT_EQ(pendingChestStars(), 0);
}

}  // namespace
