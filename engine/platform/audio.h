// Audio stand-in: hands out ids, tracks what plays and records every call.
#pragma once
#include <string>
#include <vector>

namespace engine {

class Audio {
public:
    static Audio& instance();

    struct Call {
        std::string what;  // "effect", "stop", "stopAll", "pauseAll", "resumeAll", "music", "stopMusic"
        std::string path;
        int id = -1;
        bool loop = false;
    };

    // A non-looping effect counts as playing for effectSeconds of frame time (update), then ends.
    int playEffect(const std::string& path, bool loop = false, float volume = 1.0f);
    void stopEffect(int id);
    void stopAllEffects();
    void pauseAll();
    void resumeAll();
    bool isPlaying(int id) const;
    bool isPaused() const { return paused_; }

    void playMusic(const std::string& path, bool loop = true);
    void stopMusic();
    bool isMusicPlaying() const { return !music_.empty(); }
    const std::string& music() const { return music_; }

    void update(float dt);  // the director calls it each frame
    void setEffectSeconds(float s) { effectSeconds_ = s; }

    const std::vector<Call>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    void reset();

private:
    struct Playing {
        int id;
        bool loop;
        float left;
    };
    std::vector<Playing> playing_;
    std::vector<Call> calls_;
    std::string music_;
    int nextId_ = 1;
    bool paused_ = false;
    float effectSeconds_ = 1.0f;
};

}  // namespace engine
