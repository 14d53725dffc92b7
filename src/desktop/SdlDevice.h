#pragma once

#include <memory>

#include "platform/Device.h"

namespace Desktop {

/// The desktop in a phone's place. Text input and the screen saver need an open window.
class SdlDevice : public Platform::Device {
public:
    SdlDevice();
    ~SdlDevice() override;

    std::string Language() const override;
    void KeepScreenAwake() override;
    void SetTextInput(bool on) override;
    /// Rumbles the first game controller that could when this was first called.
    void Vibrate(std::chrono::milliseconds duration) override;
    void OpenUrl(const std::string& url) override;
    /// The desktop has no share sheet: the file opens in the player's viewer for it, which takes only the file.
    bool ShareFile(const std::filesystem::path& file, const std::string& subject, const std::string& text,
                   const std::string& link) override;

private:
    struct Rumbler;

    std::unique_ptr<Rumbler> rumbler;
    bool lookedForRumbler = false;
};

}  // namespace Desktop
