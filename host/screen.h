// What the runner reads off the screen: paths that tap back, the tree with texts and pictures, what a tap reaches.
#pragma once
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace host {

// A node's segment in a path: its name, or its type when unnamed, then "#k" when it is the k-th
// (k > 1) sibling with that segment.
std::string pathSegment(const engine::Node* node);
// The node's path from its scene; findByPath finds the node again.
std::string screenPath(const engine::Node* node);
// Path lookup: each segment names a child or the type of an unnamed child, "#k" picks the k-th of
// that segment; a scroll view's "InnerContainer" is a segment like any other (and may be skipped).
engine::Node* findByPath(engine::Node* root, const std::string& path);

// What a node shows, for the tree: a text's string, a picture's name, a card, enabled, progress.
std::string nodeDetails(const engine::Node* node);
// The tree below node, one node a line; invisible subtrees left out unless all.
std::string screenTree(const engine::Node* node, bool all);

// Every open popup, wherever it sits: the game's popup class anywhere in the tree, and any
// "Layer…" child of the scene; in tree order.
std::vector<engine::Node*> openPopups(engine::Scene* scene);
// The front-most of them (drawn last), or null.
engine::Node* topPopup(engine::Scene* scene);

// Where a finger on the node lands, and what would take it, worked out without touching.
struct TapForecast {
    enum class Result { Reaches, Covered, Hidden, OffScreen, Clipped, NotInScene, Untaken, TouchesOff };
    Result result = Result::Untaken;
    engine::Vec2 at;         // the world point a tap presses
    std::string by;          // the covering node's path (Covered, Clipped)
    bool certain = true;     // false when a cover of the game's own listener is guessed from its area
    bool reaches() const { return result == Result::Reaches; }
    std::string problem() const;  // "is covered by X", …; empty when it reaches
};
TapForecast forecastTap(engine::Node* target);

// Every node with a touch listener that a tap on its centre reaches now, top of the screen first.
struct Tappable {
    engine::Node* node;
    engine::Vec2 at;
    std::string path;
};
std::vector<Tappable> tappableNodes(engine::Scene* scene);

}  // namespace host
