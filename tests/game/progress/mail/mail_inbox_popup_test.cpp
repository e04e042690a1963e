// Mail inbox popup: rows and their layout, claim once, delete and the selection.
#include "engine/nodes/scene.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/app/settings_access.h"
#include "game/app/shared_popups.h"
#include "game/progress/items/coins.h"
#include "game/progress/mail/mail_inbox_popup.h"
#include "game/progress/progress_test_util.h"
#include "support/ui_helpers.h"

namespace {

using namespace game;

// Mails are stored before open(), because the popup builds its rows from the inbox at that moment.
class MailInboxPopupTest : public progress_test::StateTest {
protected:
    engine::RefPtr<MailInboxPopup> open() {
        auto popup = initMailInboxPopup();
        EXPECT_TRUE(popup);
        if (popup) scene()->addChild(popup.get(), 2, MailInboxPopup::kNodeName);
        return popup;
    }
    // Paths are relative to the content panel, so tests name only the part below it.
    engine::Node* at(MailInboxPopup* p, const char* path) {
        return testsupport::nodeAt(std::string("Panel_Main/Panel_Content/") + path, p->root());
    }
};

TEST_F(MailInboxPopupTest, EmptyInboxShowsTheEmptyPanel) {
    auto popup = open();
    ASSERT_TRUE(popup);
    // The two panels exclude each other: with no mail the list is hidden, not shown empty.
    EXPECT_TRUE(at(popup.get(), "Panel_Empty")->isVisible());
    EXPECT_FALSE(at(popup.get(), "Panel_List")->isVisible());
}

TEST_F(MailInboxPopupTest, FourMailsStackInATallerList) {
    for (int i = 1; i <= 4; ++i) addMail(i, 100 * i, now());
    auto popup = open();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->rows().size(), 4u);
    // Each row takes 110, so four need 4 x 110 = 440. The first mail sits at the top, at y = 440,
    // and each later one 110 lower.
    EXPECT_EQ(popup->list()->getInnerContainerSize().height, 440.0f);
    const float ys[] = {440, 330, 220, 110};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(popup->rows()[i]->getPositionY(), ys[i]);
        EXPECT_EQ(popup->rows()[i]->getPositionX(), 19.0f);
    }
    // Opening the popup selects the first mail without a tap.
    EXPECT_TRUE(popup->rows()[0]->isSelected());
    EXPECT_FALSE(popup->rows()[1]->isSelected());
}

TEST_F(MailInboxPopupTest, ClaimPaysOnceThenDeleteMovesTheSelection) {
    addMail(1, 3000, now());
    addMail(2, 2000, now());
    addMail(3, 1200, now());
    auto popup = open();
    ASSERT_TRUE(popup);
    progress_test::PostRecorder posts({"mail_changed"});
    // Selection goes by row index from 0, not by mail id: index 2 is the third mail, worth 1200.
    popup->selectMail(2);
    const int coins = getCoins();
    popup->claimSelected();
    popup->claimSelected();  // a second tap before the refresh hid the button
    EXPECT_EQ(getCoins(), coins + 1200) << "paid with the claim: a kill now loses nothing";
    EXPECT_EQ(unreadMailCount(), 2);
    // One post for two calls shows that the second claim stopped before it changed anything.
    EXPECT_EQ(posts.posts.size(), 1u);
    EXPECT_FALSE(at(popup.get(), "Panel_List/Button_Claim")->isVisible());
    EXPECT_TRUE(at(popup.get(), "Panel_List/Button_Delete")->isVisible());
    popup->close();
    // Long enough for a coin flight to finish. The coins were credited with the claim, so the
    // flight is for show and must not pay again.
    advance(3.0);
    EXPECT_EQ(getCoins(), coins + 1200) << "the flight adds nothing";
    // A stored mail begins with id, amount and claimed flag, so the 1 in third place shows that
    // the claim itself was saved.
    EXPECT_NE(getStoredString("inbox_mails").find("3*1200*1*"), std::string::npos);

    // A second popup reads the inbox afresh, so what follows works on the stored state.
    auto again = open();
    ASSERT_TRUE(again);
    again->selectMail(2);
    again->deleteSelected();
    // Removing index 2 of three leaves rows 0 and 1, so the old index would point past the end and
    // moves back to 1.
    EXPECT_EQ(again->selectedMail(), 1) << "the last mail went: the one before is selected";
    EXPECT_EQ(again->rows().size(), 2u);
    EXPECT_EQ(mailCount(), 2);
    // Index 7 is beyond the two mails left. Both delete and claim must check the selection before
    // they touch the inbox.
    again->selectMail(7);
    again->deleteSelected();  // out of range: nothing removed
    EXPECT_EQ(mailCount(), 2);
    again->selectMail(7);
    again->claimSelected();
    EXPECT_EQ(unreadMailCount(), 2);
}

TEST_F(MailInboxPopupTest, TappedRowIsSelectedAndClaimedRowsTurnGrey) {
    // Exactly three days old, 3 x 86,400 s, which the row prints as "3D".
    addMail(1, 3000, now() - 3 * 86'400);
    addMail(2, 2000, now());
    // Claims by position in the inbox, so this marks the older mail. It becomes row 0 below.
    claimMail(0);
    auto popup = open();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->rows().size(), 2u);
    advance(0.5);
    ASSERT_TRUE(testsupport::tapNode("MailRow/Button_Main", popup->rows()[1].get()));
    // The tap goes through the row's real button, so this covers the link from a row back to the
    // popup's selection, which selectMail() alone would not.
    EXPECT_EQ(popup->selectedMail(), 1);
    EXPECT_TRUE(popup->rows()[1]->isSelected());
    EXPECT_FALSE(popup->rows()[0]->isSelected());
    auto* days = testsupport::nodeAs<engine::ui::Text>("MailRow/Button_Main/Text_DayLabel", popup->rows()[0].get());
    ASSERT_TRUE(days);
    EXPECT_EQ(days->getString(), "3D");
    EXPECT_EQ(days->getTextColor().r, 131) << "claimed: grey";
    auto* fresh = testsupport::nodeAs<engine::ui::Text>("MailRow/Button_Main/Text_DayLabel", popup->rows()[1].get());
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->getTextColor().r, 195) << "unclaimed: orange";
}

TEST_F(MailInboxPopupTest, CorruptStoredTimeStillShows) {
    // The time is the smallest 64-bit value. Subtracting it from the present would overflow, so
    // the age needs a guard, and the row shows 0 days.
    storeString("inbox_mails", "4*10*0*-9223372036854775808");
    auto popup = open();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->rows().size(), 1u);
    auto* days = testsupport::nodeAs<engine::ui::Text>("MailRow/Button_Main/Text_DayLabel", popup->rows()[0].get());
    ASSERT_TRUE(days);
    EXPECT_EQ(days->getString(), "0D");
}

TEST_F(MailInboxPopupTest, SettingsPopupCountsUnreadMail) {
    addMail(1, 3000, now());
    addMail(2, 2000, now());
    auto settings = Popup::create<SettingsPopup>();
    ASSERT_TRUE(settings);
    scene()->addChild(settings.get(), 1);
    auto* count = testsupport::nodeAs<engine::ui::Text>("Panel_Main/Button_Inbox/Image_Badge/Text", settings->root());
    ASSERT_TRUE(count);
    // The badge counts mails not yet claimed. Both are new here, so it reads 2.
    EXPECT_EQ(count->getString(), "2");
}

}  // namespace
