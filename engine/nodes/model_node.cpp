// ModelNode.
#include "engine/nodes/model_node.h"

#include <cjson/cJSON.h>

#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace engine {

// Checks that a model file is usable before a node is made for it; the node then keeps only the
// file names, not the parsed data.
ModelNode::ModelNode() { setAnchorPoint({0.5f, 0.5f}); }

RefPtr<ModelNode> ModelNode::create(const std::string& modelFile) {
    auto text = Files::instance().readText(modelFile);
    if (!text) {
        logLine(LogLevel::Warn, "model not found: " + modelFile);
        return nullptr;
    }
    // Our model files are JSON with a "mesh" array; anything else is not a model.
    cJSON* root = cJSON_ParseWithLength(text->data(), text->size());
    // A null root, a missing "mesh" and a "mesh" of another type all end up false here.
    const bool ok = root && cJSON_IsArray(cJSON_GetObjectItemCaseSensitive(root, "mesh"));
    // Parsed only for the check; cJSON_Delete accepts null.
    cJSON_Delete(root);
    if (!ok) {
        logLine(LogLevel::Warn, "model malformed: " + modelFile);
        return nullptr;
    }
    auto m = makeRef<ModelNode>();
    m->model_ = modelFile;
    return m;
}

void ModelNode::setTexture(const std::string& file) {
    if (!Files::instance().exists(file)) {
        logLine(LogLevel::Warn, "missing picture " + file);
        // An earlier texture stays in place.
        return;
    }
    texture_ = file;
}

}  // namespace engine
