/*
 * Builds a drawer of tools that stays over the game, and a set of plainer buttons for the table.
 * The drawer hangs under the persistent root, and its fields and buttons are handed to a
 * MarketingBuildManager beside it. The table's half fills a MarketingComponents with the table's
 * own buttons, found by name, and with their plain replacements, so the table has to be built
 * before it. The halves hold no reference to each other here; whether the drawer exists is told by
 * its object's name.
 */
#include "scenes/marketing/Marketing.h"

#include "engine/ui/Animator.h"
#include "game/shell/Hand.h"
#include "game/shell/MarketingBuildManager.h"
#include "game/shell/MarketingBuildSpawn.h"
#include "game/shell/MarketingComponents.h"
#include "game/table/Dealer.h"
#include "game/table/Table.h"

namespace Scenes {
namespace {

using Kit::Hue;

// The width comes from the manager's own constant, so that the drawer's size and its travel change
// together.
constexpr float PanelWidth = MarketingBuildManager::PanelTravel, PanelHeight = 1000;
constexpr float ColumnX = 140, ToolWidth = 264, ToolHeight = 96;

// Handed to the manager as its HandPrefab: a function that dresses the object it is given, not a
// finished object.
void HandTemplate(Object& hand) {
    hand.Name = "HandCursor";
    Image& picture = hand.Add<Image>(Sprite("marketing/hand"));
    picture.SetNativeSize();
    // The fingertip, not the middle of the picture, is on the finger's point.
    hand.Pivot = {0.36f, 0.94f};
    Animator& animator = hand.Add<Animator>();
    // Both clips hang on the one parameter, Click: 0 shows the resting hand and 1 the pressing
    // one.
    animator.Clips = {{.parameter = "Click", .value = 0, .frames = {Sprite("marketing/hand")}},
                      {.parameter = "Click", .value = 1, .frames = {Sprite("marketing/hand_press")}}};
    Hand& follower = hand.Add<Hand>();
    follower.FollowMouse = true;
}

Button& AddTool(Object& panel, std::string name, std::string term, int row, int column) {
    // Row 0 sits at 120 and each further row 110 lower, so row 5 is at -430 and its lower edge at
    // -478, just inside the drawer's -500. The columns are 280 apart, which leaves 16 between
    // tools 264 wide.
    const Vec2 at{column == 0 ? -ColumnX : ColumnX, 120 - 110 * static_cast<float>(row)};
    return Kit::AddButton(panel, std::move(name), at, {Hue::Blue, std::move(term), {}, {ToolWidth, ToolHeight}});
}

/// A labelled switch whose own first child shows its state.
Button& AddStateTool(Object& panel, std::string name, std::string captionTerm, int row, int column) {
    // The empty term leaves the button's own label without a fixed text. That label is child 0,
    // and the caption is added after it, so child 0 stays the state text. It moves down 18 to make
    // room for the caption at 22.
    Button& tool = AddTool(panel, std::move(name), {}, row, column);
    tool.Owner().Child(0).Get<Text>()->Owner().At(0, -18);
    Kit::AddLabel(tool.Owner(), Theme::Quiet, 26, {0, 22}, {ToolWidth - 40, 30}).SetTerm(std::move(captionTerm));
    return tool;
}

struct ValueRow {
    Ref<TextField> field;
    Ref<Text> placeholder;
    Ref<Button> button;
};

// Across the drawer the field runs from -264 to 80 and the button from 86 to 286, so the row has
// only 6 to spare between them.
ValueRow AddValueRow(Object& panel, std::string name, std::string_view icon, std::string term, float y) {
    TextField& field = Kit::AddTextField(panel, name + "Value", {-92, y}, 344);
    field.CharacterLimit = 20;
    field.Label->Owner().At(32, 0);
    Kit::AddImage(field.Owner(), icon, {-140, 0}, {44, 44});
    // The placeholder is 224 wide around 32, the same shift as the typed text. It therefore starts
    // at -80, clear of the icon, which ends at -118.
    Text& placeholder = Kit::AddLabel(field.Owner(), Theme::Quiet, 40, {32, 0}, {344 - 120, 56});
    placeholder.Style.align = Anchor::Left;
    placeholder.Tint.a = 0.6f;
    Button& set = Kit::AddButton(panel, std::move(name), {186, y}, {Hue::Green, std::move(term), {}, {200, 96}});
    return {field, placeholder, set};
}

void BuildPanel(Object& root, Platform::FilePicker& picker) {
    root.Name = "MarketingBuild";
    root.Stretched();
    root.Add<MarketingBuildSpawn>();
    // Child 1 of a kit canvas is its safe area, so the drawer and its tab are laid out inside
    // that.
    Object& front = Kit::AddCanvas(root).Child(1);
    MarketingBuildManager& tools = root.Add<MarketingBuildManager>();
    // Only the address is kept, so the picker must live as long as the panel.
    tools.Picker = &picker;
    tools.HandPrefab = HandTemplate;

    Object& drawer = Kit::AddImage(front, "marketing/panel", {}, {PanelWidth, PanelHeight}).Owner();
    drawer.Name = "MarketingPanel";
    // With its pivot on the right edge and its anchor on the screen's left, the closed drawer lies
    // wholly outside; moving it right by its own width brings all of it in.
    drawer.Anchored(Anchor::Left).Pivot = {1, 0.5f};
    drawer.Add<TouchTarget>();
    drawer.SetActive(false);
    tools.Container = drawer;
    Kit::AddLabel(drawer, Theme::Golden, 48, {0, 440}, {PanelWidth - 80, 60}).SetTerm("Marketing.Title");

    const ValueRow chips = AddValueRow(drawer, "SetChips", "icons/chip", "Marketing.SetChips", 350);
    tools.TextAreaChips = chips.field, tools.TextAreaPlecaholderChips = chips.placeholder,
    tools.SetChipBtn = chips.button;
    const ValueRow vip = AddValueRow(drawer, "SetVip", "icons/vip", "Marketing.SetVip", 240);
    tools.TextAreaVip = vip.field, tools.TextAreaPlecaholderVip = vip.placeholder, tools.SetVipBtn = vip.button;

    tools.HideWalletBtn = AddTool(drawer, "HideWallet", "Marketing.HideWallet", 0, 0);
    tools.HidePlayerBalanceBtn = AddTool(drawer, "HideBalance", "Marketing.HideBalance", 0, 1);
    tools.HideBtnsInGameplayBtn = AddTool(drawer, "HideButtons", "Marketing.HideButtons", 1, 0);
    tools.ShowAlternativeBtnsGameplayBtn = AddTool(drawer, "PlainButtons", "Marketing.PlainButtons", 1, 1);
    tools.SplitShowHideBtn = AddTool(drawer, "SwapSplit", "Marketing.PlainSplit", 2, 0);
    tools.SplitBtn = AddTool(drawer, "ForcedSplit", {}, 2, 1);
    // This tool has no term, so its label, the button's first child, is handed over to have its
    // text set later.
    tools.SplitCardsText = tools.SplitBtn->Owner().Child(0).Get<Text>();
    tools.WinRateBtn = AddStateTool(drawer, "WinRate", "Marketing.WinRate", 3, 0);
    tools.HandBtn = AddTool(drawer, "Hand", "Marketing.Hand", 3, 1);
    tools.ResetLuckyTimersBtn = AddTool(drawer, "ResetWheels", "Marketing.ResetWheels", 4, 0);
    tools.LoadImageBtn = AddTool(drawer, "LoadAvatar", "Marketing.LoadAvatar", 4, 1);
    tools.AddMissionBtn = AddTool(drawer, "AddMission", "Marketing.AddMission", 5, 0);
    tools.AddAchievementsBtn = AddTool(drawer, "AddAchievements", "Marketing.AddAchievements", 5, 1);

    // A pull tab on the left edge, clear while the panel is closed, so that recordings never show it.
    Object& tab = front.AddChild("MarketingTools").Docked(Anchor::Left).At(0, 140).Sized(96, 168);
    tab.Pivot = {0, 0.5f};
    Image& face = Kit::AddImage(tab, "marketing/tab", {}, {96, 168});
    face.Tint.a = 0;
    tools.OpenBtnImage = face;
    Kit::MakeButton(tab, "MarketingTools").OnClick.Add(&tools, &MarketingBuildManager::OpenDebugTools);
}

// A missing button is logged by name and comes back as null, so one renamed object does not stop
// the rest of the list from being filled.
Object* Named(Object& parent, std::string_view name) {
    Object* found = parent.Find(name);
    if (!found) Log::Error("The table has no {} for the marketing panel", name);
    return found;
}

Button& AddPlainButton(Object& parent, std::string name, Hue hue, std::string_view icon, float x) {
    Button& button = Kit::AddRoundButton(parent, std::move(name), hue, icon, {x, -10}, 128);
    return button;
}

}  // namespace

void AddMarketingTools(App& app, Platform::FilePicker& picker) {
    // The object's name is what HasMarketingTools looks for, so the two strings must stay the
    // same.
    app.Scenes.Build(app.Scenes.PersistentRoot(),
                     [&picker](Object& persistent) { BuildPanel(persistent.AddChild("MarketingBuild"), picker); });
}

bool HasMarketingTools() {
    return App::Current().Scenes.PersistentRoot().Find("MarketingBuild") != nullptr;
}

void AddMarketingComponents(Object& parent, Object& manager) {
    MarketingComponents& table = manager.Add<MarketingComponents>();
    table.DealBtn = Named(parent, "Deal");
    table.ClearBtn = Named(parent, "Clear");
    table.DoubleBtn = Named(parent, "DoubleBet");
    table.RepeatBtn = Named(parent, "Repeat");
    // The scroll's parent is taken, not the scroll itself. Without a Table, or with no chip scroll
    // set on it, the field keeps its default.
    if (const Table* seating = manager.Get<Table>(); seating && seating->chipScroll) {
        table.ChipScrollrectBtn = seating->chipScroll->Owner().Parent();
    }
    table.SurrenderBtn = Named(parent, "Surrender");
    table.HintBtn = Named(parent, "Hint");
    // Looked up without Named, so a table that has no reminder logs no error.
    table.LuckyReminderBtn = parent.Find("LuckyReminder");
    table.StandBtn = Named(parent, "Stand");
    table.HitBtn = Named(parent, "Hit");
    table.DoubleDownBtn = Named(parent, "DoubleDown");
    table.SplitBtn = Named(parent, "Split");

    // Over the table's own buttons, which stay touchable while hidden: these come later, so they are touched first.
    const Dealer& dealer = *manager.Get<Dealer>();
    // The dealer and both its phase objects must be in place by now, as the plain buttons become
    // children of those phases.
    Object& playing = dealer.PlayingPhaseGO->AddChild("PlainPlaying").Stretched();
    table.MarketingContainerPlayingPhase = playing;
    table.AlternativeHitBtn = AddPlainButton(playing, "PlainHit", Hue::Green, "icons/hit", -170);
    table.AlternativeStandBtn = AddPlainButton(playing, "PlainStand", Hue::Red, "icons/stand", 0);
    table.AlternativeDoubleBtn = AddPlainButton(playing, "PlainDouble", Hue::Gold, "icons/double", 170);
    // Split shares its place, 170, with Double, so it starts inactive; with both active they would
    // lie on top of each other.
    table.AlternativeSplitBtn = AddPlainButton(playing, "PlainSplit", Hue::Navy, "icons/split", 170);
    table.AlternativeSplitBtn->Owner().SetActive(false);
    playing.SetActive(false);

    Object& betting = dealer.BettingPhaseGO->AddChild("PlainBetting").Stretched();
    table.MarketingContainerBettingPhase = betting;
    table.AlternativeDealBtn = AddPlainButton(betting, "PlainDeal", Hue::Green, "icons/deal", 764);
    betting.SetActive(false);
}

}  // namespace Scenes
