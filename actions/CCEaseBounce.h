// The bounce eases, built on one helper: three bounces of decreasing height before the end. The
// family shares this file: each member is a few lines.
#pragma once

#include "actions/CCActionEase.h"

#include <memory>

// Common base of the bounce eases. It adds no update; the derived classes pick how bounceTime is
// applied.
class CCEaseBounce : public CCActionEase {
public:
    static std::shared_ptr<CCEaseBounce> create(Inner inner) { return make<CCEaseBounce>(std::move(inner)); }
    std::shared_ptr<CCFiniteTimeAction> reverse() const override { return create(reversedInner()); }

    // Runs from 0 at t = 0 to about 1 at t = 1; static because it depends on t alone.
    static float bounceTime(float t);
};

class CCEaseBounceIn : public CCEaseBounce {
public:
    static std::shared_ptr<CCEaseBounceIn> create(Inner inner) {
        return make<CCEaseBounceIn>(std::move(inner));
    }
    // The Out curve flipped in time and value, so the bounces come first: t = 0.5 gives 1 -
    // 0.765625 = 0.234375.
    void update(float t) override { m_pInner->update(1 - bounceTime(1 - t)); }
    std::shared_ptr<CCFiniteTimeAction> reverse() const override;
};

class CCEaseBounceOut : public CCEaseBounce {
public:
    static std::shared_ptr<CCEaseBounceOut> create(Inner inner) {
        return make<CCEaseBounceOut>(std::move(inner));
    }
    void update(float t) override { m_pInner->update(bounceTime(t)); }
    std::shared_ptr<CCFiniteTimeAction> reverse() const override;
};

class CCEaseBounceInOut : public CCEaseBounce {
public:
    static std::shared_ptr<CCEaseBounceInOut> create(Inner inner) {
        return make<CCEaseBounceInOut>(std::move(inner));
    }
    void update(float t) override;
    // The two halves mirror each other around 0.5, so the reverse keeps this ease and turns only
    // the inner action.
    std::shared_ptr<CCFiniteTimeAction> reverse() const override { return create(reversedInner()); }
};
