// Plays its inner action over and over until a stop operation or the loss of its target; a frame
// that crosses the end of a repetition carries the excess time into the next one.
#pragma once

#include "actions/CCActionInterval.h"

#include <memory>

class CCRepeatForever : public CCActionInterval {
public:
    // Null for a missing action.
    static std::shared_ptr<CCRepeatForever> create(std::shared_ptr<CCActionInterval> action);
    bool initWithAction(std::shared_ptr<CCActionInterval> action);

    bool isDone() const override { return false; }
    void startWithTarget(eng::Object* target) override;
    void step(float dt) override;
    std::shared_ptr<CCFiniteTimeAction> reverse() const override;

    void setInnerAction(std::shared_ptr<CCActionInterval> action);
    std::shared_ptr<CCActionInterval> getInnerAction() const { return m_pInnerAction; }

private:
    std::shared_ptr<CCActionInterval> m_pInnerAction;
};
