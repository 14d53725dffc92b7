#pragma once

#include <filesystem>

namespace Platform {

/// One looping piece of music and any number of overlapping effects. Volumes run from 0 to 1.
class Audio {
public:
    virtual ~Audio() = default;

    /// Replaces the music and plays it from its start, for ever, at the music volume.
    virtual void PlayMusic(const std::filesystem::path& file) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void PlayEffect(const std::filesystem::path& file, float volume) = 0;
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace Platform
