// Lookups, texts and the coin-counter point of the reward popups.
#include "game/progress/reward_popup_frame.h"

#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/home_scene.h"
#include "game/app/string_pool.h"
#include "game/app/text_tables.h"

namespace game::reward_frame {

namespace {
constexpr int kCoinCounterEntry = 354;
constexpr engine::Vec2 kFallbackCoinPoint{60, 610};
}  // namespace

engine::Node* child(const engine::Node* parent, int entry) { return engine::findChild(parent, poolString(entry)); }

engine::Node* optionalChild(const engine::Node* parent, int entry) {
    const std::string name = poolString(entry);
    if (!parent || name.empty()) return nullptr;
    return parent->getChildByName(name);
}

// Tries the node as a Text first and then as a Button, whose title takes the value. A null node or
// one of another type fails both casts and is left alone, so callers may pass a lookup result
// unchecked.
void setText(engine::Node* text, const std::string& value) {
    if (auto* t = dynamic_cast<engine::ui::Text*>(text)) {
        t->setString(value);
    } else if (auto* b = dynamic_cast<engine::ui::Button*>(text)) {
        b->setTitleText(value);
    }
}

void setTextFromId(engine::Node* text, int id) { setText(text, localizedString(id)); }

// A node's position is given in its parent's space, so the parent does the conversion. Without a
// parent the position already counts as world space, and null gives the default point.
engine::Vec2 worldPosition(const engine::Node* node) {
    if (!node) return {};
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

engine::Vec2 toNodeSpace(const engine::Node* node, engine::Vec2 world) {
    return node ? node->convertToNodeSpace(world) : world;
}

engine::Vec2 coinCounterWorldPoint() {
    HomeScene* home = HomeScene::current();
    const std::string name = poolString(kCoinCounterEntry);
    engine::Node* counter = home && home->layout() ? home->layout()->findDescendantByName(name) : nullptr;
    if (!counter) return kFallbackCoinPoint;
    engine::Vec2 p = worldPosition(counter);
    // The shift comes after the conversion, so it is 84 world units whatever the layout's scale.
    // The fallback point above is returned unshifted.
    p.x -= kCoinCounterShift;
    return p;
}

}  // namespace game::reward_frame
