#pragma once

namespace Engine {

/// Maps the elapsed part of a tween (0 to 1) to the part of the way it has come.
using Easing = float (*)(float);

float Linear(float t);
float InQuad(float t);
float OutQuad(float t);
float InOutQuad(float t);
float OutCubic(float t);
float InOutSine(float t);
float InBack(float t);
float OutBack(float t);
float InOutBack(float t);

}  // namespace Engine
