/*
 * Maps time through powers of 2 before updating the inner action; In and Out reverse into each
 * other.
 */
#include "actions/CCEaseExponential.h"

#include <cmath>

// The start is set to 0 because the formula would give 0.000977 - 0.001, slightly negative.
void CCEaseExponentialIn::update(float t) {
    // Not 1 at the end: the curve stops 0.001 short, as it always has.
    m_pInner->update(t == 0 ? 0 : std::pow(2.0f, 10 * (t - 1)) - 0.001f);
}

std::shared_ptr<CCFiniteTimeAction> CCEaseExponentialIn::reverse() const {
    return CCEaseExponentialOut::create(reversedInner());
}

void CCEaseExponentialOut::update(float t) { m_pInner->update(t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t)); }

std::shared_ptr<CCFiniteTimeAction> CCEaseExponentialOut::reverse() const {
    return CCEaseExponentialIn::create(reversedInner());
}

// Has no special ends: t = 0 gives about 0.0005 and t = 1 about 0.9995.
void CCEaseExponentialInOut::update(float t) {
    const float u = t * 2;
    if (u < 1)
        m_pInner->update(0.5f * std::pow(2.0f, 10 * (u - 1)));
    else
        m_pInner->update(0.5f * (2 - std::pow(2.0f, -10 * (u - 1))));
}

std::shared_ptr<CCFiniteTimeAction> CCEaseExponentialInOut::reverse() const {
    return create(reversedInner());
}
