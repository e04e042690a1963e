// Scene-graph node: tree, transform, colour, actions, schedules, observers and custom data.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace engine {

class Action;
class PhysicsBody;
class Scene;

constexpr int kInvalidTag = -1;
constexpr unsigned kRepeatForever = 0xffffffffu;

class Node : public Ref {
public:
    static RefPtr<Node> create();
    // Raised by every change that can alter the order nodes are drawn or touched in (children
    // added, removed or reordered, a node paused or resumed), so walks of the tree can be cached.
    static std::uint64_t treeGeneration();
    Node();
    ~Node() override;

    // ---- tree ----
    // A child already under another parent is refused (logged). z is the local z-order.
    void addChild(Node* child);
    // Virtual so that a container widget (a scroll view) can hold children in an inner node.
    virtual void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);
    template <class T>
    void addChild(const RefPtr<T>& child) { addChild(static_cast<Node*>(child.get())); }
    template <class T>
    void addChild(const RefPtr<T>& child, int z) { addChild(static_cast<Node*>(child.get()), z); }
    template <class T>
    void addChild(const RefPtr<T>& child, int z, int tag) { addChild(static_cast<Node*>(child.get()), z, tag); }
    template <class T>
    void addChild(const RefPtr<T>& child, int z, const std::string& name) {
        addChild(static_cast<Node*>(child.get()), z, name);
    }

    // cleanup stops the child's (and its subtree's) actions, schedules and observers.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(std::string_view name, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);

    Node* getParent() const { return parent_; }
    // Children in arrival order until a draw walk sorts them by (local z, arrival).
    const std::vector<RefPtr<Node>>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    // Room for n more children, so a scene build grows the list once.
    void reserveChildren(std::size_t n) { children_.reserve(children_.size() + n); }
    virtual Node* getChildByTag(int tag) const;
    virtual Node* getChildByName(std::string_view name) const;
    // "A/B/C": each segment a direct child by name. Null when any segment is missing (silent).
    Node* getChildByPath(std::string_view path) const;
    // Depth-first search of the whole subtree by name (first match in arrival order).
    Node* findDescendantByName(std::string_view name) const;
    // As getChildByPath, but logs "missing child '<path>' in '<name>'" when absent.
    Node* findChild(std::string_view path) const;
    template <class T>
    T* findChildAs(std::string_view path) const { return dynamic_cast<T*>(findChild(path)); }
    bool isAncestorOf(const Node* other) const;
    Scene* getScene() const;  // the scene at the root of this tree, or null

    // ---- identity ----
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // ---- z-order ----
    int getLocalZOrder() const { return localZ_; }
    void setLocalZOrder(int z);  // re-stamps arrival, so it goes in front of siblings of the same z
    std::uint64_t getOrderOfArrival() const { return arrival_; }
    void sortAllChildren();
    // Back-to-front walk of the subtree in draw order (children z < 0, the node, children z >= 0).
    // Invisible nodes and their subtrees are skipped when visibleOnly.
    void collectDrawOrder(std::vector<Node*>& out, bool visibleOnly = true);

    // ---- geometry ----
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    void setPositionX(float x) { setPosition(Vec2{x, position_.y}); }
    void setPositionY(float y) { setPosition(Vec2{position_.x, y}); }

    Vec2 getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    void setAnchorPoint(Vec2 a);
    // When set, the position places the node's lower-left corner (scenes and layers do this).
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    void setIgnoreAnchorPointForPosition(bool ignore);

    const Size& getContentSize() const { return size_; }
    virtual void setContentSize(const Size& s);

    float getScale() const { return scaleX_; }  // scale x; use getScaleX/Y when they differ
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setScale(float s);
    void setScale(float sx, float sy);
    void setScaleX(float sx);
    void setScaleY(float sy);

    // Degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees);
    // Rotation about the three axes for 3D content (models); it does not enter the 2D transform.
    const Vec3& getRotation3D() const { return rotation3D_; }
    void setRotation3D(const Vec3& degrees) { rotation3D_ = degrees; }

    // Parent-space box of the content rect.
    Rect getBoundingBox() const;
    // World-space box of the content rect.
    Rect getWorldBoundingBox() const;

    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    // Node space has its origin at the lower-left of the content rect; the AR forms at the anchor.
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    Vec2 convertToNodeSpaceAR(Vec2 world) const;
    Vec2 convertToWorldSpaceAR(Vec2 local) const;

    // ---- visibility, opacity, colour ----
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool v) { visible_ = v; }
    bool isVisibleInTree() const;  // this node and every ancestor visible

    std::uint8_t getOpacity() const { return realOpacity_; }
    std::uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void setOpacity(std::uint8_t o);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeOpacityEnabled(bool on);

    const Color3B& getColor() const { return realColor_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    virtual void setColor(const Color3B& c);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    void setCascadeColorEnabled(bool on);

    // ---- life cycle ----
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions, schedules and observers of this node and its subtree.
    virtual void cleanup();

    // ---- actions ----
    Action* runAction(Action* action);
    template <class T>
    T* runAction(const RefPtr<T>& action) {
        runAction(static_cast<Action*>(action.get()));
        return action.get();
    }
    void stopAction(Action* action);
    void stopAllActions();
    void stopActionByTag(int tag);     // the first with that tag
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // ---- schedules (keyed per node; scheduling an existing key replaces its interval) ----
    using ScheduleFn = std::function<void(float)>;
    void schedule(ScheduleFn fn, const std::string& key);  // every frame
    void schedule(ScheduleFn fn, float interval, const std::string& key);
    // Fires repeat + 1 times (kRepeatForever: forever), the first after delay.
    void schedule(ScheduleFn fn, float interval, unsigned repeat, float delay, const std::string& key);
    void scheduleOnce(ScheduleFn fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}

    // Pauses this node's actions and schedules (not its children's).
    virtual void pause();
    virtual void resume();
    bool isPaused() const { return userPaused_; }
    // The same over the whole subtree.
    void pauseTree();
    void resumeTree();

    // ---- notifications bound to this node; dropped when it is cleaned up or destroyed ----
    using ObserverFn = std::function<void(Ref*)>;
    void observe(const std::string& name, ObserverFn fn);
    void stopObserving(const std::string& name);
    void stopObservingAll();

    // ---- custom data (scene files' extension text and key/value pairs) ----
    const std::string& getCustomData() const;
    void setCustomData(std::string data);
    // Empty when missing.
    const std::string& getCustomValue(std::string_view key) const;
    bool hasCustomValue(std::string_view key) const;
    void setCustomValue(const std::string& key, std::string value);
    const std::map<std::string, std::string, std::less<>>& getCustomValues() const;
    // Any engine object held for the game (kept alive by the node).
    Ref* getUserObject() const { return userObject_.get(); }
    void setUserObject(Ref* obj) { userObject_ = obj; }

    // ---- physics ----
    // The body joins the scene's physics world while this node is in a running scene with one.
    // Moving a node by code teleports its dynamic body; other bodies follow their node each step.
    void setPhysicsBody(PhysicsBody* body);
    template <class T>
    void setPhysicsBody(const RefPtr<T>& b) { setPhysicsBody(static_cast<PhysicsBody*>(b.get())); }
    PhysicsBody* getPhysicsBody() const { return physicsBody_.get(); }

    // ---- hooks for the input and widget layers ----
    // True when the world point falls inside the content rect.
    virtual bool hitTest(Vec2 world) const;
    virtual bool isWidget() const { return false; }
    // Text of the node's kind in tree dumps ("Node", "Sprite", …).
    virtual const char* typeName() const { return "Node"; }
    // One line per node: indentation, type, name, tag, position (tests and the host's tree print).
    std::string describeTree(int depth = 0) const;

protected:
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);
    void markTransformDirty() { transformDirty_ = true; }

