// The level and star chests: needs, counts and restarts as rules; the widgets' tip, full state and opening.
#include "game/progress/chests/level_chest_widget.h"

#include "engine/core/director.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/skeleton_node.h"
#include "engine/nodes/scene.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/app/home_scene.h"
#include "game/app/string_pool.h"
#include "game/app/text_tables.h"
#include "game/progress/chests/chest_opening_popup.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/chests/level_chest_state.h"
#include "game/progress/items/coins.h"
#include "game/progress/progress_test_util.h"
#include "support/ui_helpers.h"

namespace {

using game::ProgressChest;

// Fixture for the counting rules, which work on the stored values and need no widget in the scene.
class ChestStateTest : public progress_test::StateTest {};

TEST_F(ChestStateTest, LevelNeedFollowsTheInstallVersion) {
    struct Case {
        int versions;  // -1: absent
        int need;
    };
    // The step lies between 2 and 3: up to 2, or with no stored value, the level chest needs 10,
    // and from 3 on it needs 20. The star chest needs 7 in each case.
    for (const Case c : {Case{-1, 10}, Case{2, 10}, Case{3, 20}, Case{5, 20}}) {
        SCOPED_TRACE(c.versions);
        // Clears what the previous case stored; otherwise the absent case could not be told from a
        // leftover version.
        freshState();
        if (c.versions >= 0) store().setInt("versions", c.versions);
        // The init calls work out the needs from the store, so the version has to be written
        // before them.
        game::initLevelChestIcon();
        game::initStarChestIcon();
        EXPECT_EQ(game::ChestNeeds::levelNeeded, c.need);
        EXPECT_EQ(game::ChestNeeds::starNeeded, 7);
    }
}

TEST_F(ChestStateTest, PercentBonusLowersTheNeedInWholeUnits) {
    struct Case {
        int base, percent, need;
    };
    // The need is the base less its percentage, rounded down and never below 1. So 7 at 10 percent
    // is 6.3 and gives 6, 7 at 50 percent is 3.5 and gives 3, 7 at 99 percent would be 0 and gives
    // 1, and 20 at 250 percent would be negative and also gives 1.
    for (const Case c : {Case{20, 10, 18}, Case{7, 10, 6}, Case{10, 0, 10}, Case{20, 30, 14}, Case{20, 70, 6},
                         Case{7, 50, 3}, Case{20, 100, 1}, Case{20, 250, 1}, Case{7, 99, 1}}) {
        SCOPED_TRACE(testing::Message() << c.base << " at " << c.percent << "%");
        EXPECT_EQ(game::chestNeedWithBonus(c.base, c.percent), c.need);
    }
}

TEST_F(ChestStateTest, RefreshRecomputesFromTheBaseOnly) {
    store().setInt("versions", 5);
    // The count of a percent item is the percentage itself, so adding 10 means 10 percent off.
    game::addItemCount(game::kItemStarChestPercent, 10);
    game::addItemCount(game::kItemLevelChestPercent, 10);
    game::initStarChestIcon();
    game::initLevelChestIcon();
    // Repeated refreshes must not compound. Starting from the lowered need instead of the base,
    // the second pass would turn 18 into 16 and 6 into 5.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(game::refreshChestNeed(ProgressChest::Star), 6);
        EXPECT_EQ(game::refreshChestNeed(ProgressChest::Level), 18);
    }
}

TEST_F(ChestStateTest, CountsStayWithinTheNeed) {
    store().setInt("versions", 5);
    // A level won before any chest node was built still counts.
    game::addLevelChestLevel(1);
    EXPECT_EQ(game::levelChestLevel(), 1);
    // Starts exactly at the need of 20, so one more level has to be cut off rather than stored as
    // 21.
    store().setInt("level_chest_level", 20);
    game::addLevelChestLevel(1);
    EXPECT_EQ(game::levelChestLevel(), 20);
    // A large negative step stops at 0, and nine stars added to none stop at the need of 7.
    game::addLevelChestLevel(-50);
    EXPECT_EQ(game::levelChestLevel(), 0);
    game::addStarChestStars(9);
    EXPECT_EQ(game::starChestStars(), 7);

    struct Star {
        int stored, after;
    };
    // Stored values outside the range are put right as the star arrives. -5 counts as empty and
    // ends at 1, but -1 simply goes up by one to 0, so the two negatives differ. 40 comes down to
    // 7.
    for (const Star s : {Star{-5, 1}, Star{-1, 0}, Star{0, 1}, Star{6, 7}, Star{7, 7}, Star{40, 7}}) {
        store().setInt("star_chest_star", s.stored);
        EXPECT_EQ(game::addArrivingStar(), s.after) << s.stored;
        EXPECT_EQ(game::starChestStars(), s.after);
    }
}

