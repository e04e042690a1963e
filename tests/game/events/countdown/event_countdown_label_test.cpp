// Event countdown label: binding to its sub-layout, the time text and the turning rings.
#include "game/events/countdown/event_countdown_label.h"

#include "engine/nodes/scene.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/text.h"
#include "game/app/string_pool.h"
#include "support/game_test.h"

namespace {

// Binds countdown labels to a real layout and reads back what they show. makeOwner() hangs an
// owner with the sub-layout in the scene and binds a label to both; a test then passes seconds to
// check the text, or advances time to check the rings' angles.
constexpr const char* kLayout = "device/attack/thre_bearborn.csb";

class CountdownLabelTest : public testsupport::GameTest {
protected:
    // An owner whose layout holds the countdown sub-layout, with a label bound to it.
    game::EventCountdownLabel* makeOwner() {
        auto owner = engine::Node::create();
        auto sub = engine::loadSceneFile(kLayout);
        owner->addChild(sub);
        scene()->addChild(owner);
        auto label = game::EventCountdownLabel::create();
        label->setupCountdownLabel(sub.get(), owner.get(), kLayout);
        // The local reference ends here; the pointer stays good because setupCountdownLabel() put
        // the label in the tree that the scene holds.
        return label.get();
    }
    static std::string text(game::EventCountdownLabel* l) {
        return static_cast<engine::ui::Text*>(l->timeText())->getString();
    }
};

TEST_F(CountdownLabelTest, ShowsTheFormattedTimeLeft) {
    auto* label = makeOwner();
    ASSERT_NE(label->timeText(), nullptr);
    EXPECT_EQ(label->getParent()->getChildByName(game::poolString(21)), label);
    EXPECT_EQ(text(label), "--:--:--") << "the first frame's text until the first update";

    const struct {
        long long seconds;
        // 90000 s is 25 hours, shown as days and hours; a negative time reads as zero.
        const char* shown;
    } cases[] = {{59, "00:00:59"}, {3600, "01:00:00"}, {90000, "1d 1h"}, {0, "00:00:00"}, {-1, "00:00:00"}};
    for (const auto& c : cases) {
        label->updateCountdownLabel(c.seconds);
        EXPECT_EQ(text(label), c.shown) << c.seconds;
    }
}

TEST_F(CountdownLabelTest, RingsTurnOnTheirOwnForEachOwner) {
    auto* first = makeOwner();
    ASSERT_NE(first->slowRing(), nullptr);
    ASSERT_NE(first->fastRing(), nullptr);
    advance(1.0);
    auto* second = makeOwner();
    advance(1.0);
    // Slow rings turn 18 degrees a second and fast ones 72, so two seconds give 36 and 144, and
    // the later owner's one second gives 18 and 72.
    EXPECT_NEAR(first->slowRing()->getRotation(), 36.0f, 0.5f);
    EXPECT_NEAR(first->fastRing()->getRotation(), 144.0f, 0.5f);
    EXPECT_NEAR(second->slowRing()->getRotation(), 18.0f, 0.5f);
    EXPECT_NEAR(second->fastRing()->getRotation(), 72.0f, 0.5f);
    // Removing one label's tree must leave the other turning: 3 s at 18 degrees are 54.
    second->getParent()->removeFromParent();
    advance(1.0);
    EXPECT_NEAR(first->slowRing()->getRotation(), 54.0f, 0.5f);
}

}  // namespace
