/*
 * Builds the lucky wheel screen with its three wheels in a horizontal strip, the spin and bundle
 * buttons, and at the table a reminder icon. AddLuckyWheel first gets the LuckyWheelManager, since
 * the wheels' click handlers look it up on the manager object, and then fills its fields as the
 * parts are made. The wheel number 0, 1 or 2 stands for bronze, silver or gold throughout: it
 * picks the sprites, the flags, the button name and the argument of ButtonsScrollrect. The profile
 * header is attached only after the three wheels exist, because each of them receives references
 * to it.
 */
#include "scenes/progression/LuckyWheel.h"

#include "engine/ui/ClipRect.h"
#include "game/progression/LuckyReminderGameplay.h"
#include "game/progression/LuckyWheelManager.h"
#include "game/progression/ScrollRectOnEndOfDrag.h"
#include "game/shell/Profile.h"
#include "game/shell/ScreenMotion.h"
#include "game/shell/effects/CollectAnim.h"
#include "game/shell/effects/ScaleAnim.h"
#include "game/shell/effects/WheelLights.h"
#include "scenes/kit/HueSprite.h"
#include "scenes/menu/Menu.h"

namespace Scenes {
namespace {

using Kind = LuckyWheel::Kind;

constexpr float TopBarHeight = 128;
constexpr float StripHeight = 760, StripY = -48;
constexpr float WheelSize = 570, DiscSize = 496;
/// From the disc's centre to the middle of a segment's amount.
constexpr float LabelRadius = 163;
constexpr Vec2 LabelBox{140, 60};
constexpr Vec2 SpinSize{440, 124};
constexpr Vec2 BundleSize{330, 236};

// Indexed by the wheel's number and pasted into sprite names, so both the order and the spelling
// matter.
constexpr std::array<const char*, 3> Metals{"bronze", "silver", "gold"};

/// The label of each segment sits across it, upright when the segment is under the pointer.
void AddSegments(Object& disc, LuckyWheel& wheel) {
    for (int i = 0; i < 8; ++i) {
        // Segments run clockwise from the top, because the sine goes to x and the cosine to y.
        // Segment 2 has a turn of 90, sits at (163, 0) and is rotated by -90, so it reads upright
        // once the disc has turned it back up to the pointer.
        const float turn = 45.0f * static_cast<float>(i);
        const float radians = turn * std::numbers::pi_v<float> / 180;
        Object& segment = disc.AddChild(fmt::format("Segment{}", i))
                              .At(LabelRadius * std::sin(radians), LabelRadius * std::cos(radians))
                              .Sized(LabelBox.x, LabelBox.y);
        segment.Rotation = -turn;
        Kit::AddLabel(segment, Theme::Outlined, 50, {}, LabelBox);
        // The list's index is the segment's number, so entry i lies 45 * i degrees clockwise from
        // the top.
        wheel.ListOfTextPrize.push_back(segment);
    }
}

// A light starts transparent. It is drawn over whatever the wheel already holds, so the place of
// the call in AddWheel decides whether it shines behind the disc or on top of the rim.
WheelLights& AddLight(Object& wheel, std::string sprite, float size) {
    Image& image = Kit::AddImage(wheel, sprite, {}, {size, size});
    image.Tint.a = 0;
    return image.Owner().Add<WheelLights>();
}

// Everything here starts unseen and is handed to the wheel. The arrows are only transparent, while
// the prize and the two texts are also inactive, so showing those takes both activating them and
// raising their alpha.
void AddWinPopup(Object& object, LuckyWheel& wheel, int kind) {
    Object& popup = object.AddChild("WinPopup").Sized(WheelSize, WheelSize);
    Object& arrows = popup.AddChild("Arrows").Sized(WheelSize, 200);
    wheel.ArrowContainer = arrows;
    wheel.ArrowLeft = Kit::AddImage(arrows, "wheels/arrow_left", {-315, 0});
    wheel.ArrowRight = Kit::AddImage(arrows, "wheels/arrow_right", {315, 0});
    for (Image* arrow : {wheel.ArrowLeft.Get(), wheel.ArrowRight.Get()}) arrow->Tint.a = 0;

    Image& prize = Kit::AddImage(popup, "wheels/prize0");
    prize.Tint.a = 0;
    prize.Owner().SetActive(false);
    Kit::AddSweep(prize, {.seconds = 0.9f, .rest = 1.2f, .firstAfter = 0.35f});
    wheel.PrizeImg = prize;
    // The index in the list equals the number in the sprite's name, 0 to 15, so a picture can be
    // chosen by number. Inserting one in the middle would shift all that follow.
    for (int i = 0; i < 16; ++i) wheel.ListOfWiningsChipsImages.emplace_back(fmt::format("wheels/prize{}", i));

    Text& won = Kit::AddLabel(popup, Theme::Golden, 84, {0, 272}, {760, 100});
    won.SetTerm("LuckyWheel.YouWon");
    Text& kindText = Kit::AddLabel(popup, Theme::Outlined, 56, {0, -227}, {760, 72});
    for (Text* text : {&won, &kindText}) {
        text->Tint.a = 0;
        text->Owner().SetActive(false);
    }
    wheel.YouWonText = won;
    wheel.YouWon2Text = kindText;
    (void)kind;
}

// The parts are added from back to front: halo, rays, disc with its labels, rim, bulbs, hub,
// pointer and at last the win popup. `kind` must be 0, 1 or 2, as it indexes arrays without a
// check.
LuckyWheel& AddWheel(Object& strip, ScrollView& view, Object& manager, int kind) {
    const std::string metal = Metals[static_cast<size_t>(kind)];
    Object& object = strip.AddChild(fmt::format("{}Wheel", metal)).Anchored(Anchor::Left).Sized(WheelSize, WheelSize);
    LuckyWheel& wheel = object.Add<LuckyWheel>();
    // Exactly one of the three flags is true for a valid `kind`. The code below reads them to
    // decide which lights to add.
    wheel.Bronze = kind == 0;
    wheel.Silver = kind == 1;
    wheel.Gold = kind == 2;
    wheel.scrollRect = view;
    wheel.MenuManager = manager;
    wheel.m_CenterScale = 1;
    wheel.m_BorderScale = 0.614f;
    // A smooth fall from 1 to 0 that is flat at both ends: a distance of 0 gives 1, 0.25 gives
    // about 0.84, 0.5 gives 0.5 and 1 gives 0. The clamp keeps distances beyond 1 at 0, where the
    // bare polynomial would climb again.
    wheel.m_ScalingCurve = [](float d) {
        const float t = std::clamp(d, 0.0f, 1.0f);
        return 1 - t * t * (3 - 2 * t);
    };

    // Behind the wheel: its halo, and the gold wheel's rays.
    wheel.BgLight = AddLight(object, "wheels/halo_" + metal, 790);
    // The rays are wider than the halo, 830 against 790, and come after it. The other two wheels
    // leave this field unset.
    if (wheel.Gold) wheel.GoldLight3 = AddLight(object, "wheels/rays_gold", 830);

    Object& disc = Kit::AddImage(object, "wheels/disc_" + metal, {}, {DiscSize, DiscSize}).Owner();
    // This is the part that turns. The labels are its children and go round with it, while the
    // rim, bulbs, hub and pointer belong to the wheel object and stay still.
    wheel.Wheel = disc;
    AddSegments(disc, wheel);
    Kit::AddImage(object, "wheels/rim_" + metal, {}, {WheelSize, WheelSize});
    if (wheel.Silver) wheel.SilverLight = AddLight(object, "wheels/bulbs_silver", WheelSize);
    if (wheel.Gold) {
        // The bulbs come as two full-size layers, even and odd, each with its own WheelLights, so
        // the two sets can be lit separately.
        wheel.GoldLight = AddLight(object, "wheels/bulbs_gold_even", WheelSize);
        wheel.GoldLight2 = AddLight(object, "wheels/bulbs_gold_odd", WheelSize);
    }
    Kit::AddImage(object, "wheels/hub_" + metal, {}, {122, 122});
    // The pointer's centre lies 26 inside the wheel's upper edge: 570 / 2 - 26 = 259.
    wheel.WheelPointer = Kit::AddImage(object, "wheels/pointer_" + metal, {0, WheelSize / 2 - 26}, {88, 118});

    const std::array<const char*, 3> names{"WheelBronze", "WheelSilver", "WheelGold"};
    Button& press = Kit::MakeButton(object, names[static_cast<size_t>(kind)]);
    // The wheel turns, not sinks, when pressed.
    press.ShowsState = false;
    // The handler captures the manager component by reference and `kind` by value, since the
    // parameter is gone by the time of a click. The component must exist before this line runs,
    // which AddLuckyWheel sees to.
    press.OnClick.Add(manager.Get<LuckyWheelManager>(),
                      [&wheels = *manager.Get<LuckyWheelManager>(), kind] { wheels.ButtonsScrollrect(kind); });
    AddWinPopup(object, wheel, kind);
    return wheel;
}

// The price tag and the video badge share one spot beside the button and both start transparent.
// They would overlap if both were shown, so at most one should be visible at a time.
void AddSpinButton(Object& content, LuckyWheelManager& wheels) {
    Object& button = Kit::AddImage(content, Kit::HueSprite("button", Kit::Hue::Green), {0, 100}, SpinSize).Owner();
    button.Anchored(Anchor::Bottom);
    Text& label = Kit::AddLabel(button, Theme::Outlined, 52, {-36, 5}, {300, 70});
    label.SetTerm("LuckyWheel.Spin");
    wheels.SpinBtnText = label;
    wheels.SpinBtn = Kit::MakeButton(button, "Spin", ButtonSound::Sound::click);

    Image& tag = Kit::AddImage(button, "wheels/price_tag", {350, 0});
    tag.Tint.a = 0;
    Text& price = Kit::AddLabel(tag.Owner(), Theme::Golden, 36, {8, 2}, {150, 48});
    // The price has an alpha of its own, cleared separately from the tag's.
    price.Tint.a = 0;
    wheels.IapImageForSpinBtn = tag;

    Image& video = Kit::AddImage(button, "wheels/video_badge", {350, 0});
    video.Tint.a = 0;
    wheels.VideoAdImageForSpinBtn = video;
}

void AddBundleButton(Object& content, LuckyWheelManager& wheels) {
    Object& corner = content.AddChild("BundleCorner").Anchored(Anchor::BottomRight);
    Object& bundle = Kit::AddImage(corner, "wheels/bundle", {-393, 256}, BundleSize).Owner();
    CanvasGroup& group = bundle.Add<CanvasGroup>();
    group.Alpha = 0;
    // A transparent button could still be pressed, so the group is also made non-interactable.
    // Whoever shows the bundle has to undo both settings.
    group.Interactable = false;
    Text& amount = Kit::AddLabel(bundle, Theme::Golden, 38, {0, 82}, {290, 48});
    wheels.BundleText = amount;
    Text& price = Kit::AddLabel(bundle, Theme::Outlined, 36, {0, -86}, {200, 44});
    wheels.BundlePrizeText = price;
    wheels.IapBundleBtn = Kit::MakeButton(bundle, "Buy:blackjack.wheelbundle");
}

// The two piles mirror each other, with offsets of -500 at the left edge and 500 at the right. The
// manager keeps both, so it can move them.
void AddEndPanels(Object& content, LuckyWheelManager& wheels) {
    Object& left = Kit::AddImage(content, "wheels/chips_left", {-500, 0}).Owner().Docked(Anchor::Left);
    left.AnchoredPosition.y = -60;
    wheels.Chips = left;
    Object& right = Kit::AddImage(content, "wheels/chips_right", {500, 0}).Owner().Docked(Anchor::Right);
    right.AnchoredPosition.y = -60;
    wheels.ChipsRight = right;
}

Template Flyer(std::string sprite) {
    // The template outlives the call that makes it, so it holds its own copy of the sprite's name.
    return [sprite](Object& icon) {
        icon.Add<Image>(Sprite(sprite));
        icon.SizeDelta = {84, 84};
    };
}

/// The header that the screen brings along, which the prizes fly to.
void AttachHeader(Object& manager, Object& parent) {
    const ScreenHeader header = GetScreenHeader(manager, parent);
    LuckyWheelManager& wheels = *manager.Get<LuckyWheelManager>();
    // As on the achievements screen, the names cross: Profile takes the header part and Header
    // takes the profile part.
    wheels.Profile = header.header;
    wheels.Header = header.profile;
    for (const Ref<LuckyWheel>& wheel : {wheels.BronzeWheel, wheels.SilverWheel, wheels.GoldWheel}) {
        // The chip text and the VIP image may each be absent from the header. The wheel's field is
        // then left as it was.
        if (header.profile.ChipText) wheel->ProfileChipImg = header.profile.ChipText->Owner();
        if (header.profile.VipImage) wheel->ProfileVipImg = header.profile.VipImage->Owner();
    }
}

void AddReminder(Object& parent, LuckyWheelManager& wheels) {
    // On the right edge between the pay table and the chart, in a window that the icon drops out of.
    Object& corner = parent.AddChild("LuckyReminderCorner").Anchored(Anchor::TopRight);
    Object& window = corner.AddChild("LuckyReminderWindow").Docked(Anchor::Top).At(-72, -400).Sized(150, 190);
    // Both anchors go to the corner and the pivot to the window's top edge, so the offset runs
    // from the corner to the middle of that edge. The window, 190 high, covers from 400 to 590
    // below the top.
    window.AnchorMin = window.AnchorMax = Anchor::TopRight;
    window.Pivot = Anchor::Top;
    window.AnchoredPosition = {-72, -400};
    // Clips the icon to the window, so it is unseen while it is moved outside and appears to drop
    // in from the upper edge.
    window.Add<ClipRect>();
    Image& icon = Kit::AddImage(window, "wheels/reminder_bronze", {0, LuckyReminderGameplay::RestY}, {112, 112});
    icon.Owner().Anchored(Anchor::Top);
    LuckyReminderGameplay& reminder = icon.Owner().Add<LuckyReminderGameplay>();
    reminder.LuckyReminderTypeImg = icon;
    // The sprites are listed in the order of the wheels' numbers: bronze, silver, gold. The icon
    // starts with the first of them.
    for (const char* type : {"bronze", "silver", "gold"}) {
        reminder.ListOfLuckyReminderType.emplace_back(fmt::format("wheels/reminder_{}", type));
    }
    Kit::MakeButton(icon.Owner(), "LuckyReminder").OnClick.Add(&wheels, &LuckyWheelManager::OpenFromButton);
}

}  // namespace

LuckyWheelManager& AddLuckyWheel(Object& manager, Object& parent) {
    LuckyWheelManager& wheels = manager.GetOrAdd<LuckyWheelManager>();
    // The manager's tag alone tells the table from the lobby, and only the reminder depends on it.
    const bool atTable = manager.Tag == "GameplayManager";

    ScreenMotion& screen = Kit::AddScreen(parent, "LuckyWheel.Title", Kit::Backdrop::Opaque);
    Object& root = screen.Owner();
    root.Name = "WheelScreen";
    wheels.LuckyWheelContainer = root;
    wheels.LuckyWheelBackground = screen.Background;
    // Both groups are made opaque by hand, because the ScreenMotion that came with the screen is
    // removed below and cannot be left to reveal them.
    screen.TopBar->Alpha = screen.Content->Alpha = 1;
    screen.TopBar->Owner().AnchoredPosition.y = -HeaderHeight;
    // The references that the screen's own component held are copied to the wheel manager, which
    // takes over the screen.
    wheels.TopBarBackArrow = screen.TopBarBackArrow;
    wheels.TopBarNameOfScreen = screen.TopBarNameOfScreen;
    wheels.BackBtn = screen.TopBarBackArrow->Get<Button>();
    // The wheels move by their own steps.
    screen.Destroy();

    Image& overlay = Kit::AddImage(root, "wheels/backdrop_rays");
    overlay.Owner().Stretched(-200, 0);
    overlay.Crops = true;
    overlay.Tint.a = 0;
    // As the newest child the overlay would cover the title bar and the content. Index 1 puts it
    // behind everything except the first child.
    overlay.Owner().SetSiblingIndex(1);
    wheels.LuckyWheelBackgroundOverlay = overlay;
    // The background may have no touch target. If it has one, it is switched off so that it does
    // not take touches.
    if (TouchTarget* catcher = wheels.LuckyWheelBackground->Get<TouchTarget>()) catcher->SetEnabled(false);

    Object& content = screen.Content->Owner();
    // An empty object stretched over the content, so its size follows the screen's and can serve
    // as a measure of distance.
    Object& distance = content.AddChild("WholeScreen").Stretched();
    wheels.WholeScreenForDistance = distance;
    AddEndPanels(content, wheels);

    const float top = HeaderHeight + TopBarHeight;
    // The width of 0 becomes the full width of the content once the anchors are set to the left
    // and right edges below. The height stays at 760.
    ScrollView& view = Kit::AddScrollView(content, ScrollView::Axis::Horizontal, {0, StripY}, {0, StripHeight});
    view.Owner().Name = "WheelStrip";
    view.Owner().AnchorMin = Anchor::Left;
    view.Owner().AnchorMax = Anchor::Right;
    view.Owner().Add<ScrollRectOnEndOfDrag>();
    wheels.ScrollRectWheels = view;
    wheels.WheelsContainer = view.Content;
    // The order of these calls is the order in the strip, and it must agree with the numbers
    // passed, since a click sends its number to ButtonsScrollrect.
    wheels.BronzeWheel = AddWheel(*view.Content, view, manager, 0);
    wheels.SilverWheel = AddWheel(*view.Content, view, manager, 1);
    wheels.GoldWheel = AddWheel(*view.Content, view, manager, 2);
    (void)top;

    // The spin and bundle buttons keep to the wheels, not to the screen's bottom, which a squarer screen takes
    // far below them.
    Object& band = Kit::AddBand(content, "WheelBand");
    AddSpinButton(band, wheels);
    AddBundleButton(band, wheels);
    // The title bar stays above the wheels and the strip's overflow.
    screen.TopBar->Owner().SetAsLastSibling();

    CollectAnim& flight = root.Add<CollectAnim>();
    // The icons fly on the parent's own parent, so `parent` must not be a root object.
    flight.Canvas = parent.Parent();
    flight.ListGoldLuckyToAnim = {Flyer("icons/gold_wheel")};
    wheels.Flight = flight;

    // This must follow the three AddWheel calls, because it writes through the manager's
    // references to the wheels.
    AttachHeader(manager, parent);
    if (atTable) AddReminder(parent, wheels);
    return wheels;
}

// Takes the first direct child of the button's parent that has a Text. Labels inside the button
// are not looked at, as only one level is searched. If no child qualifies, no pulse is added and
// the manager's field stays unchanged. The button must have a parent.
void ShowWheelCountdownOn(LuckyWheelManager& wheels, Button& button) {
    Object& slot = *button.Owner().Parent();
    for (size_t i = 0; i < slot.ChildCount(); ++i) {
        Text* label = slot.Child(i).Get<Text>();
        if (!label) continue;
        Kit::AddPulse(label->Owner(), {.strength = 0.12f, .seconds = 0.5f, .rest = 1.2f});
        wheels.LuckyHoursLeftText = *label;
        return;
    }
}

}  // namespace Scenes
