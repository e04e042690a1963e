// Mail inbox list: stored form, the 31-day drop, claims and removal.
#include "game/app/settings_access.h"
#include "game/progress/items/coins.h"
#include "game/progress/mail/mail_inbox_state.h"
#include "game/progress/progress_test_util.h"

namespace {

using namespace game;

// Feeds stored mail text through parseMails() and formatMails() directly, then drives the live
// inbox through its add, claim, remove and reload calls. A mail is four values joined by "*":
// kind, amount, claimed flag and time. The inbox keeps its list under "inbox_mails", so the
// fixture tests compare that string as well as what the calls return, and a reload must give the
// same list back.
TEST(MailInboxParse, GroupsOfFourAndTheAgeDrop) {
    struct Case {
        const char* text;
        std::int64_t now;
        std::size_t count;
        const char* why;
    };
    // The age limit is 31 * 86,400 = 2,678,400 seconds. With a mail time of 100, now = 2,678,499
    // is one second short of it and 2,678,500 reaches it exactly, which already drops a claimed
    // mail.
    const Case cases[] = {
        {"", 0, 0, "empty"},
        {"3*500*0*100", 100'000'000, 1, "unclaimed stays whatever its age"},
        {"3*500*1*100", 2'678'499, 1, "claimed, younger than 31 days"},
        {"3*500*1*100", 2'678'500, 0, "claimed, 31 days old"},
        {"3*500*0*100*4*200*0", 0, 1, "trailing short group ignored"},
        {"3*500*1*-9223372036854775808", 2'000'000'000, 1, "a corrupt time reads as now: kept"},
        {"x*y*z*w", 0, 1, "non-numbers read as 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(parseMails(c.text, c.now).size(), c.count);
    }
    const auto m = parseMails("3*500*7*100", 0);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0], (Mail{3, 500, true, 100})) << "any non-zero claimed value is true";
    EXPECT_EQ(formatMails({{3, 500, false, 100}, {1, 2000, true, 5}}), "3*500*0*100*1*2000*1*5");
}

class MailInboxTest : public progress_test::StateTest {};

TEST_F(MailInboxTest, AddClaimRemove) {
    EXPECT_EQ(unreadMailCount(), 0);
    progress_test::PostRecorder posts({"mail_changed"});
    addMail(1, 3000, 10);
    addMail(2, 2000, 10);
    addMail(1, 3000, 10);  // the same values as the first
    EXPECT_EQ(getStoredString("inbox_mails"), "1*3000*0*10*2*2000*0*10*1*3000*0*10");
    EXPECT_EQ(unreadMailCount(), 3);
    const int coins = getCoins();
    EXPECT_EQ(claimMail(2), 3000);
    EXPECT_EQ(claimMail(2), 0) << "claimed once";
    EXPECT_EQ(claimMail(3), 0) << "out of range";
    EXPECT_EQ(getCoins(), coins + 3000) << "the claim pays, once";
    EXPECT_EQ(unreadMailCount(), 2);
    // The claim changed the third mail's flag, so it no longer equals the first one. Removal by
    // value therefore takes the claimed copy and leaves the unclaimed mail at index 0, which the
    // reload below confirms.
    EXPECT_TRUE(removeMail(2));
    EXPECT_EQ(mailCount(), 2);
    // Covers the whole stretch since the recorder was made: three adds, three claim calls and one
    // removal give a single post between them.
    EXPECT_EQ(posts.posts.size(), 1u);
    EXPECT_FALSE(removeMail(5));
    EXPECT_EQ(getMail(9), Mail{});
    // What was stored reads back whole.
    loadMails();
    EXPECT_EQ(mailCount(), 2);
    EXPECT_EQ(getMail(0), (Mail{1, 3000, false, 10}));
}

TEST_F(MailInboxTest, RemoveTakesTheFirstEqualMail) {
    addMail(1, 3000, 10);
    addMail(2, 2000, 10);
    addMail(1, 3000, 10);
    // Index 2 picks the values to look for, not the position to erase. Mail 0 holds the same
    // values, so it goes, and the remaining order is mail 1 followed by mail 2.
    ASSERT_TRUE(removeMail(2));
    EXPECT_EQ(getStoredString("inbox_mails"), "2*2000*0*10*1*3000*0*10");
}

}  // namespace
