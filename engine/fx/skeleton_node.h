// Skeletal animation node: skeleton + atlas names, animations by name on tracks, queueing, time scale.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/nodes/node.h"

namespace engine {

// Our skeleton description (JSON, under the ".skel" names the game uses):
//   { "size": [120, 160], "animations": { "idle": 1.0, "appear": { "duration": 0.5 } } }
// Durations are seconds at time scale 1.
struct SkeletonDesc {
    Size size;
    std::unordered_map<std::string, float> durations;
};

std::shared_ptr<const SkeletonDesc> loadSkeletonDesc(const std::string& file);
std::shared_ptr<const SkeletonDesc> parseSkeletonDesc(std::string_view json, const std::string& file);

class SkeletonNode : public Node {
public:
    static constexpr int kMaxTracks = 8;
    // (track, animation name)
    using TrackListener = std::function<void(int, const std::string&)>;

    // Null and a log line when the skeleton file is missing or malformed. The atlas is recorded only.
    static RefPtr<SkeletonNode> create(const std::string& skeletonFile, const std::string& atlasFile, float scale = 1);
    SkeletonNode(std::shared_ptr<const SkeletonDesc> desc, std::string skeletonFile, std::string atlasFile, float scale);
    const char* typeName() const override { return "Skeleton"; }

    const std::string& getSkeletonFile() const { return skeletonFile_; }
    const std::string& getAtlasFile() const { return atlasFile_; }
    float getSkeletonScale() const { return skeletonScale_; }
    bool hasAnimation(std::string_view name) const;
    // Seconds at time scale 1; -1 when the skeleton has no such animation.
    float getAnimationDuration(std::string_view name) const;

    // Replaces the track's animation and empties its queue. False (logged) for an unknown name or track.
    bool setAnimation(int track, const std::string& name, bool loop);
    // Queues after the last queued (or current) entry: it starts delay seconds after that entry's start,
    // or, for delay <= 0, when that entry has played once plus delay. An idle track starts it at once.
    bool addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    void clearTrack(int track);
    void clearTracks();

    // Name of the track's current animation ("" when idle).
    std::string getCurrentAnimation(int track = 0) const;
    bool isLooping(int track = 0) const;
    // Seconds the current animation has played (time scale applied).
    float getTrackTime(int track = 0) const;
    // A once-animation that has reached its end (it holds its last pose).
    bool isComplete(int track = 0) const;
    std::size_t getQueuedCount(int track = 0) const;

    void setTimeScale(float s) { timeScale_ = s; }
    float getTimeScale() const { return timeScale_; }

    // Complete: each time an animation plays through (at every loop). Start: when an entry becomes
    // current. End: when an entry stops being current (replaced, cleared or followed by a queued one).
    void setCompleteListener(TrackListener fn) { onComplete_ = std::move(fn); }
    void setStartListener(TrackListener fn) { onStart_ = std::move(fn); }
    void setEndListener(TrackListener fn) { onEnd_ = std::move(fn); }

    void update(float dt) override;

private:
    struct Entry {
        std::string name;
        float duration = 0;
        bool loop = false;
        float delay = 0;  // queued: seconds after the previous entry's start
        float time = 0;
        int completions = 0;
    };
    struct Track {
        std::optional<Entry> current;
        std::deque<Entry> queue;
        unsigned generation = 0;
    };
    bool checkTrack(int track) const;
    bool checkAnimation(const std::string& name) const;
    Track* trackAt(int track);
    const Track* trackAt(int track) const;
    bool begin(int track, Entry entry);  // false when a listener changed the track meanwhile
    void updateTrack(int index, float dt);

    std::shared_ptr<const SkeletonDesc> desc_;
    std::string skeletonFile_, atlasFile_;
    float skeletonScale_ = 1;
    float timeScale_ = 1;
    std::vector<Track> tracks_;
    TrackListener onComplete_, onStart_, onEnd_;
};

}  // namespace engine
