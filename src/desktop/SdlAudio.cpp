/*
 * Plays one looping piece of music and overlapping effects through SDL_mixer, whose functions are
 * looked up at run time. Open makes a Mixer on another thread and hands it to Adopt, which applies
 * the volume and starts the music asked for meanwhile. Those wishes are kept outside the Mixer, so
 * a pause can destroy it and a later one can take over. Public calls lock the guard themselves;
 * the private ones expect it to be held.
 */
#include "desktop/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "desktop/SdlThread.h"
#include "desktop/SharedLibrary.h"
#include "platform/Log.h"

namespace Desktop {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int SampleRate = 44100;
// At 44100 samples a second this is about 23 ms of sound per buffer.
constexpr int BufferSamples = 1024;
constexpr int EffectChannels = 32;
/// Copies of an effect closer than this are heard as one louder copy, which would clip.
constexpr std::chrono::milliseconds ShortestRepeat{30};

// Maps 0 to 1 onto SDL_mixer's 0 to 128, so 0.5 gives 64. Volumes below 1/256 round to 0, which
// PlayEffect takes as silence.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

void Ignore(const char*, int, const char*, int, const char*, ...) {}

/// With no sound card, ALSA fills the terminal with its search for one.
void QuietenAlsa() {
    // Looked up by name among the libraries already loaded; where ALSA is not one of them, nothing
    // happens.
    const auto setHandler =
        reinterpret_cast<int (*)(decltype(&Ignore))>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(Ignore);
}

/// SDL_mixer, opened with the sound card rather than loaded with the game: its decoders bring some twenty libraries
/// of their own, whose loading would hold up the first picture.
struct MixerLibrary {
    // The search stops at the first function not found and leaves the later pointers null, so
    // nothing may be called through them unless usable is true.
    MixerLibrary() {
        usable = library.Find("Mix_OpenAudioDevice", OpenAudioDevice) && library.Find("Mix_CloseAudio", CloseAudio) &&
                 library.Find("Mix_Quit", Quit) && library.Find("Mix_AllocateChannels", AllocateChannels) &&
                 library.Find("Mix_LoadMUS", LoadMusic) && library.Find("Mix_FreeMusic", FreeMusic) &&
                 library.Find("Mix_FadeInMusicPos", FadeInMusicFrom) && library.Find("Mix_VolumeMusic", MusicVolume) &&
                 library.Find("Mix_GetMusicPosition", MusicPosition) && library.Find("Mix_LoadWAV_RW", LoadSamples) &&
                 library.Find("Mix_FreeChunk", FreeSamples) && library.Find("Mix_GroupAvailable", FreeChannel) &&
                 library.Find("Mix_GroupOldest", OldestChannel) && library.Find("Mix_Volume", Volume) &&
                 library.Find("Mix_PlayChannelTimed", Play);
    }
    MixerLibrary(const MixerLibrary&) = delete;
    MixerLibrary& operator=(const MixerLibrary&) = delete;

    /// Why the last call failed.
    std::string Error() const { return usable ? SDL_GetError() : library.Error(); }

    decltype(&Mix_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadMUS) LoadMusic = nullptr;
    decltype(&Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&Mix_FadeInMusicPos) FadeInMusicFrom = nullptr;
    decltype(&Mix_VolumeMusic) MusicVolume = nullptr;
    decltype(&Mix_GetMusicPosition) MusicPosition = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadSamples = nullptr;
    decltype(&Mix_FreeChunk) FreeSamples = nullptr;
    decltype(&Mix_GroupAvailable) FreeChannel = nullptr;
    decltype(&Mix_GroupOldest) OldestChannel = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_PlayChannelTimed) Play = nullptr;
    bool usable = false;

private:
    SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
};

/// Opened once, by the first mixer.
const MixerLibrary& Mix() {
    static const MixerLibrary library;
    return library;
}

}  // namespace

