// Camera and its move action.
#include "engine/nodes/camera.h"

#include <cmath>

#include "engine/core/director.h"

namespace engine {

// Places the eye from the design size and moves it in a straight line: the action notes the start
// when it begins, then update sets the point for progress t.
RefPtr<Camera> Camera::create() { return makeRef<Camera>(); }

Vec3 Camera::defaultPosition() {
    const Size s = Director::instance().getWinSize();
    // Half the height over tan 30: a height of 640 gives 320 / 0.577, about 554.
    return {s.width / 2, s.height / 2, s.height / 2 / std::tan(degToRad(30))};
}

RefPtr<MoveCameraTo> MoveCameraTo::create(float d, Vec3 end) { return RefPtr<MoveCameraTo>(new MoveCameraTo(d, end)); }

void MoveCameraTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (auto* c = dynamic_cast<Camera*>(target)) start_ = c->getPosition3D();
}

void MoveCameraTo::update(float t) {
    auto* c = dynamic_cast<Camera*>(target_);
    if (c) c->setPosition3D(start_ + (end_ - start_) * t);
}

}  // namespace engine
