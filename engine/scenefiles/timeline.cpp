// Timeline playhead and keyframe application.
#include "engine/scenefiles/timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/node.h"

namespace engine {
namespace {

// Float sums of 1/60 s steps fall a hair short of whole frames.
constexpr double kFrameSlack = 1e-3;

// Value of a track at a frame, linear between keys unless stepped. Keys must be non-empty and
// sorted by frame. With keys 10 -> 0 and 20 -> 100, frame 13 gives t = 0.3 and the value 30;
// stepped it stays 0 until frame 20.
float valueAt(const std::vector<KeyFrame>& keys, int frame, bool second, bool stepped) {
    auto pick = [second](const KeyFrame& k) { return second ? k.b : k.a; };
    // Outside the keys the nearest end value holds. These two returns also ensure that the search
    // below finds a key with another one before it.
    if (frame <= keys.front().frame) return pick(keys.front());
    if (frame >= keys.back().frame) return pick(keys.back());
    auto next = std::upper_bound(keys.begin(), keys.end(), frame, [](int f, const KeyFrame& k) { return f < k.frame; });
    auto prev = next - 1;
    if (stepped || next->frame == prev->frame) return pick(*prev);
    float t = float(frame - prev->frame) / float(next->frame - prev->frame);
    return pick(*prev) + (pick(*next) - pick(*prev)) * t;
}

}  // namespace

RefPtr<Timeline> Timeline::create(std::shared_ptr<const SceneDesc> scene) {
    if (!scene) return nullptr;
    return RefPtr<Timeline>(new Timeline(std::move(scene)));
}

Timeline::Timeline(std::shared_ptr<const SceneDesc> scene) : scene_(std::move(scene)) {
    setTag(kTimelineActionTag);
    to_ = getDuration();
}

int Timeline::getDuration() const { return scene_->timeline.frames; }

void Timeline::gotoFrameAndPlay(int from, int to, bool loop) {
    // Clamping to from_ turns a reversed range into a single frame: 50 to 20 plays 50 to 50. The
    // end may lie past the file's last frame, where the last keys simply hold.
    from_ = std::clamp(from, 0, SceneLimits::kMaxFrame);
    to_ = std::clamp(to, from_, SceneLimits::kMaxFrame);
    loop_ = loop;
    playing_ = true;
    pending_ = 0;
    ++generation_;
    positioned_ = true;
    // Jumping to a frame does not fire its events; only playing onto it does.
    show(from_, false);
}

void Timeline::gotoFrameAndPlay(int from, bool loop) { gotoFrameAndPlay(from, std::max(from, getDuration()), loop); }

void Timeline::gotoFrameAndPause(int frame) {
    frame = std::clamp(frame, 0, SceneLimits::kMaxFrame);
    from_ = frame;
    // The old end and loop flag are kept so resume() can play on: after a 0 to 60 range, holding
    // at 20 and resuming runs up to 60.
    to_ = std::max(to_, frame);
    playing_ = false;
    pending_ = 0;
    ++generation_;
    positioned_ = true;
    show(frame, false);
}

void Timeline::pause() { playing_ = false; }

void Timeline::resume() {
    // A finished once-play stays finished; resuming it would only call the end callback again.
    if (!loop_ && current_ >= to_) return;
    playing_ = true;
}

void Timeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // Covers a goto made before the timeline had a node to act on.
    if (positioned_) apply(current_);
}

void Timeline::step(float dt) {
    // Written as !(dt > 0) so that a NaN is turned away too.
    if (!playing_ || speed_ <= 0 || !(dt > 0)) return;
    RefPtr<Timeline> keep(this);  // a callback may stop this action or remove its node
    pending_ += double(dt) * kFramesPerSecond * speed_;
    // A long step is played frame by frame so no event is skipped: 0.05 s at speed 1 shows three
    // frames. The slack may leave pending_ slightly below zero, which carries over and prevents
    // drift.
    while (playing_ && pending_ >= 1 - kFrameSlack) {
        pending_ -= 1;
        if (!advanceOneFrame()) return;
    }
}

bool Timeline::advanceOneFrame() {
    const unsigned gen = generation_;
    if (current_ >= to_) {
        if (!loop_) {
            playing_ = false;
            if (onEnd_) onEnd_();
            return false;
        }
        // Wrapping uses up a frame of its own: a 0 to 2 loop shows 0, 1, 2, 0 and so repeats after
        // three frames.
        show(from_, true);
        if (from_ == to_ && onEnd_) onEnd_();
        return gen == generation_;
    }
    show(current_ + 1, true);
    // An event callback may have chosen a new range, and the end check below must not be run
    // against that one.
    if (gen != generation_) return false;
    if (current_ >= to_) {
        // Cleared before the callback, so a range started inside it keeps playing.
        if (!loop_) playing_ = false;
        if (onEnd_) {
            auto fn = onEnd_;  // the callback may replace itself
            fn();
        }
    }
    return gen == generation_ && playing_;
}

void Timeline::show(int frame, bool fireEvents) {
    // Set before the events fire, so a callback reading getCurrentFrame() sees the frame being
    // shown.
    current_ = frame;
    apply(frame);
    if (!fireEvents || !onEvent_) return;
    const auto& events = scene_->timeline.events;
    // The binary search relies on the events being sorted by frame.
    auto it = std::lower_bound(events.begin(), events.end(), frame,
                               [](const FrameEventDesc& e, int f) { return e.frame < f; });
    const unsigned gen = generation_;
    for (; it != events.end() && it->frame == frame && gen == generation_; ++it) onEvent_(it->name, frame);
}

void Timeline::apply(int frame) {
    if (!target_) return;
    for (const auto& track : scene_->timeline.tracks) {
        // An empty path means the target itself. Paths are resolved anew at each applied frame, so
        // no node pointers are kept that could go stale.
        Node* node = track.node.empty() ? target_ : target_->getChildByPath(track.node);
        if (!node) continue;  // a timeline run on another layout may lack some nodes
        const auto& k = track.keys;
        switch (track.property) {
        case TrackProperty::Position:
            node->setPosition(valueAt(k, frame, false, false), valueAt(k, frame, true, false));
            break;
        case TrackProperty::Scale:
            node->setScale(valueAt(k, frame, false, false), valueAt(k, frame, true, false));
            break;
        case TrackProperty::Rotation:
            node->setRotation(valueAt(k, frame, false, false));
            break;
        case TrackProperty::Opacity:
            node->setOpacity(static_cast<std::uint8_t>(std::lround(std::clamp(valueAt(k, frame, false, false), 0.0f, 255.0f))));
            break;
        case TrackProperty::Visible:
            // Visibility is stepped: it switches on a key's frame and is not blended between keys.
            node->setVisible(valueAt(k, frame, false, true) > 0.5f);
            break;
        }
    }
}

Timeline* timelineOf(const Node* node) {
    if (!node) return nullptr;
    return dynamic_cast<Timeline*>(node->getActionByTag(kTimelineActionTag));
}

}  // namespace engine
