// The elastic eases: a decaying sine of period p (0.3 by default). They pass exactly 0 and 1 at
// the ends. A period of 0 would divide by zero; it becomes 0.45000002 (stored) at the first update
// strictly inside the run. The family shares this file: each member is a few lines.
#pragma once

#include "actions/CCActionEase.h"

#include <memory>

class CCEaseElastic : public CCActionEase {
public:
    static constexpr float DEFAULT_PERIOD = 0.3f;

    static std::shared_ptr<CCEaseElastic> create(Inner inner, float period = DEFAULT_PERIOD) {
        return make<CCEaseElastic>(std::move(inner), period);
    }
    bool initWithAction(Inner inner, float period = DEFAULT_PERIOD);

    std::shared_ptr<CCFiniteTimeAction> reverse() const override { return nullptr; }
    void setPeriod(float period) { m_fPeriod = period; }
    float getPeriod() const { return m_fPeriod; }

protected:
    // The period to use, after the replacement of 0.
    float period();

    float m_fPeriod = DEFAULT_PERIOD;
};

class CCEaseElasticIn : public CCEaseElastic {
public:
    static std::shared_ptr<CCEaseElasticIn> create(Inner inner, float period = DEFAULT_PERIOD) {
        return make<CCEaseElasticIn>(std::move(inner), period);
    }
    void update(float t) override;
    std::shared_ptr<CCFiniteTimeAction> reverse() const override;
};

class CCEaseElasticOut : public CCEaseElastic {
public:
    static std::shared_ptr<CCEaseElasticOut> create(Inner inner, float period = DEFAULT_PERIOD) {
        return make<CCEaseElasticOut>(std::move(inner), period);
    }
    void update(float t) override;
    std::shared_ptr<CCFiniteTimeAction> reverse() const override;
};

class CCEaseElasticInOut : public CCEaseElastic {
public:
    static std::shared_ptr<CCEaseElasticInOut> create(Inner inner, float period = DEFAULT_PERIOD) {
        return make<CCEaseElasticInOut>(std::move(inner), period);
    }
    void update(float t) override;
    std::shared_ptr<CCFiniteTimeAction> reverse() const override;
};
