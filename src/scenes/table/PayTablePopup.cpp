/*
 * Builds the pay table popup with its five payout lines, the offer on the surrender line and the
 * round button that opens it. AddLine makes a strip with a name and a value. Lines with a fixed
 * payout get a term at once, while the blackjack and surrender values are handed to PayTable to
 * fill. PopupController receives the popup and opens it.
 */
#include "scenes/table/PayTablePopup.h"

#include "game/shell/PopupController.h"
#include "game/shell/PopupMotion.h"
#include "game/shell/SdksInitialization.h"
#include "game/table/PayTable.h"

namespace Scenes {
namespace {

// Line n is centred at 236 - 108n, so the five lines run from 236 down to -196. The last strip
// ends at -240, above the buttons at the bottom, whose top edge is at -263.
constexpr float LineWidth = 860, LinePitch = 108, FirstLine = 236;

// Refers to objects owned by the popup, so it must not be kept longer than they live.
struct Line {
    Object& strip;
    Text& value;
};

Line AddLine(Object& panel, int index, std::string nameTerm, std::string valueTerm) {
    Object& strip =
        Kit::AddImage(panel, "kit/inset", {0, FirstLine - LinePitch * static_cast<float>(index)}, {LineWidth, 88})
            .Owner();
    // Each text is 370 wide. The name covers -390 to -20 and the value 20 to 390, leaving 40 free
    // at both ends of the strip.
    Text& name = Kit::AddLabel(strip, Theme::Plain, 40, {-LineWidth / 4 + 10, 2}, {LineWidth / 2 - 60, 56});
    name.Style.align = Anchor::Left;
    name.SetTerm(std::move(nameTerm));
    Text& value = Kit::AddLabel(strip, Theme::Golden, 42, {LineWidth / 4 - 10, 2}, {LineWidth / 2 - 60, 56});
    value.Style.align = Anchor::Right;
    // Without a term the value stays unset, for the caller to pass its Text on.
    if (!valueTerm.empty()) value.SetTerm(std::move(valueTerm));
    return {strip, value};
}

}  // namespace

void AddPayTable(Object& parent, Object& manager) {
    Object& popup = parent.AddChild("PayTablePopup");
    PopupMotion& motion = Kit::MakePopup(popup, "PayTable.Title", {1000, 800});
    PayTable& payTable = popup.Add<PayTable>();
    payTable.PayTableContainer = motion;
    manager.Get<PopupController>()->PayTableGameobject = popup;
    Object& panel = motion.Container->Owner();

    payTable.BlackjackPayout = AddLine(panel, 0, "PayTable.Blackjack", "").value;
    AddLine(panel, 1, "PayTable.Win", "PayTable.EvenMoney");
    AddLine(panel, 2, "PayTable.Insurance", "PayTable.EvenMoney");
    AddLine(panel, 3, "PayTable.Push", "PayTable.PushPays");
    const Line surrender = AddLine(panel, 4, "PayTable.Surrender", "");
    payTable.SurrenderPayout = surrender.value;

    // The glow goes round the line, and the offer sits on it.
    Image& glow = Kit::AddImage(surrender.strip, "kit/glow_frame", {}, {LineWidth + 50, 140});
    // Starts fully transparent; PayTable holds the image and can bring it up.
    glow.Tint = Theme::Gold.WithAlpha(0);
    payTable.SurrenderGlow = glow;
    Button& buy =
        Kit::AddButton(surrender.strip, fmt::format("Buy:{}", SdksInitialization::blackjackRules),
                       {LineWidth / 2 - 160, 0}, {.hue = Kit::Hue::Gold, .icon = "icons/lock", .size = {300, 96}});
    buy.OnClick.Add(&payTable, &PayTable::SurrenderBuyBtn);
    payTable.BuyBtn = buy.Owner();
    // Found by name, so the button must have a child called Label even though no term was given.
    payTable.BuyBtnText = buy.Owner().Find("Label")->Get<Text>();

    Kit::AddButton(panel, "Rules", {-215, -318}, {Kit::Hue::Blue, "Rules.Title", "icons/rules", {400, 110}})
        .OnClick.Add(&payTable, &PayTable::OpenRules);
    Kit::AddButton(panel, "Close", {215, -318}, {.term = "PayTable.Ok", .size = {400, 110}})
        .OnClick.Add(&payTable, &PayTable::Close);

    // Along the right edge below the shoe's gauge, where no card or strip goes.
    Object& corner = parent.AddChild("PayTableCorner").Anchored(Anchor::TopRight);
    Kit::AddRoundButton(corner, "PayTable", Kit::Hue::Navy, "icons/paytable", {-72, -390})
        .OnClick.Add(manager.Get<PopupController>(), &PopupController::OpenPaytable);
}

}  // namespace Scenes
