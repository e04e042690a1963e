// Reward flights in virtual time (the coin shower's portions, arrival grants, grants of cut flights)
// and the item icons they fly.
#include "game/progress/items/reward_flight.h"

#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "engine/platform/random.h"
#include "game/app/random_helpers.h"
#include "engine/ui/text.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/curve_points.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/progress_test_util.h"

namespace {

using progress_test::PostRecorder;

// Every test starts with gold_count stored as 0, so coin checks can compare plain totals. Flights
// are parented to popup_, which makes removing that node the way to cut a flight short.
class RewardFlightTest : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        store().setInt("gold_count", 0);
        popup_ = engine::Node::create();
        scene()->addChild(popup_);
    }
    // Holding a reference here keeps the node alive after it leaves the scene. A test that wants
    // the node itself gone must also clear this pointer.
    engine::RefPtr<engine::Node> popup_;
};

TEST_F(RewardFlightTest, CurvePointsBendToTheirSide) {
    // The offset is random, so the bounds are tried on twenty draws. On a path 100 long the
    // control point sits at the middle, x = 50, and 15 to 35 to the side: negative y for the first
    // function, positive y for the coin one. The 0.01 allows for float rounding.
    for (int i = 0; i < 20; ++i) {
        const engine::Vec2 left = game::randomCurveControlPoint({0, 0}, {100, 0});
        EXPECT_NEAR(left.x, 50, 0.01);
        EXPECT_LE(left.y, -15 + 0.01);
        EXPECT_GE(left.y, -35 - 0.01);
        const engine::Vec2 right = game::randomCoinCurvePoint({0, 0}, {100, 0});
        EXPECT_GE(right.y, 15 - 0.01);
        EXPECT_LE(right.y, 35 + 0.01);
    }
    // A path of zero length has no direction to bend away from. All four functions must then
    // return the point itself, not a NaN from dividing by the length.
    for (auto fn : {game::randomCurveControlPoint, game::randomCurveControlPointB, game::randomCoinCurvePoint,
                    game::randomStarCurvePoint}) {
        const engine::Vec2 p = fn({7, 9}, {7, 9});
        EXPECT_FLOAT_EQ(p.x, 7);
        EXPECT_FLOAT_EQ(p.y, 9);
    }
}

TEST_F(RewardFlightTest, ShowerDrawsSixNumbersPerCoinRotationFirst) {
    // Per coin: rotation, two draws for each control point, then the delay; a seed fixes the curves.
    engine::Random::seed(99);
    game::showCoinsFlyEffect(popup_.get(), {0, 0}, {400, 300}, 24);
    // Seeding again rewinds the generator, so the loop below replays the same numbers the shower
    // has just consumed.
    engine::Random::seed(99);
    // The second coin is what proves the count: its rotation matches only if the first coin took
    // exactly six draws.
    for (int coin = 0; coin < 2; ++coin) {
        const int rotation = game::randomInt() % 360;
        EXPECT_FLOAT_EQ(popup_->getChildren()[coin]->getRotation(), static_cast<float>(rotation)) << coin;
        // Skips the other five draws of this coin: two control points at two draws each, plus one
        // for the delay.
        for (int d = 0; d < 5; ++d) game::randomInt();
    }
}

TEST_F(RewardFlightTest, ShowerCreditsPortionsAsCoinsArriveAndTheRestAtTheEnd) {
    // The recorder has to exist before the flight starts, or early posts would be missed.
    PostRecorder posts({"gold_count_change"});
    game::showCoinsFlyEffect(popup_.get(), {100, 100}, {600, 600}, 25);
    advance(1.45);
    EXPECT_EQ(game::getCoins(), 0) << "no coin has arrived yet";
    // Collects the distinct balances, one sample per frame. Two coins may land in the same frame,
    // so the steps can exceed 2 and the check below asks only for even values.
    std::vector<int> seen;
    for (int f = 0; f < 150; ++f) {
        advanceFrames(1);
        if (seen.empty() || seen.back() != game::getCoins()) seen.push_back(game::getCoins());
    }
    EXPECT_EQ(game::getCoins(), 25);
    // The last value is left out because the remainder makes it odd: 25 is twelve portions of 2
    // plus 1.
    for (std::size_t i = 1; i + 1 < seen.size(); ++i) EXPECT_EQ(seen[i] % 2, 0) << "portions of 2";
    // Posts are counted one per credit, so this holds even when several credits share a frame.
    EXPECT_EQ(posts.posts.size(), 13u) << "twelve portions and the rest";
    advance(1);
    EXPECT_EQ(game::getCoins(), 25);
}

