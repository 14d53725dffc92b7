#include <sqlite3.h>

#include "desktop/SdlGraphics.h"
#include "engine/ui/ScrollView.h"
#include "game/table/Table.h"
#include "support/Eventually.h"
#include "support/Files.h"
#include "support/Process.h"
#include "support/ScopedVariable.h"
#include "support/TableTest.h"
#include "support/WindowPicture.h"

namespace {

using namespace Testing;
using testing::HasSubstr;

/// The real program, with a save of its own and no sound card.
class Program : public TableTest {
protected:
    static std::string Blackjack() { return Desktop::Folders::Resources().parent_path() / "blackjack"; }
    static std::string Drive() { return Desktop::Folders::Resources().parent_path() / "blackjack-drive"; }

    /// Read beside the running game; -1 until it has saved.
    int64_t BalanceOnDisk() const {
        int64_t balance = -1;
        sqlite3* database = nullptr;
        sqlite3_open_v2((home.Path() / "blackjack/save.db").c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
        const auto take = [](void* out, int, char** row, char**) {
            return *static_cast<int64_t*>(out) = std::stoll(row[0]), 0;
        };
        sqlite3_exec(database, "SELECT value FROM entries WHERE key = 'ChipsInGame'", take, &balance, nullptr);
        sqlite3_close(database);
        return balance;
    }

    /// Clicks the real window where `control` lies in the driver's game.
    void Click(const std::string& window, const std::string& control) {
        const Engine::App& app = driver->Game.App;
        const Engine::Vec2 at = app.Screen.CanvasToPixels()(app.Scenes.Root().Find(control)->WorldPosition());
        Process({"xdotool", "mousemove", "--window", window, std::to_string(std::lround(at.x)),
                 std::to_string(std::lround(at.y)), "click", "1", "sleep", "0.5"})
            .Wait();
    }

    /// Clicks `controls` in a window of that size until a bet has been saved, and returns what it cost.
    /// The tutorial has scrolled the chip rack to its right end, where the chips it points at are.
    int64_t ClickUntilBet(const std::string& window, Engine::Vec2 size, const Strings& controls) {
        Open({}, 1, size);
        Managers<Game::Table>().chipScroll->SetPosition(1);
        const int64_t before = BalanceOnDisk();
        Eventually([&] {
            for (const std::string& control : controls) Click(window, control);
            const int64_t now = BalanceOnDisk();
            return now >= 0 && now != before;
        });
        return before - BalanceOnDisk();
    }

    /// A screen of the test's own for the programs that it starts.
    void OpenDisplay() {
        server.emplace(
            Strings{"Xvfb", "-displayfd", "1", "-screen", "0", "1600x1000x24", "-nolisten", "tcp", "-noreset"});
        ASSERT_TRUE(Eventually([&] { return server->Output().ends_with('\n'); })) << server->Errors();
        display.Set(fmt::format(":{}", std::stoi(server->Output())).c_str());
    }

    /// Starts the real program, or `program` in `folder`, and waits for its window and its first save.
    std::string StartGame(std::optional<Process>& game, int64_t balance, const std::string& program = Blackjack(),
                          const std::filesystem::path& folder = {}) {
        game.emplace(Strings{program}, "", folder);
        const Strings findWindow{"xdotool", "search", "--onlyvisible", "--name", "^Blackjack$"};
        EXPECT_TRUE(Eventually([&] { return Process(findWindow).Wait() == 0; })) << game->Errors();
        EXPECT_TRUE(Eventually([&] { return BalanceOnDisk() == balance; })) << game->Errors();
        Process search(findWindow);
        EXPECT_EQ(search.Wait(), 0);
        return std::to_string(std::stol(search.Output()));
    }

    TemporaryFolder home;
    ScopedVariable data{"XDG_DATA_HOME", home.Path().c_str()};
    ScopedVariable config{"XDG_CONFIG_HOME", (home.Path() / "config").c_str()};
    ScopedVariable state{"XDG_STATE_HOME", (home.Path() / "state").c_str()};
    ScopedVariable cache{"XDG_CACHE_HOME", (home.Path() / "cache").c_str()};
    ScopedVariable audio{"SDL_AUDIODRIVER", "none"};
    ScopedVariable video{"SDL_VIDEODRIVER", nullptr};
    ScopedVariable wayland{"WAYLAND_DISPLAY", "none"};
    std::optional<Process> server;
    ScopedVariable display{"DISPLAY", nullptr};
};

TEST_F(Program, GoesFromTheSplashToAHandAndKeepsAnUndealtBetWhenItQuits) {
    OpenDisplay();

    // A first run lands at the first table with the tutorial, whose first hand is dealt 2 and 9, and 10 on a hit,
    // against 18. Its first bet is the 250 chip.
    std::optional<Process> game;
    const std::string window = StartGame(game, 10'000);
    const int64_t stake = ClickUntilBet(window, {1280, 720}, {"TutorialStart", "Chip6"});
    ASSERT_EQ(stake, 250);
    Bet(250);
    // The chips are still on their way, and until they land the table takes no press.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    Click(window, "Deal");
    Do("tap Deal");
    WaitFor(Game::RoundPhase::Turns);
    Wait(1);  // for the buttons to slide in
    ASSERT_TRUE(Eventually([&] {
        Click(window, "Hit");
        return BalanceOnDisk() == 10'000 + stake;
    })) << game->Errors();

    ASSERT_EQ(Process({"xdotool", "windowsize", "--sync", window, "1024", "768"}).Wait(), 0);
    const int64_t undealt = ClickUntilBet(window, {1024, 768}, {"Chip7"});
    EXPECT_GT(undealt, 0);

    {
        // Only the line on standard error: the box would wait for a click.
        const ScopedVariable nowhere("SDL_VIDEODRIVER", "dummy");
        Process second({Blackjack()});
        EXPECT_EQ(second.Wait(), 1);
        EXPECT_THAT(second.Errors(), HasSubstr("already running"));
    }

    EXPECT_EQ(game->Stop(), 0) << game->Errors();
    EXPECT_EQ(BalanceOnDisk(), 10'000 + stake);

    // The next run opens the lobby with all of it.
    StartGame(game, 10'000 + stake);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    EXPECT_EQ(BalanceOnDisk(), 10'000 + stake);
    EXPECT_EQ(game->Stop(), 0) << game->Errors();
}

TEST_F(Program, ShowsItsSplashFirstAndThenTheLobbyWithTheSaveItHad) {
    OpenDisplay();
    // A returning player's save, left by the driver; then the driver's pictures of the splash and of the lobby in a
    // run of its own, which the lobby greets with its offer as it greets the game's.
    const Strings drive{Drive(), "--data-dir", home.Path() / "blackjack"};
    Strings returning = drive;
    for (const char* set :
         {"TermsAgreed=1", "StarterPackExpired=1", "TutorialLucky=1", "RateUs=1", "ChipsInGame=12345"}) {
        returning.insert(returning.end(), {"--set", set});
    }
    const std::string splashShot = home.Path() / "splash.png", lobbyShot = home.Path() / "lobby.png";
    for (const auto& [command, input] :
         {std::pair{returning, std::string("wait 1\n")},
          std::pair{drive, fmt::format("shot {}\nwait 10\nshot {}\n", splashShot, lobbyShot)}}) {
        Process driven(command, input);
        ASSERT_EQ(driven.Wait(), 0) << driven.Errors();
    }
    Desktop::SdlGraphics files;
    const std::optional<Platform::Picture> splash = files.ReadPicture(splashShot), lobby = files.ReadPicture(lobbyShot);
    ASSERT_TRUE(splash && lobby);

    // The first picture in the window, as soon as there is one.
    std::optional<Process> game;
    game.emplace(Strings{Blackjack()});
    std::string window;
    std::optional<Platform::Picture> shown;
    const auto showing = [&] {
        Process search({"xdotool", "search", "--onlyvisible", "--name", "^Blackjack$"});
        if (search.Wait() != 0) return false;
        window = search.Output().substr(0, search.Output().find('\n'));
        shown = WindowPicture(window);
        return shown &&
               std::ranges::any_of(shown->pixels, [](Platform::Pixel pixel) { return pixel.r || pixel.g || pixel.b; });
    };
    ASSERT_TRUE(Eventually(showing)) << game->Errors();
    // The bar, its line and the offer's bundle move on, and the rest is as the driver draws it.
    const auto nearer = [](const Platform::Picture& picture, const Platform::Picture& to,
                           const Platform::Picture& than) {
        return 4 * Distance(picture, to) < Distance(picture, than);
    };
    EXPECT_TRUE(nearer(*shown, *splash, *lobby)) << Distance(*shown, *splash) << " " << Distance(*shown, *lobby);
    EXPECT_TRUE(Eventually([&] {
        shown = WindowPicture(window);
        return shown && nearer(*shown, *lobby, *splash);
    })) << Distance(*shown, *lobby)
        << " " << Distance(*shown, *splash);
    EXPECT_EQ(BalanceOnDisk(), 12'345);
    EXPECT_EQ(game->Stop(), 0) << game->Errors();
}

TEST_F(Program, SaysSoWhenThereIsNoDisplay) {
    Process game({Blackjack()});
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.Errors(), HasSubstr("no display"));
    // Nothing of the game was made, so nothing of it was saved.
    EXPECT_EQ(BalanceOnDisk(), -1);
}

TEST_F(Program, SaysWhyInAWindowWhenItCannotStart) {
    OpenDisplay();
    // Nobody can keep a save inside a file, not even an administrator.
    WriteFile(home.Path() / "blocked", "");
    const ScopedVariable blocked("XDG_DATA_HOME", (home.Path() / "blocked").c_str());
    Process game({Blackjack()});
    const auto boxes = [] {
        Process search({"xdotool", "search", "--onlyvisible", "--name", "^Blackjack cannot start$"});
        search.Wait();
        return search.Output();
    };
    ASSERT_TRUE(Eventually([&] { return !boxes().empty(); })) << game.Errors();
    EXPECT_THAT(game.Errors(), HasSubstr("Cannot open"));

    // It waits for the player, and closing the box ends it.
    Process({"xdotool", "windowfocus", "--sync", boxes().substr(0, boxes().find('\n')), "key", "Return"}).Wait();
    const bool closed = Eventually([&] { return boxes().empty(); });
    if (!closed) game.Kill();
    EXPECT_TRUE(closed);
    EXPECT_EQ(game.Wait(), 1);
}

TEST_F(Program, InstallsAsADesktopGameThatStartsFromAnyFolder) {
    namespace fs = std::filesystem;
    const TemporaryFolder prefix, elsewhere;
    const std::string build = fs::path(Blackjack()).parent_path();
    Process install({"cmake", "--install", build, "--prefix", prefix.Path()});
    ASSERT_EQ(install.Wait(), 0) << install.Errors();

    const fs::path program = prefix.Path() / "bin/blackjack",
                   entry = prefix.Path() / "share/applications/blackjack.desktop";
    Process validate({"desktop-file-validate", entry});
    EXPECT_EQ(validate.Wait(), 0);
    EXPECT_EQ(validate.Output() + validate.Errors(), "");
    EXPECT_THAT(ReadFile(entry), HasSubstr(fmt::format("\nExec=\"{}\"\n", program.string())));

    // A PNG's header chunk comes first, and begins with its width and height, big-endian.
    const std::string icon = ReadFile(prefix.Path() / "share/icons/hicolor/256x256/apps/blackjack.png");
    ASSERT_GE(icon.size(), 24u);
    EXPECT_EQ(icon.substr(0, 16), std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16));
    EXPECT_EQ(icon.substr(16, 8), std::string("\0\0\x01\0\0\0\x01\0", 8));

    for (const char* licence :
         {"README", "Roboto.copyright", "Roboto.Apache-2.0", "DejaVu.copyright", "MuseScore_General.copyright"}) {
        EXPECT_GT(fs::file_size(prefix.Path() / "share/doc/blackjack" / licence), 100u) << licence;
    }

    // Apart from its files, the program says so and stops.
    fs::create_directory(elsewhere.Path() / "bin");
    fs::copy_file(program, elsewhere.Path() / "bin/blackjack");
    Process alone({elsewhere.Path() / "bin/blackjack"}, "", elsewhere.Path());
    EXPECT_EQ(alone.Wait(), 1);
    EXPECT_THAT(alone.Errors(), HasSubstr("files are missing"));
    EXPECT_EQ(std::ranges::count(alone.Errors(), '\n'), 1) << alone.Errors();

    const ScopedVariable homeFolder("HOME", home.Path().c_str());
    OpenDisplay();
    std::optional<Process> game;
    StartGame(game, 10'000, program, elsewhere.Path());
    EXPECT_EQ(game->Stop(), 0) << game->Errors();
}

}  // namespace
