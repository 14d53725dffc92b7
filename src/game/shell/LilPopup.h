#pragma once

#include "engine/text/Text.h"
#include "game/Prelude.h"

namespace Game {

/// A small label that floats up into view and is gone. Its object carries the Text.
class LilPopup : public Component {
public:
    void SetPopup(const std::string& txtToShow) {
        Get<Text>()->Set(txtToShow).Fade(1, 0.4f);
        Owner().LocalMoveY(10, 1).Then(this, [this] { Owner().Destroy(); });
    }
};

}  // namespace Game
