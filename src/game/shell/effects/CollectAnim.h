#pragma once

#include "game/Prelude.h"

namespace Game {

class Profile;

/// The reward fly-out: icons burst from the button that paid, then gather on the counter that receives.
class CollectAnim : public Component {
public:
    enum class animPrefabs { Chips, Vip, ChipsAndVip, GoldLucky };

    static constexpr int UsualCount = 10;

    /// What a flight reports for each of its icons, as long as `owner` lives.
    struct Callbacks {
        Ref<const Tracked> owner = {};
        /// The burst is over and the icon turns towards its target.
        std::function<void()> turned = {};
        std::function<void(bool last)> landed = {};
    };

    /// The icons fly under its second child.
    Ref<Object> Canvas;
    std::vector<Template> ListOfChipsToAnim, ListVipToAnim, ListChipsAndVipToAnim, ListGoldLuckyToAnim;

    /// Flies `count` icons, each drawn at random from `templates`, without a sound. Either end may go meanwhile.
    void Fly(const std::vector<Template>& templates, const Object& from, const Object& to, int count,
             const Callbacks& callbacks);

    /// The claim of a reward: `count` icons fly from `from` to the header's balance, calling `turned` as each turns
    /// towards it; the last to land rings and refreshes the header. Nothing flies to a header without a balance.
    void FlyToHeader(const std::vector<Template>& templates, const Object& from, Profile& header, int count,
                     const Tracked& owner, std::function<void()> turned = {});

    /// Flies icons of one kind to the claim sound. `callback`, which may be empty, runs as each lands while `owner`
    /// lives. It also takes over the icons of earlier calls that are still in the air.
    void AnimateCollect(animPrefabs WhatToAnimate, const Object& From, const Object& To, const Tracked* owner,
                        std::function<void()> callback, int ObjectCount = UsualCount);

private:
    const std::vector<Template>& TemplatesOf(animPrefabs kind) const;
    Object& NewIcon(const Template& source, Vec2 position) const;
    static Routine Carry(Ref<Object> icon, Ref<const Object> to, Callbacks callbacks, bool last);

    Event<> CallBackOnComplete;
};

}  // namespace Game
