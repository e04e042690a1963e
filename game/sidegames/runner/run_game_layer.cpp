// The run's game layer: the level's build, checkpoints, the revive countdown and the contact rules.
#include "game/sidegames/runner/run_game_layer.h"

#include <cmath>
#include <functional>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/fx/render_texture.h"
#include "engine/fx/skeleton_node.h"
#include "engine/nodes/scene.h"
#include "engine/nodes/sprite.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/scene_loader.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/sidegames/runner/run_kinds.h"
#include "game/sidegames/runner/run_layout.h"
#include "game/sidegames/runner/run_obstacles.h"
#include "game/sidegames/runner/run_progress_bar.h"
#include "game/sidegames/runner/run_revive_state.h"
#include "game/sidegames/runner/run_scene.h"
#include "game/sidegames/runner/run_screen_hooks.h"
#include "game/sidegames/runner/runner_monkey.h"

namespace game {

using engine::Vec2;

namespace {

// The extra arguments go to bindToLayout, not to create. False means that the object was not made
// or that its binding refused, and callers pass that up until init fails.
template <class T, class... Args>
bool bindKind(engine::Node* child, RunGameLayer* layer, Args... args) {
    auto object = T::create();
    return object && object->bindToLayout(child, layer, args...);
}

// A case-sensitive substring test, so "NodeGround3_left" contains "NodeGround3". The empty part is
// ruled out first because find("") returns 0, which would make every name match.
bool contains(const std::string& name, const std::string& part) { return !part.empty() && name.find(part) != std::string::npos; }

// Folds a null node and any tag outside 1 to 27 into 0, which the contact rules read as untagged.
// A tag of 28 gives 0, and so does a banana whose tag collectBanana has cleared.
int tagOf(const engine::Node* n) {
    if (!n) return 0;
    const int t = n->getTag();
    return t >= 1 && t <= 27 ? t : 0;
}


// Maps a tag to the pool entry of the name its object carries. 0 means that no name is listed, so
// runObjectOf searches by type instead. A listed entry must therefore not be 0 itself.
int kindEntry(int tag) {
    switch (tag) {
    case kRunTagMushroom: return runpool::kMushroom;
    case kRunTagBarrel: return runpool::kBarrel;
    case kRunTagBananaBunch: return runpool::kBananaBunch;
    case kRunTagBox: return runpool::kBox;
    case kRunTagShield: return runpool::kShield;
    case kRunTagPendulum: return runpool::kPendulum;
    case kRunTagRollingStone: return runpool::kRollingStone;
    case kRunTagTreeStump: return runpool::kTreeStump;
    case kRunTagTrigger: return runpool::kTrigger;
    case kRunTagWater: return runpool::kWater;
    case kRunTagTurtle: return runpool::kTurtle;
    case kRunTagWaterColumn: return runpool::kWaterColumn;
    case kRunTagMagnet: return runpool::kMagnet;
    case kRunTagFish: return runpool::kFish;
    case kRunTagWoman: return runpool::kWoman;
    case kRunTagStaticStone: return runpool::kStaticStone;
    case kRunTagSnake: return runpool::kSnake;
    case kRunTagBird: return runpool::kBird;
    case kRunTagDinosaur: return runpool::kDinosaur;
    default: return 0;
    }
}

}  // namespace

// Contacts report the tagged node, while the behaviour sits in a RunObstacle somewhere near it;
// where to look depends on the tag. A missing child or one of another type gives null, so callers
// test the result.
RunObstacle* runObjectOf(engine::Node* tagged, int tag) {
    if (!tagged) return nullptr;
    // The tag sits on a single piece of the bridge, and the bridge object is a sibling of the
    // pieces, so the search goes through the parent.
    if (tag == kRunTagBridgePiece || tag == kRunTagLastBridgePiece) {
        engine::Node* parent = tagged->getParent();
        return parent ? dynamic_cast<RunObstacle*>(parent->getChildByName(poolString(runpool::kDropBridge))) : nullptr;
    }
    if (tag == kRunTagPendulum) {
        // The tag sits on the swinging part's picture; the pendulum is two levels up.
        engine::Node* swing = tagged->getParent();
        engine::Node* node = swing ? swing->getParent() : nullptr;
        return node ? dynamic_cast<RunObstacle*>(node->getChildByName(poolString(runpool::kPendulum))) : nullptr;
    }
    const int entry = kindEntry(tag);
    if (entry) return dynamic_cast<RunObstacle*>(tagged->getChildByName(poolString(entry)));
    // Tags without a listed name take the first RunObstacle among the direct children; deeper
    // nodes are not searched.
    for (auto& child : tagged->getChildren())
        if (auto* o = dynamic_cast<RunObstacle*>(child.get())) return o;
    return nullptr;
}

// The reference holds the layer while init runs. When init fails, the caller gets null and the
// reference is dropped, so the destructor must cope with a layer that is only partly built.
engine::RefPtr<RunGameLayer> RunGameLayer::create(engine::Scene* scene) {
    engine::RefPtr<RunGameLayer> layer(new RunGameLayer());
    return layer->init(scene) ? layer : nullptr;
}

// The listener's callbacks hold a bare pointer to this layer, so it has to leave the world before
// the layer is gone. Either member may still be unset when init stopped early.
RunGameLayer::~RunGameLayer() {
    if (world_ && listener_) world_->removeContactListener(listener_);
}

// Null until init has made the bar. Init itself and saveCheckpoint use the result without a test,
// so they depend on the bar being there first.
engine::Node* RunGameLayer::track() const { return bar_ ? bar_->track() : nullptr; }
engine::PhysicsWorld* RunGameLayer::world() const { return world_.get(); }

// Builds in a fixed order: the bar comes before anything that moves or reads the track, and the
// monkey before the revive branch that places it. A missing required part returns false at once;
// the background is optional.
bool RunGameLayer::init(engine::Scene* scene) {
    scene_ = scene;
    world_ = scene ? scene->getPhysicsWorld() : nullptr;
    if (!world_) {
        ENGINE_LOG_ERROR("run: the scene has no physics world");
        return false;
    }
    layout_ = engine::loadSceneFile(poolString(runpool::kRunLayout));
    if (!layout_) return false;
    addChild(layout_.get());
    runLevel_ = RunProgressBar::runLevelNumber();

    auto bar = RunProgressBar::create(runLevel_);
    engine::Node* trackHolder = engine::findChild(layout_.get(), poolString(runpool::kTrackHolder));
    if (!bar || !trackHolder) return false;
    trackHolder->addChild(bar.get());
    bar_ = bar.get();
    if (runScreenHooks().background) {
        if (engine::Node* bg = engine::findChild(layout_.get(), poolString(runpool::kBackgroundHolder)))
            if (auto b = runScreenHooks().background()) bg->addChild(b.get());
    }

    holder_ = engine::findChild(layout_.get(), poolString(runpool::kMonkey));
    auto monkey = RunnerMonkey::create();
    if (!holder_ || !monkey->bindMonkeyToLayout(holder_, this)) return false;
    monkey_ = monkey.get();

    // A pending revive takes the last checkpoint off the stack and puts back both halves of the
    // position: how far the track had moved and where the monkey was. Each gets a fixed offset on
    // top of the saved value.
    if (RunReviveState::revivePending()) {
        const RunCheckpoint cp = RunReviveState::popCheckpoint();
        track()->setPositionX(static_cast<float>(cp.progress) + kReviveTrackShift);
        holder_->setPosition({cp.position.x, cp.position.y + kReviveRaise});
        auto timer = engine::Node::create();
        addChild(timer.get(), 0, "ReviveTimer");
        engine::Node* raw = timer.get();
        // The countdown draws the layer's parent, and during init the layer has not been given one
        // yet, so it waits 0.7 seconds. The pending flag is cleared only after the countdown has
        // been started. The callback holds a raw pointer because a counted one would make the
        // timer own itself through its action.
        timer->runAction(engine::Sequence::create(engine::DelayTime::create(0.7f), engine::CallFunc::create([this, raw] {
                                                      runReviveCountdown();
                                                      RunReviveState::setRevivePending(false);
                                                      raw->removeFromParent();
                                                  })));
        monkey_->startShield(3);
        monkey_->jump();
        // Comes after jump(), so that the monkey starts with zero velocity whatever speed the jump
        // gave it.
        monkey_->setVelocity({0, 0});
    } else {
        // A fresh run starts from the start, whatever earlier runs left on the stacks.
        RunReviveState::resetCheckpoints();
        RunProgressBar::resumeTrack();
        runhooks::setRunBananas(0);
    }

    // A layout may leave out the start trigger or the water. Once one of them is present, though,
    // a failed binding fails the whole level.
    if (engine::Node* trigger = engine::findChild(layout_.get(), poolString(runpool::kStartTrigger))) {
        if (!bindKind<RunTrigger>(trigger, this)) return false;
    }
    if (engine::Node* water = track()->getChildByName(poolString(runpool::kWater))) {
        if (!bindKind<RunWater>(water, this, readLayoutCount(water, "len"))) return false;
    }
    // The first hint is for level 1 and a player with at most two taps. The action runs on the
    // layer itself, so it does not outlive the captured pointer.
    if (runLevel_ == 1 && runhooks::tapCount() <= 2) {
        runAction(engine::Sequence::create(engine::DelayTime::create(1), engine::CallFunc::create([this] {
                                               runhooks::showTutorial(this, 0);
                                           })));
    }
    addCatchEdge();
    if (!buildGroups()) return false;

    // Added last, so no contact reaches the rules while the level is still being built. The
    // returned listener is kept for the destructor to remove.
    listener_ = world_->addContactListener({[this](const engine::PhysicsContact& c) { return onRunContactBegin(c); },
                                            [this](const engine::PhysicsContact& c) { onRunContactSeparate(c); }});
    return true;
}

// The edge spans the visible width, kCatchDepth below its bottom. It is a child of the layer and
// not of the track, so it stays under the screen while the track moves.
void RunGameLayer::addCatchEdge() {
    const Vec2 from = visibleLeftBottom() - Vec2(0, kCatchDepth);
    const Vec2 to = visibleRightBottom() - Vec2(0, kCatchDepth);
    auto edge = engine::Node::create();
    edge->setPhysicsBody(engine::PhysicsBody::createEdgeChain({from, to}, {0.1f, 0.5f, 0.5f}, 1));
    addChild(edge.get(), 0, "CatchEdge");
    // Kept because onRunContactBegin recognises the edge by pointer. Judged by tags alone, a
    // contact between the monkey and the edge would match no rule and end as false.
    catchEdge_ = edge.get();
}

// Walks over copies of both child lists, since binding may add or remove nodes and would upset a
// loop over the live list. The copied references also keep each node alive until its turn is over.
// The first failure ends the build.
bool RunGameLayer::buildGroups() {
    std::vector<engine::RefPtr<engine::Node>> groups(track()->getChildren());
    for (auto& group : groups) {
        std::vector<engine::RefPtr<engine::Node>> children(group->getChildren());
        for (auto& child : children) {
            if (!bindGroupChild(group->getName(), child.get())) {
                ENGINE_LOG_ERROR("run: %s/%s does not build", group->getName().c_str(), child->getName().c_str());
                return false;
            }
        }
    }
    return true;
}

// True means that nothing went wrong, not that something was built. In "Boxes", a child without
// the box name returns true and leaves built_ alone, a bound one returns true and adds 1, and one
// that fails to bind returns false and stops the level.
bool RunGameLayer::bindGroupChild(const std::string& group, engine::Node* child) {
    const std::string& name = child->getName();
    auto counted = [this](bool ok) {
        if (ok) ++built_;
        return ok;
    };
    auto has = [&](int entry) { return contains(name, poolString(entry)); };
    if (group == "Boxes") return !has(runpool::kBox) || counted(bindKind<RunBox>(child, this));
    if (group == "RollingStones") return !has(runpool::kRollingStone) || counted(bindKind<RunRollingStone>(child, this));
    if (group == "TreeStumps") return !has(runpool::kTreeStump) || counted(bindKind<RunObstacleBlock>(child, this));
    if (group == "Turtles") return !has(runpool::kTurtle) || counted(bindKind<RunTurtle>(child, this));
    if (group == "WaterColumns") return !contains(name, "NodeWaterColumn") || counted(bindKind<RunWaterColumn>(child, this));
    if (group == "Magnets") return !has(runpool::kMagnet) || counted(bindKind<RunMagnet>(child, this));
    if (group == "Fishes") return !has(runpool::kFish) || counted(bindKind<RunFish>(child, this));
    // The layout's "left" value counts as set only when it is exactly 1; anything else is passed
    // on as false.
    if (group == "Women")
        return !has(runpool::kWoman) ||
               counted(bindKind<RunWoman>(child, this, readLayoutInt(child, "len"), readLayoutInt(child, "left") == 1));
    if (group == "StaticStones") return !has(runpool::kStaticStone) || counted(bindKind<RunStaticStone>(child, this));
    if (group == "Snakes")
        return !has(runpool::kSnake) ||
               counted(bindKind<RunSnake>(child, this, readLayoutInt(child, "len"), readLayoutInt(child, "left") == 1));
    if (group == "Rides") return !has(runpool::kBird) || counted(bindKind<RunBird>(child, this));
    if (group == "Dinos") return !has(runpool::kDinosaur) || counted(bindKind<RunDinosaur>(child, this, 0, true));
    if (group == "Slippys") {
        if (contains(name, "NodeSlippy0")) return counted(bindKind<RunSlippy>(child, this, 0));
        if (contains(name, "NodeSlippy1")) return counted(bindKind<RunSlippy>(child, this, 1));
        return true;
    }
    if (group == "Shields") return !has(runpool::kShield) || counted(bindKind<RunShieldPickup>(child, this));
    if (group == "Barrels") return !has(runpool::kBarrel) || counted(bindKind<RunBarrel>(child, this));
    if (group == "Bananas") return !contains(name, "NodeBanana") || counted(bindKind<RunBanana>(child, this));
    if (group == "Grounds") {
        // "NodeGround3" is bound with 3 and an end of 0, while "NodeGroundX" reads both values
        // from the layout. The first match wins, so the digit has to stand alone: "NodeGround12"
        // would already match at k = 1.
        for (int k = 0; k <= 6; ++k)
            if (contains(name, "NodeGround" + std::to_string(k))) return counted(bindKind<RunGround>(child, this, k, 0));
        if (contains(name, "NodeGroundX"))
            return counted(bindKind<RunGround>(child, this, readLayoutCount(child, "len"), readLayoutInt(child, "end")));
        return true;
    }
    if (group == "5Bananas") return !has(runpool::kBananaBunch) || counted(bindKind<RunBananaPickup>(child, this));
    if (group == "Pendulums") return !has(runpool::kPendulum) || counted(bindKind<RunPendulum>(child, this));
    if (group == "Mushrooms") return !has(runpool::kMushroom) || counted(bindKind<RunMushroom>(child, this));
    if (group == "SkyGrounds") {
        // Numbers run from 1 to 5 here, unlike the grounds, which start at 0. "NodeSkyGround0"
        // matches nothing and is skipped without an error.
        for (int k = 1; k <= 5; ++k)
            if (contains(name, "NodeSkyGround" + std::to_string(k))) return counted(bindKind<RunSkyGround>(child, this, k));
        if (contains(name, "NodeSkyGroundX"))
            return counted(bindKind<RunSkyGround>(child, this, readLayoutCount(child, "len")));
        return true;
    }
    if (group == "DropBridges")
        return !has(runpool::kDropBridge) || counted(bindKind<RunDropBridge>(child, this, readLayoutCount(child, "len")));
    return true;  // any other group is skipped
}

// Stores the track's x plus the offset as a whole number, cut towards zero: -1234.7 with offset 0
// becomes -1234. Init reads the pair back on a revive.
int RunGameLayer::saveCheckpoint(float offset) {
    Vec2 at = holder_ ? holder_->getPosition() : RunReviveState::kInitial.position;
    // A monkey that is low in a fall is saved at the lowest allowed height instead, so that a
    // revive does not start from down there.
    at.y = std::max(at.y, kLowestCheckpointY);
    const int progress = static_cast<int>(track()->getPositionX() + offset);
    return RunReviveState::pushCheckpoint(progress, at);
}

// The picture is taken before the popup joins any scene, so the popup is not in it. If the hook is
// unset or returns null, a plain scene carries the popup under the same name "Layer". The run's
// scene stays beneath until something pops the new one.
void RunGameLayer::pushOverSnapshot(engine::Node* popup) {
    const auto size = engine::Director::instance().getVisibleSize();
    auto rt = engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    rt->begin();
    if (getParent()) rt->visit(getParent());
    rt->end();
    engine::RefPtr<engine::Scene> scene;
    if (runScreenHooks().pauseScene) scene = runScreenHooks().pauseScene(rt.get(), popup);
    if (!scene) {
        scene = engine::Scene::create();
        scene->addChild(popup, 0, "Layer");
    }
    engine::Director::instance().pushScene(scene);
}

void RunGameLayer::runReviveCountdown() {
    auto loaded = engine::loadSceneWithTimeline(poolString(runpool::kCountdownLayout));
    if (!loaded) {
        // Without the countdown the run still goes on.
        RunProgressBar::resumeTrack();
        if (world_) world_->setGravity({0, kGravity});
        return;
    }
    auto popup = engine::Node::create();
    loaded.root->setPositionX(static_cast<float>(layoutShiftX()));
    popup->addChild(loaded.root.get());
    // Plays frames 0 to 240 once. The timer below waits 1 + 1 + 1 + 1 = 4 seconds, which fits the
    // animation at 60 frames a second; change the two together.
    loaded.timeline->gotoFrameAndPlay(0, 240, false);
    playSoundEffect("glassIsLan_win_hardware");
    // The final callback gets its own reference to the world and does not touch this layer.
    engine::RefPtr<engine::PhysicsWorld> world(world_);
    auto timer = engine::Node::create();
    popup->addChild(timer.get());
    engine::Node* rawTimer = timer.get();
    auto sound = [](const char* name) { return engine::CallFunc::create([name] { playSoundEffect(name); }); };
    // The timer hangs on the popup because the popup's scene is the one running during the
    // countdown; actions on the layer stand still in the scene below.
    timer->runAction(engine::Sequence::create(
        engine::DelayTime::create(1), sound("glassIsLan_geo_neck"), engine::DelayTime::create(1),
        sound("glassIsLan_key_subscript"), engine::DelayTime::create(1), sound("glassIsLan_mul_slowly"),
        engine::DelayTime::create(1), engine::CallFunc::create([world, rawTimer] {
            playSoundEffect("glassIsLan_bla_mutex");
            // Popping the scene can release the popup and this timer with it, so the extra
            // reference keeps the node valid until removeFromParent has returned.
            engine::RefPtr<engine::Node> keep(rawTimer);
            engine::Director::instance().popScene();
            RunProgressBar::resumeTrack();
            world->setGravity({0, kGravity});
            rawTimer->removeFromParent();
        })));
    pushOverSnapshot(popup.get());
}

// Called only after one of the monkey's dieBy or dieInWater methods has returned true, so a
// refused death neither stops the track nor opens the popup. A null sound is silent.
void RunGameLayer::onMonkeyDied(const char* sound) {
    RunProgressBar::stopTrack();
    if (auto* scene = dynamic_cast<RunScene*>(scene_)) scene->showRunRevivePopup();
    if (sound) playSoundEffect(sound);
}

void RunGameLayer::onMonkeyFinished() {
    engine::RefPtr<engine::Node> popup;
    if (runScreenHooks().winPopup) popup = runScreenHooks().winPopup();
    if (popup) pushOverSnapshot(popup.get());
    else ENGINE_LOG_INFO("run: the monkey reached the flag");
}

// The first hint needs at least 3 taps, so it cannot meet the condition for init's opening hint,
// which takes at most 2. The two tests are independent, and one landing can pass both.
void RunGameLayer::showSkyGroundHints() {
    if (runhooks::tapCount() > 2 && !runhooks::swipeDone() && runhooks::lastHintKind() != 1) runhooks::showTutorial(this, 1);
    if (runhooks::holdHintDue() && runhooks::lastHintKind() != 2) runhooks::showTutorial(this, 2);
}

void RunGameLayer::collectBanana(engine::Node* banana, bool byMagnet) {
    // A banana that has already been taken off its parent is ignored, so a repeated contact does
    // not count it twice.
    if (!banana || !banana->getParent()) return;
    // Read before the banana is removed, because the world position depends on its parents.
    const Vec2 world = banana->convertToWorldSpaceAR({0, 0});
    banana->setTag(0);
    if (!byMagnet) {
        runhooks::setRunBananas(runhooks::runBananas() + 1);
        playSoundEffect("glassIsLan_emp_hamburger");
        // An odd count shows the first peel and an even count the second, so they alternate. The
        // peel turns twice (720 degrees) in the second its jump lasts, then removes itself.
        auto peel = engine::Sprite::create(++peel_ % 2 ? "images/Game/img_banana_peel1.png" : "images/Game/img_banana_peel2.png");
        peel->setScale(0.8f);
        peel->setPosition(convertToNodeSpace(world));
        addChild(peel.get(), 2);
        peel->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::RotateBy::create(1, 720), engine::JumpBy::create(1, {-300, -300}, 250, 1)),
            engine::RemoveSelf::create()));
        banana->removeFromParent();
        return;
    }
    auto fly = engine::Sprite::create("images/Game/img_banana.png");
    // The flight is laid out in the holder's space, so the banana still reaches the monkey when
    // the monkey moves on the way.
    fly->setPosition(holder_->convertToNodeSpace(world));
    holder_->addChild(fly.get(), 3);
    engine::Node* holder = holder_;
    // On the magnet path the count goes up when the banana arrives, 0.3 seconds after the contact.
    // The sprite is a child of the holder, so its action does not need this layer.
    fly->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.3f, {0, 50}), engine::CallFunc::create([holder] {
            runhooks::setRunBananas(runhooks::runBananas() + 1);
            playSoundEffect("glassIsLan_emp_hamburger");
            auto second = engine::Sprite::create("images/Game/img_banana.png");
            second->setPosition({0, 50});
            holder->addChild(second.get(), 3);
            // Converted on arrival and not at the start, since the holder may have moved during
            // those 0.3 seconds.
            const Vec2 top = holder->convertToNodeSpace({0, 710});
            second->runAction(engine::Sequence::create(
                engine::Spawn::create(engine::MoveTo::create(0.3f, top), engine::ScaleTo::create(0.3f, 0.5f)),
                engine::RemoveSelf::create()));
        }),
        engine::RemoveSelf::create()));
    banana->removeFromParent();
}