TEST_F(ChestStateTest, OpeningRestartsTheCountAndEndsTheGuide) {
    store().setInt("versions", 5);
    store().setInt("level_chest_level", 20);
    store().setInt("star_chest_star", 7);
    // Confirms both chests are full first, so the zeros below come from the restart and not from a
    // count that was never set.
    ASSERT_TRUE(game::isChestFull(ProgressChest::Level));
    ASSERT_TRUE(game::isChestFull(ProgressChest::Star));
    game::restartChestAfterOpening(ProgressChest::Level);
    game::restartChestAfterOpening(ProgressChest::Star);
    EXPECT_EQ(game::levelChestLevel(), 0);
    EXPECT_EQ(game::starChestStars(), 0);
    // The guide flag is kept per chest and is set by the restart, with no separate call needed.
    EXPECT_TRUE(game::chestGuideDone(ProgressChest::Level));
    EXPECT_TRUE(game::chestGuideDone(ProgressChest::Star));
}

// Fixture for the icons on screen. Its helpers reach into an icon's parts by string pool entry, so
// a test can compare what the player sees with the stored count.
class ChestWidgetTest : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // Has to follow the base SetUp, which prepares the store. Version 5 gives the level chest
        // a need of 20, which the texts and percentages below rely on.
        store().setInt("versions", 5);
    }
    // Loads a fresh copy of the same scene file for either chest; the kind only selects the attach
    // function. Stored counts must be set beforehand, as the icon shows them as soon as it is
    // attached.
    game::ProgressChestIcon* attach(ProgressChest chest, engine::Vec2 pos) {
        auto root = engine::loadSceneFile(game::poolString(246));
        EXPECT_NE(root, nullptr);
        root->setPosition(pos);
        return chest == ProgressChest::Level ? game::attachLevelChestIcon(root.get(), scene())
                                             : game::attachStarChestIcon(root.get(), scene());
    }
    // Looks among the direct children of the icon's button.
    static engine::Node* part(game::ProgressChestIcon* icon, int entry) {
        return icon->button()->getChildByName(game::poolString(entry));
    }
    // Entry 242 is the progress display, holding both the text and the bar. It is hidden while the
    // chest is full, yet can still be read.
    static std::string progressText(game::ProgressChestIcon* icon) {
        return dynamic_cast<engine::ui::Text*>(part(icon, 242)->getChildByName("Text"))->getString();
    }
    static float progressPercent(game::ProgressChestIcon* icon) {
        return dynamic_cast<engine::ui::LoadingBar*>(part(icon, 242)->getChildByName(game::poolString(229)))
            ->getPercent();
    }
};

TEST_F(ChestWidgetTest, BindsAndShowsProgress) {
    store().setInt("level_chest_level", 5);
    store().setInt("star_chest_star", 3);
    game::ProgressChestIcon* level = attach(ProgressChest::Level, {90, 250});
    game::ProgressChestIcon* star = attach(ProgressChest::Star, {90, 390});
    ASSERT_TRUE(level && star);
    // Each icon hangs directly under the scene with its own name, so the two can be found
    // separately.
    EXPECT_EQ(scene()->getChildByName(game::poolString(245)), level);
    EXPECT_EQ(scene()->getChildByName("ItemStarChestIcon"), star);

    EXPECT_EQ(progressText(level), "5/20");
    // The bar runs from 0 to 100: 5 of 20 is 25.
    EXPECT_FLOAT_EQ(progressPercent(level), 25);
    EXPECT_EQ(progressText(star), "3/7");
    EXPECT_FALSE(part(level, 235)->isVisible()) << "the level chest keeps it hidden";
    EXPECT_TRUE(part(star, 235)->isVisible());
    EXPECT_FALSE(part(level, 237)->isVisible()) << "no percent bonus";
    // These parts belong to other states: 238 and 240 appear on a full chest, and 239 is the tip.
    EXPECT_FALSE(part(level, 238)->isVisible());
    EXPECT_FALSE(part(level, 240)->isVisible());
    EXPECT_FALSE(part(level, 239)->isVisible());
    EXPECT_EQ(level->chestAnimation()->getSkeletonFile(), "wit_plwomen/wit_solve/chest_blue.skel");
    EXPECT_EQ(star->chestAnimation()->getSkeletonFile(), "wit_plwomen/wit_found/chest_purple.skel");
    EXPECT_EQ(level->chestAnimation()->getCurrentAnimation(), "idle");
    EXPECT_FLOAT_EQ(level->chestAnimation()->getScale(), 0.25f);
    EXPECT_FLOAT_EQ(level->chestAnimation()->getTimeScale(), 0.9f);

    // The bonus item posts the refresh: badge on, need lowered.
    game::addItemCount(game::kItemLevelChestPercent, 10);
    EXPECT_TRUE(part(level, 237)->isVisible());
    // The need drops from 20 to 18 while the count of 5 stays. No time is advanced in between, so
    // the icon has been refreshed by the time addItemCount returns.
    EXPECT_EQ(progressText(level), "5/18");
}

