// Scene: the root of a node tree the director runs; sized to the design resolution.
#pragma once
#include "engine/nodes/node.h"

namespace engine {

class Scene : public Node {
public:
    static RefPtr<Scene> create();
    Scene();
    const char* typeName() const override { return "Scene"; }
};

}  // namespace engine
