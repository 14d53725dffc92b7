#pragma once

#include <array>

#include "engine/text/Font.h"
#include "engine/ui/Sprite.h"
#include "game/Prelude.h"

namespace Game {

/// The pack of chips and VIP points that opens a table the player cannot afford, dressed as that table's city.
class AccessPack : public Component {
public:
    enum class type { London, MonteCarlo, LasVegas, Reno, Singapure, Macau };
    enum class calledFrom { toTableBtn, maxBet };
    static constexpr size_t Cities = 6;

    Ref<CanvasGroup> Container;
    Ref<Image> Background, WindowBg;
    Ref<Object> CloseBtn;
    Ref<Text> DesText;
    /// The city's picture, and its copy that a band of light crosses.
    Ref<Image> HeroGraphicImage, HeroGraphicAnimImage;
    Ref<Text> OfferAmountText, Offer2AmountText;
    /// The tab that slides out from under the window once it has arrived.
    Ref<CanvasGroup> LimitTab;
    Ref<Image> LimitBackground;
    Ref<Text> LimitText, LimitAmountText;
    Ref<Button> BuyBtn;
    Ref<Text> BuyBtnPriceText;
    Ref<Text> DiscountText, OldPriceText;
    /// The themes, by city.
    std::array<Sprite, Cities> HeroGraphic, HeroGraphicAnim;
    std::array<Color, Cities> MainColor;
    std::array<Font, Cities> FontDesText, FontLimitAmountText;

    std::function<void()> CallbackOnClose;

    void Open(int indexOfTable, calledFrom CalledFrom);

private:
    void Close();
    void Buy();
    void SetAccessPack(type city, calledFrom CalledFrom);
    void SetBuyBtn();
    static std::string GetCityName(int index);

    bool closing = false;
};

std::string_view NameOf(AccessPack::type city);
std::string_view NameOf(AccessPack::calledFrom place);

}  // namespace Game
