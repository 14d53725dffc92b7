/*
 * Works out where the player's files and the shipped files live, creating no folders. Each player
 * folder comes from its XDG variable, or else from a default below the home folder, while the
 * shipped files are looked for relative to the running program.
 */
#include "desktop/Folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include <fmt/core.h>

#include "platform/StartupError.h"

namespace Desktop::Folders {
namespace {

using std::filesystem::path;

/// An empty or relative value counts as unset.
std::optional<path> FolderIn(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || value[0] != '/') return {};
    return value;
}

path Home() {
    if (const std::optional<path> home = FolderIn("HOME")) return *home;
    // Used when HOME is unset, empty or relative: the user database knows the folder too.
    if (const passwd* user = getpwuid(getuid())) return user->pw_dir;
    throw Platform::StartupError("There is no home folder to keep the game's files in: set HOME");
}

path GameFolder(const char* variable, const char* belowHome) {
    const std::optional<path> chosen = FolderIn(variable);
    // Home is asked only when the variable gives nothing, so a missing home does no harm
    // otherwise. XDG_DATA_HOME=/data gives /data/blackjack.
    return (chosen ? *chosen : Home() / belowHome) / "blackjack";
}

}  // namespace

path Data() {
    return GameFolder("XDG_DATA_HOME", ".local/share");
}

path Config() {
    return GameFolder("XDG_CONFIG_HOME", ".config");
}

path State() {
    return GameFolder("XDG_STATE_HOME", ".local/state");
}

path Cache() {
    return GameFolder("XDG_CACHE_HOME", ".cache");
}

path Resources() {
    std::error_code error;
    const path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) throw Platform::StartupError("Could not find the game's own folder: " + error.message());
    // As the build lays them out, beside the program; or as installed, with the program in bin/.
    const path beside = program.parent_path() / "resources";
    // A program at /usr/bin/game gives /usr/share/blackjack.
    const path installed = program.parent_path().parent_path() / "share/blackjack";
    for (const path& folder : {beside, installed}) {
        // With `error` passed, a missing folder counts as false rather than throwing, so the next
        // one is tried.
        if (std::filesystem::is_regular_file(folder / "data/settings.json", error)) return folder;
    }
    throw Platform::StartupError(
        fmt::format("The game's files are missing: neither {} nor {} holds them", beside.string(), installed.string()));
}

}  // namespace Desktop::Folders
