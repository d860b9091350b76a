/*
 * Maps time to progress with powers, a cosine and a cubic. The out and in-out shapes are made by
 * mirroring the in shape, and eased settles both ends itself, so the helpers get only times
 * strictly between 0 and 1.
 */
#include "engine/anim/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace engine {
namespace {

float in(float t, float power) { return std::pow(t, power); }
float out(float t, float power) { return 1.f - in(1.f - t, power); }
// At power 2, 0.25 gives 0.5 * 0.25 = 0.125, and 0.75 gives 0.5 * (1 + 0.75) = 0.875.
float inOut(float t, float power) {
    return 0.5f * (t < 0.5f ? in(2.f * t, power) : 1.f + out(2.f * t - 1.f, power));
}

float overshooting(float t) {
    constexpr float kPull = 1.7f;  // overshoots by a tenth
    const float left = t - 1.f;
    return 1.f + left * left * ((kPull + 1.f) * left + kPull);
}

}  // namespace

float eased(Ease ease, float t) {
    if (!(t > 0.f && t < 1.f)) return clamp01(t);
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return in(t, 2.f);
        case Ease::OutQuad: return out(t, 2.f);
        case Ease::InOutQuad: return inOut(t, 2.f);
        case Ease::OutCubic: return out(t, 3.f);
        case Ease::InOutQuart: return inOut(t, 4.f);
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(kPi * t);
        case Ease::OutBack: return overshooting(t);
    }
    return t;
}

}  // namespace engine
