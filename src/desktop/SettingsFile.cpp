#include "desktop/SettingsFile.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace Desktop {
namespace {

void ReadInto(Platform::Settings& settings, const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return;
    const nlohmann::json read = nlohmann::json::parse(in, nullptr, false);
    if (!read.is_object()) {
        Platform::Log::Error("The settings in {} are not a JSON object, so they are not used", file.string());
        return;
    }
    for (const auto& [key, value] : read.items()) {
        if (value.is_string()) {
            settings.Values.insert_or_assign(key, value.get<std::string>());
        } else {
            Platform::Log::Error("The setting {} in {} is not a text, so it is not used", key, file.string());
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
