// Base of the eases: wraps an interval action and reshapes its time. The ease is what the runner
// steps; each update passes f(t) to the inner action, which is only started, updated and stopped.
// The duration is the inner action's, copied when the ease is made.
#pragma once

#include "actions/CCActionInterval.h"

#include <memory>

class CCActionEase : public CCActionInterval {
public:
    using Inner = std::shared_ptr<CCActionInterval>;

    // Null for a missing inner action.
    static std::shared_ptr<CCActionEase> create(Inner inner) { return make<CCActionEase>(std::move(inner)); }
    bool initWithAction(Inner inner);

    void startWithTarget(eng::Object* target) override;
    void stop() override;
    void update(float t) override { m_pInner->update(t); }
    std::shared_ptr<CCFiniteTimeAction> reverse() const override;
    virtual Inner getInnerAction() const { return m_pInner; }

protected:
    // An ease of type E around inner (null when there is none), set up by its initWithAction.
    template <class E, class... Args>
    static std::shared_ptr<E> make(Inner inner, Args... args) {
        if (!inner) return nullptr;
        auto ease = std::make_shared<E>();
        ease->initWithAction(std::move(inner), args...);
        return ease;
    }
    // The inner action's reverse, when it is an interval; null otherwise.
    Inner reversedInner() const;

    Inner m_pInner;
};
