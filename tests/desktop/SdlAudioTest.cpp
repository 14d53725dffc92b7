/*
 * Plays clips through SdlAudio into a file instead of a sound card and checks the samples that
 * arrive. Clip makes the sound files from plain sample lists, and Heard reads back what was
 * played. Playback runs on its own time, so a test waits with Hear until enough has been written
 * before it looks at the values.
 */
#include "desktop/SdlAudio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numeric>

#include "support/Eventually.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/ScopedVariable.h"
#include "support/TemporaryFolder.h"

namespace {

using Platform::Log::Level;
using Samples = std::vector<int16_t>;

/// SDL's disk driver writes to a file what the sound card would have played since it was last opened.
class SdlAudioTest : public testing::Test {
protected:
    /// FLAC keeps every sample and, unlike WAV, can be sought to less than a second.
    std::filesystem::path Clip(const std::string& name, const Samples& mono) const {
        const std::filesystem::path raw = folder.Path() / (name + ".s16"), clip = folder.Path() / (name + ".flac");
        Testing::WriteFile(raw, {reinterpret_cast<const char*>(mono.data()), mono.size() * sizeof mono[0]});
        // The -D switch turns off dithering, which would add noise and spoil the exact
        // comparisons. The mono samples go to both channels alike.
        const std::string command = fmt::format("sox -D -r 44100 -c 1 '{}' -c 2 '{}'", raw.string(), clip.string());
        EXPECT_EQ(std::system(command.c_str()), 0);
        return clip;
    }

    /// The left channel, from its first sound on.
    Samples Heard() const {
        const std::string bytes = Testing::ReadFile(output);
        Samples heard;
        // A frame is four bytes, a left and a right sample of 16 bits. An incomplete frame at the
        // end, possible while the file is still growing, is left out.
        for (size_t at = 0; at + 4 <= bytes.size(); at += 4) {
            int16_t sample = 0;
            std::memcpy(&sample, &bytes[at], sizeof sample);
            // Silence is dropped only before the first sound; later zeros are kept, so that a gap
            // in the music shows.
            if (sample != 0 || !heard.empty()) heard.push_back(sample);
        }
        return heard;
    }
    bool Hear(size_t samples) const {
        return Testing::Eventually([&] { return Heard().size() >= samples; });
    }

    Testing::TemporaryFolder folder;
    Testing::LogCapture log;
    // Members are made in the order written: the path needs the folder, and the variable below
    // needs the path.
    const std::filesystem::path output = folder.Path() / "output.raw";
    Testing::ScopedVariable driver{"SDL_AUDIODRIVER", "disk"};
    Testing::ScopedVariable outputVariable{"SDL_DISKAUDIOFILE", output.c_str()};
};

TEST_F(SdlAudioTest, ABurstOfOneEffectPlaysOnceAndOthersPlayOverIt) {
    const auto chip = Clip("chip", Samples(44100, 1000)), card = Clip("card", Samples(44100, 200));
    Desktop::SdlAudio audio;
    audio.Open();
    audio.FinishOpening();
    for (int copy = 0; copy < 10; ++copy) audio.PlayEffect(chip, 1);
    audio.PlayEffect(card, 0.5f);
    ASSERT_TRUE(Hear(44100));
    // One chip at 1000 plus the card's 200 at half volume make 1100. Two chips at once would reach
    // 2000, and a card that cut the chip off would leave 1000.
    EXPECT_EQ(std::ranges::max(Heard()), 1100);
}

TEST_F(SdlAudioTest, MusicAskedForBeforeTheCardIsFoundLoopsWithoutAGapAndGoesOnAfterAPause) {
    constexpr int Length = 32001;
    Samples ramp(Length);
    // Values from 1 to 32001 fit into 16 bits, are all different and are never zero, so each
    // sample tells its place in the clip.
    std::iota(ramp.begin(), ramp.end(), 1);
    Desktop::SdlAudio audio;
    audio.PlayMusic(Clip("ramp", ramp));
    audio.Open();
    // A third more than the clip's length takes in the seam where it starts over: sample 32001
    // must be 1 again.
    ASSERT_TRUE(Hear(Length * 4 / 3));
    audio.SetPaused(true);
    const Samples before = Heard();
    for (size_t at = 0; at < before.size(); ++at) ASSERT_EQ(before[at], ramp[at % Length]) << at;

    audio.SetMusicVolume(0.5f);
    audio.SetPaused(false);
    ASSERT_TRUE(Hear(1));
    // The decoder runs a little ahead of what is heard.
    const double skipped = std::remainder(2 * Heard().front() - before.back(), Length);
    EXPECT_NEAR(skipped, 0, 6000);
}

TEST_F(SdlAudioTest, AnUnreadableClipOrNoSoundCardIsOneLine) {
    const auto play = [&] {
        Desktop::SdlAudio audio;
        audio.Open();
        for (int time = 0; time < 2; ++time) {
            audio.PlayMusic(folder.Path() / "music.ogg");
            audio.PlayEffect(folder.Path() / "effect.ogg", 1);
            audio.SetPaused(true);
            audio.SetPaused(false);
        }
    };
    play();
    // Neither file exists. Each is asked for twice but reported once, which makes two errors.
    EXPECT_EQ(log.Count(Level::Error), 2);

    driver.Set("none");
    play();
    // Without a sound card there is one warning for the whole run, and the missing clips add no
    // errors to the earlier two.
    EXPECT_EQ(log.Count(Level::Warning), 1);
    EXPECT_EQ(log.Count(Level::Error), 2);
}

}  // namespace
