#include "engine/motion/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float Overshoot = 1.70158f;  // swings a tenth past the end

float Back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

}  // namespace

float Linear(float t) {
    return t;
}

float InQuad(float t) {
    return t * t;
}

float OutQuad(float t) {
    return 1 - InQuad(1 - t);
}

float InOutQuad(float t) {
    return t < 0.5f ? InQuad(2 * t) / 2 : 1 - InQuad(2 - 2 * t) / 2;
}

float OutCubic(float t) {
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

float InOutSine(float t) {
    return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
}

float InBack(float t) {
    return Back(t, Overshoot);
}

float OutBack(float t) {
    return 1 - InBack(1 - t);
}

float InOutBack(float t) {
    constexpr float perHalf = Overshoot * 1.525f;  // each half covers half the way, yet swings as far
    return t < 0.5f ? Back(2 * t, perHalf) / 2 : 1 - Back(2 - 2 * t, perHalf) / 2;
}

}  // namespace Engine
