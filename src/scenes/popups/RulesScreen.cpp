/*
 * Builds the house rules screen: a sidebar with the felt card and the pack for sale, and a panel
 * with four switch rows and two choice rows. AddRulesScreen creates the GameRulesManager and gives
 * it its sprites and fonts first, then the screen, and lastly the two halves of the content. Each
 * row stores its widgets in the manager and sends its clicks back to it, so the manager holds the
 * state and the rows only show it. The profile header must exist beforehand, because it is looked
 * up here.
 */
#include "scenes/popups/RulesScreen.h"

#include "game/shell/ScreenMotion.h"
#include "game/shell/SdksInitialization.h"
#include "game/shell/effects/ScaleAnim.h"
#include "game/shell/effects/ShakeAnim.h"
#include "game/shell/widgets/CustomToggle.h"
#include "game/table/GameRulesManager.h"
#include "scenes/menu/Menu.h"

namespace Scenes {
namespace {

/// Below the profile header and the top bar.
constexpr float ContentY = -150;
// Rows 0 to 5 lie at 228, 124, 20, -84, -188 and -292, and the last ends at -344, inside the
// panel's half height of 380. A seventh would be centred at -396, below the panel, so adding one
// means a smaller pitch or a taller panel.
constexpr float PanelWidth = 1160, PanelHeight = 760, RowPitch = 104, FirstRow = 228;
/// Across a row: the rule's name, then its values.
constexpr float NameX = -530, NameWidth = 440, ValuesX = -60, ValuesWidth = 590;
constexpr float ChoiceWidth = 104, ChoicePitch = 116, BasicGap = 22;

float RowY(int row) {
    return FirstRow - RowPitch * static_cast<float>(row);
}

Object& AddRow(Object& panel, int row, std::string term) {
    Object& line = panel.AddChild(term).At(0, RowY(row)).Sized(PanelWidth - 80, RowPitch);
    // The divider runs along the top edge of a row, so the first row, right under the heading, has
    // none.
    if (row > 0) Kit::AddImage(line, "", {0, RowPitch / 2}, {PanelWidth - 120, 2}).Tint = Theme::Mist.WithAlpha(0.15f);
    // Positions are centres, so half the width is added to start the name at NameX: the box is
    // centred at -310 and spans -530 to -90, ending before the values at -60.
    Text& name = Kit::AddLabel(line, Theme::Plain, 40, {NameX + NameWidth / 2, 0}, {NameWidth, 56});
    name.Style.align = Anchor::Left;
    name.SetTerm(std::move(term));
    return line;
}

Text& AddValueLabel(Object& line, std::string term, float x, Vec2 align) {
    Text& label = Kit::AddLabel(line, Theme::Quiet, 38, {x, 0}, {230, 56});
    label.Style.align = align;
    return label.SetTerm(std::move(term));
}

void AddSwitchRow(Object& panel, int row, GameRulesManager::RuleSwitch& rule, std::string_view name,
                  void (GameRulesManager::*flip)(), GameRulesManager& rules) {
    const std::string prefix = fmt::format("Rules.{}", name);
    Object& line = AddRow(panel, row, prefix);
    // The switch is centred at 235 and the labels at 20 and 450. With boxes 230 wide and text
    // aligned inwards, the left text ends at 135 and the right one starts at 335, both 100 from
    // the switch's centre.
    constexpr float switchX = ValuesX + ValuesWidth / 2;
    rule.LeftText = AddValueLabel(line, prefix + ".Basic", switchX - 215, Anchor::Right);
    rule.Toggle = Kit::AddSwitch(line, fmt::format("Rule{}", name), {switchX, 0});
    rule.RightText = AddValueLabel(line, prefix + ".Additional", switchX + 215, Anchor::Left);
    rule.Toggle->Get<Button>()->OnClick.Add(&rules, flip);
}

// N is deduced from both arrays, so a list of values and a list of buttons of different lengths
// will not compile.
template <size_t N>
void AddChoiceRow(Object& panel, int row, std::string_view name, const std::array<int, N>& values,
                  std::array<Ref<Image>, N>& buttons, std::string_view shown, std::function<void(int)> choose,
                  GameRulesManager& rules) {
    Object& line = AddRow(panel, row, fmt::format("Rules.{}", name));
    for (size_t i = 0; i < N; ++i) {
        // The first choice stands a little apart from the rest: its centre is at -8, then 130, 246
        // and so on. The step from first to second is 138, the usual 116 plus BasicGap.
        const float x = ValuesX + ChoiceWidth / 2 + ChoicePitch * static_cast<float>(i) + (i > 0 ? BasicGap : 0);
        Image& button = Kit::AddImage(line, "kit/tab_off", {x, 0}, {ChoiceWidth, Theme::SmallestControl});
        Kit::AddLabel(button.Owner(), Theme::Quiet, 38, {0, 2}, {ChoiceWidth - 16, 48}).Set(Format(shown, values[i]));
        // The handler copies the value and the callback, since the loop index and the parameters
        // are gone by the time of a click.
        Kit::MakeButton(button.Owner(), fmt::format("{}{}", name, values[i]))
            .OnClick.Add(&rules, [choose, value = values[i]] { choose(value); });
        // Buttons keep the order of the values, so an index found in one array fits the other.
        buttons[i] = button;
    }
}

/// The picture, the word on when changes apply, and the pack for sale.
void AddSidebar(Object& content, GameRulesManager& rules) {
    // The sidebar spans -900 to -380 and the rules panel -280 to 880, which leaves 100 between
    // them.
    Object& side = content.AddChild("Sidebar").At(-640, ContentY).Sized(520, PanelHeight);
    Object& card = Kit::AddImage(side, "rules/felt_card", {0, 250}).Owner();
    rules.FeltPayoutText = Kit::AddLabel(card, Theme::Golden, 38, {0, 58}, {390, 50});
    rules.FeltDealerText = Kit::AddLabel(card, Theme::Golden, 28, {0, -2}, {390, 70});
    rules.FeltDealerText->Style.wraps = true;
    Kit::AddLabel(card, Theme::Golden, 28, {0, -62}, {390, 36}).SetTerm("Felt.Insurance");
    Kit::AddParagraph(side, "Rules.NextRound", {0, 30}, {480, 110});

    // Everything that sells the pack hangs under this one group, so it can be shown or hidden as a
    // whole while the felt card stays.
    rules.BuyContainer = Kit::AddGroup(side, "BuyContainer");
    Object& buy = rules.BuyContainer->Owner();
    Kit::AddParagraph(buy, "Rules.BuyText", {0, -140}, {480, 120}).Style.font = Theme::Golden;
    Button& button = Kit::AddButton(buy, fmt::format("Buy:{}", SdksInitialization::blackjackRules), {0, -300},
                                    {.hue = Kit::Hue::Gold, .icon = "icons/lock", .size = {460, 120}});
    rules.BuyBtn = button.Owner();
    // The label is found by name rather than by position, as this button also carries an icon; the
    // child must keep the name "Label".
    rules.BuyBtnText = button.Owner().Find("Label")->Get<Text>();
    button.OnClick.Add(&rules, &GameRulesManager::BuyRulesPack);

    Kit::AddWiggle(button.Owner(), {.degrees = 5, .seconds = 0.3f, .rest = 1.5f});
    Kit::AddPulse(button.Owner(), {.strength = 0.08f, .seconds = 0.4f, .rest = 1.5f});
}

void AddRules(Object& content, GameRulesManager& rules) {
    Object& panel = Kit::AddPanel(content, {300, ContentY}, {PanelWidth, PanelHeight});
    // The glow is 60 larger than the panel each way, so 30 shows on every side. Its own
    // CanvasGroup lets it fade without touching the rows.
    Image& glow = Kit::AddImage(panel, "kit/glow_frame", {}, {PanelWidth + 60, PanelHeight + 60});
    glow.Tint = Theme::Green.WithAlpha(0.7f);
    rules.GreenBackground = glow.Owner().Add<CanvasGroup>();

    // The heading is centred at 318 and ends at 283, just above the first row's top edge at 280,
    // so a taller heading would run into it.
    Text& heading = Kit::AddLabel(panel, Theme::Golden, 50, {0, PanelHeight / 2 - 62}, {PanelWidth - 120, 70});
    rules.AdditionaRulesText = heading;

    AddSwitchRow(panel, 0, rules.ToggleBlackjackPayout, "Payout", &GameRulesManager::BlackjakPayoutBtn, rules);
    AddSwitchRow(panel, 1, rules.ToggleDealer, "Dealer", &GameRulesManager::DealerBtn, rules);
    AddSwitchRow(panel, 2, rules.ToggleSurrender, "Surrender", &GameRulesManager::SurrnederBtn, rules);
    AddSwitchRow(panel, 3, rules.ToggleDoubleAfterSplit, "DoubleAfterSplit", &GameRulesManager::DoubleDownAfterSplitBtn,
                 rules);
    // DeckBtn and ReshuffleBtn take a number, unlike the switch handlers, so they are wrapped in
    // lambdas. These refer to the manager itself, which must outlive the buttons.
    AddChoiceRow(
        panel, 4, "Decks", GameRulesManager::DeckChoices, rules.ListOfNumberOfDecksBtns, "{0}",
        [&rules](int decks) { rules.DeckBtn(decks); }, rules);
    AddChoiceRow(
        panel, 5, "Reshuffle", GameRulesManager::ReshuffleChoices, rules.ListOfReshuffleBtns, "{0}%",
        [&rules](int percents) { rules.ReshuffleBtn(percents); }, rules);
}

}  // namespace

GameRulesManager& AddRulesScreen(Object& parent, Object& manager) {
    GameRulesManager& rules = manager.Add<GameRulesManager>();
    rules.ActiveBtnSprite = Sprite("kit/tab_on");
    rules.ActiveBtnSpriteAdditional = Sprite("kit/button_gold");
    rules.InactiveBtnSprite = Sprite("kit/tab_off");
    rules.InactiveFont = Theme::Quiet;
    rules.ActiveFontBasic = Theme::Outlined;
    rules.ActiveFontAdditional = Theme::Golden;

    ScreenMotion& screen = Kit::AddScreen(parent, "Rules.Title", Kit::Backdrop::Opaque);
    screen.Owner().Name = "RulesScreen";
    rules.GameRulesCustomization = screen;
    // The top bar sits below the profile header, which the screen shows above itself.
    screen.TopBar->Owner().AnchoredPosition.y = -HeaderHeight;
    screen.TopBarBackArrow->Get<Button>()->OnClick.Add(&rules, &GameRulesManager::CloseGameRulesBtn);
    rules.Profile = GetScreenHeader(manager, parent).header;
    AddSidebar(screen.Content->Owner(), rules);
    AddRules(screen.Content->Owner(), rules);
    return rules;
}

}  // namespace Scenes
