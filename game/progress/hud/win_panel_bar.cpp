// The level-win panels' progress bar.
#include "game/progress/hud/win_panel_bar.h"

#include "game/app/node_helpers.h"

namespace game {

std::vector<ProgressLeg> progressLegs(float oldPercent, float newPercent) {
    if (oldPercent < newPercent) return {{newPercent, 1.0f, false}};
    if (oldPercent > newPercent) return {{100, (100 - oldPercent) / 100, false}, {newPercent, newPercent / 100, true}};
    return {};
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
    engine::Node* self = runner.get();
    float elapsed = 0;
    self->schedule([self, show, legs, delay, total, end, fromPercent, done, elapsed](float dt) mutable {
        elapsed += dt;
        if (elapsed + 1e-4f >= total) {
            show(end);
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
            if (leg.fromZero) from = 0;
            if (t < leg.seconds) {
                show(from + (leg.to - from) * t / leg.seconds);
                return;
            }
            t -= leg.seconds;
            from = leg.to;
        }
    }, "progress_legs");
}

}  // namespace game
