// The run's kinds: their bodies, looks and reactions.
#include "game/sidegames/runner/run_obstacles.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/fx/skeleton_node.h"
#include "engine/nodes/sprite.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/scenefiles/scene_loader.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/sidegames/runner/run_game_layer.h"
#include "game/sidegames/runner/run_kinds.h"
#include "game/sidegames/runner/runner_monkey.h"

namespace game {

using engine::Vec2;
using engine::Size;

namespace {

// Gives the run's layout nodes their behaviour. A bind call makes the object a child of its layout
// node, measures the placeholder, adds art and timeline where the kind has them, and usually puts
// a physics body on the node or on its parts. Triggers, ground contacts and monkey contacts then
// come in as method calls that rely on what bind stored, so bind has to succeed first. Several
// delayed steps run as actions on the object itself and hold a reference to the layout node, since
// they remove that node or change its body.
void after(engine::Node* node, float seconds, std::function<void()> fn) {
    node->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(fn))));
}

// Used for bodies made with walker set; the others get the default material.
const engine::PhysicsMaterial kWalkerMaterial{1, 0, 0};

}  // namespace

// ---- shared ----

engine::PhysicsBody* RunObstacle::body() const { return layoutNode_ ? layoutNode_->getPhysicsBody() : nullptr; }

// The layout node stays the visible thing in the scene and this object hangs under it as a child.
// So clearing the node's children later would remove the object too, and kinds that clear them do
// so before calling this. A negative tag leaves the node's own tag alone.
bool RunObstacle::adopt(engine::Node* layoutNode, RunGameLayer* layer, int tag, const std::string& name) {
    if (!layoutNode) return false;
    layoutNode_ = layoutNode;
    layer_ = layer;
    if (tag >= 0) layoutNode->setTag(tag);
    layoutNode->addChild(this, 0, name);
    return true;
}

// Looked up by name on each call, so it gives null once the placeholder has been removed.
engine::Node* RunObstacle::placeholder() const {
    return layoutNode_ ? layoutNode_->getChildByName(poolString(runpool::kPlaceholder)) : nullptr;
}

// Takes the absolute scale, so a mirrored placeholder still gives a positive size: width 100 at
// scale -1.5 gives 150. Without a placeholder the node's own size is used, so this has to be read
// before the placeholder goes.
Size RunObstacle::placeholderSize() const {
    if (engine::Node* p = placeholder()) {
        const Size s = p->getContentSize();
        return {s.width * std::fabs(p->getScaleX()), s.height * std::fabs(p->getScaleY())};
    }
    return layoutNode_ ? layoutNode_->getContentSize() : Size{};
}

void RunObstacle::removePlaceholder() {
    if (engine::Node* p = placeholder()) p->removeFromParent();
}

// A radius above 0 makes a circle and the box is ignored, which is why round kinds pass an empty
// box. The returned pointer lives on through the node, as the local reference ends with this call.
engine::PhysicsBody* RunObstacle::giveBody(engine::Node* on, Size box, float radius, bool dynamic, std::uint32_t category,
                                           std::uint32_t mask, Vec2 offset, bool rotation, bool walker,
                                           std::uint32_t collision) {
    const engine::PhysicsMaterial m = walker ? kWalkerMaterial : engine::PhysicsMaterial{};
    auto body = radius > 0 ? engine::PhysicsBody::createCircle(radius, m, offset)
                           : engine::PhysicsBody::createBox(box, m, offset);
    body->setDynamic(dynamic);
    // On the scrolling track: the body is placed where its node is, so it drags nothing along.
    body->setFollowByVelocity(false);
    body->setRotationEnable(rotation);
    body->setCategoryBitmask(category);
    body->setContactTestBitmask(mask);
    // A collision of 0 means the same bits as the contact mask, so a body that should collide with
    // other kinds than it reports has to pass its own value.
    body->setCollisionBitmask(collision ? collision : mask);
    on->setPhysicsBody(body);
    return body.get();
}

// The atlas is expected next to the skeleton under the same name: "a/snake.skel" gives
// "a/snake.atlas". The result is owned as a child of this object and is null when creation fails,
// so callers test it.
engine::SkeletonNode* RunObstacle::addSkeleton(const std::string& file, const char* animation, bool loop, Vec2 at,
                                               float scale) {
    std::string atlas = file.substr(0, file.rfind('.')) + ".atlas";
    auto s = engine::SkeletonNode::create(file, atlas, scale);
    if (!s) return nullptr;
    if (animation) s->setAnimation(0, animation, loop);
    s->setPosition(at);
    addChild(s.get());
    return s.get();
}

