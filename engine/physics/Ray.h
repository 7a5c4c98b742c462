// A half-line in world space: camera rays, pointer hit tests.
#pragma once

#include "engine/core/Math.h"

namespace eng {

struct Ray {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1}; // unit length

    Vec3 point(float distance) const { return origin + direction * distance; }
};

} // namespace eng
