// What the villa hands the home counters.
#include "game/home/villa/villa_state.h"
#include "game/progress/counters/home_counters.h"

namespace game {
namespace {

const bool kVillaLinks = (registerStarBalance({villaStarCount, setVillaStarCount}), true);

}  // namespace
}  // namespace game
