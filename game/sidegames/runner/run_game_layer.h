// The run's game layer: builds a level from its layouts and decides every contact of the run.
#pragma once
#include <string>

#include "engine/nodes/layer.h"

namespace engine {
class PhysicsWorld;
struct PhysicsContact;
class Scene;
}  // namespace engine

namespace game {

class RunnerMonkey;
class RunProgressBar;
class RunObstacle;

class RunGameLayer : public engine::Layer {
public:
    static constexpr float kGravity = -2940;
    static constexpr float kReviveTrackShift = 420;
    static constexpr float kReviveRaise = 70;
    static constexpr float kLowestCheckpointY = 90;
    static constexpr float kCatchDepth = 250;

    // Null (logged) when the run layout or the level does not build.
    static engine::RefPtr<RunGameLayer> create(engine::Scene* scene);
    ~RunGameLayer() override;
    const char* typeName() const override { return "RunGameLayer"; }

    int saveCheckpoint(float offset);
    void runReviveCountdown();
    bool onRunContactBegin(const engine::PhysicsContact& contact);
    void onRunContactSeparate(const engine::PhysicsContact& contact);

    // A death the monkey took: the track stops, the revive popup opens, the sound plays.
    void onMonkeyDied(const char* sound);
    // The monkey stands at the flag: the win popup over a snapshot of the run.
    void onMonkeyFinished();
    // Pushes a scene with a grey snapshot of the run and the popup over it.
    void pushOverSnapshot(engine::Node* popup);

    engine::Node* layout() const { return layout_.get(); }
    engine::Node* holder() const { return holder_; }
    RunnerMonkey* monkey() const { return monkey_; }
    RunProgressBar* progressBar() const { return bar_; }
    engine::Node* track() const;
    engine::Node* catchEdge() const { return catchEdge_; }
    engine::Scene* runScene() const { return scene_; }
    engine::PhysicsWorld* world() const;
    int runLevel() const { return runLevel_; }
    // How many kinds the groups built (tests and the runner).
    int builtKinds() const { return built_; }

private:
    RunGameLayer() = default;
    bool init(engine::Scene* scene);
    bool buildGroups();
    bool bindGroupChild(const std::string& group, engine::Node* child);
    void addCatchEdge();
    void collectBanana(engine::Node* banana, bool byMagnet);
    void showSkyGroundHints();

    engine::RefPtr<engine::Node> layout_;
    engine::Node* holder_ = nullptr;
    RunnerMonkey* monkey_ = nullptr;
    RunProgressBar* bar_ = nullptr;
    engine::Node* catchEdge_ = nullptr;
    engine::Scene* scene_ = nullptr;
    engine::RefPtr<engine::PhysicsWorld> world_;
    int listener_ = 0;
    int runLevel_ = 1;
    int built_ = 0;
    int peel_ = 0;
};

// The run layout's object of a kind under a tagged node (the bridge of a piece), or null.
RunObstacle* runObjectOf(engine::Node* tagged, int tag);

}  // namespace game
