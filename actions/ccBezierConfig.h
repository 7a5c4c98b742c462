// The end and the two control points of a cubic Bezier path.
#pragma once

#include "engine/core/Math.h"

struct ccBezierConfig {
    eng::Vec3 endPosition{0};
    eng::Vec3 controlPoint_1{0};
    eng::Vec3 controlPoint_2{0};
};
