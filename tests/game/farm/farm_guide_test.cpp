// The farm's guide ladder at home: when each step shows, what its tap does, and steps whose moment passed.
#include "game/farm/farm_factory_panel.h"
#include "game/farm/farm_map_layer.h"

#include "../progress/progress_test_util.h"
#include "engine/core/director.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/home_scene.h"
#include "game/app/string_pool.h"
#include "game/app/text_tables.h"
#include "game/farm/farm_orders_popup.h"
#include "game/farm/farm_produce_state.h"
#include "game/farm/farm_state.h"
#include "game/home/villa/villa_state.h"
#include "game/progress/guide/guide_overlay.h"
#include "support/ui_helpers.h"

namespace {

// Drives the farm's guide through a running home scene, with the stored step number as the state
// that ties the cases together. A test sets that number, lets time pass so that the map's tick or
// a newly opened panel can show a bubble, then checks the bubble's text, the node under its
// catcher and the number stored afterwards. A step that cannot show leaves the number alone, so it
// can still come later. The factory tests build on the map fixture and go on from the production
// panel to the orders board.
class FarmGuideTest : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        game::setFarmGuideStep(0);  // a new farm
    }
    // Lets go of the scene before the base class takes its state down, so this fixture does not
    // keep home alive past that point.
    void TearDown() override {
        home_ = nullptr;
        StateTest::TearDown();
    }
    // Set the guide step and the stars before calling this: the time that passes here is enough
    // for a step to show. The returned map can be null, which is why the map tests assert on it
    // before they use it.
    game::FarmMapLayer* openHome() {
        game::HomeScene::setEntryKind(0);
        home_ = game::createHomeScene();
        engine::Director::instance().replaceSceneNow(home_);
        advance(1.5);  // the opening lock lifts and the map's tick runs
        return game::FarmMapLayer::current();
    }
    game::TutorialGuideLayer* guide() const { return game::TutorialGuideLayer::shared(); }
    bool shown() const { return guide() && guide()->isVisible(); }
    std::string text() const { return guide()->bubbleText()->getString(); }
    std::string farmText(int id) const { return game::localizedFromCatalog("fat_farm.csv", id); }
    // The bubble shows the text, broken into lines.
    bool says(int id) const {
        std::string a = text(), b = farmText(id);
        std::erase_if(a, [](char c) { return c == '\n' || c == ' '; });
        // The bubble breaks its lines where they fit, so both sides lose their spaces and breaks
        // before they are compared. '#' is dropped from the catalog side only: "Tap#to build"
        // matches a bubble reading "Tap\nto build", while a '#' that reached the bubble would fail
        // the match.
        std::erase_if(b, [](char c) { return c == '\n' || c == ' ' || c == '#'; });
        return shown() && a == b;
    }
    // A failed ASSERT leaves only this helper; the calling test runs on to its own next check.
    void tapGuide() {
        ASSERT_TRUE(shown());
        ASSERT_TRUE(testsupport::tapNode(guide()->catcher()));
        advance(0.1);
    }
    // The catcher stands on the node (the tap falls through to it).
    bool pointsAt(const engine::Node* node) const {
        // The catcher's centre is held against the node's anchor point, not the node's centre,
        // with less than 2 units allowed between them.
        const engine::Vec2 a = testsupport::worldCentre(guide()->catcher());
        const engine::Vec2 b = node->convertToWorldSpace(node->getAnchorPointInPoints());
        return a.distance(b) < 2;
    }
    // Builds through the real button until chapter 0 holds upTo parts, so the stored stars must
    // cover the parts still to come. The count goes up only when a build's sequence ends, hence
    // the 4 s after each tap.
    void buildParts(game::FarmMapLayer* map, int upTo) {
        while (game::farmPartsBuilt(0) < upTo && !HasFatalFailure()) {
            ASSERT_TRUE(testsupport::tapNode(map->buildButton()));
            advance(4);
            // Some part counts bring a reward popup, part 2 for one. It is collected here so that
            // it does not stand over the map when the build button is tapped next.
            if (engine::Node* reward = home_->getChildByName("LayerAwesome")) {
                ASSERT_TRUE(testsupport::tapNode(reward->findDescendantByName("Button_Collect")));
                advance(6);
            }
        }
    }
    engine::RefPtr<game::HomeScene> home_;
};

