#pragma once

#include "game/Prelude.h"
#include "game/state/SavedState.h"

namespace Game {

class SpecialOffersManager;

/// "47:59:59": the whole hours, minutes and seconds left of a pack.
std::string SpecialOfferCountdown(UtcTicks remaining);

/// One of the four pack offers that the SpecialOffersManager opens. It sells its product, shows what the product's
/// parts would cost alone, and the timed packs count down to their end. Its object carries a PopupMotion.
class SpecialOfferPopup : public Component {
public:
    enum class SpecialOfferType { GoldenPack, StarterPack, ToHigherTablePack, GameRulesPack };

    SpecialOfferType Type = SpecialOfferType::GoldenPack;
    Ref<Button> CloseBtn, BuyBtn;
    /// The buy button's price.
    Ref<Text> PriceText;
    Ref<Text> OldPriceText;
    /// The countdown's tab, which slides out from behind the panel; empty where the offer has none.
    Ref<Text> RemainTimeText;
    Ref<CanvasGroup> RemainTimeContainer;
    /// Where the countdown's tab rests while it is out.
    float RemainTimeShownX = 0;
    /// Set by the manager before each opening.
    Ref<SpecialOffersManager> OfferManager;

    /// Each does nothing if the popup is opening or open already, or is closed or closing.
    void OpenButton();
    void CloseButton();
    std::string GetIapID() const;

    void OnFixedUpdate() override { TimeChecker(); }

private:
    void SetPack();
    void TimeChecker();
    void Buy();
    bool HasCountdown() const;
    /// Over every screen and popup that is open, so that what asks for the player's answer is seen.
    void ComeToFront();
    void SlideCountdown(bool out);

    bool filled = false;
};

}  // namespace Game
