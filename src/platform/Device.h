#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace Platform {

/// The small things that a phone does on request.
class Device {
public:
    virtual ~Device() = default;

    /// The player's language as a two-letter ISO 639-1 code; "en" if it is unknown.
    virtual std::string Language() const = 0;
    virtual void KeepScreenAwake() = 0;
    /// While it is on, typing arrives as text events; a phone shows its keyboard.
    virtual void SetTextInput(bool on) = 0;
    virtual void Vibrate(std::chrono::milliseconds duration) = 0;
    /// Opens an http or https address in the player's browser.
    virtual void OpenUrl(const std::string& url) = 0;
    /// Offers `file` to the player's other apps, with a subject, a text and a link where the device takes them.
    /// False if nothing would take it.
    virtual bool ShareFile(const std::filesystem::path& file, const std::string& subject, const std::string& text,
                           const std::string& link) = 0;
};

}  // namespace Platform
