#pragma once

#include "engine/core/Component.h"

namespace Engine {

/// Marks its object's area, which images that draw outside masks leave open.
class Mask : public Component {
public:
    enum class Form { Ellipse, Rectangle };

    Form Shape = Form::Ellipse;
};

}  // namespace Engine
