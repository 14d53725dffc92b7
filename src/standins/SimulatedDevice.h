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
    void Vibrate(std::chrono::milliseconds) override { ++Vibrations; }
    void OpenUrl(const std::string& url) override { OpenedUrls.push_back(url); }

    std::string LanguageCode = "en";
    bool ScreenKeptAwake = false;
    bool TextInput = false;
    int Vibrations = 0;
    std::vector<std::string> OpenedUrls;
};

}  // namespace Standins
