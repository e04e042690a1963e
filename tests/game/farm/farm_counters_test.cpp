// Farm counters: the experience display rule and bound counters following the record's posts.
#include "game/farm/farm_counters.h"

#include "../progress/progress_test_util.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/farm/farm_state.h"

namespace {

using FarmCountersTest = progress_test::StateTest;

TEST_F(FarmCountersTest, ExperienceDisplayCapsPastTheNeed) {
    const struct {
        int level, exp;
        const char *levelText, *progress;
        float percent;
    } cases[] = {
        {0, 0, "1", "0/20", 0},
        {0, 5, "1", "5/20", 25},
        {0, 20, "1", "20/20", 100},
        {0, 25, "1", "20/20", 100},
        {19, 1000, "20", "1000/4000", 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exp);
        const auto d = game::farmExpDisplay(c.level, c.exp);
        EXPECT_EQ(d.level, c.levelText);
        EXPECT_EQ(d.progress, c.progress);
        EXPECT_FLOAT_EQ(d.percent, c.percent);
    }
    // A damaged level whose need is not positive shows no share rather than dividing by it.
    EXPECT_FLOAT_EQ(game::farmExpDisplay(-100, -60000).percent, 0);
}

TEST_F(FarmCountersTest, BoundCountersFollowEveryChangeAndLeaveWithTheirParent) {
    game::initFarmData();
    auto parent = engine::Node::create();
    auto cashA = engine::ui::Text::create();
    auto cashB = engine::ui::Text::create();
    auto level = engine::ui::Text::create();
    auto progress = engine::ui::Text::create();
    auto bar = engine::ui::LoadingBar::create();
    game::bindFarmCashCounter(parent.get(), cashA.get());
    game::bindFarmCashCounter(parent.get(), cashB.get());
    game::bindFarmExpCounter(parent.get(), level.get(), progress.get(), bar.get());
    EXPECT_EQ(cashA->getString(), "100");
    EXPECT_EQ(level->getString(), "1");
    EXPECT_EQ(progress->getString(), "0/20");

    game::addFarmCash(-10);
    EXPECT_EQ(cashA->getString(), "90");
    EXPECT_EQ(cashB->getString(), "90");
    game::addFarmExp(10);
    EXPECT_EQ(progress->getString(), "10/20");
    EXPECT_FLOAT_EQ(bar->getPercent(), 50);
    game::addFarmExp(15);  // past 20: level 2 with 5 left over
    EXPECT_EQ(level->getString(), "2");
    EXPECT_EQ(progress->getString(), "5/100");

    EXPECT_EQ(cashA->getString(), "100");  // level 1's 10 cash, paid at once away from home

    parent->removeAllChildren(true);
    parent = nullptr;
    game::addFarmCash(5);  // the counters are gone with their parent
    EXPECT_EQ(cashA->getString(), "100");
}

}  // namespace
