#pragma once

#include "game/Prelude.h"

namespace Game {

class Profile;
class SpecialOffersManager;

/// What the leave-table offer holds out, by the size of the winnings.
enum class leaveTableOfferType { None, Ads, Iap_1, Iap_2, Iap_3, Iap_4, Iap_5, Iap_6 };

/// The offer to multiply this visit's winnings before leaving the table: by an advertisement for small winnings,
/// by one of six products for large ones. Its object carries a PopupMotion.
class LeaveTablePopupOffer : public Component {
public:
    /// The whole of an offer, worked out from the winnings alone.
    struct Offer {
        leaveTableOfferType Type = leaveTableOfferType::None;
        int64_t Multiplier = 0;
        /// What a claim adds to the balance.
        int64_t Chips = 0;
        /// The total after a claim as a multiple of the winnings: "LeaveTableOffer.Double" and so on.
        std::string_view WordTerm;
    };
    static leaveTableOfferType TypeOf(int64_t profit);
    static Offer OfferFor(int64_t profit);
    /// "blackjack.double1" to "blackjack.double6".
    static const char* ProductId(leaveTableOfferType type);

    Ref<Text> DesText;
    Ref<Button> SkipBtn, BuyBtn;
    Ref<Text> BuyBtnPriceText;
    /// The header that the chips fly to; it shows only while they fly.
    Ref<Object> ProfileHeader;
    Ref<Profile> HeaderProfile;
    Ref<SpecialOffersManager> specialOffersManagerScript;
    std::function<void()> CallbackOnClose;
    leaveTableOfferType Type = leaveTableOfferType::None;
    int64_t Profit = 0;

    /// Opening an open offer does nothing.
    void Open(leaveTableOfferType type, int64_t profit, std::function<void()> callbackOnClose);
    /// Runs the callback, once the offer is out of sight, only if asked.
    void Close(bool invokeCallback);

private:
    void SetOffer();
    void Skip() { Close(true); }
    void AdClaim();
    void ProductClaim();
    /// However often it is asked for, the chips are granted once.
    void Claim(int64_t chips);
    void FlyChipsToHeader();
    bool TakesPresses() const;

    Offer offer;
    bool claimed = false;
};

}  // namespace Game
