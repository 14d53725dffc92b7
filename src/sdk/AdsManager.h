#pragma once

#include <functional>
#include <string_view>

namespace Zelmor::Sdk {

/// Advertisements. No source of them is connected yet, so none is ever ready.
class AdsManager {
public:
    /// Calls back when the advertisement closes; never, if none may show now.
    void ShowInterstitial(std::string_view /*placement*/, std::function<void()> /*closed*/) {}
};

}  // namespace Zelmor::Sdk
