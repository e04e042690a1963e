// Reading the editor's custom text of a run layout node.
#pragma once
#include <string_view>

namespace engine {
class Node;
}

namespace game {

// The integer after the first key equal to key in "key*value*key*value…" of the node's
// "ComExtensionData"; 0 for a text under 3 characters, fewer than two parts, or no such key.
int readLayoutInt(const engine::Node* node, std::string_view key);
// readLayoutInt kept to 0..100, for tile and piece counts.
int readLayoutCount(const engine::Node* node, std::string_view key);

}  // namespace game
