#pragma once

#include <map>
#include <memory>
#include <set>

#include "platform/Audio.h"

namespace Desktop {

/// Sound through SDL2_mixer, which allows one of these at a time. With no sound card it is silent.
class SdlAudio : public Platform::Audio {
public:
    SdlAudio();
    ~SdlAudio() override;

    void PlayMusic(const std::filesystem::path& file) override;
    void SetMusicVolume(float volume) override;
    void PlayEffect(const std::filesystem::path& file, float volume) override;
    /// A pause gives up the sound card and ends the effects; the music later goes on where it was.
    void SetPaused(bool paused) override;

private:
    struct Mixer;
    struct Effect;

    void OpenMixer();
    void StartMusic();
    void ReportUnreadable(const std::filesystem::path& file);

    /// Empty while paused, and with no sound card.
    std::unique_ptr<Mixer> mixer;
    std::map<std::filesystem::path, std::unique_ptr<Effect>> effects;
    std::set<std::filesystem::path> unreadable;
    std::filesystem::path musicFile;
    double musicSeconds = 0;
    float musicVolume = 1;
    bool hasSoundCard = true;
};

}  // namespace Desktop
