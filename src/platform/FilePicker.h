#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Platform {

/// The device's own dialog for choosing files.
class FilePicker {
public:
    struct Request {
        std::string title;
        /// The accepting button's label, where the dialog lets it be named.
        std::string acceptLabel;
        std::string filterName;
        /// With their dots: ".png".
        std::vector<std::string> extensions;
    };

    virtual ~FilePicker() = default;

    /// Opens the dialog and returns at once. `done` runs exactly once, from a later Poll, with what was chosen:
    /// nothing if the player cancelled or no dialog could be opened.
    virtual void Pick(const Request& request, std::function<void(std::vector<std::filesystem::path>)> done) = 0;
    /// Looks without blocking whether the dialog has closed.
    virtual void Poll() = 0;
};

}  // namespace Platform
