/*
 * Runs two children side by side on the same progress value. That works only if both last equally
 * long, so initWithTwoActions first extends the shorter one with a delay, and startWithTarget,
 * update and stop can then treat the two alike.
 */
#include "actions/CCSpawn.h"

#include "actions/CCDelayTime.h"
#include "actions/CCSequence.h"
#include "actions/ActionFold.h"

#include <algorithm>

std::shared_ptr<CCSpawn> CCSpawn::createWithTwoActions(Action one, Action two) {
    if (!one || !two) return nullptr;
    auto spawn = std::make_shared<CCSpawn>();
    spawn->initWithTwoActions(std::move(one), std::move(two));
    return spawn;
}

bool CCSpawn::initWithTwoActions(Action one, Action two) {
    // Kept in locals because the pointers are moved from below, and the padding needs both values.
    const float d1 = one->getDuration();
    const float d2 = two->getDuration();
    initWithDuration(std::max(d1, d2));
    m_pOne = std::move(one);
    m_pTwo = std::move(two);
    // With 3 and 1 seconds the second child becomes a sequence of itself and a 2 second delay. It
    // plays in the first third at its own speed, then waits. Equal durations above 0 need no
    // padding.
    if (d1 > d2)
        m_pTwo = CCSequence::createWithTwoActions(m_pTwo, CCDelayTime::create(d1 - d2));
    else if (d2 > d1)
        m_pOne = CCSequence::createWithTwoActions(m_pOne, CCDelayTime::create(d2 - d1));
    else if (d1 == 0)
        padInstants();
    return true;
}

void CCSpawn::padInstants() {
    // Two instants: the spawn is updated in two passes, and an instant acts on every update. Inside a
    // sequence with a delay each acts once, as it would beside a longer partner.
    m_pOne = CCSequence::createWithTwoActions(m_pOne, CCDelayTime::create(0));
    m_pTwo = CCSequence::createWithTwoActions(m_pTwo, CCDelayTime::create(0));
}

std::shared_ptr<CCSpawn> CCSpawn::create(std::initializer_list<Action> actions) {
    return createWithVariableList(std::span<const Action>(actions.begin(), actions.size()));
}

std::shared_ptr<CCSpawn> CCSpawn::createWithVariableList(std::span<const Action> actions) {
    return ActionFold::fold<CCSpawn>(actions);
}

std::shared_ptr<CCSpawn> CCSpawn::create(const std::vector<Action>& list) { return ActionFold::foldAll<CCSpawn>(list); }

void CCSpawn::startWithTarget(eng::Object* target) {
    CCActionInterval::startWithTarget(target);
    // Both children start here, before any update, unlike a sequence, which starts each at its
    // turn.
    m_pOne->startWithTarget(target);
    m_pTwo->startWithTarget(target);
}

void CCSpawn::stop() {
    m_pOne->stop();
    m_pTwo->stop();
    CCActionInterval::stop();
}

void CCSpawn::update(float t) {
    // The first child is always updated before the second, so its effects are already in place
    // when the second acts.
    m_pOne->update(t);
    if (!getTarget()) return; // stopped by a call in the first part
    m_pTwo->update(t);
}

std::shared_ptr<CCFiniteTimeAction> CCSpawn::reverse() const {
    // A padded child is a sequence, so its reverse puts the delay's part first and the short
    // action ends together with its partner. If either child has no reverse, the result is null.
    return createWithTwoActions(m_pOne->reverse(), m_pTwo->reverse());
}
