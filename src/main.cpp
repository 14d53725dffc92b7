#include <future>
#include <random>
#include <span>
#include <thread>

#include "desktop/CurlWeb.h"
#include "desktop/Folders.h"
#include "desktop/FreeTypeFonts.h"
#include "desktop/JournalTracking.h"
#include "desktop/OpenGlPreload.h"
#include "desktop/SdlAudio.h"
#include "desktop/SdlDevice.h"
#include "desktop/SdlGraphics.h"
#include "desktop/SdlWindow.h"
#include "desktop/SettingsFile.h"
#include "desktop/SqliteStore.h"
#include "desktop/SystemClock.h"
#include "desktop/ZenityFilePicker.h"
#include "engine/App.h"
#include "outside/OutsideServices.h"
#include "platform/Log.h"
#include "platform/StartupError.h"
#include "scenes/Boot.h"
#include "scenes/demo/Demo.h"
#include "scenes/marketing/Marketing.h"
#include "standins/PriceList.h"

namespace {

using Desktop::SdlWindow;
using Clock = std::chrono::steady_clock;

constexpr SdlWindow::Size WindowSize{1280, 720};

uint64_t SystemSeed() {
    std::random_device entropy;
    return uint64_t{entropy()} << 32 | entropy();
}

Engine::Vec2 SizeOf(const SdlWindow& window) {
    const auto [width, height] = window.PixelSize();
    return {static_cast<float>(width), static_cast<float>(height)};
}

/// Hands the window's events to the game, and says whether the window has to be painted again.
bool HandleEvents(SdlWindow& window, Engine::App& app) {
    bool exposed = false;
    while (const std::optional<SdlWindow::Event> event = window.Poll()) {
        if (const auto* input = std::get_if<Platform::InputEvent>(&*event)) {
            if (!app.IsPaused()) app.Input.Push(*input);
            continue;
        }
        switch (std::get<SdlWindow::Notice>(*event)) {
            case SdlWindow::Notice::Closed: app.Quit(); break;
            case SdlWindow::Notice::Minimised: app.SetPaused(true); break;
            case SdlWindow::Notice::Restored: app.SetPaused(false); [[fallthrough]];
            case SdlWindow::Notice::Exposed: exposed = true; break;
        }
    }
    app.Resize(SizeOf(window));
    return exposed;
}

/// What the game needs only after its first picture, and what it needs no longer then.
struct Later {
    Desktop::SdlAudio& audio;
    Desktop::CurlWeb& web;
    std::optional<Desktop::OpenGlPreload>& preload;
};

void Play(Desktop::SdlGraphics& graphics, Later later, Engine::App& app) {
    Clock::time_point previous = Clock::now();
    // The first frame is made while the window is still opening, so that its pictures are ready as soon as it is;
    // what can wait comes after it.
    app.Frame(0);
    app.Draw();
    later.audio.Open();
    later.web.Open();
    SdlWindow& window = graphics.Window();
    // The window has the driver open by now.
    later.preload.reset();
    while (!app.QuitRequested()) {
        if (app.IsPaused()) {
            window.Wait();
            previous = Clock::now();
        }
        const bool exposed = HandleEvents(window, app);
        if (app.IsPaused()) continue;

        const Clock::time_point now = Clock::now();
        app.Frame(std::chrono::duration<double>(now - std::exchange(previous, now)).count());
        const bool drawn = app.Draw(exposed);
        // A drawn frame is paced by the screen where it can be, so its sleep stops short of the next refresh.
        const auto period = std::chrono::microseconds(1'000'000 / std::max(app.TargetFrameRate, 1));
        std::this_thread::sleep_until(now + period - std::chrono::milliseconds(drawn ? 1 : 0));
    }
}

struct Arguments {
    /// The marketing panel over the game.
    bool marketing = false;
    /// The service layer's demo in the game's place.
    bool demo = false;
};

Arguments Read(std::span<char*> arguments) {
    Arguments read;
    for (const std::string_view argument : arguments) {
        if (argument == "--marketing") {
            read.marketing = true;
        } else if (argument == "--demo") {
            read.demo = true;
        } else {
            throw Platform::StartupError(fmt::format("Unknown argument {}", argument));
        }
    }
    if (read.marketing && read.demo) throw Platform::StartupError("The demo has no marketing panel");
    return read;
}

}  // namespace

int main(int argumentCount, char** arguments) try {
    const Arguments options = Read(std::span(arguments, argumentCount).subspan(1));

    const std::filesystem::path resources = Desktop::Folders::Resources();
    // The window's OpenGL driver is loaded while the video starts, which needs it not.
    std::optional<Desktop::OpenGlPreload> preload(std::in_place);
    // The sound card is looked for once the first picture shows.
    Desktop::SdlAudio audio;
    std::promise<void> displayFound;
    Desktop::SdlGraphics graphics([&resources, &displayFound, &preload] {
        // The video stays started until the window keeps it so.
        std::optional<SdlWindow::Video> video;
        try {
            video.emplace(SdlWindow::Kind::Visible);
            displayFound.set_value();
        } catch (...) {
            displayFound.set_exception(std::current_exception());
            throw;
        }
        preload->Wait();
        auto window = std::make_unique<SdlWindow>(SdlWindow::Kind::Visible, WindowSize);
        window->SetIcon((resources / "art/icons/app@1x.png").c_str());
        return window;
    });
    Desktop::SqliteStore save(Desktop::Folders::Data() / "save.db");
    Desktop::SqliteStore preferences(Desktop::Folders::Data() / "preferences.db");
    Desktop::FreeTypeFonts fonts;
    Desktop::SystemClock clock;
    Desktop::SdlDevice device;
    // Its requests wait for the first picture, as the loading of its library would hold that up.
    Desktop::CurlWeb web(Desktop::CurlWeb::UsualTimeLimit, Desktop::CurlWeb::Opening::WhenAsked);
    Engine::Random chance(SystemSeed());
    const Platform::Settings settings =
        Desktop::ReadSettings(resources / "data/settings.json", Desktop::Folders::Config() / "settings.json");
    const Outside::Services outside(settings, web, clock,
                                    {.remoteConfiguration = Desktop::Folders::Config() / "remote-config.json",
                                     .remoteConfigurationCache = Desktop::Folders::Cache() / "remote-config.json",
                                     .notificationBus = "",
                                     .notificationPictures = resources / "art/notifications"});
    Standins::PriceList products(resources / "data/prices.json");
    Desktop::JournalTracking tracking(Desktop::Folders::State() / "events.jsonl", clock);

    // Without a display nothing of the game is made, so that nothing is saved of a start that showed nothing.
    displayFound.get_future().get();
    Engine::App app(
        {graphics, fonts, audio, clock, device, web, save, preferences, *outside.connectivity, *outside.time,
         *outside.cloud, products, tracking, *outside.notifications, settings, resources, Desktop::Folders::Cache()},
        chance, {static_cast<float>(WindowSize.width), static_cast<float>(WindowSize.height)});
    Desktop::ZenityFilePicker picker;
    if (options.demo) {
        Scenes::BootDemo(app);
        app.Launch(Scenes::DemoScene);
    } else {
        Scenes::Boot(app);
        if (options.marketing) Scenes::AddMarketingTools(app, picker);
        app.Launch(Scenes::FirstScene);
    }
    Play(graphics, {audio, web, preload}, app);
    return 0;
} catch (const Platform::StartupError& error) {
    Platform::Log::Error("{}", error.what());
    SdlWindow::ShowStartupError(error.what());
    return 1;
}
