// game-host: the desktop runner (for now: boots a director on a first scene, runs one frame, exits).
#include "engine/core/director.h"
#include "engine/nodes/scene.h"

int main() {
    auto& director = engine::Director::instance();
    director.setAnimationInterval(1.0 / 60.0);
    director.runWithScene(engine::Scene::create());
    director.tick(static_cast<float>(director.getAnimationInterval()));
    director.end();
    return 0;
}
