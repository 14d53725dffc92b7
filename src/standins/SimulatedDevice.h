/*
 * Turns each request to the device into public state to read afterwards: flags hold the latest
 * setting, and a counter and two lists build up over the calls.
 */
#pragma once

#include <vector>

#include "platform/Device.h"

namespace Standins {

/// Does nothing, and remembers what it was asked to do.
class SimulatedDevice : public Platform::Device {
public:
    std::string Language() const override { return LanguageCode; }
    void KeepScreenAwake() override { ScreenKeptAwake = true; }
    void SetTextInput(bool on) override { TextInput = on; }
    // The length is dropped, and just the number of calls is kept.
    void Vibrate(std::chrono::milliseconds) override { ++Vibrations; }
    void OpenUrl(const std::string& url) override { OpenedUrls.push_back(url); }
    bool ShareFile(const std::filesystem::path& file, const std::string& subject, const std::string& text,
                   const std::string& link) override {
        Shared.push_back({file, subject, text, link});
        // Sharing reports success whatever it is given, even a file that does not exist.
        return true;
    }

    std::string LanguageCode = "en";
    bool ScreenKeptAwake = false;
    bool TextInput = false;
    int Vibrations = 0;
    std::vector<std::string> OpenedUrls;
    struct Share {
        std::filesystem::path file;
        std::string subject, text, link;
    };
    std::vector<Share> Shared;
};

}  // namespace Standins
