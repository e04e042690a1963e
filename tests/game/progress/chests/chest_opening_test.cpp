// The chest-opening draw and tables, and the popup's entrance, opening and payout in virtual time.
#include "game/progress/chests/chest_opening_popup.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/fx/skeleton_node.h"
#include "engine/nodes/scene.h"
#include "engine/platform/random.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "game/app/string_pool.h"
#include "game/app/text_tables.h"
#include "game/progress/items/burst_effect.h"
#include "game/progress/chests/chest_opening_state.h"
#include "game/progress/items/coin_counter.h"
#include "game/progress/items/coins.h"
#include "game/app/game_config_store.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/progress_test_util.h"
#include "support/ui_helpers.h"

namespace {

// Fixture for the tests that call the draw, the payout and the stored record directly, with no
// popup in the scene. The draw is checked two ways: exactly, against a replay of the random
// numbers, and statistically, over many draws.
class ChestDrawTest : public progress_test::StateTest {};

TEST_F(ChestDrawTest, DrawsInItsFixedOrder) {
    for (std::uint32_t seed : {1u, 2u, 99u, 4242u}) {
        engine::Random::seed(seed);
        // Takes the five numbers ahead of the draw. Declarators in one statement are initialised
        // left to right, so r1 to r5 follow the generator's order.
        const int r1 = engine::Random::next(), r2 = engine::Random::next(), r3 = engine::Random::next();
        const int r4 = engine::Random::next(), r5 = engine::Random::next();
        // The second number decides the swap: 0 to 19 out of 100, a 20 percent chance. The first
        // number has already been used for the booster by then, even when a swap throws that
        // choice away.
        const bool swapped = r2 % 100 <= 19;
        const int kind = swapped ? r3 % 2 : 2 + r1 % 5;
        // A swap spends one more number on choosing kind 0 or 1, so both coin draws move along by
        // one: r4 and r5 instead of r3 and r4. A remainder of 7, for example, gives 1000 + 50 * 7
        // = 1350 coins.
        const int coins1 = swapped ? 1000 + 50 * (r4 % 10) : 1000 + 50 * (r3 % 10);
        const int coins3 = swapped ? 1000 + 50 * (r5 % 10) : 1000 + 50 * (r4 % 10);

        // Seeding again rewinds the generator, so the draw sees the same five numbers. Any added,
        // dropped or reordered call inside the draw breaks the expectations below.
        engine::Random::seed(seed);
        const game::ChestRewards r = game::drawChestRewards();
        EXPECT_EQ(r.slots[0].kind, game::kItemCoins);
        EXPECT_EQ(r.slots[0].amount, coins1);
        EXPECT_EQ(r.slots[1].kind, kind);
        EXPECT_EQ(r.slots[1].amount, 1);
        EXPECT_EQ(r.slots[2].kind, game::kItemCoins);
        EXPECT_EQ(r.slots[2].amount, coins3);
        EXPECT_EQ(r.coinTotal(), coins1 + coins3);
    }
}

TEST_F(ChestDrawTest, SlotTwoIsABoosterAndTheCoinsStayInRange) {
    std::map<int, int> kinds;
    const int draws = 5000;
    for (int i = 0; i < draws; ++i) {
        const game::ChestRewards r = game::drawChestRewards();
        ++kinds[r.slots[1].kind];
        // Each coin slot holds 1000 to 1450 in steps of 50, so two of them give 2000 to 2900,
        // again a multiple of 50.
        EXPECT_GE(r.coinTotal(), 2000);
        EXPECT_LE(r.coinTotal(), 2900);
        EXPECT_EQ(r.coinTotal() % 50, 0);
    }
    for (const auto& [kind, n] : kinds) {
        EXPECT_GE(kind, 0);
        EXPECT_LE(kind, 6);
    }
    // Kinds 0 and 1 come only from the swap. Over 5000 draws the standard deviation of a 0.2 share
    // is about 0.006, so the 0.03 margin is some five deviations wide and chance alone hardly ever
    // fails it.
    const double wildOrExtra = (kinds[0] + kinds[1]) / static_cast<double>(draws);
    EXPECT_NEAR(wildOrExtra, 0.2, 0.03) << "about one draw in five";
    // The remaining 80 percent is split evenly over five kinds, 0.16 each. Indexing the map adds a
    // missing kind with count 0, so a kind that is never drawn fails here instead of being
    // skipped.
    for (int k = 2; k <= 6; ++k) EXPECT_NEAR(kinds[k] / static_cast<double>(draws), 0.16, 0.03) << k;
}

TEST_F(ChestDrawTest, GrantsTheItemAtOnceAndLeavesTheCoinsToFly) {
    game::ChestRewards r;
    r.slots = {{{game::kItemCoins, 1200}, {4, 1}, {game::kItemCoins, 1350}}};
    const int boosters = game::getItemCount(4);
    const int coins = game::getCoins();
    // The booster is credited by the call itself, while the coins are only added up and returned:
    // 1200 + 1350 = 2550. The caller has to credit that sum, as the unchanged balance below shows.
    EXPECT_EQ(game::grantChestItems(r), 2550);
    EXPECT_EQ(game::getItemCount(4), boosters + 1);
    EXPECT_EQ(game::getCoins(), coins);
}

TEST(ChestTables, SkeletonByKindAndCardBackByTheme) {
    // The table holds C strings, so STREQ compares their text; EXPECT_EQ would compare the
    // pointers.
    EXPECT_STREQ(game::chestSkeletonFor(0).skeleton, "wit_plwomen/wit_solve/chest_blue.skel");
    EXPECT_STREQ(game::chestSkeletonFor(0).atlas, "wit_plwomen/wit_solve/chest_blue.atlas");
    // Kind 0 alone has the blue chest. The out-of-range 2 and -1 get the same purple files as kind
    // 1, so a bad kind still yields a loadable pair.
    for (int kind : {1, 2, -1}) {
        EXPECT_STREQ(game::chestSkeletonFor(kind).skeleton, "wit_plwomen/wit_found/chest_purple.skel");
        EXPECT_STREQ(game::chestSkeletonFor(kind).atlas, "wit_plwomen/wit_found/chest_purple.atlas");
    }
    // Themes 7 and -3 are outside the table and fall back to the picture of theme 0. Themes 3 and
    // 6 share a file name and differ only in the folder.
    const std::map<int, std::string> backs{
        {0, "although/nice_guid.png"},       {1, "note/walnut/punt_data_aware.png"},
        {2, "note/every/hers_browser.png"},  {3, "images/cards3/poker_back7.png"},
        {6, "images/cards6/poker_back7.png"}, {7, "although/nice_guid.png"},
        {-3, "although/nice_guid.png"},
    };
    for (const auto& [theme, picture] : backs) EXPECT_EQ(game::chestCardBack(theme), picture) << theme;
}

// Plays the popup in virtual time: advance() moves the clock, so each check sits at a known moment
// after the popup was added or tapped.
class ChestPopupTest : public progress_test::StateTest {
protected:
    // Draws and pays first, then builds a popup around the finished rewards. The returned pointer
    // is not an owner: the scene keeps the popup alive, so it must not be used once the popup has
    // left the scene unless a RefPtr is held.
    game::ChestOpenPopup* open(int kind) {
        auto popup = game::ChestOpenPopup::create(game::openAndPayChest(kind));
        EXPECT_NE(popup, nullptr);
        // ASSERT macros need a function returning void, so the null case is recorded above and
        // left by hand here.
        if (!popup) return nullptr;
        popup->setChestType(kind);
        scene()->addChild(popup, 0, "layerChestOpen");
        return popup.get();
    }
    static std::string title(game::ChestOpenPopup* p) { return p->button()->getTitleText(); }
    // Through the opening to the collect button.
    void tapOpenAndWait(game::ChestOpenPopup* p) {
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(testsupport::tapNode(p->button()));
        // The button comes back 2.4051 s after the tap, so 2.45 s lands just past it, with the
        // title and action of the second tap in place.
        advance(2.45);
    }
};

TEST_F(ChestPopupTest, EntranceShowsTheButtonAfterTheChestArrives) {
    game::ChestOpenPopup* p = open(0);
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->chest(), nullptr);
    EXPECT_EQ(p->chest()->getSkeletonFile(), "wit_plwomen/wit_solve/chest_blue.skel");
    EXPECT_EQ(p->chest()->getCurrentAnimation(), "init");
    EXPECT_FLOAT_EQ(p->chest()->getScale(), 0.6f);
    EXPECT_FALSE(p->button()->isVisible());
    EXPECT_EQ(title(p), game::localizedString(35));