TEST_F(ChestWidgetTest, TipOpensOnTapClosesByItselfAndOnAnyTouch) {
    game::ProgressChestIcon* level = attach(ProgressChest::Level, {90, 250});
    game::ProgressChestIcon* star = attach(ProgressChest::Star, {90, 390});
    ASSERT_TRUE(testsupport::tapNode(level->button()));
    EXPECT_TRUE(level->isTipOpen());
    EXPECT_TRUE(part(level, 239)->isVisible());
    // The tip counts as closed by 2.6 s, but its node is only required to be hidden by 3.0 s,
    // which leaves room for a closing animation.
    advance(2.6);
    EXPECT_FALSE(level->isTipOpen());
    advance(0.4);
    EXPECT_FALSE(part(level, 239)->isVisible());

    ASSERT_TRUE(testsupport::tapNode(level->button()));
    ASSERT_TRUE(testsupport::tapNode(star->button()));
    EXPECT_FALSE(level->isTipOpen()) << "opening one tip closes the other";
    EXPECT_TRUE(star->isTipOpen());
    // A point away from both icons, to show that a touch anywhere closes the tip.
    testsupport::tapAt({900, 600});
    EXPECT_FALSE(star->isTipOpen());

    ASSERT_TRUE(testsupport::tapNode(star->button()));
    // This tap is both a touch that closes the tip and a press of its button. The press must not
    // open the tip again.
    ASSERT_TRUE(testsupport::tapNode(star->button()));
    EXPECT_FALSE(star->isTipOpen()) << "a second tap closes it";
}

TEST_F(ChestWidgetTest, FullChestShowsTheHandUntilItsFirstOpening) {
    for (ProgressChest chest : {ProgressChest::Level, ProgressChest::Star}) {
        SCOPED_TRACE(chest == ProgressChest::Level ? "level" : "star");
        // Removes the previous pass's icon and its popup, so the lookup by name below finds the
        // new popup.
        scene()->removeAllChildren();
        const bool level = chest == ProgressChest::Level;
        // Fills the chest before attaching, so the icon is built in its full state.
        store().setInt(level ? "level_chest_level" : "star_chest_star", level ? 20 : 7);
        game::ProgressChestIcon* icon = attach(chest, {200, 300});
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->chestAnimation()->getCurrentAnimation(), "standby");
        // Found in the second pass too, because opening the level chest ends only the level
        // chest's guide.
        EXPECT_NE(icon->button()->getChildByName("guide"), nullptr);
        EXPECT_TRUE(part(icon, 238)->isVisible());
        EXPECT_TRUE(part(icon, 240)->isVisible());
        EXPECT_FALSE(part(icon, 242)->isVisible());
        EXPECT_FALSE(part(icon, 235)->isVisible());

        // On a full chest the tap opens the popup instead of the tip, and restarts the count and
        // the icon at once, before the popup is finished.
        ASSERT_TRUE(testsupport::tapNode(icon->button()));
        auto* popup = dynamic_cast<game::ChestOpenPopup*>(scene()->getChildByName("layerChestOpen"));
        ASSERT_NE(popup, nullptr);
        // Links the two numberings: the level chest opens as kind 0 and the star chest as kind 1.
        EXPECT_EQ(popup->chest()->getSkeletonFile(), game::chestSkeletonFor(level ? 0 : 1).skeleton);
        EXPECT_EQ(game::chestCount(chest), 0);
        EXPECT_TRUE(game::chestGuideDone(chest));
        EXPECT_EQ(icon->button()->getChildByName("guide"), nullptr);
        EXPECT_EQ(icon->chestAnimation()->getCurrentAnimation(), "idle");
        EXPECT_EQ(progressText(icon), level ? "0/20" : "0/7");

        // Full again while the first popup is still open: no second opening, nothing lost.
        store().setInt(level ? "level_chest_level" : "star_chest_star", level ? 20 : 7);
        // The store was changed behind the icon's back, so it has to be told to read the count
        // again.
        icon->refresh();
        EXPECT_EQ(icon->button()->getChildByName("guide"), nullptr) << "the hand shows only until the first opening";
        // Goes to the button directly, as the popup now lies in the scene as well. The unchanged
        // count shows that the click did not start another opening.
        icon->button()->simulateClick();
        EXPECT_EQ(game::chestCount(chest), level ? 20 : 7);
    }
}

