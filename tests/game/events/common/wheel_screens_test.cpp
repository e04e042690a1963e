// The wish wheel's panel and pack popups, and both wheels' level pools, win panels and home icons,
// in the real scenes.
#include <cmath>

#include "wheel_test_util.h"
#include "engine/platform/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/events/roulette/super_roulette_state.h"
#include "game/events/roulette/super_roulette_ui.h"
#include "game/events/common/wheel_icons.h"
#include "game/events/common/wheel_tickets.h"
#include "game/events/wishwheel/wish_wheel_panel.h"
#include "game/events/wishwheel/wish_wheel_popups.h"
#include "game/events/wishwheel/wish_wheel_state.h"
#include "game/events/wishwheel/wish_wheel_ui.h"
#include "game/level/level_end_popups.h"
#include "game/level/level_scene.h"
#include "game/app/game_config_store.h"
#include "game/progress/hud/ten_ticket_win_panel.h"
#include "game/progress/hud/ticket_pool.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/store/coin_store_state.h"

namespace game {
namespace {

using wheel_test::tap;

// Drives both wheels' screens as a player would: it enters a real scene, taps nodes, moves the
// test clock with advance() and reads back texts, rotations and stored values. The fixture opens
// both event windows and resets both records; tests then set tickets or bonus in the store, and
// seed the generator where a spin's result matters. Stored state changes at the press or when a
// panel is built, while the screen catches up later, so many checks come in pairs around an
// advance(). The level tests also share the pools' static counts, which a win panel banks and
// clears.
std::string textOf(const engine::Node* n) {
    if (auto* t = dynamic_cast<const engine::ui::Text*>(n)) return t->getString();
    return "?";
}
// Gives -1 for a missing node or one of another type, a value no expected percentage has, so the
// check fails without a null access.
float barOf(const engine::Node* n) {
    auto* b = dynamic_cast<const engine::ui::LoadingBar*>(n);
    return b ? b->getPercent() : -1;
}

class WheelScreens : public wheel_test::WheelScreenTest {
protected:
    // After this the wish wheel holds 10 tickets, enough for one spin, and a 30 % bonus; the first
    // panel test and the icon test rely on both.
    void SetUp() override {
        WheelScreenTest::SetUp();
        openWindows();
        resetWishWheel();
        resetSuperRoulette();
        setSuperRouletteGuideIndex(1);
    }
    void openWindows() {
        setActivityEndTime(kWishWheelActivity, static_cast<int>(now() + 80000));
        setActivityEndTime(kSuperRouletteActivity, static_cast<int>(now() + 80000));
    }
    void closeWindows() {
        setActivityEndTime(kWishWheelActivity, static_cast<int>(now() - 10));
        setActivityEndTime(kSuperRouletteActivity, static_cast<int>(now() - 10));
    }
    // Seeds the generator so that the panel's next draw is `slot`.
    void seedFor(int slot) {
        // Tries seeds one by one with the real draw. The draw also touches the spin counter, so
        // the count is put back after each try; the search then leaves no trace in the store.
        const int spins = wishWheelSpinTimes();
        for (unsigned s = 1; s < 5000; ++s) {
            engine::Random::seed(s);
            const int got = drawWishWheelSlot();
            store().setInt("ww_spin_times", spins);
            if (got == slot) {
                // The trial draw has used up the generator's first values, so the same seed is set
                // again. Call this right before the tap: any other random draw in between would
                // shift the result.
                engine::Random::seed(s);
                return;
            }
        }
        ADD_FAILURE() << "no seed draws slot " << slot;
    }
    WishWheelPanel* openPanel() {
        if (!home_) enterHome();
        auto* p = openWishWheelPanel(home_);
        EXPECT_NE(p, nullptr);
        advance(6);  // the opening frames
        return p;
    }
    bool enabled(engine::Node* n) {
        auto* b = dynamic_cast<engine::ui::Button*>(n);
        return b && b->isEnabled();
    }
    static constexpr double kTurn = 6.0;
};

// ---- wish wheel panel ----

TEST_F(WheelScreens, AnImprovingSpinTurnsTheFlagAndShowsTheNewBonus) {
    WishWheelPanel* panel = openPanel();
    EXPECT_EQ(textOf(panel->bonusText()), "30%");
    EXPECT_EQ(textOf(panel->ticketText()), "10/10");
    EXPECT_EQ(textOf(panel->countText(0)), "x23,000");
    EXPECT_FLOAT_EQ(panel->wheel()->getRotation(), 135) << "rests on the stored bonus";
    seedFor(5);  // 90 %
    ASSERT_TRUE(tap(panel->spinButton()));
    EXPECT_EQ(wishWheelTickets(), 0) << "taken at the press";
    EXPECT_EQ(wishWheelBonusPercent(), 90) << "the best bonus stored at the press";
    EXPECT_FALSE(enabled(panel->closeButton()));
    advance(kTurn + 0.6);
    // A quarter turn of the flag is the sign of an improved bonus; in the next test, where 50 %
    // meets 50 %, it stays at 0.
    EXPECT_NEAR(panel->flag()->getRotation(), 90, 0.5);
    // The wheel makes whole turns on its way, so only the angle modulo 360 tells where it stopped:
    // 225 for slot 5.
    EXPECT_NEAR(std::fmod(panel->wheel()->getRotation(), 360.0f), 225, 0.01);
    advance(0.9 + 0.45);
    EXPECT_EQ(textOf(panel->ticketText()), "0/10");
    EXPECT_EQ(textOf(panel->bonusText()), "90%");
    // The coin count follows the bonus: 23,000 at 30 %, 34,000 at 90 %, and 54,000 at 200 % in the
    // pack test.
    EXPECT_EQ(textOf(panel->countText(0)), "x34,000");
    EXPECT_FALSE(enabled(panel->spinButton())) << "the refresh inside the sequence leaves spin off";
    advance(0.5);
    EXPECT_TRUE(enabled(panel->spinButton()));
    EXPECT_TRUE(enabled(panel->buyButton()));
    EXPECT_TRUE(panel->shortState()->isVisible());
    EXPECT_FALSE(panel->readyState()->isVisible());
}

TEST_F(WheelScreens, ASpinDrawingTheStoredBonusIsNoImprovement) {
    // The stored bonus equals what slot 1 gives, which pins the comparison as strictly greater: an
    // equal draw must not count as better.
    store().setInt("wwreward", 50);
    WishWheelPanel* panel = openPanel();
    seedFor(1);  // 50 %
    ASSERT_TRUE(tap(panel->spinButton()));
    advance(kTurn + 0.6);
    EXPECT_FLOAT_EQ(panel->flag()->getRotation(), 0);
    EXPECT_FALSE(panel->lastSpin().improved);
    advance(1.0);
    advance(0.9);
    EXPECT_EQ(textOf(panel->bonusText()), "50%");
    EXPECT_TRUE(enabled(panel->spinButton())) << "back after the tickets are taken";
    EXPECT_EQ(wishWheelBonusPercent(), 50);
}

TEST_F(WheelScreens, NineTicketsOpenTheLevelStartAndAPanelGoneMidSpinTakesTicketsOnce) {
    store().setInt("wwt", 9);
    WishWheelPanel* panel = openPanel();
    // One ticket short of the price of 10, so the press sends the player to the level start and
    // leaves the 9 tickets alone.
    ASSERT_TRUE(tap(panel->spinButton()));
    advance(0.5);
    EXPECT_EQ(storedLayerId(), kLayerPlayLevel);
    EXPECT_EQ(wishWheelTickets(), 9);
    home_->removeChildByName("LayerLevelStart");

    store().setInt("wwt", 20);
    // The store was written without the panel's knowledge, so the panel is refreshed by hand
    // before the next press.
    panel->refreshWishWheelPanel();
    ASSERT_TRUE(tap(panel->spinButton()));
    EXPECT_EQ(wishWheelTickets(), 10);
    advance(2);
    // Two seconds in, the wheel is still turning. The eight seconds after it run past the point
    // where the sequence would have ended, so a late second charge would show as 0 tickets.
    panel->removeFromParent();
    advance(8);
    EXPECT_EQ(wishWheelTickets(), 10) << "taken once, at the press";
    EXPECT_EQ(wishWheelSpinTimes(), 1);
}

TEST_F(WheelScreens, ThePackDeliveryShowsWhatItGrantedAndResetsTheOpenPanel) {
    // A 200 % bonus and no tickets differ from the reset state in both values, so 30% and 10/10
    // after the delivery prove the open panel was refreshed.
    store().setInt("wwreward", 200);
    store().setInt("wwt", 0);
    WishWheelPanel* panel = openPanel();
    ASSERT_TRUE(tap(panel->buyButton()));
    ASSERT_FALSE(java().messages().empty());
    EXPECT_EQ(java().messages().back(), 81);
    // The test plays the shop's answer itself: the pack is flagged as bought, then
    // checkPurchases() delivers it and puts up the reward popup.
    markItemBought(kWishWheelPackItem, true);
    checkPurchases(home_);
    EXPECT_EQ(getCoins(), 54000) << "granted with the counter";
    EXPECT_EQ(textOf(panel->bonusText()), "30%");
    EXPECT_EQ(textOf(panel->ticketText()), "10/10");
    auto* popup = dynamic_cast<WishWheelRewardPopup*>(home_->getChildByName(kWishRewardName));
    ASSERT_NE(popup, nullptr);
    advance(0.5);
    auto* coins = dynamic_cast<engine::ui::TextBMFont*>(
        testsupport::nodeAt("Root/Panel_Main/Panel_Content/BitmapFontLabel_Coins", popup));
    ASSERT_NE(coins, nullptr);
    // The bonus is already back at 30 % by now, so the popup has to show the amount that was
    // granted; working it out again from the record would give 23,000.
    EXPECT_EQ(coins->getString(), "54,000");
    EXPECT_EQ(textOf(testsupport::nodeAt("Root/Panel_Main/Panel_Content/Button_Ok2/BitmapFontLabel_Amount", popup)), "X6");
    ASSERT_TRUE(tap(std::string(kWishRewardName) + "/Root/Panel_Main/Panel_Content/Button_Action", home_));
    advance(1);
    EXPECT_EQ(home_->getChildByName(kWishRewardName), nullptr);
    EXPECT_NE(home_->getChildByName(kWishNoticeName), nullptr) << "the notice follows";
    EXPECT_EQ(getCoins(), 54000) << "closing grants nothing more";
    ASSERT_TRUE(tap(std::string(kWishNoticeName) + "/Root/Panel_Main/Panel_Content/Button_Close", home_));
    advance(1);
    EXPECT_EQ(home_->getChildByName(kWishNoticeName), nullptr);
}

// ---- levels: pools and win panels ----

class WheelLevel : public WheelScreens {
protected:
    LevelScene* enterLevel() {
        auto scene = LevelScene::create();
        EXPECT_TRUE(scene);
        engine::Director::instance().replaceSceneNow(scene);
        return scene.get();
    }
    // The win screen with its event panels; the one named by entry.
    TenTicketWinPanel* winScreenPanel(LevelScene* level, int nameEntry) {
        // Building the win popup also builds the event panels as its named children, and that is
        // when the tickets are banked. Set the pool counts before calling this. The result is null
        // if the named panel is absent or of another type.
        auto win = Popup::create<WinStreakPanel>(level, 100);
        EXPECT_TRUE(win);
        level->addChild(win.get(), 10);
        win_ = win;
        return dynamic_cast<TenTicketWinPanel*>(win->getChildByName(poolString(nameEntry)));
    }
    engine::RefPtr<WinStreakPanel> win_;
};

TEST_F(WheelLevel, BothWinPanelsBankOnceAndRunTheTenTicketBar) {
    // held is the stored count before the level and collected the count from it. h and w are the
    // bar's first and last percentages; counterTop is the text just before the first second of
    // motion ends, counterEnd the final one.
    struct Case {
        int held, collected;
        TenTicketWinPanel::Motion motion;
        float h, midway, w;
        const char* counterTop;
        const char* counterEnd;
        const char* badge;
    };
    using M = TenTicketWinPanel::Motion;
    // The bar shows the count modulo ten, ten percent a ticket. With 8 + 4 = 12 it goes from 80 to
    // 100, starts over and stops at 20, with 1 on the badge. 3 + 10 begins and ends at 30 yet must
    // still run through the top, so the motion cannot be chosen by comparing the two ends.
    const Case kCases[] = {
        {8, 4, M::Wrap, 80, 100, 20, "10/10", "2/10", "1"},
        {3, 12, M::Wrap, 30, 100, 50, "10/10", "5/10", "1"},
        {3, 10, M::Wrap, 30, 100, 30, "10/10", "3/10", "1"},
        {4, 3, M::Rise, 40, 70, 70, "7/10", "7/10", "0"},
        {6, 0, M::None, 60, 60, 60, "6/10", "6/10", "0"},
    };
    for (const int nameEntry : {int(kRouletteWinPanelName), int(kWishWinPanelName)}) {
        const bool roulette = nameEntry == kRouletteWinPanelName;
        for (const auto& c : kCases) {
            SCOPED_TRACE(std::string(roulette ? "roulette " : "wish ") + std::to_string(c.held) + " + " + std::to_string(c.collected));
            // Adding the difference sets the count to exactly c.held, whatever the previous case
            // banked.
            if (roulette) addSuperRouletteTickets(c.held - superRouletteTickets());
            else store().setInt("wwt", c.held);
            LevelScene* level = enterLevel();
            (roulette ? SuperRouletteTicketPool::count : WishWheelTicketPool::count) = c.collected;
            TenTicketWinPanel* panel = winScreenPanel(level, nameEntry);
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(roulette ? superRouletteTickets() : wishWheelTickets(), c.held + c.collected) << "banked with the panel";
            EXPECT_EQ(roulette ? SuperRouletteTicketPool::count : WishWheelTicketPool::count, 0);
            EXPECT_EQ(panel->motion(), c.motion);
            EXPECT_FLOAT_EQ(barOf(panel->bar()), c.h);
            EXPECT_EQ(textOf(panel->counter()), std::to_string(c.held % 10) + "/10");
            double at = 0;
            if (c.motion == M::Wrap) {
                // Share of the one-second run spent reaching 100, at even speed: for 8 + 4 it is
                // 20 / (20 + 20) = 0.5. The check is made 0.03 s before that moment, while the bar
                // has not yet started over.
                const float d1 = (100 - c.h) / (100 - c.h + c.w);
                at = TenTicketWinPanel::kStartDelay + d1 - 0.03;
                advance(at);
                EXPECT_GT(barOf(panel->bar()), c.h - 0.01f) << "on its way to the top";
                EXPECT_LT(barOf(panel->bar()), 100.01f);
            }
            // The twentieth count (19/21 s in) comes before the bar's end at 1 s.
            advance(TenTicketWinPanel::kStartDelay + 0.95 - at);
            EXPECT_EQ(textOf(panel->counter()), c.counterTop);
            advance(1.2);
            EXPECT_FLOAT_EQ(barOf(panel->bar()), c.w);
            // The marker rides the bar's end along a track 222 wide, so 20 % puts it at 44.4.
            EXPECT_NEAR(panel->marker()->getPositionX(), c.w / 100 * 222, 0.01);
            EXPECT_EQ(textOf(panel->counter()), c.counterEnd);
            EXPECT_EQ(textOf(panel->badgeText()), c.badge);
            // The badge counts whole tens, so it appears from ten tickets on; below that its text
            // is 0 and it stays hidden.
            EXPECT_EQ(panel->badge()->isVisible(), c.held + c.collected > 9);
            win_ = nullptr;
        }
    }
}

TEST_F(WheelLevel, PoolsCountFlightsAtTheirStartAndHideOutsideTheWindow) {
    enterLevel();
    TicketPool& pool = SuperRouletteTicketPool::pool();
    ASSERT_NE(pool.holder(), nullptr);
    EXPECT_TRUE(pool.holder()->isVisible());
    EXPECT_EQ(pool.holder()->getName(), poolString(kRoulettePoolHolder));
    addSuperRouletteTicket({600, 300}, 2);
    addSuperRouletteTicket({700, 200}, 3);
    EXPECT_EQ(SuperRouletteTicketPool::count, 5) << "both count at their start";
    advance(2);
    // The count rises when a flight starts, but the label is read only after two seconds, when
    // both flights have had time to land.
    EXPECT_EQ(textOf(pool.countText()), "x5");
    addWheelTicket({600, 300}, 4);
    EXPECT_EQ(WishWheelTicketPool::count, 4);
    closeWindows();
    pool.refreshVisibility();
    WishWheelTicketPool::pool().refreshVisibility();
    EXPECT_FALSE(pool.holder()->isVisible());
    EXPECT_FALSE(WishWheelTicketPool::pool().holder()->isVisible());
}

// ---- home icons ----

template <class Icon>
Icon* findIcon(HomeScene* home) {
    for (const auto& c : home->eventIconColumn()->getChildren())
        if (auto* i = dynamic_cast<Icon*>(c.get())) return i;
    return nullptr;
}

TEST_F(WheelScreens, RouletteIconBadgeCountsSpinsAndOpensOnePanel) {
    enterHome();
    auto* icon = findIcon<SuperRouletteEventIcon>(home_);
    ASSERT_NE(icon, nullptr);
    struct Case { int tickets; bool shown; const char* badge; };
    // A roulette spin takes 30 tickets and the badge shows whole spins: 59 / 30 gives 1, 60 / 30
    // gives 2, and 29 gives none, so it is hidden.
    for (const Case c : {Case{29, false, ""}, Case{30, true, "1"}, Case{59, true, "1"}, Case{60, true, "2"}}) {
        addSuperRouletteTickets(c.tickets - superRouletteTickets());
        icon->refreshSuperRouletteEventIcon();
        EXPECT_EQ(icon->badge()->isVisible(), c.shown) << c.tickets;
        if (c.shown) {
            EXPECT_EQ(textOf(icon->badgeText()), c.badge) << c.tickets;
        }
    }
    ASSERT_TRUE(tap(icon->button()));
    advance(0.1);
    EXPECT_NE(home_->getChildByName(poolString(kRoulettePanelName)), nullptr);
    // openScreen() returns null while the panel is already up, so a repeated press cannot stack
    // two of them.
    EXPECT_EQ(icon->openScreen(), nullptr) << "a second open adds none";
    home_->removeChildByName(poolString(kRoulettePanelName));
    closeWindows();
    advance(1.0);
    EXPECT_FALSE(icon->sceneRoot()->isVisible()) << "hidden within a second of the end";
}

TEST_F(WheelScreens, WishIconBadgeLoopAndWindow) {
    // Alone in the column: a second icon of the column sits under the home's star chest.
    setActivityEndTime(kSuperRouletteActivity, static_cast<int>(now() - 10));
    enterHome();
    auto* icon = findIcon<WishWheelIcon>(home_);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->badge()->isVisible());
    EXPECT_EQ(textOf(icon->badgeText()), "1");
    EXPECT_TRUE(icon->timeline()->isPlaying()) << "the attention loop";
    EXPECT_TRUE(icon->pictureLabel()->isVisible());
    EXPECT_FALSE(icon->textLabel()->isVisible());
    store().setInt("wwt", 0);
    // No refresh is called here, unlike in the roulette test: the icon must notice the empty
    // ticket count by itself within a second.
    advance(1.0);
    EXPECT_FALSE(icon->badge()->isVisible());
    EXPECT_FALSE(icon->timeline()->isPlaying());
    // The loop goes back to its first frame when it stops, so the icon is not left frozen halfway
    // through the movement.
    EXPECT_EQ(icon->timeline()->getCurrentFrame(), 0);
    ASSERT_TRUE(tap(icon->button()));
    advance(0.1);
    EXPECT_NE(home_->getChildByName(poolString(kWishPanelName)), nullptr);
    EXPECT_EQ(icon->openScreen(), nullptr);
    home_->removeChildByName(poolString(kWishPanelName));
    closeWindows();
    advance(1.0);
    EXPECT_FALSE(icon->sceneRoot()->isVisible()) << "hidden within a second of the end";
}

TEST_F(WheelScreens, ThemeZeroKeepsTheLayoutsBoard) {
    // The theme is a static read by the icon as it is built, so it must be set before create().
    GameConfigStore::ui_theme = 0;
    auto icon = WishWheelIcon::create();
    ASSERT_TRUE(icon);
    auto* board = dynamic_cast<engine::ui::ImageView*>(icon->countdownBoard());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getTextureFile(), "");
}

}  // namespace
}  // namespace game
