#include "desktop/SdlGraphics.h"

#include <gmock/gmock.h>

#include "support/LobbyTest.h"

namespace {

using Platform::PixelRect;

/// The window kept between frames, each drawing only what changed, against every frame drawn whole.
class DamageOnly : public Testing::LobbyTest {
protected:
    Desktop::SdlGraphics& Graphics() { return driver->Game.Graphics; }

    /// Draws as the game's loop does, and checks the window's picture against the frame drawn whole.
    void DrawAndCompare(const std::string& step) {
        if (!driver->Game.App.Draw()) return;
        ++drawn;
        const std::vector<PixelRect>& areas = Graphics().LastDrawn();
        const Platform::DrawList& frame = Graphics().Shown();
        if (areas.size() != 1 || areas.front() != PixelRect{0, 0, frame.width, frame.height}) ++partial;

        const std::optional<Platform::Picture> shown = Graphics().ReadShown(), whole = Graphics().ReadWhole(frame);
        ASSERT_TRUE(shown && whole);
        ASSERT_EQ(shown->width, whole->width);
        ASSERT_EQ(shown->height, whole->height);
        for (size_t index = 0; index < whole->pixels.size(); ++index) {
            if (shown->pixels[index] == whole->pixels[index]) continue;
            const int x = static_cast<int>(index) % whole->width, y = static_cast<int>(index) / whole->width;
            FAIL() << step << ": the kept picture differs from the whole frame at " << x << ", " << y
                   << " after drawing " << areas.size() << " areas";
        }
    }

    void Play(double seconds, const std::string& step) {
        for (double played = 0; played < seconds && !HasFatalFailure(); played += Drive::Simulation::FrameTime) {
            driver->Game.Frame();
            DrawAndCompare(step);
        }
    }

    void Step(const std::string& command) {
        Do(command);
        DrawAndCompare(command);
        Play(0.5, command);
    }

    int drawn = 0, partial = 0;
};

TEST_F(DamageOnly, ShowsWhatAWholeRedrawShows) {
    OpenLobby({}, {640, 360});
    // The lobby at rest, with its badge, pill and countdown in motion; a screen over it, scrolled and closed; a
    // popup; and a window of another size.
    Play(1, "the lobby");
    for (const std::string command : {"tap Shop", "drag 500 180 200 180", "tap ShopRight", "tap Close", "tap Wallet",
                                      "back", "resize 800 450", "tap Settings", "back"}) {
        Step(command);
        ASSERT_FALSE(HasFatalFailure());
    }
    // Most frames drew only a part of the window, or the test would show little.
    EXPECT_GT(drawn, 100);
    EXPECT_GT(partial, drawn / 2);
}

TEST_F(DamageOnly, ShowsWhatAWholeRedrawShowsOfTheWheelsAndTheGreetingOffer) {
    // The offer that greets the lobby once a run, with its own motions; then the wheels, their halos fading in and
    // out behind discs and rims that hide parts of them, each damaging many small blocks.
    OpenLobby({"PopupAtStartShowed=0"}, {640, 360});
    ASSERT_THAT(driver->Game.Controls(), testing::Contains("Buy:blackjack.vippack1"));
    Play(2, "the greeting offer");
    for (const auto& [command, seconds] : {std::pair("tap Close", 0.5), std::pair("tap Wheel", 3.0),
                                           std::pair("tap WheelSilver", 2.0), std::pair("tap WheelGold", 2.0)}) {
        Do(command);
        DrawAndCompare(command);
        Play(seconds, command);
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_GT(partial, drawn / 2);
}

}  // namespace
