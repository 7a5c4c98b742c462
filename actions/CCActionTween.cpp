/*
 * Moves a number between two ends and sends it by name to the receiver. Each step reaches update,
 * which works out the value and passes it to sendMessage, in integer mode as a run of whole
 * numbers counted by m_valueStamp. Starting the tween sets the span and the stamp, so it must come
 * before the first update.
 */
#include "actions/CCActionTween.h"

#include <climits>
#include <cmath>

int CCActionTween::wholePart(float v) {
    if (std::isnan(v)) return 0;
    // INT_MAX as a float rounds up to 2^31, so the floats left between the two tests fit an int.
    if (v >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

std::shared_ptr<CCActionTween> CCActionTween::create(float aDuration, eng::Object* tweenTarget,
                                                     std::string tweenUpdate, eng::Arg param, float from,
                                                     float to, bool inInteger) {
    auto tween = std::make_shared<CCActionTween>();
    tween->initWithDuration(aDuration, tweenTarget, std::move(tweenUpdate), std::move(param), from, to,
                            inInteger);
    return tween;
}

std::shared_ptr<CCActionTween> CCActionTween::create(float aDuration, eng::Object* tweenTarget,
                                                     std::string tweenUpdate, float from, float to,
                                                     bool inInteger) {
    return create(aDuration, tweenTarget, std::move(tweenUpdate), eng::Arg(), from, to, inInteger);
}

bool CCActionTween::initWithDuration(float aDuration, eng::Object* tweenTarget, std::string tweenUpdate,
                                     eng::Arg param, float from, float to, bool inInteger) {
    CCActionInterval::initWithDuration(aDuration);
    m_Delegate = tweenTarget;
    m_strUpdate = std::move(tweenUpdate);
    m_oParam = std::move(param);
    m_fFrom = from;
    m_fTo = to;
    m_bInInteger = inInteger;
    return true;
}

void CCActionTween::startWithTarget(eng::Object* target) {
    CCActionInterval::startWithTarget(target);
    m_fDelta = m_fTo - m_fFrom;
    m_valueStamp = wholePart(m_fFrom);
}

void CCActionTween::update(float t) {
    const eng::Object* receiver = m_Delegate.get();
    if (!receiver || receiver->destroyed()) return;
    // Measured back from the end, so t = 1 gives exactly m_fTo. From 10 to 20 at t = 0.25: 20 -
    // 0.75 * 10 = 12.5.
    const float v = m_fTo - (1 - t) * m_fDelta;
    if (!m_bInInteger) {
        sendMessage(v);
        return;
    }
    const int n = wholePart(v);
    // The ends of int stop the count rather than overflow it.
    if (m_fFrom > m_fTo) {
        while (m_valueStamp >= n) {
            sendMessage(static_cast<float>(m_valueStamp));
            if (m_valueStamp == INT_MIN) break;
            --m_valueStamp;
        }
    } else {
        // The stamp is already past the last number sent, so nothing repeats while n stays the
        // same. After 2 was sent, a jump to 5.1 sends 3, 4 and 5.
        while (m_valueStamp <= n) {
            sendMessage(static_cast<float>(m_valueStamp));
            if (m_valueStamp == INT_MAX) break;
            ++m_valueStamp;
        }
    }
}

void CCActionTween::sendMessage(float value) const {
    eng::Object* receiver = m_Delegate.get();
    // Tested again for each send, since a handler may destroy the receiver in the middle of a
    // count.
    if (!receiver || receiver->destroyed()) return;
    if (m_oParam.isNull())
        receiver->sendMessage(m_strUpdate, value);
    else
        receiver->sendMessage(m_strUpdate, std::make_shared<Parameter>(value, m_oParam));
}

std::shared_ptr<CCFiniteTimeAction> CCActionTween::reverse() const {
    return create(m_fDuration, m_Delegate.get(), m_strUpdate, m_fTo, m_fFrom, false);
}
