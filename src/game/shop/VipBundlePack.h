#pragma once

#include "game/Prelude.h"

namespace Game {

/// The popup that sells VIP points alone, in three sizes. Its object carries a PopupMotion; the back key leaves it
/// be.
class VipBundlePack : public Component {
public:
    enum class type { small, medium, large };

    Ref<Button> CloseBtn;
    Ref<Text> NameText, OfferAmountText;
    /// The hero's shining copy carries a ShineAnim.
    Ref<Image> OfferImage, HeroGraphicImage, HeroGraphicAnimImage;
    Ref<Button> BuyBtn;
    Ref<Text> BuyBtnPriceText;
    /// By size.
    std::vector<Sprite> ListOfHeroSprites, ListOfHeroAnimSprites, ListOfOfferSprites;

    /// The product of each size: "blackjack.vippack1" to "blackjack.vippack3".
    static const char* ProductKey(type size);

    /// No further bundle shows in this run. Opening an open bundle does nothing.
    void Open(type size);
    void Close();

private:
    void SetVipBundlePack(type size);
    /// However often it is pressed, the bundle is sold once.
    void Buy();

    Ref<Object> SceneM;
    type bundle = type::small;
    bool sold = false;
};

}  // namespace Game
