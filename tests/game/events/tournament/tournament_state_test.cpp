// Star tournament: opponents, ranking and its tie-break, rewards, settlement by mail, start and stars.
#include "game/events/tournament/tournament_state.h"

#include <algorithm>
#include <string>

#include "../../progress/progress_test_util.h"
#include "game/app/settings_access.h"
#include "game/app/text_tables.h"
#include "game/level/level_flow.h"
#include "game/level/level_links.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/mail/mail_inbox_state.h"

namespace {

// The tests drive the tournament rules directly through the store and a clock they move by hand,
// without any screen. The stored end stars and the end time of activity 0 together decide what
// loadOpponentStars shows, and the player's stars are ranked against that list. Settlement ranks
// again by the full end stars, sends a mail if there is a paid place and clears the player's
// stars. Since the loaded list does not follow later changes to the store, the load comes after
// the writes.
class TournamentTest : public progress_test::StateTest {
protected:
    // Opponents ending with 300, 290, ..., 10 stars; the round ended long ago, so they show all.
    void storeOpponents() {
        std::string text;
        for (int i = 0; i < 30; ++i) text += (i ? "*" : "") + std::to_string(300 - 10 * i);
        store().setString("tournament_end_stars", text);
        game::setActivityEndTime(0, now() - 200000);
        // Loading comes last because the shown stars are worked out from both values stored above.
        // The end lies 200000 seconds back, so the elapsed share is full and 300 stays 300.
        game::loadOpponentStars();
    }
};

TEST_F(TournamentTest, PlaceAndRowsWithTiesToThePlayer) {
    storeOpponents();
    game::loadTournamentNames();
    const auto names = game::tournamentNames();
    ASSERT_EQ(names.size(), 30u);

    // The place is the number of opponents with strictly more stars. With 260 these are 300, 290,
    // 280 and 270, so the index is 4; with 259 the opponent at 260 counts too and it is 5. Index
    // 30 means no place.
    const struct {
        int stars;
        int place;
    } cases[] = {{0, 30}, {5, 30}, {10, 29}, {260, 4}, {259, 5}, {300, 0}, {1000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stars);
        store().setInt("tournament_user_star", c.stars);
        EXPECT_EQ(game::tournamentPlayerRank(), c.place);
    }

    store().setInt("tournament_user_star", 260);  // equal to the 5th opponent: the player is 5th
    EXPECT_EQ(game::tournamentRowStars(3), 270);
    EXPECT_EQ(game::tournamentRowStars(4), 260);
    EXPECT_EQ(game::tournamentRowName(4), game::localizedString(538));
    EXPECT_EQ(game::tournamentRowName(5), names[4]) << "that opponent moves down to 6th";
    EXPECT_EQ(game::tournamentRowName(29), names[28]) << "the last opponent falls off";

    // Without a place the player takes no row, so nothing shifts and row 29 is opponent 29 again.
    store().setInt("tournament_user_star", 0);
    EXPECT_EQ(game::tournamentRowName(29), names[29]);
    EXPECT_EQ(game::tournamentRowStars(29), 10);
}

TEST_F(TournamentTest, OpponentStarsGrowWithTheElapsedShare) {
    std::string text = "100";
    // The list is filled up to thirty entries because a shorter one would be replaced by drawn
    // values, and the 100 would be lost.
    for (int i = 1; i < 30; ++i) text += "*x";  // not a number counts 0
    store().setString("tournament_end_stars", text);
    // A round is taken as 172800 seconds. With 43200 left, three quarters have passed, and 100 end
    // stars show as 75.
    game::setActivityEndTime(0, now() + 43200);
    game::loadOpponentStars();
    EXPECT_EQ(game::opponentStars()[0], 75);
    EXPECT_EQ(game::opponentStars()[1], 0);

    // The results fit base times (90 + r) percent, cut to a whole number: 174 with r 19 is 189.66
    // and gives 189, with r 0 it is 156.6 and gives 156. The first row gives 90 where exact
    // arithmetic gives 91, so a rewrite in integers would change the result.
    const struct {
        int r, base, stars;
    } draws[] = {{1, 100, 90}, {10, 1, 1}, {9, 1, 0}, {19, 174, 189}, {0, 174, 156}};
    for (const auto& d : draws) EXPECT_EQ(game::opponentEndStarsFromDraw(d.r, d.base), d.stars) << d.r << " " << d.base;
}

TEST_F(TournamentTest, ShortStoredListsAreReplaced) {
    store().setString("tournament_names", "ann*bob");
    store().setString("tournament_end_stars", "5*4");
    game::loadTournamentNames();
    game::loadOpponentStars();
    ASSERT_EQ(game::tournamentNames().size(), 30u);
    for (const auto& n : game::tournamentNames()) {
        EXPECT_EQ(n.size(), 9u);
        // The list separator * is not among the allowed characters, so a drawn name cannot break
        // the stored text apart.
        EXPECT_EQ(n.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_#"),
                  std::string::npos);
    }
    EXPECT_EQ(game::splitString(store().getString("tournament_names"), "*", false), game::tournamentNames());
    const auto& stars = game::opponentStars();
    ASSERT_EQ(stars.size(), 30u);
    // Walking backwards in ascending order means the list runs from most to fewest stars; equal
    // neighbours are allowed.
    EXPECT_TRUE(std::is_sorted(stars.rbegin(), stars.rend()));
    // The limits are the lowest and highest draw for base 174, as in the table of the test above.
    EXPECT_GE(stars[0], 156);
    EXPECT_LE(stars[0], 189);
}

TEST_F(TournamentTest, RoundsStartSettleAndPayByPlace) {
    game::setPlayerLevel(31);
    // The first round after install pays a third; the one that settles it is counted 1.
    ASSERT_TRUE(game::resetTournamentRound());
    game::resetTournament();
    EXPECT_EQ(game::tournamentIndex(), 1);
    EXPECT_EQ(game::tournamentRewardCoins(0), 30000);
    EXPECT_EQ(game::tournamentRewardCoins(9), 2000);
    EXPECT_EQ(game::tournamentRewardCoins(10), 0);
    EXPECT_TRUE(game::canShowTournament());
    EXPECT_EQ(game::mailCount(), 0);

    game::addTournamentStars(1000);
    EXPECT_EQ(game::tournamentPlayerRank(), 0);
    // The end is kept before the clock moves because it is needed twice: for the jump to the exact
    // end, and as the time the mail must carry.
    const long long end = game::getActivityEndTime(0);
    advanceClock(static_cast<double>(end - now()));
    game::addTournamentStars(5);
    EXPECT_EQ(game::tournamentPlayerStars(), 1000) << "nothing is added once the round ended";
    EXPECT_FALSE(game::canShowTournament());
    EXPECT_FALSE(game::resetTournamentRound()) << "the event rests after its end";

    advanceClock(172800);
    ASSERT_TRUE(game::resetTournamentRound());
    ASSERT_EQ(game::mailCount(), 1);
    // The mail holds the place counted from 1 and the first round's 30000 coins, not the 90000 of
    // the round that follows. Its time is the round's end, although it is sent two days later.
    EXPECT_EQ(game::getMail(0), (game::Mail{1, 30000, false, end}));
    EXPECT_EQ(game::tournamentPlayerStars(), 0);
    game::resetTournament();
    EXPECT_EQ(game::mailCount(), 1) << "the start does not pay twice";
    EXPECT_EQ(game::tournamentRewardCoins(0), 90000);

    // No place: the stars are cleared all the same, no mail.
    store().setInt("tournament_user_star", 1);
    game::setActivityEndTime(0, 0);
    storeOpponents();
    store().setInt("tournament_user_star", 1);
    game::mailTournamentReward();
    EXPECT_EQ(game::tournamentPlayerStars(), 0);
    EXPECT_EQ(game::mailCount(), 1);

    // Nine opponents, 300 down to 220, are ahead of 215. That is index 9, the last paid place, and
    // the mail says 10.
    store().setInt("tournament_user_star", 215);  // 10th place of the second round
    game::mailTournamentReward();
    ASSERT_EQ(game::mailCount(), 2);
    EXPECT_EQ(game::getMail(1).place, 10);
    EXPECT_EQ(game::getMail(1).coins, 6000);
}

TEST_F(TournamentTest, StartLastsTheTimeSinceMidnight) {
    auto t = defaultStartTime();
    t.hour = 0;
    t.minute = 0;
    t.second = 30;
    engine::LocalClock::setFixed(t);
    store().setInt("tournament_showed", 1);
    game::resetTournament();
    EXPECT_EQ(game::tournamentTimeLeft(), 30);
    EXPECT_EQ(store().getInt("tournament_showed"), 0);
    game::setPlayerLevel(30);
    EXPECT_FALSE(game::canShowTournament()) << "below level 31";
    game::setPlayerLevel(31);
    EXPECT_TRUE(game::canShowTournament());
    // At the exact end the time left is -1, not 0, so a caller cannot read 0 as the last running
    // second.
    advanceClock(30);
    EXPECT_EQ(game::tournamentTimeLeft(), -1);
}

TEST_F(TournamentTest, AWonLevelCreditsItsStarsWhileTheRoundRuns) {
    auto& links = game::levelLinks();
    // The hook is global and outlives the test, so it is put back at the end. The checks in
    // between are EXPECT, which continue after a failure; an ASSERT would return early and leave
    // the replacement for later tests.
    const auto saved = links.levelStars;
    links.levelStars = [] { return 3; };
    game::setActivityEndTime(0, now() + 3600);
    game::creditTournamentLevelWin();
    EXPECT_EQ(game::tournamentPlayerStars(), 3);
    game::setActivityEndTime(0, now() - 1);
    game::creditTournamentLevelWin();
    EXPECT_EQ(game::tournamentPlayerStars(), 3) << "no stars once the round ended";
    links.levelStars = saved;
}

}  // namespace

namespace {

TEST_F(TournamentTest, SettlementRanksByTheFullEndStars) {
    // A panel loaded the opponents halfway through the round: they showed half their end stars.
    std::string text;
    for (int i = 0; i < 30; ++i) text += (i ? "*" : "") + std::to_string(300 - 10 * i);
    store().setString("tournament_end_stars", text);
    game::setActivityEndTime(0, now() + 86400);
    game::loadOpponentStars();
    ASSERT_EQ(game::opponentStars()[0], 150);
    store().setInt("tournament_user_star", 260);

    // The opponents are not loaded again after the jump, so the list in memory still shows 150 at
    // the top. Against it 260 stars would be first; against the end stars 300, 290, 280 and 270
    // are ahead.
    advanceClock(86400 + 172801);
    game::mailTournamentReward();
    ASSERT_EQ(game::mailCount(), 1);
    EXPECT_EQ(game::getMail(0).place, 5) << "fifth by the end stars, not first by the stale list";
}

}  // namespace
