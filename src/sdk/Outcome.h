#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/CloudServices.h"

namespace Zelmor::Sdk {

/// What an outside call reports through its callback, for a routine to wait on: nothing yet, success, or why it
/// failed. The callback may come after the routine has gone.
class Outcome {
public:
    Platform::CloudServices::Done Receiver() const {
        return [answer = answer](std::optional<std::string> failure) { *answer = std::move(failure); };
    }
    bool HasCome() const { return answer->has_value(); }
    /// Once it has come.
    const std::optional<std::string>& Failure() const { return **answer; }

private:
    std::shared_ptr<std::optional<std::optional<std::string>>> answer =
        std::make_shared<std::optional<std::optional<std::string>>>();
};

}  // namespace Zelmor::Sdk
