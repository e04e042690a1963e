// The run's obstacles, pickups and grounds: each turns its layout node into a physics object.
#pragma once
#include <string>

#include "engine/base/math.h"
#include "engine/nodes/node.h"

namespace engine {
class PhysicsBody;
class SkeletonNode;
class Timeline;
}  // namespace engine

namespace game {

// Forward declarations are enough here because the header only passes and returns pointers to
// these types. Code that calls through such a pointer needs the full definition.
class RunGameLayer;
class RunnerMonkey;

// What every kind shares: its layout node, the layer, and the reactions the contacts call.
class RunObstacle : public engine::Node {
public:
    const char* typeName() const override { return "RunObstacle"; }
    // The reactions default to doing nothing, so a caller holding a RunObstacle pointer can call
    // any of them without knowing the kind. A kind overrides just what it answers to: being
    // stomped or turned around, for example, matters to RunWalker alone, and being stepped on to
    // RunDropBridge alone.
    virtual void onMonkeyContact(RunnerMonkey*) {}
    virtual void onStompedByMonkey() {}
    virtual void onTriggered() {}
    virtual void turnAround() {}
    virtual void onGroundContact() {}
    virtual void onMonkeyStepped(engine::Node*) {}

    engine::Node* layoutNode() const { return layoutNode_; }
    RunGameLayer* gameLayer() const { return layer_; }
    // No field here stores the body, so it is looked up on each call.
    engine::PhysicsBody* body() const;

protected:
    // Protected, so a bare RunObstacle cannot be created from outside. Each kind declares its own
    // bindToLayout(), which is not virtual and takes different arguments from kind to kind, so it
    // must be called on the concrete type and not through a RunObstacle pointer.
    RunObstacle() = default;
    // Takes the node: its tag, this object as its child under name (none when empty).
    bool adopt(engine::Node* layoutNode, RunGameLayer* layer, int tag, const std::string& name);
    // The placeholder picture's size (child of pool entry 227), or the node's own.
    engine::Size placeholderSize() const;
    engine::Node* placeholder() const;
    // Read placeholderSize() before this call if the picture's size is wanted: once the picture is
    // gone, only the node's own size is left to report.
    void removePlaceholder();
    // A box (or circle when radius > 0) body on the layout node.
    engine::PhysicsBody* giveBody(engine::Node* on, engine::Size box, float radius, bool dynamic, std::uint32_t category,
                                  std::uint32_t mask, engine::Vec2 offset = {}, bool rotation = false,
                                  bool walker = false, std::uint32_t collision = 0);
    engine::SkeletonNode* addSkeleton(const std::string& file, const char* animation, bool loop, engine::Vec2 at = {},
                                      float scale = 1);
    // The layout timeline of a kind, running on the layout node.
    engine::Timeline* runLayoutTimeline(int entry, int from, int to, bool loop);
    // Removes the layout node (and this) after seconds.
    void removeNodeAfter(float seconds);

