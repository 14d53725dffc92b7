#pragma once

#include "game/shell/widgets/ScrollrectItem.h"

namespace Game {

/// Shrinks its object as it leaves the centre of the list, and hides it once it is below half its size.
class ScrollrectScaling : public ScrollrectItem {
public:
    void OnLateUpdate() override;
};

}  // namespace Game
