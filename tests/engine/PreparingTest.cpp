#include <thread>

#include "support/LobbyTest.h"

namespace {

/// The closed screens of the lobby have their art made while the lobby rests, so that a screen opening finds made
/// what its first frame shows.
class Preparing : public Testing::LobbyTest {
protected:
    /// The pictures that the first `frames` frames of `screen` load on the spot, after five seconds in the lobby
    /// drawn as the game's loop draws it, with the art of its closed screens made ahead or not.
    size_t LoadedAsItOpens(const std::string& screen, bool ahead, int frames = 1) {
        OpenLobby();
        Engine::App& app = driver->Game.App;
        app.PrepareAhead = ahead;
        for (int frame = 0; frame < 300; ++frame) {
            driver->Game.Frame();
            app.Draw();
            // The decoding has its time, away from the frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const size_t before = app.Sprites.LoadedOnTheSpot();
        EXPECT_TRUE(driver->Execute("tap " + screen).value("ok", false));
        for (int frame = 0; frame < frames; ++frame) {
            driver->Game.Frame();
            app.Draw();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return app.Sprites.LoadedOnTheSpot() - before;
    }
};

TEST_F(Preparing, TheLobbysScreensOpenWithWhatTheirFirstFrameShowsMade) {
    // The wheels' screen is left out: its rays do not fit in the room that the lobby's own art leaves.
    for (const char* screen : {"Shop", "Vip", "Achievements", "Settings", "Rules"}) {
        SCOPED_TRACE(screen);
        EXPECT_GT(LoadedAsItOpens(screen, false), 0u);
        EXPECT_EQ(LoadedAsItOpens(screen, true), 0u);
    }
}

TEST_F(Preparing, TheLobbyWithLittleArtOfItsOwnReadiesTheHouseRulesForTheirWholeFirstSecond) {
    // What it shows only after its first frame is made ahead too, in the room that the lobby's own art leaves.
    EXPECT_EQ(LoadedAsItOpens("Rules", true, 60), 0u);
}

}  // namespace
