/*
 * Checks how tables and shared controls look: labels through a round, all six tables across three
 * screen shapes, the terms of each language file, and a scene built from the kit's own parts. The
 * table tests drive a real game and read its texts and controls, while the language test reads the
 * data files directly. The kit test registers a scene of its own, loads it in the running game and
 * works its controls.
 */
#include "game/shell/ScreenMotion.h"
#include "game/shell/widgets/CustomToggle.h"
#include "game/shell/widgets/ProgressBar.h"
#include "scenes/kit/Kit.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/TableTest.h"

namespace {

using namespace Scenes;

class Looks : public Testing::TableTest {
protected:
    Testing::LogCapture log;
};

TEST_F(Looks, TheTablesLabelsFitThroughARound) {
    Open({"ChipsInGame=123456789012", "PlayerName=WWWWWWWWWWWWWWWWWWWWWWWW", "Table=4", "RulesPayout=1",
          "RulesDealer=1"});
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"BLACKJACK PAYS 6 TO 5", "DEALER MUST DRAW TO 16 AND STAND ON ALL 17S",
                                                "INSURANCE PAYS 1 TO 1"}));
    Play("Chair0");
    Play("AllIn");
    ExpectCleanTexts("betting");
    // Gives up the chair and the bet of the betting check, so that taking three seats starts from
    // an empty table.
    Play("LeaveChair0");
    Play("Clear");
    TakeThreeSeats();
    // The seats get 9 and 9, 10 and 10, 10 and 5, and the dealer 11 and 8, which is 19. The last
    // three cards serve the hits: the split nines become 18, which loses, and 19, which pushes; 20
    // wins, and 15 draws a 10 and busts. One round thus shows all four results.
    DealThreeSeats(250'000, "9 10 10 11 9 10 5 8 9 10 10");
    Wait(1);
    ExpectCleanTexts("playing");
    for (const char* press : {"Split", "Hit", "Stand", "Hit", "Stand", "Stand", "Hit"}) Play(press);
    Wait(0.5);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"WIN", "LOSE", "PUSH", "BUST"}));
    ExpectCleanTexts("results");
    Play("Pause");
    Play("Leave");
    ExpectCleanTexts("leaving");
}

TEST_F(Looks, EveryTableIsWholeAndWithinReachOnEveryScreen) {
    for (int table = 0; table < 6; ++table) {
        // Six tables share three shapes, two to each: tables 0 and 3 get the first, 1 and 4 the
        // second, 2 and 5 the third.
        const Vec2 size = std::array<Vec2, 3>{{{1280, 720}, {2340, 1080}, {1024, 768}}}[table % 3];
        Open({fmt::format("Table={}", table), "ChipsInGame=10000000"}, 1, size);
        for (const char* chair : {"Chair0", "Chair1", "Chair2"}) driver->Game.Tap(chair);
        WaitUntil([&] { return CanPress("Deal"); });
        Wait(0.5);
        EXPECT_THAT(driver->Game.Controls(), testing::IsSupersetOf({"Clear", "Repeat", "DoubleBet", "AllIn", "Pause"}));
        ExpectCleanTexts(fmt::format("table {}", table));
    }
    EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

TEST_F(Looks, EveryLanguageHasEveryTerm) {
    const auto termsOf = [](const std::filesystem::path& file) {
        const auto texts = nlohmann::json::parse(Testing::ReadFile(file));
        Strings terms;
        // The JSON library keeps an object's keys sorted, so the order of terms in a file does not
        // matter; a missing term and an extra one both make the lists differ.
        for (const auto& entry : texts.items()) terms.push_back(entry.key());
        return terms;
    };
    const auto folder = Desktop::Folders::Resources() / "data/text";
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().stem() == "languages") continue;
        EXPECT_EQ(termsOf(file), termsOf(folder / "en.json")) << file;
    }
}

/// BLACKJACK_KIT_SHOT=kit.png keeps a picture of it.
TEST_F(Looks, TheKitsControlsWork) {
    Open();
    Ref<TextField> field;
    // The function runs when the scene is loaded, and fills field through its reference. Nothing
    // may read field before that.
    driver->Game.App.Scenes.Register("Kit", [&](Object& root) {
        ScreenMotion& screen = Kit::AddScreen(Kit::AddCanvas(root).Child(1), "Pause.Title", Kit::Backdrop::Opaque);
        Object& panel = Kit::AddPanel(screen.Content->Owner(), {0, -60}, {1100, 760});
        Kit::AddRibbon(panel, Kit::Hue::Gold, {0, 358}, 600).SetTerm("Vip.Gold");
        Kit::ShowTab(Kit::AddTab(panel, "First", "Table.London", {-160, 220}, 300), true);
        Kit::AddTab(panel, "Second", "Table.Macau", {160, 220}, 300);
        field = Kit::AddTextField(panel, "Name", {-120, 90}, 640);
        CustomToggle& toggle = Kit::AddSwitch(panel, "Switch", {350, 90});
        toggle.Get<Button>()->OnClick.Add(&toggle, &CustomToggle::On);
        Kit::AddBar(panel, Theme::Green, {0, -30}, 880).SetBar(3, 2);
        Object& list = *Kit::AddScrollView(panel, ScrollView::Axis::Vertical, {0, -200}, {880, 240}).Content;
        list.Sized(880, 600);
        // Rows sit 120 apart from 240 down to -240 and fill the 600 of the list, while the view is
        // 240 high and has room for two.
        for (int row = 0; row < 5; ++row) {
            Kit::AddButton(list, fmt::format("Row{}", row), {0, 240.f - 120 * row},
                           {Kit::Hue::Blue, "Game.Repeat", "icons/repeat"});
        }
        screen.Open();
    });
    driver->Game.App.Scenes.Load("Kit");
    // Name comes last so that the field is the control in use when the typing starts.
    for (const char* control : {"Row4", "Switch", "Name"}) Play(control);
    Do("type <b>Zoë</b>");
    Play("Name");
    // Text that looks like markup, and a letter outside ASCII, must come back exactly as typed.
    EXPECT_EQ(field->Value(), "<b>Zoë</b>");
    ExpectCleanTexts("the kit");
    EXPECT_EQ(log.Count(Log::Level::Error), 0);
    if (const char* file = std::getenv("BLACKJACK_KIT_SHOT")) Do(fmt::format("shot {}", file));
}

}  // namespace
