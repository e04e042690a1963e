// Factory panel in a running home scene: drags, finishing, queue locks, storage and the guide's tap.
#include "game/farm/farm_factory_panel.h"

#include "../progress/progress_test_util.h"
#include "engine/core/director.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/formats.h"
#include "game/app/home_scene.h"
#include "game/app/string_pool.h"
#include "game/app/text_tables.h"
#include "game/merge/board/merge_side_widgets.h"
#include "game/app/game_config_store.h"
#include "game/progress/guide/guide_overlay.h"
#include "support/ui_helpers.h"

namespace {

// Drives the factory panel in a home scene, mostly on factory 0, where product 0 takes 600 seconds
// and costs 10 cash. Products are dragged into a queue, a tick once a second moves a finished head
// into storage, and tapping a storage slot moves it to the barn. Each test sets up farm state,
// opens the panel, then acts and advances the clock, comparing farm state with what the panel
// shows. State changes at the tap or drop, and the flights that follow are only for show.
class FarmFactoryPanelTest : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        game::HomeScene::setEntryKind(0);
        home_ = game::createHomeScene();
        engine::Director::instance().replaceSceneNow(home_);
        game::initFarmData();
        game::setFarmFactoryOpened(0);
    }
    // Opens factory 0 and lets half a second pass, so that nodes are in place before a drag or tap
    // reads their positions.
    game::FarmFactoryPanel* open() {
        auto* panel = game::openFarmFactoryPanel(home_.get(), 0);
        advance(0.5);
        return panel;
    }
    std::string name() const { return game::poolString(game::FarmFactoryPanel::kNamePoolEntry); }
    std::string path(const std::string& p) const { return name() + "/FarmFactoryRoot/Panel_Main/" + p; }
    engine::Node* node(const std::string& p) const { return testsupport::nodeAt(path(p)); }
    // A world point at layout (x, y) of the panel.
    engine::Vec2 at(float x, float y) const { return node("")->convertToWorldSpace({x, y}); }
    engine::Vec2 product(int j) const {
        return testsupport::worldCentre(node("Node_Products/Node_Product" + std::to_string(j)));
    }
    // The height is fixed at 420, so only x decides whether a drop counts.
    void dragTo(int j, float x) { testsupport::drag(product(j), at(x, 420)); }
    std::string text(const std::string& p) const {
        auto* t = dynamic_cast<engine::ui::Text*>(node(p));
        return t ? t->getString() : "<missing>";
    }
    std::string farmText(int id) const { return game::localizedFromCatalog("fat_farm.csv", id); }
    // An empty place is -1. The value 0 is a real product, so it must not be read as empty.
    int queue(int i) const { return game::farmFactoryProductAt(0, i); }
    engine::RefPtr<game::HomeScene> home_;
};

TEST_F(FarmFactoryPanelTest, DraggingAProductIntoTheQueue) {
    open();
    progress_test::PostRecorder tips({"show_tips"});
    // The drop zone's edges are outside it.
    for (float x : {250.0f, 580.0f, 120.0f}) {
        SCOPED_TRACE(x);
        dragTo(0, x);
        EXPECT_EQ(queue(0), -1);
        EXPECT_EQ(game::farmCash(), 100);
    }
    // A locked product is not picked up.
    dragTo(1, 415);
    // The drop point is valid, so only the product's lock can be the reason the queue stays empty.
    EXPECT_EQ(queue(0), -1);

    dragTo(0, 415);
    EXPECT_EQ(queue(0), 0);
    EXPECT_EQ(game::farmCash(), 90);
    EXPECT_EQ(game::farmFactoryStartTime(0), now());
    advance(5);
    dragTo(0, 300);
    EXPECT_EQ(queue(1), 0);
    EXPECT_EQ(game::farmFactoryStartTime(0), now() - 5);  // slot 1 keeps the head's start

    // Queue full: the tip, nothing paid.
    dragTo(0, 415);
    EXPECT_EQ(tips.posts.size(), 1u);
    EXPECT_EQ(game::mergeTipText(), farmText(30));
    EXPECT_EQ(game::farmCash(), 80);

    // Cash short: the offer popup on the panel's parent, nothing stored.
    game::setFarmQueueCapacity(0, 3);
    game::addFarmCash(-71);
    dragTo(0, 415);
    ASSERT_NE(home_->getChildByName("FarmLayerNotEnoughCash"), nullptr);
    EXPECT_EQ(home_->getChildByName("FarmLayerNotEnoughCash")->getLocalZOrder(), 0);
    EXPECT_EQ(queue(2), -1);
    EXPECT_EQ(game::farmCash(), 9);
}

