// libFuzzer target over the level reader: bytes as plain JSON and as an enciphered file, then a
// deal and a short greedy play of whatever parses.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/platform/random.h"
#include "game/level/card_table.h"
#include "game/level/level_file.h"

namespace {

void play(const game::LevelFile& level) {
    engine::Random::seed(1);
    game::CardTable t;
    if (!t.deal(level)) return;
    for (int step = 0; step < 400 && t.state() == game::TableState::Playing; ++step) {
        bool moved = false;
        for (int i = 0; i < static_cast<int>(t.cards().size()) && !moved; ++i) moved = t.onTableCardTapped(i);
        if (!moved && !t.drawFromStock()) break;
        if (step % 7 == 3 && t.canUndo()) t.undoLastMove();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto level = game::parseLevelJson(text)) play(*level);
    if (auto level = game::readLevelBytes(data, size)) play(*level);
    return 0;
}
