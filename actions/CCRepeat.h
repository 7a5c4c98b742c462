// Plays its inner action a number of times, restarting it at each repetition boundary.
#pragma once

#include "actions/CCActionInterval.h"

#include <memory>

class CCRepeat : public CCActionInterval {
public:
    // Null for a missing action. Zero or fewer times is done at once.
    static std::shared_ptr<CCRepeat> create(std::shared_ptr<CCFiniteTimeAction> action, int times);
    bool initWithAction(std::shared_ptr<CCFiniteTimeAction> action, int times);

    bool isDone() const override { return m_uTotal >= m_uTimes; }
    void startWithTarget(eng::Object* target) override;
    void stop() override;
    void update(float t) override;
    std::shared_ptr<CCFiniteTimeAction> reverse() const override;

    void setInnerAction(std::shared_ptr<CCFiniteTimeAction> action);
    std::shared_ptr<CCFiniteTimeAction> getInnerAction() const { return m_pInnerAction; }

private:
    // The inner action's share of the whole, in normalised time.
    float share() const { return m_pInnerAction->getDuration() / m_fDuration; }
    void restartInner();
    void playAllAtOnce();
    void finish();

    int m_uTimes = 0;
    int m_uTotal = 0;
    float m_fNextDt = 0; // normalised time at which the current repetition ends
    bool m_bActionInstant = false;
    std::shared_ptr<CCFiniteTimeAction> m_pInnerAction;
};
