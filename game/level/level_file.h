// Level files: where they live, their cipher, their JSON form and the tables of the current level.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/app/player_level.h"
#include "game/level/card_data.h"

namespace game {

struct LevelTable {
    int stock = 0;                 ///< cards dealt into the draw pile with this table
    std::vector<CardData> cards;
};

struct LevelFile {
    int dataType = 1;
    std::vector<int> boosterCost;  ///< coin prices of pre-level boosters 3..6 when 4 or more
    int wildCost = 0;
    std::array<int, 3> starScores{};
    std::vector<int> undoCost;
    std::vector<int> drawCardCost;
    float cardWidth = 96, cardHeight = 128;
    std::vector<LevelTable> tables;  ///< the first table, then the extra tables
};

// Limits that keep a hostile file from costing memory or time.
constexpr std::size_t kMaxLevelFileBytes = 1 << 20;
constexpr int kMaxTableCards = 160;
constexpr int kMaxExtraTables = 7;
constexpr int kMaxStock = 200;
constexpr int kMaxCostEntries = 64;

// "snapshot/literal<n>.data" above 500, else "application/background<n>.data".
std::string levelFilePath(int level);

// The 32-character key comes from the build configuration; tests and tools may replace it.
const std::string& levelFileKey();
void setLevelFileKey(std::string key);
// XOR with the key taken in turn; applying it twice gives the input back.
void cipherLevelBytes(std::uint8_t* data, std::size_t size, std::string_view key);

// Parse and check a level's JSON. On failure: nullopt and a reason in *error.
std::optional<LevelFile> parseLevelJson(std::string_view json, std::string* error = nullptr);
// Decipher (with levelFileKey()) and parse.
std::optional<LevelFile> readLevelBytes(const std::uint8_t* data, std::size_t size,
                                        std::string* error = nullptr);

// The tables of the current level. A file that does not load leaves them as they were, logs
// and returns false.
bool loadLevel(int level);
bool loadLevelFromBytes(int level, const std::uint8_t* data, std::size_t size);
bool hasCurrentLevel();
int currentLevelNumber();  ///< 0 when none loaded
const LevelFile& currentLevel();
void clearCurrentLevel();

// Values of the current level file.
const std::vector<int>& boosterCost();
int wildCost();
const std::array<int, 3>& starScores();
int undoCost(int n);      ///< the last listed value repeats; 100 for an empty list
int drawCardCost(int n);  ///< the last listed value repeats; 1000 for an empty list
int tableCount();         ///< 1 + the extra tables
int levelDataType();

}  // namespace game
