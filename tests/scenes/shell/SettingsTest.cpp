/*
 * Tests the settings screen from the lobby and from the pause menu at the table: switches,
 * language, name, avatar and links. Each test opens the screen, works its controls by tap or
 * typing, and compares three things: what is saved, what the screen shows, and what other parts
 * such as the header, the seat or the music make of it. Changes take effect as they are made, with
 * no confirming step, so most checks follow the tap directly and waits are there for movement,
 * fades and toasts.
 */
#include "game/shell/SettingsManager.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextField.h"
#include "game/progression/Missions.h"
#include "game/shell/widgets/CustomToggle.h"
#include "support/LobbyTest.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace Game;

class Settings : public Testing::LobbyTest {
protected:
    SettingsManager& Screen() { return Managers<SettingsManager>(); }

    void OpenSettings() {
        Do("tap Settings");
        Wait(0.6);
    }

    void TypeName(const std::string& name) {
        Do("tap PlayerName");
        // Everything after "type " is the name, so spaces, quotes and markup in it reach the
        // field. No key confirms the entry; the name is taken over while the screen stays open.
        Do("type " + name);
        Wait(0.1);
    }

    // Looks for a text on screen that equals the given one as a whole; a label that merely
    // contains it does not count.
    bool Shows(std::string_view text) { return std::ranges::count(Texts(), text) > 0; }

    // Listens from before the lobby opens, so errors logged during loading count in the tests that
    // expect none.
    Testing::LogCapture log;
};

