#pragma once

#include "game/Prelude.h"

namespace Game {

class LuckyWheelManager;

/// The out-of-chips popup: free chips for an advertisement, and two paid offers, which depend on the variant. Its
/// object carries a PopupMotion.
class OutOfChipPopup : public Component {
public:
    enum class TypeOfOutOfChip { first, second, third };
    /// The pictures of `ListOfOutOfChipsSpriteOffers`.
    enum Picture { ChipPack1, ChipPack8, ChipPack3, GoldWheel };

    TypeOfOutOfChip Type = TypeOfOutOfChip::first;
    Ref<Button> CloseButton;
    /// Set by the manager: it gives the header, the shop, the achievements, the table and the flight.
    Ref<Object> sceneManager;
    Ref<Text> ValueOfPackTextOffer_Ad;
    Ref<Button> BuyBtnOffer_Ad;
    Ref<Image> OfferImageOffer1, OfferImageOffer2;
    Ref<Text> ValueOfPackTextOffer1, ValueOfPackTextOffer2;
    /// Each one's first child is its price.
    Ref<Button> BuyBtnOffer1, BuyBtnOffer2;
    std::vector<Sprite> ListOfOutOfChipsSpriteOffers;
    std::vector<Template> ListOfChipsAndVipPrefab;

    /// The chip pack of each offer of a variant; empty for the gold wheel.
    static std::string_view ProductOf(TypeOfOutOfChip type, int offerIndex);

    /// Fills and opens it. Opening an open popup does nothing.
    void SetOutOfChipsPopup();
    void Close();
    /// The claim's chips fly from the buy button of offer 1 or 2.
    void AnimFromIapManager(int offerIndex);

private:
    void SetOffer_Ad();
    void SetOffer(int offerIndex);
    void SetPackOffer(int offerIndex, std::string_view key);
    void SetGoldWheelOffer(int offerIndex);
    void WatchAd();
    void AdRewarded();
    void BuyPack(int offerIndex);
    void SpinGoldWheel();
    /// One offer at most is taken, and none once the popup closes.
    bool Take();
    Button& BuyButton(int offerIndex) const { return offerIndex == 1 ? *BuyBtnOffer1 : *BuyBtnOffer2; }
    void AnimateClaim(const Object& from);
    /// Where the balance is shown: the player's first seat at the table, else the header.
    Object* Balance() const;

    Ref<LuckyWheelManager> wheels;
    bool taken = false;
};

}  // namespace Game
