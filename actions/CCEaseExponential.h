// The exponential eases (powers of 2). The family shares this file: each member is a few lines.
#pragma once

#include "actions/CCActionEase.h"

#include <memory>

// Starts slowly, the power doubling with every tenth of the run: t = 0.5 gives 0.03125 - 0.001 =
// 0.03025.
class CCEaseExponentialIn : public CCActionEase {
public:
    static std::shared_ptr<CCEaseExponentialIn> create(Inner inner) {
        return make<CCEaseExponentialIn>(std::move(inner));
    }
    void update(float t) override;
    std::shared_ptr<CCFiniteTimeAction> reverse() const override;
};

// Starts fast and settles: t = 0.5 already gives 1 - 0.03125 = 0.96875. The end is set to exactly
// 1, which the power alone would miss.
class CCEaseExponentialOut : public CCActionEase {
public:
    static std::shared_ptr<CCEaseExponentialOut> create(Inner inner) {
        return make<CCEaseExponentialOut>(std::move(inner));
    }
    void update(float t) override;
    std::shared_ptr<CCFiniteTimeAction> reverse() const override;
};

// In for the first half, Out for the second, meeting at 0.5 when t = 0.5.
class CCEaseExponentialInOut : public CCActionEase {
public:
    static std::shared_ptr<CCEaseExponentialInOut> create(Inner inner) {
        return make<CCEaseExponentialInOut>(std::move(inner));
    }
    void update(float t) override;
    std::shared_ptr<CCFiniteTimeAction> reverse() const override;
};
