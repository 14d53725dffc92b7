#pragma once

#include <functional>
#include <string>

namespace Zelmor::Sdk {

/// Shares a file with the app's store page. This desktop has no share sheet yet, so nothing is shared.
class ShareManager {
public:
    /// `callback` gets whether the file was shared.
    void ShareFile(const std::string& textTitle, const std::string& textMessage, const std::string& filePath,
                   std::function<void(bool shared)> callback);
};

}  // namespace Zelmor::Sdk
