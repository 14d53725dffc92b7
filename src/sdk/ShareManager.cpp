/*
 * Hands a file, its texts and the StorePageLink setting to the device, then reports the result
 * through the callback before ShareFile returns; an empty callback is skipped.
 */
#include "sdk/ShareManager.h"

#include "engine/App.h"
#include "platform/Device.h"
#include "platform/Settings.h"

namespace Zelmor::Sdk {

void ShareManager::ShareFile(const std::string& textTitle, const std::string& textMessage, const std::string& filePath,
                             std::function<void(bool)> callback) {
    const Platform::Services& services = Engine::Services();
    const bool shared =
        services.device.ShareFile(filePath, textTitle, textMessage, services.settings.Get("StorePageLink"));
    if (callback) callback(shared);
}

}  // namespace Zelmor::Sdk
