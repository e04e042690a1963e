// Farm building panel, barn popups and home icon in a running home scene.
#include "game/farm/farm_building_popup.h"

#include "../progress/progress_test_util.h"
#include "engine/core/director.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/app/home_scene.h"
#include "game/app/string_pool.h"
#include "game/farm/farm_barn_popup.h"
#include "game/app/text_tables.h"
#include "game/farm/farm_factory_panel.h"
#include "game/farm/farm_home_icon.h"
#include "game/farm/farm_map_state.h"
#include "game/farm/farm_state.h"
#include "game/app/game_config_store.h"
#include "support/ui_helpers.h"

namespace {

// Runs the farm building panel and the barn popups inside a home scene, with state set through the
// farm functions and screens checked after taps. The panel refreshes about once a second, so tests
// change the farm, advance just over a second and then look. It also finishes due products on that
// tick, but leaves them alone while the factory panel's shown flag is set. Factories 0 and 1 are
// opened for each test and the rest stay closed; the barn tests use the same fixture.
class FarmBuildingTest : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // The entry kind is static, so it is set before the scene is created rather than left over
        // from another test.
        game::HomeScene::setEntryKind(0);
        home_ = game::createHomeScene();
        engine::Director::instance().replaceSceneNow(home_);
        advance(1);  // the farm map's opening lock lifts
        game::initFarmData();
        game::setFarmFactoryOpened(0);
        game::setFarmFactoryOpened(1);
    }
    // Opened through the home icon, as a player does.
    game::FarmBuildingPopup* openByIcon() {
        // Null means either that the tap failed or that no panel appeared, so callers assert on
        // the result before using building().
        if (!testsupport::tapNode("BottomIcons/FarmHomeIcon/FarmIconRoot/Button_Farm")) return nullptr;
        advance(0.5);
        return building();
    }
    game::FarmBuildingPopup* building() const {
        return dynamic_cast<game::FarmBuildingPopup*>(home_->getChildByName(game::FarmBuildingPopup::kNodeName));
    }
    // An empty part gives the factory's whole pack node, otherwise a direct child of it. The panel
    // must be open, since building() is used without a check.
    engine::Node* factorySlot(int f, const std::string& part) const {
        engine::Node* slot = building()->findDescendantByName("Node_Pack" + std::to_string(f));
        return part.empty() ? slot : slot->getChildByName(part);
    }
    std::int32_t ago(int seconds) { return static_cast<std::int32_t>(now() - seconds); }
    engine::RefPtr<game::HomeScene> home_;
};

TEST_F(FarmBuildingTest, TheHomeIconSetsTheFarmUpOnceAndOpensThePanel) {
    // The home build ran the first entry already; entering again changes nothing.
    EXPECT_EQ(game::farmCash(), 100);
    // A second icon must not run the first-entry setup again, or the starting 100 cash would
    // change.
    EXPECT_TRUE(game::FarmHomeIcon::create());
    EXPECT_EQ(game::farmCash(), 100);

    // With the map locked the tap still reaches the button, but no panel opens.
    game::setFarmMapTouchLocked(true);
    ASSERT_TRUE(testsupport::tapNode("BottomIcons/FarmHomeIcon/FarmIconRoot/Button_Farm"));
    EXPECT_EQ(building(), nullptr);
    game::setFarmMapTouchLocked(false);
    ASSERT_NE(openByIcon(), nullptr);
}

TEST_F(FarmBuildingTest, EachSecondFinishesDueHeadsUnlessTheFactoryPanelIsOpen) {
    game::setFarmFactoryProduct(0, 0, 0);  // 600 s
    game::setFarmFactoryProduct(0, 1, 1);
    // Five of the 600 seconds are left, so the countdown still shows after opening and runs out
    // within the six seconds advanced below.
    game::startFarmFactory(0, ago(595));
    // Factory 1: due, but storage is full.
    game::setFarmFactoryProduct(1, 0, 3);
    game::startFarmFactory(1, ago(5000));
    // Fills all six storage slots. The due product cannot move there, so the factory shows
    // finished and keeps its queue head.
    for (int s = 0; s < 6; ++s) game::setFarmFactoryTop(1, s, 3);
    ASSERT_NE(openByIcon(), nullptr);
    EXPECT_TRUE(factorySlot(0, "Node_Countdown")->isVisible());
    EXPECT_TRUE(factorySlot(1, "Node_Finished")->isVisible());
    EXPECT_TRUE(factorySlot(2, "Node_Closed")->isVisible());

    advance(6);
    // Product 0 has gone to the first storage slot, and product 1 has moved up to the head of the
    // queue.
    EXPECT_EQ(game::farmFactoryStorageSlot(0, 0), 0);
    EXPECT_EQ(game::farmFactoryProductAt(0, 0), 1);
    EXPECT_LE(now() - game::farmFactoryStartTime(0), 1) << "the next starts when the last one finished";
    EXPECT_EQ(game::farmFactoryProductAt(1, 0), 3) << "full storage keeps the product";
    EXPECT_TRUE(building()->findDescendantByName("Button_Collect")->isVisible());

    // With the factory panel open nothing is advanced here; a due head shows finished.
    game::FarmFactoryPanel::shown = true;
    game::setFarmFactoryTop(1, 0, -1);
    advance(2);
    EXPECT_EQ(game::farmFactoryProductAt(1, 0), 3);
    EXPECT_TRUE(factorySlot(1, "Node_Finished")->isVisible());
    EXPECT_FALSE(factorySlot(1, "Node_Countdown")->isVisible());
    // Cleared for the next tick and also because a static value outlives the test. The tick after
    // that stores product 3 and leaves the queue empty (-1).
    game::FarmFactoryPanel::shown = false;
    advance(1.1);
    EXPECT_EQ(game::farmFactoryProductAt(1, 0), -1);
    EXPECT_EQ(game::farmFactoryStorageSlot(1, 0), 3);
}

