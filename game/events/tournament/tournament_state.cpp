// Star tournament (activity 0): stored round, simulated opponents, ranking, rewards, start and end.
#include "game/events/tournament/tournament_state.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "engine/base/process_state.h"
#include "engine/platform/local_clock.h"
#include "engine/platform/log.h"
#include "game/app/game_clock.h"
#include "game/app/random_helpers.h"
#include "game/app/packed_record.h"
#include "game/app/settings_access.h"
#include "game/app/text_tables.h"
#include "game/level/level_flow.h"
#include "game/level/level_links.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/mail/mail_inbox_state.h"

namespace game {
namespace {

// Runs a tournament against thirty made-up opponents, with the round kept in stored settings and
// the names and stars copied in memory. Each opponent has a fixed end count, and loading scales it
// by the share of the window that has passed, so rivals seem to gain stars over time. The player's
// stored stars are ranked against that list, and the row functions fit the player in between the
// opponents. A finished round must be settled before new end stars are drawn, because its rank
// depends on the old ones.
constexpr int kRewardCoins[10] = {90000, 45000, 30000, 24000, 21000, 18000, 15000, 12000, 9000, 6000};
// Base counts, each varied by a draw of 0.9 to 1.09: 174 ends between 156 and 189.
constexpr int kBaseEndStars[kTournamentOpponents] = {174, 90, 80, 54, 46, 42, 28, 25, 23, 19, 14, 14, 11, 11, 11,
                                                     9,   8,  6,  6,  5,  5,  4,  4,  3,  3,  3,  2,  1,  1,  1};
constexpr int kPlayerLabelText = 538;
// A drawn name is 9 characters; a stored one is kept within room for a few more.
constexpr std::size_t kNameMaxBytes = 32;
// One count per opponent.
const bool kEndStarSlots = registerStoredFields(
    "tournament_end_stars", repeatedGroup({countSlot("end stars")}, kTournamentOpponents));

struct State {
    std::vector<std::string> names;
    // Holds full end counts right after a new draw, and counts scaled to the time passed after
    // loadOpponentStars().
    std::vector<int> stars;
    long long endCache = -1;
};
State& state() {
    static State s;
    return s;
}
// Empties the in-memory lists on a reset; the stored texts stay and are read again when a list is
// found short.
const bool kReset = (engine::addResetHook("tournament lists", [] { state() = State{}; }), true);

bool running() {
    const long long left = getActivityEndTime(0) - gameClockSeconds();
    return left >= 1 && left <= kTournamentWindow;
}

std::string joinStars(const std::vector<int>& v) {
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i) out += '*';
        out += std::to_string(v[i]);
    }
    return out;
}

void newNames() {
    auto& names = state().names;
    names.clear();
    std::string joined;
    for (int i = 0; i < kTournamentOpponents; ++i) {
        // Drawn names use letters, digits, '_' and '#', never '*', so the separator cannot split
        // one.
        names.push_back(randomOpponentName());
        if (i) joined += '*';
        joined += names.back();
    }
    storeString("tournament_names", joined);
}

void ensureStars() {
    // A full list is kept as it is, so its scaling dates from the last load.
    if (state().stars.size() < static_cast<std::size_t>(kTournamentOpponents)) loadOpponentStars();
}

}  // namespace

int tournamentTimeLeft() {
    const long long end = getActivityEndTime(0);
    state().endCache = end;
    const long long left = end - gameClockSeconds();
    // An end more than 172800 seconds ahead counts as not running, like one that has passed.
    // Callers get -1 for both and never 0.
    return left > 0 && left <= kTournamentWindow ? static_cast<int>(left) : -1;
}

bool canShowTournament() {
    return playerLevel() >= kTournamentMinLevel && running() && getStoredInt("tournament_showed", 0) == 0;
}

bool resetTournamentRound() {
    if (playerLevel() < kTournamentMinLevel) return false;
    const long long now = gameClockSeconds();
    const long long end = getActivityEndTime(0);
    // A round is due when no end is stored, when the last end lies at least two days back, or when
    // it is more than two days ahead, as after a clock set back. An end 100000 seconds ago is
    // still too recent.
    if (end == 0 || now - end >= kTournamentWindow || end - now > kTournamentWindow) {
        mailTournamentReward();
        return true;
    }
    return false;
}

void resetTournament() {
    // Has to be first: the reward depends on the old index, stars and end counts, all replaced
    // below. If resetTournamentRound() has already settled the round, the stars are 0 and this
    // does nothing.
    mailTournamentReward();
    storeInt("tournament_showed", 0);
    storeInt("tournament_idx", getStoredInt("tournament_idx", 0) + 1);
    storeInt("tournament_user_star", 0);
    newNames();
    newOpponentEndStars();
    const engine::LocalDateTime t = engine::LocalClock::now();
    const long long end = gameClockSeconds() + t.hour * 3600 + t.minute * 60 + t.second;
    state().endCache = end;
    setActivityEndTime(0, end);
}

void addTournamentStars(int n) {
    // Stars won outside a running round are dropped. The sum is made in 64 bits and clamped, so it
    // cannot wrap.
    if (running())
        storeInt("tournament_user_star", clampToInt32(std::int64_t{getStoredInt("tournament_user_star", 0)} + n));
}

void creditTournamentLevelWin() {
    // The link may be unset, and then the win earns nothing.
    const auto& stars = levelLinks().levelStars;
    if (stars) addTournamentStars(stars());
}

std::vector<std::string>& tournamentNames() { return state().names; }

