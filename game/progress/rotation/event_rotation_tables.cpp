// The 26 activities: level gates, windows and gaps; each feature registers its time left and reset.
#include <array>
#include <map>

#include "engine/base/process_state.h"
#include "game/app/static_registry.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {
namespace {

struct ActivityNumbers {
    int kind, minLevel, window, gap;
};

constexpr std::array<ActivityNumbers, kActivityCount> kActivities{{
    {0, 31, 172800, 172800},  // star tournament
    {1, 10001, 172800, 604800},  // run mini game
    {2, 31, 172800, 691200},  // magic pair
    {3, 27, 259200, 604800},  // shell tower
    {4, 28, 432000, 691200},  // monopoly
    {5, 26, 172800, 432000},  // jackpot drop
    {6, 31, 432000, 518400},  // dice dash
    {7, 31, 86400, 432000},  // treasure wheel
    {8, 31, 86400, 432000},  // wish wheel
    {9, 31, 86400, 432000},  // treasure express
    {10, 31, 172800, 432000},  // magical sale
    {11, 31, 86400, 432000},  // flower sale
    {12, 31, 86400, 432000},  // jigsaw
    {13, 31, 432000, 432000},  // dice journey
    {14, 31, 172800, 432000},  // deals chain
    {15, 31, 86400, 432000},  // car race
    {16, 31, 86400, 432000},  // super roulette
    {17, 31, 86400, 432000},  // snowman rider
    {18, 31, 604800, 432000},  // panda home
    {19, 31, 259200, 432000},  // egg smash
    {20, 31, 777600, 432000},  // panda maze
    {21, 31, 259200, 432000},  // santa
    {22, 31, 432000, 432000},  // home event
    {23, 31, 86400, 432000},  // bingo
    {24, 31, 518400, 432000},  // open box
    {25, 31, 345600, 432000},  // adventure pass
}};

// Position 1 holds kind 7; positions 2..7 kinds 1..6; the rest their own number.
constexpr std::array<int, kActivityCount> kRing{0, 7, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12,
                                                13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};

struct Registered {
    std::array<ActivitySpec, kActivityCount> specs;
    std::map<int, std::string> names;
};

StaticRegistry<Registered>& registry() {
    static StaticRegistry<Registered> r = [] {
        StaticRegistry<Registered> out;
        for (std::size_t i = 0; i < kActivityCount; ++i) {
            const auto& n = kActivities[i];
            out.items.specs[i] = ActivitySpec{n.kind, n.minLevel, n.window, n.gap, {}, {}, {}};
        }
        return out;
    }();
    return r;
}
std::array<ActivitySpec, kActivityCount>& specs() { return registry().items.specs; }
std::map<int, std::string>& names() { return registry().items.names; }
const bool kRegistryReset = (engine::addResetHook("activity calls", [] { registry().resetToStatic(); }), true);

}  // namespace

bool registerActivity(ActivityHooks hooks) {
    if (hooks.kind < 0 || hooks.kind >= kActivityCount) return false;
    ActivitySpec& spec = specs()[static_cast<std::size_t>(hooks.kind)];
    spec.timeLeft = std::move(hooks.timeLeft);
    spec.reset = std::move(hooks.reset);
    spec.start = std::move(hooks.start);
    names()[hooks.kind] = std::move(hooks.name);
    return true;
}

std::vector<std::string> activitySlots() {
    std::vector<std::string> out;
    for (const auto& [kind, name] : names()) out.push_back(std::to_string(kind) + " " + name);
    return out;
}

const ActivitySpec* activitySpec(int kind) {
    if (kind < 0 || kind >= kActivityCount) return nullptr;
    return &specs()[static_cast<std::size_t>(kind)];
}

int activitySecondsLeft(int kind) {
    const ActivitySpec* spec = activitySpec(kind);
    return spec && spec->timeLeft ? spec->timeLeft() : -1;
}

int activityAtRingPosition(int position) {
    if (position < 0 || position >= kActivityCount) return -1;
    return kRing[position];
}

}  // namespace game
