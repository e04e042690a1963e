// Quest widget: binding, the refresh, the bubble and the whole road from level points to the reward.
#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "game/app/home_scene.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/text.h"
#include "game/app/formats.h"
#include "game/app/string_pool.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/quests/quest_reward_popup.h"
#include "game/progress/quests/quest_state.h"
#include "game/progress/quests/quest_tables.h"
#include "game/progress/quests/quest_widget.h"
#include "game/progress/progress_test_util.h"
#include "support/ui_helpers.h"

namespace {

using namespace game;
using Touch = engine::ui::Widget::TouchEventType;

// Runs the quest widget against a scene and a store prepared by hand, moving time with advance()
// to let refreshes, flying suits and popups play out. Quest, reward and pending points have to be
// stored before attach(), because the bind itself pays a completed quest and starts the next one.
// What follows on screen is a replay of that: the suits land, the bubble opens and the popup
// offers the reward without crediting it again. Coin and item counts are therefore read before the
// bind to measure a payment, and after it to prove that a tap adds nothing.
class QuestWidgetTest : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        store().setInt("card_level", 25);
    }
    // Stores a running quest together with its reward, so a test knows exactly what the bind will
    // pay; with a drawn reward the credited amount could not be predicted.
    void quest(int c, int t, int next, int kind = kItemCoins, int amount = 2000) {
        store().setInt(quest_keys::kType, 1);
        store().setInt64(quest_keys::kEndTime, now() + 50'000);
        setQuestTarget(t);
        setQuestCurrent(c);
        store().setInt(quest_keys::kNextTarget, next);
        store().setInt(quest_keys::kRewardKind, kind);
        store().setInt(quest_keys::kRewardCount, amount);
    }
    QuestWidget* attach() {
        engine::RefPtr<engine::Node> root = engine::loadSceneFile(poolString(72));
        // EXPECT instead of ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value; the null result is left to the caller's ASSERT_TRUE.
        EXPECT_TRUE(root);
        return root ? attachQuestWidget(root.get(), scene()) : nullptr;
    }
    std::string text(const char* path) {
        auto* t = dynamic_cast<engine::ui::Text*>(widget_->root()->getChildByPath(path));
        return t ? t->getString() : "<none>";
    }
    // Looked up anew on each call, so it turns null once the popup has left the scene.
    QuestRewardPopup* popup() { return dynamic_cast<QuestRewardPopup*>(scene()->getChildByName(poolString(287))); }
    // Does not own the widget. text() reads it, so it has to be set from attach() first, and again
    // after a relaunch().
    QuestWidget* widget_ = nullptr;
};

TEST_F(QuestWidgetTest, BindingStartsTheFirstQuestAndShowsIt) {
    widget_ = attach();
    ASSERT_TRUE(widget_);
    EXPECT_EQ(widget_->getParent(), scene());
    EXPECT_EQ(widget_->getName(), poolString(79));
    EXPECT_TRUE(widget_->root()->isVisible());
    EXPECT_EQ(questTarget(), 50);
    EXPECT_EQ(text("Button_Main/Node_Bubble/Node_Progress/Text"), "0/50");
    // Holds because no time passes between the bind and this line; both sides use the same now().
    EXPECT_EQ(text("Button_Main/Image_Button/Text"), formatDuration(questEndTime() - now()));
    EXPECT_NE(widget_->iconHolder()->getChildByName("item"), nullptr);
    EXPECT_FALSE(isQuestRewardPending());
}

TEST_F(QuestWidgetTest, HiddenBelowLevelTwenty) {
    store().setInt("card_level", 12);
    widget_ = attach();
    // Below the level the widget is still attached and returned; just its root is hidden.
    ASSERT_TRUE(widget_);
    EXPECT_FALSE(widget_->root()->isVisible());
}

TEST_F(QuestWidgetTest, ButtonTogglesTheBubbleWhichClosesByItself) {
    widget_ = attach();
    ASSERT_TRUE(widget_);
    widget_->button()->sendTouchEvent(Touch::Began);
    EXPECT_FLOAT_EQ(widget_->button()->getScale(), 0.95f);
    widget_->button()->sendTouchEvent(Touch::Ended);
    EXPECT_FLOAT_EQ(widget_->button()->getScale(), 1.0f);
    EXPECT_TRUE(widget_->isBubbleOpen());
    // The bubble is open at this point, so the same button now has to close it.
    testsupport::tapNode(widget_->button());
    EXPECT_FALSE(widget_->isBubbleOpen()) << "a real tap closes it";
    widget_->button()->simulateClick();
    advance(3.1);
    EXPECT_FALSE(widget_->isBubbleOpen()) << "closed again after 3 s";
}

TEST_F(QuestWidgetTest, EndedWindowIsReplacedAtTheNextRefresh) {
    quest(30, 100, 150);
    widget_ = attach();
    ASSERT_TRUE(widget_);
    // Held, so the replaced icon's address cannot be handed to the new one.
    engine::RefPtr<engine::Node> icon(widget_->iconHolder()->getChildByName("item"));
    ASSERT_TRUE(icon);
    // Moves the end into the past behind the widget's back, so the running refresh has to notice
    // it, not the bind.
    store().setInt64(quest_keys::kEndTime, now() - 5);
    advance(1.1);
    EXPECT_EQ(questCurrent(), 0);
    EXPECT_EQ(questTarget(), 150);
    EXPECT_GT(questEndTime(), now());
    engine::Node* fresh = widget_->iconHolder()->getChildByName("item");
    EXPECT_NE(fresh, nullptr);
    EXPECT_NE(fresh, icon.get()) << "the old reward's icon is replaced";
    EXPECT_EQ(icon->getParent(), nullptr);
}

