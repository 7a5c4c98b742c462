/*
 * Shapes time with four parabolic arcs that peak at 1, then drives the inner action with the
 * result.
 */
#include "actions/CCEaseBounce.h"

float CCEaseBounce::bounceTime(float t) {
    // The thresholds are compared in double precision, the curve itself in float.
    const double d = t;
    if (d < 1 / 2.75) return 7.5625f * t * t;
    float u;
    float top;
    if (d < 2 / 2.75) {
        // u is the distance from the arc's centre, where the curve dips to top: t = 0.54545456
        // gives 0.75, and both ends of this arc reach about 1.
        u = t - 0.54545456f;
        top = 0.75f;
    } else if (d < 2.5 / 2.75) {
        u = t - 0.8181818f;
        top = 0.9375f;
    } else {
        u = t - 0.95454544f;
        top = 0.984375f;
    }
    return 7.5625f * u * u + top;
}

std::shared_ptr<CCFiniteTimeAction> CCEaseBounceIn::reverse() const {
    return CCEaseBounceOut::create(reversedInner());
}

std::shared_ptr<CCFiniteTimeAction> CCEaseBounceOut::reverse() const {
    return CCEaseBounceIn::create(reversedInner());
}

void CCEaseBounceInOut::update(float t) {
    if (t < 0.5f)
        m_pInner->update(0.5f * (1 - bounceTime(1 - t * 2)));
    else
        m_pInner->update(0.5f * bounceTime(t * 2 - 1) + 0.5f);
}
