#include "desktop/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "desktop/SdlThread.h"
#include "platform/Log.h"

namespace Desktop {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int SampleRate = 44100;
constexpr int BufferSamples = 1024;
constexpr int EffectChannels = 32;
/// Copies of an effect closer than this are heard as one louder copy, which would clip.
constexpr std::chrono::milliseconds ShortestRepeat{30};

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

void Ignore(const char*, int, const char*, int, const char*, ...) {}

/// With no sound card, ALSA fills the terminal with its search for one.
void QuietenAlsa() {
    const auto setHandler =
        reinterpret_cast<int (*)(decltype(&Ignore))>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(Ignore);
}

}  // namespace

struct SdlAudio::Mixer {
    ~Mixer() {
        Music.reset();
        if (Open) Mix_CloseAudio();
        Mix_Quit();
        if (Started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    const bool Started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The format may not change, so that cached effects still fit after a pause.
    const bool Open = Started && Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, 2, BufferSamples, nullptr, 0) == 0;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> Music{nullptr, Mix_FreeMusic};
};

struct SdlAudio::Effect {
    explicit Effect(const std::filesystem::path& file) : Samples(Mix_LoadWAV(file.c_str()), Mix_FreeChunk) {}

    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> Samples;
    Clock::time_point NextStart;
};

SdlAudio::SdlAudio() {
    QuietenAlsa();
}

SdlAudio::~SdlAudio() {
    FinishOpening();
}

void SdlAudio::Open() {
    const std::scoped_lock lock(guard);
    if (std::exchange(opened, true)) return;
    opening = std::async(std::launch::async, [this] {
        const SdlThreadData threadData;
        auto found = std::make_unique<Mixer>();
        const std::scoped_lock lock(guard);
        Adopt(std::move(found));
    });
}

void SdlAudio::FinishOpening() {
    std::future<void> done;
    {
        const std::scoped_lock lock(guard);
        done = std::move(opening);
    }
    if (done.valid()) done.get();
}

void SdlAudio::Adopt(std::unique_ptr<Mixer> made) {
    mixer = std::move(made);
    const bool hadSoundCard = std::exchange(hasSoundCard, mixer->Open);
    if (!hasSoundCard) {
        if (hadSoundCard) Platform::Log::Warning("There is no sound card, so the game is silent: {}", SDL_GetError());
        mixer.reset();
        return;
    }
    Mix_AllocateChannels(EffectChannels);
    SetVolume(musicVolume);
    StartMusic();
}

void SdlAudio::PlayMusic(const std::filesystem::path& file) {
    const std::scoped_lock lock(guard);
    musicFile = file;
    musicSeconds = 0;
    StartMusic();
}

void SdlAudio::StartMusic() {
    if (!mixer || musicFile.empty()) return;
    mixer->Music.reset(Mix_LoadMUS(musicFile.c_str()));
    if (!mixer->Music) return ReportUnreadable(musicFile);
    const auto loopFrom = [this](double seconds) {
        return Mix_FadeInMusicPos(mixer->Music.get(), -1, 0, seconds) == 0;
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
    if (mixer) Mix_VolumeMusic(MixerVolume(volume));
}

void SdlAudio::PlayEffect(const std::filesystem::path& file, float volume) {
    const std::scoped_lock lock(guard);
    if (!mixer || MixerVolume(volume) == 0) return;
    std::unique_ptr<Effect>& effect = effects[file];
    if (!effect) effect = std::make_unique<Effect>(file);
    if (!effect->Samples) return ReportUnreadable(file);
    if (Clock::now() < effect->NextStart) return;
    effect->NextStart = Clock::now() + ShortestRepeat;

    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) channel = std::max(Mix_GroupOldest(-1), 0);
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, effect->Samples.get(), 0);
}

// A mixer that is merely paused keeps waking up to play silence.
void SdlAudio::SetPaused(bool paused) {
    // A pause while the card is still looked for waits for it, so that what is opened is closed again.
    FinishOpening();
    const std::scoped_lock lock(guard);
    if (paused && mixer) {
        if (mixer->Music) musicSeconds = std::max(Mix_GetMusicPosition(mixer->Music.get()), 0.0);
        mixer.reset();
    } else if (!paused && !mixer && opened) {
        Adopt(std::make_unique<Mixer>());
    }
}

void SdlAudio::ReportUnreadable(const std::filesystem::path& file) {
    if (unreadable.insert(file).second) Platform::Log::Error("Cannot play {}: {}", file.string(), Mix_GetError());
}

}  // namespace Desktop
