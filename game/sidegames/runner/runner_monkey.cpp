// The runner monkey: touches to jumps, glides and dives; poses, timers, checkpoints and deaths.
#include "game/sidegames/runner/runner_monkey.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/fx/skeleton_node.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/physics/physics_body.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/scene_loader.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/sidegames/runner/run_game_layer.h"
#include "game/sidegames/runner/run_kinds.h"
#include "game/sidegames/runner/run_progress_bar.h"
#include "game/sidegames/runner/run_revive_state.h"
#include "game/sidegames/runner/run_screen_hooks.h"

namespace game {

using engine::Vec2;

namespace {
// Turns touches, hits and elapsed time into the monkey's state, velocity and pose.
// bindMonkeyToLayout() has to run first: it equips the layout's holder node with body, animations
// and touch listener, and hangs this object under it. The moves set state_ at once, while update()
// runs the timers and handles gliding, falling, checkpoints and the walk to the finish. The look
// comes from two sources, timeline frames and a skeleton pose, so a move that leaves a pose must
// hide the skeleton. Velocities set here are vertical because the track does the scrolling.
constexpr float kHoldDelay = 0.1f;
constexpr float kDiveDrop = 50, kDiveSideways = 30;
constexpr float kFallSpeed = -500, kGlideStart = -20;
}  // namespace

engine::RefPtr<RunnerMonkey> RunnerMonkey::create() { return engine::RefPtr<RunnerMonkey>(new RunnerMonkey()); }

engine::PhysicsBody* RunnerMonkey::body() const { return holder_ ? holder_->getPhysicsBody() : nullptr; }

void RunnerMonkey::setVelocity(Vec2 v) {
    // The body is missing before binding and after a fish death, and setting a velocity then does
    // nothing.
    if (auto* b = body()) b->setVelocity(v);
}

Vec2 RunnerMonkey::velocity() const { return body() ? body()->getVelocity() : Vec2{}; }

bool RunnerMonkey::bindMonkeyToLayout(engine::Node* holder, RunGameLayer* layer) {
    if (!holder) return false;
    holder_ = holder;
    layer_ = layer;
    holder->setTag(kRunTagMonkey);

    auto body = engine::PhysicsBody::createCircle(kBodyRadius, {1, 0, 1}, {0, 56});
    body->setMass(0.1f);
    body->setCategoryBitmask(kRunBodyMonkey);
    body->setContactTestBitmask(0x76);
    body->setCollisionBitmask(engine::kPhysicsAllBits);
    // Without this the round body would roll along the ground and turn the whole monkey with it.
    body->setRotationEnable(false);
    holder->setPhysicsBody(body);

    if (auto t = engine::loadTimeline(poolString(runpool::kMonkeyTimeline))) {
        holder->runAction(t);
        timeline_ = t.get();
    }
    if (auto s = engine::SkeletonNode::create("wit_skirt/wit_placeholder/monkey.skel", "wit_skirt/wit_placeholder/monkey.atlas")) {
        s->setVisible(false);
        holder->addChild(s.get(), 0);
        skeleton_ = s.get();
    }
    shield_ = holder->getChildByName(poolString(runpool::kMonkeyShield));
    if (shield_) {
        shield_->setVisible(false);
        // The layout's own children of the shield node make way for the skeleton added below.
        shield_->removeAllChildren();
        if (auto s = engine::SkeletonNode::create("wit_skirt/wit_skate/shield.skel", "wit_skirt/wit_skate/shield.atlas")) {
            s->setAnimation(0, "animation", true);
            s->setPosition({10, -10});
            shield_->addChild(s.get());
        }
    }
    magnet_ = holder->getChildByName(poolString(runpool::kMonkeyMagnet));
    if (magnet_) {
        magnet_->setVisible(false);
        if (auto t = engine::loadTimeline(poolString(runpool::kMonkeyMagnetTimeline))) {
            magnet_->runAction(t);
            t->gotoFrameAndPlay(0, 24, true);
        }
    }
    bodyPart_ = holder->getChildByName(poolString(runpool::kMonkeyBodyPart));
    if (auto b = engine::SkeletonNode::create("wit_skirt/wit_closed/bird.skel", "wit_skirt/wit_closed/bird.atlas")) {
        b->setAnimation(0, "fly_catch", true);
        b->setPosition({-8, 21});
        b->setVisible(false);
        holder->addChild(b.get());
        bird_ = b.get();
    }
    playFrames(0, 30, true);
    holder->addChild(this, 1, poolString(runpool::kMonkey));

    listener_ = engine::TouchListener::create();
    listener_->onTouchBegan = [this](engine::Touch* t) {
        touchBegan(t->getLocation());
        // Claims the touch, so that its moves and its end are delivered here too.
        return true;
    };
    listener_->onTouchMoved = [this](engine::Touch* t) { touchMoved(t->getLocation()); };
    listener_->onTouchEnded = [this](engine::Touch*) { touchEnded(); };
    listener_->onTouchCancelled = [this](engine::Touch*) { touchEnded(); };
    engine::TouchDispatcher::instance().addListener(listener_, this);
    scheduleUpdate();
    return true;
}

// ---- poses ----

void RunnerMonkey::playFrames(int from, int to, bool loop) {
    if (timeline_) timeline_->gotoFrameAndPlay(from, to, loop);
}

void RunnerMonkey::holdFrame(int frame) {
    if (timeline_) timeline_->gotoFrameAndPause(frame);
}

void RunnerMonkey::showPose(const char* animation, bool loop) {
    if (!skeleton_) return;
    skeleton_->setVisible(true);
    skeleton_->setAnimation(0, animation, loop);
}

void RunnerMonkey::hidePose() {
    if (skeleton_) skeleton_->setVisible(false);
}

// ---- moves ----

void RunnerMonkey::jump() {
    // The count sits in jump(), so bounces, letting go of a hold and the end of a bird ride count
    // like taps. Counting stops at 3, when the tap hint is done.
    if (runhooks::tapCount() <= 2 && layer_) {
        runhooks::addTaps(1);
        runhooks::refreshTutorial(layer_);
    }
    hidePose();
    playSoundEffect("glassIsLan_pre_marry");
    playFrames(0, 18, false);
    state_ = kJumping;
    if (bodyPart_) bodyPart_->runAction(engine::DelayTime::create(0.2667f));
}

void RunnerMonkey::landOn(int kind) {
    const bool ridingToGround = state_ == kRiding && kind == kRunTagGround;
    // Contacts are ignored while running, dead or riding, with one exception: a ride that touches
    // the ground turns into running. Riding into any other kind changes nothing.
    if ((state_ == kRunning || state_ == kDead || state_ == kRiding) && !ridingToGround) return;
    playFrames(0, 30, true);
    hidePose();
    state_ = kRunning;
    // Restarts the half second of steady running that update() wants before it saves a checkpoint.
    runningTime_ = 0;
}

void RunnerMonkey::setHanging(bool grab) {
    if (grab) {
        hanging_ = true;
        holdFrame(31);
        hidePose();
        state_ = kHanging;
        return;
    }
    hanging_ = false;
    jump();
    setVelocity({0, 600});
}

void RunnerMonkey::standOnTurtle() {
    state_ = kOnTurtle;
    holdFrame(31);
    showPose("stand", true);
}

void RunnerMonkey::bounceUp() {
    jump();
    setVelocity({0, 900});
}

void RunnerMonkey::bounceOnMushroom() {
    // The velocity has to be chosen before jump(), which sets state_ to kJumping and would hide
    // that the monkey was diving: 1682 from a dive, 1402 otherwise.
    setVelocity({0, state_ == kDiving ? 1682.0f : 1402.0f});
    jump();
}

void RunnerMonkey::fallThrough() {
    hidePose();
    state_ = kFalling;
    playFrames(35, 38, false);
}

void RunnerMonkey::dive() {
    // Works only in the air. Once state_ is kDiving, further moves of the same drag are turned
    // away here, so one swipe gives one dive.
    if (state_ != kJumping && state_ != kFalling && state_ != kGliding) return;
    state_ = kDiving;
    setVelocity({0, 200});
    hidePose();
    playFrames(35, 38, false);
    // A dive finishes the swipe hint only after the taps are done, which keeps the hints in order.
    if (runhooks::tapCount() > 2 && !runhooks::swipeDone()) {
        runhooks::finishSwipe();
        if (layer_) runhooks::refreshTutorial(layer_);
    }
}

// ---- timers ----

void RunnerMonkey::startShield(float seconds) {
    // Time adds up: 3 s left plus a new 5 s gives 8 s. The magnet does the same, while a bird ride
    // restarts at its full time.
    shieldTime_ += seconds;
    if (shield_) shield_->setVisible(true);
}

void RunnerMonkey::startMagnet() {
    magnetTime_ += kTimerSeconds;
    if (!magnet_) return;
    magnet_->setVisible(true);
    magnet_->setTag(kRunTagMagnetZone);
    // The reference keeps the node alive until the delayed call runs.
    engine::RefPtr<engine::Node> zone(magnet_);
    magnet_->runAction(engine::Sequence::create(engine::DelayTime::create(0.05f), engine::CallFunc::create([zone] {
                                                    // A second magnet picked up during the first finds
                                                    // the zone's body in place and only extends the
                                                    // time.
                                                    if (zone->getPhysicsBody()) return;
                                                    auto b = engine::PhysicsBody::createCircle(439);
                                                    b->setDynamic(false);
                                                    b->setCategoryBitmask(kRunBodyMagnetZone);
                                                    b->setContactTestBitmask(kRunBodyItem);
                                                    b->setCollisionBitmask(kRunBodyItem);
                                                    zone->setPhysicsBody(b);
                                                })));
}

void RunnerMonkey::startBirdRide() {
    rideTime_ = kTimerSeconds;
    state_ = kRiding;
    setVelocity({0, kRideLift});
    holdFrame(85);
    hidePose();
    if (bird_) bird_->setVisible(true);
}

// ---- hits ----

bool RunnerMonkey::shieldAbsorbsHit() {
    // One hit uses up the whole shield, however much time is left. While a revive is pending the
    // hit is absorbed too, but the shield is not spent.
    if (shieldTime_ > 0 && !RunReviveState::revivePending()) {
        shieldTime_ = 0;
        // Hidden here because update() no longer touches the shield once its time is 0.
        if (shield_) shield_->setVisible(false);
        playSoundEffect("glassIsLan_net_exception");
        // A function rather than one shared action, since each node needs its own instance. Ten
        // rounds of 0.1 + 0.1 s blink for 2 s.
        auto blink = [] {
            return engine::Repeat::create(
                engine::Sequence::create(engine::FadeTo::create(0.1f, 128), engine::FadeTo::create(0.1f, 255)), 10);
        };
        if (bodyPart_) bodyPart_->runAction(blink());
        if (skeleton_) skeleton_->runAction(blink());
        return true;
    }
    return RunReviveState::revivePending();
}

void RunnerMonkey::die(const char* pose, bool loop) {
    state_ = kDead;
    holdFrame(31);
    showPose(pose, loop);
}

bool RunnerMonkey::dieByTrip() {
    // The order matters: canDie() comes first, so a hit that cannot kill does not use up the
    // shield.
    if (!canDie() || shieldAbsorbsHit()) return false;
    die("lose_trip", false);
    return true;
}

bool RunnerMonkey::dieByRock() {
    if (!canDie() || shieldAbsorbsHit()) return false;
    die("lose_rock", true);
    return true;
}

bool RunnerMonkey::dieByFish() {
    if (!canDie() || shieldAbsorbsHit()) return false;
    // Picks the frame from the state before the hit, so it must come before state_ becomes kDead.
    holdFrame(state_ == kJumping ? 18 : 5);
    hidePose();
    state_ = kDead;
    engine::RefPtr<engine::Node> holder(holder_);
    runAction(engine::Sequence::create(engine::DelayTime::create(0.05f), engine::CallFunc::create([holder] {
                                           // Without its body the holder is moved by the jump
                                           // action alone, with no physics working against it as
                                           // it drops off the screen.
                                           holder->setPhysicsBody(nullptr);
                                           holder->runAction(engine::JumpBy::create(1.5f, {0, -1000}, 500, 1));
                                       })));
    return true;
}

bool RunnerMonkey::dieInWater() {
    // No shield check here: water kills a shielded monkey as well and leaves the shield time
    // alone.
    if (!canDie()) return false;
    state_ = kDead;
    return true;
}

void RunnerMonkey::playWaterSplash() {
    if (!layer_ || !holder_) return;
    auto loaded = engine::loadSceneWithTimeline(poolString(runpool::kSplashLayout));
    if (!loaded) return;
    // The splash belongs to the layer, not the holder, so the monkey's position is converted
    // through world space into the layer's own.
    loaded.root->setPosition(layer_->convertToNodeSpace(holder_->convertToWorldSpaceAR({0, 0})));
    layer_->addChild(loaded.root.get());
    loaded.timeline->gotoFrameAndPlay(0, 45, false);
    // 45 frames at 60 per second last 0.75 s, so the node goes as the animation ends.
    loaded.root->runAction(engine::Sequence::create(engine::DelayTime::create(0.75f), engine::RemoveSelf::create()));
}

// ---- touch ----

void RunnerMonkey::touchBegan(Vec2 point) {
    touchStart_ = point;
    drag_ = {};
    if (state_ == kRunning || state_ == kOnTurtle) {
        jump();
        setVelocity({0, kTapLift});
    }
    // Set in every state, so a finger put down in mid-air can start a glide too.
    holding_ = true;
    holdStart_ = runTime_;
    if (state_ == kRiding) setVelocity({0, kRideLift});
}

void RunnerMonkey::touchMoved(Vec2 point) {
    drag_ = point - touchStart_;
    // A drag of (10, -60) dives; (40, -60) is too slanted and (0, -50) just too short, as both
    // tests are strict.
    if (drag_.y < -kDiveDrop && std::fabs(drag_.x) < kDiveSideways) dive();
}

void RunnerMonkey::touchEnded() {
    drag_ = {};
    // A glide does not end at once: state_ stays kGliding until the monkey lands, dives or falls
    // faster than 500.
    holding_ = false;
    holdActive_ = false;
}

// ---- frame ----

void RunnerMonkey::update(float dt) {
    // A run fading out under the next one stands still; the shared track state is the new run's.
    if (!layer_ || !layer_->progressBar() || !layer_->progressBar()->isCurrent()) return;
    runTime_ += dt;
    engine::PhysicsBody* b = body();
    // Read once for the frame, so the glide and fall tests below do not see velocities set in
    // between.
    const float vy = b ? b->getVelocity().y : 0;

    if (shieldTime_ > 0) {
        shieldTime_ = std::max(0.0f, shieldTime_ - dt);
        // Hanging hides the shield, but its time keeps running.
        if (shield_) shield_->setVisible(shieldTime_ > 0 && !hanging_);
    }
    if (magnetTime_ > 0) {
        magnetTime_ = std::max(0.0f, magnetTime_ - dt);
        if (magnet_) {
            if (magnetTime_ <= 0) {
                magnet_->setVisible(false);
                // Ends the zone's contacts and lets the next startMagnet() give it a new body.
                magnet_->setPhysicsBody(nullptr);
            } else {
                magnet_->setVisible(!hanging_);
            }
        }
    }
    if (rideTime_ > 0) {
        rideTime_ = std::max(0.0f, rideTime_ - dt);
        if (rideTime_ <= 0) {
            jump();
            setVelocity({0, kRideLift});
        }
    }
    // Repeated each frame, because gravity would otherwise pull the hanging monkey down.
    if (state_ == kHanging) setVelocity({0, 0});
    // The small tolerance lets a hold count on time when the summed frame times fall a hair short
    // of 0.1.
    if (holding_ && !holdActive_ && runTime_ - holdStart_ >= kHoldDelay - 1e-4f) holdActive_ = true;

    if (state_ == kRunning) {
        runningTime_ += dt;
        // One checkpoint for each unbroken stretch of running; leaving the state arms it again.
        // The value passed is half a second of scrolling, at full speed -502.33 * 0.5 = -251.16.
        if (runningTime_ > 0.5f && !checkpointTaken_ && layer_) {
            checkpointTaken_ = true;
            layer_->saveCheckpoint(RunProgressBar::speed() * 0.5f);
        }
        // The odd half of the cycle runs from 0.286 to 0.571 s, then from 0.857 to 1.143 s. Each
        // window is shorter than the 0.29 s gap, so it gives at most one step sound.
        if (static_cast<int>(runningTime_ * 3.5f) % 2 == 1 && runTime_ - lastStepSound_ > 0.29f) {
            lastStepSound_ = runTime_;
            playSoundEffect("glassIsLan_liv_france");
        }
    } else {
        runningTime_ = 0;
        checkpointTaken_ = false;
    }

    if (holdActive_ && state_ != kDiving) {
        // Caps the falling speed while the finger is held; a dive is exempt and drops freely.
        if (b && vy < kGlideFall) b->setVelocity({b->getVelocity().x, kGlideFall});
        // A glide starts just past the top of a jump: at -10 the jump pose stays, at -30 the glide
        // begins. As state_ changes here, each glide is counted once.
        if ((state_ == kJumping || state_ == kFalling) && vy < kGlideStart) {
            state_ = kGliding;
            holdFrame(31);
            showPose("gliding2", true);
            if (runhooks::tapCount() > 2 && runhooks::swipeDone() && runhooks::holdCount() <= 2) {
                runhooks::addHolds(1);
                if (layer_) runhooks::refreshTutorial(layer_);
            }
        }
    } else if ((state_ == kJumping || state_ == kGliding) && vy < kFallSpeed) {
        hidePose();
        state_ = kFalling;
        playFrames(35, 38, false);
    }

    if (RunProgressBar::reachedGoal() && holder_ && state_ != kDead) finish(dt);

    if (bird_ && state_ != kRiding) bird_->setVisible(false);
    // Returns to the running loop if the timeline still stands on a frame from another move.
    if (state_ == kRunning && timeline_ && timeline_->getCurrentFrame() > 30) playFrames(0, 30, true);
}

void RunnerMonkey::finish(float dt) {
    const float goal = RunProgressBar::screenWidth() - static_cast<float>(RunProgressBar::kFinishMargin);
    const float x = holder_->getPositionX();
    if (x < goal) {
        // kSpeed is negative, so the minus sign moves the monkey right at the track's normal pace,
        // about 8.4 units in 1/60 s. On a 1280 wide screen min() stops it exactly at 1080, and the
        // next frame goes on to the win.
        holder_->setPositionX(std::min(goal, x + dt * -RunProgressBar::kSpeed));
        return;
    }
    if (winShown_) return;
    // update() keeps calling finish() after the goal, so this flag makes sure the layer is told
    // only once.
    winShown_ = true;
    showPose("stand", true);
    holdFrame(31);
    state_ = kFinished;
    if (layer_) layer_->onMonkeyFinished();
}

}  // namespace game
