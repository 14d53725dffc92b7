/*
 * Adds the help for playing a hand: glows behind the action buttons, the hint button, and a screen
 * with the basic strategy chart. The glows and the hint go to Betting, while the chart's cells,
 * tabs and looks go to BasicStrategyManager. AddChart builds one page for each kind of hand and
 * one legend shared by them. Pages, tabs and cells are stored by index, so the order in which they
 * are added must match the Hands values and the cell values. The playing panel has to exist first,
 * because the glows look up its buttons by name.
 */
#include "scenes/table/StrategyChart.h"

#include "game/shell/ScreenMotion.h"
#include "game/shell/effects/CollectAnim.h"
#include "game/table/BasicStrategyManager.h"
#include "game/table/Betting.h"
#include "game/table/Dealer.h"

namespace Scenes {
namespace {

using Kit::Hue;
using cell = BasicStrategyScriptable::cell;
using Hands = BasicStrategyScriptable::Hands;

constexpr std::string_view HintGlyph = "icons/hint", StrategyGlyph = "icons/strategy", AdGlyph = "icons/ad";

/// The height of the playing panel's buttons, from its middle.
constexpr float DockRow = -10;
/// Beside the playing panel's right end, and the chart's button above it.
constexpr Vec2 HintAt{866, DockRow}, StrategyAt{866, 262};
// Against a button of 292 by 128 this leaves a rim of 24 at the sides and 16 above and below.
constexpr Vec2 GlowSize{340, 160};
/// In the order of Betting::ListOfBtnGlow.
constexpr std::array GlowingButtons{"Stand", "Hit", "DoubleDown", "Split", "Surrender"};

// The chart, on a panel of 1720 × 780.
constexpr Vec2 PanelAt{0, -70}, PanelSize{1720, 780};
constexpr float TabY = 352, TabWidth = 300;
// Row n is centred at 232 - 56n. Eleven rows fit the panel, whose lower edge is at -390: the last
// is centred at -328 and ends at -353.
constexpr float HeaderY = 292, FirstRowY = 232, RowPitch = 56;
// Ten columns reach from -612 to 216. The last cell ends at 259, before the legend's tiles, which
// start at 307.
constexpr float LabelX = -752, FirstColumnX = -612, ColumnPitch = 92;
constexpr Vec2 CellSize{86, 50};
constexpr float LegendX = 350, LegendTextX = 632, LegendTop = 214, LegendPitch = 60;

// The tint and the label are shown in the legend and also passed on for the cells; the term is
// used in the legend alone.
struct Look {
    Color tint;
    const char* label;
    const char* term;
};
/// By cell value. Each play wears the colour of its button.
const std::array<Look, 8> Looks{{
    {Color::Hex(0x3c9a35), "H", "Strategy.Cell.H"},
    {Color::Hex(0xc8363d), "S", "Strategy.Cell.S"},
    {Color::Hex(0x2e6dd4), "P", "Strategy.Cell.P"},
    {Color::Hex(0xd89a1c), "D", "Strategy.Cell.Dh"},
    {Color::Hex(0xa86f10), "Ds", "Strategy.Cell.Ds"},
    {Color::Hex(0x8a44c4), "Rh", "Strategy.Cell.Suh"},
    {Color::Hex(0x6f2fa3), "Rs", "Strategy.Cell.Sus"},
    {Color::Hex(0x9c5bd1), "Rp", "Strategy.Cell.Sup"},
}};

std::string CardName(int value) {
    return value == CardScriptable::Ace ? "A" : fmt::format("{}", value);
}

/// How the chart names the hands of a row.
/// The first hard row answers every higher total and the last every lower one, down to the lowest two cards.
std::string RowName(Hands hands, int total, bool first, bool last) {
    constexpr int LowestHard = 5;
    switch (hands) {
        case Hands::Hard:
            return first  ? fmt::format("{}+", total)
                   : last ? fmt::format("{}-{}", LowestHard, total)
                          : fmt::format("{}", total);
        case Hands::Soft: return "A," + CardName(total - CardScriptable::Ace);
        case Hands::Pairs: return CardName(total / 2) + "," + CardName(total / 2);
    }
    return {};
}

void AddGlows(Object& dock, Betting& betting) {
    for (const char* name : GlowingButtons) {
        // The names must match those given in AddPlayingPanel, since a missing button is not
        // checked for.
        Object& button = *dock.Find(name);
        Image& glow = Kit::AddImage(dock, "hints/glow", button.AnchoredPosition, GlowSize);
        glow.Tint.a = 0;
        // Takes the button's place among the siblings and pushes the button one up, so the glow is
        // drawn behind it.
        glow.Owner().SetSiblingIndex(button.SiblingIndex());
        betting.ListOfBtnGlow.push_back(glow);
    }
}

void AddHintButton(Object& dock, Betting& betting) {
    Button& button = Kit::AddRoundButton(dock, "Hint", Hue::Gold, HintGlyph, HintAt, 124);
    button.OnClick.Add(&betting, &Betting::HintButton);
    // Does by hand what Bind does for the other buttons, so the hint is switched together with
    // them wherever Betting goes through this list.
    betting.ListOfAllBettingAndPlayingBtns.push_back(button);
    betting.HintBtn = button.Owner();

    Object& badge = Kit::AddImage(button.Owner(), "kit/pill", {42, 48}, {78, 46}).Owner();
    betting.HintLeftText = Kit::AddLabel(badge, Theme::Plain, 30, {0, 1}, {66, 38});
    Image& ad = Kit::AddImage(button.Owner(), AdGlyph, {-44, 46}, {50, 50});
    ad.Tint.a = 0;
    betting.HintAdImage = ad;
    // A template for the flying bulb, run on an empty object each time one is needed.
    betting.ListOfBulbForAnim.push_back([](Object& bulb) {
        bulb.Add<Image>(Sprite(HintGlyph));
        bulb.Sized(72, 72);
    });
}

BasicStrategyManager::Page AddPage(Object& page, Hands hands) {
    Kit::AddLabel(page, Theme::Quiet, 30, {FirstColumnX + 4.5f * ColumnPitch, HeaderY + 48}, {900, 40})
        .SetTerm("Strategy.DealerShows");
    Kit::AddLabel(page, Theme::Quiet, 30, {LabelX, HeaderY}, {150, 40}).SetTerm("Strategy.YourHand");
    for (int column = 0; column < BasicStrategyScriptable::Columns; ++column) {
        const float x = FirstColumnX + ColumnPitch * static_cast<float>(column);
        // Columns start at the dealer's two, so column 0 reads 2 and column 8 reads 10.
        Kit::AddLabel(page, Theme::Golden, 36, {x, HeaderY}, {CellSize.x, 44}).Set(CardName(column + 2));
    }

    BasicStrategyManager::Page cells;
    const std::vector<int> totals = BasicStrategyScriptable::RowTotalsOf(hands);
    for (size_t row = 0; row < totals.size(); ++row) {
        const float y = FirstRowY - RowPitch * static_cast<float>(row);
        Kit::AddLabel(page, Theme::Plain, 32, {LabelX, y}, {150, 44})
            .Set(RowName(hands, totals[row], row == 0, row + 1 == totals.size()));
        // Cells are stored as row, then column, in the order of RowTotalsOf. Their faces get no
        // tint or letter here; the looks by cell value come from AddLegend.
        auto& squares = cells.emplace_back();
        for (int column = 0; column < BasicStrategyScriptable::Columns; ++column) {
            Image& face = Kit::AddImage(page, "kit/rounded", {FirstColumnX + ColumnPitch * column, y}, CellSize);
            squares[column] = {face, Kit::AddLabel(face.Owner(), Theme::Outlined, 30, {0, 1}, CellSize - Vec2{8, 8})};
        }
    }
    return cells;
}

void AddLegend(Object& panel, BasicStrategyManager& chart) {
    chart.RulesText = Kit::AddLabel(panel, Theme::Golden, 40, {(LegendX + 820) / 2 - 40, HeaderY + 30}, {560, 50});
    for (size_t value = 0; value < Looks.size(); ++value) {
        const float y = LegendTop - LegendPitch * static_cast<float>(value);
        Image& tile = Kit::AddImage(panel, "kit/rounded", {LegendX, y}, CellSize);
        tile.Tint = Looks[value].tint;
        Kit::AddLabel(tile.Owner(), Theme::Outlined, 30, {0, 1}, CellSize - Vec2{8, 8}).Set(Looks[value].label);
        Text& meaning = Kit::AddLabel(panel, Theme::Body, 30, {LegendTextX, y}, {440, 50});
        meaning.Style.align = Anchor::Left;
        meaning.SetTerm(Looks[value].term);
        // Entry n describes cell value n, so the order of Looks must follow the cell values.
        chart.ListOfCellSprites.push_back({Sprite("kit/rounded"), Looks[value].tint, Looks[value].label});
    }
    Text& note =
        Kit::AddLabel(panel, Theme::Quiet, 28, {(LegendX + 820) / 2 - 40, LegendTop - 8.4f * LegendPitch}, {560, 40});
    // Placed at 214 - 8.4 × 60 = -290, below the last of the eight looks at -206.
    note.SetTerm("Strategy.NoDoubleAfterSplit");
}

void AddChart(Object& parent, BasicStrategyManager& chart) {
    ScreenMotion& screen = Kit::AddScreen(parent, "Strategy.Title", Kit::Backdrop::Opaque);
    chart.BasicStrategy = screen;
    screen.TopBarBackArrow->Get<Button>()->OnClick.Add(&chart, &BasicStrategyManager::CloseBasicStrategysBtn);

    Object& content = screen.Content->Owner();
    Object& panel = Kit::AddPanel(content, PanelAt, PanelSize);
    constexpr std::array tabTerms{"Strategy.Hard", "Strategy.Soft", "Strategy.Pairs"};
    constexpr std::array tabNames{"StrategyHard", "StrategySoft", "StrategyPairs"};
    chart.TabRestY = TabY;
    chart.SelectedTab = Sprite("kit/tab_on");
    chart.IdleTab = Sprite("kit/tab_off");
    chart.SelectedTabFont = Theme::Outlined;
    chart.IdleTabFont = Theme::Quiet;
    // The value of `hands` indexes the names and terms here, and later the tabs, pages and cells,
    // so Hands must count up from 0 in this order. The tabs are centred at -518, -198 and 122, the
    // middle one over the middle of the ten columns.
    for (int hands = Hands::Hard; hands <= Hands::Pairs; ++hands) {
        const float x = FirstColumnX + 4.5f * ColumnPitch + (TabWidth + 20) * static_cast<float>(hands - 1);
        Button& tab = Kit::AddTab(content, tabNames[hands], tabTerms[hands], {x, TabY}, TabWidth);
        tab.OnClick.Add(&chart, [&chart, hands] { chart.TabOpen(hands); });
        chart.ListOfTabButtons.push_back(tab.Owner());

        Object& page = panel.AddChild(tabNames[hands]).Stretched();
        chart.Cells.push_back(AddPage(page, static_cast<Hands>(hands)));
        chart.ListOfTabs.push_back(page);
    }
    // The panel in front of the tabs' lower edge, as a folder's.
    panel.SetAsLastSibling();
    AddLegend(panel, chart);
}

}  // namespace

void AddHintAndStrategyChart(Object& parent, Object& manager) {
    Betting& betting = *manager.Get<Betting>();
    Object& dock = *manager.Get<Dealer>()->PlayingPhaseGO;
    AddGlows(dock, betting);
    AddHintButton(dock, betting);

    CollectAnim& flight = manager.GetOrAdd<CollectAnim>();
    // A canvas set earlier is kept, as CollectAnim may already serve other effects on this
    // manager.
    if (!flight.Canvas) flight.Canvas = parent.Parent();

    BasicStrategyManager& chart = manager.Add<BasicStrategyManager>();
    Button& open = Kit::AddRoundButton(parent, "Strategy", Hue::Navy, StrategyGlyph, StrategyAt);
    open.Owner().Anchored(Anchor::Bottom);
    open.OnClick.Add(&chart, &BasicStrategyManager::OpenBasicStrategyButton);
    // Comes after the round button on the same parent, so the open chart covers that button.
    AddChart(parent, chart);
}

}  // namespace Scenes
