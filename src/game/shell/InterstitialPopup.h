#pragma once

#include "game/Prelude.h"

namespace Game {

/// The chip bonus after an interstitial advertisement. It has no template yet.
class InterstitialPopup : public Component {
public:
    Ref<Object> ParentObject;
    /// The scene's manager object.
    Ref<Object> Profile;

    void SetUp() {}
};

}  // namespace Game