// Three cases: a loop repeats the range, a range with to above from plays once, and an equal pair
// such as 0, 0 stops at that frame, leaving the timeline ready to be played later.
engine::Timeline* RunObstacle::runLayoutTimeline(int entry, int from, int to, bool loop) {
    auto t = engine::loadTimeline(poolString(entry));
    if (!t || !layoutNode_) return nullptr;
    layoutNode_->runAction(t);
    if (loop || to > from) t->gotoFrameAndPlay(from, to, loop);
    else t->gotoFrameAndPause(from);
    return t.get();
}

// The delay runs on this object, which hangs under the node it removes. The held reference keeps
// the node alive until its removal has finished.
void RunObstacle::removeNodeAfter(float seconds) {
    engine::RefPtr<engine::Node> node(layoutNode_);
    after(this, seconds, [node] { node->removeFromParent(); });
}

// ---- walking creatures ----

bool RunWalker::bindToLayout(engine::Node* node, RunGameLayer* layer, int distance, bool flipped) {
    const bool woman = kind_ == Kind::Woman;
    const int entry = kind_ == Kind::Snake ? runpool::kSnake : kind_ == Kind::Dinosaur ? runpool::kDinosaur : runpool::kWoman;
    const int tag = kind_ == Kind::Snake ? kRunTagSnake : kind_ == Kind::Dinosaur ? kRunTagDinosaur : kRunTagWoman;
    if (!adopt(node, layer, tag, poolString(entry))) return false;
    // The woman has no default walk: 0 turns her at once.
    distance_ = static_cast<float>(distance == 0 && !woman ? 300 : distance);
    // Direction 1 walks towards larger x. A snake or a dinosaur gets a node scale opposite in sign
    // to its direction, a woman the same sign; flip() keeps to this rule.
    direction_ = flipped ? -1 : 1;
    if (kind_ == Kind::Dinosaur && flipped) node->setScaleX(1);
    else if (woman) node->setScaleX(static_cast<float>(direction_));
    else node->setScaleX(static_cast<float>(-direction_));
    // Read before the switch, because the woman's case removes the placeholder with the other
    // children.
    const Size size = placeholderSize();
    if (engine::Node* p = placeholder()) p->setVisible(false);
    switch (kind_) {
    case Kind::Snake:
        runLayoutTimeline(runpool::kSnakeTimeline, 0, 120, true);
        skeleton_ = addSkeleton("wit_skirt/wit_wsdl/snake.skel", "walk", true);
        break;
    case Kind::Dinosaur:
        runLayoutTimeline(runpool::kDinosaurTimeline, 0, 120, true);
        skeleton_ = addSkeleton("wit_skirt/wit_quite/dinosaur.skel", "walk", true);
        // Mirrors the drawing inside its node, on top of the node's own scale, which flip()
        // changes.
        if (skeleton_) skeleton_->setScaleX(-1);
        break;
    case Kind::Woman: {
        // Walks over a copy of the child list, as removing a child changes the list itself. This
        // object is already among the children since adopt and has to stay.
        for (auto child : std::vector<engine::RefPtr<engine::Node>>(node->getChildren()))
            if (child.get() != this) child->removeFromParent();
        runLayoutTimeline(runpool::kWomanTimeline, 0, 120, true);
        skeleton_ = addSkeleton("wit_skirt/wit_thriller/woman.skel", "walk", true, {}, 1.2f);
        break;
    }
    }
    if (woman)
        giveBody(node, {size.width * 0.9f, size.height * 0.9f}, 0, true, kRunBodyCreature, 15, {0, size.height / 2 - 5},
                 false, true);
    else
        giveBody(node, size, 0, true, kRunBodyCreature, 15, {0, size.height / 2}, false, true);
    scheduleUpdate();
    return true;
}

// The old direction is minus the new one, so this sets the same scale rule as the binding did.
void RunWalker::flip() {
    const int old = direction_;
    direction_ = -direction_;
    if (kind_ == Kind::Woman) layoutNode_->setScaleX(static_cast<float>(direction_));
    else layoutNode_->setScaleX(static_cast<float>(old));
}

