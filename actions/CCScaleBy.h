// Scales its target (local scale, per axis) by factors over time; the end fields hold the factors.
#pragma once

#include "actions/CCScaleTo.h"

#include <memory>

class CCScaleBy : public CCScaleTo {
public:
    static std::shared_ptr<CCScaleBy> create(float duration, float s);
    static std::shared_ptr<CCScaleBy> create(float duration, eng::Vec3 s);
    static std::shared_ptr<CCScaleBy> create(float duration, float sx, float sy, float sz);

    void startWithTarget(eng::Object* target) override;
    std::shared_ptr<CCFiniteTimeAction> reverse() const override;
};
