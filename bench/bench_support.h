// Shared set-up of the game benchmarks: a fresh process with an empty store, a fixed clock and the asset pack.
#pragma once
#include "engine/base/process_state.h"
#include "engine/platform/files.h"
#include "engine/platform/local_clock.h"
#include "engine/platform/settings.h"

namespace bench {

inline void prepareGameProcess() {
    engine::resetProcessState();
    auto& s = engine::Settings::instance();
    if (!s.isOpen()) s.open(":memory:");
    s.clearAll();
    engine::LocalClock::setFixedWallSeconds(1781524800);  // 2026-06-15 12:00:00
    auto& files = engine::Files::instance();
    files.reset();
    files.addRoot(GAME_BUILD_ASSETS_DIR);
    files.addRoot(GAME_SOURCE_ASSETS_DIR);
}

}  // namespace bench