private:
    friend class TouchDispatcher;
    void insertChild(Node* child, int z);
    void detachChild(std::size_t index, bool cleanup);
    void syncPaused();
    bool effectivePaused() const { return userPaused_ || !running_; }
    struct Extra;
    Extra& extra();

    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;
    std::string name_;
    int tag_ = kInvalidTag;
    int localZ_ = 0;
    std::uint64_t arrival_ = 0;
    bool reorderDirty_ = false;

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    Vec3 rotation3D_;
    bool ignoreAnchor_ = false;
    mutable bool transformDirty_ = true;
    mutable AffineTransform transform_;

    bool visible_ = true;
    std::uint8_t realOpacity_ = 255, displayedOpacity_ = 255;
    Color3B realColor_, displayedColor_;
    bool cascadeOpacity_ = true, cascadeColor_ = true;

    bool running_ = false;
    bool userPaused_ = false;
    bool hasObservers_ = false;
    bool hasTouchListeners_ = false;
    bool usedActions_ = false;    // ever ran an action
    bool usedSchedules_ = false;  // ever scheduled a callback  // set by the touch dispatcher; spares every other node its scan
    RefPtr<Ref> userObject_;
    RefPtr<PhysicsBody> physicsBody_;
    std::unique_ptr<Extra> extra_;
};

}  // namespace engine
