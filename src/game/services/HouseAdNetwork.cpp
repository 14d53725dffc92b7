/*
 * Plays the part of an advertisement network with a card made on the spot. Initialise must have
 * reported ready before Load can succeed. A load marks its kind as loaded, Show spends that mark
 * and puts up the card, Tick counts it down, and Close takes it away. One card shows at a time,
 * and the callbacks in reports carry the results back to the caller.
 */
#include "game/services/HouseAdNetwork.h"

#include "engine/ui/Button.h"
#include "game/services/HouseAdCard.h"

namespace Game {

void HouseAdNetwork::Initialise(const std::string& sdkKey, Reports given) {
    reports = std::move(given);
    Log::Info("House advertisements start with the key \"{}\"", sdkKey);
    After(0, [this] {
        initialised = true;
        if (reports.ready) reports.ready();
    });
}

bool HouseAdNetwork::Serves(const std::string& adUnitId) const {
    return std::ranges::count(AdUnits, adUnitId) > 0;
}

void HouseAdNetwork::Load(Kind kind, const std::string& adUnitId) {
    if (!initialised || kind == Kind::Banner || !Serves(adUnitId)) {
        After(0, [this, kind] {
            if (reports.loadFailed) reports.loadFailed(kind);
        });
        return;
    }
    After(LoadTime, [this, kind] {
        loaded[kind] = true;
        if (reports.loaded) reports.loaded(kind);
    });
}

// The mark is kept per kind, not per unit: after a load of one interstitial unit, every served
// unit counts as loaded for that kind.
bool HouseAdNetwork::IsLoaded(Kind kind, const std::string& adUnitId) const {
    const auto found = loaded.find(kind);
    return Serves(adUnitId) && found != loaded.end() && found->second;
}

void HouseAdNetwork::Show(Kind kind, const std::string& adUnitId) {
    if (card || !IsLoaded(kind, adUnitId) || !ParentObject) {
        if (reports.displayFailed) reports.displayFailed(kind);
        return;
    }
    // Spent here, so each showing needs a new Load.
    loaded[kind] = false;
    showing = kind;
    left = Countdown;
    card = ParentObject->Instantiate(CardPrefab);
    card->Stretched();
    HouseAdCard& look = *card->Get<HouseAdCard>();
    look.CloseButton->Get<Button>()->OnClick.Add(this, &HouseAdNetwork::Close);
    look.Show(kind == Kind::Rewarded, left);
    App::Current().HoldTime(*this, [this](float seconds) { Tick(seconds); });
    if (reports.displayed) reports.displayed(kind);
    if (reports.revenuePaid) {
        reports.revenuePaid(kind, {.revenue = 0,
                                   .networkName = "House",
                                   .adUnitId = adUnitId,
                                   .format = kind == Kind::Rewarded ? "REWARDED" : "INTER"});
    }
}

void HouseAdNetwork::Tick(float seconds) {
    if (!card) return App::Current().ReleaseTime(*this);
    left -= seconds;
    card->Get<HouseAdCard>()->Show(showing == Kind::Rewarded, left);
    if (App::Current().Input.BackPressed()) Close();
}

void HouseAdNetwork::Close() {
    if (!card) return;
    // A rewarded card closed with 0.4 seconds left pays nothing, while one at 0 or below pays.
    const bool earned = showing == Kind::Rewarded && left <= 0;
    // The member is emptied before the callbacks run, so they see no card showing and a second
    // Close returns at once.
    std::exchange(card, {})->Destroy();
    App::Current().ReleaseTime(*this);
    if (earned && reports.rewardReceived) reports.rewardReceived();
    if (reports.hidden) reports.hidden(showing);
}

void HouseAdNetwork::ShowConsentDialog(std::function<void(bool)> done) {
    // The house asks for nothing, so there is no dialog to show.
    After(0, [done = std::move(done)] { done(true); });
}

void HouseAdNetwork::ShowMediationDebugger() {
    Log::Info("House advertisements: {} unit(s), {} showing", AdUnits.size(), card ? "one" : "none");
}

}  // namespace Game
