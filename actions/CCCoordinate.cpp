/*
 * Reads and writes a transform in the chosen space for actions that keep a start value and apply a
 * growing offset to it. movePosition compares the position it last recorded with the present one
 * to find what others did in between.
 */
#include "actions/CCCoordinate.h"

namespace cccoordinate {

namespace {
bool known(CCCoordinate coord) {
    return coord == CCCoordinate::Local || coord == CCCoordinate::World || coord == CCCoordinate::Transform;
}
} // namespace

eng::Vec3 readPosition(const eng::Object& target, CCCoordinate coord) {
    const eng::Transform& t = target.transform();
    switch (coord) {
    case CCCoordinate::Local:
    case CCCoordinate::Transform:
        return t.localPosition();
    case CCCoordinate::World:
        return t.position();
    }
    return eng::Vec3(0);
}

eng::Vec3 readAngles(const eng::Object& target, CCCoordinate coord) {
    const eng::Transform& t = target.transform();
    switch (coord) {
    case CCCoordinate::Local:
    case CCCoordinate::Transform:
        return t.localEulerAngles();
    case CCCoordinate::World:
        return t.eulerAngles();
    }
    return eng::Vec3(0);
}

void writeAngles(eng::Object& target, CCCoordinate coord, eng::Vec3 start, eng::Vec3 offset) {
    eng::Transform& t = target.transform();
    switch (coord) {
    case CCCoordinate::Local:
        t.setLocalEulerAngles(start + offset);
        break;
    case CCCoordinate::World:
        t.setEulerAngles(start + offset);
        break;
    case CCCoordinate::Transform:
        // The offset is the whole turn since the start, so without this reset it would pile up at
        // each update.
        t.setLocalEulerAngles(start);
        t.rotate(offset);
        break;
    }
}

void movePosition(eng::Object& target, CCCoordinate coord, eng::Vec3& start, eng::Vec3& previous,
                  eng::Vec3 offset) {
    // Leaves start and previous alone as well.
    if (!known(coord)) return;
    eng::Transform& t = target.transform();
    // If the last write left 5 and the target is now at 7, start moves by 2.
    start += readPosition(target, coord) - previous;
    switch (coord) {
    case CCCoordinate::Local:
        t.setLocalPosition(start + offset);
        break;
    case CCCoordinate::World:
        t.setPosition(start + offset);
        break;
    case CCCoordinate::Transform:
        t.setLocalPosition(start);
        t.translate(offset);
        break;
    }
    // Read back, because under Transform the result also depends on the object's axes.
    previous = readPosition(target, coord);
}

} // namespace cccoordinate