TEST_F(FarmFactoryPanelTest, LocksBuyTheNextQueueSlot) {
    // The slot costs 50, so 49 is one short. The single cash added later makes the same tap
    // succeed and leaves 0.
    game::addFarmCash(-51);  // 49
    open();
    ASSERT_TRUE(testsupport::tapNode(path("Node_Queue/Button_Lock2")));
    EXPECT_NE(home_->getChildByName("FarmLayerNotEnoughCash"), nullptr);
    EXPECT_EQ(game::farmQueueCapacity(0), 2);
    EXPECT_EQ(game::farmCash(), 49);
    home_->getChildByName("FarmLayerNotEnoughCash")->removeFromParent();

    game::addFarmCash(1);
    ASSERT_TRUE(testsupport::tapNode(path("Node_Queue/Button_Lock2")));
    EXPECT_EQ(game::farmQueueCapacity(0), 3);
    EXPECT_EQ(game::farmCash(), 0);
    // Buying swaps lock 2 for an open slot and brings up the next lock. Slots are bought in order.
    EXPECT_FALSE(node("Node_Queue/Button_Lock2")->isVisible());
    EXPECT_TRUE(node("Node_Queue/Node_Slot2")->isVisible());
    EXPECT_TRUE(node("Node_Queue/Button_Lock3")->isVisible());
}

TEST_F(FarmFactoryPanelTest, CountdownFinishesIntoStorageAndCollects) {
    open();
    dragTo(0, 415);  // 600 s, cost 10
    advance(2.2);
    const auto left = 600 - (now() - game::farmFactoryStartTime(0));
    EXPECT_TRUE(node("Button_Finish")->isVisible());
    EXPECT_FALSE(node("Text_State")->isVisible());
    // The tick runs once a second, so the text may be up to a second behind the clock.
    const std::string shown = text("Node_Current/Text_Time");
    EXPECT_TRUE(shown == game::formatDurationCompact(left) || shown == game::formatDurationCompact(left + 1)) << shown;
    EXPECT_TRUE(logged("left = " + std::to_string(left)) || logged("left = " + std::to_string(left + 1)));
    // The price shrinks with the time left and is cut down: about 598 of 600 seconds at a cost of
    // 10 gives 9.97, shown as 9.
    EXPECT_EQ(text("Button_Finish/Text_Price"), "9");
    // Together with the 2.2 seconds before, this passes 600, so a tick has stored the product. One
    // more second lets the panel show its idle text.
    advance(598.5);
    EXPECT_EQ(game::farmFactoryStorageSlot(0, 0), 0);
    EXPECT_EQ(queue(0), -1);
    advance(1);
    EXPECT_FALSE(node("Button_Finish")->isVisible());
    EXPECT_EQ(text("Text_State"), farmText(62));

    // Collect: the barn takes it at once; the flight only shows it.
    ASSERT_TRUE(testsupport::tapNode(path("Node_Storage/Button_Storage0")));
    EXPECT_EQ(game::farmBarnItemCount(0), 1);
    EXPECT_EQ(game::farmFactoryStorageSlot(0, 0), -1);
    // The count is read again after the flight to show that the arrival adds nothing.
    advance(1.2);
    EXPECT_EQ(game::farmBarnItemCount(0), 1);
}

TEST_F(FarmFactoryPanelTest, FullStorageAndFullBarn) {
    for (int s = 0; s < 6; ++s) game::setFarmFactoryTop(0, s, 0);
    game::setFarmFactoryProduct(0, 0, 0);
    // Only 10 of 600 seconds have run, yet with storage full the panel shows neither countdown nor
    // finish button, just the state text.
    game::startFarmFactory(0, static_cast<std::int32_t>(now() - 10));
    game::addFarmBarnItem(3, 20);  // a new barn holds 20
    open();
    EXPECT_FALSE(node("Button_Finish")->isVisible());
    EXPECT_FALSE(node("Node_Current")->isVisible());
    EXPECT_EQ(text("Text_State"), farmText(30));

    ASSERT_TRUE(testsupport::tapNode(path("Node_Storage/Button_Storage2")));
    // With the barn at its limit the tap leaves the product in its slot and shows a notice, which
    // hides itself within two seconds.
    EXPECT_EQ(game::farmFactoryStorageSlot(0, 2), 0);
    EXPECT_TRUE(node("Node_BarnFull")->isVisible());
    advance(2);
    EXPECT_FALSE(node("Node_BarnFull")->isVisible());
}

