// Timeline of a scene file: plays frame ranges at 60 frames a second and applies keyframes to nodes.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/actions/action.h"
#include "engine/scenefiles/scene_desc.h"

namespace engine {

// Tag a timeline carries when it runs on a node, so it can be found again (timelineOf).
constexpr int kTimelineActionTag = 0x7117e11e;

class Timeline : public Action {
public:
    static constexpr int kFramesPerSecond = 60;

    // A timeline over the file's keyframes; it acts once it runs on a node (node->runAction).
    static RefPtr<Timeline> create(std::shared_ptr<const SceneDesc> scene);
    explicit Timeline(std::shared_ptr<const SceneDesc> scene);

    // Shows frame from at once, then one frame each 1/60 s up to to. Once: stops at to and calls the
    // end callback. Looping: after to comes from again, the end callback each time to is reached.
    // to is kept at or above from.
    void gotoFrameAndPlay(int from, int to, bool loop);
    // From `from` to the last frame of the file.
    void gotoFrameAndPlay(int from, bool loop = true);
    // Shows frame and holds there.
    void gotoFrameAndPause(int frame);
    void pause();
    void resume();
    bool isPlaying() const { return playing_; }
    bool isLooping() const { return loop_; }
    int getCurrentFrame() const { return current_; }
    int getStartFrame() const { return from_; }
    int getEndFrame() const { return to_; }
    // The file's last frame.
    int getDuration() const;
    // Multiplies the 60 frames a second; 0 or less holds.
    void setTimeSpeed(float speed) { speed_ = speed; }
    float getTimeSpeed() const { return speed_; }

    // Called when the end frame is reached (once, or at every loop). May start another range.
    void setLastFrameCallFunc(std::function<void()> fn) { onEnd_ = std::move(fn); }
    void clearLastFrameCallFunc() { onEnd_ = nullptr; }
    // Called with the event name and frame for every frame event the playhead reaches.
    void setFrameEventCallFunc(std::function<void(const std::string&, int)> fn) { onEvent_ = std::move(fn); }

    // Action interface: the timeline never finishes by itself; it lives as long as its node.
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }

    const SceneDesc& scene() const { return *scene_; }

private:
    void show(int frame, bool fireEvents);
    void apply(int frame);
    bool advanceOneFrame();  // false when a callback restarted or stopped the playhead

    std::shared_ptr<const SceneDesc> scene_;
    int from_ = 0, to_ = 0, current_ = 0;
    bool loop_ = false, playing_ = false;
    bool positioned_ = false;  // a goto has set the frame; until then running on a node changes nothing
    float speed_ = 1;
    double pending_ = 0;       // frames accumulated and not yet shown
    unsigned generation_ = 0;  // bumped by every play/goto so a callback's restart ends the old step
    std::function<void()> onEnd_;
    std::function<void(const std::string&, int)> onEvent_;
};

// The timeline running on node (the one of its scene file or one run on it), or null.
Timeline* timelineOf(const Node* node);

}  // namespace engine
