#pragma once

#include "game/Prelude.h"

namespace Engine {
class TextField;
}

namespace Platform {
class FilePicker;
}

namespace Game {

/// The marketing build's tool panel: it sets the balance and VIP points, hides parts of the interface, shows plainer
/// table buttons and a hand that follows the finger, resets the wheels' timers, adds achievement and mission
/// progress, and takes pictures from the device as extra avatars. It outlives scenes, and applies its switches again
/// in each new one. On the splash, which has no scene managers, its tools do nothing.
class MarketingBuildManager : public Component {
public:
    /// The balance and VIP points that a typed value may set, at most.
    static constexpr int64_t LargestValue = 1'000'000'000'000'000'000;
    /// Canvas units that the panel and its open button slide by.
    static constexpr float PanelTravel = 600;
    static constexpr float SlideTime = 0.2f;

    // The panel.
    Ref<Object> Container;
    Ref<Image> OpenBtnImage;

    // The typed values, and their placeholders, which show the current ones.
    Ref<TextField> TextAreaChips, TextAreaVip;
    Ref<Text> TextAreaPlecaholderChips, TextAreaPlecaholderVip;
    Ref<Button> SetChipBtn, SetVipBtn;

    // The tools.
    Ref<Button> HideWalletBtn, HidePlayerBalanceBtn, HideBtnsInGameplayBtn, ShowAlternativeBtnsGameplayBtn,
        SplitShowHideBtn, SplitBtn, WinRateBtn, HandBtn, ResetLuckyTimersBtn, LoadImageBtn, AddMissionBtn,
        AddAchievementsBtn;
    Ref<Text> SplitCardsText;
    Template HandPrefab;
    /// The device's picture chooser; without one the load tool does nothing.
    Platform::FilePicker* Picker = nullptr;

    void OpenDebugTools();
    int GetValueOfSplitedCards() const { return ListOfSplitedCardValue.at(SplitSelectedIndex); }

    // The switches, for whoever shows them.
    bool WalletShown() const { return WallerIsActive; }
    bool WinRate100() const { return WinRate100IsActive; }
    bool HandWanted() const { return HandIsActive; }
    Object* HandCursor() const { return NewHand.Get(); }

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// Reads a typed balance or VIP value: digits alone, from 0 to LargestValue.
    static std::optional<int64_t> ReadValue(std::string_view typed);

private:
    /// The active scene's manager object, looked up again before each tool acts. Null on the splash.
    Object* LookUpSceneManager();
    bool AtTable() const;
    void SetUp();
    void Bind(const Ref<Button>& button, void (MarketingBuildManager::*tool)());

    // The tools.
    void SetChips();
    void SetVip();
    void HideWallet();
    void HidePlayerBalance();
    void HideTableButtons();
    void ShowAlternativeButtons();
    void SwapAlternativeSplit();
    void NextSplitValue();
    void FlipWinRate();
    void FlipHand();
    void ResetLuckyTimers();
    void LoadImage();
    void AddMission();
    void AddAchievements();

    // Applying the switches to the active scene.
    void ApplyWallet();
    void ApplyPlayerBalance();
    void ApplyTableButtons();
    void ApplyAlternativeButtons();
    void ApplyAlternativeSplit();
    void ApplySplitValue();
    void ApplyWinRate();
    void ApplyHand();
    void ShowPlaceholders();

    Routine PickAvatar();
    void AddAvatar(const std::filesystem::path& file);

    Ref<Object> SceneM;
    std::string sceneName = "Splash";
    bool ContainerIsActive = false;
    bool WallerIsActive = true;
    bool PlayerBlanceIsActive = true;
    bool GameplayBtnsIsActive = true;
    bool AlternativeGameplayBtnsIsActive = false;
    bool AlternativeSplitBtnIsActive = false;
    std::vector<int32_t> ListOfSplitedCardValue{-1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    int32_t SplitSelectedIndex = 0;
    bool WinRate100IsActive = false;
    bool HandIsActive = false;
    Ref<Object> NewHand;

    RoutineHandle picking;
    /// The avatars' own pictures. They live as long as the game, as the save's list of avatars does.
    std::vector<std::unique_ptr<SpriteRecord>> addedAvatars;
};

}  // namespace Game
