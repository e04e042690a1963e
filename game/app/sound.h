// Sound effects and music, switched by the stored "sound" and "music" (0 or absent = on).
#pragma once
#include <string>
#include <string_view>

namespace game {

bool isSoundOn();
bool isMusicOn();
// Plays "flexibility/" + name + ".ogg"; the audio id, or -1 (nothing played) while sound is off.
int playSoundEffect(std::string_view name, bool loop = false);
void stopSoundEffect(int id);
// Plays "flexibility/" + file (file names its own extension) looping while music is on.
void playBackgroundMusic(std::string_view file);
void stopBackgroundMusic();
// The game's background music, one for the whole program: while "music" is 0 and it is not
// already playing, plays "flexibility/glassIsLan_man_score.mp3" looping and keeps its id.
void startBackgroundMusic();
int backgroundMusicId();  // -1 until first started
void setSoundOn(bool on);   // stores "sound" 0 (on) or 1 (off); off stops every effect
void setMusicOn(bool on);   // stores "music" 0 or 1; off stops the music

}  // namespace game