TEST_F(QuestWidgetTest, LevelPointsFillTheQuestAndItsRewardIsCreditedOnTap) {
    quest(40, 50, 80, kItemCoins, 2000);
    setQuestTempCount(10);
    // Taken before attach(), since the bind already credits the 2,000.
    const int coins = getCoins();
    widget_ = attach();
    ASSERT_TRUE(widget_);
    EXPECT_TRUE(isQuestRewardPending());
    EXPECT_EQ(getCoins(), coins + 2000) << "the whole count is stored and paid at the bind";
    EXPECT_EQ(questTarget(), 80);
    EXPECT_EQ(text("Button_Main/Node_Bubble/Node_Progress/Text"), "40/50") << "shown as it was until the suits land";
    advance(1.2);
    EXPECT_TRUE(widget_->isBubbleOpen()) << "opened when the last suit lands";
    // The popup waits for the bubble: 1.2 s see the last suit land, and 1.5 s more bring the
    // popup.
    advance(1.5);
    ASSERT_NE(popup(), nullptr);
    EXPECT_TRUE(popup()->isVisible());
    EXPECT_EQ(popup()->rewardCount(), 1u);
    EXPECT_EQ(questTarget(), 80) << "the next quest started";
    EXPECT_EQ(questCurrent(), 0);
    EXPECT_EQ(questTempCount(), 0);
    testsupport::tapNode(popup()->tapArea());
    advance(4.0);
    EXPECT_EQ(getCoins(), coins + 2000) << "the popup only shows it";
    EXPECT_FALSE(isQuestRewardPending());
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(QuestWidgetTest, PointsForTwoQuestsQueueBothRewards) {
    quest(40, 50, 60, kItemUndo, 2);
    // 10 points complete the running quest (40 to 50) and the other 60 complete the next, whose
    // target is 60.
    setQuestTempCount(70);
    widget_ = attach();
    ASSERT_TRUE(widget_);
    advance(6.0);
    ASSERT_NE(popup(), nullptr);
    ASSERT_EQ(popup()->rewardCount(), 2u);
    // The first reward is the stored one and can be checked by kind and amount; the second is
    // drawn when its quest starts, so the count alone covers it.
    EXPECT_EQ(popup()->rewardKind(0), kItemUndo);
    EXPECT_EQ(popup()->rewardAmount(0), 2);
    EXPECT_EQ(questTempCount(), 0);
    EXPECT_EQ(questTarget(), 110) << "a third quest runs, 50 above the last";
    // Read after both payments, so an unchanged count below proves that the tap credits nothing.
    const int undo = getItemCount(kItemUndo);
    popup()->tapArea()->simulateClick();
    advance(3.0);
    EXPECT_EQ(getItemCount(kItemUndo), undo);
}

TEST_F(QuestWidgetTest, KilledOnTheWayHomeTheWonPointsCountWholeAndTheRewardShowsAgain) {
    // A relaunch has to find the quest again, so this test keeps its store in a file.
    useStoreFile();
    quest(40, 50, 80, kItemUndo, 3);
    setQuestTempCount(10);
    keepQuestPointsOfWin();  // the win's commit
    advance(0.1);
    relaunch();  // killed before the home scene
    // Read after the first kill and before the bind, so the difference of 3 is what this bind
    // pays.
    const int undo = getItemCount(kItemUndo);
    widget_ = attach();
    ASSERT_TRUE(widget_);
    EXPECT_EQ(getItemCount(kItemUndo), undo + 3);
    EXPECT_EQ(questTarget(), 80);
    EXPECT_EQ(questCurrent(), 0);
    advance(0.5);
    relaunch();  // killed while the suits fly
    EXPECT_EQ(getItemCount(kItemUndo), undo + 3) << "paid once";
    EXPECT_EQ(questTarget(), 80);
    widget_ = attach();
    ASSERT_TRUE(widget_);
    // No time has been advanced since the second bind: a reward already paid is offered at once,
    // without the suits flying again.
    ASSERT_NE(popup(), nullptr) << "the paid reward is offered again";
    EXPECT_TRUE(isQuestRewardPending());
    ASSERT_EQ(popup()->rewardCount(), 1u);
    EXPECT_EQ(popup()->rewardKind(0), kItemUndo);
    popup()->tapArea()->simulateClick();
    advance(3.0);
    EXPECT_EQ(getItemCount(kItemUndo), undo + 3);
    // The tap also empties the list of rewards to show, which is what ends the repeated offer.
    EXPECT_TRUE(questRewardsToShow().empty());
}

TEST_F(QuestWidgetTest, HomeSceneBindsTheWidgetAndFliesRewardsToItsCoinCounter) {
    quest(45, 50, 80, kItemCoins, 4000);
    setQuestTempCount(5);
    auto home = createHomeScene();
    ASSERT_TRUE(home);
    // The home scene has to be the running one, or the steps below would not drive its widget and
    // popup.
    engine::Director::instance().replaceSceneNow(home);
    auto* widget = dynamic_cast<QuestWidget*>(home->getChildByName(poolString(79)));
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->root()->isVisible());
    advance(3.0);
    auto* reward = dynamic_cast<QuestRewardPopup*>(home->getChildByName(poolString(287)));
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(isHomeSceneIdle()) << "the reward popup holds the home scene";
    // Already includes the 4,000 paid at the bind, so equality after the tap means no second
    // credit.
    const int coins = getCoins();
    testsupport::tapNode(reward->tapArea());
    advance(4.0);
    EXPECT_EQ(getCoins(), coins) << "paid at the bind";
    EXPECT_EQ(home->getChildByName(poolString(287)), nullptr);
}

}  // namespace
