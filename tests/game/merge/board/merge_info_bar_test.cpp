// The item info bar under the merge board: its panels, the skip cost, selling, skipping and the bubble's video.
#include "game/merge/board/merge_info_bar.h"

#include "../../progress/progress_test_util.h"
#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/game_clock.h"
#include "game/app/home_scene.h"
#include "game/app/java_bridge.h"
#include "game/app/text_tables.h"
#include "game/merge/board/merge_board_panel.h"
#include "game/merge/board/merge_bubbles.h"
#include "game/merge/event/merge_event_screen.h"
#include "game/merge/event/merge_event_state.h"
#include "game/merge/board/merge_side_widgets.h"
#include "game/merge/items/merge_state.h"
#include "game/progress/items/coins.h"
#include "support/ui_helpers.h"

namespace {

using game::InfoPanel;

// The fixture stores a small board, opens the real merge screen on it and keeps the info bar that
// the screen creates. Tests then pick an item, by calling the bar or by tapping the board, and
// check which panel the bar chose and what its texts say. The buttons in those panels are tapped
// to check what they change: coins, rubies, generator charges and the bubble. Screen and bar read
// the same stored state, so settings and board have to be stored before the screen opens.
class MergeInfoBarTest : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        allowLog("is not built yet");
        allowLog("missing from catalog");
        store().setInt("card_level", 40);
        store().setInt("merge_guide", 3);
        store().setInt("merge_storage_guide", 2);
        store().setInt("merge_order_guide", 9);
        store().setInt("merge_build_guide", 9);
        store().setInt("daily_time_day", 165);
        game::mergeEventSecondsLeft();
        game::MergeCells all{};
        // Each row is column, row, kind, level, so {4, 0, 22, 7} puts kind 22 at level 7 in column
        // 4. Cells not listed stay zero, which is an empty cell. Columns 2 and 3 hold the same
        // generator on purpose: one stays charged, the other is put on cooldown.
        const std::array<int, 4> cells[] = {{0, 0, 24, 4}, {1, 0, 24, 3}, {2, 0, 17, 1}, {3, 0, 17, 1}, {4, 0, 22, 7}, {5, 0, 3, 2}};
        for (const auto& c : cells) {
            auto& cell = all[static_cast<std::size_t>(game::mergeCellIndex(c[0], c[1]))];
            cell.kind = c[2];
            cell.level = c[3];
        }
        store().setString("merge_plate", game::formatBoardRecord(all));
        home = game::createHomeScene();
        engine::Director::instance().replaceSceneNow(home);
        game::openMergeEventScreen(home.get());
        // The screen needs this time to open; the bar is fetched only afterwards because it
        // belongs to that screen.
        advance(1.2);
        bar = game::MergeItemInfoBar::current();
    }
    game::MergeBoardItem* at(int c, int r) { return game::MergeBoardPanel::instance()->itemAt(c, r); }
    void select(int c, int r) { bar->selectInfoBarItem(at(c, r), c, r); }
    // Gives "?" when the child is missing or is not a text, so a wrong name fails the comparison
    // instead of reading through a null pointer.
    std::string text(InfoPanel p, const char* name) {
        auto* t = dynamic_cast<engine::ui::Text*>(bar->panel(p)->getChildByName(name));
        return t ? t->getString() : "?";
    }
    engine::RefPtr<game::HomeScene> home;
    // Borrowed from the open screen and not owned; home keeps the scene that holds it alive.
    game::MergeItemInfoBar* bar = nullptr;
};