TEST_F(FarmBuildingTest, CollectAllTakesEverySlotAndMayFillPastTheCapacity) {
    // Gaps in storage: [2, -1, 1] and a product in the last slot.
    game::setFarmFactoryTop(0, 0, 2);
    game::setFarmFactoryTop(0, 2, 1);
    game::setFarmFactoryTop(1, 5, 4);
    // Only one place is free but three products wait. Collecting checks for room once, not per
    // product, so the barn ends at 19 + 3 = 22.
    game::addFarmBarnItem(7, 19);  // one below a new barn's 20
    ASSERT_NE(openByIcon(), nullptr);
    ASSERT_TRUE(testsupport::tapNode(building()->findDescendantByName("Button_Collect")));
    advance(0.05);
    // Lands while the first collection is still running. The counts of 1 below show that nothing
    // was taken twice.
    testsupport::tapNode(building()->findDescendantByName("Button_Collect"));  // first tap only
    advance(2);
    EXPECT_EQ(game::farmBarnItemCount(2), 1);
    EXPECT_EQ(game::farmBarnItemCount(1), 1);
    EXPECT_EQ(game::farmBarnItemCount(4), 1);
    EXPECT_EQ(game::farmBarnTotal(), 22);
    EXPECT_TRUE(game::isFarmStorageEmpty(0));
    EXPECT_TRUE(game::isFarmStorageEmpty(1));
    EXPECT_FALSE(building()->isCollecting());

    // A full barn: the tap opens the barn popup instead.
    game::setFarmFactoryTop(0, 0, 2);
    // Gives the panel a tick to notice the new product before the tap. The barn, at 22 of 20,
    // counts as full, so the product stays in storage.
    advance(1.1);
    ASSERT_TRUE(testsupport::tapNode(building()->findDescendantByName("Button_Collect")));
    EXPECT_NE(home_->getChildByName(game::poolString(game::FarmBarnPopup::kNamePoolEntry)), nullptr);
    EXPECT_EQ(game::farmFactoryStorageSlot(0, 0), 2);
}

TEST_F(FarmBuildingTest, FactoryTapsOpenThePanelOrTellWhatIsClosed) {
    ASSERT_NE(openByIcon(), nullptr);
    ASSERT_TRUE(testsupport::tapNode(factorySlot(3, "Button_Main")));
    engine::Node* bubble = building()->findDescendantByName("Node_Bubble");
    EXPECT_TRUE(bubble->isVisible());
    auto* text = dynamic_cast<engine::ui::Text*>(bubble->getChildByName("Text"));
    ASSERT_NE(text, nullptr);
    // Text 6, a blank, and the name of factory 3 (text 8 + its tag 4).
    EXPECT_EQ(text->getString(), game::localizedFromCatalog("fat_farm.csv", 6) + " " +
                                     game::localizedFromCatalog("fat_farm.csv", 12));
    ASSERT_TRUE(testsupport::tapNode(factorySlot(1, "Button_Main")));
    auto* panel = dynamic_cast<game::FarmFactoryPanel*>(home_->getChildByName(game::poolString(97)));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(game::FarmFactoryPanel::factory, 1);
}

TEST_F(FarmBuildingTest, OrdersBadgeFollowsWhatCanBeDelivered) {
    ASSERT_NE(openByIcon(), nullptr);
    engine::Node* badge = building()->findDescendantByName("Image_Badge");
    EXPECT_FALSE(badge->isVisible());
    game::addFarmBarnItem(0, 1);  // order 0 of a new farm wants one product 0
    // The badge is worked out on the tick, so it lags the barn by up to a second.
    advance(1.1);
    EXPECT_TRUE(badge->isVisible());
    ASSERT_TRUE(testsupport::tapNode(building()->findDescendantByName("Button_Orders")));
    EXPECT_NE(home_->getChildByName("FarmLayerOrders"), nullptr);
}

using FarmBarnTest = FarmBuildingTest;

