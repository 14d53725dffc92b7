/*
 * Builds the player's header and finds the one that a full screen should show. The part builders
 * hang their objects on the bar's face and store references in the Profile, through which the
 * labels and pictures are reached later. GetScreenHeader returns the lobby's header where one has
 * been built; elsewhere it makes a hidden header on the first call and hands the same one to later
 * callers.
 */
#include "game/shell/LilPopup.h"
#include "game/shell/Profile.h"
#include "game/shell/SharedHeader.h"
#include "game/state/GameEconomy.h"
#include "scenes/menu/Menu.h"

namespace Scenes {
namespace {

constexpr float PillHeight = 96;

Object& AddBar(Object& parent) {
    Object& bar = Kit::AddImage(parent, "lobby/header", {}, {0, HeaderHeight}).Owner().Docked(Anchor::Top);
    bar.Name = "Header";
    bar.AnchorMin = Anchor::TopLeft;
    bar.AnchorMax = Anchor::TopRight;
    bar.Add<TouchTarget>();
    // The bar's shadow hangs below its face.
    constexpr float shadow = 30;
    // Of the bar's 150, an inset of 15 at both ends leaves a face of 120, and the shift up by 15
    // sets it against the top edge. All 30 for the shadow are then below it, and the contents are
    // centred on the visible part.
    return bar.AddChild("Face").Stretched(0, shadow / 2).At(0, shadow / 2);
}

void AddPlayer(Object& face, Profile& profile) {
    Object& avatar = face.AddChild("Avatar").Anchored(Anchor::Left).At(96, 0).Sized(120, 120);
    profile.Avatar = Kit::AddImage(avatar, "", {}, {102, 102});
    Kit::AddImage(avatar, "table/avatar_frame");

    Text& name = Kit::AddLabel(face, Theme::Plain, 42, {184, 0}, {440, 56});
    name.Owner().Docked(Anchor::Left);
    name.Style.align = Anchor::Left;
    // A long name is cut short before it gets hard to read.
    name.Style.minSize = 34;
    name.Style.truncates = true;
    profile.PlayerName = name;
}

void AddBalance(Object& face, Profile& profile) {
    Object& pill = Kit::AddImage(face, "kit/pill", {}, {460, PillHeight}).Owner();
    Kit::AddImage(pill, "icons/chip", {-212, 0}, {104, 104});
    profile.ChipText = Kit::AddLabel(pill, Theme::Golden, 60, {30, 2}, {340, 72});
    // A gain rises under the balance until it hangs from the header's edge, above the title of a screen.
    profile.ChipGainParent = pill.AddChild("ChipGains").At(30, -PillHeight / 2 - 42);
    // The function captures nothing, so it can be kept and called long after this builder has
    // returned.
    profile.GainLabel = [](Object& label) {
        label.At(0, -20).Sized(340, 56);
        Text& text = label.Add<Text>(TextStyle{.font = Theme::Golden, .size = 46, .minSize = Theme::SmallestText});
        text.Tint.a = 0;
        label.Add<LilPopup>();
    };
}

void AddVip(Object& face, Profile& profile) {
    Object& pill = Kit::AddImage(face, "kit/pill", {-260, 0}, {420, PillHeight}).Owner().Anchored(Anchor::Right);
    profile.VipImage = Kit::AddImage(pill, "", {-190, 0}, {116, 116});
    // The position in the list is the level, so the pictures have to be added in order from 0.
    for (int level = 0; level < GameEconomy::VipLevelCount; ++level) {
        profile.ListOfVipImage.emplace_back(fmt::format("vip/{}", level));
    }
    Text& points = Kit::AddLabel(pill, Theme::Plain, 42, {-116, 0}, {300, 88});
    // Pivoted on its left end, the text starts at -116 whatever its width, just past the badge,
    // which ends at -132.
    points.Owner().Pivot = Anchor::Left;
    points.Style.align = Anchor::Left;
    points.Style.lineSpacing = -10;
    profile.VipText = points;
}

}  // namespace

ScreenHeader GetScreenHeader(Object& manager, Object& parent) {
    // A Profile without a ChipText has no header built for it, and is passed over like a missing
    // one.
    if (Profile* lobby = manager.Get<Profile>(); lobby && lobby->ChipText) {
        // Climbs from the balance label to the ancestor directly under the given parent, which is
        // the whole header. The parent must therefore be the one the header was built under; with
        // another, the climb would go on to the topmost object.
        Object* header = &lobby->ChipText->Owner();
        while (header->Parent() && header->Parent() != &parent) header = header->Parent();
        header->GetOrAdd<SharedHeader>().Labels = *lobby;
        return {*header, *lobby, false};
    }
    if (Object* shared = parent.Find("TableHeader")) return {*shared, *shared->Get<Profile>(), true};
    Object& holder = parent.AddChild("TableHeader").Stretched();
    // The holder serves as parent and manager at once, so its Profile must be added before the
    // header is built, which fills that Profile.
    Profile& profile = holder.Add<Profile>();
    AddProfileHeader(holder, holder);
    holder.Add<CanvasGroup>().Alpha = 0;
    SharedHeader& shared = holder.Add<SharedHeader>();
    shared.Labels = profile;
    shared.ComesAlong = true;
    holder.SetActive(false);
    return {holder, profile, true};
}

void AddProfileHeader(Object& parent, Object& manager) {
    Profile& profile = *manager.Get<Profile>();
    Object& face = AddBar(parent);
    AddPlayer(face, profile);
    AddBalance(face, profile);
    AddVip(face, profile);
}

}  // namespace Scenes