    // Plain pointers that keep neither the node nor the layer alive. They start null, so
    // layoutNode() and gameLayer() have nothing to return on an object that is not bound yet.
    engine::Node* layoutNode_ = nullptr;
    RunGameLayer* layer_ = nullptr;
};

// The walking creatures: snake, dinosaur, woman.
class RunWalker : public RunObstacle {
public:
    // Set once at construction. The three subclasses override nothing but typeName(), so any
    // difference in how they walk, turn or react has to be chosen from this value inside
    // RunWalker.
    enum class Kind { Snake, Dinosaur, Woman };
    bool bindToLayout(engine::Node* node, RunGameLayer* layer, int distance, bool flipped);
    void onTriggered() override;
    void turnAround() override;
    void onStompedByMonkey() override;
    void update(float dt) override;
    float travelled() const { return travelled_; }
    int direction() const { return direction_; }
    bool isMoving() const { return moving_; }
    float distance() const { return distance_; }

protected:
    explicit RunWalker(Kind kind) : kind_(kind) {}

private:
    // Private, so code outside turns a walker with turnAround().
    void flip();
    Kind kind_;
    // The int distance given to bindToLayout() and the float kept here differ in type; 300 is what
    // distance() reports until something replaces it. travelled_ counts from zero.
    float distance_ = 300, travelled_ = 0;
    int direction_ = 1;
    // False at creation, so a new walker does not count as moving merely because it exists.
    bool moving_ = false;
    engine::SkeletonNode* skeleton_ = nullptr;
};

class RunSnake final : public RunWalker {
public:
    // The constructor is private, so code outside gets a snake from create() alone, already held
    // by a RefPtr. The object is still unbound at that point: bindToLayout() is a separate call.
    static engine::RefPtr<RunSnake> create() { return engine::RefPtr<RunSnake>(new RunSnake()); }
    const char* typeName() const override { return "RunSnake"; }

private:
    RunSnake() : RunWalker(Kind::Snake) {}
};

class RunDinosaur final : public RunWalker {
public:
    static engine::RefPtr<RunDinosaur> create() { return engine::RefPtr<RunDinosaur>(new RunDinosaur()); }
    const char* typeName() const override { return "RunDinosaur"; }

private:
    RunDinosaur() : RunWalker(Kind::Dinosaur) {}
};

class RunWoman final : public RunWalker {
public:
    static engine::RefPtr<RunWoman> create() { return engine::RefPtr<RunWoman>(new RunWoman()); }
    const char* typeName() const override { return "RunWoman"; }

private:
    RunWoman() : RunWalker(Kind::Woman) {}
};

// Answers to onTriggered() alone; a monkey contact reported through the base class does nothing
// here.
class RunFish : public RunObstacle {
public:
    static engine::RefPtr<RunFish> create();
    const char* typeName() const override { return "RunFish"; }
    bool bindToLayout(engine::Node* node, RunGameLayer* layer);
    void onTriggered() override;
};

class RunRollingStone : public RunObstacle {
public:
    static engine::RefPtr<RunRollingStone> create();
    const char* typeName() const override { return "RunRollingStone"; }
    bool bindToLayout(engine::Node* node, RunGameLayer* layer);
    void onTriggered() override;
    void onGroundContact() override;
};

// Overrides no reaction, so its whole effect on the run comes from what bindToLayout() sets up.
class RunStaticStone : public RunObstacle {
public:
    static engine::RefPtr<RunStaticStone> create();
    const char* typeName() const override { return "RunStaticStone"; }
    bool bindToLayout(engine::Node* node, RunGameLayer* layer);
};

// Barrel and box: burst on contact, then go.
class RunBurstItem : public RunObstacle {
public:
    enum class Kind { Barrel, Box };
    bool bindToLayout(engine::Node* node, RunGameLayer* layer);
    void onMonkeyContact(RunnerMonkey*) override;
    bool burst() const { return burst_; }

protected:
    explicit RunBurstItem(Kind kind) : kind_(kind) {}

private:
    Kind kind_;
    engine::SkeletonNode* skeleton_ = nullptr;
    // Kept per object because the item does not vanish at the moment of contact: it bursts first
    // and goes afterwards, and another contact can arrive in between.
    bool burst_ = false;
};

class RunBarrel final : public RunBurstItem {
public:
    static engine::RefPtr<RunBarrel> create() { return engine::RefPtr<RunBarrel>(new RunBarrel()); }
    const char* typeName() const override { return "RunBarrel"; }

private:
    RunBarrel() : RunBurstItem(Kind::Barrel) {}
};

class RunBox final : public RunBurstItem {
public:
    static engine::RefPtr<RunBox> create() { return engine::RefPtr<RunBox>(new RunBox()); }
    const char* typeName() const override { return "RunBox"; }

private:
    RunBox() : RunBurstItem(Kind::Box) {}
};

class RunBananaPickup : public RunObstacle {
public:
    // Public and constexpr, so other code can use the same number without having a pickup at hand.
    static constexpr int kBananas = 5;
    static engine::RefPtr<RunBananaPickup> create();
    const char* typeName() const override { return "RunBananaPickup"; }
    bool bindToLayout(engine::Node* node, RunGameLayer* layer);
    void onMonkeyContact(RunnerMonkey*) override;

private:
    bool opened_ = false;
};

// Unlike RunBananaPickup, this has no onMonkeyContact() of its own, so that call does nothing on a
// single banana.
class RunBanana : public RunObstacle {
public:
    static engine::RefPtr<RunBanana> create();
    const char* typeName() const override { return "RunBanana"; }
    bool bindToLayout(engine::Node* node, RunGameLayer* layer);
};

// Magnet and shield pickups: fade out growing, then go.
class RunVanishPickup : public RunObstacle {
public:
    enum class Kind { Magnet, Shield };
    bool bindToLayout(engine::Node* node, RunGameLayer* layer);
    void onMonkeyContact(RunnerMonkey*) override;

protected:
    explicit RunVanishPickup(Kind kind) : kind_(kind) {}

private:
    Kind kind_;
    // The pickup stays in the scene while it fades, so it can be touched again before it is gone;
    // the flag records that it has been used.
    bool used_ = false;
};

class RunMagnet final : public RunVanishPickup {
public:
    static engine::RefPtr<RunMagnet> create() { return engine::RefPtr<RunMagnet>(new RunMagnet()); }
    const char* typeName() const override { return "RunMagnet"; }

private:
    RunMagnet() : RunVanishPickup(Kind::Magnet) {}
};

class RunShieldPickup final : public RunVanishPickup {
public:
    static engine::RefPtr<RunShieldPickup> create() { return engine::RefPtr<RunShieldPickup>(new RunShieldPickup()); }
    const char* typeName() const override { return "RunShieldPickup"; }

private:
    RunShieldPickup() : RunVanishPickup(Kind::Shield) {}
};

class RunBird : public RunObstacle {
public:
    static engine::RefPtr<RunBird> create();
    const char* typeName() const override { return "RunBird"; }
    bool bindToLayout(engine::Node* node, RunGameLayer* layer);
    void onMonkeyContact(RunnerMonkey*) override;
};

class RunPendulum : public RunObstacle {
public:
    static engine::RefPtr<RunPendulum> create();
    const char* typeName() const override { return "RunPendulum"; }
    bool bindToLayout(engine::Node* node, RunGameLayer* layer);
    void onMonkeyContact(RunnerMonkey* monkey) override;
    engine::Node* bob() const { return bob_; }

private:
    // Both are null until set, so bob() can return null on a pendulum that has not been bound.
    engine::Node* swing_ = nullptr;
    engine::Node* bob_ = nullptr;
};

class RunTurtle : public RunObstacle {
public:
    // The two constants belong together: 28809 units in 57.33334 seconds is an average of about
    // 502.5 units per second. Changing one without the other changes that speed.
    static constexpr float kRideDistance = 28809;
    static constexpr float kRideSeconds = 57.33334f;
    static engine::RefPtr<RunTurtle> create();
    const char* typeName() const override { return "RunTurtle"; }
    bool bindToLayout(engine::Node* node, RunGameLayer* layer);
    void onMonkeyContact(RunnerMonkey* monkey) override;
    void onGroundContact() override;
    bool hasRider() const { return rider_; }

private:
    // Two separate facts: hasRider() reports rider_ only, so it says nothing about whether the
    // ride has started.
    bool started_ = false, rider_ = false;
};

class RunMushroom : public RunObstacle {
public:
    static engine::RefPtr<RunMushroom> create();
    const char* typeName() const override { return "RunMushroom"; }
    bool bindToLayout(engine::Node* node, RunGameLayer* layer);
    // Not one of the shared reactions, so the caller needs a RunMushroom pointer. The base
    // onMonkeyContact() stays empty for this kind and does not start the bounce.
    void playBounce();
};

class RunWaterColumn : public RunObstacle {
public:
    static engine::RefPtr<RunWaterColumn> create();
    const char* typeName() const override { return "RunWaterColumn"; }
    bool bindToLayout(engine::Node* node, RunGameLayer* layer);
};

class RunWater : public RunObstacle {
public:
    static engine::RefPtr<RunWater> create();
    const char* typeName() const override { return "RunWater"; }
    bool bindToLayout(engine::Node* node, RunGameLayer* layer, int tiles);
};

// Ground, sky ground and slippery ground: static boxes along the track.
class RunGround : public RunObstacle {
public:
    static constexpr float kTile = 547, kEdge = 277, kShort = 454, kHeight = 115;
    static engine::RefPtr<RunGround> create();
    const char* typeName() const override { return "RunGround"; }
    // endX 0: count tiles wide; else from the node to endX.
    bool bindToLayout(engine::Node* node, RunGameLayer* layer, int count, int endX);
    // Zero until the ground has been given its width. Since an endX of 0 selects the tile count, a
    // ground cannot be asked to end exactly at x = 0: such a call is taken as count tiles.
    float width() const { return width_; }
    int tileCount() const { return tiles_; }

private:
    float width_ = 0;
    int tiles_ = 0;
};

// Sized by count alone, with no endX form as RunGround has.
class RunSkyGround : public RunObstacle {
public:
    static engine::RefPtr<RunSkyGround> create();
    const char* typeName() const override { return "RunSkyGround"; }
    bool bindToLayout(engine::Node* node, RunGameLayer* layer, int count);
    float width() const { return width_; }

private:
    float width_ = 0;
};

// One class serves the slippery variants: kind is a plain int chosen at bind time, where walkers
// have theirs fixed by the subclass.
class RunSlippy : public RunObstacle {
public:
    static engine::RefPtr<RunSlippy> create();
    const char* typeName() const override { return "RunSlippy"; }
    bool bindToLayout(engine::Node* node, RunGameLayer* layer, int kind);
};

class RunDropBridge : public RunObstacle {
public:
    static engine::RefPtr<RunDropBridge> create();
    const char* typeName() const override { return "RunDropBridge"; }
    bool bindToLayout(engine::Node* node, RunGameLayer* layer, int pieces);
    // One bridge object stands for several pieces, so the argument tells it which piece was
    // stepped on.
    void onMonkeyStepped(engine::Node* piece) override;
    int pieceCount() const { return pieces_; }

private:
    int pieces_ = 0;
};

// Overrides no reaction itself. onTriggered() has an effect on the walkers, the fish and the
// rolling stone, not on the trigger.
class RunTrigger : public RunObstacle {
public:
    static engine::RefPtr<RunTrigger> create();
    const char* typeName() const override { return "RunTrigger"; }
    bool bindToLayout(engine::Node* node, RunGameLayer* layer);
};

// The tree stump.
class RunObstacleBlock : public RunObstacle {
public:
    static engine::RefPtr<RunObstacleBlock> create();
    const char* typeName() const override { return "RunObstacleBlock"; }
    bool attachObstacleBody(engine::Node* node, RunGameLayer* layer);
    // Forwards to attachObstacleBody() so the stump binds under the same name as the other kinds.
    // Call one or the other: using both runs the same set-up twice on the node.
    bool bindToLayout(engine::Node* node, RunGameLayer* layer) { return attachObstacleBody(node, layer); }
};

}  // namespace game
