// The built text tables hold, at the ids the features read, texts of the meaning those features show.
#include <gtest/gtest.h>

#include <string>

#include "game/app/text_tables.h"
#include "support/game_test.h"

namespace {

struct TextCase {
    const char* table;  // "" is the main table, else the feature table's file
    int id;
    const char* english;
    bool chinese = true;  // the row's file has a Chinese column
};

// One row per id a screen reads; a row placed in the wrong feature file or a stale placeholder shows here.
constexpr TextCase kTexts[] = {
    // lives counter and popups
    {"", 0, "Lives"},
    {"", 1, "Next life in:"},
    {"", 2, "Your lives are full!"},
    {"", 4, "Unlimited lives!"},
    {"", 5, "Refill Lives"},
    {"", 6, "Refill"},
    {"", 8, "Lives refilled!"},
    {"", 9, "Full"},
    // shared by many popups
    {"", 3, "OK"},
    {"", 15, "owned"},
    {"", 17, "Congratulations!"},
    {"", 38, "Board"},
    {"", 144, "Collect"},
    {"", 416, "Welcome Pack", false},
    {"", 322, "Free"},
    // level heads-up display, help popup titles, Santa
    {"", 16, "Give Up"},
    {"", 13, "How to Play"},
    {"", 328, "How to Play"},
    {"", 39, "Play"},
    // coin store tabs
    {"", 14, "Coins"},
    {"", 18, "Bundles"},
    // quest widget and quest reward popup
    {"", 20, "Quest Complete!"},
    {"", 21, "Tap anywhere to collect"},
    {"", 119, "Collect points from hearts"},
    {"", 122, "Collect points from spades"},
    // level pass
    {"", 129, "Level Pass"},
    {"", 132, "Collect all"},
    // free coins for videos
    {"", 22, "Free Coins"},
    {"", 23, "Watch"},
    {"", 24, "No video"},
    {"", 26, "Congratulations!"},
    // level chest, star chest and chest opening
    {"", 33, "Win levels to open the chest!"},
    {"", 34, "Collect stars to open the chest!"},
    {"", 35, "Open"},
    {"", 36, "Collect"},
    // home decoration
    {"", 257, "Chapter"},
    {"", 641, "Chapter rewards"},
    {"", 645, "A new piece for your home!"},
    // tutorial guides
    {"", 51, "Oops! Tap Undo to take back your last move."},
    {"", 54, "A new booster! Tap it to take it into this level."},
    // the app's settings and languages popups
    {"", 29, "Sound"},
    {"", 30, "Music"},
    {"", 31, "Language"},
    {"", 32, "Choose your language"},
    // dice dash board, popups and level map
    {"", 247, "Play", false},
    {"", 310, "Claim", false},
    {"", 312, "Congratulations!", false},
    {"", 550, "Dice Dash", false},
    {"", 553, "Dream Dash", false},
    {"", 557, "Your free dice:\n%d", false},
    {"", 567, "Thanks for your purchase! Here are 5 free dice.", false},
    {"fat_merge.csv", 96, "Sale", false},
    // feature tables
    {"fat_sales.csv", 44, "Get it", false},
    {"fat_panda_maze.csv", 37, "The grand bundle", false},
    {"fat_farm.csv", 26, "Not enough farm cash"},
    {"fat_decorate_home.csv", 12, "You Found It!"},
    {"fat_decorate_home.csv", 1, "The home makeover is here!\nTap to open boxes and decorate your home!"},
    // bingo
    {"", 116, "Continue", false},
    {"fat_bingo.csv", 5, "Bingo Tickets", false},
    {"fat_bingo.csv", 16, "Bingo Champion", false},
};

std::string textOf(const TextCase& c) {
    return *c.table ? game::localizedFromCatalog(c.table, c.id) : game::localizedString(c.id);
}

class TextIds : public testsupport::GameTest {};

TEST_F(TextIds, FeatureIdsShowTheirMeaning) {
    for (const auto& c : kTexts) {
        SCOPED_TRACE(std::string(*c.table ? c.table : "fat.csv") + " id " + std::to_string(c.id));
        EXPECT_EQ(textOf(c), c.english);
    }
    // The shipped no-space language has its own text in every row, not the English fallback.
    ASSERT_TRUE(game::setStoredLanguageIndex(4));
    for (const auto& c : kTexts) {
        if (!c.chinese) continue;
        SCOPED_TRACE(std::string(*c.table ? c.table : "fat.csv") + " id " + std::to_string(c.id));
        const std::string zh = textOf(c);
        EXPECT_FALSE(zh.empty());
        EXPECT_NE(zh, c.english);
    }
}

}  // namespace
