/*
 * Turns a linear share of time into an eased one. Eased settles both ends itself and passes only
 * shares strictly between 0 and 1 to Curve, which picks the formula. Nothing is kept between
 * calls.
 */
#include "platform/timing/Ease.h"

#include <cmath>

#include "platform/core/Math.h"

namespace {

// The overshoot of the back easings: about a tenth past the end.
constexpr float kBack = 1.70158f;

float OutBounce(float t) {
    constexpr float kScale = 7.5625f;
    constexpr float kSpan = 2.75f;
    // Four parabolas that meet at 1: at t = 1 / 2.75 the first gives 7.5625 / 7.5625 = 1, and the
    // later ones dip to 0.75, 0.9375 and 0.984375.
    if (t < 1 / kSpan) return kScale * t * t;
    if (t < 2 / kSpan) {
        t -= 1.5f / kSpan;
        return kScale * t * t + 0.75f;
    }
    if (t < 2.5f / kSpan) {
        t -= 2.25f / kSpan;
        return kScale * t * t + 0.9375f;
    }
    t -= 2.625f / kSpan;
    return kScale * t * t + 0.984375f;
}

float Curve(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            const float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::InQuart: return t * t * t * t;
        case Ease::InOutSine: return 0.5f * (1 - std::cos(kPi * t));
        // Comes only to about 0.999 as t nears 1; Eased supplies the exact end.
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
        case Ease::OutBack: {
            const float u = t - 1;
            return u * u * ((kBack + 1) * u + kBack) + 1;
        }
        case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

}  // namespace

// A NaN share fails the first comparison and gives 0.
float Eased(Ease ease, float share) {
    // The ends are pinned, so that a tween lands exactly on its target whatever the curve's rounding.
    if (!(share > 0)) return 0;
    if (share >= 1) return 1;
    return Curve(ease, share);
}
