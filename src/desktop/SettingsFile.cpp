/*
 * Builds the game's settings from two JSON files, the second laid over the first; whatever cannot
 * be used is logged and skipped, so reading goes on.
 */
#include "desktop/SettingsFile.h"

#include <fstream>

#include "platform/Log.h"
#include "platform/OutsideJson.h"

namespace Desktop {
namespace {

void ReadInto(Platform::Settings& settings, const std::filesystem::path& file) {
    std::ifstream in(file);
    // A file that cannot be opened adds nothing and is not logged.
    if (!in) return;
    const Platform::OutsideJson::Read read = Platform::OutsideJson::Parse(in);
    if (!read.value.is_object()) {
        Platform::Log::Error("The settings in {} are not used, as {}", file.string(),
                             read.ok() ? "they are not a JSON object" : read.problem);
        return;
    }
    for (const auto& [key, value] : read.value.items()) {
        if (value.is_string()) {
            // Replaces a value already there: with "a" as "1" in shipped and "2" in overrides, "2"
            // remains, so the order of the two reads matters.
            settings.Values.insert_or_assign(key, value.get<std::string>());
        } else {
            Platform::Log::Error("The setting {} in {} is not a text, so it is not used",
                                 Platform::OutsideJson::Excerpt(key), file.string());
        }
    }
}

}  // namespace

Platform::Settings ReadSettings(const std::filesystem::path& shipped, const std::filesystem::path& overrides) {
    Platform::Settings settings;
    ReadInto(settings, shipped);
    ReadInto(settings, overrides);
    return settings;
}

}  // namespace Desktop
