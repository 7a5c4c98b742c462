/*
 * Divides one progress value between two children at m_split, the first child's share of the total
 * duration. update picks the child for t, rescales t to that child's own 0 to 1, and uses m_last
 * to tell when to start, finish or rewind a child.
 */
#include "actions/CCSequence.h"

#include "actions/ActionFold.h"

std::shared_ptr<CCSequence> CCSequence::createWithTwoActions(Action one, Action two) {
    if (!one || !two) return nullptr;
    auto sequence = std::make_shared<CCSequence>();
    sequence->initWithTwoActions(std::move(one), std::move(two));
    return sequence;
}

bool CCSequence::initWithTwoActions(Action one, Action two) {
    // The durations must be read before the next line moves the pointers away.
    initWithDuration(one->getDuration() + two->getDuration());
    m_pActions = {std::move(one), std::move(two)};
    return true;
}

std::shared_ptr<CCSequence> CCSequence::create(std::initializer_list<Action> actions) {
    return createWithVariableList(std::span<const Action>(actions.begin(), actions.size()));
}

std::shared_ptr<CCSequence> CCSequence::createWithVariableList(std::span<const Action> actions) {
    return ActionFold::fold<CCSequence>(actions);
}

std::shared_ptr<CCSequence> CCSequence::create(const std::vector<Action>& list) { return ActionFold::foldAll<CCSequence>(list); }

void CCSequence::startWithTarget(eng::Object* target) {
    CCActionInterval::startWithTarget(target);
    // Children of 1 and 3 seconds give a split of 0.25.
    m_split = m_pActions[0]->getDuration() / m_fDuration;
    m_last = -1;
}

void CCSequence::stop() {
    // Only the child updated last can still be running; with -1 no child has been started.
    if (m_last != -1) m_pActions[static_cast<size_t>(m_last)]->stop();
    CCActionInterval::stop();
}

void CCSequence::finishFirst() {
    // The first child ends before the second begins, even when a frame jumped over it.
    if (m_last == -1) m_pActions[0]->startWithTarget(getTarget());
    // Brings the child to its exact end state, since the last frame may have left it at, say, 0.9.
    m_pActions[0]->update(1);
    m_pActions[0]->stop();
}

void CCSequence::update(float t) {
    int found;
    float newT;
    if (t < m_split) {
        found = 0;
        // With a split of 0 only a negative t gets here, and 1 avoids dividing by zero.
        newT = m_split != 0 ? t / m_split : 1;
        if (m_last == 1) {
            // Time went back into the first part.
            m_pActions[1]->update(0);
            m_pActions[1]->stop();
        }
    } else {
        found = 1;
        // With split 0.25, t = 0.625 gives 0.5. A split of 1 leaves the second child no time, so
        // it goes straight to its end.
        newT = m_split == 1 ? 1 : (t - m_split) / (1 - m_split);
        if (m_last == -1 || m_last == 0) finishFirst();
        // A call in the first part may have stopped this sequence: nothing after it may fire.
        if (!getTarget()) return;
    }
    CCFiniteTimeAction& child = *m_pActions[static_cast<size_t>(found)];
    // Without this a finished instant child would act again on each later update.
    if (found == m_last && child.isDone()) return;
    if (found != m_last) child.startWithTarget(getTarget());
    child.update(newT);
    m_last = found;
}

std::shared_ptr<CCFiniteTimeAction> CCSequence::reverse() const {
    // The order is swapped as well as each child reversed; if either has no reverse, the result is
    // null.
    return createWithTwoActions(m_pActions[1]->reverse(), m_pActions[0]->reverse());
}
