// Shared set-up of the level tests: the game fixture with empty neighbour links and ticket registry.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "engine/platform/random.h"
#include "support/game_test.h"
#include "game/level/card_table.h"
#include "game/level/level_file.h"
#include "game/level/level_links.h"
#include "game/level/ticket_cards.h"

namespace game::test {

class LevelTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        setTicketEventsAside();
        saved_ = levelLinks();
        levelLinks() = LevelLinks{};
    }
    void TearDown() override {
        levelLinks() = saved_;
        restoreTicketEvents();
        GameTest::TearDown();
    }

private:
    LevelLinks saved_;
};

// Asset roots without a single level file: the source pack only (levels live in the build's assets).
inline void hideLevelFiles() {
    auto& files = engine::Files::instance();
    files.clearRoots();
    files.addRoot(GAME_SOURCE_ASSETS_DIR);
}

// A JSON card; kind 0 face down unless given.
inline std::string card(float x, float y, int layer, int kind = 0, const std::string& extra = "") {
    return "{\"kind\":" + std::to_string(kind) + ",\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) +
           ",\"layer\":" + std::to_string(layer) + extra + "}";
}

inline std::string levelJson(const std::vector<std::string>& cards, int stock, const std::string& extra = "") {
    std::string s = "{\"starScores\":[100,200,300],\"stock\":" + std::to_string(stock) + ",\"cards\":[";
    for (std::size_t i = 0; i < cards.size(); ++i) s += (i ? "," : "") + cards[i];
    return s + "]" + extra + "}";
}

inline LevelFile parsed(const std::string& json) {
    std::string error;
    auto f = parseLevelJson(json, &error);
    EXPECT_TRUE(f.has_value()) << error;
    return f ? *f : LevelFile{};
}

// Plays the hidden line of every table through the public operations.
inline bool playLine(CardTable& t) {
    for (int guard = 0; guard < 20 && t.state() != TableState::Won; ++guard) {
        const std::vector<int> line = t.dealLine();
        const int table = t.currentTable();
        if (!t.dealWasWinnable()) {
            ADD_FAILURE() << "table " << table << " has no winning line";
            return false;
        }
        for (int step : line) {
            if (step < 0 ? !t.drawFromStock() : !t.onTableCardTapped(step)) return false;
            if (t.currentTable() != table || t.state() == TableState::Won) break;
        }
    }
    return t.state() == TableState::Won;
}

}  // namespace game::test
