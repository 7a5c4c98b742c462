// Plays an interval action at another rate: each step advances the inner action by dt x speed.
#pragma once

#include "actions/CCAction.h"
#include "actions/CCActionInterval.h"

#include <memory>

class CCSpeed : public CCAction {
public:
    // Null for a missing action.
    static std::shared_ptr<CCSpeed> create(std::shared_ptr<CCActionInterval> action, float speed);
    bool initWithAction(std::shared_ptr<CCActionInterval> action, float speed);

    bool isDone() const override { return m_pInnerAction->isDone(); }
    void startWithTarget(eng::Object* target) override;
    void stop() override;
    void step(float dt) override { m_pInnerAction->step(dt * m_fSpeed); }
    // A speed action of the reversed inner action; null when that cannot be reversed.
    virtual std::shared_ptr<CCSpeed> reverse() const;

    float getSpeed() const { return m_fSpeed; }
    void setSpeed(float speed) { m_fSpeed = speed; }
    void setInnerAction(std::shared_ptr<CCActionInterval> action);
    std::shared_ptr<CCActionInterval> getInnerAction() const { return m_pInnerAction; }

private:
    float m_fSpeed = 1;
    std::shared_ptr<CCActionInterval> m_pInnerAction;
};
