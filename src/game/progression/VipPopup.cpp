/*
 * Plays the popup for a change in VIP points. SetPopup first lays everything out for the old
 * points, then starts two timed chains: the badge strip scrolls to the new level and ends in a
 * punch and a sound, while background, window and bar follow one another. The back button, the
 * background and the strip all lead to Close, which acts once, fades the popup out and destroys
 * it. The flag closing links the two methods, stopping the opening chain from carrying on after a
 * close.
 */
#include "game/progression/VipPopup.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/TouchReceiver.h"
#include "game/services/Analytics.h"
#include "game/shell/BackBtnScreenManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/widgets/ProgressBarAdvance.h"
#include "game/state/GameEconomy.h"
#include "game/state/GameUtil.h"

namespace Game {
namespace {

constexpr float BackgroundAlpha = 0.75f, BackgroundSeconds = 0.3f, WindowSeconds = 0.2f;
constexpr float PunchDelay = 0.25f, PunchSeconds = 0.2f, PunchStrength = 0.3f;
constexpr float CloseFade = 0.2f, DestroyAfter = 1;
constexpr int TopLevel = GameEconomy::VipLevelCount - 1;

using GameUtil::ThousandAndMilionToKM;

}  // namespace

// Spreads the six levels evenly over the scroll range 0 to 1: level 3 lies at 0.6 and level 5 at
// 1. A rank outside them gives the start.
float VipPopup::SetScrollrectValueAccordingRank(int rank) {
    return rank >= 0 && rank <= TopLevel ? static_cast<float>(rank) * 0.2f : 0;
}

// The result is a duration in seconds, not a speed: from level 1 to level 3 takes 0.4, in either
// direction. Equal levels give 0.
float VipPopup::GetSpeedBasedOnRankDistance(int previous, int current) {
    return static_cast<float>(std::abs(previous - current)) * SecondsPerLevel;
}

// Unlike the GameUtil function it calls, this accepts a rank past the top and answers with
// RedDiamond's points, which lets SetPopup ask for currentRank + 1 at any level.
int64_t VipPopup::GetVipPointsFromRank(int rank) {
    return rank >= 0 && rank < TopLevel ? GameUtil::GetVipPointsFromRank(rank) : GameEconomy::VipPointsRedDiamond;
}

// A change that crosses a level gets a text about the level; a smaller one gets a text about the
// points alone.
std::string VipPopup::DescriptionTerm(bool increase, int howManyVipsPassed) {
    if (howManyVipsPassed >= 1) return increase ? "VipPopup.Des" : "VipPopup.Des2";
    return increase ? "VipPopup.MorePoints" : "VipPopup.LessPoints";
}

Image* VipPopup::GetVipBadgeImageAccordingRank(int rank) const {
    return rank >= 0 && rank <= TopLevel ? Badges[rank].VipBadgeImg.Get() : nullptr;
}

void VipPopup::SetPopup(int64_t previousVipPoints, int64_t currentVipPoints, bool increase, int howManyVipsPassed) {
    BackBtnScreenManager::OpenScreen({this, &VipPopup::Close});
    const int previousRank = GameUtil::GetIndexOfVipFromVipPoints(previousVipPoints);
    const int currentRank = GameUtil::GetIndexOfVipFromVipPoints(currentVipPoints);

    // The bar's ends: the level and the next, and for the top level the one below and it.
    const int low = std::min(currentRank, TopLevel - 1);
    // Both sprites must exist before either is set, so the two ends never show a mismatched pair.
    // At level 5, low is 4 and the ends are 4 and 5; at level 2 they are 2 and 3.
    if (static_cast<int>(ListOfVipBadges.size()) > low + 1) {
        if (PreviousRankImage) PreviousRankImage->Sprite = ListOfVipBadges[low];
        if (CurrentRankImage) CurrentRankImage->Sprite = ListOfVipBadges[low + 1];
    }
    if (PreviousRankText) PreviousRankText->Set(ThousandAndMilionToKM(GameUtil::GetVipPointsFromRank(low)));
    if (CurrentRankText) CurrentRankText->Set(ThousandAndMilionToKM(GameUtil::GetVipPointsFromRank(low + 1)));

    // The scale comes from the new level, even when the old points belong to another one. The bar
    // starts at the old points and moves once the window has faded in.
    const auto maximum = static_cast<double>(GetVipPointsFromRank(currentRank + 1));
    if (progressBar) progressBar->SetActualPoints(maximum, static_cast<double>(previousVipPoints));

    // This text and the next describe the points before the change.
    if (VipAndRankText) {
        VipAndRankText->Set(Format("{0} {1}", GameUtil::GetVipStringAccordingPoints(previousVipPoints),
                                   ThousandAndMilionToKM(previousVipPoints)));
    }
    if (VipToNextRankText) {
        const int64_t next = GameUtil::PointsForNextVip(previousVipPoints);
        // With 400 points and the next level at 1,000, the text tells of the 600 missing. When no
        // higher threshold comes back, the text for the maximum stands instead.
        VipToNextRankText->Set(next > previousVipPoints
                                   ? Format("{0} {1} {2}", ThousandAndMilionToKM(next - previousVipPoints),
                                            Translate("Vip.To"), GameUtil::GetVipStringAccordingPoints(next))
                                   : Format("{0}", Translate("Vip.Popup.Max")));
    }

    if (VipPopupScrollrect) {
        // Placed at the old level first, so that the scroll sets out from there.
        VipPopupScrollrect->SetPosition(SetScrollrectValueAccordingRank(previousRank));
        VipPopupScrollrect
            ->ScrollTo(SetScrollrectValueAccordingRank(currentRank),
                       GetSpeedBasedOnRankDistance(previousRank, currentRank))
            .Delay(ScrollDelay)
            .Then(this, [this, currentRank, increase] {
                if (Image* badge = GetVipBadgeImageAccordingRank(currentRank)) {
                    badge->Owner()
                        .PunchScale({PunchStrength, PunchStrength}, PunchSeconds, {.vibrato = 10, .elasticity = 1})
                        .Delay(PunchDelay);
                }
                if (increase) {
                    SoundManager::Instance->VipUpgrade();
                } else {
                    SoundManager::Instance->VipDowngrade();
                }
            });
    }

    for (const Badge& badge : Badges) {
        for (const Ref<Image>& picture : {badge.Sparks, badge.Flag}) {
            // Set both ways, so the result does not depend on the alpha the pictures had before.
            if (picture) picture->Tint.a = increase ? 1 : 0;
        }
    }

    Owner().Add<SortingLayer>(OwnLayer);
    Owner().GetOrAdd<TouchReceiver>();

    if (Background) {
        if (auto* press = Background->Get<Button>()) press->OnClick.Add(this, &VipPopup::Close);
    }
    if (StripButton) StripButton->OnClick.Add(this, &VipPopup::Close);

    if (DescText) DescText->SetTerm(DescriptionTerm(increase, howManyVipsPassed));

    if (Background && Container) {
        Background->Fade(BackgroundAlpha, BackgroundSeconds)
            .Then(this, [this, maximum, currentVipPoints, previousVipPoints] {
                // A close during the background's fade has already begun fading the window out;
                // going on would fade it in again.
                if (closing) return;
                Container->Get<CanvasGroup>()
                    ->Fade(1, WindowSeconds)
                    .Then(this, [this, maximum, currentVipPoints, previousVipPoints] {
                        // The bar waits until the window is fully visible, or its count would be
                        // partly missed; a popup already closing leaves it alone.
                        if (progressBar && !closing) {
                            progressBar->SetBar(maximum, static_cast<double>(currentVipPoints),
                                                static_cast<double>(previousVipPoints));
                        }
                    });
            });
    }
    Analytics::VipLevel();
}

void VipPopup::Close() {
    // Several inputs lead here, and a second press during the fade must not release the back entry
    // or schedule the destruction twice.
    if (std::exchange(closing, true)) return;
    BackBtnScreenManager::CloseScreen({this, &VipPopup::Close});
    CanvasGroup& window = *Container->Get<CanvasGroup>();
    // The window lets touches through at once, while the background's own target stays on until
    // the window has faded.
    window.BlocksTouches = false;
    window.Fade(0, CloseFade).Then(this, [this] {
        Background->Fade(0, CloseFade);
        Background->Owner().Get<TouchTarget>()->SetEnabled(false);
        // The wait of 1 second outlasts the background's fade of 0.2, so the popup is gone about
        // 1.2 seconds after the press.
        After(DestroyAfter, [this] { Owner().Destroy(); });
    });
}

}  // namespace Game
