// Fuzzes the burst's tuning text and piece planning with hostile numbers and positions.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "game/progress/items/burst_effect.h"

// Takes two floats from the front of the input as a position and parses the rest as tuning text,
// then plans a piece there and one at a fixed point. Inputs under eight bytes are all text, with
// position zero.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    float xy[2] = {0, 0};
    if (size >= sizeof(xy)) {
        std::memcpy(xy, data, sizeof(xy));
        data += sizeof(xy);
        size -= sizeof(xy);
    }
    const game::BurstTuning tuning =
        game::parseBurstTuning(std::string_view(reinterpret_cast<const char*>(data), size));
    const engine::Vec2 pos{xy[0], xy[1]};
    const int far = game::burstPieceDistance(pos);
    game::planBurstPiece(pos, far, tuning);
    game::planBurstPiece({1, 1}, far, tuning);
    return 0;
}