    // Three stops of the entrance, at 0.52, 1.42 and 1.82 s after adding: the chest arrives, the
    // button is shown, then the looping standby runs. The button can therefore be tapped before
    // standby begins.
    advance(0.52);
    EXPECT_EQ(p->chest()->getCurrentAnimation(), "whereabouts");
    advance(0.9);
    EXPECT_TRUE(p->button()->isVisible());
    advance(0.4);
    EXPECT_EQ(p->chest()->getCurrentAnimation(), "standby");
    EXPECT_TRUE(p->chest()->isLooping());

    // Each card carries its reward's icon in its slot and the card theme's back.
    for (int k = 1; k <= 3; ++k) {
        // The three cards have numbered names built from one pool entry, so k selects the card
        // belonging to reward slot k - 1.
        engine::Node* card = p->getChildByPath("ChestOpenLayer/" + game::poolString(3) + "/" + game::poolString(2572) +
                                               "/" + game::poolStringWith(2573, k));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getChildByName(game::poolString(57))->getChildrenCount(), 1u);
        auto* back = dynamic_cast<engine::ui::ImageView*>(card->getChildByName(game::poolString(60)));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->getTextureFile(), game::chestCardBack(game::GameConfigStore::card_theme));
    }
}

TEST_F(ChestPopupTest, FirstTapOpensAndRevealsTheCardsOneAfterTheOther) {
    game::ChestOpenPopup* p = open(1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->chest()->getSkeletonFile(), "wit_plwomen/wit_found/chest_purple.skel");
    advance(2);
    // The two seconds before this tap let the whole entrance finish, so the times below count from
    // the tap alone.
    ASSERT_TRUE(testsupport::tapNode(p->button()));
    EXPECT_TRUE(p->isOpened());
    EXPECT_FALSE(p->button()->isVisible());
    EXPECT_EQ(p->chest()->getCurrentAnimation(), "oppen1");
    EXPECT_FLOAT_EQ(p->chest()->getTimeScale(), 1.3f);

    // Counts the burst animators that are direct children of card k's face, which tells whether
    // that card has been revealed yet.
    auto burstsOnFace = [&](int k) {
        engine::Node* face = p->getChildByPath("ChestOpenLayer/" + game::poolString(3) + "/" + game::poolString(2572) +
                                               "/" + game::poolStringWith(2573, k) + "/" + game::poolString(1200));
        std::size_t n = 0;
        // The comparison yields a bool, which adds 1 for each child of the animator type and 0 for
        // the others.
        for (const auto& c : face->getChildren()) n += dynamic_cast<game::CsbExtensionAnimator*>(c.get()) != nullptr;
        return n;
    };
    // The stops after the tap add up to 0.9, 1.75, 2.35, 2.45 and 2.65 s. The first card has burst
    // by 0.9 s and the second not yet; the second has by 1.75 s and the third by 2.65 s.
    advance(0.9);
    EXPECT_EQ(burstsOnFace(1), 1u);
    EXPECT_EQ(burstsOnFace(2), 0u);
    EXPECT_EQ(p->chest()->getCurrentAnimation(), "oppen2");
    // The faster 1.3 rate belongs to the first opening animation only and has to be reset, or the
    // later ones would run too fast.
    EXPECT_FLOAT_EQ(p->chest()->getTimeScale(), 1.0f);
    advance(0.85);
    EXPECT_EQ(burstsOnFace(2), 1u);
    EXPECT_EQ(engine::timelineOf(p->root())->getEndFrame(), 196);
    advance(0.6);
    EXPECT_FALSE(p->button()->isVisible()) << "hidden until 2.4051 s after the tap";
    advance(0.1);
    EXPECT_TRUE(p->button()->isVisible());
    EXPECT_EQ(title(p), game::localizedString(36));
    EXPECT_EQ(p->chest()->getCurrentAnimation(), "box");
    EXPECT_TRUE(p->chest()->isLooping());
    advance(0.2);
    EXPECT_EQ(burstsOnFace(3), 1u);
    EXPECT_EQ(p->getChildByName("ChestOpenTiming"), nullptr) << "the timing node leaves after its last step";
}

