// The run's scene: a base scene with a world, the game layer, the HUD and the drag of marked bodies.
#pragma once
#include <map>

#include "engine/nodes/node.h"
#include "game/app/base_game_scene.h"

namespace engine {
class TouchListener;
class Touch;
}  // namespace engine

namespace game {

class RunGameLayer;

class RunScene : public BaseGameScene {
public:
    static constexpr int kDragBit = 0x80;
    static constexpr float kDragForcePerMass = 5000;

    const char* typeName() const override { return "RunScene"; }
    RunGameLayer* gameLayer() const { return layer_; }
    // Adds the revive popup as "LayerRunRevive", once.
    void showRunRevivePopup();

    bool dragBegan(engine::Touch* touch);
    void dragMoved(engine::Touch* touch);
    void dragEnded(engine::Touch* touch);

private:
    friend engine::RefPtr<RunScene> createRunScene();
    RunScene() = default;
    bool initRun();

    RunGameLayer* layer_ = nullptr;
    engine::RefPtr<engine::TouchListener> drag_;
    struct Drag {
        engine::RefPtr<engine::Node> handle;
        int joint = 0;
    };
    std::map<int, Drag> drags_;
};

// A new run scene for the run level of the stored stage, or null (logged) when it does not build.
engine::RefPtr<RunScene> createRunScene();

}  // namespace game
