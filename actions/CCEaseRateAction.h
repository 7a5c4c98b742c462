// The rate eases: a plain rate holder and the power curves In (t^r), Out (t^(1/r)) and InOut.
// The family shares this file: each member is a few lines.
#pragma once

#include "actions/CCActionEase.h"

#include <memory>

class CCEaseRateAction : public CCActionEase {
public:
    static std::shared_ptr<CCEaseRateAction> create(Inner inner, float rate);
    bool initWithAction(Inner inner, float rate);

    std::shared_ptr<CCFiniteTimeAction> reverse() const override;
    void setRate(float rate) { m_fRate = rate; }
    float getRate() const { return m_fRate; }

protected:
    // 1/r for the reverses and for Out; a rate of 0 counts as 1 rather than dividing by zero.
    float inverseRate() const { return m_fRate == 0 ? 1 : 1 / m_fRate; }

    float m_fRate = 1;
};

class CCEaseIn : public CCEaseRateAction {
public:
    static std::shared_ptr<CCEaseIn> create(Inner inner, float rate) {
        return make<CCEaseIn>(std::move(inner), rate);
    }
    void update(float t) override;
    std::shared_ptr<CCFiniteTimeAction> reverse() const override;
};

class CCEaseOut : public CCEaseRateAction {
public:
    static std::shared_ptr<CCEaseOut> create(Inner inner, float rate) {
        return make<CCEaseOut>(std::move(inner), rate);
    }
    void update(float t) override;
    std::shared_ptr<CCFiniteTimeAction> reverse() const override;
};

class CCEaseInOut : public CCEaseRateAction {
public:
    static std::shared_ptr<CCEaseInOut> create(Inner inner, float rate) {
        return make<CCEaseInOut>(std::move(inner), rate);
    }
    void update(float t) override;
    std::shared_ptr<CCFiniteTimeAction> reverse() const override;
};
