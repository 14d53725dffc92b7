#pragma once

#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "platform/Audio.h"

namespace Desktop {

/// Sound through SDL2_mixer, which allows one of these at a time. With no sound card it is silent.
class SdlAudio : public Platform::Audio {
public:
    /// Silent until Open.
    SdlAudio();
    ~SdlAudio() override;

    /// Looks for the sound card on a thread of its own, which can take a tenth of a second and more, while the game
    /// goes on. Meanwhile effects are not heard, and the music starts once the card is found. SDL starts its parts
    /// one at a time: call it once the window is open.
    void Open();
    /// Waits for the sound card being looked for, if it is.
    void FinishOpening();

    void PlayMusic(const std::filesystem::path& file) override;
    void SetMusicVolume(float volume) override;
    void PlayEffect(const std::filesystem::path& file, float volume) override;
    /// A pause gives up the sound card and ends the effects; the music later goes on where it was.
    void SetPaused(bool paused) override;

private:
    struct Mixer;
    struct Effect;

    /// Takes the mixer just opened, with the music and the volume asked for so far.
    void Adopt(std::unique_ptr<Mixer> made);
    void StartMusic();
    void SetVolume(float volume);
    void ReportUnreadable(const std::filesystem::path& file);

    /// The state below is shared with the thread that opens the mixer.
    std::mutex guard;
    std::future<void> opening;
    /// Empty until open, while paused, and with no sound card.
    std::unique_ptr<Mixer> mixer;
    std::map<std::filesystem::path, std::unique_ptr<Effect>> effects;
    std::set<std::filesystem::path> unreadable;
    std::filesystem::path musicFile;
    double musicSeconds = 0;
    float musicVolume = 1;
    bool hasSoundCard = true;
    /// Whether Open was called: only then does the end of a pause open the mixer again.
    bool opened = false;
};

}  // namespace Desktop
