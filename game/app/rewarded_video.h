// RewardedVideoWatcher: the node whose 1.0 s poll turns a watched report into "msg_video_watched".
#pragma once
#include <atomic>

#include "engine/nodes/node.h"
#include "game/app/java_bridge.h"

namespace game {

class RewardedVideoWatcher : public engine::Node {
public:
    static engine::RefPtr<RewardedVideoWatcher> create();
    // The flags the Java part's reports set (the same as RewardedVideoState's).
    static std::atomic<bool>& videoReady;
    static std::atomic<bool>& videoWatched;

    // One poll: a watched report with a pending request posts "msg_video_watched" while that
    // request's kind is the one videoRequestKind() reports; true when it posted.
    static bool poll();
    const char* typeName() const override { return "RewardedVideoWatcher"; }

private:
    RewardedVideoWatcher();
};

}  // namespace game
