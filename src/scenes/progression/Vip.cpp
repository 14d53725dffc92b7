/*
 * Builds the VIP screen, the table's VIP button and end notice, and the popup for a change of
 * points. AddVip fills VipManager's lists by level, hangs the objects under `parent` and stores
 * references to them in the manager's fields; AddCard does the same for a VipCard. After that,
 * control runs the other way, through click handlers bound to the manager and the cards. Siblings
 * added later lie on top, so the order of the Add calls matters. VipPopupTemplate stands apart and
 * sets up a VipPopup on the object it is given.
 */
#include "scenes/progression/Vip.h"

#include "engine/ui/ParticleSystem.h"
#include "engine/ui/TouchTarget.h"
#include "game/progression/VipCard.h"
#include "game/progression/VipManager.h"
#include "game/progression/VipPopup.h"
#include "game/shell/PopupController.h"
#include "game/shell/PopupMotion.h"
#include "game/shell/Profile.h"
#include "game/shell/ScreenMotion.h"
#include "game/shell/effects/CollectAnim.h"
#include "game/shell/effects/ScaleAnim.h"
#include "game/shell/widgets/ProgressBar.h"
#include "game/shell/widgets/ProgressBarAdvance.h"
#include "game/shell/widgets/ScrollrectFade.h"
#include "game/shell/widgets/ScrollrectScaling.h"
#include "game/state/GameEconomy.h"
#include "game/state/GameUtil.h"
#include "game/state/SaveSystem.h"
#include "scenes/kit/HueSprite.h"
#include "scenes/menu/Menu.h"

