/*
 * Scales relative to the size the target has when the action starts. The base class reads that
 * size, startWithTarget then replaces the deltas, and the inherited update plays them.
 */
#include "actions/CCScaleBy.h"

std::shared_ptr<CCScaleBy> CCScaleBy::create(float duration, float s) { return create(duration, s, s, s); }

std::shared_ptr<CCScaleBy> CCScaleBy::create(float duration, eng::Vec3 s) {
    return create(duration, s.x, s.y, s.z);
}

std::shared_ptr<CCScaleBy> CCScaleBy::create(float duration, float sx, float sy, float sz) {
    auto action = std::make_shared<CCScaleBy>();
    action->initWithDuration(duration, sx, sy, sz);
    return action;
}

void CCScaleBy::startWithTarget(eng::Object* target) {
    CCScaleTo::startWithTarget(target);
    if (!target) return;
    // Overwrites the base's delta, which took the factor for a final scale. Start 2 with factor 3
    // gives delta 4, ending at 6.
    m_fDeltaX = m_fStartScaleX * m_fEndScaleX - m_fStartScaleX;
    m_fDeltaY = m_fStartScaleY * m_fEndScaleY - m_fStartScaleY;
    m_fDeltaZ = m_fStartScaleZ * m_fEndScaleZ - m_fStartScaleZ;
}

std::shared_ptr<CCFiniteTimeAction> CCScaleBy::reverse() const {
    // Reciprocal factors undo the change: 4 becomes 0.25, taking 8 back to 2.
    return create(m_fDuration, 1 / m_fEndScaleX, 1 / m_fEndScaleY, 1 / m_fEndScaleZ);
}
