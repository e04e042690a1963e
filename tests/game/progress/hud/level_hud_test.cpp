// The level HUD's booster buttons, card-run bar, star progress and table counter on a real level screen.
#include <gtest/gtest.h>

#include "engine/core/director.h"
#include "engine/platform/random.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/level/card_table.h"
#include "game/level/level_file.h"
#include "game/level/level_flow.h"
#include "game/level/level_links.h"
#include "game/level/level_scene.h"
#include "game/progress/hud/card_run_bar.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/hud/level_buttons.h"
#include "game/progress/hud/level_counters.h"
#include "game/progress/hud/star_progress.h"
#include "game/progress/progress_test_util.h"
#include "support/ui_helpers.h"

namespace game {
namespace {

class LevelHudTest : public progress_test::StateTest {
protected:
    void TearDown() override {
        engine::Director::instance().end();
        StateTest::TearDown();
    }
    LevelScene* enter(int level) {
        for (int kind = 0; kind < 3; ++kind) addItemCount(kind, -getItemCount(kind));  // a new player holds some
        setPlayerLevel(level);
        auto scene = LevelScene::create();
        EXPECT_TRUE(scene);
        engine::Director::instance().replaceSceneNow(scene);
        step(0.5f);
        return scene.get();
    }
    void step(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) engine::Director::instance().tick(1.0f / 60);
    }
    template <class T>
    T* widget(LevelScene* s, const char* holder, const char* name) {
        engine::Node* h = name == std::string("CardRunBar") ? static_cast<engine::Node*>(s->hud())
                                                             : s->hud()->holder(holder);
        return h ? dynamic_cast<T*>(h->getChildByName(name)) : nullptr;
    }
    // Plays the first playable table card; false when none.
    bool playOne(LevelScene* s) {
        const auto& cards = s->table().cards();
        for (int i = 0; i < static_cast<int>(cards.size()); ++i)
            if (s->table().canPlay(i)) return s->table().onTableCardTapped(i);
        return false;
    }
    void setCoins(int n) { addCoins(n - getCoins()); }
};

TEST_F(LevelHudTest, UndoSpendsItemThenCoinsAndOpensTheStoreWhenShort) {
    LevelScene* s = enter(3);  // level 1 opens its card guide over the buttons
    auto* undo = widget<UndoButton>(s, "Node_Buttons", "UndoButton");
    ASSERT_NE(undo, nullptr);
    ASSERT_TRUE(undo->isShown());
    // Nothing to undo: no spend.
    setCoins(5000);
    testsupport::tapNode(undo->button());
    EXPECT_EQ(getCoins(), 5000);

    // A held item goes first, and shows as the count with the price hidden.
    addItemCount(UndoButton::kItemKind, 1);
    undo->refreshUndoButton();
    EXPECT_TRUE(undo->countLabel()->isVisible());
    EXPECT_FALSE(undo->priceHolder()->isVisible());
    ASSERT_TRUE(playOne(s));
    ASSERT_TRUE(s->table().canUndo());
    const int left = s->table().cardsLeft();
    testsupport::tapNode(undo->button());
    EXPECT_EQ(getItemCount(UndoButton::kItemKind), 0);
    EXPECT_EQ(s->table().cardsLeft(), left + 1);
    EXPECT_EQ(undo->undoIndex(), 0);
    EXPECT_EQ(getCoins(), 5000);

    // Exactly the price: the undo is done and the balance is 0.
    ASSERT_TRUE(playOne(s));
    setCoins(undoCost(0));
    testsupport::tapNode(undo->button());
    EXPECT_EQ(s->table().cardsLeft(), left + 1);
    EXPECT_EQ(getCoins(), 0);
    EXPECT_EQ(undo->undoIndex(), 1);
    EXPECT_FALSE(undo->countLabel()->isVisible());
    EXPECT_TRUE(undo->priceHolder()->isVisible());

    // Short of the next price: the coin store, and the table unchanged.
    ASSERT_TRUE(playOne(s));
    setCoins(undoCost(1) - 1);
    progress_test::PostRecorder posts({"show_coins_store"});
    testsupport::tapNode(undo->button());
    EXPECT_EQ(posts.posts.size(), 1u);
    EXPECT_EQ(s->table().cardsLeft(), left);
    EXPECT_EQ(getCoins(), undoCost(1) - 1);
}

TEST_F(LevelHudTest, AddCardsPaysRisingPricesAndHides) {
    LevelScene* s = enter(3);  // level 1 opens its card guide over the buttons
    auto* add = widget<AddCardsButton>(s, "Node_Buttons", "AddCardsButton");
    ASSERT_NE(add, nullptr);
    const std::size_t stock = s->table().stock().size();
    setCoins(drawCardCost(0) + drawCardCost(1));
    testsupport::tapNode(add->button());
    EXPECT_EQ(getCoins(), drawCardCost(1));
    EXPECT_EQ(s->table().stock().size(), stock + 5);
    EXPECT_FALSE(add->isShown());
    EXPECT_FALSE(s->hud()->layout()->getChildByName("Button_Quit")->isVisible());

    add->showAddCardsButton();
    step(0.5f);
    addItemCount(AddCardsButton::kItemKind, 1);
    testsupport::tapNode(add->button());
    EXPECT_EQ(add->drawIndex(), 1);  // a held item does not advance the price
    EXPECT_EQ(getCoins(), drawCardCost(1));

    add->showAddCardsButton();
    step(0.5f);
    testsupport::tapNode(add->button());
    EXPECT_EQ(getCoins(), 0);
    EXPECT_EQ(add->drawIndex(), 2);
    EXPECT_EQ(s->table().stock().size(), stock + 15);
}

TEST_F(LevelHudTest, WildCardBecomesTheOpenTopAndTheLockIgnoresTaps) {
    LevelScene* s = enter(3);  // level 1 opens its card guide over the buttons
    auto* wild = widget<WildCardButton>(s, "Node_Buttons", "WildCardButton");
    ASSERT_NE(wild, nullptr);
    s->table().isForbid = true;
    setCoins(wildCost());
    testsupport::tapNode(wild->button());
    EXPECT_EQ(getCoins(), wildCost());
    s->table().isForbid = false;

    testsupport::tapNode(wild->button());
    step(1.5f);
    EXPECT_EQ(getCoins(), 0);
    ASSERT_FALSE(s->table().openPile().empty());
    EXPECT_TRUE(s->table().openPile().back().wild);

    progress_test::PostRecorder posts({"show_coins_store"});
    testsupport::tapNode(wild->button());
    EXPECT_EQ(posts.posts.size(), 1u);
}

TEST_F(LevelHudTest, CardRunFollowsTheTableAndPaysAFullBar) {
    engine::Random::seed(5);
    LevelScene* s = enter(3);  // level 1 opens its card guide over the buttons
    auto* bar = widget<CardRunBar>(s, "", "CardRunBar");
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(currentCardRunBar(), bar);
    const int n = bar->run().slots;
    EXPECT_EQ(bar->slot(n - 1)->isVisible(), true);
    if (n < card_run::kMaxSlots) {
        EXPECT_FALSE(bar->slot(n)->isVisible());
    }

    ASSERT_TRUE(playOne(s));
    EXPECT_EQ(bar->run().length, 1);
    EXPECT_NE(bar->run().types[n - 1], 0);
    ASSERT_TRUE(s->table().drawFromStock());
    EXPECT_EQ(bar->run().length, 0);
    EXPECT_EQ(bar->run().types[n - 1], 0);

    // Fill the bar from the hook level play calls; the reward is paid once.
    const std::size_t stock = s->table().stock().size();
    const int coins = getCoins();
    const int reward = bar->run().reward;
    for (int i = 0; i < n; ++i) levelLinks().advanceCardRun(0);
    step(2.0f);
    if (reward == card_run::kCoinsReward) {
        EXPECT_EQ(getCoins(), coins + 400);
    } else {
        EXPECT_EQ(s->table().stock().size(), stock + 4);
    }
    EXPECT_EQ(bar->run().cycle, 1);
    EXPECT_EQ(bar->run().length, 0);
    EXPECT_TRUE(bar->rewardPicture()->isVisible());
}

TEST_F(LevelHudTest, StarsAndTableCounter) {
    LevelStarProgress::starsCount = 3;
    LevelScene* s = enter(3);  // level 1 opens its card guide over the buttons
    EXPECT_EQ(getLevelStarProgressFlag(), 0);
    ASSERT_NE(getLevelStarProgress(), nullptr);
    EXPECT_FALSE(getLevelStarProgress()->root()->isVisible());
    EXPECT_FLOAT_EQ(getLevelStarProgress()->starMarker(2)->getPositionX(), LevelStarProgress::kBarWidth);
    levelLinks().finishLevelStars();
    EXPECT_EQ(levelLinks().levelStars(), 1);
    EXPECT_FLOAT_EQ(starMarkerX(100, 0), 0);

    auto* goal = widget<LevelGoalCounter>(s, "Node_Buttons", "LevelGoalCounter");
    ASSERT_NE(goal, nullptr);
    ASSERT_EQ(tableCount(), 1);
    EXPECT_FALSE(goal->root()->isVisible());
    // A level of several tables shows it, once its file is loaded.
    s = enter(15);
    ASSERT_GT(tableCount(), 1);
    goal = widget<LevelGoalCounter>(s, "Node_Buttons", "LevelGoalCounter");
    ASSERT_NE(goal, nullptr);
    EXPECT_TRUE(goal->root()->isVisible());
    EXPECT_EQ(goal->count(), tableCount());
    goal->setLevelGoalCount(3);
    goal->highlightLevelGoal(true);
    EXPECT_TRUE(goal->highlightPicture()->isVisible());
    EXPECT_FALSE(goal->normalPicture()->isVisible());
    EXPECT_EQ(dynamic_cast<engine::ui::TextBMFont*>(goal->countLabel())->getString(), "x3");
}

TEST(LevelButtonRules, SpendAndPictures) {
    EXPECT_EQ(chooseBoosterSpend(1, 999, 0), BoosterSpend::Item);
    EXPECT_EQ(chooseBoosterSpend(0, 100, 100), BoosterSpend::Coins);
    EXPECT_EQ(chooseBoosterSpend(0, 101, 100), BoosterSpend::NeedCoins);
    EXPECT_EQ(wildCardPicture(4), "images/cards4/poker_back5.png");
    EXPECT_EQ(wildCardPicture(0), "although/nice_knapsack.png");
    EXPECT_EQ(wildCardPicture(7), "although/nice_knapsack.png");
    EXPECT_STREQ(cardRunSceneFile(9), "homework/gene_coffee.csb");
    EXPECT_STREQ(starProgressSceneFile(6), "boss/nest_hide.csb");
}

}  // namespace
}  // namespace game