// Moves the node by hand, at 60 units a second for the woman and 100 for the others. With a
// distance of 300 a snake turns after about 3 seconds, then walks about 600 back before it turns
// again.
void RunWalker::update(float dt) {
    if (!moving_ || !layoutNode_) return;
    const float speed = kind_ == Kind::Woman ? 60.0f : 100.0f;
    const float step = dt * speed * static_cast<float>(direction_);
    travelled_ += step;
    layoutNode_->setPositionX(layoutNode_->getPositionX() + step);
    // Travelled is never reset: after the first leg the walk is between -distance and +distance.
    if (std::fabs(travelled_) > distance_) flip();
}

void RunWalker::onTriggered() { moving_ = true; }
void RunWalker::turnAround() { flip(); }

void RunWalker::onStompedByMonkey() {
    // Stops update() first, so the walking step no longer shifts a node that is being knocked out.
    moving_ = false;
    engine::RefPtr<engine::Node> node(layoutNode_);
    // The body goes a moment later, so it is still there when this call returns to whoever
    // reported the stomp.
    after(this, 0.01f, [node] { node->setPhysicsBody(nullptr); });
    if (kind_ == Kind::Woman) {
        if (skeleton_) skeleton_->setScaleY(-1);
        // The woman is turned upside down, set to a fixed height and thrown: up by 300, then to
        // 700 below the start within a second. The others stay in place and loop "lose" if their
        // skeleton has it.
        layoutNode_->setPositionY(141);
        layoutNode_->runAction(engine::JumpBy::create(1, {0, -700}, 300, 1));
    } else if (skeleton_ && skeleton_->hasAnimation("lose")) {
        skeleton_->setAnimation(0, "lose", true);
    }
}

// ---- fish, stones ----

engine::RefPtr<RunFish> RunFish::create() { return engine::RefPtr<RunFish>(new RunFish()); }

bool RunFish::bindToLayout(engine::Node* node, RunGameLayer* layer) {
    if (!adopt(node, layer, kRunTagFish, poolString(runpool::kFish))) return false;
    // Measured before the placeholder is removed; half the width becomes the radius, so a width of
    // 120 gives 60.
    const Size size = placeholderSize();
    removePlaceholder();
    // Held at frame 0.
    runLayoutTimeline(runpool::kFishTimeline, 0, 0, false);
    addSkeleton("wit_skirt/wit_trigger/fish.skel", "animation", true);
    giveBody(node, {}, size.width / 2, false, kRunBodyCreature, 11, {0, 50}, true);
    return true;
}

void RunFish::onTriggered() {
    playSoundEffect("glassIsLan_way_thread");
    engine::RefPtr<engine::Node> node(layoutNode_);
    // The jump starts 0.59 s after the trigger. The two turns last 0.6 and about 0.567 s, together
    // as long as the jump, and leave the fish turned by -40 degrees and 100 lower than it began.
    after(this, 0.59f, [node] {
        playSoundEffect("maysubject");
        node->runAction(engine::Spawn::create(
            engine::JumpBy::create(1.1666666f, {0, -100}, 460, 1),
            engine::Sequence::create(engine::RotateBy::create(0.6f, 30), engine::RotateBy::create(0.56666666f, -70))));
    });
}

engine::RefPtr<RunRollingStone> RunRollingStone::create() { return engine::RefPtr<RunRollingStone>(new RunRollingStone()); }

bool RunRollingStone::bindToLayout(engine::Node* node, RunGameLayer* layer) {
    if (!adopt(node, layer, kRunTagRollingStone, poolString(runpool::kRollingStone))) return false;
    const Size size = placeholderSize();
    runLayoutTimeline(runpool::kStoneTimeline, 0, 0, false);
    // The body is not dynamic yet, so the stone hangs in place until it is triggered. The
    // placeholder is kept.
    giveBody(node, {}, size.width / 2, false, kRunBodyCreature, 11, {}, true);
    return true;
}

void RunRollingStone::onTriggered() {
    engine::RefPtr<engine::Node> node(layoutNode_);
    after(this, 0.05f, [node] {
        // The body is asked for again after the delay, as it may have been taken off the node in
        // the meantime.
        if (auto* b = node->getPhysicsBody()) {
            b->setDynamic(true);
            b->setVelocity({0, -500});
        }
    });
}

// Turns the fall into a roll: the downward speed is replaced by 500 a second towards smaller x.
// After 5 seconds the stone is stopped and made non-dynamic, so it takes no further part as a
// moving body.
void RunRollingStone::onGroundContact() {
    if (auto* b = body()) b->setVelocity({-500, 0});
    engine::RefPtr<engine::Node> node(layoutNode_);
    after(this, 5, [node] {
        if (auto* b = node->getPhysicsBody()) {
            b->setVelocity({0, 0});
            b->setDynamic(false);
        }
    });
}

