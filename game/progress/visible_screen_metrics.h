// ScreenMetrics: the visible screen size kept for layouts that need it (the merge game reads it).
#pragma once

namespace game {

struct ScreenMetrics {
    static float sw;  // visible width, 0 until set
    static float sh;  // visible height, 0 until set
};

// Stores the visible size of the engine's view; start-up calls it once.
void initScreenMetrics();

}  // namespace game
