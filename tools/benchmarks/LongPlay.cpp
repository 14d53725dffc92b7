#include "LongPlay.h"

#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "Measure.h"
#include "SdlReference.h"

namespace Bench {
namespace {

/// A line of this process's /proc status, such as "VmHWM", in megabytes.
double MegabytesOf(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key + ":")) return std::stod(line.substr(key.size() + 1)) / 1024;
    }
    return -1;
}

/// The game played through its controls, drawn after each step as its window would be.
class Player {
public:
    explicit Player(bool prepareAhead) : driver(Options()) { driver.Game.App.PrepareAhead = prepareAhead; }

    /// Draws once at the end, rather than each frame: at a rasterised frame each, a thousand rounds would take hours.
    void Wait(double seconds) {
        driver.Game.Wait(seconds);
        Draw();
    }

    /// A window's swap waits for the frame; with no window, nothing would, and undone frames would pile up.
    void Draw() {
        if (driver.Game.App.Draw()) FinishDrawing();
    }

    bool Tap(const std::string& control) {
        const bool tapped = driver.Game.Tap(control);
        Draw();
        return tapped;
    }

    /// Closes whatever stands in the way, for up to twenty seconds, until `control` can be pressed.
    bool Reach(const std::string& control, int tries = 40) {
        for (int tried = 0; tried < tries; ++tried) {
            const std::vector<std::string> controls = driver.Game.Controls();
            if (std::ranges::count(controls, control) > 0) return true;
            if (std::ranges::count(controls, std::string("Close")) > 0) Tap("Close");
            Wait(0.5);
        }
        return false;
    }

    /// A round at the smallest stake that ends in a push, so that the balance lasts.
    bool PlayRound() {
        if (!Reach("Chip0") || !Tap("Chip0")) return false;
        Wait(1);
        driver.Execute("cards 10 10 10 10");
        if (!Reach("Deal") || !Tap("Deal")) return false;
        Wait(2.5);
        if (Reach("Stand", 6)) Tap("Stand");
        Wait(4);
        return true;
    }

    /// To the lobby and back to the table: two scene changes.
    bool ToTheLobbyAndBack() {
        if (!Reach("Pause") || !Tap("Pause")) return false;
        Wait(1);
        Tap("Leave");
        Wait(0.5);
        Tap("Yes");
        if (!Reach("Table0")) return false;
        Wait(1);
        Tap("Table0");
        return Reach("Chip0");
    }

private:
    static Drive::Options Options() {
        std::vector<std::string> sets = ReturningPlayer();
        sets.emplace_back("Table=0");
        return {.Sets = sets};
    }

    Drive::Driver driver;
};

nlohmann::json Play(bool prepareAhead) {
    Player player(prepareAhead);
    nlohmann::json figures;
    for (int round = 1; round <= 1000; ++round) {
        if (!player.PlayRound()) return {{"error", fmt::format("round {} did not play", round)}};
        if (round == 100) figures["rss_after_100_rounds_MB"] = MegabytesOf("VmRSS");
    }
    figures["rss_after_1000_rounds_MB"] = MegabytesOf("VmRSS");
    for (int change = 2; change <= 200; change += 2) {
        if (!player.ToTheLobbyAndBack()) return {{"error", "the lobby does not lead back to the table"}};
        if (change == 20) figures["rss_after_20_changes_MB"] = MegabytesOf("VmRSS");
    }
    figures["rss_after_200_changes_MB"] = MegabytesOf("VmRSS");
    figures["peak_MB"] = MegabytesOf("VmHWM");
    return figures;
}

}  // namespace

int PlayLong(bool prepareAhead) {
    std::cout << Play(prepareAhead).dump() << std::endl;
    return 0;
}

}  // namespace Bench
