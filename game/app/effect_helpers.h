// Effect helpers: particles at a point, grey copies of sprites, one-shot scene-file timelines.
#pragma once
#include <string>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace game {

// The particle system of the file added to parent at position (anchor as given, scale), removing
// itself when finished. Null (and a log line) when parent is null or the file does not load.
engine::Node* playParticleAt(engine::Node* parent, const std::string& plistFile, engine::Vec2 position,
                             engine::Vec2 anchor = {0.5f, 0.5f}, float scale = 1.0f);
// A new grey-scale sprite with the position, scale and picture of sprite; the caller adds it.
engine::RefPtr<engine::Sprite> createEffectSpriteFrom(const engine::Sprite* sprite);
// Loads the scene file, adds it to parent at position, plays its timeline 0 to lastFrame once and
// removes it after lastFrame / 60 + extraDelay seconds. Null when it cannot load.
engine::Node* playTimelineOnce(engine::Node* parent, const std::string& sceneFile, engine::Vec2 position,
                               int lastFrame, float extraDelay = 0.0f);

}  // namespace game
