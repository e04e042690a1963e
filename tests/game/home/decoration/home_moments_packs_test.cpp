// The home moments packs: the pack table, delivery and the bought pack's popup.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/nodes/scene.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/app/game_clock.h"
#include "game/app/string_pool.h"
#include "game/home/decoration/home_event_state.h"
#include "game/home/decoration/home_moments_packs.h"
#include "game/progress/store/coin_store_state.h"
#include "game/progress/items/coins.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/items/item_inventory.h"
#include "support/game_test.h"
#include "support/ui_helpers.h"

namespace game {
namespace {

// Checks the four moments packs from table to payout: what a pack holds, how a bought mark becomes
// goods, and what its popups do. Delivery turns each mark into stored goods and opens one complete
// popup per pack in the scene; the claim tap there is only show. The tests therefore compare
// wallets taken before and after a step. The fixture keeps the event running and resets the round,
// so every test starts from the same ticket count.
class HomeMomentsTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        setActivityEndTime(kHomeActivityKind, gameClockSeconds() + 400000);
        resetHomeRound();
    }
    struct Wallet {
        int coins, tickets, k0, k1, k3;
        // The defaulted comparison covers all five fields, so one == shows that nothing at all was
        // paid or taken.
        bool operator==(const Wallet&) const = default;
    };
    static Wallet wallet() { return {getCoins(), homeTickets(), getItemCount(0), getItemCount(1), getItemCount(3)}; }
    static std::string textOf(engine::Node* n) {
        if (auto* t = dynamic_cast<engine::ui::TextBMFont*>(n)) return t->getString();
        if (auto* t = dynamic_cast<engine::ui::Text*>(n)) return t->getString();
        // Null or a node of another type ends here too, so a wrong lookup shows up as a failed
        // text comparison and not as a crash.
        return "?";
    }
    std::vector<HomeMomentsCompletePopup*> completePopups() const {
        std::vector<HomeMomentsCompletePopup*> out;
        // Keeps the order of the scene's children, which lets a test check the order in which
        // packs were delivered.
        for (const auto& c : scene()->getChildren())
            if (auto* p = dynamic_cast<HomeMomentsCompletePopup*>(c.get())) out.push_back(p);
        return out;
    }
};

TEST_F(HomeMomentsTest, PackTableKeepsToItsUsedItems) {
    EXPECT_EQ(homeMomentsItemCount(0), 3);
    EXPECT_EQ(homeMomentsItemCount(3), 5);
    EXPECT_EQ(homeMomentsItemCount(4), 0);
    EXPECT_EQ(homeMomentsItemCount(-1), 0);
    EXPECT_EQ(homeMomentsItem(0, 3).kind, -1) << "pack 0 uses three items";
    EXPECT_EQ(homeMomentsItem(3, 4).kind, kHomeMomentsCoinKind);
    EXPECT_EQ(homeMomentsItem(3, 4).count, 160000);
    EXPECT_EQ(homeMomentsItem(9, 0).kind, -1);
}

TEST_F(HomeMomentsTest, DeliveryPaysEachBoughtPackOnceWithItsOwnPopup) {
    const Wallet before = wallet();
    // Marks 74 and 77 belong to packs 0 and 3, as the popups' pack numbers below confirm.
    markItemBought(74, true);
    markItemBought(77, true);
    EXPECT_EQ(deliverHomeMomentsPurchases(scene()), 2);
    // The first call used up both marks, so a repeated delivery finds nothing and the sums below
    // hold each pack once.
    EXPECT_EQ(deliverHomeMomentsPurchases(scene()), 0);
    const Wallet after = wallet();
    EXPECT_EQ(after.coins - before.coins, 30000 + 160000);
    // In each sum pack 0 comes first and pack 3 second. The items of kinds 3 and 0 come from pack
    // 3 alone.
    EXPECT_EQ(after.k1 - before.k1, 2 + 4);
    EXPECT_EQ(after.tickets - before.tickets, 5 + 21);
    EXPECT_EQ(after.k3 - before.k3, 2);
    EXPECT_EQ(after.k0 - before.k0, 2);
    const auto popups = completePopups();
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[0]->pack(), 0);
    EXPECT_EQ(popups[1]->pack(), 3);
}

TEST_F(HomeMomentsTest, LargePackRowShowsItsItemsAndTheClaimOnlyFliesThem) {
    markItemBought(77, true);
    deliverHomeMomentsPurchases(scene());
    // Taken after delivery, so the comparison at the end proves that the claim adds nothing.
    const Wallet paid = wallet();
    auto popups = completePopups();
    ASSERT_EQ(popups.size(), 1u);
    HomeMomentsCompletePopup* popup = popups[0];
    ASSERT_TRUE(popup->row());
    EXPECT_TRUE(popup->row()->isVisible());
    EXPECT_FALSE(popup->sceneRoot()->findDescendantByName(poolStringWith(427, 1))->isVisible());
    EXPECT_EQ(textOf(popup->row()->getChildByName(poolString(99))), "160,000");
    // Pack 3 has five items: the coins have a label of their own, and the other four fill the
    // slots numbered from 1.
    const char* want[] = {"X4", "X2", "X2", "X21"};
    for (int j = 0; j < 4; ++j) {
        SCOPED_TRACE(j);
        engine::Node* slot = popup->row()->getChildByName(poolStringWith(2036, j + 1));
        ASSERT_TRUE(slot && !slot->getChildren().empty());
        EXPECT_EQ(textOf(slot->getChildren()[0]->findDescendantByName(poolString(99))), want[j]);
    }
    advance(0.5);
    testsupport::tapNode(popup->claimButton());
    // The first tap has to lock the button, or the fly-out could be started twice.
    testsupport::tapRefusedNode(popup->claimButton());
    advance(3.0);
    EXPECT_TRUE(completePopups().empty());
    EXPECT_TRUE(wallet() == paid) << "the goods were stored at delivery";
}

TEST_F(HomeMomentsTest, OfferSendsARequestPerTapAndStaysOpen) {
    auto offer = HomeMomentsOfferPopup::create();
    ASSERT_TRUE(offer);
    scene()->addChild(offer, 0, poolString(2073));
    advance(1.5);
    // Tag 1 sends message 124 and tag 4 sends 127. The second tap on tag 4 must send again, since
    // buying neither locks the button nor closes the offer.
    for (int tag : {1, 4, 4}) testsupport::tapNode(offer->buyButton(tag));
    const auto sent = java().messages();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 124), 1);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 127), 2);
    advance(2.0);
    EXPECT_TRUE(offer->getParent());
    testsupport::tapNode(offer->closeButton());
    advance(0.5);
    EXPECT_FALSE(offer->getParent());
}

}  // namespace
}  // namespace game
