/*
 * Eases along parts of a sine wave: In and Out use a quarter turn, InOut half a turn.
 */
#include "actions/CCEaseSine.h"

#include <cmath>

namespace {
constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;
} // namespace

// One minus the cosine starts flat: t = 0.5 gives about 0.293.
void CCEaseSineIn::update(float t) { m_pInner->update(1 - std::cos(t * kHalfPi)); }

std::shared_ptr<CCFiniteTimeAction> CCEaseSineIn::reverse() const {
    return CCEaseSineOut::create(reversedInner());
}

void CCEaseSineOut::update(float t) { m_pInner->update(std::sin(t * kHalfPi)); }

std::shared_ptr<CCFiniteTimeAction> CCEaseSineOut::reverse() const {
    return CCEaseSineIn::create(reversedInner());
}

// The cosine falls from 1 to -1, which the scaling turns into 0 to 1.
void CCEaseSineInOut::update(float t) { m_pInner->update(-0.5f * (std::cos(kPi * t) - 1)); }

std::shared_ptr<CCFiniteTimeAction> CCEaseSineInOut::reverse() const { return create(reversedInner()); }
