#pragma once

#include "engine/ui/Sprite.h"
#include "game/Prelude.h"

namespace Game {

/// The icon at the table that shows which lucky wheel can be spun now: bronze, else silver, else gold.
class LuckyReminderGameplay : public Component {
public:
    static constexpr float RestY = -130, HiddenY = -250, SlideSeconds = 0.25f;

    Ref<Image> LuckyReminderTypeImg;
    /// 0 the bronze wheel is free, 1 the silver wheel is, 2 neither (the gold wheel).
    std::vector<Sprite> ListOfLuckyReminderType;
    /// The picture shown now; -1 until the first choice.
    int ActualType = -1;

    void LuckyReminder();
    void OnUpdate() override { LuckyReminder(); }

private:
    void ChangeType(int type);
};

}  // namespace Game
