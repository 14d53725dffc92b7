/*
 * Enlarges the lobby card under the finger and scrolls the row by arrow. Each update looks up the
 * touched card, shrinks the former one if it differs and keeps the new one in hitGameobject.
 * Lifting the finger or leaving the cards shrinks the last one.
 */
#include "game/shell/HighlightCard.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/Stage.h"
#include "game/shell/TableCard.h"

namespace Game {

// The tag is tested on the hit object itself, not on its parents.
Object* HighlightCard::CardAt(Vec2 point) {
    const Stage stage(Stage::For::Touching);
    const Stage::Entry* hit = stage.Hit(point);
    Object* touched = hit ? &hit->component->Owner() : nullptr;
    return touched && touched->Tag == "TableCard" ? touched : nullptr;
}

void HighlightCard::OnUpdate() {
    if (!HighLightAnim) return;
    const Input& input = App::Current().Input;
    if (Object* card = input.IsTouching() ? CardAt(input.Pointer()) : nullptr) {
        if (hitGameobject && hitGameobject != card) hitGameobject->Get<TableCard>()->DeHighLight();
        hitGameobject = card;
        card->Get<TableCard>()->HighLight();
        return;
    }
    if (hitGameobject) hitGameobject->Get<TableCard>()->DeHighLight();
    hitGameobject = nullptr;
}

void HighlightCard::ScrollRectButtonLeft() {
    const float position = ScrollRect->Position();
    // From position 0.5 the default share of 0.25 asks for 0.25; at the row's start nothing
    // happens.
    if (position > 0) ScrollRect->ScrollTo(position - ScrollRectPosMove, 0.2f);
}

void HighlightCard::ScrollRectButtonRight() {
    const float position = ScrollRect->Position();
    if (position < 1) ScrollRect->ScrollTo(position + ScrollRectPosMove, 0.2f);
}

}  // namespace Game
