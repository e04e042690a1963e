// Scene-file loader: builds typed nodes from the cached description, starts sub-scene timelines.
#include "engine/scenefiles/scene_loader.h"

#include "engine/fx/particle_system.h"
#include "engine/fx/skeleton_node.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/progress_timer.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/sprite_frame.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/custom_data.h"
#include "engine/scenefiles/scene_cache.h"
#include "engine/scenefiles/scene_widgets.h"

namespace engine {
namespace {

// A picture is a sprite frame of a loaded sheet when one has that name, else a file.
RefPtr<Sprite> pictureSprite(const std::string& picture) {
    // A node without a picture still gets a sprite, so a description can leave the name out
    // without failing the build.
    if (picture.empty()) return Sprite::create();
    if (SpriteFrameCache::instance().getSpriteFrameByName(picture)) return Sprite::createWithSpriteFrameName(picture);
    return Sprite::create(picture);
}

// Turns one scene description into nodes by recursion: make() creates the typed node, common()
// sets the shared fields, and build() joins the two, adds the children and starts sub-scene
// timelines. A null from make() travels up through build(), so one bad node drops the whole tree
// rather than leaving a gap in it.
class Builder {
public:
    explicit Builder(const std::string& file) : file_(file) {}
    RefPtr<Node> build(const NodeDesc& d);

private:
    RefPtr<Node> make(const NodeDesc& d);
    void common(Node& n, const NodeDesc& d);
    bool fail(const NodeDesc& d, const std::string& what) {
        ENGINE_LOG_ERROR("scene file \"%s\": node \"%s\" %s", file_.c_str(), d.name.c_str(), what.c_str());
        return false;
    }

    // Held by reference, so the string must outlive the builder. buildScene() uses the builder
    // within a single expression, which keeps to that.
    const std::string& file_;
};

RefPtr<Node> Builder::make(const NodeDesc& d) {
    switch (d.type) {
    case SceneNodeType::Node:
        return Node::create();
    case SceneNodeType::Layer:
        return Layer::create();
    case SceneNodeType::Sprite: {
        auto s = pictureSprite(d.picture);
        s->setFlippedX(d.flipX);
        s->setFlippedY(d.flipY);
        return s;
    }
    case SceneNodeType::ProgressTimer: {
        auto p = ProgressTimer::create(pictureSprite(d.picture));
        p->setType(d.radial ? ProgressTimer::Type::Radial : ProgressTimer::Type::Bar);
        // A bar needs its midpoint and change rate set: it grows along x only, from the middle of
        // the left edge. A radial timer keeps its own defaults.
        if (!d.radial) {
            p->setMidpoint({0, 0.5f});
            p->setBarChangeRate({1, 0});
        }
        p->setPercentage(d.percent);
        return p;
    }
    case SceneNodeType::Particle: {
        auto p = ParticleSystem::create(d.file);
        if (!p) fail(d, "has a particle file \"" + d.file + "\" that does not load");
        return p;
    }
    case SceneNodeType::Skeleton: {
        auto s = SkeletonNode::create(d.file, d.atlas);
        if (!s) {
            fail(d, "has a skeleton file \"" + d.file + "\" that does not load");
            return nullptr;
        }
        s->setTimeScale(d.timeScale);
        // An empty animation name is fine and leaves the skeleton without one; a name that cannot
        // be set fails the node.
        if (!d.animation.empty() && !s->setAnimation(0, d.animation, d.loop)) return nullptr;
        return s;
    }
    case SceneNodeType::ProjectNode: {
        if (!d.subScene) return nullptr;
        // The sub-scene's root stands in for the ProjectNode itself, with no wrapper node between.
        // The same builder goes on, so log lines from inside name the outer scene file.
        return build(d.subScene->root);
    }
    case SceneNodeType::ImageView:
    case SceneNodeType::Button:
    case SceneNodeType::Text:
    case SceneNodeType::TextBMFont:
    case SceneNodeType::LoadingBar:
    case SceneNodeType::ScrollView:
    case SceneNodeType::Panel:
        return makeSceneWidget(d);
    }
    return nullptr;
}

void Builder::common(Node& n, const NodeDesc& d) {
    n.setName(d.name);
    n.setTag(d.tag);
    // Size and anchor are written only when given. This matters for a ProjectNode, whose node has
    // already been through here with the sub-scene root's description: those two survive, while
    // name, position, scale and the rest are replaced.
    if (d.size) n.setContentSize(*d.size);
    if (d.anchor) n.setAnchorPoint(*d.anchor);
    n.setPosition(d.pos);
    n.setScale(d.scaleX, d.scaleY);
    n.setRotation(d.rotation);
    n.setVisible(d.visible);
    n.setOpacity(d.opacity);
    n.setColor(d.color);
    if (!d.custom.empty()) {
        n.setCustomData(d.custom);
        // The raw string is kept as well as the split pairs; pairs with an empty key are left out.
        for (auto [k, v] : customPairs(d.custom))
            if (!k.empty()) n.setCustomValue(std::string(k), std::string(v));
    }
}

RefPtr<Node> Builder::build(const NodeDesc& d) {
    RefPtr<Node> n = make(d);
    if (!n) return nullptr;
    common(*n, d);
    finishSceneWidget(n.get(), d);
    // A sub-scene's own children come first; the ProjectNode's listed children sit on top of them.
    // A scroll view puts them into its inner container itself.
    if (!d.children.empty()) n->reserveChildren(d.children.size());
    for (const auto& c : d.children) {
        auto child = build(c);
        if (!child) return nullptr;
        n->addChild(child.get(), c.z);
    }
    if (d.type == SceneNodeType::ProjectNode) {
        // subScene can't be null here, since make() would have returned null. The timeline starts
        // after the children and common fields are in place, because showing a frame looks nodes
        // up by path and overwrites their values.
        auto tl = Timeline::create(d.subScene);
        n->runAction(tl);
        if (d.play) tl->gotoFrameAndPlay(d.play->from, d.play->to, d.play->loop);
        else tl->gotoFrameAndPause(0);
    }
    return n;
}

}  // namespace

RefPtr<Node> buildScene(const SceneDesc& scene) { return Builder(scene.name).build(scene.root); }

RefPtr<Node> loadSceneFile(const std::string& file) {
    auto scene = SceneFileCache::instance().get(file);
    return scene ? buildScene(*scene) : nullptr;
}

RefPtr<Timeline> loadTimeline(const std::string& file) { return Timeline::create(SceneFileCache::instance().get(file)); }

LoadedScene loadSceneWithTimeline(const std::string& file) {
    auto scene = SceneFileCache::instance().get(file);
    if (!scene) return {};
    LoadedScene out{buildScene(*scene), Timeline::create(scene)};
    // A failed build gives back an empty result, so the timeline is not handed out without its
    // root.
    if (!out.root) return {};
    out.root->runAction(out.timeline);
    out.timeline->gotoFrameAndPause(0);
    return out;
}

RefPtr<Node> loadSceneFromMemory(std::string_view json, const std::string& name) {
    auto scene = SceneFileCache::instance().parse(json, name);
    return scene ? buildScene(*scene) : nullptr;
}

Node* findChild(const Node* root, std::string_view path) {
    if (!root) {
        // A string_view need not end in a zero byte, so the length is passed along with the
        // pointer.
        ENGINE_LOG_ERROR("missing child %.*s (no parent node)", static_cast<int>(path.size()), path.data());
        return nullptr;
    }
    return root->findChild(path);
}

}  // namespace engine
