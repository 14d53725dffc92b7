#pragma once

#include "game/Prelude.h"
#include "platform/AdNetwork.h"

namespace Game {

/// The game's own advertisements: a full-screen card of the house with a countdown. Under it the game's time
/// stands still. A rewarded one pays only if it is watched to the end of its countdown.
class HouseAdNetwork : public Component, public Platform::AdNetwork {
public:
    static constexpr float Countdown = 5;
    /// How long a load takes, as if it came over the network.
    static constexpr float LoadTime = 1;

    /// The card. Its object carries a HouseAdCard.
    Template CardPrefab;
    Ref<Object> ParentObject;
    /// The ad units that it serves.
    std::vector<std::string> AdUnits;

    void Initialise(const std::string& sdkKey, Reports reports) override;
    void Load(Kind kind, const std::string& adUnitId) override;
    bool IsLoaded(Kind kind, const std::string& adUnitId) const override;
    void Show(Kind kind, const std::string& adUnitId) override;
    void CreateBanner(const std::string&, int, const std::vector<float>&) override {}
    void HideBanner(const std::string&) override {}
    float AdaptiveBannerHeight() const override { return 0; }
    std::optional<bool> ProviderConsent(int) const override { return {}; }
    void SetPrivacy(bool, bool, bool) override {}
    void SetDataProcessingOptions(const std::vector<std::string>&, int, int) override {}
    bool IsInGdprRegion() const override { return false; }
    void ShowConsentDialog(std::function<void(bool)> done) override;
    void ShowMediationDebugger() override;

    /// Whether a card is on the screen.
    bool IsShowing() const { return bool(card); }
    /// Takes the card down, paying a rewarded one that ran to the end.
    void Close();

private:
    bool Serves(const std::string& adUnitId) const;
    void Tick(float seconds);

    Reports reports;
    bool initialised = false;
    std::map<Kind, bool> loaded;
    Ref<Object> card;
    Kind showing = Kind::Interstitial;
    float left = 0;
};

}  // namespace Game
