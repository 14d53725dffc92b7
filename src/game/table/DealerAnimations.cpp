/*
 * Moves the dealer's side of the table: slides the phase panels, turns the hole card, marks a
 * bust, pays chips and clears the cards away. The card and label sequences are routines that wait
 * on their tweens. The payouts and the clearing start their motion and return at once, with timed
 * callbacks for what must follow the landing.
 */
#include "engine/ui/CanvasGroup.h"
#include "game/shell/SoundManager.h"
#include "game/table/Betting.h"
#include "game/table/Dealer.h"
#include "game/table/Player.h"
#include "game/table/WastePack.h"

namespace Game {
namespace {

constexpr float PanelHidden = -250;
constexpr Vec2 InsuranceWinningsFoot{80, Chip::Thickness};

}  // namespace

void Dealer::ShowPanel(Panel panel) {
    BettingPhaseGO->MoveY(panel == Panel::Betting ? 0 : PanelHidden, 0.4f);
    PlayingPhaseGO->MoveY(panel == Panel::Playing ? 0 : PanelHidden, 0.4f);
}

Routine Dealer::TurnDealersCard() {
    // The second card is the one that the shoe deals face down. at() throws if it has not landed
    // yet.
    Card& hole = *ListOfDealerCards.at(1);
    hole.Owner().ScaleYTo(1.1f, Card::HalfTurn);
    co_await hole.FlipFaceUp();
    hole.Owner().ScaleTo(1, 0.2f);
    CardCountGroup->Fade(1, 0.2f);
    // The dealer plays on after the flip, while the scale and the count's fade may still be
    // running.
    DealerPlay();
}

Routine Dealer::Bust() {
    BustLabel->Show(ResultLabel::Result::Bust, ListOfDealerCards.size());
    co_await Seconds(ResultLabel::ShowTime);
    for (const Ref<Card>& card : ListOfDealerCards) card->TintTo(Color::Grey(140));
}

void Dealer::IfInsuranceAvailableShowHideBtn(bool show) {
    // Without the stop, a show and a hide could pull the same alpha and size in opposite
    // directions.
    insuranceButtonMotion.Stop();
    insuranceButtonMotion = Start(AnimateInsuranceButton(show && ShowsAce()));
}

Routine Dealer::AnimateInsuranceButton(bool show) {
    CanvasGroup& group = *InsuranceGO->Get<CanvasGroup>();
    group.BlocksTouches = show;
    if (show) {
        co_await group.Fade(1, 0.2f);
        InsuranceGO->Resize({350, 120}, 0.3f).Ease(OutBack);
    } else {
        co_await InsuranceGO->Resize({200, 120}, 0.2f).Ease(OutBack);
        group.Fade(0, 0.2f);
    }
}

void Dealer::GiveMeMoney(const std::vector<int>& listOfIndexOfChips, Player& toWhom, SeatHand& which) {
    const Chips paid = Get<Betting>()->NewChips(listOfIndexOfChips, *toWhom.BetChipsHolder, *DealerBank);
    FlyIntoStack(paid, which.WinningsFoot);
    // The chips join the bet while still in flight; the seat's text waits until they have landed.
    std::ranges::copy(paid, std::back_inserter(which.ListOfCurrentlyBetChip));
    SoundManager::Instance->ChipMove();
    toWhom.After(Chip::FlightTime, [&toWhom] { toWhom.UpdateBetChipText(); });
}

void Dealer::GiveMeMoneyInsurance(Player& toWhom) {
    Chips& insurance = toWhom.ListOfCurrentlyBetChipInsurance;
    const Chips paid = Get<Betting>()->NewChips(Denominations(insurance), *toWhom.InsuranceBetHolder, *DealerBank);
    FlyIntoStack(paid, InsuranceWinningsFoot);
    std::ranges::copy(paid, std::back_inserter(insurance));
}

void Dealer::MoveCardsToWastePack() {
    // The exchange empties the dealer's list now, so new cards do not mix with those being
    // collected.
    Get<WastePack>()->Collect(std::exchange(ListOfDealerCards, {}), *CardsWastePack, 0.3f);
    After(WastePack::CollectTime, [this] {
        CardCountGroup->Fade(0, 0.2f);
        BustLabel->Hide();
    });
}

}  // namespace Game