TEST_F(Settings, EachSwitchSavesAtOnceAndShowsItsValue) {
    struct Switch {
        const char *control, *key;
        Ref<CustomToggle> SettingsManager::*toggle;
    };
    const Switch switches[] = {{"SoundSwitch", "Sound", &SettingsManager::ToggleSound},
                               {"MusicSwitch", "Music", &SettingsManager::ToggleMusic},
                               {"VibrationSwitch", "Vibration", &SettingsManager::ToggleVibration},
                               {"NotificationSwitch", "Notification", &SettingsManager::ToggleNotification},
                               {"AutoRepeatBetSwitch", "AutoRepeatBet", &SettingsManager::ToggleAutoRepratBet}};
    // The starting values are mixed so that some switches are turned off and others on.
    OpenLobby({"Sound=1", "Music=0", "Vibration=1", "Notification=0", "AutoRepeatBet=1"});
    OpenSettings();
    for (const auto& [control, key, toggle] : switches) {
        const bool before = driver->Save->Get<bool>(key, false);
        Do(fmt::format("tap {}", control));
        // Falls back to the old value, so a key that was never written fails here instead of
        // passing by chance.
        EXPECT_EQ(driver->Save->Get<bool>(key, before), !before) << key;
        Wait(0.4);
        // The knob needs a moment to slide; it rests right of the centre when on and left of it
        // when off.
        EXPECT_EQ((Screen().*toggle)->Toggle->Owner().AnchoredPosition.x > 0, !before) << key;
    }
    EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

TEST_F(Settings, TheMusicSwitchFadesTheLoopOutAndBackWithoutStoppingIt) {
    OpenLobby({"Music=1"});
    OpenSettings();
    Wait(1);
    // The fade-in must be over first, or the fade-out would start from some volume in between.
    ASSERT_EQ(driver->Game.Audio.MusicVolume, 0.75f);
    Do("tap MusicSwitch");
    Wait(0.45);
    EXPECT_EQ(driver->Game.Audio.MusicVolume, 0);
    // The loop is still set at volume 0: switching the music off only silences it, and switching
    // it on again brings the volume back.
    EXPECT_EQ(driver->Game.Audio.Music, "menuLoop");
    Do("tap MusicSwitch");
    Wait(0.45);
    EXPECT_EQ(driver->Game.Audio.MusicVolume, 0.75f);
}

// Both rounds start with the switch off, and only the second turns it on. The bet of 20 is then
// played to the end, and the main hand must hold chips again in the next betting phase only in
// that second round.
TEST_F(Settings, TheRepeatSwitchDecidesWhetherTheLastBetComesBack) {
    for (const bool repeats : {false, true}) {
        Open({"AutoRepeatBet=0"});
        Do("tap Pause");
        Wait(0.6);
        OpenSettings();
        if (repeats) Do("tap AutoRepeatBetSwitch");
        // Settings were opened on top of the pause menu, so it takes two back keys to return to
        // the table.
        Do("back");
        Wait(0.6);
        Do("back");
        Wait(0.6);
        Deal(20, "10 7 10 8");
        Play("Stand");
        FinishRound();
        WaitUntil([&] { return Dealer().Phase() == RoundPhase::Betting; });
        Wait(1.5);
        EXPECT_EQ(Dealer().ListOfPlayersOnTable.front()->MainHand->ListOfCurrentlyBetChip.empty(), !repeats) << repeats;
    }
}

TEST_F(Settings, TheLanguageArrowsWrapAroundAndTheChoiceOutlivesARestart) {
    const Testing::TemporaryFolder folder;
    OpenLobbyIn(folder.Path());
    OpenSettings();
    Do("tap LanguageLeft");
    // The languages are numbered 0 to 8. One step left of 0 wraps to 8, and the step right of 8
    // further down wraps to 0.
    EXPECT_EQ(Saved("Language"), 8);
    EXPECT_TRUE(Shows("Настройки"));
    EXPECT_EQ(Screen().FlagImage->Sprite.Name(), "settings/flag_ru");

    // Starts again on the same folder without passing a language, so Russian can only come from
    // the save.
    OpenLobbyIn(folder.Path());
    EXPECT_EQ(driver->Game.App.Localisation.CurrentLanguage(), "Russian");
    OpenSettings();
    EXPECT_TRUE(Shows("Русский"));
    Do("tap LanguageRight");
    EXPECT_EQ(Saved("Language"), 0);
    EXPECT_TRUE(Shows("Settings"));
    Do("tap LanguageRight");
    EXPECT_EQ(Saved("Language"), 1);
    EXPECT_TRUE(Shows("Nastavenia"));
}

// The cases run in one open screen, each starting from the name the last accepted one left.
// Surrounding spaces do not count towards the length, so "  Al  " is as short as "Al". Bot names
// are compared with their case: "Ben" is taken, "ben" is free. Markup is legal and must appear as
// typed, not take effect.
TEST_F(Settings, ANameIsRefusedWhenShortOrABotsAndOtherwiseShownAsTyped) {
    struct Case {
        std::string typed;
        /// The toast's term, if it is refused.
        std::string refusal;
        /// The game's fonts draw every letter of it; letters of other scripts stay as typed all the same.
        bool drawn = true;
    };
    const Case cases[] = {
        {"Al", "Settings.PopupWrongName"},
        {"  Al  ", "Settings.PopupWrongName"},
        {"Ben", "Settings.NameTaken"},
        {"ben", ""},
        {"Ann", ""},
        {"<b>Bold</b>", ""},
        {"<sprite=\"chip\" name=\"chip\">", ""},
        {"\"Quoted\" & 'so'", ""},
        {"Žofia Ğüç Ωμέγα", ""},
        {"東京 🂡 서울 とうきょう", ""},
        {"𓀀𓀁𓀂", "", false},
        {"Ä€😀", ""},
        {std::string(60, 'W'), ""},
    };
    OpenLobby({"PlayerName=Before"});
    OpenSettings();
    for (const Case& test : cases) {
        const std::string before = SaveSystem::Instance->PlayerName;
        TypeName(test.typed);
        if (!test.refusal.empty()) {
            EXPECT_EQ(Saved<std::string>("PlayerName"), before) << test.typed;
            EXPECT_TRUE(Shows(Translate(test.refusal))) << test.typed;
            // Gives the toast time to go. The first two cases share the same message, and one left
            // over from the first would satisfy the second.
            Wait(3);
            continue;
        }
        EXPECT_EQ(Saved<std::string>("PlayerName"), test.typed);
        EXPECT_EQ(Header().PlayerName->Plain(), test.typed);
        EXPECT_EQ(Screen().InputFieldText->Value(), test.typed);
        // A name the fonts cannot draw is still saved and shown; it only reports missing letters.
        EXPECT_EQ(Header().PlayerName->HasMissing(), !test.drawn) << test.typed;
        for (const auto& label : driver->Game.Texts()) EXPECT_FALSE(label.overflows) << label.text;
    }
    // The placeholder shows the saved name again at the next opening.
    Do("back");
    Wait(1);
    OpenSettings();
    // On opening, the field itself is empty and the saved name stands in its placeholder, here the
    // 60 letters of the last case.
    EXPECT_EQ(Screen().InputFieldText->Value(), "");
    EXPECT_EQ(Screen().PlaceHolder->Plain(), std::string(60, 'W'));
}

TEST_F(Settings, AtTheTableTheNewAvatarAndNameReachTheHeaderAndTheSeatAtOnce) {
    Open();
    Do("tap Pause");
    Wait(0.6);
    OpenSettings();
    // From avatar 0 one step left wraps to the last one. The two steps right then lead through 0
    // to 1.
    Do("tap AvatarLeft");
    const int last = static_cast<int>(SaveSystem::Instance->ListOfAvatarImages.size()) - 1;
    EXPECT_EQ(Saved("PlayerAvatar"), last);
    Do("tap AvatarRight");
    Do("tap AvatarRight");
    EXPECT_EQ(Saved("PlayerAvatar"), 1);
    const Player& seat = *Dealer().ListOfPlayersOnTable.front();
    EXPECT_EQ(seat.ActualAvatar->Sprite.Name(), "avatars/1");
    EXPECT_EQ(Screen().Header->Avatar->Sprite.Name(), "avatars/1");
    EXPECT_EQ(Screen().AvatarImage->Sprite.Name(), "avatars/1");

    TypeName("<i>Nina</i>");
    EXPECT_EQ(seat.PlayerNameText->Plain(), "<i>Nina</i>");
    EXPECT_EQ(Screen().Header->PlayerName->Plain(), "<i>Nina</i>");

    // The mission strip is drawn again in the new language.
    Do("tap LanguageRight");
    Do("tap LanguageRight");
    EXPECT_THAT(Managers<Missions>().LevelText->Plain(), testing::HasSubstr("Stufe"));
}

TEST_F(Settings, TheLinksOpenTheAddressesOfTheSettings) {
    OpenLobby();
    OpenSettings();
    for (const char* link : {"RateGame", "MoreGames", "Terms", "Privacy"}) Do(fmt::format("tap {}", link));
    const Platform::Settings& settings = driver->Game.Settings;
    // Compares number and order as well, so each link must open exactly one address, in the order
    // of the taps.
    EXPECT_THAT(driver->Game.Device.OpenedUrls,
                testing::ElementsAre(settings.Get("StorePageLink"), settings.Get("GamesPageLink"),
                                     settings.Get("TermsLink"), settings.Get("PrivacyLink")));
    // The comparison above takes its expected values from the settings themselves and would follow
    // any change there; these lines pin three of them.
    EXPECT_EQ(settings.Get("GamesPageLink"), "https://example.org/games");
    EXPECT_EQ(settings.Get("TermsLink"), "https://example.org/terms");
    EXPECT_EQ(settings.Get("PrivacyLink"), "https://example.org/policy");
}

TEST_F(Settings, EveryLabelFitsInEveryLanguageAtEverySize) {
    // Three shapes of screen, 16:9, 13:6 and 4:3, with a long name made of the widest letter.
    for (const Vec2 size : {Vec2{1280, 720}, Vec2{2340, 1080}, Vec2{1024, 768}}) {
        OpenLobby({"PlayerName=WWWWWWWWWWWWWWWWWWWWWWWW"}, size);
        OpenSettings();
        ExpectCleanTexts(fmt::format("{}x{}", size.x, size.y), [this] { Header().SetChipsAndVip(false, false); });
        Do("back");
        Wait(1);
        EXPECT_FALSE(Screen().IsOpen());
        EXPECT_TRUE(CanPress("Settings"));
    }
    EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

}  // namespace
