/*
 * Turns frame times into the progress value t given to update.
 */
#include "actions/CCActionInterval.h"

#include <algorithm>

void CCActionInterval::startWithTarget(eng::Object* target) {
    CCFiniteTimeAction::startWithTarget(target);
    m_elapsed = 0;
    m_bFirstTick = true;
}

bool CCActionInterval::initWithDuration(float d) {
    m_fDuration = storedDuration(d);
    m_elapsed = 0;
    m_bFirstTick = true;
    return true;
}

void CCActionInterval::step(float dt) {
    if (m_bFirstTick) {
        m_bFirstTick = false;
        m_elapsed = 0;
    } else {
        m_elapsed += dt;
    }
    float t = 1;
    // With a duration of 2, an elapsed 0.5 gives t = 0.25; a negative duration goes straight to 1.
    if (m_fDuration > 0 && m_elapsed < m_fDuration) t = std::clamp(m_elapsed / m_fDuration, 0.0f, 1.0f);
    update(t);
}
