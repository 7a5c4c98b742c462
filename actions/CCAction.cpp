/*
 * Starting an action points both target references at one object.
 */
#include "actions/CCAction.h"

void CCAction::startWithTarget(eng::Object* target) {
    m_pTarget = target;
    m_pOriginalTarget = target;
}
