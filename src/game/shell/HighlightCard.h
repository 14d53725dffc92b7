#pragma once

#include "game/Prelude.h"

namespace Game {

/// The lobby's row of table cards: the card under the finger grows, and two arrows scroll the row.
class HighlightCard : public Component {
public:
    bool HighLightAnim = true;
    /// The card that is enlarged now.
    Ref<Object> hitGameobject;
    Ref<ScrollView> ScrollRect;
    /// How far an arrow scrolls, as a share of the row's whole travel.
    float ScrollRectPosMove = 0.25f;
    /// Each carries a TableCard.
    std::vector<Ref<Object>> TableCards;

    void ScrollRectButtonLeft();
    void ScrollRectButtonRight();

    void OnUpdate() override;

private:
    /// The card that a touch at `point` would reach, or null.
    static Object* CardAt(Vec2 point);
};

}  // namespace Game
