// The level-win panels' progress bar.
#include "game/progress/hud/win_panel_bar.h"

#include <cmath>

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "game/app/node_helpers.h"

namespace game {

// Turns an old and a new percent into timed legs, plays them on a bar and marker, and steps a text
// label beside them. The leg functions only calculate; runProgressLegs walks the result by elapsed
// time. Both runs sit on a child node of the owner, which is removed when the run is over. A fall
// means the bar filled and began again: 70 to 20 gives 0.3 s up to 100, then 0.2 s from 0.
std::vector<ProgressLeg> progressLegs(float oldPercent, float newPercent) {
    if (oldPercent < newPercent) return {{newPercent, 1.0f, false}};
    if (oldPercent > newPercent) return {{100, (100 - oldPercent) / 100, false}, {newPercent, newPercent / 100, true}};
    return {};
}

std::vector<ProgressLeg> oneSecondWrapLegs(float oldPercent, float newPercent) {
    // The whole distance travelled; dividing each part by it makes the times add up to 1 s. From
    // 80 to 30 it is 50, giving 0.4 s and 0.6 s.
    const float span = 100 - oldPercent + newPercent;
    // Within 0 to 100 this happens just for 100 to 0, where the divisions below would have a zero
    // divisor.
    if (span <= 0) return {{100, 1.0f, false}, {newPercent, 0, true}};
    return {{100, (100 - oldPercent) / span, false}, {newPercent, newPercent / span, true}};
}

float progressPercent(int progress, int cost) {
    if (cost <= 0) cost = 1;
    return static_cast<float>(progress) / static_cast<float>(cost) * 100;
}

void runProgressLegs(engine::Node* owner, engine::Node* bar, engine::Node* marker, float fromPercent,
                     std::vector<ProgressLeg> legs, float delay, std::function<void()> done, float markerWidth) {
    if (!owner) return;
    auto show = [bar, marker, markerWidth](float percent) {
        setBarPercent(bar, percent);
        if (marker) marker->setPositionX(percent / 100 * markerWidth);
    };
    show(fromPercent);
    float total = delay;
    for (const auto& leg : legs) total += leg.seconds;
    const float end = legs.empty() ? fromPercent : legs.back().to;
    // A child node carries the run, so a removed owner ends it and the bar and marker it points at.
    auto runner = engine::Node::create();
    runner->setName("ProgressLegs");
    owner->addChild(runner.get());
    // A plain pointer, since a counted one held by the node's own schedule would keep the node
    // alive.
    engine::Node* self = runner.get();
    float elapsed = 0;
    self->schedule([self, show, legs, delay, total, end, fromPercent, done, elapsed](float dt) mutable {
        elapsed += dt;
        // The small margin absorbs rounding in the summed frame times, so the run does not last
        // one frame too long.
        if (elapsed + 1e-4f >= total) {
            show(end);
            // Unscheduling may destroy this lambda and its captures, so the callback is copied to
            // a local first and called last.
            auto finish = done;
            self->unschedule("progress_legs");
            self->removeFromParent();
            if (finish) finish();
            return;
        }
        float t = elapsed - delay;
        if (t < 0) return;
        float from = fromPercent;
        for (const auto& leg : legs) {
            // After a wrap the previous leg ended at 100, but this one has to grow from 0.
            if (leg.fromZero) from = 0;
            // t is the time left after the earlier legs; a leg of 0 seconds never passes this
            // test, so the division is not reached for it.
            if (t < leg.seconds) {
                show(from + (leg.to - from) * t / leg.seconds);
                return;
            }
            t -= leg.seconds;
            from = leg.to;
        }
    }, "progress_legs");
}

void runStepCounter(engine::Node* owner, engine::Node* label, float delay, std::function<std::string(int step)> text,
                    int steps, float interval) {
    if (!owner || !label || !text || steps <= 0) return;
    using namespace engine;
    auto runner = Node::create();
    runner->setName("StepCounter");
    owner->addChild(runner.get());
    ActionList seq;
    seq.push_back(DelayTime::create(delay));
    for (int k = 1; k <= steps; ++k) {
        // The first step follows the delay directly, so 20 steps span 19 intervals.
        if (k > 1) seq.push_back(DelayTime::create(interval));
        seq.push_back(CallFunc::create([label, text, k] { setLabelText(label, text(k)); }));
    }
    seq.push_back(RemoveSelf::create());
    runner->runAction(Sequence::createList(std::move(seq)));
}

std::string tenTicketCounterText(float fromPercent, float toPercent, int step, int steps) {
    if (steps <= 0) steps = 1;
    // In whole units first: percents of ten tickets are tens, so the tens come out exact.
    const double value = (static_cast<double>(fromPercent) * steps + (static_cast<double>(toPercent) - fromPercent) * step) /
                         (10.0 * steps);
    // From 30 to 70, step 10 of 20 gives (600 + 400) / 200 = 5, shown as 5/10; the tiny addition
    // keeps a value just under a whole number from dropping by one.
    return std::to_string(static_cast<int>(std::floor(value + 1e-9))) + "/10";
}

}  // namespace game
