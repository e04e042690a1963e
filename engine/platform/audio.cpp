// Audio stand-in: ids, loops, frame-timed effects and a record of every call.
#include "engine/platform/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/base/process_state.h"
#include "engine/base/recent.h"

namespace engine {
namespace {
// Plays no sound: it keeps a list of effects with the time each has left and logs each request to
// calls_. update() runs the clocks down and drops finished effects, so an effect's end depends on
// frame time alone. The initializer here registers reset() as a hook at start-up.
const bool kResetRegistered = (addResetHook("audio", [] { Audio::instance().reset(); }), true);
}  // namespace

Audio& Audio::instance() {
    static Audio* a = new Audio;
    return *a;
}

int Audio::playEffect(const std::string& path, bool loop, float volume) {
    const int id = nextId_;
    // Wraps to 1 before the int can overflow, so ids stay positive.
    nextId_ = nextId_ == kMaxId ? 1 : nextId_ + 1;
    playing_.push_back({id, loop, effectSeconds_, false});
    pushRecent(calls_, Call{"effect", path, id, loop, volume});
    return id;
}

void Audio::stopEffect(int id) {
    std::erase_if(playing_, [id](const Playing& p) { return p.id == id; });
    pushRecent(calls_, Call{"stop", {}, id, false, 1.0f});
}

void Audio::stopAllEffects() {
    playing_.clear();
    pushRecent(calls_, Call{"stopAll", {}, -1, false, 1.0f});
}

void Audio::pauseAll() {
    for (auto& p : playing_) p.paused = true;
    paused_ = true;
    pushRecent(calls_, Call{"pauseAll", {}, -1, false, 1.0f});
}

void Audio::resumeAll() {
    // Also lifts pauses set one by one with pauseEffect(), which never touches paused_.
    for (auto& p : playing_) p.paused = false;
    paused_ = false;
    pushRecent(calls_, Call{"resumeAll", {}, -1, false, 1.0f});
}

void Audio::pauseEffect(int id) {
    for (auto& p : playing_) {
        if (p.id == id) p.paused = true;
    }
    pushRecent(calls_, Call{"pause", {}, id, false, 1.0f});
}

void Audio::resumeEffect(int id) {
    for (auto& p : playing_) {
        if (p.id == id) p.paused = false;
    }
    pushRecent(calls_, Call{"resume", {}, id, false, 1.0f});
}

bool Audio::isEffectPaused(int id) const {
    return std::any_of(playing_.begin(), playing_.end(), [id](const Playing& p) { return p.id == id && p.paused; });
}

bool Audio::isPlaying(int id) const {
    return std::any_of(playing_.begin(), playing_.end(), [id](const Playing& p) { return p.id == id; });
}

void Audio::playMusic(const std::string& path, bool loop) {
    music_ = path;
    // The loop flag is only recorded; music plays until stopMusic() or reset().
    pushRecent(calls_, Call{"music", path, -1, loop, 1.0f});
}

void Audio::stopMusic() {
    music_.clear();
    pushRecent(calls_, Call{"stopMusic", {}, -1, false, 1.0f});
}

void Audio::update(float dt) {
    if (!(dt > 0.0f)) return;
    for (auto& p : playing_) {
        if (!p.loop && !p.paused) p.left -= dt;
    }
    // Looping effects are kept whatever their time. With 1 second left and updates of 0.25, an
    // effect goes on the fourth.
    std::erase_if(playing_, [](const Playing& p) { return !p.loop && p.left <= 0.0f; });
}

// A zero, negative or non-finite length becomes 0, so the effect ends at the next update with a
// positive dt unless paused.
void Audio::setEffectSeconds(float s) { effectSeconds_ = std::isfinite(s) && s > 0.0f ? s : 0.0f; }

void Audio::reset() {
    playing_.clear();
    calls_.clear();
    music_.clear();
    nextId_ = 1;
    paused_ = false;
    effectSeconds_ = kDefaultEffectSeconds;
}

}  // namespace engine
