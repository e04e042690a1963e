// The exclusive offer popup: its layer route, the single purchase request, its close and its payment.
#include <algorithm>

#include "engine/nodes/scene.h"
#include "engine/scenefiles/scene_loader.h"
#include "game/app/exclusive_offer_popup.h"
#include "game/app/popup_routing.h"
#include "game/progress/store/coin_store_state.h"
#include "game/progress/items/coins.h"
#include "game/progress/store/sale_popup.h"
#include "support/game_test.h"
#include "support/ui_helpers.h"

namespace {

using namespace game;

class ExclusiveOfferTest : public testsupport::GameTest {
protected:
    // Counts how often request n appears among all messages sent to Java so far in the test, so
    // expected values add up from step to step: 1, then 2, then still 2.
    int requests(int n) {
        const auto m = java().messages();
        return static_cast<int>(std::count(m.begin(), m.end(), n));
    }
};

TEST_F(ExclusiveOfferTest, LayerNineOpensOnceAndBuySendsOneRequest) {
    // The cast checks the route as well as the opening: layer nine must produce this popup type,
    // and a null from either cause stops the test.
    auto* popup = dynamic_cast<ExclusiveOfferPopup*>(openPopupLayer(scene(), kLayerExclusiveOffer));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->getName(), ExclusiveOfferPopup::kNodeName);
    EXPECT_FALSE(openPopupLayer(scene(), kLayerExclusiveOffer)) << "not again while one is open";

    auto* buy = engine::findChild(popup->root(), "Panel_Main/Button_Buy");
    // Both taps land with no time passing between them, so the second one falls within the
    // button's lock and must send nothing.
    ASSERT_TRUE(testsupport::tapNode(buy));
    ASSERT_TRUE(testsupport::tapNode(buy));
    EXPECT_EQ(requests(ExclusiveOfferPopup::kRequest), 1) << "first tap only";
    EXPECT_EQ(popup->getParent(), scene()) << "buying leaves it open";
    // Just over a second lets the lock run out. The lock is on repeated taps only, not on the
    // offer as a whole.
    advance(1.1);
    ASSERT_TRUE(testsupport::tapNode(buy));
    EXPECT_EQ(requests(ExclusiveOfferPopup::kRequest), 2) << "a later tap asks again";

    // Recording starts only now, so the single post counted below belongs to the close and not to
    // the opening.
    testsupport::NotificationRecorder posts;
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Close", popup->root()));
    // The close is delayed: nothing is posted after 0.25 s, and by 0.45 s the popup is gone with
    // exactly one post. That post makes the home scene run its popup queue again.
    advance(0.25);
    EXPECT_FALSE(posts.saw("check_show_layer"));
    advance(0.2);
    EXPECT_FALSE(scene()->getChildByName(ExclusiveOfferPopup::kNodeName));
    EXPECT_EQ(posts.count("check_show_layer"), 1u);
    EXPECT_EQ(requests(ExclusiveOfferPopup::kRequest), 2) << "closing buys nothing";
}

TEST_F(ExclusiveOfferTest, PaidOfferClosesThePopupAndShowsItsDonePopup) {
    ASSERT_TRUE(openPopupLayer(scene(), kLayerExclusiveOffer));
    const int coins = getCoins();
    // Payment takes two steps: this records item 15 as bought, and checkPurchases then pays it,
    // adding 12000 coins, removing the offer and opening the done popup.
    markItemBought(15, true);
    checkPurchases(scene());
    EXPECT_EQ(getCoins(), coins + 12000);
    EXPECT_FALSE(scene()->getChildByName(ExclusiveOfferPopup::kNodeName));
    auto* done = dynamic_cast<SaleDonePopup*>(scene()->getChildByName(SaleDonePopup::kNodeName));
    ASSERT_TRUE(done);
    EXPECT_EQ(done->doneKind(), 2);
}

}  // namespace
