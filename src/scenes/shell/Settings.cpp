/*
 * Builds the settings screen and binds its controls to a SettingsManager. AddSettings creates the
 * manager, gives it the bots' names, then lays out a profile panel, a panel of switches, a row of
 * links and the version line. Each helper stores the parts that change in the manager's fields and
 * binds clicks and edits to its methods, so the manager is handed to every one of them. Rows that
 * differ only in data come from tables.
 */
#include "scenes/shell/Settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/DataFile.h"
#include "game/shell/Profile.h"
#include "game/shell/ScreenMotion.h"
#include "game/shell/SettingsManager.h"
#include "game/shell/widgets/CustomToggle.h"
#include "game/state/GameEconomy.h"
#include "game/table/Table.h"
#include "platform/Settings.h"
#include "scenes/menu/Menu.h"

namespace Scenes {
namespace {

/// The two panels side by side, and below them the links and the version.
constexpr Vec2 PanelSize{860, 600};
// The panels span 30 to 890 on either side and end at -355. The links, 100 high around -425, start
// 20 below that, and the version line starts 12 below the links.
constexpr float PanelX = 460, PanelY = -55, LinksY = -425, VersionY = -505;
constexpr float RowPitch = 110, SwitchX = 310;
constexpr float ArrowSize = 100;

/// The codes of the flags, in the order of GameEconomy::ListOfStringLanguage.
constexpr std::array<std::string_view, GameEconomy::ListOfStringLanguage.size()> FlagCodes{
    "en", "sk", "de", "pt_BR", "fr", "it", "es", "tr", "ru"};

// One line of the panel: `toggle` names the manager's field that receives the switch, and `flip`
// the method its click calls. Pointers to members let a single loop wire them all.
struct SwitchRow {
    std::string_view name, icon;
    Ref<CustomToggle> SettingsManager::*toggle;
    void (SettingsManager::*flip)();
};

// The first column also forms the term and the object's name: "Sound" gives "Settings.Sound" and
// "SoundSwitch". Renaming an entry therefore changes the text it looks up.
constexpr SwitchRow Switches[] = {
    {"Sound", "icons/sound", &SettingsManager::ToggleSound, &SettingsManager::Sound},
    {"Music", "icons/music", &SettingsManager::ToggleMusic, &SettingsManager::Music},
    {"Vibration", "icons/vibration", &SettingsManager::ToggleVibration, &SettingsManager::Vibrations},
    {"Notification", "icons/bell", &SettingsManager::ToggleNotification, &SettingsManager::Notification},
    {"AutoRepeatBet", "icons/repeat", &SettingsManager::ToggleAutoRepratBet, &SettingsManager::AutoRepeatBet},
};

Text& AddCaption(Object& parent, std::string term, Vec2 at, float width) {
    Text& caption = Kit::AddLabel(parent, Theme::Quiet, 34, at, {width, 44});
    caption.Style.align = Anchor::Left;
    return caption.SetTerm(std::move(term));
}

void AddSwitches(Object& panel, SettingsManager& settings) {
    // Centres the rows on the panel: five rows at a pitch of 110 start at 220 and end at -220.
    // Another row shifts the rest up by 55.
    const float first = RowPitch * (std::size(Switches) - 1) / 2.0f;
    for (size_t row = 0; row < std::size(Switches); ++row) {
        const SwitchRow& line = Switches[row];
        const float y = first - RowPitch * static_cast<float>(row);
        // The divider lies halfway to the row above, so the first row has none. For row 1 at 110
        // it is at 165.
        if (row > 0) {
            Kit::AddImage(panel, "", {0, y + RowPitch / 2}, {PanelSize.x - 80, 2}).Tint = Theme::Mist.WithAlpha(0.15f);
        }
        Kit::AddImage(panel, line.icon, {-350, y}, {64, 64});
        Text& name = Kit::AddLabel(panel, Theme::Plain, 40, {-70, y}, {480, 56});
        name.Style.align = Anchor::Left;
        name.SetTerm(fmt::format("Settings.{}", line.name));
        CustomToggle& toggle = Kit::AddSwitch(panel, fmt::format("{}Switch", line.name), {SwitchX, y});
        // The member access binds before `.*`, so this reads as settings.*(line.toggle): it sets
        // the field that the row points at.
        settings.*line.toggle = toggle;
        toggle.Get<Button>()->OnClick.Add(&settings, line.flip);
    }
}

/// The two arrows of a picker, `reach` either side of its middle.
void AddArrows(Object& panel, std::string_view name, float y, float reach, std::function<void(bool)> step,
               SettingsManager& settings) {
    // The left arrow calls step(true) and the right one step(false). Each handler holds its own
    // copy of `step`, because the parameter is gone once this function returns while the buttons
    // live on.
    for (const bool left : {true, false}) {
        const Vec2 at{left ? -reach : reach, y};
        Kit::AddRoundButton(panel, fmt::format("{}{}", name, left ? "Left" : "Right"), Kit::Hue::Navy,
                            left ? "icons/left" : "icons/right", at, ArrowSize)
            .OnClick.Add(&settings, [step, left] { step(left); });
    }
}

void AddAvatar(Object& panel, SettingsManager& settings) {
    constexpr float y = 150;
    Object& frame = panel.AddChild("Avatar").At(0, y).Sized(190, 190);
    settings.AvatarImage = Kit::AddImage(frame, "", {}, {162, 162});
    // Added after the picture and 28 larger, so the frame overlaps the avatar's edge and hides it.
    Kit::AddImage(frame, "table/avatar_frame", {}, {190, 190});
    AddArrows(
        panel, "Avatar", y, 190, [&settings](bool left) { settings.ChooseAvatar(left); }, settings);
}

void AddName(Object& panel, SettingsManager& settings) {
    constexpr float width = 640;
    AddCaption(panel, "Settings.Name", {0, 18}, width - 40);
    TextField& field = Kit::AddTextField(panel, "PlayerName", {0, -44}, width);
    settings.InputFieldText = field;
    // Takes the size of the field's own label, so that the hint and the typed text cover the same
    // place.
    Text& placeholder = Kit::AddLabel(field.Owner(), Theme::Quiet, 40, {}, field.Label->Owner().SizeDelta);
    placeholder.Style.align = Anchor::Left;
    placeholder.Style.truncates = true;
    settings.PlaceHolder = placeholder;
    // The hint is checked at every change, but the name is set only when editing ends. Both
    // methods take no argument, so the lambdas drop the text they are given.
    field.OnValueChanged.Add(&settings, [&settings](const std::string&) { settings.ShowPlaceHolder(); });
    field.OnEndEdit.Add(&settings, [&settings](const std::string&) { settings.SetName(); });
}

void AddLanguage(Object& panel, SettingsManager& settings) {
    constexpr float y = -200;
    // Flags are appended in the order of the languages, so one index serves both lists: index 3 is
    // "settings/flag_pt_BR". A new language needs its code at the same place in FlagCodes.
    for (const std::string_view code : FlagCodes)
        settings.ListOfLanguageFlags.emplace_back(fmt::format("settings/flag_{}", code));
    settings.FlagImage = Kit::AddImage(panel, "settings/flag_en", {-170, y}, {150, 100});
    Text& name = Kit::AddLabel(panel, Theme::Plain, 40, {70, y}, {300, 56});
    name.Style.align = Anchor::Left;
    name.SetTerm("Settings.LanguageName");
    settings.LanguageName = name;
    AddArrows(
        panel, "Language", y, 330, [&settings](bool left) { settings.LanguageButton(left); }, settings);
}

struct Link {
    std::string_view name, term, icon;
    std::function<void(SettingsManager&)> press;
};

void AddLinks(Object& content, SettingsManager& settings) {
    // Makes a handler that looks up the address when pressed, not when the screen is built. `key`
    // is captured by value because the parameter ends with the call.
    const auto page = [](std::string key) {
        return [key](SettingsManager& to) { to.ButtonOpenUrl(Services().settings.Get(key)); };
    };
    const Link links[] = {
        {"RateGame", "Settings.Rate", "icons/rate", [](SettingsManager& to) { to.RateGameBtn(); }},
        {"MoreGames", "Settings.MoreGames", "icons/games", [](SettingsManager& to) { to.DiscoverBtn(); }},
        {"Terms", "Settings.Terms", "icons/terms", page("TermsLink")},
        {"Privacy", "Settings.Privacy", "icons/privacy", page("PrivacyLink")},
    };
    constexpr float pitch = 440;
    for (size_t i = 0; i < std::size(links); ++i) {
        const Link& link = links[i];
        // Spreads the links evenly about the middle: four at a pitch of 440 lie at -660, -220, 220
        // and 660. Being 400 wide, they leave gaps of 40.
        const float x = pitch * (static_cast<float>(i) - (std::size(links) - 1) / 2.0f);
        Kit::AddButton(
            content, std::string(link.name), {x, LinksY},
            {.hue = Kit::Hue::Blue, .term = std::string(link.term), .icon = std::string(link.icon), .size = {400, 100}})
            .OnClick.Add(&settings, [&settings, press = link.press] { press(settings); });
    }
}

// The caption ends at -10 and the number starts at 10, each aligned towards the middle, so the gap
// stays 20 however long either text is.
void AddVersion(Object& content, SettingsManager& settings) {
    Text& caption = Kit::AddLabel(content, Theme::Quiet, 28, {-10 - 150, VersionY}, {300, 36});
    caption.Style.align = Anchor::Right;
    caption.SetTerm("Settings.Version");
    Text& version = Kit::AddLabel(content, Theme::Quiet, 28, {10 + 150, VersionY}, {300, 36});
    version.Style.align = Anchor::Left;
    settings.GameVersionText = version;
}

/// The nicknames of the bots that may sit at a table.
std::vector<std::string> BotNames(Object& manager) {
    std::vector<std::string> names;
    // A table that already lists its bots supplies the names. Without a Table on the manager, as
    // well as with an empty list, they come from the data file instead.
    if (const Table* table = manager.Get<Table>(); table && !table->BotsScriptableAll.empty()) {
        for (const BotScriptable* bot : table->BotsScriptableAll) names.push_back(bot->Name);
        return names;
    }
    ReadDataFile(Services().resources / "data/bots.json", [&names](const nlohmann::json& file) {
        // Each entry must hold a string under "Name"; at() and get() throw if it is absent or of
        // another type.
        for (const nlohmann::json& bot : file) names.push_back(bot.at("Name").get<std::string>());
    });
    return names;
}

}  // namespace

SettingsManager& AddSettings(Object& manager, Object& parent) {
    SettingsManager& settings = manager.Add<SettingsManager>();
    // Read once, here. For the table's own bots to be used, the Table must be on `manager` with
    // its list filled before AddSettings is called.
    settings.ListOfBots = BotNames(manager);

    ScreenMotion& screen = Kit::AddScreen(parent, "Settings.Title", Kit::Backdrop::Opaque);
    screen.Owner().Name = "SettingsScreen";
    settings.SettingsContainer = screen;
    // The top bar sits below the profile header, which the screen shows above itself.
    screen.TopBar->Owner().AnchoredPosition.y = -HeaderHeight;
    screen.TopBarBackArrow->Get<Button>()->OnClick.Add(&settings, &SettingsManager::BackSettingsBtn);
    const ScreenHeader header = GetScreenHeader(manager, parent);
    settings.Header = header.profile;
    settings.HeaderObject = header.header;

    Object& content = screen.Content->Owner();
    Object& profile = Kit::AddPanel(content, {-PanelX, PanelY}, PanelSize);
    AddAvatar(profile, settings);
    AddName(profile, settings);
    AddLanguage(profile, settings);
    // Both panels share a height and size and mirror each other about the middle: the profile on
    // the left, the switches on the right.
    AddSwitches(Kit::AddPanel(content, {PanelX, PanelY}, PanelSize), settings);
    AddLinks(content, settings);
    AddVersion(content, settings);
    return settings;
}

}  // namespace Scenes