engine::RefPtr<RunStaticStone> RunStaticStone::create() { return engine::RefPtr<RunStaticStone>(new RunStaticStone()); }

bool RunStaticStone::bindToLayout(engine::Node* node, RunGameLayer* layer) {
    if (!adopt(node, layer, kRunTagStaticStone, poolString(runpool::kStaticStone))) return false;
    const Size size = placeholderSize();
    // Despite its name the stone has a dynamic body that may rotate. It is half as wide as the
    // placeholder, and it reports contacts for mask 1 but collides with mask 3.
    giveBody(node, {size.width / 2, size.height}, 0, true, kRunBodyCreature, 1, {}, true, false, 3);
    return true;
}

// ---- barrel, box ----

bool RunBurstItem::bindToLayout(engine::Node* node, RunGameLayer* layer) {
    const bool barrel = kind_ == Kind::Barrel;
    if (!adopt(node, layer, barrel ? kRunTagBarrel : kRunTagBox, poolString(barrel ? runpool::kBarrel : runpool::kBox)))
        return false;
    skeleton_ = barrel ? addSkeleton("wit_skirt/wit_classification/cask.skel", "stop", false, {0, -48})
                       : addSkeleton("wit_skirt/wit_onto/box.skel", "blast", false, {0, -48});
    // The burst drawing is made now and kept hidden, so the contact only has to show it. Until
    // then the placeholder is what the player sees.
    if (skeleton_) skeleton_->setVisible(false);
    giveBody(node, barrel ? Size{88, 100} : Size{95, 96}, 0, false, kRunBodyItem, 17);
    return true;
}

// The first contact swaps the placeholder for the burst animation; the flag keeps later contacts
// from restarting it or planning a second removal. The body stays on the node until the node
// itself goes, after 1.5 s for a barrel and about 0.93 s for a box.
void RunBurstItem::onMonkeyContact(RunnerMonkey*) {
    if (burst_) return;
    burst_ = true;
    removePlaceholder();
    if (skeleton_) {
        skeleton_->setVisible(true);
        if (kind_ == Kind::Barrel)
            skeleton_->setAnimation(0, "blast_" + std::to_string(engine::Random::range(1, 3)), false);
        else
            skeleton_->setAnimation(0, "blast", false);
    }
    removeNodeAfter(kind_ == Kind::Barrel ? 1.5f : 0.93333f);
}

// ---- bananas ----

engine::RefPtr<RunBananaPickup> RunBananaPickup::create() { return engine::RefPtr<RunBananaPickup>(new RunBananaPickup()); }

bool RunBananaPickup::bindToLayout(engine::Node* node, RunGameLayer* layer) {
    if (!adopt(node, layer, kRunTagBananaBunch, poolString(runpool::kBananaBunch))) return false;
    giveBody(node, {50, 50}, 0, false, kRunBodyItem, 1);
    return true;
}

void RunBananaPickup::onMonkeyContact(RunnerMonkey*) {
    if (opened_) return;
    opened_ = true;
    // Parent, layer and position are copied out, because the last line removes the node and with
    // it, possibly, this object.
    engine::Node* parent = layoutNode_->getParent();
    RunGameLayer* layer = layer_;
    const Vec2 at = layoutNode_->getPosition();
    for (int i = 1; i <= kBananas; ++i) {
        auto banana = engine::loadSceneFile(poolString(runpool::kBananaLayout));
        if (!banana || !parent) continue;
        banana->setName("NodeBanana");
        banana->setPosition(at);
        parent->addChild(banana.get());
        engine::Node* raw = banana.get();
        const float fi = static_cast<float>(i);
        // Distance and time grow together, so the bananas share one speed and spread into a row:
        // the second flies 210 right and 60 down in 0.2 s, the third 315 and 90 in 0.3 s.
        banana->runAction(engine::Sequence::create(engine::MoveBy::create(0.1f * fi, {105 * fi, -30 * fi}),
                                                   engine::CallFunc::create([raw, layer] {
                                                       if (auto b = RunBanana::create()) b->bindToLayout(raw, layer);
                                                   })));
    }
    // Has to come last, after the members have been used.
    layoutNode_->removeFromParent();
}

engine::RefPtr<RunBanana> RunBanana::create() { return engine::RefPtr<RunBanana>(new RunBanana()); }