TEST_F(FarmFactoryPanelTest, AnIdleHeadRestartsWhenASlotIsCollected) {
    for (int s = 0; s < 5; ++s) game::setFarmFactoryTop(0, s, 0);
    game::setFarmFactoryProduct(0, 0, 0);
    game::setFarmFactoryProduct(0, 1, 0);
    // Due the moment the panel opens. Five of the six storage slots are taken, so storing this
    // product fills the last one.
    game::startFarmFactory(0, static_cast<std::int32_t>(now() - 600));
    open();
    advance(1);  // the tick finishes the head into the last slot; the next head is idle
    EXPECT_TRUE(game::isFarmStorageFull(0));
    // A start time of 0 means not running. Read as a real time it would be long overdue, so the 30
    // seconds that follow check that the head is left alone.
    EXPECT_EQ(game::farmFactoryStartTime(0), 0);
    advance(30);
    EXPECT_EQ(queue(0), 0);

    ASSERT_TRUE(testsupport::tapNode(path("Node_Storage/Button_Storage1")));
    // Freeing a slot starts the idle head at the moment of the tap. A full 600 seconds are then
    // due: not finished at 598, finished by 601.
    const auto started = now();
    EXPECT_EQ(game::farmFactoryStartTime(0), started);
    advance(598);
    EXPECT_EQ(queue(0), 0) << "an idle head finished at once";
    advance(3);
    EXPECT_EQ(queue(0), -1);
}

TEST_F(FarmFactoryPanelTest, AFinishIsStoredAndPaidOnce) {
    game::setFarmFactoryProduct(0, 0, 0);
    game::setFarmFactoryProduct(0, 1, 0);
    game::startFarmFactory(0, static_cast<std::int32_t>(now() - 300));
    open();
    // Half of the 600 seconds is left, so finishing costs half of 10. The product is stored at the
    // press, before its flight ends.
    ASSERT_TRUE(testsupport::tapNode(path("Button_Finish")));  // 5 of 10 cash
    EXPECT_EQ(game::farmCash(), 95);
    EXPECT_EQ(game::farmStoredCount(0), 1);
    // During the flight: the tick and a second tap change nothing.
    game::startFarmFactory(0, static_cast<std::int32_t>(now() - 700));
    advance(0.1);
    testsupport::tapNode(path("Button_Finish"));
    advance(0.1);
    EXPECT_EQ(game::farmStoredCount(0), 1);
    EXPECT_EQ(game::farmCash(), 95);
    EXPECT_EQ(queue(0), 0);
    // After it the second product is due and the tick stores it, unpaid.
    advance(1.2);
    EXPECT_EQ(game::farmStoredCount(0), 2);
    EXPECT_EQ(game::farmCash(), 95);
}

TEST_F(FarmFactoryPanelTest, OpensOnceShowsItsFactoryAndClosesTheFlag) {
    game::setFarmFactoryOpened(3);
    auto* panel = game::openFarmFactoryPanel(home_.get(), 3);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(game::FarmFactoryPanel::shown);
    // While the panel is shown, a second open is refused with null, so there is never a second
    // panel over the first.
    EXPECT_EQ(game::openFarmFactoryPanel(home_.get(), 3), nullptr);
    advance(0.5);
    // Factory 3 makes 9..11; only 9 is unlocked on a new farm.
    EXPECT_FALSE(node("Node_Products/Node_Product0/Node_Lock")->isVisible());
    EXPECT_TRUE(node("Node_Products/Node_Product1/Node_Lock")->isVisible());
    EXPECT_EQ(text("Node_Products/Node_Product2/Text_Cost"), "120");

    // The guide's tap action 27 reaches the panel by its name.
    auto guide = game::TutorialGuideLayer::create();
    ASSERT_TRUE(guide);
    home_->addChild(guide.get(), 1);
    // Unlocking changes only the farm's record. Product 10 is the second of this factory's three,
    // so the lock on Node_Product1 should go once the guide's tap reaches the panel.
    game::unlockFarmProduct(10);
    auto catcher = guide->catcher();
    // The catcher's tag carries the action number, so the touch handler can be called directly
    // without playing a guide step.
    catcher->setTag(27);
    guide->onGuideTouched(catcher, engine::ui::Widget::TouchEventType::Ended);
    EXPECT_FALSE(node("Node_Products/Node_Product1/Node_Lock")->isVisible());

    ASSERT_TRUE(testsupport::tapNode(path("Button_Close")));
    // The flag falls at the tap itself, ahead of the panel's removal, which is checked half a
    // second later.
    EXPECT_FALSE(game::FarmFactoryPanel::shown);
    advance(0.5);
    EXPECT_EQ(home_->getChildByName(name()), nullptr);
}

TEST_F(FarmFactoryPanelTest, BuildsInEveryTheme) {
    for (int theme = 0; theme < 7; ++theme) {
        SCOPED_TRACE(theme);
        // The theme is set before the panel is created, so each pass builds the panel with that
        // theme in force. Only building is tested; the panel is never added to the scene.
        game::GameConfigStore::ui_theme = theme;
        auto panel = game::Popup::create<game::FarmFactoryPanel>();
        EXPECT_TRUE(panel);
    }
}

}  // namespace
