#pragma once

#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace Game {

/// An image with a hole wherever a Mask lies, such as the tutorial's dark backdrop.
class CustomMaskUi : public Image {
public:
    using Image::Image;

    bool DrawsOutsideMasks() const override { return true; }
};

}  // namespace Game
