// Quest reward popup: the row layout, the first tap's flights and credits, and an untapped close.
#include "engine/core/notifications.h"
#include "engine/nodes/scene.h"
#include "engine/ui/button.h"
#include "game/app/screen_metrics.h"
#include "game/events/adventurepass/adventure_pass_state.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/quests/quest_reward_popup.h"
#include "game/progress/quests/quest_state.h"
#include "game/progress/progress_test_util.h"
#include "support/ui_helpers.h"

namespace {

using namespace game;
using Touch = engine::ui::Widget::TouchEventType;

// Opens the quest reward popup over a test scene and follows it from hidden, to shown, to tapped
// or removed. Rewards are added with a start position, showQuestRewards() makes the popup visible
// and moves the icons into a centred row, and the first tap starts the flights and the delayed
// close. The popup pays nothing itself: it clears the stored show list and the pending flag. Later
// queue work is then released by "check_show_layer", or "show_layer" opens the pass layer instead.
class QuestRewardPopupTest : public progress_test::StateTest {
protected:
    // The popup is added hidden, so a test can add its rewards before calling showQuestRewards().
    engine::RefPtr<QuestRewardPopup> open() {
        auto popup = QuestRewardPopup::create();
        EXPECT_TRUE(popup);
        if (popup) scene()->addChild(popup);
        return popup;
    }
    // Through the dispatcher: the tap area lies over the whole popup.
    void tap(QuestRewardPopup& p) { testsupport::tapNode(p.tapArea()); }
};

TEST_F(QuestRewardPopupTest, RowPositionsOnAWideScreen) {
    // screenSize is a global that other tests read, so it is put back at the end. The loop uses
    // EXPECT, which does not leave the test early and skip that.
    const int saved = screenSize;
    screenSize = 1480;
    struct Case {
        int count, index;
        float x;
    };
    // The row is centred on 1480 / 2 = 740. Two icons stand 200 apart, at 640 and 840, while three
    // or four stand 150 apart: four begin at 740 - 225 = 515.
    for (const Case& c : {Case{1, 0, 740}, Case{2, 0, 640}, Case{2, 1, 840}, Case{3, 0, 590}, Case{3, 2, 890},
                          Case{4, 0, 515}, Case{4, 1, 665}, Case{4, 2, 815}, Case{4, 3, 965}, Case{5, 2, 740}}) {
        const engine::Vec2 p = getQuestRewardSlotPosition(c.count, c.index);
        EXPECT_EQ(p.x, c.x) << c.count << "/" << c.index;
        EXPECT_EQ(p.y, 410);
    }
    screenSize = saved;
}

TEST_F(QuestRewardPopupTest, HiddenPopupLetsTouchesThroughUntilShown) {
    auto behind = engine::ui::Button::create();
    behind->setContentSize({100, 100});
    behind->setPosition(300, 300);
    int taps = 0;
    behind->addClickEventListener([&](engine::Ref*) { ++taps; });
    // Added before the popup, so the popup lies above it and could take its touches. While hidden
    // it must let them pass.
    scene()->addChild(behind);
    auto popup = open();
    ASSERT_TRUE(popup);
    testsupport::tapNode(behind.get());
    EXPECT_EQ(taps, 1);
    popup->showQuestRewards();
    // Needs the helper for covered nodes, since the tap is now expected to land on the popup and
    // not on the button beneath.
    EXPECT_TRUE(testsupport::tapCoveredNode(behind.get(), "QuestRewardPopup"));
    EXPECT_EQ(taps, 1) << "shown, the popup is modal";
}

TEST_F(QuestRewardPopupTest, HiddenUntilShownThenIconsMoveIntoTheRow) {
    auto popup = open();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->isVisible());
    popup->addQuestReward(kItemUndo, 2, {100, 100});
    popup->addQuestReward(kItemCoins, 100, {100, 100});
    popup->showQuestRewards();
    EXPECT_TRUE(popup->isVisible());
    // Both icons start from the same point, (100, 100), so being near slot 1 after 1.1 seconds
    // shows that the second icon went to its own place.
    advance(1.1);
    const engine::Vec2 p = popup->icon(1)->getPosition();
    const engine::Vec2 want = getQuestRewardSlotPosition(2, 1);
    EXPECT_NEAR(p.x, want.x, 0.5f);
    EXPECT_NEAR(p.y, want.y, 0.5f);
    EXPECT_FLOAT_EQ(popup->icon(1)->getScale(), 0.8f);
}

