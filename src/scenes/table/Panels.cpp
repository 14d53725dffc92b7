/*
 * Builds the controls for a round: the betting dock with its chip rack, the playing dock and the
 * insurance button. Each button goes through Bind, which lists it on Betting and sends its press
 * there. AddPanels takes Betting and Dealer from the manager and leaves the finished pieces on
 * Dealer, where the hint and strategy code later looks up the playing dock. A chip's index in
 * GameEconomy::ChipValues ties together its picture, its bet and its template.
 */
#include "game/state/GameEconomy.h"
#include "game/table/Betting.h"
#include "game/table/ChipsForTable.h"
#include "game/table/Dealer.h"
#include "game/table/Table.h"
#include "scenes/table/Gameplay.h"

namespace Scenes {
namespace {

using Kit::Hue;

constexpr float DockHeight = 162;
/// The middle of a dock's face, below the shadow along its top.
constexpr float Row = -10;

/// Out of view, below the screen's bottom edge.
Object& AddDock(Object& parent, std::string name, float width) {
    // With a height of 162 the top edge lies at -250 + 81 = -169, so the whole dock is hidden
    // until something moves it up.
    Object& dock = Kit::AddImage(parent, "kit/dock", {0, -250}, {width, DockHeight}).Owner().Docked(Anchor::Bottom);
    dock.Name = std::move(name);
    dock.Add<TouchTarget>();
    return dock;
}

// A Betting method without arguments can be passed as it is; one that takes a flag needs a lambda
// to supply it. The handler holds `betting` by reference, so Betting must live as long as the
// button can be pressed.
void Bind(Betting& betting, Button& button, std::function<void(Betting&)> press) {
    betting.ListOfAllBettingAndPlayingBtns.push_back(button);
    button.OnClick.Add(&betting, [&betting, press] { press(betting); });
}

ScrollView& AddRack(Object& dock, Betting& betting) {
    Object& well = Kit::AddImage(dock, "kit/inset", {-85, Row}, {1090, 130}).Owner();
    ScrollView& rack = Kit::AddScrollView(well, ScrollView::Axis::Horizontal, {}, {1078, 130});
    ChipsForTable& chips = rack.Content->Add<ChipsForTable>();

    // Slots are counted from the left end of the content: chip 0 is centred half a chip width in,
    // chip 1 one and a half. RackChips and AllChipsPrefabs grow in the same step, so one index
    // fits both.
    for (int index = 0; index < std::ssize(GameEconomy::ChipValues); ++index) {
        const Vec2 slot{chips.oneChipWidth * (static_cast<float>(index) + 0.5f), -2};
        Object& chip =
            Kit::AddImage(*rack.Content, fmt::format("chips/{}", index), slot).Owner().Anchored(Anchor::Left);
        Bind(betting, Kit::MakeButton(chip, fmt::format("Chip{}", index)), [index](Betting& it) { it.BetChip(index); });
        chips.RackChips.push_back(chip);
        betting.AllChipsPrefabs.push_back(ChipTemplate(index));
    }
    // Assigned after the loop, when RackChips is full. The all-in button made below is in neither
    // list.
    betting.AllChipsInScrollRect = chips.RackChips;

    Object& allIn = Kit::AddImage(*rack.Content, "kit/round_red", {-chips.oneChipWidth / 2, 0}, {118, 118})
                        .Owner()
                        .Anchored(Anchor::Right);
    Kit::AddImage(allIn, "icons/all_in", {0, 20}, {46, 46});
    Kit::AddLabel(allIn, Theme::Outlined, 28, {0, -16}, {104, 32}).SetTerm("Game.AllIn");
    Bind(betting, Kit::MakeButton(allIn, "AllIn"), &Betting::AllInChip);
    return rack;
}

Object& AddBettingPanel(Object& parent, Betting& betting) {
    Object& dock = AddDock(parent, "BettingPhase", 1900);
    // The buttons are 140 wide and 140 apart, so Clear and Repeat meet at -778. The rack's well
    // runs from -630 to 460, DoubleBet from 468 to 608 and Deal from 610 to 918, inside the dock's
    // half width of 950.
    const auto add = [&](std::string name, float x, Hue hue, std::string term, std::string icon) -> Button& {
        return Kit::AddButton(dock, std::move(name), {x, Row}, {hue, std::move(term), std::move(icon), {140, 128}});
    };
    Bind(betting, add("Clear", -848, Hue::Red, "Game.Clear", "icons/clear"), &Betting::ClearBtn);
    Bind(betting, add("Repeat", -708, Hue::Blue, "Game.Repeat", "icons/repeat"), &Betting::RepeatBet);
    betting.Get<Table>()->chipScroll = AddRack(dock, betting);

    Object& twice = Kit::AddButton(dock, "DoubleBet", {538, Row}, {.hue = Hue::Gold, .size = {140, 128}}).Owner();
    // The button was given no term, so its text is written directly. This relies on the label
    // being the button's first child.
    twice.Child(0).Get<Text>()->Set("<size=60>×2");
    Bind(betting, *twice.Get<Button>(), &Betting::DoubleBet);

    Button& deal = Kit::AddButton(dock, "Deal", {764, Row},
                                  {Hue::Green, "Game.Deal", "icons/deal", {308, 128}, ButtonSound::Sound::deal});
    Bind(betting, deal, [](Betting& it) { it.DaelBtn(false); });
    return dock;
}

Object& AddPlayingPanel(Object& parent, Betting& betting) {
    Object& dock = AddDock(parent, "PlayingPhase", 1560);
    float x = -596;
    const auto add = [&](std::string name, Hue hue, std::string icon) -> Button& {
        // Takes the current x and moves it on for the next button: -596, -298, 0, 298, 596. The
        // order of the calls below is therefore the order on screen.
        const Vec2 at{std::exchange(x, x + 298), Row};
        // The name is also the end of the term, as in Game.Split, and AddGlows finds the buttons
        // by it. Renaming one means changing all three places.
        return Kit::AddButton(dock, name, at, {hue, "Game." + name, std::move(icon), {292, 128}});
    };
    Bind(betting, add("Surrender", Hue::Purple, "icons/surrender"), &Betting::SurrenderBtn);
    Bind(betting, add("Split", Hue::Blue, "icons/split"), &Betting::Split);
    Bind(betting, add("DoubleDown", Hue::Gold, "icons/double"), &Betting::DoubleDownBtn);
    Bind(betting, add("Stand", Hue::Red, "icons/stand"), [](Betting& it) { it.StandBtn(false); });
    Bind(betting, add("Hit", Hue::Green, "icons/hit"), &Betting::HitBtn);
    return dock;
}

/// Beside the dealer's ace.
Object& AddInsuranceButton(Object& parent, Betting& betting) {
    Button& button = Kit::AddButton(parent, "Insurance", {-450, 250},
                                    {Hue::Purple, "Game.Insurance", "icons/insurance", {350, 120}});
    Bind(betting, button, &Betting::InsuranceBetBtn);
    button.Owner().Add<CanvasGroup>().Alpha = 0;
    return button.Owner().Sized(200, 120);
}

}  // namespace

Template ChipTemplate(int denomination) {
    // The sprite is made once, with the template, and reused for each chip. The value is looked up
    // only when a chip is built, so a denomination outside ChipValues throws then.
    return [denomination, face = Sprite(fmt::format("chips/{}", denomination))](Object& object) {
        object.Name = "Chip";
        object.Add<Image>(face).SetNativeSize();
        Chip& chip = object.Add<Chip>();
        chip.IndexOfChip = denomination;
        chip.ValueOfChip = GameEconomy::ChipValues.at(denomination);
    };
}

void AddPanels(Object& parent, Object& manager) {
    Betting& betting = *manager.Get<Betting>();
    Dealer& dealer = *manager.Get<Dealer>();
    // Betting, Dealer and, for the rack, Table must already be on the manager, since none of them
    // is checked for null.
    dealer.BettingPhaseGO = AddBettingPanel(parent, betting);
    dealer.PlayingPhaseGO = AddPlayingPanel(parent, betting);
    dealer.InsuranceGO = AddInsuranceButton(parent, betting);
}

}  // namespace Scenes