TEST_F(ChestPopupTest, ATapBeforeTheStandbyKeepsTheOpeningAnimation) {
    game::ChestOpenPopup* p = open(0);
    // At 1.45 s the button is already visible but the entrance has not reached its standby step.
    advance(1.45);
    ASSERT_TRUE(p->button()->isVisible());
    ASSERT_TRUE(testsupport::tapNode(p->button()));
    // This brings the clock to 1.85 s, past the 1.82 s at which an untouched entrance is in
    // standby. A leftover entrance step would have replaced the opening animation by now.
    advance(0.4);
    EXPECT_EQ(p->chest()->getCurrentAnimation(), "oppen1") << "the entrance's standby must not cut the opening";
}

TEST_F(ChestPopupTest, OpeningPaysEverythingAtOnceAndThePopupOnlyShowsIt) {
    // Balances are read before open(), because opening the chest already credits everything.
    const int coins = game::getCoins();
    std::map<int, int> items;
    for (int k = 0; k <= 6; ++k) items[k] = game::getItemCount(k);
    game::ChestOpenPopup* p = open(0);
    // Copied by value, so the expected rewards stay usable after the popup has gone.
    const game::ChestRewards r = p->rewards();
    const int kind = r.slots[1].kind;
    EXPECT_EQ(game::getCoins(), coins + r.coinTotal()) << "paid with the opening, before any tap";
    EXPECT_EQ(game::getItemCount(kind), items[kind] + 1);
    game::ChestRewards shown;
    int shownKind = -1;
    ASSERT_TRUE(game::chestRewardsToShow(shown, shownKind)) << "kept to show after a relaunch";
    EXPECT_EQ(shownKind, 0);
    EXPECT_EQ(shown.slots[1].kind, kind);
    EXPECT_EQ(shown.coinTotal(), r.coinTotal());

    advance(2);
    tapOpenAndWait(p);
    // The popup removes itself shortly after the second tap. This reference keeps the object alive
    // so that its parent can still be read.
    engine::RefPtr<game::ChestOpenPopup> keep(p);
    ASSERT_TRUE(testsupport::tapNode(p->button()));
    EXPECT_TRUE(p->isShown());
    // The stored record is dropped at the collect tap itself, before the leaving animation has
    // run.
    EXPECT_FALSE(game::chestRewardsToShow(shown, shownKind)) << "shown to its end";
    EXPECT_FALSE(p->button()->isEnabled());
    EXPECT_EQ(engine::timelineOf(p->root())->getEndFrame(), 320);
    // A second click during the leaving animation must have no effect on the balances checked at
    // the end.
    p->button()->simulateClick();
    advance(0.4);
    EXPECT_EQ(p->getParent(), nullptr) << "removed 1/3 s after the tap";
    advance(2.5);
    EXPECT_EQ(game::getCoins(), coins + r.coinTotal()) << "the flight pays nothing";
    for (int k = 0; k <= 6; ++k) EXPECT_EQ(game::getItemCount(k), items[k] + (k == kind ? 1 : 0)) << k;
}