TEST_F(QuestRewardPopupTest, FirstTapFliesWhatTheCountPaidAndEndsItsShow) {
    setQuestRewardPending(true);
    // Lists the same three rewards that are added to the popup below, as kind and amount pairs
    // ended by ";". Emptying this list is what stops the popup from being offered again.
    store().setString("quest_reward_show", "11 100;11 50;2 3;");
    progress_test::PostRecorder posts({"check_show_layer"});
    auto popup = open();
    ASSERT_TRUE(popup);
    popup->addQuestReward(kItemCoins, 100, {300, 300});
    popup->addQuestReward(kItemCoins, 50, {400, 300});
    popup->addQuestReward(kItemUndo, 3, {500, 300});
    popup->showQuestRewards();
    advance(1.0);
    // Read before the tap and compared after the flights have had time to end, so a payment at
    // either point would be noticed.
    const int coins = getCoins();
    const int undo = getItemCount(kItemUndo);
    popup->tapArea()->sendTouchEvent(Touch::Began);
    EXPECT_FLOAT_EQ(popup->tapArea()->getScale(), 0.95f);
    // A cancelled touch restores the scale and must not count as the first tap; the tap area still
    // has to accept the real one that follows.
    popup->tapArea()->sendTouchEvent(Touch::Canceled);
    EXPECT_FLOAT_EQ(popup->tapArea()->getScale(), 1.0f);
    tap(*popup);
    testsupport::tapRefusedNode(popup->tapArea());  // a second tap changes nothing
    EXPECT_FALSE(popup->tapArea()->isEnabled());
    EXPECT_TRUE(questRewardsToShow().empty()) << "shown: a relaunch offers it no more";
    // The queue is released about a second after the tap, while the popup is still closing. The
    // next half second brings the total to 1.55 and passes its removal.
    advance(1.05);
    EXPECT_FALSE(isQuestRewardPending());
    EXPECT_EQ(posts.posts.size(), 1u);
    advance(0.5);
    EXPECT_EQ(popup->getParent(), nullptr) << "removed 1.5 s after the tap";
    advance(2.0);
    EXPECT_EQ(getCoins(), coins) << "paid with the count, not by the flights";
    EXPECT_EQ(getItemCount(kItemUndo), undo);
}

TEST_F(QuestRewardPopupTest, PendingPassTaskOpensItsLayerInsteadOfTheQueue) {
    setOpenAdventurePassFromIcon(true);
    // Both names are recorded and the whole list is compared, so the check also proves that
    // "check_show_layer" was not posted.
    progress_test::PostRecorder posts({"check_show_layer", "show_layer"});
    auto popup = open();
    ASSERT_TRUE(popup);
    popup->showQuestRewards();
    tap(*popup);
    advance(1.6);
    EXPECT_EQ(posts.posts, std::vector<std::string>{"show_layer"});
}

TEST_F(QuestRewardPopupTest, EmptyPopupClosesWithoutFlights) {
    auto popup = open();
    ASSERT_TRUE(popup);
    popup->showQuestRewards();
    // Counted with the popup already in the scene, so any flying node added by the tap would raise
    // the number.
    const std::size_t children = scene()->getChildrenCount();
    tap(*popup);
    EXPECT_EQ(scene()->getChildrenCount(), children) << "no flying node added";
    advance(1.6);
    EXPECT_EQ(popup->getParent(), nullptr);
}

TEST_F(QuestRewardPopupTest, RemovedUntappedReleasesTheQueueAndPaysNothing) {
    setQuestRewardPending(true);
    store().setString("quest_reward_show", "11 2000;");
    auto popup = open();
    ASSERT_TRUE(popup);
    popup->addQuestReward(kItemCoins, 2000, {300, 300});
    popup->showQuestRewards();
    const int coins = getCoins();
    // Leaves without a tap, as when the scene is taken down. The pending flag and the show list
    // must still be cleared, or the queue would stay held and the rewards would be offered again.
    popup->removeFromParent();
    EXPECT_EQ(getCoins(), coins);
    EXPECT_FALSE(isQuestRewardPending());
    EXPECT_TRUE(questRewardsToShow().empty());
}

}  // namespace
