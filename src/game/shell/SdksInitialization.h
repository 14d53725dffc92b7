#pragma once

#include "game/Prelude.h"

namespace Game {

class InAppPurchaseRewards;

/// Boots the game: the first run's language, the next scene loaded in the background, the catalogue and the
/// service layer, and then, once the device is online, the switch to that scene.
class SdksInitialization : public Component {
public:
    // The product keys, which are also the products' default ids.
    static constexpr const char* blackjackChip1 = "blackjack.chips1";
    static constexpr const char* blackjackChip2 = "blackjack.chips2";
    static constexpr const char* blackjackChip3 = "blackjack.chips3";
    static constexpr const char* blackjackChip4 = "blackjack.chips4";
    static constexpr const char* blackjackChip5 = "blackjack.chips5";
    static constexpr const char* blackjackChip6 = "blackjack.chips6";
    static constexpr const char* blackjackChip7 = "blackjack.chips7";
    static constexpr const char* blackjackChip8 = "blackjack.chips8";
    static constexpr const char* blackjackVipUpgrade1 = "blackjack.vipupgrade1";
    static constexpr const char* blackjackVipUpgrade2 = "blackjack.vipupgrade2";
    static constexpr const char* blackjackVipUpgrade3 = "blackjack.vipupgrade3";
    static constexpr const char* blackjackVipUpgrade4 = "blackjack.vipupgrade4";
    static constexpr const char* blackjackVipUpgrade5 = "blackjack.vipupgrade5";
    static constexpr const char* blackjackVipUpgrade6 = "blackjack.vipupgrade6";
    static constexpr const char* blackjackVipUpgrade7 = "blackjack.vipupgrade7";
    static constexpr const char* blackjackVipUpgrade8 = "blackjack.vipupgrade8";
    static constexpr const char* blackjackRules = "blackjack.rules1";
    static constexpr const char* blackjackPiggy = "blackjack.piggy";
    static constexpr const char* blackjackWheel = "blackjack.wheel";
    static constexpr const char* blackjackLuckyWheelBundle = "blackjack.wheelbundle";
    static constexpr const char* blackjackStarterPack = "blackjack.starterpack";
    static constexpr const char* blackjackNoAds = "blackjack.noads";
    static constexpr const char* blackjackGolden = "blackjack.golden";
    static constexpr const char* blackjackMission1 = "blackjack.mission1";
    static constexpr const char* blackjackMission2 = "blackjack.mission2";
    static constexpr const char* blackjackMission3 = "blackjack.mission3";
    static constexpr const char* blackjackAccessPack = "blackjack.access";
    static constexpr const char* blackjackVipBundleSmall = "blackjack.vippack1";
    static constexpr const char* blackjackVipBundleMedium = "blackjack.vippack2";
    static constexpr const char* blackjackVipBundleLarge = "blackjack.vippack3";
    static constexpr const char* blackjackLeaveTableOffer1 = "blackjack.double1";
    static constexpr const char* blackjackLeaveTableOffer2 = "blackjack.double2";
    static constexpr const char* blackjackLeaveTableOffer3 = "blackjack.double3";
    static constexpr const char* blackjackLeaveTableOffer4 = "blackjack.double4";
    static constexpr const char* blackjackLeaveTableOffer5 = "blackjack.double5";
    static constexpr const char* blackjackLeaveTableOffer6 = "blackjack.double6";

    /// The scene that is loading in the background, held back until StartScene lets it in.
    std::optional<std::string> PreloadedScene;

    /// Waits for the internet, then lets the preloaded scene in.
    Routine StartScene();

    void OnStart() override;
    void OnDestroy() override;

private:
    void SetLanguage();
    void ApplySavedLanguage();
    void PreloadScene();
    Routine LoadingScene(std::string sceneName);
    void InitZelmorSDK();
    void InternetChanged(bool isConnected);
    void ZelmInitializationCompleted();
    void I_OnBeforeScheduleNotifications() {}

    bool starting = false;
};

}  // namespace Game