TEST_F(ChestPopupTest, CoinsFlyFromTheCentreToTheCoinCounterPoint) {
    // The end point is a static shared by the whole program, so the test sets its own value before
    // the popup sends any coins.
    game::CoinCounter::endPos = {150, 650};
    game::ChestOpenPopup* p = open(0);
    advance(2);
    tapOpenAndWait(p);
    ASSERT_TRUE(testsupport::tapNode(p->button()));
    advance(1.2);
    // Starts huge, so finding no coin at all fails the check as surely as coins that land
    // elsewhere.
    float nearest = 1e9f;
    // Watches 60 frames one by one and keeps the closest approach, since a single look could miss
    // the moment of landing. Coins are recognised by their local z order, 11, among the scene's
    // children.
    for (int f = 0; f < 60; ++f) {
        advanceFrames(1);
        for (const auto& c : scene()->getChildren())
            if (c->getLocalZOrder() == 11)
                nearest = std::min(nearest, c->getPosition().distance(game::CoinCounter::endPos));
    }
    EXPECT_LT(nearest, 10) << "coins land on the counter point";
}

TEST_F(ChestPopupTest, LeavingAtAnyStagePaysNothingMoreAndShowsItNoMore) {
    // Stage 0 leaves before any tap, stage 1 with the collect button showing, and stage 2 half a
    // second after collecting, when the popup has already removed itself.
    for (int stage : {0, 1, 2}) {
        SCOPED_TRACE(stage);
        game::ChestOpenPopup* p = open(1);
        // Read after open(), so the opening's own payment is included and any difference later is
        // a second payment.
        const int coins = game::getCoins();
        advance(2);
        if (stage >= 1) tapOpenAndWait(p);
        if (stage == 2) {
            ASSERT_TRUE(testsupport::tapNode(p->button()));
            advance(0.5);
        }
        // Leaving the scene with the popup up also ends its record. A relaunch differs: there the
        // record survives and the chest is offered again.
        scene()->removeAllChildren();
        advance(3);
        EXPECT_EQ(game::getCoins(), coins);
        game::ChestRewards shown;
        int kind = -1;
        EXPECT_FALSE(game::chestRewardsToShow(shown, kind));
    }
}

