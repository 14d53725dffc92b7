#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Platform {

/// The game's settings: the shipped ones, with those of the player's config folder over them.
struct Settings {
    std::map<std::string, std::string, std::less<>> Values;

    /// `fallback` if the setting is absent.
    std::string Get(std::string_view key, std::string_view fallback = {}) const {
        const auto found = Values.find(key);
        return found == Values.end() ? std::string(fallback) : found->second;
    }
};

}  // namespace Platform