// The return value decides whether the bodies collide (true) or pass through each other (false).
// The rules are separate tests and not one chain: several can run for a contact, and a later one
// may overwrite the result, so their order matters.
bool RunGameLayer::onRunContactBegin(const engine::PhysicsContact& c) {
    // A run fading out keeps its floors but reacts to nothing: the track state is the new run's.
    if (!bar_ || !bar_->isCurrent()) return true;
    engine::Node* a = c.nodeA;
    engine::Node* b = c.nodeB;
    // The catch edge is untagged: what falls out of the screen lands on it.
    if (a == catchEdge_ || b == catchEdge_) return true;
    const int ta = tagOf(a), tb = tagOf(b);
    if (!ta && !tb) return false;
    auto has = [&](int t) { return ta == t || tb == t; };
    auto node = [&](int t) { return ta == t ? a : (tb == t ? b : nullptr); };
    auto object = [&](int t) { return runObjectOf(node(t), t); };
    const bool withMonkey = has(kRunTagMonkey);
    // The normal as seen from the monkey: it points from the monkey to the other body.
    const bool flip = tb == kRunTagMonkey && ta != kRunTagMonkey;
    // A monkey standing on a floor gives n = -1 whichever body comes first. As nodeB it gets a
    // normal of (0, 1), which is turned round to -1. Without the monkey in the pair, n keeps the
    // engine's sign.
    const float n = flip ? -c.normal.y : c.normal.y;
    const float nx = flip ? -c.normal.x : c.normal.x;
    RunnerMonkey* m = monkey_;
    bool result = false;

    // -0.8 accepts a surface tilted up to about 37 degrees. A touch from the side leaves the
    // result false, so the monkey runs through the mushroom. The checkpoint is saved before the
    // bounce starts.
    if (has(kRunTagMushroom) && withMonkey && n <= -0.8f) {
        playSoundEffect("glassIsLan_two_bb");
        saveCheckpoint(0);
        m->bounceOnMushroom();
        if (auto* mush = dynamic_cast<RunMushroom*>(object(kRunTagMushroom))) mush->playBounce();
        result = true;
    }
    if (has(kRunTagBananaBunch)) {
        if (auto* o = object(kRunTagBananaBunch)) o->onMonkeyContact(m);
    }
    if ((has(kRunTagBridgePiece) || has(kRunTagLastBridgePiece)) && n <= -0.8f) {
        const int t = has(kRunTagBridgePiece) ? kRunTagBridgePiece : kRunTagLastBridgePiece;
        // Passes the touched piece along, because one bridge object answers for all its pieces.
        if (auto* o = object(t)) o->onMonkeyStepped(node(t));
        if (withMonkey) m->landOn(kRunTagBox);
        result = true;
    }
    if (has(kRunTagWaterColumn) && withMonkey && n <= -0.8f) {
        playSoundEffect("glassIsLan_pou_rate");
        m->bounceUp();
        result = true;
    }
    // A one-way floor: it holds only a monkey that comes down on it nearly upright and is not
    // diving. A jump from below gives a positive n and passes, and a dive is told to fall on
    // through.
    if (has(kRunTagSkyGround) && withMonkey) {
        if (m->state() != RunnerMonkey::kDiving && n <= -0.99f) {
            m->landOn(kRunTagGround);
            showSkyGroundHints();
            result = true;
        } else {
            if (m->state() == RunnerMonkey::kDiving && n <= -0.99f) m->fallThrough();
            result = false;
        }
    }
    if (has(kRunTagBarrel) && withMonkey) {
        playSoundEffect("glassIsLan_ass_beautiful");
        if (auto* o = object(kRunTagBarrel)) o->onMonkeyContact(m);
    }
    // From -1 to -0.9 the monkey lands on top; between -0.9 and 0.9 it hits the side and the box
    // reacts without blocking it. A hit from straight below matches neither case and passes.
    if (has(kRunTagBox) && withMonkey) {
        if (n <= -0.9f && n >= -1.0f) {
            m->landOn(kRunTagBox);
            result = true;
        } else if (n > -0.9f && n < 0.9f) {
            playSoundEffect("glassIsLan_ass_beautiful");
            if (auto* o = object(kRunTagBox)) o->onMonkeyContact(m);
            result = false;
        }
    }
    // Ground is solid from every side, but only a nearly level touch counts as a landing.
    if (has(kRunTagGround) && withMonkey) {
        if (n <= -0.98f) m->landOn(kRunTagGround);
        result = true;
    }
    if (has(kRunTagShield) && withMonkey) {
        playSoundEffect("glassIsLan_nic_inorder");
        if (auto* o = object(kRunTagShield)) o->onMonkeyContact(m);
        m->startShield();
        result = false;
    }
    if (has(kRunTagBird) && withMonkey) {
        playSoundEffect("glassIsLan_com_mark");
        if (auto* o = object(kRunTagBird)) o->onMonkeyContact(m);
        m->startBirdRide();
        result = false;
    }
    if (has(kRunTagMagnet)) {
        playSoundEffect("glassIsLan_exc_postcard");
        if (auto* o = object(kRunTagMagnet)) o->onMonkeyContact(m);
        m->startMagnet();
        result = false;
    }
    if (has(kRunTagBanana)) {
        if (withMonkey) collectBanana(node(kRunTagBanana), false);
        else if (has(kRunTagMagnetZone)) collectBanana(node(kRunTagBanana), true);
        result = false;
    }
    // The trigger is tested first and only wakes the stone. Ground carries it, and the monkey can
    // trip over it from any direction.
    if (has(kRunTagRollingStone)) {
        auto* stone = object(kRunTagRollingStone);
        if (has(kRunTagTrigger)) {
            if (stone) stone->onTriggered();
            playSoundEffect("glassIsLan_ded_task");
        } else if (has(kRunTagGround) || has(kRunTagSkyGround)) {
            if (stone) stone->onGroundContact();
            result = true;
        } else if (withMonkey) {
            if (m->dieByTrip()) onMonkeyDied("glassIsLan_see_cool");
            result = false;
        }
    }
    for (int creature : {kRunTagWoman, kRunTagSnake, kRunTagDinosaur}) {
        if (!has(creature)) continue;
        auto* o = object(creature);
        if (has(kRunTagTrigger)) {
            if (o) o->onTriggered();
        } else if (has(kRunTagBarrel) || has(kRunTagBox)) {
            if (o) o->turnAround();
            result = false;
        } else if (has(kRunTagGround) || has(kRunTagSkyGround)) {
            // No monkey is in this pair, so the sign of n depends on which body came first, and
            // both signs count as level floor. Steeper contacts let the creature through.
            if (n <= -0.99f || n > 0.99f) result = true;
        } else if (withMonkey) {
            // A stomp has to be almost exactly from above, within about 2.6 degrees. Any other
            // touch is a trip, which opens the revive popup only if the monkey accepts the death.
            if (n <= -0.999f) {
                m->bounceUp();
                if (o) o->onStompedByMonkey();
                playSoundEffect("glassIsLan_asy_checked");
                result = true;
            } else {
                if (m->dieByTrip()) onMonkeyDied("glassIsLan_see_cool");
                result = false;
            }
        }
    }
    if (has(kRunTagFish)) {
        auto* o = object(kRunTagFish);
        if (has(kRunTagTrigger)) {
            if (o) o->onTriggered();
        } else if (!withMonkey) {
            if (has(kRunTagTurtle) && (has(kRunTagGround) || has(kRunTagSkyGround))) {
                if (auto* t = object(kRunTagTurtle)) t->onGroundContact();
                result = true;
            }
        } else {
            // No normal is tested here, so a fish cannot be stomped like the creatures above.
            if (m->dieByFish()) onMonkeyDied("glassIsLan_see_cool");
            result = false;
        }
    }
    if (has(kRunTagTreeStump) && withMonkey) {
        if (n <= -0.999f) {
            m->landOn(kRunTagBox);
            result = true;
        } else {
            // A positive nx means that the stump lies ahead, to the monkey's right. Brushing it
            // from its far side does no harm.
            if (nx > 0 && m->dieByRock()) onMonkeyDied("yardhappy");
            result = false;
        }
    }
    if (has(kRunTagStaticStone) && withMonkey) {
        // The stone kills under the same front-hit rule but stays solid in every case. On its top
        // nx is about 0, so the monkey stands there unhurt.
        if (nx > 0 && m->dieByRock()) onMonkeyDied("yardhappy");
        result = true;
    }
    if (has(kRunTagPendulum) && withMonkey) {
        m->setHanging(true);
        if (auto* o = object(kRunTagPendulum)) o->onMonkeyContact(m);
        playSoundEffect("glassIsLan_tea_off");
        result = false;
    }
    if (has(kRunTagSlippy) && withMonkey) {
        playSoundEffect("glassIsLan_com_bearborn");
        // The slowdown lasts until onRunContactSeparate sees the same pair part, so the two must
        // stay matched.
        RunProgressBar::slowTrack();
        result = false;
    }
    if (has(kRunTagWater) && withMonkey) {
        // Further contacts with the water do nothing once dieInWater returns false, so the popup
        // and the splash are not repeated.
        if (m->dieInWater()) {
            onMonkeyDied("glassIsLan_ref_manager");
            m->playWaterSplash();
        }
        result = false;
    }
    if (has(kRunTagTurtle)) {
        auto* o = object(kRunTagTurtle);
        if (withMonkey) {
            // The turtle holds the monkey only when stepped on from above; from the side or below
            // the monkey passes through it without dying.
            result = false;
            if (n <= -0.999f) {
                m->standOnTurtle();
                if (o) o->onMonkeyContact(m);
                result = true;
            }
        } else if (has(kRunTagGround)) {
            if (o) o->onGroundContact();
            result = true;
        }
    }
    return result;
}

// Slippery ground is the only contact whose end matters. A run that is no longer current must not
// restore the speed, because the track state belongs to the new run.
void RunGameLayer::onRunContactSeparate(const engine::PhysicsContact& c) {
    if (!bar_ || !bar_->isCurrent()) return;
    const int ta = tagOf(c.nodeA), tb = tagOf(c.nodeB);
    if ((ta == kRunTagMonkey && tb == kRunTagSlippy) || (tb == kRunTagMonkey && ta == kRunTagSlippy))
        RunProgressBar::restoreTrackSpeed();
}

}  // namespace game