// The members are initialised in the order they stand, each step relying on the one before:
// library, audio subsystem, device. Reordering them would break that.
struct SdlAudio::Mixer {
    ~Mixer() {
        // Freed by hand while the device is still open; left to its own destructor, it would go
        // only after this body had closed everything.
        Music.reset();
        if (Open) mix.CloseAudio();
        if (mix.usable) mix.Quit();
        if (Started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    const MixerLibrary& mix = Mix();
    const bool Started = mix.usable && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The format may not change, so that cached effects still fit after a pause.
    const bool Open = Started && mix.OpenAudioDevice(SampleRate, AUDIO_S16SYS, 2, BufferSamples, nullptr, 0) == 0;
    // The deleter is null when the library is not usable, but then no music is ever loaded for it
    // to free.
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> Music{nullptr, mix.FreeMusic};
};

struct SdlAudio::Effect {
    // The samples are converted to the open device's format as they load, so a mixer must be open
    // first. The 1 has SDL_mixer close the file.
    explicit Effect(const std::filesystem::path& file)
        : Samples(Mix().LoadSamples(SDL_RWFromFile(file.c_str(), "rb"), 1), Mix().FreeSamples) {}

    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> Samples;
    Clock::time_point NextStart;
};

SdlAudio::SdlAudio() {
    QuietenAlsa();
}

SdlAudio::~SdlAudio() {
    // The opening thread uses this object, so it must end before the members go.
    FinishOpening();
}

void SdlAudio::Open() {
    const std::scoped_lock lock(guard);
    if (std::exchange(opened, true)) return;
    opening = std::async(std::launch::async, [this] {
        const SdlThreadData threadData;
        auto found = std::make_unique<Mixer>();
        // Taken only after the slow opening, so that other calls are not held up by it.
        const std::scoped_lock lock(guard);
        Adopt(std::move(found));
    });
}

void SdlAudio::FinishOpening() {
    std::future<void> done;
    {
        const std::scoped_lock lock(guard);
        // The future is taken out under the lock but waited for without it: the opening thread
        // needs the guard to finish, and waiting with it held would deadlock.
        done = std::move(opening);
    }
    if (done.valid()) done.get();
}

void SdlAudio::Adopt(std::unique_ptr<Mixer> made) {
    mixer = std::move(made);
    // It starts out true, so the first failure is logged. Further failures stay quiet until a card
    // has been found and lost again.
    const bool hadSoundCard = std::exchange(hasSoundCard, mixer->Open);
    if (!hasSoundCard) {
        if (hadSoundCard) Platform::Log::Warning("There is no sound card, so the game is silent: {}", Mix().Error());
        mixer.reset();
        return;
    }
    Mix().AllocateChannels(EffectChannels);
    SetVolume(musicVolume);
    StartMusic();
}

void SdlAudio::PlayMusic(const std::filesystem::path& file) {
    const std::scoped_lock lock(guard);
    musicFile = file;
    // The same file asked for again also starts from its beginning.
    musicSeconds = 0;
    StartMusic();
}

void SdlAudio::StartMusic() {
    if (!mixer || musicFile.empty()) return;
    // The new piece is loaded before the old one is freed. If it cannot be loaded, the old one
    // stops all the same.
    mixer->Music.reset(Mix().LoadMusic(musicFile.c_str()));
    if (!mixer->Music) return ReportUnreadable(musicFile);
    const auto loopFrom = [this](double seconds) {
        return Mix().FadeInMusicFrom(mixer->Music.get(), -1, 0, seconds) == 0;
    };
    // The very end of a piece cannot be sought.
    if (!loopFrom(musicSeconds) && !loopFrom(0)) ReportUnreadable(musicFile);
}

void SdlAudio::SetMusicVolume(float volume) {
    const std::scoped_lock lock(guard);
    SetVolume(volume);
}

void SdlAudio::SetVolume(float volume) {
    musicVolume = volume;
    if (mixer) Mix().MusicVolume(MixerVolume(volume));
}

void SdlAudio::PlayEffect(const std::filesystem::path& file, float volume) {
    const std::scoped_lock lock(guard);
    // Without a mixer nothing may be loaded, and a silent effect takes no channel.
    if (!mixer || MixerVolume(volume) == 0) return;
    std::unique_ptr<Effect>& effect = effects[file];
    if (!effect) effect = std::make_unique<Effect>(file);
    // A failed load stays in the map with no samples, so the file is not tried again.
    if (!effect->Samples) return ReportUnreadable(file);
    // After a start at 0 ms, a copy at 20 ms is dropped, not delayed, and does not move the limit;
    // one at 30 ms plays.
    if (Clock::now() < effect->NextStart) return;
    effect->NextStart = Clock::now() + ShortestRepeat;

    int channel = Mix().FreeChannel(-1);
    // With all 32 channels busy, the one playing longest is cut off. Should none be reported, -1
    // becomes channel 0.
    if (channel < 0) channel = std::max(Mix().OldestChannel(-1), 0);
    // A volume belongs to the channel and outlasts the effect, so it is set for each one.
    Mix().Volume(channel, MixerVolume(volume));
    Mix().Play(channel, effect->Samples.get(), 0, -1);
}

// A mixer that is merely paused keeps waking up to play silence.
void SdlAudio::SetPaused(bool paused) {
    // A pause while the card is still looked for waits for it, so that what is opened is closed again.
    FinishOpening();
    // Locked only now, as FinishOpening takes the same guard, which is not recursive.
    const std::scoped_lock lock(guard);
    if (paused && mixer) {
        // Read before the mixer goes. A negative answer, meaning the position is not known,
        // becomes the beginning.
        if (mixer->Music) musicSeconds = std::max(Mix().MusicPosition(mixer->Music.get()), 0.0);
        mixer.reset();
    } else if (!paused && !mixer && opened) {
        // Opens on the calling thread with the guard held. After a failed opening, the end of each
        // pause looks for a card again.
        Adopt(std::make_unique<Mixer>());
    }
}

void SdlAudio::ReportUnreadable(const std::filesystem::path& file) {
    if (unreadable.insert(file).second) Platform::Log::Error("Cannot play {}: {}", file.string(), Mix().Error());
}

}  // namespace Desktop
