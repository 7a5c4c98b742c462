#include "actions/CCRepeat.h"

#include "actions/CCActionInstant.h"

#include <cmath>
#include <typeinfo>

std::shared_ptr<CCRepeat> CCRepeat::create(std::shared_ptr<CCFiniteTimeAction> action, int times) {
    if (!action) return nullptr;
    auto repeat = std::make_shared<CCRepeat>();
    repeat->initWithAction(std::move(action), times);
    return repeat;
}

bool CCRepeat::initWithAction(std::shared_ptr<CCFiniteTimeAction> action, int times) {
    initWithDuration(static_cast<float>(times > 0 ? times : 0) * action->getDuration());
    m_uTimes = times;
    // Only the plain instant (which does nothing) counts one repetition less.
    m_bActionInstant = typeid(*action) == typeid(CCActionInstant);
    if (m_bActionInstant) --m_uTimes;
    m_uTotal = 0;
    m_pInnerAction = std::move(action);
    return true;
}

void CCRepeat::setInnerAction(std::shared_ptr<CCFiniteTimeAction> action) {
    if (action && action != m_pInnerAction) m_pInnerAction = std::move(action);
}

void CCRepeat::startWithTarget(eng::Object* target) {
    m_uTotal = 0;
    m_fNextDt = share();
    CCActionInterval::startWithTarget(target);
    m_pInnerAction->startWithTarget(target);
}

void CCRepeat::stop() {
    m_pInnerAction->stop();
    CCActionInterval::stop();
}

void CCRepeat::restartInner() {
    m_pInnerAction->stop();
    m_pInnerAction->startWithTarget(getTarget());
}

void CCRepeat::playAllAtOnce() {
    // A zero-length inner action: every repetition plays in this one update, once each.
    while (m_uTotal < m_uTimes) {
        m_pInnerAction->update(1);
        if (++m_uTotal < m_uTimes) restartInner();
    }
    m_pInnerAction->stop();
}

void CCRepeat::finish() {
    m_uTotal = m_uTimes;
    if (m_bActionInstant) return;
    m_pInnerAction->update(1);
    m_pInnerAction->stop();
}

void CCRepeat::update(float t) {
    if (isDone()) return;
    const float part = share();
    if (part <= 0) {
        playAllAtOnce();
        return;
    }
    // The end of the run comes first: the boundaries are float sums and may land just past 1, and the
    // last repetition must still end.
    if (t < m_fNextDt && t < 1) {
        m_pInnerAction->update(std::fmod(t * static_cast<float>(m_uTimes), 1.0f));
        return;
    }
    // Repetitions that ended since the last update: each gets its final update, then restarts.
    // The last one is not restarted, so that nothing plays past the end.
    while (t > m_fNextDt && m_uTotal + 1 < m_uTimes) {
        m_pInnerAction->update(1);
        if (!getTarget()) return; // stopped by a call inside the repetition
        ++m_uTotal;
        restartInner();
        m_fNextDt += part;
    }
    if (t >= 1 || t > m_fNextDt) {
        finish();
        return;
    }
    if (m_bActionInstant) return;
    // Progress into the current repetition, in the inner action's own normalised time.
    m_pInnerAction->update((t - (m_fNextDt - part)) / part);
}

std::shared_ptr<CCFiniteTimeAction> CCRepeat::reverse() const {
    return create(m_pInnerAction->reverse(), m_uTimes);
}