// Serves the bananas thrown out of a bunch as well, which are bound with the layer of the bunch.
bool RunBanana::bindToLayout(engine::Node* node, RunGameLayer* layer) {
    if (!adopt(node, layer, kRunTagBanana, "NodeBanana")) return false;
    giveBody(node, {50, 50}, 0, false, kRunBodyItem, 129);
    return true;
}

// ---- magnet, shield, bird ----

bool RunVanishPickup::bindToLayout(engine::Node* node, RunGameLayer* layer) {
    const bool magnet = kind_ == Kind::Magnet;
    if (!adopt(node, layer, magnet ? kRunTagMagnet : kRunTagShield, poolString(magnet ? runpool::kMagnet : runpool::kShield)))
        return false;
    // Takes the placeholder's size and leaves the placeholder visible, since no skeleton is added
    // here.
    giveBody(node, placeholderSize(), 0, false, kRunBodyItem, 1);
    return true;
}

void RunVanishPickup::onMonkeyContact(RunnerMonkey*) {
    if (used_) return;
    used_ = true;
    engine::RefPtr<engine::Node> node(layoutNode_);
    // Clears the tag at once, so code that goes by tags no longer takes the fading node for a
    // magnet or a shield. It grows to scale 4 while it fades out for 0.1 s, then leaves the scene.
    node->setTag(0);
    node->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeTo::create(0.1f, 0), engine::ScaleTo::create(0.1f, 4)),
        engine::CallFunc::create([node] { node->removeFromParent(); })));
}

engine::RefPtr<RunBird> RunBird::create() { return engine::RefPtr<RunBird>(new RunBird()); }

bool RunBird::bindToLayout(engine::Node* node, RunGameLayer* layer) {
    if (!adopt(node, layer, kRunTagBird, poolString(runpool::kBird))) return false;
    const Size size = placeholderSize();
    // Hidden, not removed, so its size can still be read later.
    if (engine::Node* p = placeholder()) p->setVisible(false);
    addSkeleton("wit_skirt/wit_closed/bird.skel", "birdfly", true);
    giveBody(node, size, 0, false, kRunBodyItem, 1);
    return true;
}

void RunBird::onMonkeyContact(RunnerMonkey*) {
    setVisible(false);
    layoutNode_->removeFromParent();
}

// ---- pendulum, turtle ----

engine::RefPtr<RunPendulum> RunPendulum::create() { return engine::RefPtr<RunPendulum>(new RunPendulum()); }

bool RunPendulum::bindToLayout(engine::Node* node, RunGameLayer* layer) {
    // The tag -1 leaves the layout node untagged by this class: the bob gets the tag and the body,
    // so contacts arrive on the bob. body() still looks at the layout node.
    if (!adopt(node, layer, -1, poolString(runpool::kPendulum))) return false;
    swing_ = node->getChildByName(poolString(runpool::kPendulumSwing));
    if (!swing_) {
        ENGINE_LOG_ERROR("run: pendulum '%s' has no swing", node->getName().c_str());
        return false;
    }
    bob_ = swing_->getChildByName(poolString(runpool::kPlaceholder));
    if (!bob_) {
        ENGINE_LOG_ERROR("run: pendulum '%s' has no bob", node->getName().c_str());
        return false;
    }
    // The drawn rope and bob stay hidden until the monkey takes hold.
    for (int e : {runpool::kPendulumRope, runpool::kPendulumBob})
        if (auto* n = swing_->getChildByName(poolString(e))) n->setVisible(false);
    bob_->setTag(kRunTagPendulum);
    const Size s = bob_->getContentSize();
    // Half as wide as the bob but of full height, so the monkey has to come closer to its middle.
    giveBody(bob_, {s.width / 2, s.height}, 0, false, kRunBodyItem, 1);
    return true;
}

void RunPendulum::onMonkeyContact(RunnerMonkey* monkey) {
    // The bob's tag serves as the once-only flag: it is set to 0 on the first contact, and later
    // ones return here.
    if (bob_->getTag() != kRunTagPendulum) return;
    bob_->setTag(0);
    engine::Node* rope = swing_->getChildByName(poolString(runpool::kPendulumRope));
    engine::Node* bob = swing_->getChildByName(poolString(runpool::kPendulumBob));
    for (auto* n : {rope, bob})
        if (n) n->setVisible(true);
    // Keeps the monkey alive for the 0.8 s of the swing, even if it leaves the scene before the
    // end.
    engine::RefPtr<RunnerMonkey> rider(monkey);
    engine::RefPtr<engine::Node> holdRope(rope), holdBob(bob);
    swing_->runAction(engine::Sequence::create(engine::RotateBy::create(0.8f, -100), engine::CallFunc::create([=] {
                                                   if (holdRope) holdRope->setVisible(false);
                                                   if (holdBob) holdBob->setVisible(false);
                                                   // Lets go only if the monkey still hangs, as it may
                                                   // have come off during the swing. Taking hold is not
                                                   // done in this method.
                                                   if (rider && rider->isHanging()) rider->setHanging(false);
                                               })));
}

