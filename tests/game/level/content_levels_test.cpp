// Every level of the game, 1..4600, reads from the build's enciphered assets, deals and can be won.
#include <sstream>

#include "level_fixture.h"

namespace game::test {
namespace {

class ContentLevelsTest : public LevelTest {};

#if defined(__SANITIZE_ADDRESS__)
constexpr std::uint32_t kSeeds = 1;  // every level still; fewer deals of each under the sanitizers
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr std::uint32_t kSeeds = 1;
#else
constexpr std::uint32_t kSeeds = 3;
#endif
#else
constexpr std::uint32_t kSeeds = 3;
#endif

constexpr int kEasiestStep = 100;

// Plays the hidden line of every table; empty when the level is won, else what went wrong.
std::string winAlongTheLine(CardTable& t) {
    for (int guard = 0; guard <= kMaxExtraTables && t.state() != TableState::Won; ++guard) {
        const int table = t.currentTable();
        if (!t.dealWasWinnable()) return "table " + std::to_string(table) + " has no winning line";
        const std::vector<int> line = t.dealLine();
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] < 0 ? !t.drawFromStock() : !t.onTableCardTapped(line[i]))
                return "table " + std::to_string(table) + " refuses step " + std::to_string(i) + " of its line";
            if (t.currentTable() != table || t.state() == TableState::Won) break;
        }
        if (t.currentTable() == table && t.state() != TableState::Won)
            return "table " + std::to_string(table) + " is not cleared by its line";
    }
    return t.state() == TableState::Won ? "" : "not won";
}

// Reads, deciphers, parses and deals the level, then plays each deal's line.
std::string checkLevel(int n) {
    if (!loadLevel(n)) return "does not load";
    const LevelFile level = currentLevel();
    for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
        engine::Random::seed(seed * 7919u + static_cast<std::uint32_t>(n));
        CardTable t;
        if (!t.deal(level, {kEasiestStep, static_cast<int>(seed % 5) - 1})) return "does not deal";
        const std::string why = winAlongTheLine(t);
        if (!why.empty()) return "seed " + std::to_string(seed) + ": " + why;
    }
    return "";
}

TEST_F(ContentLevelsTest, EveryLevelOfTheGameCanBeWon) {
    for (int n = 1; n <= kMaxPlayerLevel; ++n) {
        const std::string why = checkLevel(n);
        ASSERT_TRUE(why.empty()) << "first failing level " << n << ": " << why;
    }
}

// The generator's curve as the game reads it: no price or star score falls from one level to the
// next, and the last level is bigger than the first ones.
TEST_F(ContentLevelsTest, PricesAndStarScoresNeverFallAlongTheGame) {
    auto figures = [](int n) {
        EXPECT_TRUE(loadLevel(n)) << n;
        std::vector<int> f = {undoCost(0), undoCost(9), drawCardCost(0), drawCardCost(9), wildCost(),
                              starScores()[0], starScores()[2]};
        for (int c : boosterCost()) f.push_back(c);
        return f;
    };
    std::vector<int> before = figures(1);
    for (int n = 2; n <= kMaxPlayerLevel; ++n) {
        const std::vector<int> now = figures(n);
        ASSERT_EQ(now.size(), before.size()) << "level " << n;
        for (std::size_t i = 0; i < now.size(); ++i)
            ASSERT_GE(now[i], before[i]) << "figure " << i << " falls at level " << n;
        before = now;
    }
    const std::vector<int> first = figures(1);
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_GT(before[i], first[i]) << "figure " << i;
}

}  // namespace
}  // namespace game::test
