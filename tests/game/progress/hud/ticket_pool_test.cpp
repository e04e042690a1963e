// The shared level ticket pool: counted at once, shown when a flight lands, held by the window.
#include "game/progress/hud/ticket_pool.h"

#include "engine/nodes/scene.h"
#include "engine/ui/text.h"
#include "game/app/string_pool.h"
#include "support/game_test.h"

namespace {

// Drives a ticket pool against a hand-built holder and checks when its count and its text change.
// SetUp builds the tree the pool looks into, a box named by pool string 451 with a child "Text",
// but leaves the holder outside the HUD because attach has to add it. A flight raises the count as
// it starts, while the label waits for a landing, so the tests move virtual time between the two
// checks.
class TicketPoolTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        hud_ = engine::Node::create();
        scene()->addChild(hud_);
        holder_ = engine::Node::create();
        auto box = engine::Node::create();
        box->setName(game::poolString(451));
        text_ = engine::ui::Text::create();
        text_->setName("Text");
        box->addChild(text_);
        holder_->addChild(box);
    }
    engine::RefPtr<engine::Node> hud_, holder_;
    engine::RefPtr<engine::ui::Text> text_;
    bool open_ = true;
    // Starts at 7 so that the zeroing done by attach can be seen.
    int count_ = 7;
    // Declared after open_ and count_ because it keeps a pointer to the one and reads the other
    // through this at call time.
    game::TicketPool pool_{{2153, 2152, 451, [this] { return open_; }, &count_}};
};

TEST_F(TicketPoolTest, AttachZeroesAndAddsTheHolderToTheHud) {
    pool_.attach(holder_.get(), hud_.get());
    EXPECT_EQ(count_, 0);
    EXPECT_EQ(holder_->getParent(), hud_.get());
    EXPECT_TRUE(holder_->isVisible());
    EXPECT_EQ(text_->getString(), "x0");
    open_ = false;
    pool_.refreshVisibility();
    EXPECT_FALSE(holder_->isVisible());
}

TEST_F(TicketPoolTest, TwoFlightsCountAtTheirStartAndShowTheSumAfterEachArrival) {
    pool_.attach(holder_.get(), hud_.get());
    const engine::Vec2 near = holder_->convertToWorldSpace({128, 0});  // 0.1 s flight
    const engine::Vec2 far = holder_->convertToWorldSpace({1280, 0});  // 1 s flight
    pool_.fly(far, 3);
    pool_.fly(near, 2);
    EXPECT_EQ(count_, 5) << "both counted at their start";
    EXPECT_EQ(text_->getString(), "x0");
    // At 0.5 s the near flight has landed and the 1 s flight is still in the air, yet the label
    // reads 3 + 2 = 5.
    advance(0.1 + 0.4);
    EXPECT_EQ(text_->getString(), "x5") << "the first arrival shows the whole count";
    pool_.resetForLevel();
    EXPECT_EQ(text_->getString(), "x0");
}

TEST_F(TicketPoolTest, TicketsCountWithoutAHolder) {
    pool_.attach(nullptr, hud_.get());
    pool_.fly({10, 10}, 4);
    EXPECT_EQ(count_, 4);
    // The second attach zeroes the 4 counted so far, so the one ticket flown next leaves 1.
    pool_.attach(holder_.get(), hud_.get());
    pool_.fly({10, 10}, 1);
    hud_->removeFromParent();  // the level screen goes while a ticket flies
    advance(2);
    EXPECT_EQ(count_, 1);
}

}  // namespace
