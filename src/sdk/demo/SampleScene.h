#pragma once

#include "engine/core/Object.h"
#include "engine/text/Text.h"

namespace Zelmor::Sdk {

/// The service layer on its own, without the game: it starts the facade in test mode with a small catalogue, and
/// shows how far start-up has got, the connection and the sale of the first coin pack.
class SampleScene : public Engine::Component {
public:
    static constexpr const char* KEY_IAP_COINS1 = "coins1";
    static constexpr const char* KEY_IAP_COINS2 = "coins2";
    static constexpr const char* KEY_IAP_COINS3 = "coins3";
    static constexpr const char* KEY_IAP_PREMIUM = "premium";
    static constexpr const char* KEY_IAP_REMOVEADS = "removeads";

    Engine::Ref<Engine::Text> textInfo, textConnection, textSale;
    /// Hidden until start-up has completed.
    Engine::Ref<Engine::Object> goContent;

    void OnStart() override;
    void OnUpdate() override;

    void OnBuyPremiumPressed();
    void OnShareClicked() {}

private:
    void InitZelmorSDK();
    void ZelmInitializationCompleted();
};

}  // namespace Zelmor::Sdk