void loadTournamentNames() {
    auto& names = state().names;
    const std::string text = getStoredString("tournament_names");
    names = splitString(text, "*", false);
    // Names past the opponents, or longer than a name is drawn, are damage: kept to their bounds.
    bool damaged = names.size() > static_cast<std::size_t>(kTournamentOpponents);
    if (damaged) names.resize(kTournamentOpponents);
    for (auto& name : names) {
        if (name.size() <= kNameMaxBytes) continue;
        name.resize(kNameMaxBytes);
        damaged = true;
    }
    // Remembers the text's hash, so repeated loads of the same damaged text log it once.
    static std::size_t reported = 0;  // the damaged text last logged
    const std::size_t hash = std::hash<std::string>{}(text);
    if (damaged && hash != reported) {
        reported = hash;
        ENGINE_LOG_WARN("stored record tournament_names: names past %d or longer than %zu bytes cut",
                        kTournamentOpponents, kNameMaxBytes);
    }
    // Too few names discards the whole list: thirty new ones are drawn and stored.
    if (names.size() < static_cast<std::size_t>(kTournamentOpponents)) newNames();
}

std::string randomOpponentName() {
    std::string name;
    for (int i = 0; i < 9; ++i) {
        // The 64 values split into 26 small letters, 26 capitals, 10 digits and two signs: 27
        // gives 'B', 53 gives '1'.
        const int c = randomInt() % 64;
        if (c < 26) name += static_cast<char>('a' + c);
        else if (c < 52) name += static_cast<char>('A' + c - 26);
        else if (c < 62) name += static_cast<char>('0' + c - 52);
        else name += c == 62 ? '_' : '#';
    }
    return name;
}

int opponentEndStarsFromDraw(int r, int base) {
    const float hundredth = static_cast<float>(r) / 100.0f;
    // Cuts the fraction off: r = 5 with base 90 gives 0.95 * 90 = 85.5, so 85.
    return static_cast<int>((static_cast<double>(hundredth) + 0.9) * base);
}

void newOpponentEndStars() {
    auto& stars = state().stars;
    stars.clear();
    for (int base : kBaseEndStars) stars.push_back(opponentEndStarsFromDraw(randomInt() % 20, base));
    // Draws can swap neighbours (46 may fall to 41 while 42 rises to 45), and the rank search
    // needs the highest first.
    std::sort(stars.begin(), stars.end(), std::greater<>());
    storeString("tournament_end_stars", joinStars(stars));
}

void loadOpponentStars() {
    auto& stars = state().stars;
    stars.clear();
    (void)kEndStarSlots;
    // Starts from the stored end counts each time, so repeated loads never scale an already scaled
    // value.
    StoredFields f("tournament_end_stars", getStoredString("tournament_end_stars"));
    for (std::size_t i = 0; i < f.size(); ++i) stars.push_back(f[i]);
    const int left = std::max(tournamentTimeLeft(), 0);
    // With 86400 seconds left the share is 0.5 and an end count of 170 shows as 85. With no round
    // running, left is 0 and the full end counts apply.
    const float share = static_cast<float>(kTournamentWindow - left) / static_cast<float>(kTournamentWindow);
    for (int& v : stars) v = static_cast<int>(share * static_cast<float>(v));
    if (stars.size() < static_cast<std::size_t>(kTournamentOpponents)) newOpponentEndStars();
}

const std::vector<int>& opponentStars() {
    ensureStars();
    return state().stars;
}

int tournamentPlayerRank() {
    const int s = getStoredInt("tournament_user_star", 0);
    if (s <= 0) return kTournamentNoPlace;
    const auto& stars = opponentStars();
    for (int i = 0; i < kTournamentOpponents; ++i) {
        // The first opponent not ahead of the player gives the rank, so a tie goes to the player:
        // 50 against 90, 80, 50 is rank 2.
        if (s >= stars[static_cast<std::size_t>(i)]) return i;
    }
    return kTournamentNoPlace;
}

std::string tournamentRowName(int i) {
    if (i < 0 || i >= kTournamentOpponents) return {};
    if (state().names.size() < static_cast<std::size_t>(kTournamentOpponents)) loadTournamentNames();
    const int p = tournamentPlayerRank();
    if (i == p) return localizedString(kPlayerLabelText);
    // Opponents below the player move down one row: with p = 2, row 3 shows name 2. With no place
    // p is 30, and no row moves.
    return state().names[static_cast<std::size_t>(i < p ? i : i - 1)];
}

int tournamentRowStars(int i) {
    if (i < 0 || i >= kTournamentOpponents) return 0;
    const int p = tournamentPlayerRank();
    if (i == p) return tournamentPlayerStars();
    return opponentStars()[static_cast<std::size_t>(i < p ? i : i - 1)];
}

int tournamentRewardCoins(int i) {
    if (i < 0 || i > 9) return 0;
    const int coins = kRewardCoins[i];
    // Tournaments with an odd index pay a third: first place gets 30000 instead of 90000.
    return tournamentIndex() % 2 != 0 ? coins / 3 : coins;
}

int tournamentIndex() { return getStoredInt("tournament_idx", 0); }
int tournamentPlayerStars() { return getStoredInt("tournament_user_star", 0); }

void mailTournamentReward() {
    if (tournamentPlayerStars() < 1) return;
    // Rank against the stored end stars: a list scaled earlier by a panel would pay a worse place.
    loadOpponentStars();
    const int p = tournamentPlayerRank();
    // Cleared only after the rank is taken, which reads this value; from then on a second call
    // pays nothing.
    storeInt("tournament_user_star", 0);
    if (p <= 9) addMail(p + 1, tournamentRewardCoins(p), getActivityEndTime(0));
}

}  // namespace game
