/*
 * Keeps local position, rotation and scale as the truth and derives world values from them on
 * demand. Setters for world values convert through the parent into local ones, then mark this
 * subtree stale. The cache is filled by world(), which brings the parent up to date first, and by
 * withInverse(), which adds the inverse. Euler angles are remembered beside the rotation they
 * made, since one rotation has many angle triples.
 */
#include "engine/core/Transform.h"

#include "engine/core/Object.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace eng {

namespace {
// The rotation whose forward axis (+z) is dir and whose up axis leans toward up; none for a zero dir.
std::optional<Quat> facing(Vec3 dir, Vec3 up) {
    if (glm::length(dir) < 1e-6f) return std::nullopt;
    const Vec3 f = glm::normalize(dir);
    Vec3 r = glm::cross(up, f);
    // Here up runs along f and the cross product has no direction, so world z stands in for up.
    // Looking straight down with up (0, 1, 0) comes this way and gets r = (1, 0, 0).
    if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(0, 0, 1), f);
    if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(1, 0, 0), f); // up and f both along z
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    return glm::quat_cast(glm::mat3(r, u, f));
}
} // namespace

Transform* Transform::parent() const {
    Object* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

void Transform::setLocalRotation(Quat q) {
    rotation_ = glm::normalize(q);
    localChanged();
}

Vec3 Transform::readBack(const std::optional<EulerMemo>& memo, const Quat& now) {
    // The match is exact, so a change to the rotation, by whatever route, retires the remembered
    // angles without the setters having to clear them.
    return memo && memo->rotation == now ? memo->degrees : math::toEuler(now);
}

Vec3 Transform::localEulerAngles() const { return readBack(localEuler_, rotation_); }

void Transform::setLocalEulerAngles(Vec3 degrees) {
    rotation_ = math::fromEuler(degrees);
    localEuler_ = EulerMemo{math::wrap360(degrees), rotation_};
    localChanged();
}

const Mat4& Transform::localMatrix() const {
    if (localStale_) {
        Mat4 m = glm::translate(Mat4(1.0f), position_);
        m *= glm::mat4_cast(rotation_);
        local_ = glm::scale(m, scale_);
        localStale_ = false;
    }
    return local_;
}

void Transform::markStale() {
    if (stale_) return; // its descendants are stale already
    stale_ = true;
    for (Object* child : owner_.children()) child->transform().markStale();
}

const Transform::World& Transform::world() const {
    if (!stale_) return world_;
    const Mat4& local = localMatrix();
    if (const Transform* p = parent()) {
        const World& up = p->world();
        world_.toWorld = up.toWorld * local;
        world_.rotation = up.rotation * rotation_;
        world_.lossyScale = up.lossyScale * scale_;
    } else {
        world_.toWorld = local;
        world_.rotation = rotation_;
        world_.lossyScale = scale_;
    }
    stale_ = false;
    inverseStale_ = true;
    ++world_.version;
    return world_;
}

Mat4 Transform::localToWorld() const { return world().toWorld; }

const Transform::World& Transform::withInverse() const {
    // Comes first because a recompute there is what sets inverseStale_; testing the flag before it
    // could hand back an old inverse.
    world();
    if (inverseStale_) {
        world_.toLocal = glm::inverse(world_.toWorld);
        // A uniform scale of 1e-7 has determinant 1e-21 and counts as flat; 1e-6 gives 1e-18 and
        // does not.
        world_.flat = std::abs(glm::determinant(world_.toWorld)) < 1e-20f;
        inverseStale_ = false;
    }
    return world_;
}

Mat4 Transform::worldToLocal() const { return withInverse().toLocal; }

bool Transform::isFlat() const { return withInverse().flat; }

Vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->transformPoint(position_) : position_;
}

void Transform::setPosition(Vec3 world) {
    const Transform* p = parent();
    position_ = p ? p->inverseTransformPoint(world) : world;
    localChanged();
}

Quat Transform::rotation() const { return world().rotation; }

void Transform::setRotation(Quat world) {
    const Transform* p = parent();
    // World rotation is parent times local, so the parent's inverse goes on the left to undo it.
    rotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
    localChanged();
}

Vec3 Transform::eulerAngles() const {
    if (!parent()) return localEulerAngles();
    return readBack(worldEuler_, rotation());
}

void Transform::setEulerAngles(Vec3 degrees) {
    setRotation(math::fromEuler(degrees));
    const Vec3 wrapped = math::wrap360(degrees);
    // rotation() is read back instead of storing the quaternion passed in: the trip through the
    // parent can alter its last bits, and readBack compares exactly.
    worldEuler_ = EulerMemo{wrapped, rotation()};
    // Without a parent eulerAngles() answers from localEuler_, so the angles are stored there too.
    if (!parent()) localEuler_ = EulerMemo{wrapped, rotation_};
}

Vec3 Transform::lossyScale() const { return world().lossyScale; }

Vec3 Transform::transformPoint(Vec3 local) const { return math::transformPoint(world().toWorld, local); }

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    return math::transformPoint(withInverse().toLocal, world);
}

Vec3 Transform::transformDirection(Vec3 local) const { return rotation() * local; }

Vec3 Transform::right() const { return rotation() * Vec3(1, 0, 0); }
Vec3 Transform::up() const { return rotation() * Vec3(0, 1, 0); }
Vec3 Transform::forward() const { return rotation() * Vec3(0, 0, 1); }

void Transform::translate(Vec3 delta) { setPosition(position() + rotation() * delta); }

void Transform::translateWorld(Vec3 delta) { setPosition(position() + delta); }

void Transform::rotate(Vec3 degrees) {
    // Multiplying on the right turns about the object's own axes; on the left it would turn about
    // the parent's.
    rotation_ = glm::normalize(rotation_ * math::fromEuler(degrees));
    localChanged();
}

void Transform::lookAt(Vec3 worldTarget, Vec3 worldUp) {
    if (const auto q = facing(worldTarget - position(), worldUp)) setRotation(*q);
}

void Transform::setForward(Vec3 direction) {
    if (const auto q = facing(direction, Vec3(0, 1, 0))) setRotation(*q);
}

} // namespace eng
