/*
 * Builds the tutorial's layer under `parent` and points the Tutorial component at the table
 * controls it refers to. The dark shade is added first, then the highlight with its arrow, then
 * the dialog, so each lies over the one before. The highlight and the dialog start inactive and
 * the shade starts transparent, so nothing shows until the tutorial begins. The table's controls
 * are looked up by name or index, so they must have been built before AddTutorialOverlay runs.
 */
#include "scenes/progression/TutorialOverlay.h"

#include "engine/ui/Mask.h"
#include "engine/ui/TouchReceiver.h"
#include "game/progression/Tutorial.h"
#include "game/progression/TutorialStartEndDialog.h"
#include "game/shell/widgets/CustomMaskUi.h"
#include "game/shop/ShopManager.h"
#include "game/table/Betting.h"
#include "game/table/Dealer.h"
#include "game/table/Table.h"

namespace Scenes {
namespace {

constexpr Vec2 DialogSize{1000, 590};
/// The ring is drawn a little wider than the highlight's size, so that a button's corners keep inside it.
constexpr float RingOverSize = 1.18f;

void AddHighlight(Object& container, Tutorial& tutorial) {
    Object& highlight = container.AddChild("Highlight").Sized(150, 150);
    Object& frame = highlight.AddChild("Frame").Stretched();
    // The frame is scaled rather than resized, so it follows any size given to the highlight: at
    // 150 the ring is drawn 177 wide.
    frame.Scale = {RingOverSize, RingOverSize};
    frame.Add<Mask>();
    Kit::AddImage(frame, "tutorial/ring").Owner().Stretched();

    Image& arrow = Kit::AddImage(highlight, "tutorial/arrow", {0, 150});
    // It hangs from its tip, so that its heights measure from the middle of the highlight to the point.
    arrow.Owner().Pivot = Anchor::Bottom;
    tutorial.Highlight = highlight;
    tutorial.TutorialArrow = arrow;
    // Deactivating the highlight hides the ring and the arrow together, as both are its children.
    highlight.SetActive(false);
}

void AddDialog(Object& container, Tutorial& tutorial) {
    Object& root = container.AddChild("TutorialDialog").Stretched();
    TutorialStartEndDialog& dialog = root.Add<TutorialStartEndDialog>();
    // The dialog and the tutorial refer to each other, so each can call the other.
    dialog.TutorialScript = tutorial;
    tutorial.TutorialDialogScript = dialog;

    Image& bg = Kit::AddImage(root, "tutorial/shade");
    bg.Tint.a = 0;
    // The shade starts with an alpha of 0. The flag makes it catch touches even then, so that
    // presses do not reach the table while the dialog is up.
    bg.Owner().Stretched(-200, -200).Add<TouchTarget>().CatchesWhenClear = true;
    dialog.Bg = bg;

    Object& panel = Kit::AddPanel(root, {0, -10}, DialogSize);
    dialog.Container = panel.Add<CanvasGroup>();
    dialog.Container->Alpha = 0;
    Kit::AddImage(panel, "tutorial/dealer", {0, DialogSize.y / 2 - 50});

    Text& title = Kit::AddParagraph(panel, {}, {0, 0}, {DialogSize.x - 120, 170});
    title.Style.size = 44;
    dialog.TitleText = title;

    // Puts the buttons' centres 90 above the panel's lower edge: -590 / 2 + 90 = -205.
    constexpr float buttonsY = -DialogSize.y / 2 + 90;
    dialog.SkipButton = Kit::AddButton(panel, "TutorialSkip", {-230, buttonsY},
                                       {.hue = Kit::Hue::Grey, .term = "Tutorial.Dialog.Skip", .size = {400, 116}});
    dialog.StartButton =
        Kit::AddButton(panel, "TutorialStart", {230, buttonsY},
                       {Kit::Hue::Green, "Tutorial.Dialog.Start", "icons/deal", {400, 116}, ButtonSound::Sound::click});
    // Continue spans -220 to 220, across the inner halves of Skip (-430 to -30) and Start (30 to
    // 430). It is meant to stand alone, not beside them.
    dialog.ContinueButton =
        Kit::AddButton(panel, "Close", {0, buttonsY}, {.term = "Tutorial.Dialog.Continue", .size = {440, 116}});
    dialog.SkipButton->OnClick.Add(&dialog, &TutorialStartEndDialog::SkipBtn);
    dialog.StartButton->OnClick.Add(&dialog, &TutorialStartEndDialog::StartBtn);
    dialog.ContinueButton->OnClick.Add(&dialog, &TutorialStartEndDialog::ContinueBtn);
    root.SetActive(false);
}

Ref<Object> Named(const Object& parent, std::string_view name) {
    return parent.Find(name);
}

/// The table's controls that the scripted games point at, found where the table's builders put them.
void PointAtTheTable(Object& manager, Object& parent, Tutorial& tutorial) {
    const Betting* betting = manager.Get<Betting>();
    const Dealer* dealer = manager.Get<Dealer>();
    const Table* table = manager.Get<Table>();
    // Without any one of the three components the controls stay unset, but the overlay itself has
    // already been built.
    if (!betting || !dealer || !table) return;

    tutorial.ChipScrollrect = table->chipScroll;
    // The chips are found by position, so the order of the betting strip matters. at() throws if
    // the strip holds fewer than eight chips.
    tutorial.Chip_250 = betting->AllChipsInScrollRect.at(6);
    tutorial.Chip_500 = betting->AllChipsInScrollRect.at(7);
    tutorial.BettingPhaseGO = dealer->BettingPhaseGO;
    tutorial.PlayingPhaseGO = dealer->PlayingPhaseGO;
    tutorial.InsuranceBtn = dealer->InsuranceGO;
    tutorial.DealBtn = Named(*dealer->BettingPhaseGO, "Deal");
    // Each pair joins a field of the tutorial to the name of a child of the playing phase.
    // Renaming such a child where the table is built requires the same change here.
    for (auto [field, name] : {std::pair{&tutorial.HitBtn, "Hit"},
                               {&tutorial.StandBtn, "Stand"},
                               {&tutorial.SplitBtn, "Split"},
                               {&tutorial.DoubleDownBtn, "DoubleDown"},
                               {&tutorial.SurrenderBtn, "Surrender"}}) {
        *field = Named(*dealer->PlayingPhaseGO, name);
    }
    tutorial.FreeChair0 = table->Places[0].FreeChair->Owner();
    tutorial.FreeChair2 = table->Places[2].FreeChair->Owner();
    // These are searched for under `parent`, not under the dealer's phases.
    tutorial.HintBtn = Named(parent, "Hint");
    tutorial.MissionBtn = Named(parent, "Mission");
    tutorial.BackArrowBtn = Named(parent, "Pause");
    tutorial.PaytableBtn = Named(parent, "PayTable");
    tutorial.ShopBtn = Named(parent, "Shop");
    // The shop and its piggy button are both optional. If either is absent, PiggyBtn is left
    // alone.
    if (const ShopManager* shop = manager.Get<ShopManager>(); shop && shop->PiggyBuyBtnImageGame) {
        tutorial.PiggyBtn = shop->PiggyBuyBtnImageGame->Get<Button>();
    }
}

}  // namespace

void AddTutorialOverlay(Object& manager, Object& parent) {
    Tutorial& tutorial = manager.GetOrAdd<Tutorial>();
    Object& container = parent.AddChild("Tutorial").Stretched();
    tutorial.TutorialContainer = container;

    // Over the notch's strip too.
    CustomMaskUi& dark = container.AddChild("Dark").Stretched(-200, -200).Add<CustomMaskUi>(Sprite("tutorial/shade"));
    dark.Tint.a = 0;
    tutorial.TutorialBackground = dark;
    // The canvas's receiver, which the tutorial closes while it wants one control only.
    for (Object* up = &parent; up; up = up->Parent()) {
        // The walk starts at `parent` itself and stops at the nearest receiver above it. If there
        // is none, the field is not set.
        if (auto* receiver = up->Get<TouchReceiver>()) {
            tutorial.MainCanvasRaycaster = receiver;
            break;
        }
    }

    AddHighlight(container, tutorial);
    AddDialog(container, tutorial);
    PointAtTheTable(manager, parent, tutorial);
}

}  // namespace Scenes
