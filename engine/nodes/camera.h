// Camera: a scene's eye, a 3D position that side games move during play (a node so actions run on it).
#pragma once
#include "engine/actions/interval_actions.h"
#include "engine/nodes/node.h"

namespace engine {

class Camera : public Node {
public:
    static RefPtr<Camera> create();
    // The eye of a 60-degree view that shows the whole design area, over its centre.
    static Vec3 defaultPosition();
    const char* typeName() const override { return "Camera"; }

    Vec3 getPosition3D() const { return position3D_; }
    void setPosition3D(Vec3 p) { position3D_ = p; }

private:
    Vec3 position3D_ = defaultPosition();
};

// Moves a camera's 3D position to a point over the duration (other targets are left alone).
class MoveCameraTo : public ActionInterval {
public:
    static RefPtr<MoveCameraTo> create(float duration, Vec3 position);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    MoveCameraTo(float d, Vec3 end) : ActionInterval(d), end_(end) {}
    Vec3 end_, start_;
};

}  // namespace engine