engine::RefPtr<RunTurtle> RunTurtle::create() { return engine::RefPtr<RunTurtle>(new RunTurtle()); }

bool RunTurtle::bindToLayout(engine::Node* node, RunGameLayer* layer) {
    if (!adopt(node, layer, kRunTagTurtle, poolString(runpool::kTurtle))) return false;
    const Size size = placeholderSize();
    if (engine::Node* p = placeholder()) p->setVisible(false);
    addSkeleton("wit_skirt/wit_daughter/tortoise.skel", "animation", true);
    // Half the placeholder's height.
    giveBody(node, {size.width, size.height / 2}, 0, false, kRunBodyTurtle, 3);
    return true;
}

void RunTurtle::onMonkeyContact(RunnerMonkey*) {
    // Noted on each contact, while the ride below starts only once; further contacts don't
    // lengthen it.
    rider_ = true;
    if (started_) return;
    started_ = true;
    layoutNode_->runAction(engine::MoveBy::create(kRideSeconds, {kRideDistance, 0}));
}

void RunTurtle::onGroundContact() {
    // Ground touched before the ride has begun is ignored.
    if (!started_) return;
    layoutNode_->stopAllActions();
    if (rider_) {
        engine::RefPtr<engine::Node> node(layoutNode_);
        // Runs on this object and not on the layout node, so stopping that node's actions does not
        // cancel it.
        after(this, 0.01f, [node] { node->setPhysicsBody(nullptr); });
    }
}

// ---- mushroom, water ----

engine::RefPtr<RunMushroom> RunMushroom::create() { return engine::RefPtr<RunMushroom>(new RunMushroom()); }

bool RunMushroom::bindToLayout(engine::Node* node, RunGameLayer* layer) {
    if (!adopt(node, layer, kRunTagMushroom, poolString(runpool::kMushroom))) return false;
    // Pauses at frame 0 and leaves a timeline on the node, which playBounce finds and plays.
    runLayoutTimeline(runpool::kMushroomTimeline, 0, 0, false);
    giveBody(node, {150, 50}, 0, false, kRunBodyItem, 1, {0, 41});
    return true;
}

// Restarts from frame 0 on each call, so a second bounce cuts the first one short. Without a
// timeline nothing happens.
void RunMushroom::playBounce() {
    if (auto* t = engine::timelineOf(layoutNode_)) t->gotoFrameAndPlay(0, false);
}

engine::RefPtr<RunWaterColumn> RunWaterColumn::create() { return engine::RefPtr<RunWaterColumn>(new RunWaterColumn()); }

bool RunWaterColumn::bindToLayout(engine::Node* node, RunGameLayer* layer) {
    // The size has to be read before the children are cleared, and they are cleared before adopt,
    // which adds this object as a child.
    const Size size = node->getChildByName(poolString(runpool::kPlaceholder))
                          ? node->getChildByName(poolString(runpool::kPlaceholder))->getContentSize()
                          : node->getContentSize();
    node->removeAllChildren();
    if (!adopt(node, layer, kRunTagWaterColumn, poolString(runpool::kWaterColumn))) return false;
    addSkeleton("wit_skirt/wit_scheme/water_cloumn.skel", "animation", true);
    giveBody(node, size, 0, false, kRunBodyItem, 1, {0, 41});
    return true;
}

engine::RefPtr<RunWater> RunWater::create() { return engine::RefPtr<RunWater>(new RunWater()); }

bool RunWater::bindToLayout(engine::Node* node, RunGameLayer* layer, int tiles) {
    if (!adopt(node, layer, kRunTagWater, poolString(runpool::kWater))) return false;
    const float n = static_cast<float>(tiles);
    // Starts at 1, so tile 0 is not made here. With 3 tiles, sprites go to x 241.5 and 402.5, and
    // the body is 483 wide with its centre at 241.
    for (int k = 1; k < tiles; ++k) {
        auto s = engine::Sprite::create("images/Game/img_water.png");
        s->setPosition({161 * static_cast<float>(k) + 80.5f, -45});
        node->addChild(s.get());
    }
    const float w = 161 * n;
    // No tiles means no body, but the binding still counts as done.
    if (w <= 0) return true;
    giveBody(node, {w, 45}, 0, false, kRunBodyWater, 1, {std::floor(w / 2), -45});
    return true;
}

