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
#include "game/progress/progress_test_util.h"
#include "game/level/level_retry_popup.h"
#include "game/app/formats.h"
#include "game/app/popup.h"
#include "game/app/java_bridge.h"
#include "game/app/shared_popups.h"
#include "game/app/app_hooks.h"
#include "support/ui_helpers.h"

namespace game {
namespace {

// Enters real level screens, taps the HUD's buttons and reads the outcome from the coins, the
// inventory and the card table. Each booster button spends a held item first, then coins, and
// otherwise posts a request for the coin store. Tests set the balance to the exact price or one
// coin below it to hit those edges. Time passes only through step(), so anything animated needs
// one before it is checked.
class LevelHudTest : public progress_test::StateTest {
protected:
    void TearDown() override {
        // The running scene ends before the base class takes down the state that the scene uses.
        engine::Director::instance().end();
        StateTest::TearDown();
    }
    // Leaves the player with no items of kinds 0 to 2, so a booster tap costs coins unless the
    // test hands out an item. The returned pointer is good until the next scene replaces this one.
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
        // Ticks in frames of a sixtieth of a second, so timed actions run through their steps as
        // they would on screen.
        for (float t = 0; t < seconds; t += 1.0f / 60) engine::Director::instance().tick(1.0f / 60);
    }
    template <class T>
    T* widget(LevelScene* s, const char* holder, const char* name) {
        // The card-run bar hangs directly on the HUD, so its holder argument is ignored and
        // callers pass an empty one. Comparing with std::string compares the text and not the
        // pointers.
        engine::Node* h = name == std::string("CardRunBar") ? static_cast<engine::Node*>(s->hud())
                                                             : s->hud()->holder(holder);
        // Null when the holder is missing, or when no child has both this name and this type.
        return h ? dynamic_cast<T*>(h->getChildByName(name)) : nullptr;
    }
    // Plays the first playable table card; false when none.
    bool playOne(LevelScene* s) {
        const auto& cards = s->table().cards();
        for (int i = 0; i < static_cast<int>(cards.size()); ++i)
            if (s->table().canPlay(i)) return s->table().onTableCardTapped(i);
        return false;
    }
    // Adds the difference, which is negative when the balance has to go down.
    void setCoins(int n) { addCoins(n - getCoins()); }
};

TEST_F(LevelHudTest, UndoSpendsItemThenCoinsAndOpensTheStoreWhenShort) {
    LevelScene* s = enter(3);  // level 1 opens its card guide over the buttons
    auto* undo = widget<UndoButton>(s, "Node_Buttons", "UndoButton");
    ASSERT_NE(undo, nullptr);
    ASSERT_TRUE(undo->isShown());
    // Nothing to undo: no spend.
    setCoins(5000);
    // With 5000 coins the tap could be paid for, so an unchanged balance shows that the table is
    // asked before anything is spent.
    testsupport::tapNode(undo->button());
    EXPECT_EQ(getCoins(), 5000);

    // A held item goes first, and shows as the count with the price hidden.
    addItemCount(UndoButton::kItemKind, 1);
    // The item was added behind the button's back, so it must be told to read the count again.
    undo->refreshUndoButton();
    EXPECT_TRUE(undo->countLabel()->isVisible());
    EXPECT_FALSE(undo->priceHolder()->isVisible());
    ASSERT_TRUE(playOne(s));
    ASSERT_TRUE(s->table().canUndo());
    // Counted after the play, so an undo that worked shows one card more than this.
    const int left = s->table().cardsLeft();
    testsupport::tapNode(undo->button());
    EXPECT_EQ(getItemCount(UndoButton::kItemKind), 0);
    EXPECT_EQ(s->table().cardsLeft(), left + 1);
    // Paying with an item leaves the price step alone, so the first undo bought with coins still
    // costs undoCost(0).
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
    // One coin short of the second price, the closest balance that must still be refused.
    setCoins(undoCost(1) - 1);
    progress_test::PostRecorder posts({"show_coins_store"});
    testsupport::tapNode(undo->button());
    EXPECT_EQ(posts.posts.size(), 1u);
    // The play above took the table back to this count. A refused undo leaves it there, where a
    // completed one would give one more.
    EXPECT_EQ(s->table().cardsLeft(), left);
    EXPECT_EQ(getCoins(), undoCost(1) - 1);
}

TEST_F(LevelHudTest, AddCardsPaysRisingPricesAndHides) {
    LevelScene* s = enter(3);  // level 1 opens its card guide over the buttons
    auto* add = widget<AddCardsButton>(s, "Node_Buttons", "AddCardsButton");
    ASSERT_NE(add, nullptr);
    const std::size_t stock = s->table().stock().size();
    // Covers the first two draws exactly, so the balance after each tap shows which price was
    // charged.
    setCoins(drawCardCost(0) + drawCardCost(1));
    testsupport::tapNode(add->button());
    EXPECT_EQ(getCoins(), drawCardCost(1));
    // Each tap adds five cards to the stock. With the pile no longer empty, both this button and
    // the quit button go away.
    EXPECT_EQ(s->table().stock().size(), stock + 5);
    EXPECT_FALSE(add->isShown());
    auto* quit = widget<QuitLevelButton>(s, "Node_Buttons", "QuitLevelButton");
    ASSERT_NE(quit, nullptr);
    EXPECT_FALSE(quit->isShown());


    // The pile still has cards, so the button would not come back by itself; showing it by hand
    // allows another purchase.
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
    // Three taps of five cards each: two bought with coins and one paid with the item.
    EXPECT_EQ(s->table().stock().size(), stock + 15);
    EXPECT_FALSE(quit->isShown());

    // The drawn cards used up, the pile is empty again: both come back.
    for (int guard = 0; guard < 100 && !s->table().stock().empty(); ++guard) s->table().drawFromStock();
    EXPECT_TRUE(add->isShown());
    EXPECT_TRUE(quit->isShown());
}

TEST_F(LevelHudTest, QuitButtonOpensTheGiveUpPopupAndIgnoresTapsWhileTheTableIsLocked) {
    LevelScene* s = enter(3);
    auto* quit = widget<QuitLevelButton>(s, "Node_Buttons", "QuitLevelButton");
    ASSERT_NE(quit, nullptr);
    step(0.6f);
    ASSERT_TRUE(quit->isShown());
    EXPECT_FALSE(s->hud()->layout()->getChildByName("Button_Quit")->isVisible()) << "the widget takes its place";
    EXPECT_FLOAT_EQ(quit->root()->getScaleX(), 1.2f);
    // While the table is locked, a tap on quit must not open the popup. The same tap after
    // unlocking opens it, so the lock was the reason.
    s->table().isForbid = true;
    testsupport::tapNode(quit->button());
    EXPECT_EQ(s->getChildByName("LayerQuitLevel"), nullptr);
    s->table().isForbid = false;
    testsupport::tapNode(quit->button());
    EXPECT_NE(s->getChildByName("LayerQuitLevel"), nullptr);

    // The level lost and its popups gone: the table stays locked, and the widget's Quit leads home.
    s->removeChildByName("LayerQuitLevel");
    // Losing locks the table too, but here the tap must get through, or a player who has closed
    // the popups would be stuck on the level.
    s->showLose();
    s->removeChildByName("LayerLevelLose");
    ASSERT_TRUE(s->table().isForbid);
    ASSERT_TRUE(testsupport::tapNode(quit->button()));
    step(1.0f);
    EXPECT_STREQ(engine::Director::instance().getRunningScene()->typeName(), "HomeScene");
}

TEST_F(LevelHudTest, WildCardBecomesTheOpenTopAndTheLockIgnoresTaps) {
    LevelScene* s = enter(3);  // level 1 opens its card guide over the buttons
    auto* wild = widget<WildCardButton>(s, "Node_Buttons", "WildCardButton");
    ASSERT_NE(wild, nullptr);
    s->table().isForbid = true;
    // Exactly one wild card's price. The locked tap must leave it whole, and the first accepted
    // tap brings it to 0.
    setCoins(wildCost());
    testsupport::tapNode(wild->button());
    EXPECT_EQ(getCoins(), wildCost());
    s->table().isForbid = false;

    testsupport::tapNode(wild->button());
    step(1.5f);
    EXPECT_EQ(getCoins(), 0);
    ASSERT_FALSE(s->table().openPile().empty());
    EXPECT_TRUE(s->table().openPile().back().wild);

    // The balance is now 0, so the next tap can only ask for the coin store.
    progress_test::PostRecorder posts({"show_coins_store"});
    testsupport::tapNode(wild->button());
    EXPECT_EQ(posts.posts.size(), 1u);
}

TEST_F(LevelHudTest, CardRunFollowsTheTableAndPaysAFullBar) {
    // Fixes the random rolls, so the deal and the first reward are the same on each run.
    engine::Random::seed(5);
    LevelScene* s = enter(3);  // level 1 opens its card guide over the buttons
    auto* bar = widget<CardRunBar>(s, "", "CardRunBar");
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(currentCardRunBar(), bar);
    // Read from the run because the first cycle can have four slots (coins) or five (extra cards).
    const int n = bar->run().slots;
    EXPECT_EQ(bar->slot(n - 1)->isVisible(), true);
    // Only a bar shorter than the maximum has a spare slot to look at, and that one must be
    // hidden.
    if (n < card_run::kMaxSlots) {
        EXPECT_FALSE(bar->slot(n)->isVisible());
    }

    ASSERT_TRUE(playOne(s));
    EXPECT_EQ(bar->run().length, 1);
    // The run fills from the right, so the first card lands in slot n - 1.
    EXPECT_NE(bar->run().types[n - 1], 0);
    // Drawing from the stock instead of playing a table card breaks the run and empties its slot.
    ASSERT_TRUE(s->table().drawFromStock());
    EXPECT_EQ(bar->run().length, 0);
    EXPECT_EQ(bar->run().types[n - 1], 0);

    // Fill the bar from the hook level play calls; the reward is paid once.
    const std::size_t stock = s->table().stock().size();
    const int coins = getCoins();
    const int reward = bar->run().reward;
    // n cards of one suit fill the bar at the highest multiplier: 400 coins or 4 cards. The first
    // cycle never gives wild cards, so two outcomes are enough below.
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
    // Set before the level is entered so that the progress bar starts out with three markers.
    LevelStarProgress::starsCount = 3;
    LevelScene* s = enter(3);  // level 1 opens its card guide over the buttons
    EXPECT_EQ(getLevelStarProgressFlag(), 0);
    ASSERT_NE(getLevelStarProgress(), nullptr);
    EXPECT_FALSE(getLevelStarProgress()->root()->isVisible());
    // Markers count from 0, so the third of three sits at the far end of the bar.
    EXPECT_FLOAT_EQ(getLevelStarProgress()->starMarker(2)->getPositionX(), LevelStarProgress::kBarWidth);
    levelLinks().finishLevelStars();
    // No card has been played, yet finishing the level still gives one star.
    EXPECT_EQ(levelLinks().levelStars(), 1);
    // A second argument of 0 must give position 0.
    EXPECT_FLOAT_EQ(starMarkerX(100, 0), 0);

    auto* goal = widget<LevelGoalCounter>(s, "Node_Buttons", "LevelGoalCounter");
    ASSERT_NE(goal, nullptr);
    // Level 3 has a single table, which leaves nothing to count, so the counter stays hidden.
    ASSERT_EQ(tableCount(), 1);
    EXPECT_FALSE(goal->root()->isVisible());
    // A level of several tables shows it, once its file is loaded.
    s = enter(15);
    ASSERT_GT(tableCount(), 1);
    // Looked up again because entering level 15 replaced the scene that the earlier pointer
    // belonged to.
    goal = widget<LevelGoalCounter>(s, "Node_Buttons", "LevelGoalCounter");
    ASSERT_NE(goal, nullptr);
    EXPECT_TRUE(goal->root()->isVisible());
    EXPECT_EQ(goal->count(), tableCount());
    goal->setLevelGoalCount(3);
    goal->highlightLevelGoal(true);
    // The two pictures swap, so only one of them is visible at a time.
    EXPECT_TRUE(goal->highlightPicture()->isVisible());
    EXPECT_FALSE(goal->normalPicture()->isVisible());
    EXPECT_EQ(dynamic_cast<engine::ui::TextBMFont*>(goal->countLabel())->getString(), "x3");
}

TEST(LevelButtonRules, SpendAndPictures) {
    // The arguments are items held, price and coins. A held item wins even with no coins at all, a
    // balance equal to the price is enough, and one coin less is not.
    EXPECT_EQ(chooseBoosterSpend(1, 999, 0), BoosterSpend::Item);
    EXPECT_EQ(chooseBoosterSpend(0, 100, 100), BoosterSpend::Coins);
    EXPECT_EQ(chooseBoosterSpend(0, 101, 100), BoosterSpend::NeedCoins);
    EXPECT_EQ(wildCardPicture(4), "images/cards4/poker_back5.png");
    // Numbers outside the card sets, here 0 and 7, fall back to one shared picture.
    EXPECT_EQ(wildCardPicture(0), "although/nice_knapsack.png");
    EXPECT_EQ(wildCardPicture(7), "although/nice_knapsack.png");
    EXPECT_STREQ(cardRunSceneFile(9), "homework/gene_coffee.csb");
    EXPECT_STREQ(starProgressSceneFile(6), "boss/nest_hide.csb");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class BoosterSlotTest : public progress_test::StateTest {};

TEST_F(BoosterSlotTest, SlotsFollowUnlockHeldAndUnlimitedAndTapsToggleOrBuy) {
    // At level 14 boosters 5 and 6 are still locked; level 15, set further down, opens 5.
    setPlayerLevel(14);
    for (int kind = 3; kind <= 6; ++kind) addItemCount(kind, -getItemCount(kind));
    addUnlimitedItemTime(7, 600);  // the timer of booster 3
    addItemCount(4, 1);
    // Exactly the price of booster 5, so its purchase at the end must bring the balance to 0.
    addCoins(boosterSlotPrice(5) - getCoins());
    auto popup = Popup::create<LevelRetryPopup>();
    ASSERT_TRUE(popup);
    scene()->addChild(popup.get(), 1, "LayerLevelStart");
    advance(0.5);

    BoosterSlotButton* free = popup->slot(3);
    ASSERT_TRUE(free);
    // isSelect is indexed by kind minus 3, so booster 3 is entry 0, booster 4 is entry 1 and
    // booster 5 is entry 2.
    EXPECT_TRUE(popup->isSelect[0]) << "an unlimited booster counts as chosen";
    // The choice is made by the running timer, so the button is disabled and a tap cannot undo it.
    EXPECT_FALSE(free->button()->isEnabled());
    EXPECT_FALSE(free->face()->isVisible());
    EXPECT_TRUE(free->selectedMark()->isVisible());
    ASSERT_TRUE(free->unlimitedBadge()->isVisible());
    auto* left = dynamic_cast<engine::ui::Text*>(free->unlimitedBadge()->getChildByName("Text"));
    ASSERT_TRUE(left);
    EXPECT_EQ(left->getString(), formatDurationCompact(unlimitedItemTimeLeft(3)));

    BoosterSlotButton* held = popup->slot(4);
    EXPECT_TRUE(held->countBadge()->isVisible());
    EXPECT_FALSE(held->priceTag()->isVisible());
    testsupport::tapNode(held->button());
    EXPECT_TRUE(popup->isSelect[1]);
    // The tick takes the place of the count while the booster is chosen.
    EXPECT_TRUE(held->tick()->isVisible());
    EXPECT_FALSE(held->countBadge()->isVisible());
    testsupport::tapNode(held->button());
    EXPECT_FALSE(popup->isSelect[1]) << "a held booster toggles";

    for (int kind : {5, 6}) {
        SCOPED_TRACE(kind);
        BoosterSlotButton* locked = popup->slot(kind);
        EXPECT_FALSE(locked->button()->isEnabled()) << "unlocked from level " << boosterUnlockLevel(kind);
        // A locked booster's face is drawn at half opacity, 128 of 255, and shows no price.
        EXPECT_EQ(locked->face()->getOpacity(), 128);
        EXPECT_FALSE(locked->priceTag()->isVisible());
    }
    setPlayerLevel(15);
    // The slot does not notice the new level by itself; this makes it check the unlock again.
    popup->slot(5)->refresh();
    EXPECT_TRUE(popup->slot(5)->priceTag()->isVisible());
    testsupport::tapNode(popup->slot(5)->button());
    EXPECT_TRUE(popup->isSelect[2]) << "bought with coins";
    EXPECT_EQ(getCoins(), 0);
    // The purchase goes into the inventory and the slot is chosen in the same tap. Choosing does
    // not use the booster up, so one is still held.
    EXPECT_EQ(getItemCount(5), 1);
}

TEST_F(BoosterSlotTest, OpeningTheStartPopupShowsAnAllowedHouseAdOnce) {
    int ads = 0;
    // Counts how many ads are built. The function holds a reference to the local counter, so it
    // has to be removed before the test returns.
    setHouseAdPopupFactory([&ads] {
        ++ads;
        return engine::Node::create();
    });
    houseAdPending = true;
    auto popup = Popup::create<LevelRetryPopup>();
    ASSERT_TRUE(popup);
    scene()->addChild(popup.get(), 1, "LayerLevelStart");
    // The ad appears as soon as the start popup enters the scene, with no frame in between, and
    // the pending flag is cleared at the same moment.
    EXPECT_NE(scene()->getChildByName(HouseAdPopup::kNodeName), nullptr);
    EXPECT_FALSE(houseAdPending.load());
    advance(1.5);  // the scene's own check finds the flag cleared
    EXPECT_EQ(ads, 1);
    setHouseAdPopupFactory(nullptr);
}

}  // namespace
}  // namespace game
