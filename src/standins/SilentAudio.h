#pragma once

#include <map>
#include <string>

#include "platform/Audio.h"

namespace Standins {

/// Plays nothing, and remembers what it was asked to play. Clips go by their file's stem.
class SilentAudio : public Platform::Audio {
public:
    void PlayMusic(const std::filesystem::path& file) override {
        Music = file.stem();
        ++MusicStarts;
    }
    void SetMusicVolume(float volume) override { MusicVolume = volume; }
    void PlayEffect(const std::filesystem::path& file, float volume) override {
        ++TimesPlayed[file.stem()];
        LastEffectVolume = volume;
    }
    void SetPaused(bool paused) override { Paused = paused; }

    std::string Music;
    int MusicStarts = 0;
    float MusicVolume = 0;
    std::map<std::string, int> TimesPlayed;
    float LastEffectVolume = 0;
    bool Paused = false;
};

}  // namespace Standins
