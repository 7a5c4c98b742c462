// The sine eases. The family shares this file: each member is a few lines.
#pragma once

#include "actions/CCActionEase.h"

#include <memory>

// Starts slowly and is fastest at the end. Its reverse is Out, the same curve run backwards.
class CCEaseSineIn : public CCActionEase {
public:
    static std::shared_ptr<CCEaseSineIn> create(Inner inner) { return make<CCEaseSineIn>(std::move(inner)); }
    void update(float t) override;
    std::shared_ptr<CCFiniteTimeAction> reverse() const override;
};

// Starts at full speed and slows to a stop: t = 0.5 gives about 0.707.
class CCEaseSineOut : public CCActionEase {
public:
    static std::shared_ptr<CCEaseSineOut> create(Inner inner) {
        return make<CCEaseSineOut>(std::move(inner));
    }
    void update(float t) override;
    std::shared_ptr<CCFiniteTimeAction> reverse() const override;
};

// Slow at both ends and fastest in the middle; being symmetric, it reverses into itself around the
// reversed inner action.
class CCEaseSineInOut : public CCActionEase {
public:
    static std::shared_ptr<CCEaseSineInOut> create(Inner inner) {
        return make<CCEaseSineInOut>(std::move(inner));
    }
    void update(float t) override;
    std::shared_ptr<CCFiniteTimeAction> reverse() const override;
};