TEST_F(MergeInfoBarTest, PanelsBySelection) {
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->shownPanel(), InfoPanel::Plain);
    EXPECT_EQ(text(InfoPanel::Plain, "Text_Title"), game::localizedString(390));
    EXPECT_FALSE(bar->root()->getChildByName("Panel_Header")->isVisible());

    game::MergeBoardItem* empty = at(3, 0);
    // The state is copied, changed and set back as a whole. No charges together with a ready time
    // two hours ahead is what makes the generator a cooling one.
    game::MergeGeneratorState cooling = empty->generatorState();
    cooling.charges = 0;
    cooling.readyTime = game::gameClockSeconds() + 7200;
    empty->setGeneratorState(cooling);
    struct Case {
        int c;
        InfoPanel panel;
    };
    // Columns 2 and 3 differ only in the generator state set above, so Plain against Cooldown
    // shows that the panel follows the charges and not the kind.
    for (const Case k : {Case{0, InfoPanel::Wild}, Case{1, InfoPanel::Item}, Case{2, InfoPanel::Plain}, Case{3, InfoPanel::Cooldown},
                         Case{4, InfoPanel::Coins}, Case{5, InfoPanel::Item}}) {
        select(k.c, 0);
        EXPECT_EQ(bar->shownPanel(), k.panel) << k.c;
        EXPECT_TRUE(bar->panel(k.panel)->isVisible());
    }
    select(4, 0);
    // The spaces around the number keep 100 or 210 from matching.
    EXPECT_NE(text(InfoPanel::Coins, "Text_Reward").find(" 10 "), std::string::npos);
    select(1, 0);
    EXPECT_EQ(text(InfoPanel::Item, "Text_Price"), "80");
    select(3, 0);
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(bar->panel(InfoPanel::Cooldown)->getChildByName("Button_Skip")->getChildByName("Text"))->getString(), "5");

    // A bubbled item: two freed by video today → buy panel; the next day → the video panel.
    at(5, 0)->setBubble(true, true, 60);
    // A static flag that outlives the test, so it is put back to false at the end.
    game::RewardedVideoState::videoReady = true;
    // The freed count holds only for the day stored beside it. With today's day the 2 stands and
    // the video is no longer offered.
    game::setMergeConfig(game::kMergeVideoFreedDaySlot, game::clockDayOfYear());
    game::setMergeConfig(game::kMergeVideoFreedSlot, 2);
    select(5, 0);
    EXPECT_EQ(bar->shownPanel(), InfoPanel::BubbleBuy);
    // 86400 s is one full day, so the stored day no longer matches. The refresh, without a new
    // selection, then sets the count back to 0 and offers the video again.
    advanceClock(86400);
    bar->refreshItemInfoBar();
    EXPECT_EQ(bar->shownPanel(), InfoPanel::BubbleVideo);
    EXPECT_EQ(game::getMergeConfig(game::kMergeVideoFreedSlot), 0);
    game::RewardedVideoState::videoReady = false;
}

TEST_F(MergeInfoBarTest, ATapOnABoardCellShowsItInTheBar) {
    // Through the real board: the tap selects the cell, and the bar shows the item with its header.
    const auto tapCell = [this](int c, int r) { testsupport::tapAt(at(c, r)->convertToWorldSpace({0, 0})); };
    tapCell(1, 0);
    advance(0.1);
    EXPECT_EQ(bar->shownPanel(), InfoPanel::Item);
    EXPECT_TRUE(bar->root()->getChildByName("Panel_Header")->isVisible());
    // Goes straight from one item to another, with no empty selection between, so the header must
    // stay while the panel changes.
    tapCell(4, 0);
    advance(0.1);
    EXPECT_EQ(bar->shownPanel(), InfoPanel::Coins);
    EXPECT_TRUE(bar->root()->getChildByName("Panel_Header")->isVisible());
}

TEST_F(MergeInfoBarTest, SkipCost) {
    // The expected costs follow price * left / cooldown: 5500 of 10000 s at 10 is 5.5 and gives 5,
    // while 5600 s is 5.6 and gives 6. A cooldown of 0 must be caught before it is used as a
    // divisor.
    struct Case {
        std::int64_t left;
        int cooldown, price, cost;
    };
    // 7200 of 14400 s at 10 → 5; 100 s → 0; tenths 5 stay, 6 round up; a past ready time or no cooldown → 0.
    for (const Case c : {Case{7200, 14400, 10, 5}, Case{100, 14400, 10, 0}, Case{5500, 10000, 10, 5}, Case{5600, 10000, 10, 6},
                         Case{-300, 14400, 10, 0}, Case{500, 0, 10, 0}})
        EXPECT_EQ(game::mergeSkipCost(c.left, c.cooldown, c.price), c.cost) << c.left << " " << c.cooldown;

    // The same rule reached through an item: no charges left, but the ready time passed 50 s ago,
    // so there is nothing to pay for.
    game::MergeBoardItem* gen = at(3, 0);
    game::MergeGeneratorState past = gen->generatorState();
    past.charges = 0;
    past.readyTime = game::gameClockSeconds() - 50;
    gen->setGeneratorState(past);
    EXPECT_EQ(game::rechargeSkipCost(*gen), 0);
}

