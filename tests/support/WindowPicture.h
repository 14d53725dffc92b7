#pragma once

#include <optional>
#include <string>

#include "platform/Graphics.h"

namespace Testing {

/// What the X window of that id shows now, opaque; nothing if it is not shown.
std::optional<Platform::Picture> WindowPicture(const std::string& window);

/// How far apart two pictures of one size are: the mean difference of their colour channels, from 0 to 255.
double Distance(const Platform::Picture& one, const Platform::Picture& other);

}  // namespace Testing
