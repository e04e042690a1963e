// Every authored level loads from the build's enciphered assets and can be won on any deal.
#include <filesystem>
#include <regex>

#include "level_fixture.h"

namespace game::test {
namespace {

class ContentLevelsTest : public LevelTest {};

std::vector<int> authoredLevels() {
    std::vector<int> levels;
    const std::regex name(R"((\d+)\.json)");
    for (const auto& e : std::filesystem::directory_iterator(std::string(GAME_TEST_SOURCE_DIR) + "/content/levels")) {
        std::smatch m;
        const std::string file = e.path().filename().string();
        if (std::regex_match(file, m, name)) levels.push_back(std::stoi(m[1]));
    }
    std::sort(levels.begin(), levels.end());
    return levels;
}

TEST_F(ContentLevelsTest, LevelsOneToFortyAndSomeAbove500Exist) {
    const std::vector<int> levels = authoredLevels();
    for (int n = 1; n <= 40; ++n) EXPECT_TRUE(std::binary_search(levels.begin(), levels.end(), n)) << n;
    EXPECT_GT(levels.back(), 500);
}

TEST_F(ContentLevelsTest, EveryLevelLoadsAndEveryDealHasAWinningLine) {
    for (int n : authoredLevels()) {
        SCOPED_TRACE(testing::Message() << "level " << n);
        ASSERT_TRUE(loadLevel(n));
        const LevelFile level = currentLevel();
        for (int difficulty : {-100, 0, 100})
            for (std::uint32_t seed = 1; seed <= 6; ++seed) {
                SCOPED_TRACE(testing::Message() << "seed " << seed << " difficulty " << difficulty);
                engine::Random::seed(seed * 7919u + static_cast<std::uint32_t>(n));
                CardTable t;
                ASSERT_TRUE(t.deal(level, {difficulty, static_cast<int>(seed % 5) - 1}));
                ASSERT_TRUE(playLine(t));
            }
    }
}

}  // namespace
}  // namespace game::test