TEST_F(FarmGuideTest, TheMapStepsFromTheFirstBuildToTheFirstFactory) {
    game::setVillaStarCount(200);
    auto* map = openHome();
    ASSERT_NE(map, nullptr);
    // A new farm: step 0 on the build button, and its tap builds the first part.
    ASSERT_TRUE(says(66));
    EXPECT_TRUE(pointsAt(map->buildButton()));
    // The number moves on when a step shows, not when it is tapped: step 0's bubble is still up
    // here and 1 is already stored.
    EXPECT_EQ(game::getFarmGuideStep(), 1);
    tapGuide();
    EXPECT_EQ(game::farmPartsBuilt(0), 1);
    advance(4);
    ASSERT_TRUE(says(67)) << "step 1 once the part stands";
    tapGuide();
    ASSERT_TRUE(says(112)) << "step 1's tap shows step 2 on the map";
    tapGuide();
    EXPECT_EQ(game::getFarmGuideStep(), 3);
    EXPECT_EQ(game::farmPartsBuilt(0), 1) << "step 1's tap builds nothing";

    // The first field (part 5) is ripe at once: step 3 on its collect, and the tap collects.
    buildParts(map, 5);
    advance(1);
    ASSERT_TRUE(says(68));
    // Read after the parts are built, because rewards collected on the way may pay coins too; from
    // here on the growth comes from the harvest.
    const std::int64_t coins = store().getInt64("gold_count");
    tapGuide();
    advance(4);
    EXPECT_GT(store().getInt64("gold_count"), coins);
    EXPECT_NE(game::farmProduceTimeLeft(), -1) << "collected, a new run started";

    // Part 9 opens the first factory: step 4 on it; the tap opens its panel.
    buildParts(map, 9);
    advance(1);
    ASSERT_TRUE(says(101));
    tapGuide();
    advance(0.5);
    EXPECT_NE(home_->getChildByName(game::poolString(game::FarmFactoryPanel::kNamePoolEntry)), nullptr);
}

TEST_F(FarmGuideTest, MapStepsWaitForAFreeScreenAndBringTheirTargetIntoView) {
    auto* map = openHome();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(says(66));
    tapGuide();  // no stars: their popup opens
    advance(1);
    home_->removeChildByName("FarmLayerNotEnoughStars");
    // Showing step 0 had already stored a later number, so it is put back to make the same step
    // due again.
    game::setFarmGuideStep(0);

    // A popup in front: no step; once it goes, the step comes.
    auto popup = game::Popup::create<game::FarmOrdersPopup>();
    ASSERT_TRUE(popup);
    home_->addChild(popup.get(), 0, "FarmLayerOrders");
    // Longer than the 1.1 s that is enough for a step to show further down, so the popup and not a
    // short wait is what holds it back.
    advance(2);
    EXPECT_FALSE(shown());
    EXPECT_EQ(game::getFarmGuideStep(), 0);
    popup->removeFromParent();

    // The map panned far away: it is moved back so the step points at a button on the screen.
    map->container()->setPosition(map->clampFarmMapPosition({5000, 0}));
    advance(1.1);
    ASSERT_TRUE(says(66));
    const engine::Vec2 at = testsupport::worldCentre(guide()->catcher());
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    EXPECT_GT(at.x, 0);
    EXPECT_LT(at.x, screen.width);
    EXPECT_TRUE(pointsAt(map->buildButton()));
}

TEST_F(FarmGuideTest, CropsCollectedOtherwisePassTheirStepOnceTheFactoryStands) {
    game::setVillaStarCount(200);
    // Step 12 lies past the guide's steps, so no bubble gets in the way while the nine parts are
    // built.
    game::setFarmGuideStep(12);
    auto* map = openHome();
    ASSERT_NE(map, nullptr);
    buildParts(map, 9);
    // Harvests without the guide's tap. This starts a new run, so the crops are unripe when step 3
    // is made due below.
    map->collectFarmProduce();
    advance(4);
    game::setFarmGuideStep(3);
    advance(1.1);
    // The crops are not ripe, but the factory stands: the crops' step is passed, the factory's shows.
    ASSERT_TRUE(says(101));
    // Step 3 is passed over, step 4 shows, and showing it stores 5.
    EXPECT_EQ(game::getFarmGuideStep(), 5);
}

// Opens factory 0 directly in the farm's state instead of building the nine parts that lead to it.
// The guide is parked at 12 while home opens, and each test then sets the step it wants before it
// opens a panel.
class FarmFactoryGuideTest : public FarmGuideTest {
protected:
    void SetUp() override {
        FarmGuideTest::SetUp();
        game::initFarmData();
        game::setFarmFactoryOpened(0);
        game::setFarmGuideStep(12);
        openHome();
    }
    // The panel belongs to the scene and the pointer is borrowed, so it must not be used once the
    // panel is removed. The wait lets the panel open and its guide step appear.
    game::FarmFactoryPanel* open() {
        auto* panel = game::openFarmFactoryPanel(home_.get(), 0);
        advance(0.6);
        return panel;
    }
    engine::Node* node(game::FarmFactoryPanel* panel, const std::string& p) const {
        return panel->findDescendantByName(p);
    }
};

