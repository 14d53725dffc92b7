#include "sdk/ShareManager.h"

#include "sdk/ZelmManager.h"

namespace Zelmor::Sdk {

void ShareManager::ShareFile(const std::string& textTitle, const std::string&, const std::string& filePath,
                             std::function<void(bool)> callback) {
    ZelmManager::LogWaring(
        fmt::format("There is no share sheet yet, so \"{}\" ({}) is not shared", textTitle, filePath));
    if (callback) callback(false);
}

}  // namespace Zelmor::Sdk
