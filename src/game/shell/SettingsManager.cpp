/*
 * Shows the saved settings on the settings screen and writes each change straight back to the
 * save. A toggle goes through Flip; language, avatar and name are saved and also passed on to the
 * header, and the avatar and name to the seats when a table is open. Opening repaints every
 * control from the save first, so the screen does not rely on what it showed last time.
 */
#include "game/shell/SettingsManager.h"

#include "engine/text/Text.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextField.h"
#include "game/shell/BackBtnScreenManager.h"
#include "game/shell/NotificationManager.h"
#include "game/shell/PopupController.h"
#include "game/shell/Profile.h"
#include "game/shell/ScreenMotion.h"
#include "game/shell/SharedHeader.h"
#include "game/shell/SoundManager.h"
#include "game/shell/widgets/CustomToggle.h"
#include "game/shop/SpecialOffersManager.h"
#include "game/state/GameEconomy.h"
#include "game/state/SaveSystem.h"
#include "game/table/Dealer.h"
#include "game/table/Player.h"
#include "platform/Device.h"
#include "platform/Settings.h"

namespace Game {
namespace {

constexpr int32_t Languages = GameEconomy::ListOfStringLanguage.size();
constexpr size_t ShortestName = 3;

bool AtTheTable() {
    return App::Current().Scenes.ActiveName() != "Menu";
}

/// The saved index moved by one, around the end either way; a saved index out of range comes back into it.
int32_t Step(int32_t index, bool back, int32_t count) {
    // With a count of 9, going back from 0 gives (-1 % 9 + 9) % 9 = 8, and going on from 8 gives
    // 0. The added count is needed because % keeps the sign in C++. The count must not be zero.
    return ((index + (back ? -1 : 1)) % count + count) % count;
}

/// Spaces at either end would make a name that looks shorter than it counts.
std::u32string Trimmed(std::u32string name) {
    const auto blank = [](char32_t character) { return character == U' ' || character == U'\u00a0'; };
    while (!name.empty() && blank(name.back())) name.pop_back();
    // A name of nothing but blanks is empty by now, so the search returns its end and the result
    // is empty too.
    const auto first = std::ranges::find_if_not(name, blank);
    return {first, name.end()};
}

void Show(CustomToggle* toggle, bool on) {
    if (toggle) toggle->Show(on);
}

}  // namespace

bool SettingsManager::IsOpen() const {
    return SettingsContainer && SettingsContainer->IsOpen();
}

void SettingsManager::SetSettingsOnStart() {
    const SaveSystem& save = *SaveSystem::Instance;
    Show(ToggleSound.Get(), save.Sound);
    Show(ToggleMusic.Get(), save.Music);
    Show(ToggleVibration.Get(), save.Vibration);
    Show(ToggleNotification.Get(), save.Notification);
    Show(ToggleAutoRepratBet.Get(), save.AutoRepeatBet);
    Language = save.Language;
    ApplyLanguage();
    // The field starts empty, so that its placeholder shows the name as it is saved.
    if (InputFieldText) InputFieldText->SetValue("");
    ShowPlaceHolder();
    ShowAvatar();
    if (GameVersionText) GameVersionText->Set(Format("{0}", std::string_view(BLACKJACK_VERSION)));
}

void SettingsManager::OpenSettingsButton() {
    SetSettingsOnStart();
    // If the screen is open already, the controls have been refreshed but the header is not held
    // again, nor the back handler added twice.
    if (!SettingsContainer->Open()) return;
    HoldHeader(true);
    BackBtnScreenManager::OpenScreen({this, &SettingsManager::BackSettingsBtn});
}

void SettingsManager::BackSettingsBtn() {
    BackBtnScreenManager::CloseScreen({this, &SettingsManager::BackSettingsBtn});
    // Takes the focus off the name field, which would otherwise go on receiving input behind a
    // closed screen.
    if (InputFieldText && InputFieldText->IsFocused()) App::Current().Input.Focus(nullptr);
    // Released only when the screen really closes, so each hold is matched by one release.
    if (SettingsContainer->Close()) HoldHeader(false);
}

void SettingsManager::HoldHeader(bool held) {
    if (SharedHeader* shared = HeaderObject ? HeaderObject->Get<SharedHeader>() : nullptr) shared->Hold(*this, held);
}

// `setting` refers to the field inside the save, so the Save call below writes the new value. The
// new value is returned for callers that must act on it.
bool SettingsManager::Flip(bool& setting, CustomToggle* toggle) {
    setting = !setting;
    SaveSystem::Instance->Save();
    Show(toggle, setting);
    return setting;
}

void SettingsManager::Sound() {
    Flip(SaveSystem::Instance->Sound, ToggleSound.Get());
}

void SettingsManager::Music() {
    SoundManager::Instance->MusicFromSetting(Flip(SaveSystem::Instance->Music, ToggleMusic.Get()));
}

void SettingsManager::Vibrations() {
    Flip(SaveSystem::Instance->Vibration, ToggleVibration.Get());
}

void SettingsManager::Notification() {
    const bool on = Flip(SaveSystem::Instance->Notification, ToggleNotification.Get());
    NotificationManager* notifications = NotificationManager::Instance.Get();
    // The choice is saved by now, so it stands even where there is no notification manager.
    if (!notifications) return;
    if (on) {
        notifications->CreateNotifications();
    } else {
        notifications->RemoveAllNotifications();
    }
}

void SettingsManager::AutoRepeatBet() {
    Flip(SaveSystem::Instance->AutoRepeatBet, ToggleAutoRepratBet.Get());
}

void SettingsManager::LanguageButton(bool leftArrow) {
    SaveSystem& save = *SaveSystem::Instance;
    // Steps from the saved index, not from the member, and sets the member because ApplyLanguage
    // reads it.
    Language = Step(save.Language, leftArrow, Languages);
    ApplyLanguage();
    // Saved even if ApplyLanguage found no texts for this language, so the next press moves past
    // it instead of trying it again.
    save.Language = Language;
    save.Save();
}

void SettingsManager::ApplyLanguage() {
    if (Language < 0 || Language >= Languages) return;
    const std::string_view name = GameEconomy::ListOfStringLanguage[Language];
    Localisation& texts = App::Current().Localisation;
    if (std::ranges::count(texts.Languages(), name) == 0) return;
    texts.SetLanguage(name);
    if (FlagImage && Language < std::ssize(ListOfLanguageFlags)) FlagImage->Sprite = ListOfLanguageFlags[Language];
    // With both flags false the header is only rewritten: nothing pulses and no gain is shown.
    if (Header) Header->SetChipsAndVip(false, false);
    if (SpecialOffersManager* offers = Get<SpecialOffersManager>()) {
        offers->AdBtnSet = false;
        offers->SetWallet();
    }
    // The mission strip follows the language by itself, once its list is loaded.
}

void SettingsManager::ChooseAvatar(bool leftArrow) {
    SaveSystem& save = *SaveSystem::Instance;
    const auto count = static_cast<int32_t>(save.ListOfAvatarImages.size());
    // Step takes a remainder by the count, so an empty list must stop here.
    if (count == 0) return;
    save.PlayerAvatar = Step(save.PlayerAvatar, leftArrow, count);
    save.Save();
    // Follows the change to the save, because the picture and the header both read the avatar from
    // there.
    ShowAvatar();
}

void SettingsManager::ShowAvatar() {
    const SaveSystem& save = *SaveSystem::Instance;
    if (AvatarImage && save.PlayerAvatar < std::ssize(save.ListOfAvatarImages)) {
        AvatarImage->Sprite = save.ListOfAvatarImages[save.PlayerAvatar];
    }
    if (Header) Header->SetAvatar();
    // Away from the lobby the seats are refreshed too, bots included, unlike in SetName.
    if (const Dealer* dealer = AtTheTable() ? Get<Dealer>() : nullptr) {
        for (const Ref<Player>& seat : dealer->ListOfPlayersOnTable) {
            if (seat) seat->SetAvatar();
        }
    }
}

void SettingsManager::SetName() {
    if (!InputFieldText) return;
    const std::u32string typed = Trimmed(Utf8::Decode(InputFieldText->Value()));
    // A field left empty changes nothing.
    if (typed.empty()) return ShowPlaceHolder();
    // Decoded text is measured, so letters count and not bytes: "Ján" has 3 and passes, though it
    // takes 4 bytes in UTF-8. " Jo " is trimmed to 2 and refused. A refused name stays in the
    // field to be corrected.
    if (typed.size() < ShortestName) {
        return Get<PopupController>()->PopupNotEnoughtSpawn(Translate("Settings.PopupWrongName"));
    }
    const std::string name = Utf8::Encode(typed);
    // An exact comparison, so a bot's name in other capitals is accepted.
    if (std::ranges::count(ListOfBots, name) > 0) {
        return Get<PopupController>()->PopupNotEnoughtSpawn(Translate("Settings.NameTaken"));
    }
    SaveSystem& save = *SaveSystem::Instance;
    save.PlayerName = name;
    save.Save();
    // Puts the trimmed name back in the field, so that it shows what was saved.
    InputFieldText->SetValue(name);
    if (Header) Header->SetName();
    // Only the player's own seats: a bot keeps the nickname it sat down with.
    if (const Dealer* dealer = AtTheTable() ? Get<Dealer>() : nullptr) {
        for (const Ref<Player>& seat : dealer->ListOfPlayersOnTable) {
            if (seat && !seat->Bot) seat->SetName();
        }
    }
}

void SettingsManager::ShowPlaceHolder() {
    if (!PlaceHolder) return;
    PlaceHolder->SetLiteral(SaveSystem::Instance->PlayerName);
    // Visible only while the field is empty, or the two texts would overlap; without a field it
    // stays visible.
    PlaceHolder->Owner().SetActive(!InputFieldText || InputFieldText->Value().empty());
}

void SettingsManager::RateGameBtn() {
    ButtonOpenUrl(Services().settings.Get("StorePageLink"));
}

void SettingsManager::DiscoverBtn() {
    ButtonOpenUrl(Services().settings.Get("GamesPageLink"));
}

void SettingsManager::ButtonOpenUrl(const std::string& Url) {
    // An empty address is logged and does not reach the device.
    if (Url.empty()) return Log::Warning("There is no address to open");
    Services().device.OpenUrl(Url);
}

}  // namespace Game
