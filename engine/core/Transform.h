// Position, rotation and scale of an object relative to its parent. Euler angles read back as set
// (each mod 360) as long as the rotation is the one they produced; once it is another (an own-axis
// rotation, a quaternion, a parent change that keeps the world rotation) they are decomposed.
#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace eng {

class Object;

class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}

    Object& object() const { return owner_; }
    Transform* parent() const;

    Vec3 localPosition() const { return position_; }
    void setLocalPosition(Vec3 p) { position_ = p; }
    Quat localRotation() const { return rotation_; }
    void setLocalRotation(Quat q);
    Vec3 localEulerAngles() const;
    void setLocalEulerAngles(Vec3 degrees);
    Vec3 localScale() const { return scale_; }
    void setLocalScale(Vec3 s) { scale_ = s; }

    Vec3 position() const;
    void setPosition(Vec3 world);
    Quat rotation() const;
    void setRotation(Quat world);
    Vec3 eulerAngles() const;
    void setEulerAngles(Vec3 degrees);
    // World scale as the product of the scales up the tree (rotation ignored).
    Vec3 lossyScale() const;

    Mat4 localToWorld() const;
    Mat4 worldToLocal() const;
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    Vec3 transformDirection(Vec3 local) const;

    Vec3 right() const;
    Vec3 up() const;
    Vec3 forward() const;

    // Moves along the object's own axes (world units).
    void translate(Vec3 delta);
    void translateWorld(Vec3 delta);
    // Rotates about the object's own axes by Euler angles in degrees.
    void rotate(Vec3 degrees);
    void lookAt(Vec3 worldTarget, Vec3 worldUp = Vec3(0, 1, 0));
    // Turns the object so that forward() is the direction, up leaning toward the world's up, as lookAt.
    void setForward(Vec3 direction);

    // Copies the local values (Instantiate).
    void copyLocal(const Transform& o) {
        position_ = o.position_;
        rotation_ = o.rotation_;
        scale_ = o.scale_;
        localEuler_ = o.localEuler_;
    }

private:
    // Angles as set, with the rotation they produced: valid while that rotation is unchanged.
    struct EulerMemo {
        Vec3 degrees;
        Quat rotation;
    };
    static Vec3 readBack(const std::optional<EulerMemo>& memo, const Quat& now);
    Mat4 localMatrix() const;

    Object& owner_;
    Vec3 position_{0, 0, 0};
    Quat rotation_{1, 0, 0, 0};
    Vec3 scale_{1, 1, 1};
    std::optional<EulerMemo> localEuler_;
    std::optional<EulerMemo> worldEuler_;
};

} // namespace eng
