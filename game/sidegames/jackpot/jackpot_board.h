// The jackpot drop board: a physics layer where a dropped ball bounces down into prize slots.
#pragma once
#include <cstdint>
#include <string>

#include "engine/base/math.h"
#include "engine/input/touch_listener.h"
#include "engine/nodes/layer.h"

namespace engine {
// Declares the board layer together with the state of a drop. The layer holds counted references
// to the physics world and a root node, and reaches the camera, buttons and skeletons through
// plain pointers. Button handlers, the contact callback, the tick and the prize award are public
// entry points, while flags and counters in the private part carry the drop's state between those
// calls. Instances come from create, because the constructor is private.
class Camera;
class PhysicsWorld;
class SkeletonNode;
struct PhysicsContact;
namespace ui {
class Button;
}
}  // namespace engine

namespace game {

// A base scene with a world (gravity (0, -500)) and the board; stores the show time.
engine::RefPtr<engine::Scene> createJackpotDropScene();

class JackpotDropScene : public engine::Layer {
public:
    static engine::RefPtr<JackpotDropScene> create(engine::PhysicsWorld* world, engine::Camera* camera);
    // With the body kept out of this header, the release of world_ is compiled where PhysicsWorld
    // can be a complete type; here it is only forward-declared.
    ~JackpotDropScene() override;
    const char* typeName() const override { return "JackpotDropScene"; }

    void onJackpotDropButton();
    void onJackpotVideoButton();
    void onJackpotBoostButton();
    void onJackpotBackButton();
    void onJackpotResultClose();
    bool onJackpotBallContact(const engine::PhysicsContact& contact);
    void jackpotBoardTick(float dt);
    void awardJackpotSlot(int kind);
    void onJackpotVideoWatched();
    void resetJackpotBall();
    void refreshJackpotTexts();
    void playJackpotConfetti();
    void showJackpotSideParticles();

    bool isBusy() const { return busy_; }
    bool prizeGiven() const { return prizeGiven_; }
    int resultKind() const { return resultKind_; }
    // The const covers the pointer, not the node, so a caller can still move or change the ball
    // through it.
    engine::Node* ball() const { return ball_; }
    engine::Node* board() const { return board_; }
    // The ball in the 1,280 layout's world (what the slot table reads).
    engine::Vec2 ballLayoutPosition() const;
    engine::SkeletonNode* boardSkeleton() const { return boardSkeleton_; }
    engine::SkeletonNode* boxSkeleton() const { return boxSkeleton_; }
    engine::SkeletonNode* videoSkeleton() const { return videoSkeleton_; }
    // The confetti's second half flies from here (the right edge, mirrored).
    engine::Node* mirroredHalf() const { return mirror_; }

private:
    JackpotDropScene() = default;
    bool init(engine::PhysicsWorld* world, engine::Camera* camera);
    void buildBodies();
    void buildGuest(engine::Node* holder);
    void buildSkeletons();
    void startDrop(bool charged);
    void refreshDropDisplays();
    void refreshVideoButton();
    void settleStuckBall(float dt);
    void playResult(int picture);
    void flyConfettiPiece(engine::Node* parent, int index);

    // The counted reference keeps the world alive for as long as this layer holds it; the camera
    // below gets no such hold.
    engine::RefPtr<engine::PhysicsWorld> world_;
    engine::Camera* camera_ = nullptr;
    engine::Vec3 cameraHome_;
    engine::RefPtr<engine::Node> root_;
    // These node pointers add no reference, so they stay valid only while something else, such as
    // a parent node, keeps the node alive.
    engine::Node* board_ = nullptr;
    engine::Node* ball_ = nullptr;
    engine::Node* box_ = nullptr;
    engine::Node* pegLights_ = nullptr;
    engine::Node* result_ = nullptr;
    engine::ui::Button* drop_ = nullptr;
    engine::ui::Button* back_ = nullptr;
    engine::ui::Button* video_ = nullptr;
    engine::ui::Button* boost_ = nullptr;
    engine::ui::Button* resultClose_ = nullptr;
    engine::Node* boostBar_ = nullptr;
    engine::Node* freeDisplay_ = nullptr;
    engine::Node* paidDisplay_ = nullptr;
    engine::Node* mirror_ = nullptr;
    engine::SkeletonNode* boardSkeleton_ = nullptr;
    engine::SkeletonNode* boxSkeleton_ = nullptr;
    engine::SkeletonNode* videoSkeleton_ = nullptr;
    engine::RefPtr<engine::TouchListener> swallow_;
    int listener_ = 0;
    bool busy_ = false;
    bool prizeGiven_ = false;
    bool caught_ = false;
    bool falling_ = false;
    // -1 lies outside the prize kinds 0..9. Zero could not mean "no result", since payJackpotPrize
    // grants an item for kind 0.
    int resultKind_ = -1;
    float boxX0_ = 0;
    float dropSeconds_ = 0;
    float restSeconds_ = 0;
};

}  // namespace game
