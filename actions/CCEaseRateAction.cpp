/*
 * Bends time with a power set by the rate, then updates the inner action. Reversing wraps the
 * reversed inner action and, except for InOut, inverts the rate.
 */
#include "actions/CCEaseRateAction.h"

#include <cmath>

std::shared_ptr<CCEaseRateAction> CCEaseRateAction::create(Inner inner, float rate) {
    return make<CCEaseRateAction>(std::move(inner), rate);
}

bool CCEaseRateAction::initWithAction(Inner inner, float rate) {
    CCActionEase::initWithAction(std::move(inner));
    m_fRate = rate;
    return true;
}

std::shared_ptr<CCFiniteTimeAction> CCEaseRateAction::reverse() const {
    return create(reversedInner(), inverseRate());
}

// With rate 2, t = 0.5 gives 0.25, a slow start.
void CCEaseIn::update(float t) { m_pInner->update(std::pow(t, m_fRate)); }

std::shared_ptr<CCFiniteTimeAction> CCEaseIn::reverse() const {
    return create(reversedInner(), inverseRate());
}

void CCEaseOut::update(float t) { m_pInner->update(std::pow(t, inverseRate())); }

// Out inverts its rate again in update, so the reverse of rate 2 plays t^2.
std::shared_ptr<CCFiniteTimeAction> CCEaseOut::reverse() const {
    return create(reversedInner(), inverseRate());
}

void CCEaseInOut::update(float t) {
    const float u = t * 2;
    if (u < 1)
        m_pInner->update(0.5f * std::pow(u, m_fRate));
    else
        m_pInner->update(1.0f - 0.5f * std::pow(2.0f - u, m_fRate));
}

// The halves mirror each other (rate 2 gives 0.125 at t = 0.25 and 0.875 at 0.75), so the rate
// stays.
std::shared_ptr<CCFiniteTimeAction> CCEaseInOut::reverse() const { return create(reversedInner(), m_fRate); }
