// What the reward popups share: their scene-file frame, pool-named children and the coin-counter point.
#pragma once
#include <cstdint>
#include <string>

#include "engine/base/math.h"
#include "engine/nodes/node.h"
#include "engine/scenefiles/timeline.h"

namespace game::reward_frame {

constexpr int kDimHolderEntry = 2;
constexpr float kDimScale = 1.2f;
constexpr float kCoinCounterShift = 84.0f;

struct Frame {
    engine::RefPtr<engine::Node> root;
    engine::RefPtr<engine::Timeline> timeline;  // running on root, held at frame 0
    explicit operator bool() const { return root && timeline; }
};
// Loads the popup's scene file under popup, shifted right by (design width - 1280) / 2, with a black
// layer of alpha under its dim holder (pool entry 2) sized to it and scaled 1.2.
Frame loadFrame(engine::Node* popup, const std::string& file, std::uint8_t alpha = 170);

// The child of parent named by pool entry (null and a "missing child" line when absent).
engine::Node* child(const engine::Node* parent, int entry);
// A child named by a pool entry another feature fills; null without a log when the entry has no
// text or the child is absent (an empty name must not match unnamed nodes).
engine::Node* optionalChild(const engine::Node* parent, int entry);

// Sets a text node (a Text widget or its title) to main-table text id.
void setTextFromId(engine::Node* text, int id);
void setText(engine::Node* text, const std::string& value);

// The running home scene's coin counter (pool entry 354) moved 84 units left, in world space;
// the fixed point (60, 610) when no home scene shows one.
engine::Vec2 coinCounterWorldPoint();
// A world point in the space of node (the point itself when node is null).
engine::Vec2 toNodeSpace(const engine::Node* node, engine::Vec2 world);
engine::Vec2 worldPosition(const engine::Node* node);

}  // namespace game::reward_frame
