// One place for process-wide state: every singleton or cached static registers how to reset itself.
#pragma once
#include <functional>
#include <string>

namespace engine {

// Registers a reset for a piece of process-wide state; usually from a static initialiser:
//   static const bool kReg = engine::addResetHook("bingo cache", [] { cache = {}; });
void addResetHook(std::string name, std::function<void()> reset);
// Runs every registered reset (tests call it between cases).
void resetProcessState();

}  // namespace engine
