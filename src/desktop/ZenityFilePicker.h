#pragma once

#include <sys/types.h>

#include "platform/FilePicker.h"

namespace Desktop {

/// The desktop's own file dialog, zenity, started with an argument list and read from its output.
class ZenityFilePicker : public Platform::FilePicker {
public:
    ZenityFilePicker() = default;
    ZenityFilePicker(const ZenityFilePicker&) = delete;
    ZenityFilePicker& operator=(const ZenityFilePicker&) = delete;
    /// Closes a dialog that is still open.
    ~ZenityFilePicker() override;

    /// One dialog at a time: a second request while one is open is answered with nothing.
    void Pick(const Request& request, std::function<void(std::vector<std::filesystem::path>)> done) override;
    void Poll() override;

private:
    void Finish(std::vector<std::filesystem::path> chosen);

    pid_t child = -1;
    int output = -1;
    std::string answer;
    std::function<void(std::vector<std::filesystem::path>)> waiting;
    /// Answers that wait for the next Poll.
    std::vector<std::function<void()>> refused;
};

}  // namespace Desktop
