// Lookups, texts and the coin-counter point of the reward popups.
#include "game/progress/items/reward_popup_frame.h"

#include "engine/scenefiles/scene_loader.h"
#include "game/app/string_pool.h"
#include "game/progress/items/coin_counter.h"

namespace game::reward_frame {

namespace {
// Looks up children by their string-pool names and converts points between world space and a
// node's own space, so that a popup can bring both ends of a coin flight into one node.
constexpr engine::Vec2 kFallbackCoinPoint{60, 610};
}  // namespace

engine::Node* child(const engine::Node* parent, int entry) { return engine::findChild(parent, poolString(entry)); }

engine::Node* optionalChild(const engine::Node* parent, int entry) {
    const std::string name = poolString(entry);
    if (!parent || name.empty()) return nullptr;
    return parent->getChildByName(name);
}

engine::Vec2 worldPosition(const engine::Node* node) {
    if (!node) return {};
    const engine::Node* parent = node->getParent();
    // A position is measured in the parent's space, so the parent converts it; a node without a
    // parent gives its raw position.
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

engine::Vec2 toNodeSpace(const engine::Node* node, engine::Vec2 world) {
    return node ? node->convertToNodeSpace(world) : world;
}

engine::Vec2 coinCounterWorldPoint() {
    const engine::Vec2 p = CoinCounter::endPos;
    // Both coordinates must be zero for the fallback: (0, 300) is returned as it stands.
    return p.x == 0 && p.y == 0 ? kFallbackCoinPoint : p;
}

}  // namespace game::reward_frame
