// Waits: an interval whose updates do nothing.
#pragma once

#include "actions/CCActionInterval.h"

#include <memory>

class CCDelayTime : public CCActionInterval {
public:
    static std::shared_ptr<CCDelayTime> create(float d);

    void update(float /*time*/) override {}
    std::shared_ptr<CCFiniteTimeAction> reverse() const override { return create(m_fDuration); }
};
