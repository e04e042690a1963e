// Parsed, immutable form of a scene file: node descriptions and timeline data, shared by the cache.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

enum class SceneNodeType {
    Node, Layer, Sprite, ImageView, Button, Text, TextBMFont, LoadingBar, ScrollView, ProgressTimer,
    Particle, Skeleton, ProjectNode, Panel,
};
// The type's name as written in files ("Node", "Button", ...).
const char* sceneNodeTypeName(SceneNodeType type);
std::optional<SceneNodeType> sceneNodeTypeFromName(std::string_view name);

// A timeline range a sub-scene plays on its own when built ("play": [from, to, loop]).
struct PlayRange {
    int from = 0;
    int to = 0;
    bool loop = false;
};

struct NodeDesc {
    SceneNodeType type = SceneNodeType::Node;
    std::string name;
    int tag = -1;
    int z = 0;
    Vec2 pos;
    std::optional<Size> size;
    std::optional<Vec2> anchor;
    float scaleX = 1, scaleY = 1;
    float rotation = 0;
    bool visible = true;
    std::uint8_t opacity = 255;
    Color3B color;
    bool flipX = false, flipY = false;
    std::optional<bool> enabled;       // widgets; the widget's own default when absent
    std::optional<bool> touchEnabled;  // widgets; the widget's own default when absent
    std::string custom;         // the editor's "ComExtensionData" text

    // Pictures: Sprite/ImageView/ProgressTimer "picture"; Button normal/pressed/disabled; LoadingBar bar.
    std::string picture, pressedPicture, disabledPicture;
    // Text, TextBMFont, Button title.
    std::string text, font;
    float fontSize = 0;
    std::optional<Color3B> textColor;
    // LoadingBar and ProgressTimer percent; LoadingBar direction 0 left, 1 right; ProgressTimer radial.
    float percent = 0;
    int direction = 0;
    bool radial = false;
    // ScrollView: inner container size, direction 0 none, 1 vertical, 2 horizontal, 3 both; bounce.
    std::optional<Size> innerSize;
    bool bounce = false;
    // Particle: description file. Skeleton: skeleton + atlas files, animation, loop, time scale.
    // ProjectNode: the sub-scene file.
    std::string file, atlas, animation;
    bool loop = true;
    float timeScale = 1;
    std::optional<PlayRange> play;
    // ProjectNode: the parsed sub-scene (resolved at load, shared through the cache).
    std::shared_ptr<const struct SceneDesc> subScene;

    std::vector<NodeDesc> children;
};

enum class TrackProperty { Position, Scale, Rotation, Opacity, Visible };

struct KeyFrame {
    int frame = 0;
    float a = 0, b = 0;  // x/y for position and scale; a alone for rotation, opacity, visible (0/1)
};

// Keyframes of one property of one node; the node is a path below the timeline's target ("" = itself).
struct TrackDesc {
    std::string node;
    TrackProperty property = TrackProperty::Position;
    std::vector<KeyFrame> keys;  // sorted by frame
};

struct FrameEventDesc {
    int frame = 0;
    std::string name;
};

struct TimelineDesc {
    int frames = 0;
    std::vector<TrackDesc> tracks;
    std::vector<FrameEventDesc> events;  // sorted by frame
};

struct SceneDesc {
    std::string name;
    NodeDesc root;
    TimelineDesc timeline;
    std::size_t nodeCount = 0;
};

// Limits that keep a hostile file from exhausting the stack or memory.
struct SceneLimits {
    static constexpr int kMaxDepth = 64;            // node nesting, sub-scenes included
    static constexpr int kMaxIncludeDepth = 8;      // chained "include" and sub-scene files
    static constexpr std::size_t kMaxNodes = 20000;  // nodes in one file, sub-scenes included
    static constexpr int kMaxFrame = 1000000;
};

// Gives the parsed form of another file ("include", ProjectNode), or null when it does not load.
using SceneResolver = std::function<std::shared_ptr<const SceneDesc>(const std::string& name)>;

// Parses one scene file's JSON. Any fault (bad JSON, a wrong type, an unknown node type, nesting too
// deep) gives null and one error log line naming the file and the fault.
std::shared_ptr<const SceneDesc> parseSceneDesc(std::string_view json, const std::string& name,
                                                const SceneResolver& resolve, int includeDepth = 0);

}  // namespace engine
