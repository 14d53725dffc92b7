#pragma once

#include "game/shell/widgets/ScrollrectItem.h"

namespace Game {

/// Fades its object's canvas group as it leaves the centre of the list.
class ScrollrectFade : public ScrollrectItem {
public:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    Ref<CanvasGroup> canvasGroup;
};

}  // namespace Game
