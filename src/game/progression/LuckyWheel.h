#pragma once

#include "engine/ui/Sprite.h"
#include "game/Prelude.h"
#include "game/state/GameEconomy.h"

namespace Game {

class WheelLights;

/// One of the three prize wheels: its disc and labels, its lights, and the popup that shows what it paid.
class LuckyWheel : public Component {
public:
    enum class Kind { Bronze, Silver, Gold };

    /// Scale by the distance from the middle of the strip: the curve maps 0 (centred) to 1 (half a strip away).
    float m_CenterScale = 1, m_BorderScale = 0.6f;
    std::function<float(float)> m_ScalingCurve = [](float d) { return std::clamp(d, 0.0f, 1.0f); };
    Ref<ScrollView> scrollRect;

    bool Bronze = false, Silver = false, Gold = false;
    /// The disc that turns; its angle shows the result.
    Ref<Object> Wheel;
    Ref<WheelLights> BgLight, SilverLight, GoldLight, GoldLight2, GoldLight3;
    /// By the picture table: bronze 0-7, silver 1-9 and 12, gold 7-11 and 13-15.
    std::vector<Sprite> ListOfWiningsChipsImages;
    Ref<Image> PrizeImg;
    Ref<Text> YouWonText, YouWon2Text;
    Ref<Object> ArrowContainer;
    Ref<Image> ArrowLeft, ArrowRight;
    Ref<Object> MenuManager;
    Ref<Object> ProfileChipImg, ProfileVipImg;
    Ref<Image> WheelPointer;
    /// In segment order; child 0 of each holds its label.
    std::vector<Ref<Object>> ListOfTextPrize;

    /// Requests for the light pattern, and the latches that apply each once.
    bool idle = false, spin = false, win = false;
    bool idleOn = false, spinOn = false, winOn = false;

    Kind Type() const { return Gold ? Kind::Gold : Silver ? Kind::Silver : Kind::Bronze; }
    const GameEconomy::PerSegment<int64_t>& Amounts() const;
    const GameEconomy::PerSegment<float>& Chances() const;
    /// Silver segment 4 and gold segments 0 and 4.
    bool PaysVip(int segment) const;
    std::string GetWheelName() const;

    void OnValueChanged();
    void BackgroundLightWheel(bool state);
    void WheelInactiveColorChange(bool active);
    void SetWinnings();
    /// Null outside segments 0 to 7.
    const Sprite* SetSpriteAccordingPrize(int segment) const;
    void SetTextAccordingPrize(bool prizeIsVip);

    Routine WinPopupAfetrTimeCoroutine(float time, int indexOfPrize, bool prizeIsVIP);
    void WinPopup(int indexOfPrize, bool prizeIsVIP);
    Routine HideWinPopup(float time, int indexOfPrize, bool prizeIsVIP);
    /// Adds the segment's amount to the balance or the VIP points.
    static void PayOut(Kind kind, int indexOfPrize, bool prizeIsVip);
    /// Tells the header, and any seats, of a prize that has landed.
    static void ShowPayOut(bool prizeIsVip, const Object* manager);

    void OnStart() override;
    void OnUpdate() override;

private:
    enum class Pattern { Idle, Spin, Win };
    void ApplyPattern(Pattern pattern);
    void PunchLetters(Text& text, float seconds, std::function<void()> done);
};

}  // namespace Game
