// The space a transform action reads and writes its positions and angles in. Transform reads the
// local values and writes by setting the local value back to the start, then moving (or turning)
// the object by the current offset along (about) its own axes. Any other value reads and writes
// nothing.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

enum class CCCoordinate : int { Local = 0, World = 1, Transform = 2 };

namespace cccoordinate {

eng::Vec3 readPosition(const eng::Object& target, CCCoordinate coord);
eng::Vec3 readAngles(const eng::Object& target, CCCoordinate coord);
void writeAngles(eng::Object& target, CCCoordinate coord, eng::Vec3 start, eng::Vec3 offset);

// The update shared by moves, jumps and paths: keeps what others moved the target by since the last
// update (so that two moves on one object add up), writes start + offset and records the result.
void movePosition(eng::Object& target, CCCoordinate coord, eng::Vec3& start, eng::Vec3& previous,
                  eng::Vec3 offset);

} // namespace cccoordinate
