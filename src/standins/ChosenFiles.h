#pragma once

#include <deque>

#include "platform/FilePicker.h"

namespace Standins {

/// A dialog that the player closes at once, choosing what is queued in Answers, or cancelling when nothing is.
class ChosenFiles : public Platform::FilePicker {
public:
    void Pick(const Request& request, std::function<void(std::vector<std::filesystem::path>)> done) override {
        Requests.push_back(request);
        pending.push_back(std::move(done));
    }

    void Poll() override {
        while (!pending.empty()) {
            std::vector<std::filesystem::path> chosen;
            if (!Answers.empty()) chosen = std::move(Answers.front()), Answers.pop_front();
            auto done = std::move(pending.front());
            pending.pop_front();
            done(std::move(chosen));
        }
    }

    std::deque<std::vector<std::filesystem::path>> Answers;
    std::vector<Request> Requests;

private:
    std::deque<std::function<void(std::vector<std::filesystem::path>)>> pending;
};

}  // namespace Standins