TEST_F(FarmFactoryGuideTest, OpeningThePanelShowsTheStepItsStateCallsFor) {
    // The stored step and the factory's state decide together what shows. With 7 stored, a product
    // still in the queue gives the finish button and leaves 8; the same 7 with the product already
    // in storage gives the storage slot and leaves 9. Rows without a text keep their number.
    const struct {
        const char* what;
        int step;
        int queued;   // product in queue slot 0, or -1
        int stored;   // product in storage slot 0, or -1
        int barn;     // units of product 0 in the barn
        int text;     // the step's text shown, or 0 for none
        const char* target;
        int after;    // the stored step afterwards
    } cases[] = {
        {"make", 5, -1, -1, 0, 69, "Node_Products", 6},
        {"made meanwhile", 5, 0, -1, 0, 0, nullptr, 5},
        {"being made", 6, 0, -1, 0, 71, "Node_Slot0", 7},
        {"dragged before a kill: nothing to point at", 6, -1, -1, 0, 0, nullptr, 6},
        {"finish", 7, 0, -1, 0, 71, "Button_Finish", 8},
        {"finished by the clock", 7, -1, 0, 0, 71, "Button_Storage0", 9},
        {"collected before a kill", 8, -1, -1, 1, 72, "Button_Orders", 10},
        {"orders", 9, -1, -1, 1, 72, "Button_Orders", 10},
        {"past the panel's steps", 10, -1, 0, 0, 0, nullptr, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game::initFarmData();
        // All six storage slots are emptied, since every row runs on the same home scene and must
        // not see the row before it.
        for (int s = 0; s < 6; ++s) game::setFarmFactoryTop(0, s, -1);
        game::setFarmFactoryProduct(0, 0, c.queued);
        // Started at the present moment, so the product is still being made when the panel opens.
        if (c.queued >= 0) game::startFarmFactory(0, now());
        game::setFarmFactoryTop(0, 0, c.stored);
        // The call takes a change and not a total, so the difference is passed: with 1 unit held
        // and 0 wanted, it adds -1.
        game::addFarmBarnItem(0, c.barn - game::farmBarnItemCount(0));
        game::setFarmGuideStep(c.step);
        auto* panel = open();
        ASSERT_NE(panel, nullptr);
        if (c.text) {
            EXPECT_TRUE(says(c.text));
            EXPECT_TRUE(pointsAt(node(panel, c.target)));
            // Ends the step by a call, because a tap would fall through to the target and change
            // the state that the row has set up.
            guide()->endTouchThroughStep();
        } else {
            EXPECT_FALSE(shown());
        }
        EXPECT_EQ(game::getFarmGuideStep(), c.after);
        panel->removeFromParent();
        advance(0.1);
    }
}

TEST_F(FarmFactoryGuideTest, EachTapLeadsToTheNextStepUpToTheOrders) {
    game::setFarmGuideStep(5);
    auto* panel = open();
    ASSERT_TRUE(says(69));
    tapGuide();
    EXPECT_FALSE(shown()) << "the drag is the player's own";
    // The drop point is given in the main panel's own coordinates and converted, so the drag does
    // not depend on where the panel stands on the screen.
    testsupport::drag(testsupport::worldCentre(node(panel, "Node_Product0")),
                      node(panel, "Panel_Main")->convertToWorldSpace({415, 420}));
    advance(0.1);
    ASSERT_TRUE(says(71));
    EXPECT_EQ(game::farmFactoryProductAt(0, 0), 0);
    tapGuide();
    ASSERT_TRUE(shown()) << "the wait's tap shows the finish step";
    // The waiting, finishing and storage steps share text 71, so only the node pointed at tells
    // them apart.
    EXPECT_TRUE(pointsAt(node(panel, "Button_Finish")));
    tapGuide();
    advance(1);
    ASSERT_TRUE(shown());
    EXPECT_TRUE(pointsAt(node(panel, "Button_Storage0"))) << "finished, the step points at its slot";
    tapGuide();
    advance(1.5);
    EXPECT_EQ(game::farmBarnItemCount(0), 1);
    ASSERT_TRUE(says(72));
    tapGuide();
    advance(1);
    auto* board = dynamic_cast<game::FarmOrdersPopup*>(home_->getChildByName("FarmLayerOrders"));
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(says(73));
    tapGuide();
    ASSERT_TRUE(says(74)) << "the first order is ready: its deliver button";
    tapGuide();
    advance(3);
    EXPECT_EQ(game::getFarmGuideStep(), 12);
    EXPECT_EQ(game::farmBarnItemCount(0), 0) << "delivered";
}

TEST_F(FarmFactoryGuideTest, TheDeliverStepWaitsForAReadyOrder) {
    game::setFarmGuideStep(11);
    ASSERT_NE(game::openFarmOrdersPopup(home_.get()), nullptr);
    advance(1);
    EXPECT_FALSE(shown()) << "no product in the barn: no deliver button to point at";
    EXPECT_EQ(game::getFarmGuideStep(), 11);
    // The board is closed and opened anew, so this covers an order that is ready when the board
    // opens, not one that becomes ready while it is up.
    home_->removeChildByName("FarmLayerOrders");
    advance(0.5);
    game::addFarmBarnItem(0, 1);
    ASSERT_NE(game::openFarmOrdersPopup(home_.get()), nullptr);
    advance(1);
    EXPECT_TRUE(says(74));
    // Showing the step is enough to store 12; the deliver button has not been tapped.
    EXPECT_EQ(game::getFarmGuideStep(), 12);
}

}  // namespace
