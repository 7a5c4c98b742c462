// A character controller: an upright capsule collider that moves its object and stops at obstacles.
// `height` is the whole length, caps included (below twice `radius` it is a sphere); both scale as a
// sphere's radius does. It casts rays and takes part in trigger contacts like any collider. Obstacles
// are the solid colliders that take part (Collider::takesPart), outside its own object and children.
#pragma once

#include "engine/physics/Collider.h"

#include <vector>

namespace eng {

class CharacterController : public Collider {
    ENG_COMPONENT(CharacterController, Collider)
public:
    Vec3 center{0, 0, 0};
    float radius = 0.5f;
    float height = 2.0f;

    // Moves the object's world position by delta, as far as it goes without touching an obstacle it
    // did not touch already (to within 1e-4 units along the move); true when an obstacle stopped it.
    // No sliding, steps or gravity of its own.
    bool move(Vec3 delta);

    void visitFields(FieldVisitor& v) override;
    Shape worldShape() const override;

protected:
    bool intersect(const Ray& ray, float maxDistance, Hit& hit) const override;

private:
    struct Obstacle {
        Shape shape;
        bool touchedAtStart;
    };
    void gatherObstacles(const Shape& start, Vec3 delta);
    bool clearAt(const Shape& start, Vec3 offset) const;

    std::vector<Obstacle> obstacles_; // scratch of one move, kept for its storage
};

} // namespace eng
