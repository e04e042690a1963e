// A finger on a node: taps its centre through the touch dispatcher and says whether the node got it.
#pragma once
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace engine {

class Node;

// The node's path from its scene: names, or types for unnamed nodes ("HomeLayout/Sprite").
std::string nodePath(const Node* node);

struct NodeTouch {
    enum class Result {
        Reached,     // the node, a child of it, or (for a node that listens to nothing) an ancestor took it
        Covered,     // another node swallowed it first
        Hidden,      // the node or an ancestor is invisible
        Clipped,     // the centre lies outside a clipping parent (scrolled out of view)
        OffScreen,   // the point lies outside the visible screen
        NotInScene,  // the node is not in the running scene
        Untaken,     // nothing took it for the node (disabled, outside its own area, a fade running)
    };
    Result result = Result::Untaken;
    Vec2 at;                // the world point touched
    std::string takenBy;    // what took it when reached; the ancestor that took it instead when untaken
    std::string coveredBy;  // what swallowed it when covered (or clipped it)
    std::string why;        // more on an untaken or off-screen touch

    bool reached() const { return result == Result::Reached; }
    // "is covered by X", "is hidden", …: what stops a player; empty when reached.
    std::string problem() const;
};

// Touch 0 down at the node's centre (the centre of its visible part when the screen's edge cuts it
// off), or at world; nothing is sent when the checks before it fail.
// The finger stays down: the caller moves or lifts it.
NodeTouch touchDownOnNode(Node* target);
NodeTouch touchDownOnNode(Node* target, Vec2 world);
// Down and up at that point; no frame between.
NodeTouch tapNodeCentre(Node* target);

}  // namespace engine
