#pragma once

#include "game/Prelude.h"

namespace Game {

/// The header with the player's chips, VIP points and level, name and avatar. A scene may carry one without any
/// of its labels, as the table does, and then refreshing it does nothing.
class Profile : public Component {
public:
    /// Chips that fly to the balance in the lobby land on it.
    Ref<Text> ChipText;
    /// The points, and the level's name below them.
    Ref<Text> VipText;
    Ref<Text> PlayerName;
    Ref<Image> VipImage;
    /// By VIP level.
    std::vector<Sprite> ListOfVipImage;
    Ref<Image> Avatar;
    /// Optional: what a reward added to the chips rises here, below the balance, on a label made from
    /// `GainLabel`, which carries a LilPopup.
    Ref<Object> ChipGainParent;
    Template GainLabel;

    /// Call after the chips or VIP points change; each flag pulses its label. In the lobby it also relights the
    /// table cards.
    void SetChipsAndVip(bool chipsAnim, bool vipAnim);
    /// The save holds other chips or VIP points than the labels show.
    bool Behind() const;
    void SetName();
    void SetAvatar();

    void OnStart() override;

private:
    void Pulse(const Ref<Text>& label);
    void ShowGain(int64_t chips);

    /// What the labels show.
    std::optional<int64_t> chipsShown;
    int64_t vipShown = 0;
};

}  // namespace Game