TEST_F(ChestPopupTest, BothKindsDrawTheSameRewards) {
    // The same seed before both calls means the chest kind may neither change the rewards nor use
    // up a random number of its own.
    engine::Random::seed(5150);
    const game::ChestRewards a = game::openAndPayChest(0);
    engine::Random::seed(5150);
    const game::ChestRewards b = game::openAndPayChest(1);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(a.slots[k].kind, b.slots[k].kind);
        EXPECT_EQ(a.slots[k].amount, b.slots[k].amount);
    }
}

TEST_F(ChestDrawTest, RecordToShowIsReadOnlyWhenTheDrawCouldGiveIt) {
    // A record is seven numbers: the chest kind, then item and amount for three slots. "1 11 1200
    // 4 1 11 1450" is chest 1 with 1200 coins, one booster of kind 4 and 1450 coins. Refused are
    // chest kind 2, 11 as the booster, 1210 (not a step of 50), two boosters, 99999 or negative
    // coins, a missing number, and booster 7 with a trailing number.
    const struct {
        const char* stored;
        bool shown;
    } cases[] = {
        {"1 11 1200 4 1 11 1450", true},  {"0 11 1000 0 1 11 1000", true},   {"", false},
        {"2 11 1200 4 1 11 1450", false}, {"0 11 1200 11 1 11 1450", false}, {"0 11 1210 4 1 11 1450", false},
        {"0 11 1200 4 2 11 1450", false}, {"0 11 99999 4 1 11 1450", false}, {"0 11 1200 4 1 11", false},
        {"0 11 -1200 4 1 11 1450", false}, {"0 11 1200 7 1 11 1450 9", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Written straight into the store, past the code that saves real openings, so the reader
        // alone has to turn bad records away.
        store().setString("chest_open_show", c.stored);
        game::ChestRewards r;
        int kind = -1;
        EXPECT_EQ(game::chestRewardsToShow(r, kind), c.shown);
    }
}

}  // namespace
