// The back eases: they overshoot, going below 0 early (In) or above 1 late (Out). The family shares
// this file: each member is a few lines.
#pragma once

#include "actions/CCActionEase.h"

#include <memory>

class CCEaseBackIn : public CCActionEase {
public:
    static std::shared_ptr<CCEaseBackIn> create(Inner inner) { return make<CCEaseBackIn>(std::move(inner)); }
    void update(float t) override;
    std::shared_ptr<CCFiniteTimeAction> reverse() const override;
};

class CCEaseBackOut : public CCActionEase {
public:
    static std::shared_ptr<CCEaseBackOut> create(Inner inner) {
        return make<CCEaseBackOut>(std::move(inner));
    }
    void update(float t) override;
    std::shared_ptr<CCFiniteTimeAction> reverse() const override;
};

class CCEaseBackInOut : public CCActionEase {
public:
    static std::shared_ptr<CCEaseBackInOut> create(Inner inner) {
        return make<CCEaseBackInOut>(std::move(inner));
    }
    void update(float t) override;
    std::shared_ptr<CCFiniteTimeAction> reverse() const override { return create(reversedInner()); }
};