// ---- grounds ----

engine::RefPtr<RunGround> RunGround::create() { return engine::RefPtr<RunGround>(new RunGround()); }

bool RunGround::bindToLayout(engine::Node* node, RunGameLayer* layer, int count, int endX) {
    if (!adopt(node, layer, kRunTagGround, "")) return false;
    // A non-zero endX wins over the count: a ground at x 1000 with endX 3000 is 2000 wide.
    // Otherwise the count gives the width, with a fixed short one for 0.
    const bool toEnd = endX != 0;
    width_ = toEnd ? static_cast<float>(endX) - node->getPositionX()
                   : (count == 0 ? kShort : kTile * static_cast<float>(count) + kEdge);
    if (width_ <= 0) {
        ENGINE_LOG_WARN("run: ground '%s' ends before it starts", node->getName().c_str());
        // The node stays in the scene without a body, and the caller still gets true.
        return true;
    }
    // Shorter grounds get a body but no extra sprites.
    const bool tiled = toEnd ? width_ >= 824 : count >= 6;
    if (tiled) {
        int n = count;
        float last = kTile;
        if (toEnd) {
            // Fits whole tiles into the width without the edge. A remainder up to 272 stretches
            // the last tile, while a larger one gets a tile of its own, squeezed to fit: 200 left
            // over makes the last tile kTile + 200 wide, 300 adds one tile of width 300.
            const int over = static_cast<int>(width_ - kEdge);
            const float f = static_cast<float>(over % static_cast<int>(kTile));
            last = f <= 272 ? f + kTile : f;
            n = over / static_cast<int>(kTile) + (f > 272 ? 1 : 0);
        }
        tiles_ = n;
        for (int k = 0; k < n; ++k) {
            auto t = engine::Sprite::create("images/Game/img_ground2.png");
            // Anchored at the top left, so the tile hangs below the ground line and scaling the
            // last one moves only its right edge.
            t->setAnchorPoint({0, 1});
            t->setPosition({138 + kTile * static_cast<float>(k), 0});
            if (toEnd && k == n - 1) t->setScaleX(last / kTile);
            node->addChild(t.get());
        }
        auto end = engine::Sprite::create("images/Game/img_ground_end.png");
        // In the counted case this is the right edge of the last tile, where the end piece follows
        // on.
        end->setPosition({toEnd ? last + kTile * static_cast<float>(n) - 409 : kTile * static_cast<float>(count) + 138, 0});
        node->addChild(end.get());
    }
    const float sx = node->getScaleX();
    giveBody(node, {width_, kHeight}, 0, false, kRunBodyGround, 81,
             {std::floor(width_ / 2) + (sx - 1) * width_ / 2, -kHeight / 2});
    return true;
}

engine::RefPtr<RunSkyGround> RunSkyGround::create() { return engine::RefPtr<RunSkyGround>(new RunSkyGround()); }

bool RunSkyGround::bindToLayout(engine::Node* node, RunGameLayer* layer, int count) {
    if (!adopt(node, layer, kRunTagSkyGround, "")) return false;
    node->setLocalZOrder(9);
    const float n = static_cast<float>(count);
    width_ = 192 * n + 99;
    // From 6 on, tiles and an end piece are added. For 6 that is five tiles, from x 245 to 1013 in
    // steps of 192, and the end at 1205; the first stretch is not drawn here.
    if (count >= 6) {
        for (int k = 1; k < count; ++k) {
            auto t = engine::Sprite::create("images/Game/img_skyground2.png");
            t->setAnchorPoint({0, 0.5f});
            t->setPosition({245 + 192 * static_cast<float>(k - 1), -17});
            node->addChild(t.get());
        }
        auto end = engine::Sprite::create("images/Game/img_skyground_end.png");
        end->setPosition({192 * n + 53, -18.12f});
        node->addChild(end.get());
    }
    // For a count of 6 the width is 1251 and the centre 625 + 8 = 633. Half of the height 43 is
    // 21.5, so the top lies at height 0.
    giveBody(node, {width_, 43}, 0, false, kRunBodyGround, 17, {std::floor(width_ / 2) + 8, -21.5f});
    return true;
}