TEST_F(MergeInfoBarTest, SellAndSkipByTheBarsButtons) {
    const int coins = game::getCoins();
    select(1, 0);
    advance(0.2);
    ASSERT_TRUE(testsupport::tapNode(bar->panel(InfoPanel::Item)->getChildByName("Button_Sell")));
    // Checked before any time passes: the sale pays at the tap, at the price of 80 that the panel
    // shows.
    EXPECT_EQ(game::getCoins(), coins + 80);
    EXPECT_EQ(at(1, 0)->kind(), 0);
    EXPECT_EQ(bar->shownPanel(), InfoPanel::Plain);
    advance(3);
    EXPECT_EQ(game::getCoins(), coins + 80);  // the coins only flew

    game::MergeBoardItem* gen = at(3, 0);
    game::MergeGeneratorState cooling = gen->generatorState();
    cooling.charges = 0;
    cooling.readyTime = game::gameClockSeconds() + 7200;
    gen->setGeneratorState(cooling);
    // Exactly the price of the skip, so a count of 0 afterwards proves that the five were taken
    // once.
    game::addMergeRubies(5);
    select(3, 0);
    advance(0.2);
    ASSERT_TRUE(testsupport::tapNode(bar->panel(InfoPanel::Cooldown)->getChildByName("Button_Skip")));
    EXPECT_EQ(game::mergeRubyCount(), 0);
    // The skip refills the generator to the full charges of its row, and a charged generator has
    // only the plain panel.
    EXPECT_EQ(gen->generatorState().charges, gen->generatorRow()->charges);
    EXPECT_EQ(bar->shownPanel(), InfoPanel::Plain);
}

TEST_F(MergeInfoBarTest, BubbleVideoFreesTheItemOnce) {
    at(5, 0)->setBubble(true, true, 60);
    game::RewardedVideoState::videoReady = true;
    select(5, 0);
    ASSERT_EQ(bar->shownPanel(), InfoPanel::BubbleVideo);
    advance(0.2);
    ASSERT_TRUE(testsupport::tapNode(bar->panel(InfoPanel::BubbleVideo)->getChildByName("Button_Video")));
    // The daily chest popup shows the item; its button asks for the bubble's video.
    engine::Node* daily = game::mergePopupParent()->getChildByName("LayerMergeDailyChest");
    ASSERT_NE(daily, nullptr);
    // Opening the popup must not ask for the video yet; only the popup's own button does.
    EXPECT_NE(game::videoRequestKind(), game::kMergeBubbleVideo);
    advance(0.5);
    ASSERT_TRUE(testsupport::tapNode("LayerMergeDailyChest/Panel_Bg/Button_Video", daily));
    EXPECT_EQ(game::videoRequestKind(), game::kMergeBubbleVideo);
    // Plays the part of the Java side reporting a finished video, which is what frees the item.
    game::java_reports::videoWatched();
    advance(1.2);
    EXPECT_FALSE(at(5, 0)->inBubble());
    EXPECT_EQ(game::bubbleSecondsLeft(5, 0), 0);
    EXPECT_EQ(game::getMergeConfig(game::kMergeVideoFreedSlot), 1);
    // A second report with no new request behind it must not count as another freed item.
    game::java_reports::videoWatched();
    advance(1.2);
    EXPECT_EQ(game::getMergeConfig(game::kMergeVideoFreedSlot), 1);
    game::RewardedVideoState::videoReady = false;
}

}  // namespace
