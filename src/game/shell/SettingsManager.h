#pragma once

#include "engine/ui/Sprite.h"
#include "game/Prelude.h"

namespace Engine {
class TextField;
}

namespace Game {

class CustomToggle;
class Profile;
class ScreenMotion;

/// The settings screen of the lobby and of the table: the five switches, the language and the avatar, the player's
/// name, the version and the links. Every change is saved at once and shown at once wherever it shows. It refreshes
/// itself when its scene starts, and so it is what applies the saved language in every scene after the first run.
class SettingsManager : public Component {
public:
    /// How the screen comes and goes; its object is the screen's root.
    Ref<ScreenMotion> SettingsContainer;
    Ref<CustomToggle> ToggleSound, ToggleMusic, ToggleNotification, ToggleVibration, ToggleAutoRepratBet;
    /// In the order of GameEconomy::ListOfStringLanguage.
    std::vector<Sprite> ListOfLanguageFlags;
    Ref<Image> FlagImage;
    /// The language's own name beside its flag.
    Ref<Text> LanguageName;
    /// The language chosen here, an index into GameEconomy::ListOfStringLanguage.
    int32_t Language = 0;
    /// Shows the saved name while the field is empty.
    Ref<Text> PlaceHolder;
    Ref<TextField> InputFieldText;
    Ref<Image> AvatarImage;
    /// The names that the bots go by, which the player may not take.
    std::vector<std::string> ListOfBots;
    Ref<Text> GameVersionText;
    /// The profile header that shows the name and the avatar: the lobby's own, or the one of the table's screens.
    Ref<Game::Profile> Header;
    /// The header's object, which carries its SharedHeader.
    Ref<Object> HeaderObject;

    bool IsOpen() const;
    void OpenSettingsButton();
    void BackSettingsBtn();

    void Sound();
    void Music();
    void Vibrations();
    void Notification();
    void AutoRepeatBet();

    void LanguageButton(bool leftArrow);
    void ChooseAvatar(bool leftArrow);
    /// Takes the name typed into the field, if the rules allow it.
    void SetName();

    void RateGameBtn();
    void DiscoverBtn();
    /// Opens `Url` in the browser.
    void ButtonOpenUrl(const std::string& Url);
    /// The field shows the saved name while nothing is typed into it.
    void ShowPlaceHolder();

    void OnStart() override { SetSettingsOnStart(); }

private:
    void SetSettingsOnStart();
    void ApplyLanguage();
    void ShowAvatar();
    /// The header shows over the screen while it is open.
    void HoldHeader(bool held);
    /// Flips a saved switch, saves, and shows it; returns the new value.
    bool Flip(bool& setting, CustomToggle* toggle);
};

}  // namespace Game
