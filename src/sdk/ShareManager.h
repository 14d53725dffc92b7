#pragma once

#include <functional>
#include <string>

namespace Zelmor::Sdk {

/// Shares a file, with the app's store page, through whatever the device offers for it.
class ShareManager {
public:
    /// `callback` gets whether the file was handed on.
    void ShareFile(const std::string& textTitle, const std::string& textMessage, const std::string& filePath,
                   std::function<void(bool shared)> callback);
};

}  // namespace Zelmor::Sdk
