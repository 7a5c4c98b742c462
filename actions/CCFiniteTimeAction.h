// An action with a known duration: what sequences, spawns and repeats are made of.
#pragma once

#include "actions/CCAction.h"

#include <memory>

class CCFiniteTimeAction : public CCAction {
public:
    float getDuration() const { return m_fDuration; }
    void setDuration(float duration) { m_fDuration = duration; }

    // A new action that plays the opposite way; null when there is none.
    virtual std::shared_ptr<CCFiniteTimeAction> reverse() const { return nullptr; }

protected:
    float m_fDuration = 0;
};
