// The count beside a level-win panel's bar: the numbers it shows in even steps while the bar runs.
#include "game/progress/hud/win_panel_counter.h"

#include <cmath>

#include "engine/base/ref.h"
#include "game/app/node_helpers.h"

namespace game {

std::vector<int> winCounterSteps(float fromPercent, float toPercent, int full, int steps) {
    std::vector<int> out;
    if (steps <= 0 || fromPercent == toPercent) return out;
    const float span = toPercent > fromPercent ? toPercent - fromPercent : 100.0f - fromPercent + toPercent;
    for (int k = 1; k <= steps; ++k) {
        float p = fromPercent + span * static_cast<float>(k) / static_cast<float>(steps);
        // Past 100 the bar started again from 0; a hair below a whole step still counts as that step.
        if (p >= 100.0f) p -= 100.0f;
        out.push_back(static_cast<int>(std::floor(p / 100.0f * static_cast<float>(full) + 1e-4f)));
    }
    return out;
}

void runWinCounter(engine::Node* owner, engine::Node* label, std::vector<int> counts, float delay, float interval,
                   std::string suffix) {
    if (!owner || !label) return;
    engine::RefPtr<engine::Node> text(label);
    for (std::size_t k = 0; k < counts.size(); ++k) {
        const std::string shown = std::to_string(counts[k]) + suffix;
        runAfterDelay(owner, [text, shown] { setLabelText(text.get(), shown); },
                      delay + static_cast<float>(k + 1) * interval);
    }
}

}  // namespace game
