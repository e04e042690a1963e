// Icon nodes of the reward items, plain and in their glow and effect frames.
#pragma once
#include "engine/nodes/node.h"

namespace game {

// A new icon node with its amount texts; null for kinds without a picture (50, 51, 66, 68 and any
// kind outside -1..67) or when the scene does not load. Kind -1 gives an empty node.
engine::RefPtr<engine::Node> getItemIconNode(int kind, int amount, float yOffset, bool useBitmapFont);
engine::RefPtr<engine::Node> getItemGlowNode(int kind, int amount, float yOffset, bool showPlainText,
                                             bool useBitmapFont, float textScale);
engine::RefPtr<engine::Node> getItemGlowNodePlain(int kind, int amount, float yOffset, bool useBitmapFont);
// The icon inside a frame whose light turns for ever (one turn in 10 s): the plain glow node.
inline engine::RefPtr<engine::Node> getItemLightNode(int kind, int amount, float yOffset, bool useBitmapFont) {
    return getItemGlowNodePlain(kind, amount, yOffset, useBitmapFont);
}
engine::RefPtr<engine::Node> getItemEffectNode(int kind, int amount, float yOffset, bool showPlainText);

// The string-pool entry of a kind's icon scene, or -1.
int itemIconPoolEntry(int kind);

}  // namespace game
