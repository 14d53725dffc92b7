/*
 * Starts the whole game from its first scene and follows it through the splash: where it lands,
 * which language it speaks, how the progress label moves and what the consent line opens. Later
 * runs are imitated by building a new game over the same folder or memory store, so whatever
 * carries over has gone through the save. Tests either step frames until the splash has gone, or
 * act while it is still active.
 */
#include "engine/text/Text.h"
#include "game/shell/Splash.h"
#include "scenes/Boot.h"
#include "standins/MemoryStore.h"
#include "support/TableTest.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace Testing;
using nlohmann::json;

/// Runs frames until the splash has gone, and returns the scene that came after it.
std::string SceneAfterTheSplash(Drive::Simulation& game) {
    // The 600 frames are a limit against hanging; if they run out, the name returned is still
    // "Splash" and the caller's comparison fails.
    for (int frame = 0; frame < 60 * 10 && game.App.Scenes.ActiveName() == "Splash"; ++frame) game.Frame();
    return game.App.Scenes.ActiveName();
}

/// Starts the game on a device of that language, over `save`, and lets the splash go.
struct Device {
    // The caller owns the save, so one save can outlive several devices. The language is set
    // before the launch, so that a first run can pick it up.
    Device(Standins::MemoryStore& save, const char* language) : game(save, preferences, chance) {
        game.Device.LanguageCode = language;
        Scenes::Boot(game.App);
        game.App.Launch(Scenes::FirstScene);
        SceneAfterTheSplash(game);
    }

    std::string Language() const { return game.App.Localisation.CurrentLanguage(); }

    // The game is built from these two, so they must stay declared above it: they are then
    // constructed before it and destroyed after it.
    Standins::MemoryStore preferences;
    Engine::Random chance{1};
    Drive::Simulation game;
};

TEST(Startup, AFirstRunLandsAtTheTableAndEveryLaterOneInTheLobby) {
    const TemporaryFolder folder;
    for (const char* expected : {"Gameplay", "Menu", "Menu"}) {
        // The driver is destroyed at the end of each pass, and the next one reads what it left in
        // the shared folder.
        Drive::Driver driver({.DataDir = folder.Path()});
        EXPECT_EQ(SceneAfterTheSplash(driver.Game), expected);
        EXPECT_EQ(driver.State()["saved"]["TermsAgreed"], true);
        // The conversion to std::string makes this compare the characters; two plain pointers
        // would be compared as addresses.
        EXPECT_EQ(::Game::SaveSystem::Instance->FirstGame, expected == std::string("Gameplay"));
    }
}

TEST(Startup, AFirstRunSpeaksTheDevicesLanguageAndKeepsIt) {
    struct Case {
        const char* device;
        int index;
        const char* language;
    };
    // "ja" stands for a language the game doesn't offer, which falls back to English at index 0.
    for (const auto& [device, index, language] : {Case{"pt", 3, "Portuguese (Brazil)"}, Case{"ru", 8, "Russian"},
                                                  Case{"ja", 0, "English"}, Case{"de", 2, "German"}}) {
        Standins::MemoryStore save;
        EXPECT_EQ(Device(save, device).Language(), language) << device;
        // The default of -1 tells a language that was never stored from English, whose index is 0.
        EXPECT_EQ(save.Get<int32_t>("Language", -1), index) << device;
    }
}

TEST(Startup, ALaterRunSpeaksTheSavedLanguageWhateverTheDevicesIs) {
    Standins::MemoryStore save;
    // The first pass stores German from the device; the second, on an English device over the same
    // save, must keep it.
    for (const char* device : {"de", "en"}) EXPECT_EQ(Device(save, device).Language(), "German") << device;
}

TEST(Startup, TheBarOnlyEverGrows) {
    Standins::MemoryStore save, preferences;
    Engine::Random chance(1);
    Drive::Simulation game(save, preferences, chance);
    Scenes::Boot(game.App);
    game.App.Launch(Scenes::FirstScene);
    std::vector<std::string> shown;
    const auto* splash = game.App.Scenes.Root().GetAllInChildren<::Game::Splash>().at(0);
    // The reference turns empty when the label is destroyed with its scene, which ends the loop
    // below before the label is read again.
    const Engine::Ref<Engine::Text> label = splash->ProgressText;
    for (int frame = 0; frame < 600 && label; ++frame) {
        // Only changes are kept, so a label that stands still for some frames adds nothing, while
        // a step back would show up as a smaller number.
        if (shown.empty() || shown.back() != label->Plain()) shown.push_back(label->Plain());
        game.Frame();
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "100\n%");
    std::vector<int> percents;
    for (const std::string& text : shown) {
        // Texts that don't begin with a digit are passed over. Reading stops at the first other
        // character, so "100\n%" gives 100.
        if (!text.empty() && std::isdigit(text[0])) percents.push_back(std::stoi(text));
    }
    // Sorted with no equal neighbours means that each number is greater than the one before.
    EXPECT_TRUE(std::ranges::is_sorted(percents) && std::ranges::adjacent_find(percents) == percents.end());
    EXPECT_GE(percents.size(), 3u) << "the bar jumped straight to the end";
}

TEST(Startup, TheSplashsLineOpensTheTermsAndThePrivacyPolicyFromItsLinksOnly) {
    Drive::Driver driver({});
    Drive::Simulation& game = driver.Game;
    game.Frame();
    Engine::Object* found = game.App.Scenes.Root().Find("Consent");
    ASSERT_TRUE(found);
    Engine::Object& line = *found;
    Engine::Text& text = *line.Get<Engine::Text>();
    // The middle of each stretch along the line: a link, or the words between two links.
    std::vector<std::pair<std::string, Engine::Vec2>> stretches;
    const Engine::Rect box = line.LocalRect();
    std::vector<Engine::Vec2> current;
    // Samples the line every 4 units and starts a new stretch whenever the link under the point
    // changes; words without a link give an empty name.
    for (float x = box.min.x; x <= box.max.x; x += 4) {
        const Engine::Vec2 point = line.LocalToWorld()({x, box.Centre().y});
        const std::string link = text.LinkAt(point);
        if (stretches.empty() || stretches.back().first != link) {
            stretches.emplace_back(link, point);
            current.clear();
        }
        current.push_back(point);
        // The middle moves along as samples arrive: with five of them it is the one at index 2.
        stretches.back().second = current[current.size() / 2];
    }
    std::vector<std::string> links;
    // A finger's band about the line: at its middle, and just inside its top and bottom.
    constexpr float reach = 88.f / 2 - 4;
    for (const auto& [link, middle] : stretches) {
        links.push_back(link);
        // Three touches for each stretch, at 0, 40 and -40 units from the middle. Two links
        // therefore open six pages, three each, and the words between them none.
        for (const float up : {0.f, reach, -reach})
            game.Touch(game.App.Screen.CanvasToPixels()(middle + Engine::Vec2{0, up}));
    }
    // Touches made after the splash had gone would prove nothing about its line.
    ASSERT_EQ(game.App.Scenes.ActiveName(), "Splash");
    EXPECT_THAT(links, testing::ElementsAre("", "id1", "", "id2", ""));
    const std::string terms = game.Settings.Get("TermsLink"), privacy = game.Settings.Get("PrivacyLink");
    EXPECT_THAT(game.Device.OpenedUrls, testing::ElementsAre(terms, terms, terms, privacy, privacy, privacy));
}

}  // namespace
