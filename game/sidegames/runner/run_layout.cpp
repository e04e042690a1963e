// Custom text of run layout nodes.
#include "game/sidegames/runner/run_layout.h"

#include <algorithm>

#include "engine/nodes/node.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/custom_data.h"

namespace game {

// Turns the custom text a layout node carries into integers, giving 0 for a null node, a text too
// short or a missing key; the count variant builds on the plain one and bounds its result.
int readLayoutInt(const engine::Node* node, std::string_view key) {
    if (!node) return 0;
    const std::string& text = node->getCustomData();
    if (text.size() < 3) return 0;
    if (engine::splitCustomText(text).size() < 2) return 0;
    const auto value = engine::customValue(text, key);
    return value ? engine::customNumber(*value) : 0;
}

int readLayoutCount(const engine::Node* node, std::string_view key) {
    const int n = readLayoutInt(node, key);
    // The warning shows the raw number: 250 is logged as 250 and then returned as 100.
    if (n < 0 || n > 100) {
        ENGINE_LOG_WARN("run: count %s=%d of node '%s' kept to 0..100", std::string(key).c_str(), n,
                        node->getName().c_str());
    }
    return std::clamp(n, 0, 100);
}

}  // namespace game
