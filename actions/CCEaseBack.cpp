#include "actions/CCEaseBack.h"

void CCEaseBackIn::update(float t) { m_pInner->update(t * t * (2.70158f * t - 1.70158f)); }

std::shared_ptr<CCFiniteTimeAction> CCEaseBackIn::reverse() const {
    return CCEaseBackOut::create(reversedInner());
}

void CCEaseBackOut::update(float t) {
    const float u = t - 1;
    m_pInner->update(u * u * (2.70158f * u + 1.70158f) + 1);
}

std::shared_ptr<CCFiniteTimeAction> CCEaseBackOut::reverse() const {
    return CCEaseBackIn::create(reversedInner());
}

void CCEaseBackInOut::update(float t) {
    // The overshoot of In and Out times 1.525, so that each half overshoots as much as they do.
    const float u = t * 2;
    if (u < 1) {
        m_pInner->update(0.5f * u * u * (3.5949094f * u - 2.5949094f));
    } else {
        const float w = u - 2;
        m_pInner->update(0.5f * w * w * (3.5949094f * w + 2.5949094f) + 1);
    }
}
