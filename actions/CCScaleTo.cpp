/*
 * Moves a target's local scale in a straight line from its value at start to a stored end value.
 * initWithDuration stores the end, startWithTarget measures the start and the deltas, and update
 * combines them for a given t.
 */
#include "actions/CCScaleTo.h"

std::shared_ptr<CCScaleTo> CCScaleTo::create(float duration, float s) { return create(duration, s, s, s); }

std::shared_ptr<CCScaleTo> CCScaleTo::create(float duration, eng::Vec3 s) {
    return create(duration, s.x, s.y, s.z);
}

std::shared_ptr<CCScaleTo> CCScaleTo::create(float duration, float sx, float sy, float sz) {
    auto action = std::make_shared<CCScaleTo>();
    action->initWithDuration(duration, sx, sy, sz);
    return action;
}

bool CCScaleTo::initWithDuration(float duration, float sx, float sy, float sz) {
    // Qualified because the overloads declared in this class hide the base's version with one
    // argument.
    CCActionInterval::initWithDuration(duration);
    m_fEndScaleX = sx;
    m_fEndScaleY = sy;
    m_fEndScaleZ = sz;
    return true;
}

void CCScaleTo::startWithTarget(eng::Object* target) {
    CCActionInterval::startWithTarget(target);
    if (!target) return;
    // Read at start, not at creation, so changes made by earlier actions in a sequence are taken
    // into account.
    const eng::Vec3 s = target->transform().localScale();
    m_fStartScaleX = s.x;
    m_fStartScaleY = s.y;
    m_fStartScaleZ = s.z;
    m_fDeltaX = m_fEndScaleX - m_fStartScaleX;
    m_fDeltaY = m_fEndScaleY - m_fStartScaleY;
    m_fDeltaZ = m_fEndScaleZ - m_fStartScaleZ;
}

void CCScaleTo::update(float t) {
    eng::Object* target = getTarget();
    if (!target || target->destroyed()) return;
    // Computed from the stored start, so rounding does not build up over frames. From 2 to 0.5 the
    // delta is -1.5, and t = 0.5 gives 1.25.
    target->transform().setLocalScale(eng::Vec3(
        m_fStartScaleX + m_fDeltaX * t, m_fStartScaleY + m_fDeltaY * t, m_fStartScaleZ + m_fDeltaZ * t));
}
