#pragma once

#include <span>

#include "engine/text/Font.h"
#include "engine/ui/Sprite.h"
#include "game/Prelude.h"

namespace Game {

class CustomToggle;
class ScreenMotion;

/// The house rules screen of the lobby and of the table. The rules pack unlocks every change on it, and the screen
/// sells the pack. Each change is saved at once; the table plays it from its next round.
class GameRulesManager : public Component {
public:
    /// A switch between a basic rule, on its left, and an additional one.
    struct RuleSwitch {
        Ref<CustomToggle> Toggle;
        Ref<Text> LeftText, RightText;
    };

    /// The values of the deck and reshuffle buttons, the basic one first.
    static constexpr std::array DeckChoices{8, 1, 2, 4, 6}, ReshuffleChoices{40, 20, 60, 80, 100};

    Ref<ScreenMotion> GameRulesCustomization;
    /// Shown while the pack is not owned: the glow behind the additional rules, and the purchase area.
    Ref<CanvasGroup> GreenBackground, BuyContainer;
    Ref<Text> AdditionaRulesText, BuyBtnText;
    /// The payout and the dealer's rule as the felt will letter them.
    Ref<Text> FeltPayoutText, FeltDealerText;
    /// Carries the ShakeAnim and the ScaleAnim that point to it after a refused change.
    Ref<Object> BuyBtn;
    /// The profile header, which the screen brings above itself; it carries a SharedHeader.
    Ref<Object> Profile;
    RuleSwitch ToggleBlackjackPayout, ToggleDealer, ToggleSurrender, ToggleDoubleAfterSplit;
    /// In the order of DeckChoices and ReshuffleChoices. A button's first child is its label.
    std::array<Ref<Image>, DeckChoices.size()> ListOfNumberOfDecksBtns;
    std::array<Ref<Image>, ReshuffleChoices.size()> ListOfReshuffleBtns;
    Sprite ActiveBtnSprite, ActiveBtnSpriteAdditional, InactiveBtnSprite;
    Font InactiveFont, ActiveFontBasic, ActiveFontAdditional;

    bool IsOpen() const;
    void OpenGameRulesButton();
    void CloseGameRulesBtn();

    void BlackjakPayoutBtn();
    void DealerBtn();
    void SurrnederBtn();
    void DoubleDownAfterSplitBtn();
    void DeckBtn(int decks);
    void ReshuffleBtn(int percents);

    /// Grants the pack and turns the screen to its owned look.
    void BuyRulesPack();
    void RulesBought();
    /// The pack's price as the catalogue has it; empty while the store has not answered.
    static std::string RulesPackPrice();

    void OnStart() override { SetRulesScreenOnStart(); }

private:
    void SetRulesScreenOnStart();
    void ShowHeading(bool owned);
    void ShowFelt();
    void ShowSwitch(const RuleSwitch& rule, bool on);
    /// The basic value comes first.
    void ShowChoices(std::span<const Ref<Image>> buttons, std::span<const int> values, int chosen);
    /// Without the pack, says so and points to the buy button.
    bool MayChange();
    void Flip(bool& setting, const RuleSwitch& rule);
    void HoldHeader(bool held);

    RoutineHandle delayedOpening;
};

}  // namespace Game