namespace Scenes {
namespace {

constexpr int Levels = GameEconomy::VipLevelCount;
constexpr float TopBarHeight = 128, BottomZone = 150;

// A card, measured from its outer edge (the screen's side) inwards; the right column is the mirror of the left.
constexpr Vec2 CardSize{880, 200};
// The outer edges sit 920 either side of the middle, so an 880-wide card stops 40 short of it and
// the columns stay 80 apart. Rows of 200 at a step of 216 leave gaps of 16.
constexpr float ColumnEdge = 920, RowStep = 216;
constexpr float BadgeX = 100, BadgeY = 16, EndTimeY = -76;
// AddCard splits this span between two boxes on one line: the name takes 190 to 450 and
// RequiredVip 450 to 640. Widening one means narrowing the other.
constexpr float TextFrom = 190, TextTo = 640;
constexpr Vec2 BuySize{190, 100};
constexpr float BuyY = -34;
// Centred 852 in and 88 wide, the tab ends at 896, which is 16 past the card's inner edge at 880.
constexpr Vec2 TabAt{852, 66}, TabSize{88, 88};
/// The further benefits lie beyond the outer edge, and come into view as the card slides inwards.
constexpr float MoreWidth = 460;

inline constexpr Font NameNormal{.top = Color::Hex(0xe6fbff),
                                 .bottom = Color::Hex(0xacf7ff),
                                 .outline = 0.07f,
                                 .outlineColor = Color::Hex(0x0a1640),
                                 .shadow = 0.05f};
inline constexpr Font NameActive{.top = Color::Hex(0xffffff),
                                 .bottom = Color::Hex(0xdfffac),
                                 .outline = 0.07f,
                                 .outlineColor = Color::Hex(0x1d3a0a),
                                 .shadow = 0.06f,
                                 .shadowColor = Color::Hex(0xb6ff5a).WithAlpha(0.45f)};
inline constexpr Font CardText{.outline = 0.05f, .outlineColor = Color::Hex(0x08102c), .shadow = 0.04f};

/// The level's font on the notice, in its own metal.
constexpr std::array<Color, Levels> Metals{Color::Hex(0xf0a866), Color::Hex(0xe4e9f2), Color::Hex(0xffd24a),
                                           Color::Hex(0xd9d4ff), Color::Hex(0x9fe8ff), Color::Hex(0xff6b7d)};

// `level` indexes Metals directly, so it has to lie between 0 and Levels - 1.
Font LevelFont(int level) {
    return {
        .top = White, .bottom = Metals[level], .outline = 0.07f, .outlineColor = Color::Hex(0x120a24), .shadow = 0.05f};
}

/// Places `child` `x` in from the card's outer edge.
Object& Inward(Object& child, bool left, float x, float y) {
    child.Anchored(left ? Anchor::Left : Anchor::Right);
    return child.At(left ? x : -x, y);
}

Text& AddText(Object& card, bool left, const Font& font, float size, Vec2 at, Vec2 box) {
    Text& text = Kit::AddLabel(card, font, size, {}, box);
    Inward(text.Owner(), left, at.x, at.y);
    return text;
}

// The button starts both inactive and clear, so showing it takes SetActive(true) as well as a
// raised alpha on its CanvasGroup.
void AddBuyButton(Object& card, VipCard& vip, bool left, int level) {
    Object& button =
        Kit::AddImage(card, "kit/button_gold", {}, BuySize).Owner().Docked(left ? Anchor::Left : Anchor::Right);
    button.At(0, BuyY);
    Kit::AddLabel(button, Theme::Outlined, 36, {0, -12}, {BuySize.x - 28, 44});
    Object& arrow = Kit::AddImage(button, "vip/upgrade", {0, 28}, {44, 44}).Owner();
    Kit::AddPulse(arrow, {.strength = 0.18f, .seconds = 0.4f, .vibrato = 2, .rest = 1.2f, .starts = true});
    CanvasGroup& group = button.Add<CanvasGroup>();
    group.Alpha = 0;
    vip.VipBuyButton = Kit::MakeButton(button, fmt::format("BuyVip{}", level));
    button.SetActive(false);
}

// Returns the tab so that AddCard can raise it above everything it adds afterwards. The panel has
// to stay beneath the card's background, which is why this must run before the background is
// added.
Object& AddMoreInfo(Object& card, VipCard& vip, bool left, int level) {
    // Under the whole card and beyond its outer edge, clear until the tab opens: then the card reads on it alone.
    const float reach = MoreWidth + 6;
    Image& panel = Kit::AddImage(card, "vip/more_panel", {}, {reach + CardSize.x, CardSize.y});
    // The panel is 466 + 880 = 1346 wide and centred (880 - 466) / 2 = 207 in from the outer edge.
    // It therefore runs from 466 outside that edge to the card's inner edge at 880.
    Inward(panel.Owner(), left, (CardSize.x - reach) / 2, 0);
    panel.Tint.a = 0;
    vip.BlackOverlay2 = panel;
    const float extension = (CardSize.x + 6) / 2;
    // The text lies 443 outwards from the panel's centre, hence 443 - 207 = 236 beyond the card's
    // outer edge. That is the middle of the extension once the 6 units next to the card are left
    // out.
    Text& more = Kit::AddLabel(panel.Owner(), CardText, 30, {left ? -extension : extension, 0},
                               {MoreWidth - 56, CardSize.y - 56});
    more.Style.align = left ? Anchor::Right : Anchor::Left;
    more.Style.minSize = Theme::SmallestText;
    more.Style.lineSpacing = 12;
    more.Owner().Add<CanvasGroup>().Alpha = 0;
    vip.ContentText_2 = more;

    Object& tab = Kit::AddImage(card, "", {}, TabSize).Owner();
    Inward(tab, left, TabAt.x, TabAt.y);
    Image& closed = Kit::AddImage(tab, "", {}, TabSize);
    Image& open = Kit::AddImage(tab, "", {}, TabSize);
    // `open` lies over `closed` at the same size, so it must be clear for the lower picture to be
    // seen.
    open.Tint.a = 0;
    // The pictures point inwards on the left column and are mirrored on the right.
    if (!left) tab.Scale.x = -1;
    vip.MoreInfoImg = closed;
    vip.MoreInfoImg2 = open;
    // Plain and green for "more", then plain and green for "less". The sprites are told apart by
    // position alone, so keep this order.
    vip.ListOfMoreInfoSprites = {Sprite("vip/tab_more"), Sprite("vip/tab_more_green"), Sprite("vip/tab_less"),
                                 Sprite("vip/tab_less_green")};
    Kit::MakeButton(tab, fmt::format("MoreInfo{}", level)).OnClick.Add(&vip, &VipCard::OpenMoreInfoBtnListener);
    // Bronze has no further benefits.
    if (level == 0) tab.SetActive(false);
    return tab;
}

// Builds one card from back to front: the panel of further benefits, the background, the badge and
// texts, the buy button, and finally the tab. `level` picks the column, the row, the pictures and
// the button names, so it must match the card's place in ListOfVipCards.
VipCard& AddCard(Object& cards, VipManager& manager, int level) {
    const bool left = level <= static_cast<int>(VipCard::Vip::Gold);
    const int row = left ? level : level - 3;
    Object& card = cards.AddChild(fmt::format("VipCard{}", level)).Sized(CardSize.x, CardSize.y);
    // With the pivot on the outer edge, `home` places that edge: a left card at -920 spans -920 to
    // -40, a right one 40 to 920.
    card.Pivot = left ? Anchor::Left : Anchor::Right;
    const float home = left ? -ColumnEdge : ColumnEdge;
    // Rows 0, 1 and 2 come out at 216, 0 and -216. Level 4, for example, is row 1 of the right
    // column and sits at height 0.
    card.At(home, RowStep - static_cast<float>(row) * RowStep);
    card.Add<TouchTarget>();

    VipCard& vip = card.Add<VipCard>();
    vip.TypeOfVip = static_cast<VipCard::Vip>(level);
    vip.vipManager = manager;
    vip.VipNameNormal = NameNormal;
    vip.VipNameActive = NameActive;
    // Closed position first, then open. A left card moves from -920 to -460, so the 460 units
    // beyond its outer edge fill the place the card has left; a right card moves from 920 to 460.
    vip.ListOfPosMoreInfoTab = {home, left ? home + MoreWidth : home - MoreWidth};

    Object& tab = AddMoreInfo(card, vip, left, level);
    Image& background = Kit::AddImage(card, fmt::format("vip/card_{}", level), {}, CardSize);
    background.Owner().Stretched();
    vip.VipCardBackground = background;

    // A tiny holder that fixes one centre for the frame and the badge picture, so the two stay
    // aligned whichever side the card is on.
    Object& badge = Kit::AddImage(card, "", {}, {1, 1}).Owner();
    Inward(badge, left, BadgeX, BadgeY);
    Image& frame = Kit::AddImage(badge, "vip/badge_frame", {}, {168, 168});
    frame.Tint.a = 0;
    vip.VipBadgeFrame = frame;
    Kit::AddImage(badge, fmt::format("vip/{}", level), {0, 2}, {124, 124});
    Text& ends = AddText(card, left, CardText, 26, {BadgeX, EndTimeY}, {188, 34});
    ends.Style.minSize = Theme::SmallestText;
    vip.EndTimeText = ends;
    // Bronze gets the text too, only clear, so that EndTimeText is set on every card.
    if (level == 0) ends.Tint.a = 0;

    Text& name = AddText(card, left, NameActive, 46, {TextFrom + 130, 64}, {260, 56});
    name.Style.align = left ? Anchor::Left : Anchor::Right;
    vip.NameOfVipCard = name;
    Text& required = AddText(card, left, CardText, 32, {TextTo - 95, 64}, {190, 44});
    required.Style.align = left ? Anchor::Right : Anchor::Left;
    vip.RequiredVip = required;

    const float width = TextTo - TextFrom;
    Text& benefits = AddText(card, left, CardText, 30, {TextFrom + width / 2, -26}, {width, 132});
    // The icons line up along the side that faces the middle of the screen.
    benefits.Style.align = left ? Anchor::Right : Anchor::Left;
    benefits.Style.minSize = Theme::SmallestText;
    benefits.Style.lineSpacing = 4;
    vip.ContentText = benefits;

    AddBuyButton(card, vip, left, level);
    // The tab stands out of the card, over all of it.
    tab.SetAsLastSibling();
    return vip;
}

void AddCards(Object& content, VipManager& vip) {
    Object& area = content.AddChild("Cards").Stretched();
    const float top = HeaderHeight + TopBarHeight;
    // The area is shortened by both margins and then moved by half their difference. Its top edge
    // thus drops by exactly `top` and its bottom edge rises by exactly BottomZone, whatever the
    // height of the screen.
    area.SizeDelta.y = -top - BottomZone;
    area.AnchoredPosition.y = (BottomZone - top) / 2;
    Object& cards = area.AddChild("Rows").Sized(2 * ColumnEdge, 3 * RowStep);

    Image& overlay = Kit::AddImage(cards, "", {}, {0, 0});
    // Negative insets push the overlay past the rows, 1200 at each side and 800 above and below,
    // so that it reaches well beyond the cards. Being added before them, it starts out beneath
    // them.
    overlay.Owner().Stretched(-1200, -800);
    overlay.Owner().Name = "MoreInfoOverlay";
    overlay.Solid = true;
    overlay.Tint = Theme::Night.WithAlpha(0);
    Kit::MakeButton(overlay.Owner(), "MoreInfoClose").ShowsState = false;
    // The overlay begins with alpha 0, and this flag lets it take touches even then. The
    // TouchTarget comes from MakeButton, so this line has to follow that call.
    overlay.Owner().Get<TouchTarget>()->CatchesWhenClear = true;
    overlay.Owner().SetActive(false);
    vip.BlackLayoutMOreInfoVip = overlay;

    // Cards are appended in order of level, so an index into ListOfVipCards is the level itself.
    for (int level = 0; level < Levels; ++level) vip.ListOfVipCards.push_back(AddCard(cards, vip, level));
}

void AddProgressBar(Object& content, VipManager& vip) {
    // Raised 16 and 126 high, the zone ends at 142 and so stays within the 150 that AddCards keeps
    // free at the bottom.
    Object& zone = content.AddChild("VipBar").Docked(Anchor::Bottom).At(0, 16).Sized(1880, BottomZone - 24);
    Object& track = Kit::AddImage(zone, "vip/bar_track", {0, 6}, {VipManager::BarWidth + 24, 52}).Owner();
    Object& window = track.AddChild("Window").Stretched(12, 12);
    Image& fill = Kit::AddImage(window, "vip/bar_fill", {}, {0, 28});
    // Docked at the left with a width of 0, the fill starts empty and grows to the right as its
    // width is raised.
    fill.Owner().Docked(Anchor::Left);
    vip.Fill = fill;
    for (int level = 0; level < Levels; ++level) {
        const float x = static_cast<float>(level) * VipManager::SegmentWidth - VipManager::BarWidth / 2;
        // Level 0 falls on the bar's left end. Notches mark the inner levels only, since the first
        // and last need no dividing line, while each level gets its badge above the bar.
        if (level > 0 && level < Levels - 1) Kit::AddImage(track, "vip/bar_notch", {x, 0}, {8, 40});
        Kit::AddImage(track, fmt::format("vip/{}", level), {x, -52}, {52, 52});
    }

    // The box is 380 wide and centred 220 outside the bar's end, so right-aligned text stops 30
    // short of it. The label on the other side mirrors this.
    Text& actual = Kit::AddLabel(zone, Theme::Golden, 40, {-VipManager::BarWidth / 2 - 220, 6}, {380, 52});
    actual.Style.align = Anchor::Right;
    vip.ActualVipText = actual;
    Text& next = Kit::AddLabel(zone, Theme::Quiet, 34, {VipManager::BarWidth / 2 + 220, 6}, {380, 48});
    next.Style.align = Anchor::Left;
    vip.ToNextVipText = next;
}

void AddInfoRow(Object& panel, std::string_view picture, std::string term, float y) {
    Kit::AddImage(panel, picture, {-390, y}, {128, 128});
    Text& text = Kit::AddLabel(panel, Theme::Body, 32, {80, y}, {780, 150});
    text.Style.wraps = true;
    text.Style.align = Anchor::Left;
    text.Style.minSize = Theme::SmallestText;
    text.SetTerm(std::move(term));
}

void AddInfoPopup(Object& parent, VipManager& vip) {
    Object& holder = parent.AddChild("VipInfo");
    PopupMotion& motion = Kit::MakePopup(holder, "Vip.Info.Title", {1040, 780});
    Object& panel = motion.Container->Owner();
    AddInfoRow(panel, "vip/info_points", "Vip.Info.Points", 200);
    AddInfoRow(panel, "vip/info_earn", "Vip.Info.Earn", 20);
    AddInfoRow(panel, "vip/info_period", "Vip.Info.Period", -160);
    Kit::AddButton(panel, "VipInfoClose", {0, -310},
                   {.hue = Kit::Hue::Green, .term = "Vip.Info.Ok", .size = {320, 100}})
        .OnClick.Add(&vip, &VipManager::InfoCloseBtn);
    vip.InfoPopup = motion;
}

Template Flyer(std::string sprite) {
    // The sprite is made once and captured by value, so the template stays valid after Flyer
    // returns and can fill any number of icons.
    return [face = Sprite(sprite)](Object& icon) { icon.Sized(84, 84).Add<Image>(face); };
}

void AddScreen(Object& parent, VipManager& vip) {
    ScreenMotion& screen = Kit::AddScreen(parent, "Vip.Title", Kit::Backdrop::Opaque);
    vip.VIPContainer = screen.Owner();
    vip.Screen = screen;
    // Lowers the top bar by the height of the profile header, leaving that strip free; AddCards
    // counts the same height into its top margin.
    screen.TopBar->Owner().AnchoredPosition.y = -HeaderHeight;
    screen.TopBarBackArrow->Get<Button>()->OnClick.Add(&vip, &VipManager::BackVIPBtn);
    Object& line = *screen.TopBarNameOfScreen->Parent();
    Button& info = Kit::AddRoundButton(line, "VipInfo", Kit::Hue::Gold, "vip/info_icon", {-90, 0}, 96);
    info.Owner().Docked(Anchor::Right);
    info.OnClick.Add(&vip, &VipManager::InfoBtn);

    Object& content = screen.Content->Owner();
    Kit::AddImage(content, "vip/backdrop_glow", {0, 40}, {1900, 900});
    // The bar stays under the cards, which a squarer screen would leave far above it.
    Object& band = Kit::AddBand(content, "VipBand");
    AddCards(band, vip);
    AddProgressBar(band, vip);
    AddInfoPopup(screen.Owner(), vip);

    CollectAnim& flight = screen.Owner().Add<CollectAnim>();
    // The canvas is taken one level above `parent`, so `parent` must itself hang under another
    // object.
    flight.Canvas = parent.Parent();
    vip.Flight = flight;
    vip.ListOfVipPrefab = {Flyer("icons/vip")};
}

/// At the table: the notice that the period ends soon, at the left edge.
void AddNotice(Object& parent, VipManager& vip) {
    Object& notice = Kit::AddImage(parent, "vip/notice", {}, {520, 168}).Owner();
    notice.Name = "VipEndNotice";
    notice.Docked(Anchor::Left).At(VipManager::NoticeHidden, 40);
    notice.Add<TouchTarget>();
    // Level 1's badge and font are just the starting look. The manager holds a reference to both
    // parts and has a badge and a font for each level in its lists.
    vip.VipEndImg = Kit::AddImage(notice, "vip/1", {-180, 4}, {120, 120});
    Text& rank = Kit::AddLabel(notice, LevelFont(1), 32, {60, 30}, {330, 84});
    rank.Style.wraps = true;
    rank.Style.minSize = Theme::SmallestText;
    vip.VipEndSaveRankText = rank;
    Kit::AddImage(notice, "vip/clock", {-50, -42}, {44, 44});
    Text& time = Kit::AddLabel(notice, Theme::Golden, 40, {70, -42}, {220, 48});
    time.Style.align = Anchor::Left;
    vip.VipEndText = time;
    notice.SetActive(false);
    vip.VipEndPopup = notice;
}

/// At the table: pinned to the end of the table's sign, clear of the discard tray, the badge of the player's level
/// opens the screen.
void AddTableButton(Object& parent, VipManager& vip) {
    Object& corner = parent.AddChild("VipCorner").Anchored(Anchor::TopLeft);
    Button& button = Kit::AddRoundButton(corner, "Vip", Kit::Hue::Navy, "vip/0", {406, -72}, Theme::SmallestControl);
    // Relies on AddRoundButton making the icon its first child. The reference is kept so that the
    // badge can change with the player's level.
    Image& badge = *button.Owner().Child(0).Get<Image>();
    badge.Owner().SizeDelta = {72, 72};
    button.OnClick.Add(&vip, &VipManager::OpenVIPButton);
    vip.VipButtonBadge = badge;
}

}  // namespace

// Call it once per manager: the component may exist already, but the lists are appended to, so a
// second call would leave duplicate badges, fonts and cards.
VipManager& AddVip(Object& manager, Object& parent) {
    VipManager& vip = manager.GetOrAdd<VipManager>();
    for (int level = 0; level < Levels; ++level) {
        vip.ListOfVipBadget.emplace_back(fmt::format("vip/{}", level));
        vip.ListOfFonts.push_back(LevelFont(level));
    }
    const bool atTable = manager.Tag == "GameplayManager";
    // Both table parts go under `parent` ahead of the screen, so that the opened screen covers
    // them.
    if (atTable) {
        AddTableButton(parent, vip);
        AddNotice(parent, vip);
    }
    AddScreen(parent, vip);
    const ScreenHeader header = GetScreenHeader(manager, parent);
    // Mind the crossed names: Header receives header.profile, and Profile receives header.header.
    vip.Header = header.profile;
    vip.Profile = header.header;
    return vip;
}

// Leaves the dimmer and the panel at alpha 0, so the popup shows nothing until VipPopup fades them
// in through Background and Container.
void VipPopupTemplate(Object& popup) {
    popup.Name = "VipPopup";
    popup.Stretched();
    VipPopup& vip = popup.Add<VipPopup>();

    Image& dimmer = Kit::AddImage(popup, "", {}, {0, 0});
    dimmer.Owner().Stretched(-200, 0);
    dimmer.Solid = dimmer.Crops = true;
    dimmer.Tint = Theme::Night.WithAlpha(0);
    Kit::MakeButton(dimmer.Owner(), "Close").ShowsState = false;
    dimmer.Owner().Get<TouchTarget>()->CatchesWhenClear = true;
    vip.Background = dimmer;

    Object& panel = Kit::AddPanel(popup, {0, -10}, {1080, 820});
    panel.Add<CanvasGroup>().Alpha = 0;
    vip.Container = panel;
    Kit::AddRibbon(panel, Kit::Hue::Gold, {0, 388}, 640).SetTerm("Vip.Title");

    Object& stripFrame = Kit::AddImage(panel, "vip/strip", {0, 170}, {900, 300}).Owner();
    ScrollView& strip = Kit::AddScrollView(stripFrame, ScrollView::Axis::Horizontal, {}, {860, 290});
    strip.Scrollable = false;
    constexpr float slot = 300;
    // Half the view is 430, so each level can be brought to the middle. Level 0 at 430 is centred
    // with no scroll; level 5 at 1930 is centred at the far end, where the content is 860 + 1500 =
    // 2360 wide. Level n therefore needs a scroll of 300 * n, or n / 5 of the range.
    strip.Content->SizeDelta = {860 + slot * (Levels - 1), 290};
    vip.VipPopupScrollrect = strip;
    for (int level = 0; level < Levels; ++level) {
        Object& badge = strip.Content->AddChild(fmt::format("Badge{}", level))
                            .Anchored(Anchor::Left)
                            .At(430 + slot * static_cast<float>(level), 0)
                            .Sized(260, 260);
        // The level in the middle of the strip stands out; its neighbours shrink and fade as they move off.
        badge.Add<ScrollrectScaling>();
        badge.Add<ScrollrectFade>();
        VipPopup::Badge& parts = vip.Badges[level];
        parts.VipBadge = badge;
        parts.Flag = Kit::AddImage(badge, fmt::format("vip/flag_{}", level), {0, -20}, {240, 240});
        parts.Sparks = Kit::AddImage(badge, fmt::format("vip/sparks_{}", level), {0, 6}, {280, 280});
        Kit::AddPulse(parts.Sparks->Owner(), {.strength = 0.06f, .seconds = 0.8f, .rest = 0.2f, .starts = true});
        parts.VipBadgeImg = Kit::AddImage(badge, fmt::format("vip/{}", level), {0, 10}, {190, 190});
        vip.ListOfVipBadges.emplace_back(fmt::format("vip/{}", level));
    }
    vip.StripButton = Kit::MakeButton(stripFrame, "VipPopupStrip");
    // Added after the scroll view and as large as the frame, so it lies over the badges at both
    // ends of the strip.
    Kit::AddImage(stripFrame, "vip/strip_edges", {}, {900, 300});

    Text& description = Kit::AddLabel(panel, Theme::Body, 34, {0, -32}, {900, 90});
    description.Style.wraps = true;
    description.Style.minSize = Theme::SmallestText;
    vip.DescText = description;

    Object& ends = panel.AddChild("Ends").At(0, -190).Sized(980, 140);
    vip.PreviousRankImage = Kit::AddImage(ends, "vip/0", {-420, 14}, {96, 96});
    vip.PreviousRankText = Kit::AddLabel(ends, Theme::Plain, 30, {-420, -50}, {140, 36});
    vip.CurrentRankImage = Kit::AddImage(ends, "vip/1", {420, 14}, {96, 96});
    vip.CurrentRankText = Kit::AddLabel(ends, Theme::Plain, 30, {420, -50}, {140, 36});
    ProgressBar& track = Kit::AddBar(ends, Theme::Gold, {0, 14}, 680);
    // AddBar supplies the track's objects with a plain ProgressBar, but this popup needs the
    // advancing kind. Its Bar and BarSize are copied across first and the plain component is then
    // destroyed, so that one component alone drives the bar; `track` must not be used after that.
    ProgressBarAdvance& bar = track.Owner().Add<ProgressBarAdvance>();
    bar.Bar = track.Bar;
    bar.BarSize = track.BarSize;
    bar.SpeedOfFill = 1;
    track.Destroy();
    vip.progressBar = bar;

    Text& held = Kit::AddLabel(panel, Theme::Golden, 44, {-200, -300}, {460, 56});
    Text& missing = Kit::AddLabel(panel, Theme::Quiet, 34, {250, -300}, {440, 48});
    // The popup and the bar share both labels, so text written through either reference appears in
    // the same place.
    vip.VipAndRankText = bar.ActualStateText = held;
    vip.VipToNextRankText = bar.ToNextStateText = missing;
}

}  // namespace Scenes
