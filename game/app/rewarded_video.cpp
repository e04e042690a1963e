// The rewarded-video poll.
#include "game/app/rewarded_video.h"

#include "engine/core/notifications.h"

namespace game {

// Once a second, takes a watched-video report if there is one and announces it to the rest of the
// program.
std::atomic<bool>& RewardedVideoWatcher::videoReady = RewardedVideoState::videoReady;
std::atomic<bool>& RewardedVideoWatcher::videoWatched = RewardedVideoState::videoWatched;

engine::RefPtr<RewardedVideoWatcher> RewardedVideoWatcher::create() {
    return engine::RefPtr<RewardedVideoWatcher>(new RewardedVideoWatcher());
}

RewardedVideoWatcher::RewardedVideoWatcher() {
    setName("RewardedVideoWatcher");
    schedule([](float) { poll(); }, 1.0f, "video_poll");
}

bool RewardedVideoWatcher::poll() {
    int kind = takeWatchedVideo();
    if (kind < 0) return false;
    // Receivers can read the kind just for the span of the post, since it goes back to -1 right
    // after.
    setVideoKindBeingPaid(kind);
    engine::Notifications::instance().post("msg_video_watched");
    setVideoKindBeingPaid(-1);
    return true;
}

}  // namespace game