TEST_F(FarmBarnTest, SlotsFollowTheBarnAndScrollPastFifteenKinds) {
    game::addFarmBarnItem(3, 2);
    game::addFarmBarnItem(7, 5);
    auto* barn = game::openFarmBarnPopup(home_.get());
    ASSERT_NE(barn, nullptr);
    EXPECT_EQ(barn->filledSlots(), 2);
    // Kinds 3 and 7 fill the first two slots in product order, with no gaps for kinds the barn
    // lacks. The third slot stays hidden.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(barn->findDescendantByName("Node_Pack" + std::to_string(i))->isVisible(), i < 2);
    auto count = [&](int i) {
        auto* t = dynamic_cast<engine::ui::Text*>(
            barn->findDescendantByName("Node_Pack" + std::to_string(i))->findDescendantByName("Text"));
        return t ? t->getString() : "";
    };
    EXPECT_EQ(count(0), "2");
    EXPECT_EQ(count(1), "5");
    EXPECT_FALSE(barn->findDescendantByName("Text_OfferMessage")->isVisible());
    auto* fill = dynamic_cast<engine::ui::Text*>(barn->findDescendantByName("Text_Count"));
    EXPECT_EQ(fill->getString(), "7/20");

    auto* list = dynamic_cast<engine::ui::ScrollView*>(barn->findDescendantByName("ScrollView_Steps"));
    // Writes the count of each of the 24 products directly, overwriting the earlier 3 and 7, so
    // that exactly fifteen kinds are held. The popup is refreshed by hand because no time is
    // advanced here.
    for (int p = 0; p < 15; ++p) game::setFarmConfigValue(game::kFarmBarnBase + p, 1);
    for (int p = 15; p < 24; ++p) game::setFarmConfigValue(game::kFarmBarnBase + p, 0);
    barn->refreshFarmBarnPopup();
    EXPECT_EQ(barn->filledSlots(), 15);
    EXPECT_FALSE(list->isTouchEnabled());
    // Product 20 is the sixteenth kind, the first that needs scrolling.
    game::addFarmBarnItem(20, 1);
    barn->refreshFarmBarnPopup();
    EXPECT_TRUE(list->isTouchEnabled());
}

TEST_F(FarmBarnTest, AnUpgradeIsPaidOnceWithEnoughCash) {
    auto* barn = game::openFarmBarnPopup(home_.get());
    advance(0.5);
    ASSERT_TRUE(testsupport::tapNode(barn->findDescendantByName("Button_Upgrade")));
    engine::Node* up = home_->getChildByName(game::FarmBarnUpgradePopup::kNodeName);
    ASSERT_NE(up, nullptr);
    auto text = [&](const char* name) { return dynamic_cast<engine::ui::Text*>(up->findDescendantByName(name))->getString(); };
    EXPECT_EQ(text("Text_Price"), "1000");
    EXPECT_EQ(text("Text_CapacityNow"), "20");
    EXPECT_EQ(text("Text_CapacityNext"), "25");

    // Brings the cash to exactly 999 whatever it was, one short of the price. The refused tap must
    // change neither level nor cash.
    game::addFarmCash(999 - game::farmCash());
    advance(0.5);
    ASSERT_TRUE(testsupport::tapNode(up->findDescendantByName("Button_Action")));
    EXPECT_NE(home_->getChildByName("FarmLayerNotEnoughCash"), nullptr);
    EXPECT_EQ(game::farmBarnLevel(), 0);
    EXPECT_EQ(game::farmCash(), 999);
    home_->getChildByName("FarmLayerNotEnoughCash")->removeFromParent();

    game::addFarmCash(1);
    ASSERT_TRUE(testsupport::tapNode(up->findDescendantByName("Button_Action")));
    // A second tap on the popup as it closes must not raise the level again.
    testsupport::tapNode(up->findDescendantByName("Button_Action"));
    EXPECT_EQ(game::farmBarnLevel(), 1);
    EXPECT_EQ(game::farmCash(), 0);
    advance(1);
    EXPECT_EQ(home_->getChildByName(game::FarmBarnUpgradePopup::kNodeName), nullptr);
    // The barn popup underneath shows the new capacity without the test refreshing it.
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(barn->findDescendantByName("Text_Count"))->getString(), "0/25");
}

TEST_F(FarmBarnTest, EveryFarmScreenBuildsInEveryTheme) {
    for (int theme = 0; theme < 7; ++theme) {
        SCOPED_TRACE(theme);
        game::GameConfigStore::ui_theme = theme;
        EXPECT_TRUE(game::Popup::create<game::FarmBuildingPopup>());
        auto barn = game::Popup::create<game::FarmBarnPopup>();
        EXPECT_TRUE(barn);
        // The upgrade popup is given the barn popup it belongs to as a plain pointer, so barn is
        // held in a local for the whole pass.
        EXPECT_TRUE(game::Popup::create<game::FarmBarnUpgradePopup>(barn.get()));
    }
}

}  // namespace
