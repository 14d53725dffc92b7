/*
 * Builds the achievements screen, the lobby button's badge and the toast template, and wires them
 * to one AchievementsManager on the manager object. AddAchievementsButton and AddAchievements both
 * fetch that component with GetOrAdd, so either may run first and they still share it.
 * AddAchievements makes the screen, then the list, which adds a cell for each entry in
 * AchievementScriptable::Assets. Each cell's Achievement component is given references to its
 * images, texts, bar and button, and is then appended to the manager's list. The toast is passed
 * on as a template and is not built here.
 */
#include "scenes/progression/Achievements.h"

#include "game/progression/Achievement.h"
#include "game/progression/AchievementCompletedPopup.h"
#include "game/progression/AchievementsManager.h"
#include "game/shell/PopupController.h"
#include "game/shell/Profile.h"
#include "game/shell/ScreenMotion.h"
#include "game/shell/effects/CollectAnim.h"
#include "game/shell/effects/ScaleAnim.h"
#include "game/shell/widgets/ProgressBar.h"
#include "scenes/kit/HueSprite.h"
#include "scenes/menu/Menu.h"

namespace Scenes {
namespace {

using Kind = AchievementScriptable::Achievement;

constexpr Vec2 CellSize{450, 295};
constexpr float TopBarHeight = 128, ListPadding = 16;
/// From the cell's centre.
constexpr float RewardY = -98;
constexpr Vec2 BadgeAt{-150, 48};
constexpr float TextX = 66, TextWidth = 276;

// Whatever the state, the reward and the title must read on it.
constexpr Color ReadyTint = Color::Hex(0xfff1c4), InProgressTint = White, ClaimedTint = Color::Hex(0x8d93a8);
constexpr Color LightBlue = Color::Hex(0xa9c6ff), DarkYellow = Color::Hex(0xd9a43a), PaleYellow = Color::Hex(0xffd66b);

inline constexpr Font WhiteGlow{.outline = 0.06f,
                                .outlineColor = Color::Hex(0x3a2a05),
                                .shadow = 0.05f,
                                .shadowColor = Color::Hex(0xffd978).WithAlpha(0.6f)};
inline constexpr Font YellowGlow{.top = Color::Hex(0xfff6c8),
                                 .bottom = Color::Hex(0xffd24a),
                                 .outline = 0.07f,
                                 .outlineColor = Color::Hex(0x1d3a0a),
                                 .shadow = 0.05f};

// The number is the enum's integer value, so the tier sprites depend on the enum's numbering: a
// value of 1 asks for "achievements/tier1".
std::string TierNumber(const AchievementScriptable& asset) {
    return std::to_string(static_cast<int>(asset.CompletitionSaveAccordingOrder));
}

// The sprite name is captured by value because the returned template runs after this call has
// ended, when a reference to the parameter would dangle.
Template Flyer(std::string sprite) {
    return [sprite](Object& icon) {
        icon.Add<Image>(Sprite(sprite));
        icon.SizeDelta = {84, 84};
    };
}

void AddBadge(Object& cell, Achievement& row) {
    const AchievementScriptable& asset = *row.Asset;
    Object& badge =
        Kit::AddImage(cell, fmt::format("achievements/{}", AchievementScriptable::NameOf(asset.AchievementType)),
                      BadgeAt, {132, 132})
            .Owner();
    // An achievement without an order gets no tier mark, so no sprite is asked for with the number
    // of None.
    if (asset.CompletitionSaveAccordingOrder != AchievementScriptable::SaveIncrementalOrder::None) {
        Kit::AddImage(badge, "achievements/tier" + TierNumber(asset), {46, -44}, {56, 56});
    }
    // The tier and the check hang from the badge, not the cell, so their offsets count from the
    // badge's centre and they move with it.
    row.CheckImage = Kit::AddImage(badge, "achievements/claimed_check", {-40, -40}, {64, 64});
    row.CheckImage->Tint.a = 0;
}

void AddTexts(Object& cell, Achievement& row) {
    Text& name = Kit::AddLabel(cell, WhiteGlow, 40, {TextX, 96}, {TextWidth, 52});
    name.Style.align = Anchor::Left;
    row.Name = name;
    // The size given here and the minimum size below are both 28. Changing only one of them would
    // let long descriptions differ in size from their neighbours.
    Text& description = Kit::AddLabel(cell, Theme::Body, 28, {TextX, 24}, {TextWidth, 100});
    description.Style.align = Anchor::TopLeft;
    description.Style.wraps = true;
    // Three lines fit; the rows keep one size of text.
    description.Style.minSize = 28;
    description.Style.lineSpacing = -8;
    row.Description = description;
}

void AddProgress(Object& cell, Achievement& row) {
    ProgressBar& bar = Kit::AddBar(cell, Theme::Gold, {0, -52}, 400);
    row.Bar = bar;
    // The counter is a child of the bar, so it stays centred on it wherever the bar is placed.
    Text& counter = Kit::AddLabel(bar.Owner(), Theme::Outlined, 26, {0, 1}, {380, 30});
    row.CounterText = counter;
}

// The order of the calls is the drawing order: the background, then the button, then the amount,
// which would be hidden if the button came after it. All three hang from RewardY, so with -98 they
// sit at -102, -96 and -92.
void AddReward(Object& cell, Achievement& row) {
    row.ListOfBgImages = {Sprite("kit/inset"), Sprite("kit/glow_frame")};
    row.BgImage = Kit::AddImage(cell, "kit/inset", {0, RewardY - 4}, {396, 72});
    // Only the alpha is cleared, so the background is present but unseen until its alpha is
    // raised.
    row.BgImage->Tint.a = 0;
    // Both states use the height at which the image was just placed, -98 - 4 = -102. Keep the
    // three in step when the reward moves.
    row.BgImageReadyY = row.BgImageClaimedY = RewardY - 4;

    Object& claim = Kit::AddImage(cell, Kit::HueSprite("button", Kit::Hue::Green), {0, RewardY + 2}, {380, 92}).Owner();
    row.ClaimButton = Kit::MakeButton(claim, Achievement::ClaimButtonName(*row.Asset));
    row.RewardText = Kit::AddLabel(cell, Theme::Plain, 36, {0, RewardY + 6}, {360, 52});
}

// The row keeps the address of the asset, not a copy. The asset must outlive the row, and a caller
// that loops over the assets has to bind them by reference, as AddList does.
void AddRow(Object& content, AchievementsManager& achievements, const AchievementScriptable& asset) {
    Object& cell = content.AddChild(std::string(AchievementScriptable::NameOf(asset.AchievementType)))
                       .Anchored(Anchor::Top)
                       .Sized(CellSize.x, CellSize.y);
    Achievement& row = cell.Add<Achievement>();
    row.Asset = &asset;
    row.ColorReadyToClaim = ReadyTint;
    row.ColorInProgress = InProgressTint;
    row.ColorClaimed = ClaimedTint;
    row.ColorTextLightBlue = LightBlue;
    row.ColorTextDarkYellow = DarkYellow;
    row.ColorBgImageYellow = PaleYellow;
    row.ConsendedBoldWhiteGlow = WhiteGlow;
    row.ConsendedBoldYelowGlow = YellowGlow;
    row.ConsendedBold = Theme::Plain;

    // The panel goes in before the other parts, so that it lies behind them.
    row.Background = Kit::AddImage(cell, "kit/panel", {}, CellSize);
    AddBadge(cell, row);
    AddTexts(cell, row);
    AddProgress(cell, row);
    AddReward(cell, row);
    // The manager's list follows the order of the calls, so it matches the order of the assets and
    // of the cells in the content.
    achievements.ListOfAchievements.push_back(row);
}

void AddList(Object& screen, AchievementsManager& achievements) {
    // Below the profile header and the top bar.
    const float top = HeaderHeight + TopBarHeight;
    Object& area = screen.AddChild("List").Stretched(0, 0);
    // A stretched area shrinks by the same amount at both ends, so moving it down by half of the
    // loss takes the whole cut from the top. With a top of 300 it loses 316 and moves down 158:
    // its upper edge drops 316 and its lower edge stays where it was.
    area.SizeDelta.y = -top - ListPadding;
    area.AnchoredPosition.y = -(top + ListPadding) / 2;

    const float width = AchievementsManager::Columns * AchievementsManager::ColumnWidth;
    // The height of 0 is relative to the anchors. Once they are set to the bottom and the top
    // below, the view is as tall as the area, while the width stays fixed at the columns' total.
    ScrollView& view = Kit::AddScrollView(area, ScrollView::Axis::Vertical, {}, {width, 0});
    view.Owner().AnchorMin = Anchor::Bottom;
    view.Owner().AnchorMax = Anchor::Top;
    achievements.Scroll = view;
    achievements.ContainerForScroll = view.Content;
    for (const AchievementScriptable& asset : AchievementScriptable::Assets) AddRow(*view.Content, achievements, asset);

    // In the corner, clear of the rows' buttons.
    Button& up = Kit::AddRoundButton(area, "AchievementsTop", Kit::Hue::Gold, "icons/left", {-70, -100});
    up.Owner().Docked(Anchor::BottomRight);
    // The first child must be the icon. Negative turns run clockwise, so the left arrow ends up
    // pointing up.
    up.Owner().Child(0).Rotation = -90;
    // The button starts transparent and the manager gets a reference to it, as the list opens at
    // its top.
    up.Owner().Add<CanvasGroup>().Alpha = 0;
    achievements.UpArrowButton = up;
}

}  // namespace

void AddAchievementsButton(Object& manager, Button& button) {
    AchievementsManager& achievements = manager.GetOrAdd<AchievementsManager>();
    button.OnClick.Add(&achievements, &AchievementsManager::OpenAchievementsButton);

    Object& badge = Kit::AddImage(button.Owner(), "kit/disc", {40, 40}, {50, 50}).Owner();
    badge.Get<Image>()->Tint = Theme::Red;
    // The mark is set as literal text, not as a term to look up like the toast's texts.
    Kit::AddLabel(badge, Theme::Outlined, 36, {0, 1}, {40, 44}).SetLiteral("!");
    CanvasGroup& group = badge.Add<CanvasGroup>();
    // The badge starts hidden. The manager holds this group, so raising its alpha shows the disc
    // and the mark together.
    group.Alpha = 0;
    Kit::AddPulse(badge, {.strength = 0.25f, .seconds = 0.5f, .vibrato = 2, .rest = 1});
    achievements.ExclamationMarkOpenAchievementBtn = group;
}

// The manager must already carry a PopupController, and `parent` must itself have a parent, which
// serves as the canvas for the flying icons.
void AddAchievements(Object& manager, Object& parent) {
    AchievementsManager& achievements = manager.GetOrAdd<AchievementsManager>();
    // The function itself is stored, to be run on an object when a toast is wanted.
    manager.Get<PopupController>()->AchievementCompletedPrefab = AchievementToastTemplate;

    ScreenMotion& screen = Kit::AddScreen(parent, "Achievements.Title", Kit::Backdrop::Opaque);
    achievements.Achievements = screen;
    // The top bar sits below the profile header, which the screen shows above itself.
    screen.TopBar->Owner().AnchoredPosition.y = -HeaderHeight;
    screen.TopBarBackArrow->Get<Button>()->OnClick.Add(&achievements, &AchievementsManager::BackAchievementsBtn);
    AddList(screen.Content->Owner(), achievements);

    const ScreenHeader header = GetScreenHeader(manager, parent);
    // The names cross over here: the manager's Header takes the profile part, and its Profile
    // takes the header part. Pairing them by name would be wrong.
    achievements.Header = header.profile;
    achievements.Profile = header.header;

    CollectAnim& flight = screen.Owner().Add<CollectAnim>();
    flight.Canvas = parent.Parent();
    achievements.Flight = flight;
    achievements.ListOfChipsAnim = {Flyer("icons/chip")};
    achievements.ListOfVipsAnim = {Flyer("icons/vip")};
}

// Fills an object that the caller supplies. It starts out of view above or beyond its dock, at the
// offset that the popup component defines, so the two must keep using the same constant.
void AchievementToastTemplate(Object& toast) {
    toast.Name = "AchievementToast";
    toast.Docked(Anchor::Top).At(0, AchievementCompletedPopup::OutOfView).Sized(900, 150);
    toast.Add<Image>(Sprite("achievements/toast"));
    // The whole toast is the button, not a part of it.
    Kit::MakeButton(toast, "AchievementToast");

    Kit::AddImage(toast, "icons/trophy", {-370, 4}, {96, 96});
    Text& title = Kit::AddLabel(toast, Theme::Golden, 46, {-10, 22}, {560, 56});
    title.SetTerm("Achievements.Completed");
    Text& hint = Kit::AddLabel(toast, Theme::Plain, 30, {-10, -28}, {560, 40});
    hint.SetTerm("Achievements.SeeReward");

    AchievementCompletedPopup& popup = toast.Add<AchievementCompletedPopup>();
    popup.TimeToDisable = 3;
    // Both arrows share one parent, so a single pulse scales them as a pair and the popup needs
    // only one reference.
    Object& arrows = toast.AddChild("Arrows").At(350, 2).Sized(100, 80);
    Kit::AddImage(arrows, "icons/right", {-16, 0}, {56, 56}).Tint = Theme::PaleGold;
    Kit::AddImage(arrows, "icons/right", {16, 0}, {56, 56}).Tint = Theme::PaleGold;
    Kit::AddPulse(arrows, {.strength = 0.15f, .seconds = 0.4f, .starts = true});
    popup.Arrows = arrows;
}

}  // namespace Scenes
