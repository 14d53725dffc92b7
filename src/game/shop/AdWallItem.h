#pragma once

#include "game/Prelude.h"

namespace Game {

class AdWall;

/// One slot of the ad wall: its reward, lit while it is the next to pay.
class AdWallItem : public Component {
public:
    Ref<AdWall> AdWallScript;
    Ref<Text> RewardText;
    Ref<Image> ChipIcon;
    /// While waiting, and while next.
    std::vector<Sprite> ChipIconSprites;
    /// Tinted by the slot's state.
    Ref<Image> Bg, Light;

    void Set(int index);

private:
    bool IsActive() const;

    int Index = -1;
};

}  // namespace Game
