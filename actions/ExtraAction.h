// The empty partner that turns a single action into a two-action sequence or spawn: duration 0,
// done at once, and its step and update do nothing.
#pragma once

#include "actions/CCFiniteTimeAction.h"

#include <memory>

class ExtraAction : public CCFiniteTimeAction {
public:
    static std::shared_ptr<ExtraAction> createExtra() { return std::make_shared<ExtraAction>(); }

    void step(float /*dt*/) override {}
    void update(float /*time*/) override {}
    std::shared_ptr<CCFiniteTimeAction> reverse() const override { return createExtra(); }
};