TEST_F(ChestWidgetTest, KilledAfterTheOpeningTapTheChestIsWholeAndShownAgain) {
    // The relaunches below need stored values that outlive the running game.
    useStoreFile();
    // Cuts from one frame after the opening tap to 4 s later. The popup itself has not been tapped
    // at any of them, so the chest is still waiting to be shown.
    for (double killAt : {1.0 / 60, 0.3, 2.5, 4.0}) {
        SCOPED_TRACE(killAt);
        scene()->removeAllChildren();
        store().setInt("star_chest_star", 7);
        // Each pass starts with a full chest and no record, so a record found later belongs to
        // this pass.
        store().setString("chest_open_show", "");
        advance(0.1);
        const int coins = game::getCoins();
        game::ProgressChestIcon* icon = attach(ProgressChest::Star, {200, 300});
        ASSERT_NE(icon, nullptr);
        ASSERT_TRUE(testsupport::tapNode(icon->button()));
        advance(killAt);
        relaunch();
        game::ChestRewards shown;
        int kind = -1;
        // The emptied count, the record and the coins must all have survived together. A count of
        // 0 without the record would lose the chest, and a full count with the coins paid would
        // give it twice.
        EXPECT_EQ(game::chestCount(ProgressChest::Star), 0);
        ASSERT_TRUE(game::chestRewardsToShow(shown, kind));
        EXPECT_EQ(kind, 1);
        EXPECT_EQ(game::getCoins(), coins + shown.coinTotal());
        // The home queue offers the opened chest again; it pays nothing a second time.
        icon = attach(ProgressChest::Star, {200, 300});
        ASSERT_TRUE(game::showChestLeftOpen());
        auto* popup = dynamic_cast<game::ChestOpenPopup*>(scene()->getChildByName("layerChestOpen"));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->rewards().coinTotal(), shown.coinTotal());
        // Plays the chest to its end: the entrance, the opening tap, 2.5 s until the collect
        // button is back, the collect tap, then time for the coins to fly.
        advance(2);
        ASSERT_TRUE(testsupport::tapNode(popup->button()));
        advance(2.5);
        ASSERT_TRUE(testsupport::tapNode(popup->button()));
        advance(3);
        EXPECT_EQ(game::getCoins(), coins + shown.coinTotal());
        // Collecting clears the record, so the next launch has nothing left to offer.
        EXPECT_FALSE(game::chestRewardsToShow(shown, kind));
    }
}

TEST_F(ChestWidgetTest, ArrivingStarSparklesCountsAndPulses) {
    // No icon has been attached yet, so this takes the path that only counts the star.
    game::addStarChestProgress();
    EXPECT_EQ(game::starChestStars(), 1) << "stored with no widget bound";

    game::ProgressChestIcon* star = attach(ProgressChest::Star, {90, 390});
    game::addStarChestProgress();
    EXPECT_EQ(game::starChestStars(), 2);
    EXPECT_EQ(progressText(star), "2/7");
    // The sparkle is recognised by its type and by its local z order of 100 on the icon's root,
    // and is there at once, without any time passing.
    bool sparkle = false;
    for (const auto& c : star->root()->getChildren())
        sparkle |= dynamic_cast<engine::ParticleSystem*>(c.get()) && c->getLocalZOrder() == 100;
    EXPECT_TRUE(sparkle);
    advance(0.1);
    // Near the low point of the pulse: the button shrinks to about 0.92 and is back at exactly 1
    // by 0.22 s. Ending anywhere else would leave the icon a little smaller after each star.
    EXPECT_NEAR(star->button()->getScale(), 0.92f, 0.01f);
    advance(0.12);
    EXPECT_FLOAT_EQ(star->button()->getScale(), 1.0f);
}

TEST_F(ChestWidgetTest, HomeSceneCarriesBothChests) {
    auto home = game::createHomeScene();
    engine::Director::instance().replaceSceneNow(home);
    // Looks up the icon bound for each kind. Building the home scene has to attach both, and as
    // direct children of the scene.
    auto* level = game::ProgressChestIcon::current(ProgressChest::Level);
    auto* star = game::ProgressChestIcon::current(ProgressChest::Star);
    ASSERT_TRUE(level && star);
    EXPECT_EQ(level->getParent(), home.get());
    EXPECT_EQ(star->getParent(), home.get());
}

}  // namespace
