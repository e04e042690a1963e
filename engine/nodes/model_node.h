// ModelNode: a 3D model from a model file with its texture; it keeps the scale and 3D rotation it is given.
#pragma once
#include <string>

#include "engine/nodes/node.h"

namespace engine {

class ModelNode : public Node {
public:
    // Null and a log line when the model file cannot be read or holds no mesh.
    static RefPtr<ModelNode> create(const std::string& modelFile);
    ModelNode();
    const char* typeName() const override { return "ModelNode"; }

    const std::string& getModelFile() const { return model_; }
    // A texture that cannot be found leaves the model untextured, with a log line.
    void setTexture(const std::string& file);
    const std::string& getTextureName() const { return texture_; }

private:
    std::string model_;
    std::string texture_;
};

}  // namespace engine
