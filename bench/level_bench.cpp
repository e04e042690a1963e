// Budgets: read + decipher + parse + deal of the largest level the reader takes (160 cards, 7 extra
// tables) under 2 ms; the whole-game check (every level 1..4600 read, dealt and won along its line)
// under 20 s; and one greedy move.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/base/process_state.h"
#include "engine/platform/files.h"
#include "engine/platform/random.h"
#include "game/level/card_table.h"
#include "game/level/level_file.h"

namespace {

// Times three uses of the level code: reading and dealing an artificial level of the largest size,
// winning every level of the game along its own solution, and making one simple move. The first
// writes its ciphered level to a temporary folder and reads it back through the normal file path.
// The second loads each level and replays the line that the deal provides. The third parses one
// level up front and deals it again whenever a game ends.
constexpr int kGreedyLevel = 501;
constexpr int kEasiestStep = 100;

// The optional root goes in ahead of the asset folders, so that a generated level can take the
// place of the one stored under the same path.
void prepare(const std::string& firstRoot = {}) {
    engine::resetProcessState();
    auto& files = engine::Files::instance();
    files.reset();
    if (!firstRoot.empty()) files.addRoot(firstRoot);
    files.addRoot(GAME_BUILD_ASSETS_DIR);
    files.addRoot(GAME_SOURCE_ASSETS_DIR);
}

// 8 tables of 160 cards in overlapping rows, every seventh card a special one.
std::string largestLevelJson() {
    const int kinds[] = {5, 21, 22, 9, 23};
    auto table = [&](int stock) {
        std::string s = "{\"stock\":" + std::to_string(stock) + ",\"cards\":[";
        for (int i = 0; i < game::kMaxTableCards; ++i) {
            // Sixteen cards a row make ten rows for 160 cards. Odd rows shift by 48, half a card
            // step, and each row lies 48 lower and one layer higher than the one before. Card 3 is
            // special with kind 5, card 10 with kind 21; card 24 gets kind 9, the one that also
            // needs a blockerSuit.
            const int row = i / 16, col = i % 16;
            const int kind = i % 7 == 3 ? kinds[(i / 7) % 5] : 0;
            s += std::string(i ? "," : "") + "{\"kind\":" + std::to_string(kind) + ",\"x\":" +
                 std::to_string(col * 96 + (row % 2) * 48) + ",\"y\":" + std::to_string(700 - row * 48) +
                 ",\"layer\":" + std::to_string(row) + (kind == 9 ? ",\"blockerSuit\":2" : "") + "}";
        }
        return s + "]}";
    };
    std::string first = table(game::kMaxStock);
    // Cutting the outer braces off the first table puts its stock and cards at the top level of
    // the document; the extra tables stay whole objects in their own array.
    std::string doc = "{\"starScores\":[1,2,3],\"undoCost\":[100,200],\"drawCardCost\":[1000]," +
                      first.substr(1, first.size() - 2) + ",\"extraTables\":[";
    for (int t = 0; t < game::kMaxExtraTables; ++t) doc += (t ? "," : "") + table(80);
    return doc + "]}";
}

void BM_ReadParseDealLargestLevel(benchmark::State& state) {
    // The process id keeps the folders of two simultaneous runs apart.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("game-bench-level-" + std::to_string(getpid()));
    const int level = game::kMaxPlayerLevel;
    std::filesystem::create_directories((root / game::levelFilePath(level)).parent_path());
    prepare(root.string());
    std::string bytes = largestLevelJson();
    game::cipherLevelBytes(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size(), game::levelFileKey());
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // loop reads it.
    std::ofstream(root / game::levelFilePath(level), std::ios::binary) << bytes;
    engine::Random::seed(7);
    for (auto _ : state) {
        auto file = engine::Files::instance().readBytes(game::levelFilePath(level));
        auto parsed = file ? game::readLevelBytes(file->data(), file->size()) : std::nullopt;
        // Counts tables and cards, so a smaller level can't be timed by mistake. The break, unlike
        // a return, still reaches the removal of the folder.
        if (!parsed || parsed->tables.size() != 1 + game::kMaxExtraTables ||
            parsed->tables[0].cards.size() != game::kMaxTableCards) {
            state.SkipWithError("the largest level does not read");
            break;
        }
        game::CardTable table;
        table.deal(*parsed);
        benchmark::DoNotOptimize(table.stock().data());
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_ReadParseDealLargestLevel)->Unit(benchmark::kMicrosecond);

// Plays the deal's hidden line of every table; true when the level is won.
bool winAlongTheLine(game::CardTable& t) {
    // One round for each table a level can have, so a game that stops advancing ends as not won.
    for (int guard = 0; guard <= game::kMaxExtraTables && t.state() != game::TableState::Won; ++guard) {
        const int table = t.currentTable();
        if (!t.dealWasWinnable()) return false;
        // Kept in its own vector, because a tap below can move the game on to the next table while
        // this line is still being walked.
        const std::vector<int> line = t.dealLine();
        for (int step : line) {
            // A negative step draws from the stock, any other is the index of the card to tap: 4,
            // -1, 7 means tap card 4, draw, tap card 7. A refused step fails the level.
            if (step < 0 ? !t.drawFromStock() : !t.onTableCardTapped(step)) return false;
            // The rest of the line belongs to the table just left, so the outer loop fetches a new
            // one.
            if (t.currentTable() != table || t.state() == game::TableState::Won) break;
        }
    }
    return t.state() == game::TableState::Won;
}

// The whole-game check of the tests: every level read, deciphered, parsed, dealt at the easiest
// deal step and won along its line; empty when all are won.
std::string checkWholeGame() {
    for (int n = 1; n <= game::kMaxPlayerLevel; ++n) {
        if (!game::loadLevel(n)) return "level " + std::to_string(n) + " does not load";
        for (std::uint32_t seed = 1; seed <= 3; ++seed) {
            // Level numbers stay below 7919, so no two pairs of seed and level share a random
            // seed: level 1 gets 7920, 15839 and 23758.
            engine::Random::seed(seed * 7919u + static_cast<std::uint32_t>(n));
            game::CardTable t;
            // For seeds 1, 2 and 3 the second value is 0, 1 and 2.
            t.deal(game::currentLevel(), {kEasiestStep, static_cast<int>(seed % 5) - 1});
            if (!winAlongTheLine(t)) return "level " + std::to_string(n) + " is not won";
        }
    }
    return "";
}

void BM_WholeGameCheck(benchmark::State& state) {
    prepare();
    for (auto _ : state) {
        const std::string why = checkWholeGame();
        if (!why.empty()) {
            state.SkipWithError(why.c_str());
            break;
        }
    }
}
BENCHMARK(BM_WholeGameCheck)->Unit(benchmark::kMillisecond)->Iterations(1);

// The auto-player's step: find a playable card (or draw) on a fresh deal.
void BM_GreedyMove(benchmark::State& state) {
    prepare();
    auto bytes = engine::Files::instance().readBytes(game::levelFilePath(kGreedyLevel));
    if (!bytes) {
        state.SkipWithError("level file missing");
        return;
    }
    const auto level = game::readLevelBytes(bytes->data(), bytes->size());
    engine::Random::seed(7);
    game::CardTable table;
    table.deal(*level);
    for (auto _ : state) {
        // Dealing again after a finished game is part of the measured time.
        if (table.state() != game::TableState::Playing) table.deal(*level);
        bool moved = false;
        // Taps cards from index 0 until one is accepted, so the refused taps count towards the
        // move; the stock is drawn from only when no card can be played.
        for (int i = 0; i < static_cast<int>(table.cards().size()) && !moved; ++i) moved = table.onTableCardTapped(i);
        if (!moved) table.drawFromStock();
    }
}
BENCHMARK(BM_GreedyMove);

}  // namespace