engine::RefPtr<RunSlippy> RunSlippy::create() { return engine::RefPtr<RunSlippy>(new RunSlippy()); }

bool RunSlippy::bindToLayout(engine::Node* node, RunGameLayer* layer, int kind) {
    if (!adopt(node, layer, kRunTagSlippy, "")) return false;
    // The kind number works as a length: 2 gives 472, with the centre at 244.
    const float w = 130 * static_cast<float>(kind) + 212;
    giveBody(node, {w, 43}, 0, false, kRunBodyGround, 17, {std::floor(w / 2) + 8, -21.5f});
    return true;
}

engine::RefPtr<RunDropBridge> RunDropBridge::create() { return engine::RefPtr<RunDropBridge>(new RunDropBridge()); }

bool RunDropBridge::bindToLayout(engine::Node* node, RunGameLayer* layer, int pieces) {
    // Cleared before adopt, which would otherwise lose this object with the other children.
    node->removeAllChildren();
    if (!adopt(node, layer, -1, poolString(runpool::kDropBridge))) return false;
    pieces_ = pieces;
    for (int i = 0; i < pieces; ++i) {
        auto p = engine::Sprite::create("images/Game/img_dropable.png");
        // Pieces stand 48 apart while their bodies are 50 wide, so neighbours overlap by 2 and
        // leave no gap to catch on. Piece 2 has its centre at 120.
        p->setPosition({24 + 48 * static_cast<float>(i), -15.5f});
        p->setName("piece" + std::to_string(i));
        node->addChild(p.get());
        // The last piece has its own tag, so a contact can tell the end of the bridge. The bodies
        // sit on the pieces, not on the bridge node.
        p->setTag(i == pieces - 1 ? kRunTagLastBridgePiece : kRunTagBridgePiece);
        giveBody(p.get(), {50, 31}, 0, false, kRunBodyItem, 1, {0, -3});
    }
    return true;
}

void RunDropBridge::onMonkeyStepped(engine::Node* piece) {
    // Visibility is the once-only flag: a piece already stepped on is hidden and is turned away
    // here, as is a piece of another bridge.
    if (!piece || !piece->isVisible() || piece->getParent() != layoutNode_) return;
    piece->setVisible(false);
    auto copy = engine::Sprite::create("images/Game/img_dropable.png");
    copy->setPosition(piece->getPosition());
    layoutNode_->addChild(copy.get());
    // The hidden original still carries the body for 0.07 s, so the monkey keeps its footing for a
    // moment. A copy without a body does the falling and removes itself after 1.3 s; the reference
    // keeps the original alive until its body is taken off.
    engine::RefPtr<engine::Node> hold(piece);
    copy->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.07f), engine::CallFunc::create([hold] { hold->setPhysicsBody(nullptr); }),
        engine::EaseSineIn::create(engine::MoveBy::create(1.3f, {0, -720})), engine::RemoveSelf::create()));
}

engine::RefPtr<RunTrigger> RunTrigger::create() { return engine::RefPtr<RunTrigger>(new RunTrigger()); }

bool RunTrigger::bindToLayout(engine::Node* node, RunGameLayer* layer) {
    if (!adopt(node, layer, kRunTagTrigger, poolString(runpool::kTrigger))) return false;
    const Size s = node->getContentSize();
    // Moves the box from the anchor to the middle of the node: size 200 x 100 with the anchor at
    // the lower left gives an offset of 100, 50, and a centred anchor gives 0, 0.
    giveBody(node, s, 0, false, kRunBodyTrigger, 16, {s.width / 2 - node->getAnchorPointInPoints().x + 0,
                                                      s.height / 2 - node->getAnchorPointInPoints().y});
    return true;
}

engine::RefPtr<RunObstacleBlock> RunObstacleBlock::create() { return engine::RefPtr<RunObstacleBlock>(new RunObstacleBlock()); }

bool RunObstacleBlock::attachObstacleBody(engine::Node* node, RunGameLayer* layer) {
    if (!adopt(node, layer, kRunTagTreeStump, poolString(runpool::kTreeStump))) return false;
    const Size size = placeholderSize();
    // Half the placeholder's width at full height, so brushing the outer edge of the stump does
    // not count as a hit.
    giveBody(node, {size.width / 2, size.height}, 0, false, kRunBodyItem, 1, {}, true);
    return true;
}

}  // namespace game
