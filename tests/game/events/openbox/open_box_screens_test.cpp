// The open-box screens in the running scene: the board and its pixel taps, an opening through to the
// next board, the red dot and background, the pass panel and the sale popups.
#include <vector>

#include "game/progress/progress_test_util.h"
#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "engine/nodes/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/app/text_tables.h"
#include "game/events/openbox/open_box_level.h"
#include "game/events/openbox/open_box_panel.h"
#include "game/events/openbox/open_box_popups.h"
#include "game/events/openbox/open_box_state.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/app/packed_record.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/store/coin_store_state.h"
#include "support/ui_helpers.h"

namespace game {
namespace {

// Tries the bitmap font label first, then the plain text. A null node or any other type gives "?",
// so a wrong node shows up as a readable mismatch and not as a crash.
std::string textOf(const engine::Node* n) {
    if (auto* t = dynamic_cast<const engine::ui::TextBMFont*>(n)) return t->getString();
    if (auto* t = dynamic_cast<const engine::ui::Text*>(n)) return t->getString();
    return "?";
}

// Fixture for the tests that tap through the running scene. Each test works on three things: the
// stored record, which setRecord writes; the screens built from it, which openPanel starts; and
// the scene's clock, which moves only through advance. Rewards are checked right after the tap or
// delivery and again after the animations, so that a reward paid twice, or paid only by the
// animation, shows.
class OpenBoxScreens : public progress_test::StateTest {
protected:
    // The base runs first because the next lines already use its clock and store. An end 300000 s
    // away keeps the event open, being under the 518400 s above which openBoxTimeLeft gives -1.
    // The record has 10 tickets, stage 1 and two closed boxes.
    void SetUp() override {
        StateTest::SetUp();
        setActivityEndTime(kActivityOpenBox, now() + 300000);
        setRecord({10, 1, 0, 0, 0, 6, 0, 0, 0, 1, 1});
    }
    void TearDown() override {
        engine::Director::instance().end();
        StateTest::TearDown();
    }
    // Writes the record as stored text and loads it back, so the state is set through the same
    // path as saved data. Indexes: 0 tickets, 1 stage, 2 keys, 3 board, 5 tutorial step, 6 extra
    // pass rows claimed, 7 pass rows claimed, 9 to 16 the boxes (0 not on the board, 1 closed, 2
    // opened). Short lists are filled with zeros to 17 values. The tests call it before openPanel,
    // so that the panel is built from the new record.
    void setRecord(std::vector<std::int32_t> v) {
        v.resize(17, 0);
        store().setString("open_box_config", PackedRecord::format(v));
        loadOpenBoxConfig();
    }
    OpenBoxEventPanel* openPanel() {
        auto* p = openOpenBoxEventPanel(scene());
        EXPECT_NE(p, nullptr);
        advance(0.8);
        return p;
    }
    // A world point of box i's picture at (x, y) of its 120 x 120 picture.
    engine::Vec2 boxPoint(OpenBoxEventPanel* p, int i, float x, float y) {
        // Converting from the picture's own space keeps the point right wherever the layout puts
        // or scales the box. The origin is the lower left, so y 0.5 lies in the bottom pixel row.
        return p->boxPicture(i)->convertToWorldSpace({x, y});
    }
    engine::Node* popup(const std::string& name) const { return scene()->getChildByName(name); }
};

TEST_F(OpenBoxScreens, APixelTapSelectsOnlyAVisiblePartOfAClosedBox) {
    auto* p = openPanel();
    ASSERT_NE(p->boxPicture(0), nullptr);
    struct Case { int box; float x, y; int selected; const char* why; };
    // The cases run on one panel and the order matters: a miss follows a hit twice (the corner
    // after box 0, box 2 after box 1), so -1 there also proves that a miss drops the earlier
    // selection.
    for (const Case c : {Case{0, 60, 60, 0, "the middle"}, Case{0, 5, 5, -1, "a clear corner"},
                         Case{0, 60, 0.5f, 0, "the picture's bottom row"}, Case{1, 110, 60, 1, "the right edge"},
                         Case{2, 60, 60, -1, "a box not on the board"}}) {
        SCOPED_TRACE(c.why);
        // The touch is taken even when it hits no box; only selectedBox tells a hit from a miss.
        EXPECT_TRUE(p->onOpenBoxTouchBegan(boxPoint(p, c.box, c.x, c.y)));
        EXPECT_EQ(p->selectedBox(), c.selected);
    }
    // The panel is not refreshed after this change, so the tap has to look up the box state at
    // that moment and not rely on what the panel showed when it was built.
    openBoxSetBoxState(0, 2);
    p->onOpenBoxTouchBegan(boxPoint(p, 0, 60, 60));
    EXPECT_EQ(p->selectedBox(), -1) << "an opened box";
}

TEST_F(OpenBoxScreens, TooFewTicketsOpenTheSaleAndSpendNothing) {
    // Stage 2 costs 2 tickets and the record holds 1, so the tap falls one short.
    setRecord({1, 2, 0, 0, 0, 6, 0, 0, 0, 1, 2});
    auto* p = openPanel();
    testsupport::touchDown(boxPoint(p, 0, 60, 60));
    testsupport::touchUp(boxPoint(p, 0, 60, 60));
    advance(0.5);
    EXPECT_NE(popup(kOpenBoxSaleName), nullptr);
    EXPECT_EQ(openBoxTickets(), 1);
    EXPECT_EQ(openBoxBoxState(0), 1);
}

TEST_F(OpenBoxScreens, AKeyBoxPaysAtTheTapAndTheBoardClearedPopupStartsTheNextBoard) {
    store().setInt("gold_count", 0);
    setRecord({10, 1, 0, 0, 0, 3, 0, 0, 0, 1, 1});  // the tutorial's step 3: the first box is the key
    auto* p = openPanel();
    const engine::Vec2 at = boxPoint(p, 0, 60, 60);
    testsupport::touchDown(at);
    testsupport::touchUp(at);
    EXPECT_TRUE(p->lastOpening().keyBox);
    EXPECT_EQ(openBoxBoard(), 1) << "stored at the tap";
    EXPECT_EQ(openBoxKeys(), 1);
    const int paid = getCoins();
    // The tap makes its own draws, so only the floor is fixed: 1000 for the key box and 2000 for
    // the cleared board.
    EXPECT_GE(paid, 1000 + 2000);
    // The panel stays busy through the flights and the board-cleared popup, and is free again only
    // after that popup's button has been tapped and the next board is up.
    EXPECT_TRUE(p->isBusy());
    advance(6);
    ASSERT_NE(popup(poolString(kOpenBoxChestName)), nullptr);
    EXPECT_EQ(getCoins(), paid) << "the flights only show";
    EXPECT_TRUE(testsupport::tapNode("Layer_OpenBoxChestOfFortune/Root/Panel_Main/Panel_Content/Button_Action"));
    advance(2.5);
    EXPECT_EQ(popup(poolString(kOpenBoxChestName)), nullptr);
    EXPECT_FALSE(p->isBusy());
    EXPECT_TRUE(p->boxNode(2)->isVisible()) << "board 1's third box";
    // The key box put the stage back to 1. Had it gone on to stage 2, the label would read 2.
    EXPECT_EQ(textOf(p->costLabel()), "1");
}

TEST_F(OpenBoxScreens, RedDotAndBackgroundFollowTheRecord) {
    // Three keys reach three rows. All three ordinary rows are claimed (index 7) but only two
    // extra rows (index 6), so one reward is waiting and the dot shows.
    setRecord({10, 1, 3, 4, 0, 6, 2, 3, 0, 1, 1, 1, 1, 1});
    auto* p = openPanel();
    EXPECT_TRUE(p->redDot()->isVisible());
    EXPECT_TRUE(p->background(1)->isVisible()) << "board 4: the second background";
    EXPECT_FALSE(p->background(0)->isVisible());
    // Claiming the third extra row leaves nothing waiting. The setter changes only the state, so
    // the panel needs the refresh below. The 10 tickets still in hand do not keep the dot lit.
    openBoxSetPassExtraRowsClaimed(3);
    p->refreshOpenBoxPanel();
    EXPECT_FALSE(p->redDot()->isVisible());
}

TEST_F(OpenBoxScreens, TheGrandPrizeCountsUpAndOpensTheBoardCleared) {
    auto* p = openPanel();
    (void)p;
    // The popup is made directly, without clearing a 20th board, so no opening has paid anything
    // and any coins seen later would come from the popups themselves.
    auto congrats = Popup::create<OpenBoxCongratsPopup>();
    ASSERT_TRUE(congrats);
    scene()->addChild(congrats.get(), 0, poolString(kOpenBoxCongratsName));
    // Stops while the number is still counting; the 2 s further down take it to its end.
    advance(0.0833 + 0.07);
    EXPECT_NE(textOf(congrats->prizeLabel()), "100,000");
    advance(2);
    EXPECT_EQ(textOf(congrats->prizeLabel()), "100,000");
    // Emptied just before the tap, so that a payment by the button or by the popup it opens could
    // not hide in an older balance.
    store().setInt("gold_count", 0);
    EXPECT_TRUE(testsupport::tapNode("Layer_OpenBoxCongrats/Root/Panel_Main/Panel_Content/Button_Action"));
    advance(2);
    EXPECT_EQ(getCoins(), 0) << "paid with the 20th board, not here";
    EXPECT_NE(popup(poolString(kOpenBoxChestName)), nullptr);
}

TEST_F(OpenBoxScreens, PassPanelMarkersScrollAndClaim) {
    // Nine keys with nothing claimed: nine pass rows and their nine extra rows are all open to one
    // claim. The marker and scroll positions expected below belong to these nine keys.
    setRecord({0, 1, 9, 0, 0, 6, 0, 0, 0, 1, 1});
    auto* open = openPanel();
    (void)open;
    EXPECT_TRUE(testsupport::tapNode("Layer_OpenBox/Root/Panel_Main/Node_RightHolder/Button_Pass"));
    advance(0.5);
    auto* pass = dynamic_cast<OpenBoxPassPanel*>(popup(poolString(kOpenBoxPassName)));
    ASSERT_NE(pass, nullptr);
    EXPECT_FLOAT_EQ(pass->marker(1)->getPositionX(), 1258.22f);
    EXPECT_FLOAT_EQ(pass->track()->getInnerContainerPosition().x, -730);
    const int tickets = openBoxTickets();
    EXPECT_TRUE(testsupport::tapNode("Layer_OpenBoxPass/Root/Panel_Main/Node_PassFrame/Node_PassBar/Button_PassClaim"));
    EXPECT_EQ(openBoxPassRowsClaimed(), 9) << "stored at the claim";
    // The claim brings 14 tickets in all. This is read before any frame runs, so the grant cannot
    // depend on the reward list being shown or closed.
    EXPECT_EQ(openBoxTickets(), tickets + 5 + 2 + 5 + 2);
    advance(5);
    EXPECT_EQ(openBoxTickets(), tickets + 14) << "the list only shows";
    EXPECT_TRUE(pass->claimedMark(8, true)->isVisible());
    // With every reached row claimed, the button is disabled until more keys come in.
    EXPECT_FALSE(dynamic_cast<engine::ui::Button*>(pass->claimButton())->isEnabled());
}

TEST_F(OpenBoxScreens, SaleOfferAsksAndTheDeliveredSaleShowsWhatWasPaid) {
    auto* p = openPanel();
    (void)p;
    EXPECT_TRUE(testsupport::tapNode("Layer_OpenBox/Root/Panel_Main/Node_RightHolder/Button_Offer"));
    advance(0.7);
    EXPECT_TRUE(testsupport::tapNode("LayerOpenBoxSale/Root/Panel_Main/Node_PassFrame/Panel_Content/Button_PackClaim"));
    // The button only sends the purchase request; nothing is granted here. The delivery is played
    // by hand below: markItemBought sets the mark and checkPurchases turns it into coins and
    // tickets.
    EXPECT_EQ(testsupport::requested().back(), "zenkoSendMessage(132)");
    store().setInt("gold_count", 0);
    markItemBought(kOpenBoxSaleItem, true);
    checkPurchases(scene());
    EXPECT_EQ(getCoins(), 24000);
    EXPECT_EQ(openBoxTickets(), 10 + 32);
    ASSERT_NE(popup(kOpenBoxSaleCompleteName), nullptr);
    // No advance comes between the delivery and this check, so the open panel's label must be
    // updated by the delivery itself: 10 from SetUp plus 32 from the sale.
    EXPECT_EQ(textOf(p->ticketsLabel()), "42");
    EXPECT_TRUE(testsupport::tapNode("LayerOpenBoxSaleComplete/Root/Panel_Main/Node_PassFrame/Panel_Content/Button_Action"));
    advance(3);
    EXPECT_EQ(getCoins(), 24000);
    EXPECT_EQ(popup(kOpenBoxSaleCompleteName), nullptr);
}

TEST_F(OpenBoxScreens, HelpAndRulesOpenAndClose) {
    openPanel();
    EXPECT_TRUE(testsupport::tapNode("Layer_OpenBox/Root/Panel_Main/Node_RightHolder/Button_Help"));
    advance(2);
    ASSERT_NE(popup(kOpenBoxHelpName), nullptr);
    EXPECT_TRUE(testsupport::tapNode("LayerOpenBoxHelp/Root/Panel_Main/Button_Close"));
    advance(1);
    EXPECT_EQ(popup(kOpenBoxHelpName), nullptr);
    EXPECT_TRUE(testsupport::tapNode("Layer_OpenBox/Root/Panel_Main/Node_RightHolder/Button_Pass"));
    advance(0.5);
    EXPECT_TRUE(testsupport::tapNode("Layer_OpenBoxPass/Root/Panel_Main/Node_PassFrame/Node_Frame/Button_Help"));
    advance(2);
    auto* rules = popup(poolString(kOpenBoxRulesName));
    ASSERT_NE(rules, nullptr);
    // This path starts at Root because it is looked up from the rules popup, unlike the tapNode
    // paths, which start with the layer's name.
    EXPECT_EQ(textOf(testsupport::nodeAt("Root/Panel_Main/Node_RuleBuild/Text_RuleExtra", rules)), localizedString(143));
}

}  // namespace
}  // namespace game