TEST_F(RewardFlightTest, SmallShowerPaysEverythingAtTheEnd) {
    // Five coins cannot give twelve portions a whole coin each, so nothing is credited on the way
    // and the full sum waits for the end.
    game::showCoinsFlyEffect(popup_.get(), {0, 0}, {10, 10}, 5);
    advance(1.55);
    EXPECT_EQ(game::getCoins(), 0);
    advance(0.6);
    EXPECT_EQ(game::getCoins(), 5) << "between 1.6 and 2.1 s";
}

TEST_F(RewardFlightTest, ClosingThePopupMidFlightPaysOnceAtOnce) {
    game::showCoinsFlyEffect(popup_.get(), {0, 0}, {500, 0}, 1000);
    // Half a second is before the first arrival, so the whole 1000 is still owed when the popup
    // goes.
    advance(0.5);
    popup_->removeFromParent();
    popup_ = nullptr;
    EXPECT_EQ(game::getCoins(), 1000);
    // Runs past the time the shower would have ended, to show that the early payment is not
    // repeated.
    advance(3);
    EXPECT_EQ(game::getCoins(), 1000);
}

TEST_F(RewardFlightTest, ItemFlightGrantsOnArrivalOrWhenCut) {
    game::showItemAddEffect(game::kItemBooster3, popup_.get(), {0, 0}, {300, 300}, 4, 1.0f, true, true);
    advance(0.7);
    // The stock is 3 before the grant. The flight lands between 0.7 s and 0.9 s and brings it to 3
    // + 4 = 7.
    EXPECT_EQ(game::getItemCount(game::kItemBooster3), 3);
    advance(0.2);
    EXPECT_EQ(game::getItemCount(game::kItemBooster3), 7);
    EXPECT_TRUE(popup_->getChildren().empty()) << "the icon removed itself";

    game::showItemDescriptionEffect(game::kItemUndo, popup_.get(), {0, 0}, {300, 300}, 2, 1.0f, false);
    advance(0.3);
    // popup_ still holds its reference here, so the node is not destroyed. Leaving the scene is
    // enough to trigger the payment, 3 + 2 = 5.
    popup_->removeFromParent();
    EXPECT_EQ(game::getItemCount(game::kItemUndo), 5);
    advance(1);
    EXPECT_EQ(game::getItemCount(game::kItemUndo), 5);

    // A kind without an icon is still paid.
    game::showItemAddEffect(game::kItemFarmCash, scene(), {0, 0}, {1, 1}, 9, 1.0f, false, false);
    // The amount lands in the third field of the stored text. Only the first five characters are
    // compared, so later fields do not matter. No time passes before the check: without an icon to
    // wait for, the payment is immediate.
    EXPECT_EQ(store().getString("farm_config").substr(0, 5), "0*0*9");
}

}  // namespace

