#pragma once

#include "game/Prelude.h"

namespace Game {

class ShopManager;

/// One card of the shop's strip: a chip pack, the rules pack or the hints for an advertisement.
class OfferCard : public Component {
public:
    enum class Offer : int32_t { chips1, chips2, chips3, chips4, chips5, chips6, chips7, chips8, gameRules, hint };
    /// Ribbon backgrounds, in ListOfTopIndicatorImages.
    static constexpr size_t SaleRibbon = 0, BestValueRibbon = 1, PeopleChoiceRibbon = 2;

    Offer TypeOfOfer = Offer::chips1;
    bool bestValue = false;
    bool peopleChoise = false;
    /// Chip packs 1 to 8, then the rules pack and the hint card.
    std::vector<Sprite> ListOfOffersImages, ListOfOffersShadow;
    std::vector<Sprite> ListOfTopIndicatorImages;
    Ref<Image> OfferItem, OfferShadow;
    /// The ribbon, with its image.
    Ref<Object> TopSaleIndicator;
    Ref<Text> TextOnSaleIndicator;
    Ref<Text> TextOfferValue;
    /// Its first child holds the label.
    Ref<Object> BuyButton;
    /// The hint card's "+10".
    Ref<Text> HintRewardText;

    /// Lays the card out for the player's VIP level and attaches its button.
    void SetUpOfferCard();
    /// The catalogue key of the card's product; empty for the hint card.
    static std::string ProductKey(Offer offer);
    /// The pack's amounts with the VIP bonus, in the card's markup.
    static std::string ChipPackText(Offer offer);

    void OnUpdate() override;

private:
    void GetSceneManager();
    ShopManager* Shop() const;
    void SetRibbon(bool onSale);
    void BuyChips(const std::string& key);
    void BuyRules(const std::string& key);
    void HintAd();
    static void RewardHints(Ref<OfferCard> card);
    Text& ButtonLabel() const;

    Ref<Object> sceneManager;
};

}  // namespace Game
