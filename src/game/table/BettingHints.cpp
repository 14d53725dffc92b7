/*
 * Sells the player advice: a hint costs one from the save and lights the button of the recommended
 * move. HintButton pays, GlowFor turns the advice into a button, and GlowButton keeps HintUsed and
 * litGlow in step with the lights. OnUpdate follows the advice until GlowButton(false) ends the
 * hint. With no hints left, the press leads to a rewarded advertisement, whose reward is granted
 * first and then shown as bulbs flying to the player.
 */
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/services/Analytics.h"
#include "game/shell/Profile.h"
#include "game/shell/SoundManager.h"
#include "game/shell/effects/CollectAnim.h"
#include "game/state/GameEconomy.h"
#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"
#include "game/table/Betting.h"
#include "game/table/Dealer.h"
#include "game/table/Hint.h"
#include "game/table/Player.h"
#include "platform/Clock.h"
#include "sdk/Ticks.h"
#include "sdk/ZelmManager.h"

namespace Game {
namespace {

// These values index both GlowingControls and ListOfBtnGlow, so all three must keep the same
// order.
enum Glow { StandGlow, HitGlow, DoubleGlow, SplitGlow, SurrenderGlow };
/// The action buttons behind the glows, by the names that the driver taps.
constexpr std::array GlowingControls{"Stand", "Hit", "DoubleDown", "Split", "Surrender"};
// GlowLow is an opacity, the others are seconds. One breath down and up again takes twice
// GlowBreath, 1.4 seconds.
constexpr float GlowFade = 0.2f, GlowLow = 0.55f, GlowBreath = 0.7f;
// The number of bulbs in the animation, not the number of hints granted.
constexpr int BulbsPerClaim = 10;

}  // namespace

void Betting::HintButton() {
    Player* seat = SeatThatMayAct();
    // HintUsed stays set while a button glows, so a second press does not pay twice for the same
    // decision. The dealer needs a card because GlowFor reads the first one.
    if (!seat || seat->Bot || HintUsed || Get<Dealer>()->ListOfDealerCards.empty()) return;
    SaveSystem& save = *SaveSystem::Instance;
    if (save.Hints < 1) return OfferHintsForAnAdvertisement();

    --save.Hints;
    save.Save();
    SetHintLeftText();
    Analytics::HintUsed(GameUtil::GetIdOfTable(save.Table));
    GlowButton(true, GlowFor(*seat));
}

// Advice that the seat may not follow falls back to the second choice in its name. After a split
// without the double rule, DoubleDownHit lights Hit and DoubleDownStand lights Stand.
int Betting::GlowFor(const Player& seat) const {
    const SaveSystem& save = *SaveSystem::Instance;
    // The round's rules, not the save's: a change on the rules screen waits for the next round.
    const HouseRules& rules = Get<Dealer>()->Rules();
    const bool mayDouble = !seat.Split || (save.RulesBlackjack && rules.DoubleAfterSplit);
    const bool maySurrender = save.RulesBlackjack && rules.Surrender && seat.SurrenderAvailable;
    const Card& upCard = *Get<Dealer>()->ListOfDealerCards.front();
    using enum Hint::HintResult;
    switch (Hint::GeveMeHint(seat.ActingHand().ListOfPlayerCards, upCard, seat.Split, rules)) {
        case Hit: return HitGlow;
        case Stand: return StandGlow;
        case Split: return SplitGlow;
        case DoubleDownHit: return mayDouble ? DoubleGlow : HitGlow;
        case DoubleDownStand: return mayDouble ? DoubleGlow : StandGlow;
        case SurrederHit: return maySurrender ? SurrenderGlow : HitGlow;
        case SurrederSplit: return maySurrender ? SurrenderGlow : SplitGlow;
        case SurrederStand: return maySurrender ? SurrenderGlow : StandGlow;
    }
    return HitGlow;
}

// Insuring takes surrender away without deciding the hand, so a lit surrender gives way to the other play.
void Betting::OnUpdate() {
    const Player* seat = PlayerWhichBetting.Get();
    if (!HintUsed || !seat || Get<Dealer>()->Phase() != RoundPhase::Turns) return;
    // Following the advice costs no further hint. The lights are touched only on a change,
    // otherwise the fade would start again in every frame.
    if (const int glow = GlowFor(*seat); glow != litGlow) GlowButton(true, glow);
}

void Betting::OfferHintsForAnAdvertisement() {
    const SaveSystem& save = *SaveSystem::Instance;
    if (save.Table < 0 || save.Table >= GameEconomy::TableCount) return;
    if (GameUtil::IsMultiplayerTable(save.Table)) return Toast(Translate("Hints.NotAvailable"));

    // AdsRwHint is a moment in ticks; until the clock has reached it, the player is told that no
    // advertisement is ready.
    if (save.AdsRwHint > Zelmor::Sdk::Ticks::From(Services().clock.UtcNow())) return GameUtil::AdNotReadyMessage();
    // With no advertisement ready the press does nothing.
    const std::string_view placement = Analytics::NameOf(Analytics::AdsPlacement::HintBtnGameplay);
    if (Zelmor::Sdk::ZelmManager::I) {
        // The table may be gone when the advertisement ends, so the callback holds a Ref, which
        // RewardHints tests before it touches the table.
        Zelmor::Sdk::ZelmManager::I->AdsManager().ShowRewardedAd(placement, [self = Ref(*this)] { RewardHints(self); });
    }
}

// The reward may come after the player has left the table: the hints are theirs all the same.
void Betting::RewardHints(Ref<Betting> table) {
    GameUtil::GrantHintsForAnAdvertisement();
    if (!table) return;
    table->AnimateClaim(BulbsPerClaim, table->ListOfBulbForAnim, *table->HintBtn);
    table->SetHintLeftText();
}

void Betting::SetHintLeftText() {
    const SaveSystem& save = *SaveSystem::Instance;
    if (HintLeftText) HintLeftText->Set(Format("{0}", save.Hints));
    // The advertisement sign shows when the hints are used up. Multiplayer tables leave it alone,
    // as no hints are offered for an advertisement there.
    if (HintAdImage && !GameUtil::IsMultiplayerTable(save.Table)) HintAdImage->Fade(save.Hints > 0 ? 0 : 1, GlowFade);
}

// Lights one button and fades out all the others. When glow is false the index is ignored and
// litGlow becomes -1, which matches no button.
void Betting::GlowButton(bool glow, int index) {
    HintUsed = glow;
    litGlow = glow ? index : -1;
    for (int each = 0; each < std::ssize(ListOfBtnGlow); ++each) {
        Image* image = ListOfBtnGlow[each].Get();
        if (!image || each != litGlow) {
            if (image) image->Fade(0, GlowFade);
            continue;
        }
        // Then it breathes, for as long as it stays lit.
        image->Fade(1, GlowFade).Then(this, [this, image = Ref(*image), each] {
            // The light may have moved during the 0.2 seconds of fading in. Without this test an
            // endless breath would start on a button that has since gone out.
            if (image && litGlow == each)
                image->Fade(GlowLow, GlowBreath).Ease(InOutSine).Loops(Tween::Forever, Loop::Yoyo);
        });
    }
}

std::string Betting::GlowingControl() const {
    return litGlow >= 0 && litGlow < std::ssize(GlowingControls) ? GlowingControls[litGlow] : "";
}

void Betting::AnimateClaim(int LoopCount, const std::vector<Template>& templates, const Object& origin) {
    CollectAnim* flight = Get<CollectAnim>();
    if (LoopCount <= 0 || !flight) return;
    // The bulbs or chips fly to the first seat held by a human; if there is none, they end where
    // they began.
    const Object* to = &origin;
    for (const Ref<Player>& seat : Get<Dealer>()->ListOfPlayersOnTable) {
        if (!seat->Bot && !seat->FreeChair) {
            to = seat->PlayerAvatar.Get();
            break;
        }
    }
    const auto refreshSeats = [this] {
        // This runs later, during the flight, when another scene may have become active.
        if (App::Current().Scenes.ActiveName() != "Gameplay") return;
        for (const Ref<Player>& seat : Get<Dealer>()->ListOfPlayersOnTable) seat->SetChips();
    };
    const auto landed = [this](bool last) {
        // Ten pieces landing make one sound and one refresh of the profile, not ten.
        if (!last) return;
        if (SoundManager::Instance) SoundManager::Instance->ChipMove();
        if (Profile* profile = Get<Profile>()) profile->SetChipsAndVip(true, true);
    };
    flight->Fly(templates, origin, *to, LoopCount, {.owner = this, .turned = refreshSeats, .landed = landed});
}

}  // namespace Game
