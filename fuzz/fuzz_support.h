// What the record fuzz targets share: a failed check ends the run, a quiet log and a store in memory.
#pragma once
#include <cstdlib>

#include "engine/platform/log.h"
#include "engine/platform/settings.h"

namespace fuzzsupport {

inline void check(bool ok) {
    if (!ok) std::abort();
}

// Only errors and worse would reach stderr; damaged input logs warnings by design, so none do.
inline void quietInMemoryStore() {
    engine::setStderrLevel(static_cast<engine::LogLevel>(static_cast<int>(engine::LogLevel::Error) + 1));
    engine::Settings::instance().open(":memory:");
}

}  // namespace fuzzsupport
