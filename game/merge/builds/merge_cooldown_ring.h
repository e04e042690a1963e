// The radial ring a cooling generator on the board shows until it is charged again.
#pragma once

#include <cstdint>

#include "engine/nodes/node.h"

namespace engine {
class ProgressTimer;
}

namespace game {

class MergeBoardItem;

// 100 - left / duration x 100; 100 when the duration is 0 or less.
float mergeCooldownPercent(std::int64_t endTime, std::int64_t now, int duration);

class MergeCooldownRing : public engine::Node {
public:
    static engine::RefPtr<MergeCooldownRing> create(MergeBoardItem* item);
    const char* typeName() const override { return "MergeCooldownRing"; }
    void tick();
    // Shows the wait; false once the generator is due.
    bool showWait();
    float percent() const;

private:
    MergeCooldownRing() = default;
    bool init(MergeBoardItem* item);
    MergeBoardItem* item_ = nullptr;  // the ring is the item's child
    engine::ProgressTimer* ring_ = nullptr;
};

}  // namespace game
