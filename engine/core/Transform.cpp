#include "engine/core/Transform.h"

#include "engine/core/Object.h"

#include <glm/gtc/matrix_transform.hpp>

namespace eng {

namespace {
// The rotation whose forward axis (+z) is dir and whose up axis leans toward up; none for a zero dir.
std::optional<Quat> facing(Vec3 dir, Vec3 up) {
    if (glm::length(dir) < 1e-6f) return std::nullopt;
    const Vec3 f = glm::normalize(dir);
    Vec3 r = glm::cross(up, f);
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

void Transform::setLocalRotation(Quat q) { rotation_ = glm::normalize(q); }

Vec3 Transform::readBack(const std::optional<EulerMemo>& memo, const Quat& now) {
    return memo && memo->rotation == now ? memo->degrees : math::toEuler(now);
}

Vec3 Transform::localEulerAngles() const { return readBack(localEuler_, rotation_); }

void Transform::setLocalEulerAngles(Vec3 degrees) {
    rotation_ = math::fromEuler(degrees);
    localEuler_ = EulerMemo{math::wrap360(degrees), rotation_};
}

Mat4 Transform::localMatrix() const {
    Mat4 m = glm::translate(Mat4(1.0f), position_);
    m *= glm::mat4_cast(rotation_);
    return glm::scale(m, scale_);
}

Mat4 Transform::localToWorld() const {
    const Transform* p = parent();
    return p ? p->localToWorld() * localMatrix() : localMatrix();
}

Mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

Vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->transformPoint(position_) : position_;
}

void Transform::setPosition(Vec3 world) {
    const Transform* p = parent();
    position_ = p ? p->inverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * rotation_ : rotation_;
}

void Transform::setRotation(Quat world) {
    const Transform* p = parent();
    rotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
}

Vec3 Transform::eulerAngles() const {
    if (!parent()) return localEulerAngles();
    return readBack(worldEuler_, rotation());
}

void Transform::setEulerAngles(Vec3 degrees) {
    setRotation(math::fromEuler(degrees));
    const Vec3 wrapped = math::wrap360(degrees);
    worldEuler_ = EulerMemo{wrapped, rotation()};
    if (!parent()) localEuler_ = EulerMemo{wrapped, rotation_};
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale() * scale_ : scale_;
}

Vec3 Transform::transformPoint(Vec3 local) const { return Vec3(localToWorld() * Vec4(local, 1.0f)); }

Vec3 Transform::inverseTransformPoint(Vec3 world) const { return Vec3(worldToLocal() * Vec4(world, 1.0f)); }

Vec3 Transform::transformDirection(Vec3 local) const { return rotation() * local; }

Vec3 Transform::right() const { return rotation() * Vec3(1, 0, 0); }
Vec3 Transform::up() const { return rotation() * Vec3(0, 1, 0); }
Vec3 Transform::forward() const { return rotation() * Vec3(0, 0, 1); }

void Transform::translate(Vec3 delta) { setPosition(position() + rotation() * delta); }

void Transform::translateWorld(Vec3 delta) { setPosition(position() + delta); }

void Transform::rotate(Vec3 degrees) { rotation_ = glm::normalize(rotation_ * math::fromEuler(degrees)); }

void Transform::lookAt(Vec3 worldTarget, Vec3 worldUp) {
    if (const auto q = facing(worldTarget - position(), worldUp)) setRotation(*q);
}

void Transform::setForward(Vec3 direction) {
    if (const auto q = facing(direction, Vec3(0, 1, 0))) setRotation(*q);
}

} // namespace eng
