// Loading scene files into node trees and timelines; the child lookup that logs what a layout lacks.
#pragma once
#include <string>
#include <string_view>

#include "engine/nodes/node.h"
#include "engine/scenefiles/scene_desc.h"
#include "engine/scenefiles/timeline.h"

namespace engine {

// The node tree of a scene file (a fresh copy each call; the parsed file is cached), or null and a log
// line when the file is missing or invalid. Sub-scenes ("ProjectNode") come with their own timeline
// running on them: held at frame 0, or playing their "play" range.
RefPtr<Node> loadSceneFile(const std::string& file);
// The file's timeline, not yet running: run it on the file's root (root->runAction(timeline)).
RefPtr<Timeline> loadTimeline(const std::string& file);

// A file's tree with its timeline already running on the root, held at frame 0.
struct LoadedScene {
    RefPtr<Node> root;
    RefPtr<Timeline> timeline;
    explicit operator bool() const { return root && timeline; }
};
LoadedScene loadSceneWithTimeline(const std::string& file);

// Builds from a buffer as if it were the named file (includes still come from the assets); not cached.
RefPtr<Node> loadSceneFromMemory(std::string_view json, const std::string& name = "<memory>");
// Builds a tree from an already parsed description.
RefPtr<Node> buildScene(const SceneDesc& scene);

// The child at path ("A/B/C", each part a direct child by name), or null and the log line
// "missing child <path> in <root name>". A null root logs too.
Node* findChild(const Node* root, std::string_view path);
template <class T>
T* findChildAs(const Node* root, std::string_view path) {
    return dynamic_cast<T*>(findChild(root, path));
}

}  // namespace engine
