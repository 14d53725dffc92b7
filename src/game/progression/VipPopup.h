#pragma once

#include "game/Prelude.h"

namespace Game {

class ProgressBarAdvance;

/// Tells of a change in VIP points: a strip of the six badges scrolls from the old level to the new one, and a bar
/// counts from the old points to the new.
class VipPopup : public Component {
public:
    static constexpr int OwnLayer = 101;
    static constexpr float ScrollDelay = 0.7f, SecondsPerLevel = 0.2f;

    /// One level's badge on the strip: its sparks and flag show when the points rose.
    struct Badge {
        Ref<Object> VipBadge;
        Ref<Image> Sparks, Flag, VipBadgeImg;
    };
    /// Bronze to RedDiamond.
    std::array<Badge, 6> Badges;
    /// The strip closes the popup, as the background does.
    Ref<Button> StripButton;
    Ref<ProgressBarAdvance> progressBar;
    Ref<Image> PreviousRankImage, CurrentRankImage;
    Ref<Text> PreviousRankText, CurrentRankText;
    Ref<Text> VipAndRankText, VipToNextRankText;
    /// With a CanvasGroup.
    Ref<Object> Container;
    /// With a button.
    Ref<Image> Background;
    Ref<Text> DescText;
    Ref<ScrollView> VipPopupScrollrect;
    std::vector<Sprite> ListOfVipBadges;

    void SetPopup(int64_t previousVipPoints, int64_t currentVipPoints, bool increase, int howManyVipsPassed);

    static float SetScrollrectValueAccordingRank(int rank);
    static float GetSpeedBasedOnRankDistance(int previous, int current);
    static int64_t GetVipPointsFromRank(int rank);
    static std::string DescriptionTerm(bool increase, int howManyVipsPassed);
    Image* GetVipBadgeImageAccordingRank(int rank) const;

private:
    void Close();

    bool closing = false;
};

}  // namespace Game
