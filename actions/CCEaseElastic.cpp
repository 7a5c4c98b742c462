/*
 * Drives the inner action with a sine wave whose swing grows (In), fades (Out) or does both
 * (InOut). The period is set at creation, may be changed later, and is read through period() at
 * each update between the ends.
 */
#include "actions/CCEaseElastic.h"

#include <cmath>

namespace {
constexpr float kTwoPi = 6.2831855f;
constexpr float kZeroPeriod = 0.3f * 1.5f; // 0.45000002
} // namespace

bool CCEaseElastic::initWithAction(Inner inner, float period) {
    CCActionEase::initWithAction(std::move(inner));
    m_fPeriod = period;
    return true;
}

float CCEaseElastic::period() {
    if (m_fPeriod == 0) m_fPeriod = kZeroPeriod;
    return m_fPeriod;
}

void CCEaseElasticIn::update(float t) {
    // The ends skip the formula, which only comes near them: with p = 0.3, t = 0 would give about
    // -0.0005.
    if (t == 0 || t == 1) {
        m_pInner->update(t);
        return;
    }
    const float p = period();
    // A quarter period of shift puts the sine at -1 when t is 1, so the curve arrives at 1.
    const float s = p / 4;
    m_pInner->update(-(std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1 - s) * kTwoPi / p)));
}

std::shared_ptr<CCFiniteTimeAction> CCEaseElasticIn::reverse() const {
    // Hands over the stored period as it is; a 0 is replaced later by the new action itself.
    return CCEaseElasticOut::create(reversedInner(), m_fPeriod);
}

void CCEaseElasticOut::update(float t) {
    if (t == 0 || t == 1) {
        m_pInner->update(t);
        return;
    }
    const float p = period();
    const float s = p / 4;
    m_pInner->update(std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / p) + 1);
}

std::shared_ptr<CCFiniteTimeAction> CCEaseElasticOut::reverse() const {
    return CCEaseElasticIn::create(reversedInner(), m_fPeriod);
}

void CCEaseElasticInOut::update(float t) {
    if (t == 0 || t == 1) {
        m_pInner->update(t);
        return;
    }
    const float p = period();
    const float s = p / 4;
    // u runs from -1 to 1. Both halves give 0.5 at u = 0, so they join without a jump.
    const float u = t * 2 - 1;
    if (u < 0)
        m_pInner->update(-0.5f * std::pow(2.0f, 10 * u) * std::sin((u - s) * kTwoPi / p));
    else
        m_pInner->update(std::pow(2.0f, -10 * u) * std::sin((u - s) * kTwoPi / p) * 0.5f + 1);
}

std::shared_ptr<CCFiniteTimeAction> CCEaseElasticInOut::reverse() const {
    return create(reversedInner(), m_fPeriod);
}
