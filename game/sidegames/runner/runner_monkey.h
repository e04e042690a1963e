// The player's monkey in a run: touches, its state machine, poses, timers and deaths.
#pragma once
#include "engine/nodes/node.h"

namespace engine {
class PhysicsBody;
class SkeletonNode;
class Timeline;
class TouchListener;
}  // namespace engine

namespace game {

class RunGameLayer;

// The constructor is private, so a monkey is made through create(), which hands back a RefPtr. The
// holder and the layer arrive later through bindMonkeyToLayout(); until something sets them, the
// pointer fields keep their null defaults.
class RunnerMonkey : public engine::Node {
public:
    // state() returns these as a plain int, so a caller may compare bare numbers. Keep the values
    // fixed and add new states at the end.
    enum State {
        kRunning = 0,
        kOnTurtle = 1,
        kJumping = 2,
        kFalling = 3,
        kGliding = 4,
        kDead = 5,
        kHanging = 6,
        kRiding = 7,
        kFinished = 8,
        kDiving = 9,
    };
    static constexpr float kBodyRadius = 50;
    static constexpr float kTapLift = 990;
    static constexpr float kRideLift = 700;
    static constexpr float kGlideFall = -90;
    static constexpr float kTimerSeconds = 10;

    static engine::RefPtr<RunnerMonkey> create();
    const char* typeName() const override { return "RunnerMonkey"; }

    bool bindMonkeyToLayout(engine::Node* holder, RunGameLayer* layer);

    void jump();
    void landOn(int kind);
    void setHanging(bool grab);
    void standOnTurtle();
    void bounceUp();
    void bounceOnMushroom();
    // Diving through sky ground: falling from here.
    void fallThrough();
    bool shieldAbsorbsHit();
    bool dieByTrip();
    bool dieByRock();
    bool dieByFish();
    // Water takes no shield; false when the monkey was already dead or finished.
    bool dieInWater();
    void startShield(float seconds = kTimerSeconds);
    void startMagnet();
    void startBirdRide();
    void dive();
    void playWaterSplash();

    // The monkey's own touch handling (its listener calls these).
    void touchBegan(engine::Vec2 point);
    void touchMoved(engine::Vec2 point);
    void touchEnded();

    void update(float dt) override;

    int state() const { return state_; }
    bool isHanging() const { return hanging_; }
    bool isHolding() const { return holdActive_; }
    float shieldTime() const { return shieldTime_; }
    float magnetTime() const { return magnetTime_; }
    float rideTime() const { return rideTime_; }
    float runTime() const { return runTime_; }
    engine::Node* holder() const { return holder_; }
    engine::PhysicsBody* body() const;
    engine::Node* magnetNode() const { return magnet_; }
    engine::SkeletonNode* skeleton() const { return skeleton_; }
    engine::Timeline* runTimeline() const { return timeline_; }
    void setVelocity(engine::Vec2 v);
    engine::Vec2 velocity() const;

private:
    RunnerMonkey() = default;
    void playFrames(int from, int to, bool loop);
    void holdFrame(int frame);
    void showPose(const char* animation, bool loop);
    void hidePose();
    void die(const char* pose, bool loop);
    void finish(float dt);
    // Shared test for deaths: states 5 and 8 are final and give false, while every other one,
    // kHanging and kRiding included, gives true. Shield time plays no part here, so it has to be
    // weighed separately.
    bool canDie() const { return state_ != kDead && state_ != kFinished; }

    engine::Node* holder_ = nullptr;
    RunGameLayer* layer_ = nullptr;
    engine::Timeline* timeline_ = nullptr;
    engine::SkeletonNode* skeleton_ = nullptr;
    engine::SkeletonNode* bird_ = nullptr;
    engine::Node* shield_ = nullptr;
    engine::Node* magnet_ = nullptr;
    engine::Node* bodyPart_ = nullptr;
    // The one member held by a RefPtr, so the monkey keeps its listener alive. The raw pointers
    // above add no reference of their own.
    engine::RefPtr<engine::TouchListener> listener_;
    int state_ = kRunning;
    // isHanging() answers from this flag and not from state_ == kHanging. Changing one does not
    // change the other, so code that touches either has to think of both.
    bool hanging_ = false;
    float shieldTime_ = 0, magnetTime_ = 0, rideTime_ = 0;
    // lastStepSound_ starts at -1, below the 0 that both clocks start from, so it differs from a
    // time of 0.
    float runTime_ = 0, runningTime_ = 0, lastStepSound_ = -1;
    bool checkpointTaken_ = false;
    // isHolding() reports holdActive_, not holding_; the two are separate flags.
    bool holding_ = false, holdActive_ = false;
    float holdStart_ = 0;
    engine::Vec2 touchStart_, drag_;
    bool winShown_ = false;
};

}  // namespace game
