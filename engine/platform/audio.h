// Audio stand-in: hands out ids, tracks what plays and records every call.
#pragma once
#include <string>
#include <vector>

namespace engine {

// Main thread only. engine::resetProcessState() calls reset().
class Audio {
public:
    static constexpr float kDefaultEffectSeconds = 1.0f;
    static constexpr int kMaxId = 0x7fffffff;

    static Audio& instance();

    struct Call {
        std::string what;  // "effect", "stop", "stopAll", "pause", "resume", "pauseAll", "resumeAll", "music", "stopMusic"
        std::string path;
        int id = -1;
        bool loop = false;
        float volume = 1.0f;
    };

    // A non-looping effect counts as playing for effectSeconds of frame time (update), then ends.
    // Ids count up from 1 (never 0 or -1). A paused effect still counts as playing
    // (it has not ended); its time stands still until resumeAll().
    int playEffect(const std::string& path, bool loop = false, float volume = 1.0f);
    void stopEffect(int id);
    void stopAllEffects();
    void pauseAll();
    void resumeAll();
    // One effect by id: its time stands still until resumed (unknown ids are ignored).
    void pauseEffect(int id);
    void resumeEffect(int id);
    bool isEffectPaused(int id) const;
    bool isPlaying(int id) const;
    bool isPaused() const { return paused_; }

    void playMusic(const std::string& path, bool loop = true);
    void stopMusic();
    bool isMusicPlaying() const { return !music_.empty(); }
    const std::string& music() const { return music_; }

    void update(float dt);  // the director calls it each frame
    void setEffectSeconds(float s);  // for effects started afterwards

    // The most recent calls (engine::kRecentEntries at least), oldest first.
    const std::vector<Call>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    void reset();  // nothing playing, no calls, ids from 1, default effect length

private:
    struct Playing {
        int id;
        bool loop;
        float left;
        bool paused;
    };
    std::vector<Playing> playing_;
    std::vector<Call> calls_;
    std::string music_;
    int nextId_ = 1;
    bool paused_ = false;
    float effectSeconds_ = kDefaultEffectSeconds;
};

}  // namespace engine
