/*
 * Launches one routine per icon: each icon bursts to a random spot, gathers on the target, reports
 * through its callbacks and is destroyed. The two public claims differ in who is told: one invokes
 * a shared event at every landing, the other refreshes the header at the last.
 */
#include "game/shell/effects/CollectAnim.h"

#include "engine/text/Text.h"

#include "game/shell/Profile.h"
#include "game/shell/SoundManager.h"

namespace Game {
namespace {

constexpr float BurstReach = WorldUnit;
constexpr float BurstSeconds = 0.8f;
constexpr float GatherSeconds = 0.4f;
constexpr size_t IconLayer = 1;

Vec2 BurstOffset() {
    return {Chance().Between(-BurstReach, BurstReach), Chance().Between(-BurstReach, BurstReach)};
}

}  // namespace

void CollectAnim::Fly(const std::vector<Template>& templates, const Object& from, const Object& to, int count,
                      const Callbacks& callbacks) {
    if (templates.empty()) return;
    for (int number = 1; number <= count; ++number) {
        Object& icon = NewIcon(Chance().OneOf(templates), from.WorldPosition());
        // All icons fly for the same time, so the one launched last stands for the end: with a
        // count of 10, number 10 carries the flag. A count of zero launches nothing.
        Start(Carry(icon, to, callbacks, number == count));
    }
}

void CollectAnim::AnimateCollect(animPrefabs WhatToAnimate, const Object& From, const Object& To, const Tracked* owner,
                                 std::function<void()> callback, int ObjectCount) {
    // Icons already in the air invoke this same event when they land, so replacing its listener
    // redirects them as well.
    CallBackOnComplete.RemoveAll();
    if (callback) CallBackOnComplete.Add(owner, std::move(callback));
    SoundManager::Instance->Claim();
    Fly(TemplatesOf(WhatToAnimate), From, To, ObjectCount,
        {.owner = this, .landed = [this](bool) { CallBackOnComplete.Invoke(); }});
}

void CollectAnim::FlyToHeader(const std::vector<Template>& templates, const Object& from, Profile& header, int count,
                              const Tracked& owner, std::function<void()> turned) {
    if (count <= 0 || !header.ChipText) return;
    // The lambda keeps its own reference to the header and tests it on landing, since the header
    // may be gone by then.
    Fly(templates, from, header.ChipText->Owner(), count,
        {.owner = &owner, .turned = std::move(turned), .landed = [header = Ref(header)](bool last) {
             if (!last) return;
             SoundManager::Instance->ChipMove();
             if (header) header->SetChipsAndVip(true, true);
         }});
}

const std::vector<Template>& CollectAnim::TemplatesOf(animPrefabs kind) const {
    switch (kind) {
        case animPrefabs::Chips: break;
        case animPrefabs::Vip: return ListVipToAnim;
        case animPrefabs::ChipsAndVip: return ListChipsAndVipToAnim;
        case animPrefabs::GoldLucky: return ListGoldLuckyToAnim;
    }
    // Plain chips end up here, and so would a value the switch does not list.
    return ListOfChipsToAnim;
}

Object& CollectAnim::NewIcon(const Template& source, Vec2 position) const {
    // Without a template the icon flies unseen, so that no callback is lost.
    Object& icon = Canvas->Child(IconLayer).Instantiate(source ? source : [](Object&) {});
    // SharedHeader::OnLateUpdate searches for this exact name to hold back its refresh; the two
    // must change together.
    icon.Name = "ChipToAnimate";
    icon.Scale = {1, 1};
    icon.Rotation = 0;
    icon.SetWorldPosition(position);
    return icon;
}

Routine CollectAnim::Carry(Ref<Object> icon, Ref<const Object> to, Callbacks callbacks, bool last) {
    // Remembered before the first wait, so that the icon still has somewhere to go if the target
    // dies during the burst.
    const Vec2 lastSeen = to->WorldPosition();
    co_await icon->WorldMove(icon->WorldPosition() + BurstOffset(), BurstSeconds);
    if (!icon.IsAlive()) co_return;

    const Tween gathering = icon->WorldMove(to ? to->WorldPosition() : lastSeen, GatherSeconds);
    // Called once the second move has been created and before it is awaited, so it marks the turn
    // and not the landing.
    if (callbacks.turned && callbacks.owner.IsAlive()) callbacks.turned();
    co_await gathering;
    if (!icon.IsAlive()) co_return;

    if (callbacks.landed && callbacks.owner.IsAlive()) callbacks.landed(last);
    icon->Destroy();
}

}  // namespace Game
