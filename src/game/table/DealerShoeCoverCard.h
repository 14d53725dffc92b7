#pragma once

#include "engine/ui/Image.h"
#include "game/table/CardScriptable.h"

namespace Game {

/// The card back that shows in the shoe's mouth.
class DealerShoeCoverCard : public Component, public CardBacks {
public:
    explicit DealerShoeCoverCard(const CardBacks& backs) : CardBacks(backs) {}

    void SetCard() { Get<Image>()->Sprite = GetBackCardSprite(); }
    void OnStart() override { SetCard(); }
};

}  // namespace Game
