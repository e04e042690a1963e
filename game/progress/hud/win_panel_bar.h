// The level-win panels' progress bar: the legs from the old to the new percent and their run on bar and marker.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/nodes/node.h"

namespace game {

// One leg: reach `to` percent in `seconds`, from 0 when fromZero (the bar wrapped through 100).
struct ProgressLeg {
    float to = 0;
    float seconds = 0;
    bool fromZero = false;
};

// One 1 s leg up; a fall wraps through 100 at one percent per 1/100 s; equal: none.
std::vector<ProgressLeg> progressLegs(float oldPercent, float newPercent);
inline std::vector<ProgressLeg> homeProgressLegs(float oldPercent, float newPercent) {
    return progressLegs(oldPercent, newPercent);
}
// The ten-ticket panels' wrap, one second in all: to 100 in (100 - old) / (100 - old + new) s, then
// from 0 to new in the rest.
std::vector<ProgressLeg> oneSecondWrapLegs(float oldPercent, float newPercent);
// progress / cost in percent; a cost of 0 or less counts as 1.
float progressPercent(int progress, int cost);

constexpr float kWinBarWidth = 222.0f;

// Runs the bar (LoadingBar or ProgressTimer) and the marker (x = percent / 100 × width) along the
// legs after `delay`, from `fromPercent`; sets the end state and calls `done` when the last leg ends.
// The run belongs to `owner`: removing it stops the run.
void runProgressLegs(engine::Node* owner, engine::Node* bar, engine::Node* marker, float fromPercent,
                     std::vector<ProgressLeg> legs, float delay, std::function<void()> done,
                     float markerWidth = kWinBarWidth);

// A label counting up: after `delay`, `steps` steps `interval` apart, step k (1..steps) showing text(k).
// Carried by a child of `owner`, like the legs.
constexpr int kCounterSteps = 20;
constexpr float kCounterInterval = 1.0f / 21.0f;
void runStepCounter(engine::Node* owner, engine::Node* label, float delay, std::function<std::string(int step)> text,
                    int steps = kCounterSteps, float interval = kCounterInterval);
// Step k of 20 from fromPercent to toPercent on a ten-ticket counter: the whole tens, then "/10".
std::string tenTicketCounterText(float fromPercent, float toPercent, int step, int steps = kCounterSteps);

}  // namespace game
