// The auto-player's choice of move and its booking of a level's end.
#include "game/level/auto_player.h"

#include "game/level/level_flow.h"
#include "level_fixture.h"

namespace game::test {
namespace {

class AutoPlayerTest : public LevelTest {};

TEST_F(AutoPlayerTest, PlaysNormalCardsBeforeWildOnesAndDrawsWhenStuck) {
    // A wild card and a normal card, both free; the wild top lets either play.
    CardTable t;
    ASSERT_TRUE(t.deal(parsed(levelJson({card(0, 0, 0, 5), card(300, 0, 0)}, 3))));
    t.flyWildBoosterCard({});
    EXPECT_EQ(pickAutoplayMove(t), 1);
    ASSERT_TRUE(t.onTableCardTapped(1));
    ASSERT_TRUE(t.onTableCardTapped(0));
    EXPECT_EQ(pickAutoplayMove(t), kAutoNone);  // won

    CardTable stuck;
    ASSERT_TRUE(stuck.deal(parsed(levelJson({card(0, 0, 0, 22, ",\"lock\":9")}, 3))));
    EXPECT_EQ(pickAutoplayMove(stuck), kAutoDraw);
    stuck.isForbid = true;
    EXPECT_EQ(pickAutoplayMove(stuck), kAutoNone);
}

TEST_F(AutoPlayerTest, PlaysStoredLevelToItsEnd) {
    const AutoplayResult r = autoplayLevel();
    ASSERT_TRUE(r.loaded);
    EXPECT_EQ(r.level, 1);
    EXPECT_EQ(playerLevel(), r.won ? 2 : 1);
    EXPECT_NE(r.text().find(r.won ? "won" : "lost"), std::string::npos);
}

TEST_F(AutoPlayerTest, MissingLevelFileDealsNothingAndBooksNothing) {
    hideLevelFiles();
    setPlayerLevel(4599);
    const AutoplayResult r = autoplayLevel();
    EXPECT_FALSE(r.loaded);
    EXPECT_EQ(playerLevel(), 4599);
    EXPECT_EQ(r.text(), "level 4599: no level file");
    EXPECT_TRUE(logged("level 4599"));
}

}  // namespace
}  // namespace game::test