namespace {

class ItemIconTest : public progress_test::StateTest {};

TEST_F(ItemIconTest, IconsShowTheirAmountInTheChosenText) {
    // The bitmap flag is a request, not the last word: kind 33 shows the bitmap label although the
    // flag is false, and kind 24 hides both labels. Formats differ by kind too, as 1500 becomes
    // "+1,5k" while 25000 stays "25,000".
    const struct {
        int kind, amount;
        bool bitmap;
        const char* text;
        bool plainShown, bitmapShown;
    } cases[] = {
        {19, 1500, false, "+1,5k", true, false}, {33, 5000, true, "+5K", false, true},
        {11, 25000, false, "25,000", true, false}, {7, 30, false, "30min", true, false},
        {27, 10, true, "10%", false, true},        {24, 3, false, "X3", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        auto icon = game::getItemIconNode(c.kind, c.amount, 4, c.bitmap);
        ASSERT_TRUE(icon);
        auto* plain = dynamic_cast<engine::ui::Text*>(icon->getChildByName("Text"));
        auto* bitmap = dynamic_cast<engine::ui::TextBMFont*>(icon->getChildByName("BitmapFontLabel_Amount"));
        ASSERT_TRUE(plain && bitmap);
        if (c.kind != 24) {
            // The plain label must carry the text even in rows where it is hidden and the bitmap
            // label is the one on show.
            EXPECT_EQ(plain->getString(), c.text);
        }
        EXPECT_EQ(plain->isVisible(), c.plainShown);
        EXPECT_EQ(bitmap->isVisible(), c.bitmapShown);
        // The offset passed above is 4, so the label's own height in the layout is 10.
        EXPECT_FLOAT_EQ(plain->getPositionY(), 14) << "moved up by the offset";
    }
    // These kinds give null, while -1 below gives a real node without children. Callers have to
    // check for null but may add the -1 result as it is.
    for (int kind : {50, 51, 66, 68, 69, -2}) EXPECT_FALSE(game::getItemIconNode(kind, 1, 0, false)) << kind;
    auto empty = game::getItemIconNode(-1, 1, 0, false);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->getChildrenCount(), 0u);

    auto variant = game::getItemIconNode(23, 5, 0, false);
    EXPECT_FALSE(variant->getChildByName("Image_Variant_A")->isVisible());
    EXPECT_TRUE(variant->getChildByName("Image_Variant_B")->isVisible());
}

TEST_F(ItemIconTest, GlowAndEffectFrameTheIcon) {
    auto glow = game::getItemGlowNode(11, 500, 0, false, true, 0.8f);
    ASSERT_TRUE(glow);
    engine::Node* slot = glow->findDescendantByName("Text_Message");
    ASSERT_NE(slot, nullptr);
    // The icon is placed inside the message node as its only child, so the label checks start from
    // there.
    ASSERT_EQ(slot->getChildrenCount(), 1u);
    engine::Node* icon = slot->getChildren()[0].get();
    EXPECT_FALSE(icon->getChildByName("Text")->isVisible());
    EXPECT_TRUE(icon->getChildByName("BitmapFontLabel_Amount")->isVisible());
    EXPECT_FLOAT_EQ(icon->getChildByName("BitmapFontLabel_Amount")->getScale(), 0.8f);
    engine::Node* rays = glow->getChildByName("Image_Rays");
    // The rays turn only as scene time advances, so the node must be in the scene first. After 2.5
    // s of a 10 s turn they stand at 360 x 2.5 / 10 = 90 degrees.
    scene()->addChild(glow);
    advance(2.5);
    EXPECT_NEAR(rays->getRotation(), 90, 1) << "a turn every 10 s";

    auto effect = game::getItemEffectNode(0, 2, 0, false);
    ASSERT_TRUE(effect);
    // The effect version has no rays node at all, so code that looks it up must expect null.
    EXPECT_EQ(effect->getChildByName("Image_Rays"), nullptr);
    EXPECT_FALSE(effect->findDescendantByName("Text")->isVisible());
}

}  // namespace

namespace {

TEST_F(RewardFlightTest, ShownFlightsCreditNothingArrivedOrCut) {
    game::addItemCount(3, 0);
    // The later check is relative to this count, so it does not depend on the starting stock.
    const int boosters = game::getItemCount(3);
    game::showCoinsShownFlight(popup_.get(), {0, 0}, {100, 100}, 120);
    game::showGrantedFlight(3, 2, popup_.get(), {0, 0}, {45, 680}, {45, 620}, 0.1f);
    game::showGrantedFlight(game::kItemCoins, 50, popup_.get(), {0, 0}, {45, 680}, {45, 620}, 0);
    advance(0.5);
    EXPECT_GT(popup_->getChildrenCount(), 0u) << "the icons travel";
    // With the granting flights above, removal pays what is owed. These flights only show a
    // reward, so the same removal must leave both balances alone.
    popup_->removeAllChildren();  // cut short
    advance(3);
    EXPECT_EQ(game::getCoins(), 0);
    EXPECT_EQ(game::getItemCount(3), boosters);
}

}  // namespace
