// Sound and music over engine::Audio.
#include "game/app/sound.h"

#include "engine/base/process_state.h"
#include "engine/platform/audio.h"
#include "engine/platform/settings.h"

namespace game {
namespace {
// Plays effects and music through engine::Audio, reading the stored switches afresh at each call.
// The background score runs as a looping effect known by gMusicId, while playBackgroundMusic uses
// the separate music channel.
int gMusicId = -1;
const bool kResetRegistered = (engine::addResetHook("background music", [] { gMusicId = -1; }), true);
}  // namespace

void startBackgroundMusic() {
    if (!isMusicOn()) return;
    auto& audio = engine::Audio::instance();
    // A running score is left alone; one that has ended is started again under a new id.
    if (gMusicId >= 0 && audio.isPlaying(gMusicId)) return;
    gMusicId = audio.playEffect("flexibility/glassIsLan_man_score.mp3", true, 1.0f);
}

int backgroundMusicId() { return gMusicId; }

bool isSoundOn() { return engine::Settings::instance().getInt("sound", 0) == 0; }
bool isMusicOn() { return engine::Settings::instance().getInt("music", 0) == 0; }

int playSoundEffect(std::string_view name, bool loop) {
    if (!isSoundOn()) return -1;
    return engine::Audio::instance().playEffect("flexibility/" + std::string(name) + ".ogg", loop);
}

void stopSoundEffect(int id) {
    // Takes the -1 of a muted playSoundEffect without harm.
    if (id >= 0) engine::Audio::instance().stopEffect(id);
}

void playBackgroundMusic(std::string_view file) {
    if (!isMusicOn()) return;
    engine::Audio::instance().playMusic("flexibility/" + std::string(file), true);
}

void stopBackgroundMusic() { engine::Audio::instance().stopMusic(); }

void setSoundOn(bool on) {
    engine::Settings::instance().setInt("sound", on ? 0 : 1);
    if (!on) engine::Audio::instance().stopAllEffects();
}

void setMusicOn(bool on) {
    engine::Settings::instance().setInt("music", on ? 0 : 1);
    if (!on) {
        engine::Audio::instance().stopMusic();
        // The score was started with playEffect, so it is stopped by id as well. The id is kept,
        // and isPlaying decides about the next start.
        if (gMusicId >= 0) engine::Audio::instance().stopEffect(gMusicId);
    }
}

}  // namespace game
