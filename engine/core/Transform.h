// Position, rotation and scale of an object relative to its parent. Euler angles read back as set
// (each mod 360) as long as the rotation is the one they produced; once it is another (an own-axis
// rotation, a quaternion, a parent change that keeps the world rotation) they are decomposed.
//
// World values are cached: each transform keeps its local matrix, its world matrix, world rotation and
// lossy scale (and the world-to-local inverse once asked for) until its own local values change, an
// ancestor's do, or its parent changes. A change marks the transform and its descendants stale,
// stopping at a subtree already stale (a stale transform's descendants are always stale, as a
// transform is made fresh only after its parent); the next read recomputes up the stale chain only.
// So every world read costs O(1) when nothing moved. Systems that read world boxes every frame
// (colliders, cameras) rely on this rather than keeping copies of their own.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <optional>

namespace eng {

class Object;

class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}

    Object& object() const { return owner_; }
    Transform* parent() const;

    Vec3 localPosition() const { return position_; }
    void setLocalPosition(Vec3 p) {
        position_ = p;
        localChanged();
    }
    Quat localRotation() const { return rotation_; }
    void setLocalRotation(Quat q);
    Vec3 localEulerAngles() const;
    void setLocalEulerAngles(Vec3 degrees);
    Vec3 localScale() const { return scale_; }
    void setLocalScale(Vec3 s) {
        scale_ = s;
        localChanged();
    }

    Vec3 position() const;
    void setPosition(Vec3 world);
    Quat rotation() const;
    void setRotation(Quat world);
    Vec3 eulerAngles() const;
    void setEulerAngles(Vec3 degrees);
    // World scale as the product of the scales up the tree (rotation ignored).
    Vec3 lossyScale() const;

    Mat4 localToWorld() const;
    // Moves on each time the world values are recomputed (after a change here or up the tree): what
    // a component derives from them (a camera's axes, a body's box) stays valid while it reads the same.
    uint64_t worldVersion() const { return world().version; }
    Mat4 worldToLocal() const;
    // The world matrix squashes some axis to nothing (a zero scale): it has no usable inverse.
    bool isFlat() const;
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
        localChanged();
    }
    // The object moved to another parent (Object::setParent).
    void parentChanged() { markStale(); }

private:
    // Angles as set, with the rotation they produced: valid while that rotation is unchanged.
    struct EulerMemo {
        Vec3 degrees;
        Quat rotation;
    };
    static Vec3 readBack(const std::optional<EulerMemo>& memo, const Quat& now);
    // The cached world values; `stale_` says they must be recomputed from the parent's.
    struct World {
        Mat4 toWorld{1.0f};
        Mat4 toLocal{1.0f}; // with `flat`, valid while `inverseStale_` is false
        bool flat = false;
        Quat rotation{1, 0, 0, 0};
        Vec3 lossyScale{1, 1, 1};
        uint64_t version = 0;
    };
    void localChanged() {
        localStale_ = true;
        markStale();
    }
    void markStale();
    const World& world() const;
    const World& withInverse() const;
    const Mat4& localMatrix() const;

    Object& owner_;
    Vec3 position_{0, 0, 0};
    Quat rotation_{1, 0, 0, 0};
    Vec3 scale_{1, 1, 1};
    std::optional<EulerMemo> localEuler_;
    std::optional<EulerMemo> worldEuler_;
    mutable Mat4 local_{1.0f};
    mutable World world_;
    mutable bool localStale_ = false;
    mutable bool stale_ = true; // world values
    mutable bool inverseStale_ = true;
};

} // namespace eng
