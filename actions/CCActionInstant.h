// An action that acts at once: done from the start, its step is update(1). Inside a sequence it
// fires once, when its turn comes; run on its own it fires in the runner's first pass.
#pragma once

#include "actions/CCFiniteTimeAction.h"

#include <memory>

class CCActionInstant : public CCFiniteTimeAction {
public:
    bool isDone() const override { return true; }
    void step(float /*dt*/) override { update(1); }
    void update(float /*time*/) override {}
    std::shared_ptr<CCFiniteTimeAction> reverse() const override {
        return std::make_shared<CCActionInstant>();
    }
};
